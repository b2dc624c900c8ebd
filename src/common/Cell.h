#pragma once

#include "common/NumberText.h"

#include <QString>

// A table cell that remembers whether it was ever written: an empty cell
// reads 0 in arithmetic but shows as nothing, a written 0 shows as "0".
class Cell
{
public:
    Cell() = default;
    Cell(double value) : m_value(value), m_written(true) {}

    bool isEmpty() const { return !m_written; }
    double value() const { return m_value; }
    // Whole-number value (halves to even, held within int); 0 when empty.
    int number() const { return roundedToInt(m_value); }
    QString text() const { return m_written ? numberToText(m_value) : QString(); }

    bool operator==(const Cell &other) const = default;

private:
    double m_value = 0;
    bool m_written = false;
};
