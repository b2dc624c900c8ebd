/*
 * Sets buttons from code, emitting clicked only on a real change, and clears option buttons by
 * lifting exclusivity for one step.
 */
#include "platform/ButtonState.h"

#include <QAbstractButton>
#include <QButtonGroup>

void setCheckedByCode(QAbstractButton *button, bool checked)
{
    if (!button || button->isChecked() == checked)
        return;
    button->setChecked(checked);
    // An exclusive option button may refuse to clear, so the state is checked again before clicked
    // is emitted.
    if (button->isChecked() == checked)
        emit button->clicked(checked);
}

void clearOptionByCode(QAbstractButton *button)
{
    if (!button || !button->isChecked())
        return;
    QButtonGroup *group = button->group();
    const bool exclusive = group ? group->exclusive() : button->autoExclusive();
    if (group)
        group->setExclusive(false);
    else
        button->setAutoExclusive(false);
    button->setChecked(false);
    if (group)
        group->setExclusive(exclusive);
    else
        button->setAutoExclusive(exclusive);
}
