#include "platform/TextBox.h"

#include <QComboBox>
#include <limits>

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    holdAnyLength(*this);
}

TextBox::TextBox(const QString &text, QWidget *parent) : TextBox(parent)
{
    // Set only once the limit is lifted: the base's own constructor would cut it.
    setText(text);
}

void holdAnyLength(QLineEdit &box)
{
    box.setMaxLength(std::numeric_limits<int>::max());
}

void makeTypeable(QComboBox &list)
{
    list.setEditable(true);
    holdAnyLength(*list.lineEdit());
}
