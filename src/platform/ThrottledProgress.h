#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>

// A progress bar fed once per record of a long run, repainted at most every
// few milliseconds: setting the bar itself per record costs about a second
// over a full ticket set. The clock is looked at only every 256 values.
class ThrottledProgress
{
public:
    explicit ThrottledProgress(QProgressBar *bar, int intervalMs = 30);

    void setMaximum(qint64 maximum);
    void setValue(qint64 value)
    {
        m_value = value;
        if ((++m_calls & 0xFF) == 0)
            showIfDue();
    }
    // Shows the last value at once (the end of a run).
    void flush();

private:
    void showIfDue();
    void show();

    QPointer<QProgressBar> m_bar;
    int m_intervalMs;
    QElapsedTimer m_sinceShown;
    qint64 m_value = 0;
    quint32 m_calls = 0;
};
