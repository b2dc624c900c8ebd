#pragma once

#include "windowkit/RunWindow.h"

// The consecutive-number window: the runs of front numbers that follow each
// other by 1 at neighbouring places of each draw, counted by length.
class Form16 : public RunWindow
{
    Q_OBJECT
public:
    explicit Form16(const HistorySource &source, QWidget *parent = nullptr);

protected:
    std::vector<DataListColumn> dataListColumns(const RunFigures &figures) const override;
};
