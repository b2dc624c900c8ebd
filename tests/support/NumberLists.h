#pragma once

#include "common/NumberAttributes.h"

#include <QList>

// Numbers written in a test as a list, and results read back as one.

// The first five numbers of the list as front numbers; missing places stay
// empty (0).
inline NumberAttributes::FrontNumbers frontOf(const QList<int> &numbers)
{
    NumberAttributes::FrontNumbers front{};
    for (int k = 0; k < int(front.size()) && k < numbers.size(); ++k)
        front[size_t(k)] = numbers[k];
    return front;
}

// Any sequence of numbers (NumberList, std::array, std::vector) as a list.
template <class Numbers>
QList<int> listOf(const Numbers &numbers)
{
    return QList<int>(numbers.begin(), numbers.end());
}
