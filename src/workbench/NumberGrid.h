#pragma once

#include "platform/DropDownList.h"
#include "platform/TextBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <functional>

// The small named controls of the workbench and its dialogs. The number
// boxes and tiles: one control per number first..last, `columns` a row,
// each named by its number.
template<class Control>
QList<Control *> numberGrid(QGridLayout *grid, int first, int last, int columns,
                            const std::function<QString(int)> &nameOf, const std::function<QString(int)> &textOf)
{
    QList<Control *> controls;
    for (int n = first; n <= last; ++n) {
        auto *control = new Control(textOf(n));
        control->setObjectName(nameOf(n));
        grid->addWidget(control, (n - first) / columns, (n - first) % columns);
        controls.append(control);
    }
    return controls;
}

inline QString twoDigitNumber(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A command button named by its control name.
inline QPushButton *namedButton(const QString &name, const QString &caption, QWidget *parent = nullptr)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

// A named command button added to a row.
inline QPushButton *addButton(QBoxLayout *row, const QString &name, const QString &caption)
{
    QPushButton *button = namedButton(name, caption);
    row->addWidget(button);
    return button;
}

// A named list whose text may also be typed; typing adds no item.
inline DropDownList *typedList(const QString &name, const QStringList &items = {}, const QString &text = {},
                            QWidget *parent = nullptr)
{
    auto *combo = new DropDownList(parent);
    combo->setObjectName(name);
    makeTypeable(*combo);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    combo->showText(text);
    return combo;
}
