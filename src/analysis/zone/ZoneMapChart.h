#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "common/HistoryTable.h"

class PictureBox;

// The map of the zone window (txzs_Jh): the last eleven draws as columns
// over the numbers 1..35, each front position joined to the next draw in
// its own colour, the five zones ruled off, every draw's zone pattern above
// its column and the issue under it, and a hidden label with each number
// drawn. Columns whose draw lies outside the analysed range stay empty, so a
// short history draws the draws there are. Returns how many number labels
// (Label16, from 1) it made.
int drawZoneMap(PictureBox &picture, const HistoryTable &table, const AnalysisRange &range);

// The label sets of the map: axis numbers, issues, number labels, patterns.
namespace ZoneMapLabels {
inline constexpr const char *Axis = "Label11";
inline constexpr const char *Issues = "Label12";
inline constexpr const char *Numbers = "Label16";
inline constexpr const char *Patterns = "Label18";
}
