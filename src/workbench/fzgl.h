#pragma once

#include "workbench/ConditionListDialog.h"

// The group dialog: groups of front numbers with how many of them a ticket
// must hold, edited for the workbench's box Text39.
class fzgl : public ConditionListDialog
{
    Q_OBJECT
public:
    explicit fzgl(QWidget *parent = nullptr);
};
