#pragma once

#include <QLCDNumber>

// The digit display that shows a query's count.
class DigitDisplay : public QLCDNumber
{
    Q_OBJECT
public:
    explicit DigitDisplay(QWidget *parent = nullptr) : QLCDNumber(parent)
    {
        setSegmentStyle(QLCDNumber::Flat);
        setFrameShape(QFrame::NoFrame);
        setDigitCount(1);
        setValue(0);
    }

    void setValue(int value)
    {
        const int digits = int(QString::number(value).size());
        // Grow with the number so that large counts are never cut off.
        if (digits > digitCount())
            setDigitCount(digits);
        display(value);
    }
    int value() const { return intValue(); }
};
