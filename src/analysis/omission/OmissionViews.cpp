/*
 * Draws the omission window's charts on a PictureBox. The four line charts each start from one
 * shared polyline style, change its extent and margins, call drawLineChart and then write their
 * bounds on the top and bottom labels. prepareChartLabels has to give those labels their looks
 * first. The hit chart draws straight onto the picture, and bandChartLayout only describes the
 * band chart for drawBandChart to draw.
 */
#include "analysis/omission/OmissionViews.h"

#include "windowkit/LineChart.h"
#include "windowkit/compute/NumberTexts.h"
#include "common/NumberAttributes.h"
#include "common/NumberText.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QPalette>

namespace OmissionViews {

namespace {
// The x bounds of every chart's scale; the guide, middle and golden lines run across from Left to
// Right.
constexpr double Left = 1, Right = 149;
const QColor GuideColor{0, 100, 0};
const LabelLook BoundLook{songtiFont(12, true), {255, 0, 0}};
const LabelLook TitleLook{songtiFont(10.5, true), {0, 255, 255}};

// The polyline the four line charts share. Rows without a value plot at 0.
LineChartStyle polylineStyle()
{
    LineChartStyle style = LineChartStyle::historyTrend();
    style.scale = {.left = Left, .right = Right};
    style.guides.color = GuideColor;
    style.points = {.firstX = 0, .step = 3, .radius = 0.5, .color = QColor(0, 255, 255)};
    // The arrows redraw the chart drawn last behind whatever view is shown.
    style.visibility.showsPicture = false;
    // The bounds and the title are set by each chart; only the golden
    // section's value belongs to one chart alone.
    style.resetLabelSets = {GoldenLabel};
    return style;
}

// The labels at the top and bottom right corners.
void showBounds(PictureBox &picture, double top, double bottom)
{
    // Positions are in twips. The bottom label sits a little further left than the top one, so
    // both stay near the right edge.
    picture.labels(TopLabel).show(0, LabelPlace::inTwips({7920, 0}), numberToText(top));
    picture.labels(BottomLabel).show(0, LabelPlace::inTwips({7800, 6000}), numberToText(bottom));
}

void showTitle(PictureBox &picture, const QString &title)
{
    picture.labels(TitleLabel).show(0, LabelPlace::inTwips({0, 0}), title);
}
}

void prepareChartLabels(PictureBox &picture)
{
    applyLook(picture.labels(TopLabel), BoundLook);
    applyLook(picture.labels(BottomLabel), BoundLook);
    applyLook(picture.labels(TitleLabel), TitleLook);
    picture.labels(TitleLabel).place(0, LabelPlace::inTwips({0, 0}));
    applyLook(picture.labels(GoldenLabel), {.font = songtiFont(12, true),
                                            .color = QGuiApplication::palette().color(QPalette::HighlightedText),
                                            .kind = TextKind::Scale});
}

OmissionSumBounds drawOmissionSumChart(PictureBox &picture, const DrawSeries &sums, const AnalysisRange &range,
                                       int chartSpan)
{
    const OmissionSumBounds bounds = omissionSumBounds(sums, range.last, chartSpan);
    LineChartStyle style = polylineStyle();
    // The extent is fixed to the bounds omissionSumBounds computed, maximum first, rather than
    // taken from the plotted rows.
    style.extent.fixed = ChartExtent{double(bounds.maximum), double(bounds.minimum)};
    style.scale.inverted = true;
    style.scale.margin = 0.5;
    // The extras capture bounds by reference, so they have to run inside the drawLineChart call
    // below while bounds still lives.
    style.extras = [&bounds](PictureBox &p, const ChartExtent &) {
        p.line({Left, double(bounds.middleLine)}, {Right, double(bounds.middleLine)}, GuideColor);
        p.line({Left, double(bounds.goldenLine)}, {Right, double(bounds.goldenLine)}, GuideColor);
        p.labels(GoldenLabel).show(0, QPointF(Right - 6, bounds.goldenLine - 1), QString::number(bounds.goldenLine));
    };
    drawLineChart(picture, sums, range, chartSpan, style);
    // Inverted: the minimum stands at the top.
    showBounds(picture, bounds.minimum, bounds.maximum);
    return bounds;
}

double drawCountChart(PictureBox &picture, CountChart kind, const DrawSeries &counts, const AnalysisRange &range,
                      int chartSpan, const QString &title)
{
    LineChartStyle style = polylineStyle();
    // Both the floor and the fixed minimum are 0, so the count axis always starts at 0 and the
    // bottom label written below matches it.
    style.extent = {.floor = 0, .fixedMinimum = 0};
    // The mixed chart gets a larger margin above its largest count than a single class chart, 0.2
    // against 0.15.
    style.scale.margin = kind == CountChart::Mixed ? 0.2 : 0.15;
    style.scale.minimumMargin = kind == CountChart::Mixed ? 0.2 : 0.1;
    const LineChartResult chart = drawLineChart(picture, counts, range, chartSpan, style);
    showTitle(picture, title);
    // The largest count the chart found becomes the top label and is also returned to the caller.
    showBounds(picture, chart.extent.maximum, 0);
    return chart.extent.maximum;
}

void drawDistinctClassesChart(PictureBox &picture, const DrawSeries &distinct, const AnalysisRange &range,
                              int chartSpan)
{
    LineChartStyle style = polylineStyle();
    style.extent.floor = 0;
    style.scale.margin = 0.1;
    const LineChartResult chart = drawLineChart(picture, distinct, range, chartSpan, style);
    // Unlike the count chart, the bottom label shows the smallest value found, not 0.
    showBounds(picture, chart.extent.maximum, chart.extent.minimum);
}

void drawHitChart(PictureBox &picture, const OmissionFigures &figures, const HistoryTable &table,
                  const AnalysisRange &range, int span, int gapClass)
{
    using NumberAttributes::FrontHighest;
    resetChartPicture(picture, true, {GoldenLabel});
    // The y axis runs from FrontHighest + 2 at the top down to -1. This leaves room above the
    // guides and below row 1 for the issue texts at y 0.5.
    picture.setScale(Left, FrontHighest + 2, Right, 1 - 2);
    picture.labels(TopLabel).hide(0);
    picture.labels(BottomLabel).hide(0);
    picture.labels(TitleLabel).setText(0, QStringLiteral("遗漏中奖"));

    picture.setItemRole(QStringLiteral("guide"));
    for (int y = 1; y <= FrontHighest; ++y)
        picture.line({Left, double(y)}, {Right, double(y)}, GuideColor);
    // Once the history has 40 draws, a span of DrawCount or more draws only the guides. With 50
    // draws, span 49 still draws and span 50 stops here.
    if (range.drawCount >= 40 && span > range.drawCount - 1)
        return;
    const QFont issueFont = songtiFont(9);
    const QFont numberFont = songtiFont(9, true);
    double x = 0;
    // The columns stand 5.5 apart from x 0, one for each of the span + 1 rows. A row before 1 gets
    // its guide but no text, so with RangeLast 10 and span 25 the first 15 columns stay empty.
    for (int r = range.last - span; r <= range.last; ++r, x += 5.5) {
        picture.setItemRole(QStringLiteral("guide"));
        picture.line({x, double(FrontHighest)}, {x, 1}, GuideColor);
        if (r < 1)
            continue;
        picture.setItemRole(QStringLiteral("issue"));
        // Only the three characters from index 4 of the issue text are shown, as an axis text
        // under the column.
        picture.text({x - 1.7, 0.5}, table.issueText(r).mid(4, 3), PictureBox::palette(0), issueFont).textKind =
            TextKind::Axis;
        picture.setItemRole(QStringLiteral("number"));
        // positionClassNumber returns 0 for a place whose gap has another class, so only the
        // numbers of the chosen class are written. Each is anchored at its own height in the
        // column.
        for (int p = 1; p <= 5; ++p)
            if (const int n = figures.positionClassNumber(p, r, gapClass))
                picture.text({x - 1.7, n + 0.5}, QString::number(n), PictureBox::palette(12), numberFont).point =
                    QPointF(x, n);
    }
    picture.setItemRole(QString());
}

// The notes lambda captures the table by reference, so the returned layout must not be used after
// the table is gone.
BandChartLayout bandChartLayout(const HistoryTable &table)
{
    return {
        .classes = OmissionFigures::ClassCount,
        .bandHeight = 3,
        .scaleTopAbove = 3,
        .frameTopAbove = 1,
        .frameColor = {200, 200, 200},
        .captionMode = BandText::Written,
        .captionText = [](int cls) { return blankNumber(cls); },
        .captionLeft = 1,
        .captionAbove = 0.5,
        .countMode = BandText::Written,
        .countLook = {.font = songtiFont(9), .color = {0, 0, 0}},
        // Each column's issue stands under it along the bottom line.
        .notes = {{.mode = BandText::Written,
                   .kind = TextKind::Axis,
                   .top = 1,
                   .anchor = LabelPlace::Anchor::Middle,
                   .text = [&table](int, int row) { return table.issueText(row); },
                   .look = {.font = songtiFont(9)}}},
    };
}

}
