#pragma once

#include <QGridLayout>
#include <QHBoxLayout>
#include <QList>
#include <QPushButton>
#include <QString>
#include <functional>

// The number boxes and tiles of the workbench and its dialogs: one control
// per number first..last, `columns` a row, each named by its number.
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

// A named command button added to a row.
inline QPushButton *addButton(QBoxLayout *row, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    row->addWidget(button);
    return button;
}
