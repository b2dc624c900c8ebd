#pragma once

#include "workbench/ConditionListDialog.h"

// The tail-group dialog: groups of tail digits with how many of a ticket's
// front numbers must end in one of them, edited for the workbench's box
// Text40; with presets of tails and the last draw's tails.
class wsgl : public ConditionListDialog
{
    Q_OBJECT
public:
    explicit wsgl(QWidget *parent = nullptr);

    // The tails of the five front numbers of the newest draw in the
    // analysed range, in column order; none without draws.
    static QList<int> lastTails();
};
