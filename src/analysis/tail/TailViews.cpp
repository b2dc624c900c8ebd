/*
 * Builds the tail window's chart settings: a common line-chart style that the six chart styles
 * adjust, the band-chart layout of all tails with per-draw notes, the distribution-grid spec, and
 * helpers that place the extent and title labels on a picture. Styles are returned by value. The
 * layouts' callbacks capture the table and the figures by reference, so both must outlive the
 * layout.
 */
#include "analysis/tail/TailViews.h"

#include "common/NumberText.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <algorithm>
#include <cmath>

namespace TailViews {

namespace {
const QColor Purple{128, 0, 128};
const LabelLook ValueLook{songtiFont(12, true), {0, 0, 0}};

LineChartStyle common()
{
    using Style = LineChartStyle;
    Style style;
    // Charts built on countChart replace this margin with their own.
    style.scale.margin = 0.1;
    style.guides.at = Style::Guides::At::WholeNumbers;
    style.points = {.radius = 0.5, .color = QColor(0, 0, 255)};
    // The last segment ends on the current draw; a span reaching past the
    // draw before it draws no points once the history holds 40 draws.
    style.stop = Style::StopRule{.spanPast = Style::StopRule::Count::RangeLast};
    // The statistics exist for the range only: earlier rows get no point.
    style.rows = {.end = Style::Rows::End::RangeLast, .beforeRow1 = Style::Rows::BeforeRow1::RowsSkipped};
    return style;
}

// The value of the current draw only, beside the last segment's end.
LineChartStyle::ValueLabels currentValueLabel(QPointF offset = {0, 0})
{
    // Only the current draw's value is labelled, not every point.
    return {.set = ValueLabels, .offset = offset, .look = ValueLook, .atEachPoint = false, .atCurrent = true};
}

LineChartStyle countChart(double top, double margin)
{
    LineChartStyle style = common();
    // The range is fixed from top down to 0: 0 to 2 for the group chart, 0 to 5 for the repeat and
    // combination charts.
    style.extent.fixed = ChartExtent{top, 0};
    style.scale.margin = margin;
    return style;
}

}

LineChartStyle groupChartStyle()
{
    LineChartStyle style = countChart(2, 0.1);
    style.labels = currentValueLabel();
    return style;
}

LineChartStyle tailChartStyle()
{
    LineChartStyle style = common();
    // The extent starts no higher than -1 at its floor. When every value is the same, the extent
    // becomes 8 down to -1.
    style.extent.floor = -1;
    style.whenFlat = LineChartStyle::FlatExtent{.extent = {8, -1}};
    style.labels = currentValueLabel({-1, 0.1});
    return style;
}

LineChartStyle distinctChartStyle()
{
    LineChartStyle style = common();
    style.extent.floor = 0;
    style.whenFlat = LineChartStyle::FlatExtent{.extent = {8, 0}};
    return style;
}

LineChartStyle sumChartStyle()
{
    LineChartStyle style = distinctChartStyle();
    style.labels = LineChartStyle::ValueLabels{.set = ValueLabels, .look = ValueLook};
    // The tail-sum chart is the distinct-tail chart plus value labels and a middle line.
    style.middleLine = LineChartStyle::MiddleLine{};
    return style;
}

LineChartStyle repeatChartStyle()
{
    LineChartStyle style = countChart(5, 0.1);
    // stop already holds a value here because common sets it, so the arrow reaches a live rule.
    style.stop->onceReached = LineChartStyle::StopRule::Count::RangeLast;
    style.printedValues = LineChartStyle::PrintedValues{};
    return style;
}

LineChartStyle combinationChartStyle()
{
    LineChartStyle style = countChart(5, 0.2);
    // The combination chart drops the stop rule altogether, so no span stops its points.
    style.stop = std::nullopt;
    style.printedValues = LineChartStyle::PrintedValues{.offset = {-1.5, 0}, .atEveryPoint = true};
    return style;
}

void showExtent(PictureBox &picture, const ChartExtent &extent)
{
    const LabelLook look{songtiFont(12, true), Purple};
    // A label's width and height in from the right and bottom edges.
    const double right = std::max(picture.width() * Twips::PerPixel - 615, 0);
    const double bottom = std::max(picture.height() * Twips::PerPixel - 300, 0);
    LabelSet &top = picture.labels(MaximumLabel);
    LabelSet &low = picture.labels(MinimumLabel);
    applyLook(top, look);
    applyLook(low, look);
    top.show(0, LabelPlace::inTwips({right, 0}), numberToText(extent.maximum));
    low.show(0, LabelPlace::inTwips({right, bottom}), numberToText(extent.minimum));
}

void showTitle(PictureBox &picture, const QString &title)
{
    LabelSet &label = picture.labels(TitleLabel);
    applyLook(label, {songtiFont(10.5, true), {0, 0, 255}});
    label.show(0, LabelPlace::inTwips({0, 0}), title);
}

BandChartLayout bandChartLayout(const HistoryTable &table, const TailFigures &figures)
{
    const LabelLook noteLook{.font = songtiFont(9, true)};
    return {
        .classes = TailFigures::Tails,
        .bandHeight = 3,
        .scaleTopAbove = 3,
        .frameTopAbove = 1,
        .captionSet = QStringLiteral("Label11"),
        .captionText = [](int tail) { return QStringLiteral("尾 ") + QString::number(tail); },
        .captionAbove = 0.5,
        .countSet = CountLabels,
        .countLook = {.font = songtiFont(9, true), .color = Purple, .bordered = true, .back = QColor()},
        .countsStartHidden = false,
        .notes = {{.kind = TextKind::Axis,
                   .set = QStringLiteral("Label13"),
                   .top = 1,
                   .anchor = LabelPlace::Anchor::Middle,
                   .inNewestColumn = false,
                   .text = [&table](int, int row) { return table.issueText(row); },
                   .look = noteLook},
                  {.set = QStringLiteral("Label1"),
                   .offsetX = -2,
                   .top = 32,
                   .text = [&figures](int, int row) {
                       return u' ' + figures.DistinctTailCount.text(row) + QStringLiteral("种");
                   },
                   .look = noteLook},
                  {.set = QStringLiteral("Label2"),
                   .offsetX = -2,
                   .top = 33,
                   .text = [&figures](int, int row) { return QStringLiteral("总 ") + figures.TailSum.text(row); },
                   .look = noteLook}},
    };
}

DistributionGridSpec distributionGridSpec(const TailFigures &figures)
{
    DistributionGridSpec layout;
    layout.headers << QStringLiteral("期数");
    for (int t = 0; t < TailFigures::Tails; ++t)
        layout.headers << QStringLiteral("尾数%1").arg(t);
    layout.placement = DrawRows::Placement::ByDrawRow;
    layout.valueWidth = 750;
    // Value column t + 1 is tail t.
    layout.hit = [&figures](int row, int column) -> std::optional<QString> {
        // Column 1 is tail 0. A cell is marked when the draw has at least one front number with
        // that tail; for example, column 4 shows "尾数3".
        if (figures.tailCounts(column - 1).number(row) <= 0)
            return std::nullopt;
        return QStringLiteral("尾数%1").arg(column - 1);
    };
    layout.hitBack = [](int, int column) {
        // Even tails are red and odd tails blue: column 1 (tail 0) is red, column 2 (tail 1) is
        // blue.
        return (column - 1) % 2 == 0 ? QColor(255, 0, 0) : QColor(0, 0, 255);
    };
    return layout;
}

}
