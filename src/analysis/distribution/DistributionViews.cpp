/*
 * Holds helpers that build chart styles, colours and label-set names for the number-distribution
 * window, one position (column 1..7) at a time. lineStyle is the common base; overallStyle and the
 * window's own charts adjust it and attach extra lines from linesAcross. The line-chart drawer and
 * the table-chart drawer consume these styles.
 */
#include "analysis/distribution/DistributionViews.h"

#include "platform/PictureBox.h"

#include <algorithm>
#include <vector>

namespace DistributionViews {

QColor positionColor(int column)
{
    // Columns 1 to 6 use the palette entry of the same index, and column 7 jumps to entry 8.
    return PictureBox::palette(column == 7 ? 8 : column);
}

QString positionLabelSet(int column)
{
    // The column is clamped to 1..6 before adding 1. So column 1 gives Label2, 6 gives Label7, 7
    // also gives Label7, and 0 or a negative value gives Label2.
    return QStringLiteral("Label%1").arg(std::clamp(column, 1, 6) + 1);
}

const QStringList &perDrawLabelSets()
{
    // This is built once, on the first call; Label13 comes after the six position sets.
    static const QStringList sets{QStringLiteral("Label2"), QStringLiteral("Label3"), QStringLiteral("Label4"),
                                  QStringLiteral("Label5"), QStringLiteral("Label6"), QStringLiteral("Label7"),
                                  QStringLiteral("Label13")};
    return sets;
}

LineChartStyle lineStyle(const ChartExtent &extent, ChartMargins margins, const QColor &color,
                         const QString &labelSet, double labelRise)
{
    using Style = LineChartStyle;
    Style style;
    style.extent.fixed = extent;
    // The margins ignore the extent they are given and always return the fixed pair that was
    // captured here.
    style.scale.margins = [margins](const ChartExtent &) { return margins; };
    style.guides = {.at = Style::Guides::At::WholeNumbers, .color = QColor(200, 200, 200), .vertical = true};
    style.points = {.firstX = 0, .step = 5, .radius = 0.3, .color = QColor(255, 0, 0), .segmentColor = color};
    // The label's corner one unit left of the segment's end.
    style.labels = Style::ValueLabels{.set = labelSet,
                                      .offset = QPointF(-1, labelRise),
                                      .look = {.font = songtiFont(9, true),
                                               .color = QColor(255, 255, 255),
                                               .back = color,
                                               .opaque = true,
                                               .boxTwips = QSizeF(210, 195)}};
    // The charts read the table itself: rows before the analysed range are
    // plotted, rows before row 1 are skipped.
    style.rows = {.beforeRow1 = Style::Rows::BeforeRow1::RowsSkipped, .outsideRange = Style::Rows::OutsideRange::Plotted};
    return style;
}

ChartExtras linesAcross(std::initializer_list<double> heights, int width, const QColor &color)
{
    // The heights are copied into a vector. An initializer_list's backing array lives only until
    // the call ends, but the lambda runs later, when the chart draws.
    return [ys = std::vector<double>(heights), width, color](PictureBox &picture, const ChartExtent &) {
        picture.setDrawWidth(width);
        // Each line spans x = 1 to 149 at its height, in the pen width set just above.
        for (double y : ys)
            picture.line({1, y}, {149, y}, color);
    };
}

LineChartStyle overallStyle(int column)
{
    LineChartStyle style = lineStyle({35, 1}, {1, 1}, positionColor(column), positionLabelSet(column));
    // Column 1 starts a fresh chart, and columns 2..5 draw over it. So column 1 must be drawn
    // first.
    style.addsToChart = column != 1;
    // The lines at 11 and 22 are the zone borders the header names.
    style.extras = linesAcross({11, 22}, 1, QColor(0, 0, 255));
    return style;
}

QColor zoneTint(int number)
{
    static const QColor tints[] = {{230, 230, 255}, {230, 255, 230}, {240, 230, 230}, {230, 230, 255}, {230, 235, 230}};
    // Integer division groups seven numbers per zone. For example, 15 gives 14/7 = 2, which is the
    // third tint. 36 gives 5, clamped to 4. 0 gives 0, because -1/7 truncates toward zero.
    return tints[std::clamp((number - 1) / 7, 0, 4)];
}

TableChartLayout tailChartLayout(const HistoryTable &table, int column)
{
    // The value lambda holds the table by reference, so the layout must not be drawn after that
    // table is gone. The column is copied in.
    TableChartLayout layout = tailTableChartLayout(
        {QStringLiteral("开奖号码"), 3.1, QStringLiteral("号 码 尾 数"),
         {QStringLiteral("Label13"), QStringLiteral("Label2"), QStringLiteral("Label3"), QStringLiteral("Label4"),
          QStringLiteral("Label5"), QStringLiteral("Label6"), QStringLiteral("Label7")}},
        [&table, column](int row) { return table.number(row, column); });
    layout.valueLeft = 3.7;
    layout.valueLook.font = songtiFont(12, true);
    // Rows before row 1 stay empty; the rest of the chart is drawn.
    layout.hiddenWhenShort = false;
    return layout;
}

}
