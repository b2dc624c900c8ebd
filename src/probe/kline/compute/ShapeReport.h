#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "common/HistoryTable.h"
#include "probe/kline/compute/KLineZone.h"
#include "probe/kline/compute/NumberTable.h"

#include <QStringList>
#include <vector>

// The shape report of a K-line window for one number: its hits in the 100
// newest draws of the range, the shape of its last three strength ranks and
// how often that shape was followed by a hit, and its omission statistics.
namespace KLine {

struct ShapeReportInput
{
    const HistoryTable &table;
    AnalysisRange range;
    const Zone &zone;
    // RankOfNumber; a row without rank (or outside it) reads 0.
    const NumberTable &ranks;
    int number;
    int chartSpan; // W
};

struct ShapeReport
{
    // One line per item of the report; the heading "当前形:" ends the line
    // of the hyphens before it.
    QStringList lines;

    int ShapeIndex = 0;     // k, the shape at the current draw
    int hits = 0;           // T: draws of the 100 holding the number
    int occurrences = 0;    // Occ: the 99 draws before the current one of shape k
    int successes = 0;      // Hit: those followed by a hit
    int spanOccurrences = 0; // SpanOcc, from RangeLast - W on
    int spanSuccesses = 0;   // SpanHit
    int omission = 0;        // O
    int LongestGap = 0;      // Gmax
    int modalGap = 0;        // Gm
    int modalGapCount = 0;   // Cm
    int GapRepeatCount = 0;  // K100, 1 when the span had repeats and the 100 draws none
    int SpanRepeatCount = 0; // Kspan
    int repeatRow = 0;       // Hrow

    // The rows whose feature mark of the number rises by one, once per entry.
    std::vector<int> markRows;
    // Rating points earned by the omission repeats, 0 to 3.
    int ratingPoints = 0;
};

// xxbg's figures. Rows before the first draw hold no draw and no rank: the
// shape statistics start at row 1 and the heading's first row is never
// below 0. Every percentage takes the quotient first and then truncates.
ShapeReport shapeReport(const ShapeReportInput &input);

// The whole part of 100 x (part / whole) with the quotient taken first
// (29 of 50 gives 57); 0 when whole is 0.
int truncatedPercent(int part, int whole);

}
