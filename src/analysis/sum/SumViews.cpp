/*
 * Supplies the sum window's view settings: a line-chart style whose extra drawing adds a
 * horizontal line at the figures' reference value, the fixed list of label sets both charts draw
 * with, and the tail-chart layout whose per-row value is computed from the table. The functions
 * keep no state of their own.
 */
#include "analysis/sum/SumViews.h"

#include "common/NumberAttributes.h"
#include "platform/PictureBox.h"

namespace SumViews {

LineChartStyle lineChartStyle(const SumFigures &figures)
{
    LineChartStyle style;
    style.labels = LineChartStyle::ValueLabels{.set = QStringLiteral("Label16")};
    style.visibility.hiddenWhileDrawing = true;
    const auto reference = figures.referenceValue;
    // The reference is captured by value, so the hook keeps working after the figures it came from
    // are gone.
    style.extras = [reference](PictureBox &picture, const ChartExtent &) {
        // With fewer than two draws in the range there is no reference value, and the hook draws
        // nothing.
        if (!reference)
            return;
        picture.setDrawWidth(1);
        // For a reference of 95 the line runs from (1, 95) to (149, 95).
        picture.line({1, double(*reference)}, {149, double(*reference)}, PictureBox::palette(0));
    };
    return style;
}

const QStringList &chartLabelSets()
{
    // Built once, on the first call, and returned by reference to every caller.
    static const QStringList sets{QStringLiteral("Label9"),  QStringLiteral("Label1"),  QStringLiteral("Label12"),
                                  QStringLiteral("Label13"), QStringLiteral("Label15"), QStringLiteral("Label16"),
                                  QStringLiteral("Label5"),  QStringLiteral("Label17")};
    return sets;
}

// The row callback captures the table by reference, so the table must outlive the returned layout.
TableChartLayout tailChartLayout(const HistoryTable &table)
{
    // Rows outside the analysed range are drawn from the table too, so that
    // every drawn row has its disc and its line.
    return tailTableChartLayout({QStringLiteral("和值"), 3.4, QStringLiteral("号 码 和 数 尾"),
                                 {QStringLiteral("Label1"), QStringLiteral("Label16"), QStringLiteral("Label12"),
                                  QStringLiteral("Label13"), QStringLiteral("Label15"), QStringLiteral("Label5"),
                                  QStringLiteral("Label17")}},
                                [&table](int row) { return NumberAttributes::frontSum(table.draw(row).front); });
}

}
