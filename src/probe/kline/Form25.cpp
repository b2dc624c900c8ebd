#include "probe/kline/Form25.h"

Form25::Form25(QWidget *parent)
    : KLineWindow({.name = QStringLiteral("Form25"), .text = QStringLiteral("Plorixk线")}, parent)
{
}
