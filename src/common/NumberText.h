#pragma once

#include <QString>
#include <QStringView>

// How the program reads a number out of text and writes one back: every box,
// file field and cell goes through these two.

// The leading number of a text: blanks, tabs and line feeds are skipped
// anywhere, then an optional sign, digits, a decimal point and an exponent;
// reading stops at the first other character. No number at the start gives 0.
double numberFromText(QStringView text);

// numberFromText rounded to a whole number (halves to even).
int intFromText(QStringView text);

// A value rounded to a whole number (halves to even) and held within the
// range of int, so that an outsized value from a file never overflows; not a
// number gives 0.
int roundedToInt(double value);

// The shortest decimal form: 2005001, 7, 0.5, -3.25.
QString numberToText(double value);

// A whole number in decimal ("0", "17", "-3"). The small counts that fill
// long grids share one string each, so such a grid holds no copy per cell.
QString intText(int value);

// A number written with a leading blank: the shortest decimal form without a
// zero before the decimal point, after one blank where a negative number has
// its minus sign (" 12.5", " .33", " 7", "-3", "-.5"). Number lists, the
// first column of the follow-up tables and printed chart values use it.
QString blankNumber(double value);
