/*
 * Runs a job on a worker thread while the calling thread waits in a local event loop that skips
 * user input. A timer copies the job's atomic progress onto the progress bar every 30 ms.
 */
#include "platform/BackgroundJob.h"

#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <thread>

namespace {
int barValue(qint64 value)
{
    return int(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max()));
}
}

void BackgroundJob::show(QProgressBar *bar, bool finished) const
{
    const int maximum = barValue(m_maximum);
    const int value = std::min(barValue(m_value), maximum);
    // A value at the maximum while the job runs turns the bar into a busy indicator (range 0 to
    // 0). A maximum of 0 gives that range too, even once finished.
    if (!finished && maximum > 0 && value == maximum)
        bar->setRange(0, 0);
    else
        bar->setRange(0, maximum);
    if (bar->maximum() > 0)
        bar->setValue(finished ? maximum : value);
}

void BackgroundJob::run(QWidget *window, QProgressBar *bar, const std::function<void(BackgroundJob &)> &job)
{
    const WindowBusy busy(window);
    const QPointer<QProgressBar> shown(bar);
    BackgroundJob state;
    QApplication::setOverrideCursor(Qt::WaitCursor);

    QEventLoop loop;
    QTimer tick;
    tick.setInterval(30);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (shown)
            state.show(shown, false);
    });
    std::thread worker([&] {
        job(state);
        // Queued, so the quit is handled only once loop.exec runs, even when the job ends at once.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    tick.start();
    // Input waits until the job has ended; paint events, timers and the
    // network go on.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when the program quits: the job still finishes.
    worker.join();
    tick.stop();
    if (shown)
        state.show(shown, true);
    QApplication::restoreOverrideCursor();
}
