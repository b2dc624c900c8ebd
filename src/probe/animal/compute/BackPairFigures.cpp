/*
 * Derives the back-pair figures from the history. Over the range it computes the per-draw odd,
 * even, big and small counts, the sum and the tail. It also gives the chart sizes a window opens
 * with, the header texts and cell marks of the back distribution grids, and the animal marks of a
 * pair. The functions keep no state of their own.
 */
#include "probe/animal/compute/BackPairFigures.h"

#include "common/HistoryAttributes.h"

using namespace NumberAttributes;

namespace BackPairFigures {

namespace {

// The attribute columns follow the twelve value columns, so the zones land on columns 17, 18 and
// 19.
enum AttributeColumn { Big = 13, Small, Odd, Even, LowZone, MiddleZone, HighZone };

} // namespace

BackPairTable computeBackPairTable(const HistoryTable &table, const AnalysisRange &range)
{
    BackPairTable t;
    // Each series is sized to range.last, so any row up to it can be indexed; rows before
    // range.first are never set.
    for (DrawSeries *s : {&t.BackOddCount, &t.BackEvenCount, &t.BackBigCount, &t.BackSmallCount, &t.BackSum,
                          &t.BackSumTail})
        *s = DrawSeries(range.last);
    for (int r = range.first; r <= range.last; ++r) {
        const BackNumbers back = table.draw(r).back;
        const Split odd = oddSplit(back);
        const Split big = bigSplit(back);
        const int sum = backSum(back);
        t.BackOddCount.set(r, odd.count);
        t.BackEvenCount.set(r, odd.otherCount);
        t.BackBigCount.set(r, big.count);
        t.BackSmallCount.set(r, big.otherCount);
        t.BackSum.set(r, sum);
        t.BackSumTail.set(r, sumTail(sum));
    }
    return t;
}

ChartSizes chartSizesAtLoad(int rangeLast)
{
    // A last row of 50 gives 30 and 20, and 25 gives 25 and 20. A last row of 21 gives 21 and 21,
    // since the table rows are capped at 20 only above 21.
    return {rangeLast > 30 ? 30 : rangeLast, rangeLast > 21 ? 20 : rangeLast};
}

QStringList backGridHeaders()
{
    QStringList headers{QStringLiteral("期数")};
    for (int v = BackLowest; v <= BackHighest; ++v)
        headers << QString::number(v);
    headers << QStringLiteral("大数") << QStringLiteral("小数") << QStringLiteral("奇数") << QStringLiteral("偶数")
            << QStringLiteral("1-4") << QStringLiteral("5-8") << QStringLiteral("9-12");
    return headers;
}

std::optional<QString> backGridHit(int b, int column)
{
    if (!isBackNumber(b))
        return std::nullopt;
    if (column >= BackLowest && column <= BackHighest)
        return b == column ? std::optional(QString::number(b)) : std::nullopt;
    const QString dot = QStringLiteral("●");
    switch (column) {
    case Big: return isBigBack(b) ? std::optional(QStringLiteral("大")) : std::nullopt;
    case Small: return !isBigBack(b) ? std::optional(QStringLiteral("小")) : std::nullopt;
    case Odd: return isOdd(b) ? std::optional(QStringLiteral("奇")) : std::nullopt;
    case Even: return !isOdd(b) ? std::optional(QStringLiteral("偶")) : std::nullopt;
    case LowZone:
    case MiddleZone:
    // The band of b is read as if b were a value column and compared with the zone's ordinal. For
    // example, b 7 gives (7-1)/4+1 = 2, which matches MiddleZone because 18-17+1 = 2.
    case HighZone: return backGridBand(b) == column - LowZone + 1 ? std::optional(dot) : std::nullopt;
    default: return std::nullopt;
    }
}

int backGridBand(int column)
{
    return column >= BackLowest && column <= BackHighest ? (column - 1) / 4 + 1 : 0;
}

std::array<bool, 12> animalMarks(const BackNumbers &back)
{
    std::array<bool, 12> marks{};
    // Mark k follows AnimalTable order and is set when either back number equals that entry's
    // number.
    for (size_t k = 0; k < AnimalTable.size(); ++k)
        marks[k] = holds(back, AnimalTable[k].number);
    return marks;
}

} // namespace BackPairFigures
