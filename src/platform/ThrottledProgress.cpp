#include "platform/ThrottledProgress.h"

#include <algorithm>
#include <limits>

namespace {
int throttledBarValue(qint64 value)
{
    return int(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max()));
}
}

ThrottledProgress::ThrottledProgress(QProgressBar *bar, int intervalMs) : m_bar(bar), m_intervalMs(intervalMs)
{
    m_sinceShown.start();
}

void ThrottledProgress::setMaximum(qint64 maximum)
{
    if (!m_bar)
        return;
    m_bar->setMinimum(0);
    m_bar->setMaximum(throttledBarValue(maximum));
}

void ThrottledProgress::flush()
{
    show();
}

void ThrottledProgress::showIfDue()
{
    if (m_sinceShown.elapsed() >= m_intervalMs)
        show();
}

void ThrottledProgress::show()
{
    if (!m_bar)
        return;
    // A value past the maximum is shown as the maximum, as the bar would refuse it.
    m_bar->setValue(std::min(throttledBarValue(m_value), m_bar->maximum()));
    // The run keeps the event loop waiting: paint now.
    if (m_bar->isVisible())
        m_bar->repaint();
    m_sinceShown.restart();
}
