/*
 * Computes the remainder classes of the front numbers: class names and number lists for the side
 * table, class counts per draw for the grids, the count and numbers of one chosen class per draw,
 * and a table of class counts over the newest draws for the band chart.
 */
#include "analysis/remainder/compute/RemainderFigures.h"

#include "common/NumberText.h"

#include <algorithm>

namespace Remainders {

QString className(int divisor, int cls)
{
    return QStringLiteral("除%1余%2").arg(divisor).arg(cls);
}

QString classNumbers(int divisor, int cls, int frontMax)
{
    QString text;
    if (!isDivisor(divisor))
        return text;
    // A class index equal to the divisor or larger matches no n and gives an empty text; divisor
    // 4, class 2 with frontMax 35 gives "2 6 10 14 18 22 26 30 34 ".
    for (int n = 1; n <= frontMax; ++n)
        if (n % divisor == cls)
            text += QString::number(n) + QLatin1Char(' ');
    return text;
}

std::array<int, LastDivisor> classCounts(const HistoryTable &table, int row, int divisor)
{
    return NumberAttributes::remainderCounts(table.draw(row).front, divisor);
}

}

RemainderSeries computeRemainderSeries(const HistoryTable &table, const AnalysisRange &range, int divisor,
                                       int remainder)
{
    RemainderSeries series;
    series.divisor = divisor;
    series.remainder = remainder;
    series.counts = DrawSeries(range.drawCount);
    series.numbers = RowTexts(range.drawCount);
    // An invalid divisor returns a series sized for the range with no row set.
    if (!Remainders::isDivisor(divisor))
        return series;
    for (int row = 1; row <= range.drawCount; ++row) {
        int count = 0;
        QString numbers;
        for (int n : table.draw(row).front) {
            // isFrontNumber keeps an empty cell (0) out of class 0, where 0 % d would otherwise
            // put it. Example: front numbers 2 7 13 20 31 with 除3余1 count 7, 13 and 31, giving 3.
            if (NumberAttributes::isFrontNumber(n) && n % divisor == remainder) {
                ++count;
                numbers += blankNumber(n);
            }
        }
        series.counts.set(row, count);
        series.numbers.set(row, numbers);
    }
    return series;
}

// m_firstRow is rangeLast - 11 but never below 1: rangeLast 5 gives rows 1 .. 5, and rangeLast 40
// gives rows 29 .. 40. Rows past table.lastRow() are not read.
RemainderClassTable::RemainderClassTable(const HistoryTable &table, int rangeLast, int divisor)
    : m_divisor(divisor), m_firstRow(std::max(rangeLast - (Rows - 1), 1))
{
    const int last = std::min(rangeLast, table.lastRow());
    for (int row = m_firstRow; row <= last; ++row)
        m_counts.push_back(Remainders::classCounts(table, row, divisor));
}

int RemainderClassTable::count(int cls, int row) const
{
    const int index = row - m_firstRow;
    if (index < 0 || index >= int(m_counts.size()) || cls < 0 || cls >= Remainders::LastDivisor)
        return 0;
    return m_counts[size_t(index)][size_t(cls)];
}
