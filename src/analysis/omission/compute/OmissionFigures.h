#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/DrawSeries.h"
#include "common/HistoryAttributes.h"
#include "common/HistoryTable.h"

#include <QString>
#include <array>
#include <vector>

// What the omission window computes from the front numbers of a range.
// Hits are looked for in the scanned rows RangeFirst + 1 .. RangeLast only;
// row RangeFirst is never examined, so a hit there counts for nothing. The
// gap of a number at its hit on row r is the number of rows since its
// previous hit among the scanned rows; at its first hit there the previous
// hit is taken as row 0, so the gap counts every row of the history before
// r, whatever was drawn before the range.
struct OmissionFigures
{
    static constexpr int LargestClass = 10; // gaps of ten and more
    static constexpr int ClassCount = LargestClass + 1;
    static constexpr bool isClass(int c) { return c >= 0 && c <= LargestClass; }

    // RangeLast minus the row of each number's last hit among the scanned
    // rows; no value for a number without one.
    NumberAttributes::CurrentOmissions CurrentOmission;
    // 遗漏和: the sum of the draw's gaps; scanned rows only.
    DrawSeries OmissionSum;
    // 各数字遗漏数: the gaps in ascending order of their numbers (not in
    // place order), " 12 0 3 0 15"; by row, scanned rows only.
    std::vector<QString> GapTexts;
    // How many of the draw's numbers have a gap of class c; a class none of
    // them has is left without a value. Scanned rows only.
    std::array<DrawSeries, ClassCount> ClassCounts;
    // 相异个数: how many classes the draw's numbers fall in; every row of the
    // range, 0 for row RangeFirst.
    DrawSeries DistinctClasses;

    // ClassCounts of class c; a class outside 0..10 has no counts.
    const DrawSeries &classCounts(int c) const;
    QString gapText(int row) const;
    // PositionClassTable: the number at place 1..5 of the draw when its gap
    // has class c; 0 (no value) otherwise and outside the scanned rows.
    int positionClassNumber(int position, int row, int c) const;

private:
    friend OmissionFigures computeOmissionFigures(const HistoryTable &table, const AnalysisRange &range);

    // Per row and place the number there and the class of its gap (-1: the
    // place has no gap).
    struct Place
    {
        int number = 0;
        int gapClass = -1;
    };
    std::vector<std::array<Place, 5>> m_places;
};

OmissionFigures computeOmissionFigures(const HistoryTable &table, const AnalysisRange &range);

// The mixed count of two classes typed into the window's class boxes: per
// scanned row the count of class a plus that of class b (the same class twice
// doubles it). The window's own class table runs over 0..30, so a class 11..30
// counts 0, and a class outside 0..30 leaves every row without a value.
DrawSeries mixedCounts(const OmissionFigures &figures, const AnalysisRange &range, int a, int b);

// Per class 0..10 the numbers whose current omission falls in it, ascending,
// " 3 17 25"; a number without a current omission counts in class 0.
std::array<QString, OmissionFigures::ClassCount> classNumbers(const NumberAttributes::CurrentOmissions &omissions);

// The y range of the omission-sum chart over the rows RangeLast - chartSpan
// .. RangeLast (rows before row 0 skipped; a row without a sum reads 0): the
// maximum starts at 1 and the minimum at 35, so neither passes the other's
// start. The chart draws its middle line at the whole part of half the
// extent, not added to the minimum, and its golden-section line at minimum +
// the whole part of 0.618 x the extent.
struct OmissionSumBounds
{
    int minimum = 0;
    int maximum = 0;
    int middleLine = 0;
    int goldenLine = 0;
};
OmissionSumBounds omissionSumBounds(const DrawSeries &omissionSums, int rangeLast, int chartSpan);
