#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "common/HistoryTable.h"
#include "common/NumberAttributes.h"

#include <QString>
#include <QStringView>
#include <array>
#include <vector>

// The tail digits (n mod 10) of the front numbers of one draw.
struct DrawTails
{
    std::array<int, 10> counts{};                        // numbers per tail
    std::array<NumberAttributes::NumberList, 10> numbers; // per tail, in place order
    NumberAttributes::NumberList distinctTails;           // ascending

    // Tails carried by two or more numbers.
    int sameTailGroups() const;
    // Per such tail, ascending: " [", each of its numbers in place order
    // followed by a blank, "] ": " [ 3  13 ]  [ 25  35 ] ".
    QString sameTailText() const;
};
DrawTails drawTails(const NumberAttributes::FrontNumbers &front);

// What the tail-digit window computes for the draws of a range. A count of
// 0 is left without a value: an empty cell that counts 0.
struct TailFigures
{
    static constexpr int Tails = 10;

    std::array<DrawSeries, Tails> TailCounts; // per tail
    DrawSeries SameTailGroups;                // 同尾组数
    std::vector<QString> SameTailText;        // 同尾数, by row
    DrawSeries DistinctTailCount;             // 相异个数, written for every row of the range
    std::vector<NumberAttributes::NumberList> DistinctTails; // ascending, by row
    // From the second row of the range on (the first has none of the three).
    std::vector<QString> DistinctTailText; // 尾数分布, " 1 3 7"
    DrawSeries TailSum;                    // 尾数和: the sum of the distinct tails
    DrawSeries RepeatedTails;              // 重尾个数: distinct tails shared with the row before

    QString sameTailText(int row) const;
    QString distinctTailText(int row) const;
    NumberAttributes::NumberList distinctTails(int row) const;
    // The series of a tail; an empty series for a tail outside 0..9.
    const DrawSeries &tailCounts(int tail) const;
};

TailFigures computeTailFigures(const HistoryTable &table, const AnalysisRange &range);

// The hits of RecentRate: the front numbers of the tail in the newest `span`
// draws of the range (rows RangeLast - span + 1 .. RangeLast, from RangeFirst
// on), so that the rates end on the draw the tail's chart ends on. Counted
// from the figures' TailCounts; 0 for a tail outside 0..9.
int recentTailHits(const TailFigures &figures, const AnalysisRange &range, int tail, int span);

// The distinct tails of a row, ascending, each followed by ",": "1,3,5,"
// (the tail list the combination box starts with).
QString tailListText(const TailFigures &figures, int row);

// One pair row of the chosen-tail follow-up table: the label and how many
// draws of the range hold the two numbers next to each other among the
// numbers of that tail in place order (no other number of the tail between
// them). An empty row has neither.
struct TailPairRow
{
    QString label; // "[01 11]"
    int count = 0;
};
// The pair rows shown above the follow-up rows of tail t: 3 rows for the
// tails 0 and 6..9, 6 for the tails 1..5. The tails 1 and 2 show the three
// pairs of their first three numbers ("[01 11]", "[01 21]", "[11 21]"); every
// other tail shows its first pair only ("[03 13]"), and tail 4 adds the count
// of 14/24 in row 2 without a label. The other rows stay empty.
std::vector<TailPairRow> tailPairRows(const HistoryTable &table, const AnalysisRange &range, int tail);

// The tail query: whether tail t is carried two or more times by the seven
// numbers of a draw, the two back numbers included (03 12 18 27 34 + 05 13
// has tail 3 twice).
bool tailRepeatsInDraw(const Draw &draw, int tail);

// The 尾数组合分析 count of each draw of the range: the parts of the text
// split at "," (each part once, in order) that equal, as text, the tail of
// one of the draw's front numbers; an empty part never matches, so "3,3"
// counts 2 for a draw with tail 3.
DrawSeries tailCombinationCounts(const HistoryTable &table, const AnalysisRange &range, QStringView tails);
