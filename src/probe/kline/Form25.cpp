#include "probe/kline/Form25.h"

Form25::Form25(const LoadedHistory &history, QWidget *parent)
    : KLineWindow(history, {.name = QStringLiteral("Form25"), .text = QStringLiteral("Plorixk线")}, parent)
{
}
