#include "analysis/neighbourdiff/NeighbourDiffViews.h"

#include "common/NumberText.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <cmath>

namespace NeighbourDiffViews {

namespace {
const LabelLook TitleLook{songtiFont(12, true), {0, 64, 64}};
const LabelLook MiddleLook{songtiFont(10.5, true), {128, 0, 128}};
const LabelLook FrequentLook{songtiFont(10.5, true), {0, 0, 255}};

// A solid black line across the chart with its value at its left end.
void valueLine(PictureBox &picture, double y, const QString &set, const LabelLook &look)
{
    picture.setDrawWidth(1);
    picture.line({1, y}, {149, y}, PictureBox::palette(0));
    LabelSet &label = picture.labels(set);
    applyLook(label, look);
    label.kind = TextKind::Scale;
    label.show(0, QPointF(1, y), numberToText(y));
}

void title(PictureBox &picture, const QString &text)
{
    LabelSet &label = picture.labels(TitleLabel);
    applyLook(label, TitleLook);
    label.show(0, LabelPlace::inTwips({0, 0}), text);
}

// The solid black middle line with its value at its left end.
LineChartStyle::MiddleLine middleLine(LineChartStyle::MiddleLine::At at)
{
    return {.at = at, .labelSet = MiddleLabel, .labelLook = MiddleLook};
}

LineChartStyle common()
{
    // Every draw of the history has its differences, so the charts plot the
    // draws before the range too; rows before row 1 get no point.
    LineChartStyle style = LineChartStyle::historyTrend();
    style.labels = LineChartStyle::ValueLabels{.set = ValueLabels, .look = {songtiFont(12, true), {64, 0, 0}}};
    return style;
}
}

LineChartStyle pairChartStyle(const QString &text)
{
    LineChartStyle style = common();
    style.scale.margin = 0.5;
    style.middleLine = middleLine(LineChartStyle::MiddleLine::At::HalfWidth);
    style.extras = [text](PictureBox &picture, const ChartExtent &) { title(picture, text); };
    return style;
}

LineChartStyle sumChartStyle(const NeighbourDiffFigures &figures, int &held)
{
    LineChartStyle style = common();
    style.scale.margin = 0.8;
    style.scale.inverted = true;
    style.middleLine = middleLine(LineChartStyle::MiddleLine::At::MinimumPlusHalfWidth);
    style.extras = [&figures, &held](PictureBox &picture, const ChartExtent &e) {
        title(picture, QStringLiteral("邻位差和走势"));
        if (const auto found = mostFrequentSum(figures, e.minimum, e.maximum))
            held = *found;
        valueLine(picture, held, FrequentLabel, FrequentLook);
    };
    return style;
}

LineChartStyle maximumChartStyle()
{
    LineChartStyle style = common();
    style.scale.margin = 0.8;
    style.middleLine = middleLine(LineChartStyle::MiddleLine::At::MinimumPlusHalfWidth);
    style.extras = [](PictureBox &picture, const ChartExtent &) { title(picture, QStringLiteral("最大邻位差走势")); };
    return style;
}

}
