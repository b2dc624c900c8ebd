#pragma once

#include <QtGlobal>
#include <atomic>
#include <functional>

class QProgressBar;
class QWidget;

// A long job (writing a workbook) run on a worker thread while its window
// waits for it: the wait cursor shows, the program keeps repainting and
// running its timers but takes no input until the job has ended, and the
// window stays loaded meanwhile (WindowBusy). The progress the job reports
// goes onto the window's progress bar; once the job has reported its last
// value and still works (a workbook being packed), the bar shows that it is
// busy.
class BackgroundJob
{
public:
    // Called from the job's thread.
    void setMaximum(qint64 maximum) { m_maximum = maximum; }
    void setValue(qint64 value) { m_value = value; }

    static void run(QWidget *window, QProgressBar *bar, const std::function<void(BackgroundJob &)> &job);

private:
    void show(QProgressBar *bar, bool finished) const;

    std::atomic<qint64> m_maximum = 0;
    std::atomic<qint64> m_value = 0;
};
