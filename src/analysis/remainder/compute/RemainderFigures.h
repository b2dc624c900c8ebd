#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "windowkit/compute/RowTexts.h"
#include "common/HistoryTable.h"
#include "common/NumberAttributes.h"

#include <QString>
#include <array>
#include <vector>

// The remainder classes of the front numbers: for a divisor d of 3 .. 9 the
// class r holds the numbers n with n mod d = r (10 lies in class 1 of 3).
// A cell that holds no front number (an empty cell reads 0) is in no class.
namespace Remainders {

constexpr int FirstDivisor = NumberAttributes::FirstDivisor;
constexpr int LastDivisor = NumberAttributes::LastDivisor;

constexpr bool isDivisor(int d) { return d >= FirstDivisor && d <= LastDivisor; }

// "除3余0".
QString className(int divisor, int cls);
// The numbers 1 .. frontMax of the class, ascending, each followed by one
// blank: "9 18 27 " for 除9余0.
QString classNumbers(int divisor, int cls, int frontMax);

// The class counts of one draw's front numbers (index 0 .. d - 1).
std::array<int, LastDivisor> classCounts(const HistoryTable &table, int row, int divisor);

// The grids mark a hit red for an even class and blue for an odd one; the
// last class of 9 is blue too, like the class before it.
constexpr bool hitIsBlue(int divisor, int cls) { return cls % 2 == 1 || (divisor == 9 && cls == 8); }

}

// The chosen class (d, r) per draw (JxGc): how many front numbers lie in it
// and which, in the draw's column order, each written with a leading blank
// (" 1 4 10 22"; empty when none).
struct RemainderSeries
{
    int divisor = 3;
    int remainder = 0;
    DrawSeries counts;
    RowTexts numbers;
};

RemainderSeries computeRemainderSeries(const HistoryTable &table, const AnalysisRange &range, int divisor,
                                       int remainder);

// The class counts of the newest draws for the band chart (ysjs): every
// class of the divisor for the rows rangeLast - 11 .. rangeLast. Rows before
// row 1 are not read and, like rows outside the stretch, count 0.
class RemainderClassTable
{
public:
    static constexpr int Rows = 12;

    RemainderClassTable() = default;
    RemainderClassTable(const HistoryTable &table, int rangeLast, int divisor);

    int divisor() const { return m_divisor; }
    int count(int cls, int row) const;

private:
    int m_divisor = Remainders::FirstDivisor;
    int m_firstRow = 1;
    std::vector<std::array<int, Remainders::LastDivisor>> m_counts; // row - m_firstRow
};
