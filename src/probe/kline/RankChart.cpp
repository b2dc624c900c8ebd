/*
 * Draws the main K-line chart into a PictureBox. drawRankChart clears the picture and sets its y
 * scale from the window's rank bounds through rankScale. It then places the bound labels and
 * legends and draws one grid line per rank level. Last, it walks the shown rows, drawing a point
 * for each row and a red segment to the next. drawAverages draws the three moving averages on top
 * without clearing or rescaling, so it relies on the scale that drawRankChart has just set.
 */
#include "probe/kline/RankChart.h"

#include "common/NumberText.h"
#include "platform/PictureBox.h"

#include <algorithm>

namespace KLine::Chart {

namespace {
const QColor RankGrid{0, 80, 0};
// Index k colours 均线k+1, in step with AverageLegends[k] and averages.lines[k].
const QColor AverageColors[3] = {{200, 200, 200}, {200, 100, 0}, {0, 100, 255}};
// The legends of 均线1 .. 均线3.
const char *const AverageLegends[3] = {"Label24", "Label23", "Label22"};
// Where the rank bounds stand across the chart, in twips.
constexpr double BoundsLeft = 8040;

// Entry 0 takes x in twips and y in scale units, so the label stays on its rank level whatever the
// scale.
void placeAtLevel(PictureBox &chart, const QString &label, double x, double y)
{
    LabelSet &set = chart.labels(label);
    set.kind = TextKind::Scale;
    set.place(0, {QPointF(x, y), LabelPlace::Unit::Twips, LabelPlace::Unit::Scale});
}

void drawPoint(PictureBox &chart, const Context &context, QPointF at, int row)
{
    chart.circle(at, 0.3, Green).role = QStringLiteral("point");
    if (context.drawn(row))
        chart.circle(at, 0.8, Cyan).role = QStringLiteral("hit");
}
}

void drawRankChart(PictureBox &chart, const Context &context)
{
    const WindowState &state = context.state;
    const RankBounds &bounds = state.WindowRank;
    const DrawSeries &rank = state.RankSeries;
    chart.clear();
    chart.labels(QStringLiteral("Label3")).setText(0, QString::number(bounds.bottom));
    chart.labels(QStringLiteral("Label4")).setText(0, bounds.top.text());

    const RankScale scale = rankScale(bounds);
    chart.setScale(Left, scale.top, Right, scale.bottom);
    // Example: levels 3 .. 13 give scale.top 2, so legendTop = 2 + (13 + 1) / 500 = 2.028.
    const double legendTop =
        scale.top + (scale.bottomLevel + (scale.bottomLevel - scale.topLevel) / 10.0) / 500;
    for (const char *legend : {"Label22", "Label23", "Label24"})
        chart.labels(QString::fromLatin1(legend)).placeTop(0, legendTop);
    placeAtLevel(chart, QStringLiteral("Label3"), BoundsLeft, scale.bottomLevel);
    placeAtLevel(chart, QStringLiteral("Label4"), BoundsLeft, scale.topLevel);

    for (int level = scale.topLevel; level <= scale.bottomLevel; ++level)
        gridLine(chart, level, RankGrid);

    const Rows rows = context.shownRows();
    chart.setDrawWidth(2);
    LabelSet &end = chart.labels(QStringLiteral("Label1"));
    // Each pass draws row i's point and the segment to row i + 1, so row rows.last gets its point
    // only below. Label1 is moved on every pass and ends at the newest rank.
    for (int i = rows.first; i < rows.last; ++i) {
        const QPointF from(rows.x(i), rank.value(i));
        const QPointF to(from.x() + rows.step, rank.value(i + 1));
        drawPoint(chart, context, from, i);
        // The x offset is 3 - rows.step, which is 0 when the step is 3.
        end.showValue(0, to, {from.x() + 3 - to.x(), 0}, rank.text(i + 1));
        chart.line(from, to, Red).role = QStringLiteral("rank");
    }
    if (context.drawn(rows.last))
        drawPoint(chart, context, {rows.x(std::max(rows.last, rows.first)), rank.value(rows.last)}, rows.last);
}

bool drawAverages(PictureBox &chart, const Context &context)
{
    if (context.spanIsWholeHistory())
        return false;
    const MovingAverages &averages = context.state.Averages;
    const Rows rows = context.shownRows();
    chart.setDrawWidth(1);
    // The averages have no row 0.
    for (int r = std::max(rows.first, 1); r < rows.last; ++r)
        for (size_t k = 0; k < 3; ++k)
            segment(chart, averages.lines[k], rows, r, AverageColors[k], QStringLiteral("ma%1").arg(k + 1));
    // Counting down sets Label22 .. Label24 for 均线3 .. 均线1, and the k-- > 0 form stops the
    // unsigned loop at 0.
    for (size_t k = 3; k-- > 0;) {
        const QString label = QString::fromLatin1(AverageLegends[k]);
        chart.labels(label).at(0)->color = AverageColors[k];
        setLegend(chart, label,
                  QStringLiteral("均线%1(%2期): ").arg(k + 1).arg(numberToText(averages.periods[k])),
                  averages.lines[k], rows.last);
    }
    return true;
}

}
