#include "workbench/ProgressOnBar.h"

#include <QPointer>
#include <QProgressBar>
#include <algorithm>
#include <climits>
#include <memory>

Progress progressOnBar(QProgressBar *bar)
{
    constexpr qint64 Step = 4096;
    const auto shown = [](qint64 value) { return int(std::clamp<qint64>(value, 0, INT_MAX)); };
    auto maximum = std::make_shared<qint64>(0);
    QPointer<QProgressBar> target(bar);
    return {[=](qint64 m) {
                *maximum = m;
                if (target) {
                    target->setRange(0, shown(m));
                    target->setValue(0);
                }
            },
            [=](qint64 k) {
                if (target && (k % Step == 0 || k == *maximum)) {
                    target->setValue(shown(k));
                    target->repaint();
                }
            }};
}
