/*
 * The front-zone K-line window, using the configuration's default layout.
 */
#include "probe/kline/Form25.h"

Form25::Form25(const HistorySource &source, QWidget *parent)
    : KLineWindow(source, {.name = QStringLiteral("Form25"), .text = QStringLiteral("Plorixk线")}, parent)
{
}
