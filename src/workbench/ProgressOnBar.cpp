#include "workbench/ProgressOnBar.h"

#include "platform/ThrottledProgress.h"

#include <memory>

Progress progressOnBar(QProgressBar *bar)
{
    // One bar shared by both calls; the last record is shown at once.
    auto shown = std::make_shared<ThrottledProgress>(bar);
    auto maximum = std::make_shared<qint64>(0);
    return {[=](qint64 m) {
                *maximum = m;
                shown->setMaximum(m);
                shown->setValue(0);
                shown->flush();
            },
            [=](qint64 k) {
                shown->setValue(k);
                if (k == *maximum)
                    shown->flush();
            }};
}
