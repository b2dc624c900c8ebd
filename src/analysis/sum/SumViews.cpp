#include "analysis/sum/SumViews.h"

#include "analysis/common/compute/TailClass.h"
#include "platform/PictureBox.h"

namespace SumViews {

LineChartStyle lineChartStyle(const SumFigures &figures)
{
    LineChartStyle style;
    style.floor = 1;
    style.margin = 1;
    style.radius = 0.4;
    style.guides = LineChartStyle::Guides::AtEachValue;
    style.labelSet = QStringLiteral("Label16");
    style.hiddenWhileDrawing = true;
    const auto reference = figures.referenceValue;
    style.extras = [reference](PictureBox &picture, const ChartExtent &) {
        if (!reference)
            return;
        picture.setDrawWidth(1);
        picture.line({1, double(*reference)}, {149, double(*reference)}, PictureBox::palette(0));
    };
    return style;
}

const QStringList &chartLabelSets()
{
    static const QStringList sets{QStringLiteral("Label9"),  QStringLiteral("Label1"),  QStringLiteral("Label12"),
                                  QStringLiteral("Label13"), QStringLiteral("Label15"), QStringLiteral("Label16"),
                                  QStringLiteral("Label5"),  QStringLiteral("Label17")};
    return sets;
}

TableChartLayout tailChartLayout(const HistoryTable &table, int frontCount)
{
    static const QColor blue(0, 0, 255), red(255, 0, 0);
    TableChartLayout layout;
    layout.width = 25;
    layout.rulesEnd = 22.1;
    layout.rules = {{0, 0}, {3, 0}, {5, 0}, {5.1, 0}, {6.1, 1}, {7.1, 1}, {8.1, 0}, {8.2, 0}};
    for (int d = 0; d <= 8; ++d)
        layout.rules.push_back({9.1 + d, 1});
    layout.rules.insert(layout.rules.end(), {{18.1, 0}, {19.1, 1}, {20.1, 0}, {21.1, 1}, {22.1, 0}});
    layout.separators = {5, 8.1};

    layout.titleSet = QStringLiteral("Label1");
    layout.titles = {{QStringLiteral("期号"), 1, 1.1}, {QStringLiteral("和值"), 3.4, 1.1},
                     {QStringLiteral("除三余数"), 5.4, 0.1}};
    for (int m = 0; m < 3; ++m)
        layout.titles.push_back({QString::number(m), 5.5 + m, 1.1});
    layout.titles.push_back({QStringLiteral("号 码 和 数 尾"), 11, 0.1});
    for (int t = 0; t <= 9; ++t)
        layout.titles.push_back({QString::number(t), 8.5 + t, 1.1});
    layout.titles.insert(layout.titles.end(),
                         {{QStringLiteral("奇偶"), 18.5, 0.1}, {QStringLiteral("奇"), 18.3, 1.1},
                          {QStringLiteral("偶"), 19.3, 1.1}, {QStringLiteral("大小"), 20.5, 0.1},
                          {QStringLiteral("大"), 20.3, 1.1}, {QStringLiteral("小"), 21.3, 1.1}});

    // Rows outside the analysed range are drawn from the table too, so that
    // every drawn row has its disc and its line.
    auto sumOf = [&table, frontCount](int row) { return frontSum(table, row, frontCount); };
    auto classOf = [sumOf](int row) { return tailClassOf(sumOf(row)); };
    layout.issueSet = QStringLiteral("Label16");
    layout.issueLeft = 0.3;
    layout.valueSet = QStringLiteral("Label12");
    layout.valueLeft = 3.4;
    layout.valueText = [sumOf](int row) { return QString::number(sumOf(row)); };

    using Group = TableChartLayout::Group;
    auto fixed = [](const QString &name) { return [name](int) { return name; }; };
    layout.groups.push_back(Group{[classOf](int row) { return std::optional(5.6 + classOf(row).remainder); },
                                  [](int) { return blue; },
                                  [classOf](int row) { return QString::number(classOf(row).remainder); },
                                  fixed(QStringLiteral("Label13")), 0.15});
    layout.groups.push_back(Group{[classOf](int row) { return std::optional(8.6 + classOf(row).tail); },
                                  [](int) { return red; },
                                  [classOf](int row) { return QString::number(classOf(row).tail); },
                                  fixed(QStringLiteral("Label15")), 0.15});
    layout.groups.push_back(Group{[classOf](int row) { return std::optional(classOf(row).odd ? 18.6 : 19.6); },
                                  [classOf](int row) { return classOf(row).odd ? blue : red; },
                                  [classOf](int row) { return classOf(row).oddText(); },
                                  fixed(QStringLiteral("Label5")), 0.22});
    layout.groups.push_back(Group{[classOf](int row) { return std::optional(classOf(row).big ? 20.6 : 21.6); },
                                  [classOf](int row) { return classOf(row).big ? blue : red; },
                                  [classOf](int row) { return classOf(row).bigText(); },
                                  fixed(QStringLiteral("Label17")), 0.22});
    return layout;
}

}
