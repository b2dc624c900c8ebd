#pragma once

#include "windowkit/compute/FollowUp.h"
#include "windowkit/compute/Query.h"
#include "platform/FlexGrid.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

// The tables the side grid (SideTable) shows.

// The count of each value lo .. hi: one row per value, its count empty when
// no draw has it.
struct CountTableStyle
{
    QString valueHeader;
    QString countHeader;
    int valueWidth = 1000;
    int countWidth = 1500;
    // The table is emptied first (otherwise every cell it uses is rewritten).
    bool clearFirst = false;
};
void showCountTable(FlexGrid &grid, const CountTableStyle &style, int lo, int hi,
                    const std::function<int(int value)> &countOf);

// The follow-up table of the two latest values: one row per follow-up value
// 0 .. the largest met, " a b t" and its count (empty when never).
struct FollowUpTableStyle
{
    QString patternHeader;
    int patternWidth = 1000;
    int countWidth = 2000;
    // Rows of the window's own above the follow-up rows (a text in each of
    // the first two columns), and empty columns after the count.
    std::vector<std::pair<QString, QString>> leadingRows{};
    std::vector<int> emptyColumnWidths{};
};
void showFollowUpTable(FlexGrid &grid, const FollowUpTableStyle &style, const FollowUp &followUp);

// The next-value table after a query: running number, value (red), count
// and share.
struct NextValueTableStyle
{
    QStringList headers;
    std::vector<int> widths;
    bool valueBold = true;

    // After the query button: "种类", the name, "出现次数", "出现概率".
    static NextValueTableStyle forQuery(const QString &attributeName);
    // After a tab's query of the current value: "种类", the name, "次数", "百分比".
    static NextValueTableStyle forLatest(const QString &seriesName);
};
void showNextValueTable(FlexGrid &grid, const NextValueTableStyle &style, const std::vector<NextValueRow> &rows);

// The hint under a next-value table of the current draw's value (a blank,
// then "说明：上表数据的本期", the value's name and the rest).
QString nextValueHint(const QString &valueName);
