#pragma once

#include "workbench/ConditionListDialog.h"

// The together/apart dialog: groups of front numbers that must all appear
// in a ticket (相生) or must not (相克), edited for the workbench's box Text21.
class xsgl : public ConditionListDialog
{
    Q_OBJECT
public:
    explicit xsgl(QWidget *parent = nullptr);
};
