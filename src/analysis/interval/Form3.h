#pragma once

#include "windowkit/RunWindow.h"

// The interval-number window: the chains of front numbers two apart at
// neighbouring places of each draw.
class Form3 : public RunWindow
{
    Q_OBJECT
public:
    explicit Form3(const HistorySource &source, QWidget *parent = nullptr);

protected:
    std::vector<DataListColumn> dataListColumns(const RunFigures &figures) const override;
};
