#pragma once

#include "common/HistoryTable.h"

#include <QString>

// A number as two digits, "0"-padded below 10 ("07", "35").
QString twoDigits(int number);

// A draw as text: the five front numbers each followed by a blank, " + ",
// then the two back numbers. The data lists end with a blank after the
// second back number ("01 05 12 23 35  + 03 11 "), the history grid does not.
enum class DrawTextEnd { Blank, NoBlank };
QString drawText(const Draw &draw, DrawTextEnd end = DrawTextEnd::Blank);
// The front numbers alone, each followed by a blank ("01 05 12 23 35 ").
QString frontNumbersText(const Draw &draw);
