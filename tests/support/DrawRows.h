#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "common/HistoryTable.h"

#include <QList>

// A table written row by row in a test: row k (from 1) takes the issue
// 2020000 + k and the numbers of its list in columns 1, 2, ... (five front
// numbers, then the back numbers when given); an empty list leaves the row
// empty, like a blank imported line.
HistoryTable tableOfRows(const QList<QList<int>> &rows);

// count draws of five distinct ascending numbers that vary from row to row
// (rows of tableOfRows), for windows that only have to open and step.
HistoryTable tableOfVariedDraws(int count);

// A table of lastRow empty rows with the front numbers of a few rows set:
// each entry is a row followed by its numbers.
HistoryTable tableWithRows(int lastRow, const QList<QList<int>> &rowsAndNumbers);

// Rows first..last of a hand-made table as the analysed range, the whole
// table being the history.
AnalysisRange rangeOf(const HistoryTable &table, int first, int last);
// Every row of the table as the analysed range, as after a load.
AnalysisRange rangeOf(const HistoryTable &table);
