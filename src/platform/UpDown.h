#pragma once

#include <QWidget>

class QToolButton;

// A spinner: two arrow buttons that step a whole number between bounds.
// It shows no number itself; the window writes the value into the box
// beside it when it changes.
class UpDown : public QWidget
{
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);

    int value() const { return m_value; }
    // Sets the value held within the bounds; no change is reported.
    void setValue(int value);
    void setRange(int minimum, int maximum);

    // The user's steps: one up or down, stopping at the bounds.
    void stepUp() { step(1); }
    void stepDown() { step(-1); }

signals:
    // The user stepped, before the value moves (also at a bound, where it
    // stays).
    void stepping();
    // A step moved the value.
    void changed(int value);

private:
    void step(int by);

    QToolButton *m_up;
    QToolButton *m_down;
    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 10;
};
