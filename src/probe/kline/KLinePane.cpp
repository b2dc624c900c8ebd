/*
 * Provides the drawing pieces every K-line pane uses: clearing and scaling a pane, dotted grid
 * lines, row-to-row segments, hit circles and legend text. Each line or circle is tagged with a
 * role. Segment and mark x values come from Rows, so rows.first sits at x 0 and each row adds
 * `step`.
 */
#include "probe/kline/KLinePane.h"

#include "platform/PictureBox.h"

namespace KLine::Chart {

void startPane(PictureBox &pane, double top, double bottom)
{
    // The pane is cleared before it is rescaled, so nothing from the previous mode stays.
    pane.clear();
    pane.setScale(Left, top, Right, bottom);
}

void gridLine(PictureBox &pane, double y, const QColor &color, const QString &role)
{
    pane.setDrawWidth(1);
    // The style goes back to solid afterwards, so later segments are not dotted.
    pane.setDrawStyle(DrawStyle::Dot);
    pane.line({Left, y}, {Right, y}, color).role = role;
    pane.setDrawStyle(DrawStyle::Solid);
}

void segment(PictureBox &pane, const DrawSeries &series, const Rows &rows, int row, const QColor &color,
             const QString &role)
{
    // Both ends must lie in the series; a short series loses only its edge segments.
    if (!series.hasRow(row) || !series.hasRow(row + 1))
        return;
    // With first 60 and step 3, row 62 runs from x 6 to x 9.
    pane.line({rows.x(row), series.value(row)}, {rows.x(row) + rows.step, series.value(row + 1)}, color).role =
        role;
}

void hitMark(PictureBox &pane, const DrawSeries &series, const Rows &rows, int row, double radius,
             const QColor &color)
{
    if (series.hasRow(row))
        pane.circle({rows.x(row), series.value(row)}, radius, color).role = QStringLiteral("hit");
}

std::optional<QString> valueText(const DrawSeries &series, int row, int decimals)
{
    if (!series.hasRow(row))
        return std::nullopt;
    return fixedText(series.value(row), decimals);
}

void setLegend(PictureBox &pane, const QString &label, const QString &prefix, const DrawSeries &series, int row,
               int decimals)
{
    // A missing row leaves the label's old text in place.
    if (const std::optional<QString> text = valueText(series, row, decimals))
        pane.labels(label).setText(0, prefix + *text);
}

}
