#pragma once

#include <QtGlobal>
#include <functional>

// Where a generation or filter run reports how far it is: the maximum once
// at the start, then a value per record. Both calls are optional; the window
// behind them decides how often it repaints.
struct Progress
{
    std::function<void(qint64)> onMaximum;
    std::function<void(qint64)> onValue;

    void maximum(qint64 value) const
    {
        if (onMaximum)
            onMaximum(value);
    }
    void value(qint64 value) const
    {
        if (onValue)
            onValue(value);
    }
};
