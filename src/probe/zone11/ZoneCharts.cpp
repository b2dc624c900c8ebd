#include "probe/zone11/ZoneCharts.h"

#include "windowkit/LineChart.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor DarkGreen(0, 100, 0);
const QColor LightRed = basicColor(12);

// Where the value labels of the right edge stand.
constexpr double EdgeLabelX = 134;
// The scale's left edge, and how far apart the draws stand from x = 0 on.
constexpr double ScaleLeft = 10;
constexpr double DrawStep = 3;

struct ChartLook
{
    double top = 3;     // the highest guide; the lowest is 0
    double margin = 0.4; // beyond the top and below 0
    double radius = 0.3;
    QColor point = Blue;
    QColor segment = LightRed;
    double guideLeft = 10;
    QColor guideColor{0, 0, 0};
};

LineChartStyle styleOf(const ChartLook &look)
{
    using Style = LineChartStyle;
    Style style;
    style.extent.fixed = ChartExtent{look.top, 0};
    style.scale = {.margin = look.margin, .left = ScaleLeft, .right = 140};
    style.guides = {.at = Style::Guides::At::WholeNumbers, .left = look.guideLeft, .color = look.guideColor};
    style.points = {
        .firstX = 0, .step = DrawStep, .radius = look.radius, .color = look.point, .segmentColor = look.segment};
    // The charts read the whole history; a span before row 1 keeps the scale.
    style.rows = {.beforeRow1 = Style::Rows::BeforeRow1::GuidesOnly, .outsideRange = Style::Rows::OutsideRange::Plotted};
    return style;
}

bool draw(PictureBox &picture, const DrawSeries &series, int lastRow, int span, const ChartLook &look)
{
    const AnalysisRange history{1, lastRow, lastRow};
    drawLineChart(picture, series, history, span, styleOf(look));
    return span > 0 && lastRow - span >= 1;
}

LabelSet &labelsOf(PictureBox &picture, const QString &name)
{
    LabelSet &labels = picture.labels(name);
    applyLook(labels, LabelLook{.font = songtiFont(9), .kind = TextKind::Scale});
    return labels;
}

// The value labels of the right edge, one per guide from the top guide
// down: `elements` name the labels in that order, `topText` is the top
// one's text and each next one reads one less.
void edgeLabels(PictureBox &picture, const QString &set, const QList<int> &elements, double topGuide, int topText,
                double lift)
{
    LabelSet &labels = labelsOf(picture, set);
    labels.create(0, *std::max_element(elements.begin(), elements.end()));
    for (int i = 0; i < elements.size(); ++i)
        labels.show(elements[i], QPointF(EdgeLabelX, topGuide - i + lift), QString::number(topText - i));
}

}

namespace ZoneCharts {

bool drawZoneCounts(PictureBox &picture, const DrawSeries &counts, int lastRow, int span)
{
    const bool points = draw(picture, counts, lastRow, span, {.margin = 0.3});
    edgeLabels(picture, QStringLiteral("Label1"), {3, 1, 2, 0}, 3, 3, 0.15);
    return points;
}

bool drawZoneOmissions(PictureBox &picture, const DrawSeries &omissions, int top, int lastRow, int span)
{
    const bool points = draw(picture, omissions, lastRow, span,
                             {.top = double(top), .point = Red, .segment = Qt::black, .guideLeft = 1,
                              .guideColor = DarkGreen});
    LabelSet &labels = labelsOf(picture, QStringLiteral("Label1"));
    labels.create(4, 7);
    labels.show(7, LabelPlace::inTwips({60, 30}), QStringLiteral("遗漏值:"));
    labels.show(4, LabelPlace{{132, 30}, LabelPlace::Unit::Scale, LabelPlace::Unit::Twips}, QString::number(top));
    if (points) {
        // The last segment starts at the draw before the current one.
        const double x = 3.0 * (span - 1);
        labels.showValue(6, QPointF(x + 3, omissions.value(lastRow)), {0.5, 0.5}, omissions.text(lastRow));
    }
    return points;
}

bool drawColumnCounts(PictureBox &picture, const DrawSeries &counts, int lastRow, int span)
{
    const bool points = draw(picture, counts, lastRow, span, {.top = 6});
    edgeLabels(picture, QStringLiteral("axisLabels"), {0, 1, 2, 3, 4, 5, 6}, 6, 6, 0.12);
    return points;
}

bool drawZoneKinds(PictureBox &picture, const DrawSeries &kindsLessThree, int lastRow, int span)
{
    const bool points = draw(picture, kindsLessThree, lastRow, span, {.radius = 0.5});
    picture.setBackColor(QApplication::palette().color(QPalette::Window));
    edgeLabels(picture, QStringLiteral("Label18"), {0, 1, 2, 3}, 3, 6, 0.15);
    return points;
}

int firstDrawInView(int lastRow, int span)
{
    if (span <= 0 || lastRow - span < 1)
        return 0;
    const int first = lastRow - span + int(std::ceil(ScaleLeft / DrawStep));
    return first <= lastRow ? first : 0;
}

}
