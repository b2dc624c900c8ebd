#pragma once

#include "probe/kline/KLineWindow.h"

// The back-zone K-line window: the strength rank of a back number 1..12.
class Form8 : public KLineWindow
{
    Q_OBJECT
public:
    explicit Form8(const HistorySource &source, QWidget *parent = nullptr);
};
