#include "platform/ButtonState.h"

#include <QAbstractButton>

void setCheckedByCode(QAbstractButton *button, bool checked)
{
    if (!button || button->isChecked() == checked)
        return;
    button->setChecked(checked);
    if (button->isChecked() == checked)
        emit button->clicked(checked);
}
