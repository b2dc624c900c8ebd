#pragma once

#include "probe/kline/KLineWindow.h"

// The front-zone K-line window: the strength rank of a front number 1..35.
class Form25 : public KLineWindow
{
    Q_OBJECT
public:
    explicit Form25(const HistorySource &source, QWidget *parent = nullptr);
};
