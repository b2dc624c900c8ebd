/*
 * Sets up the probe grid windows on WindowShell with the given caption text and object name. It
 * also builds the wrapped help labels they place, each owned by the window.
 */
#include "probe/ProbeGridWindow.h"

#include <QLabel>

ProbeGridWindow::ProbeGridWindow(const HistorySource &source, const QString &name, const QString &text,
                                 QWidget *parent)
    : WindowShell(source, {.text = text}, parent)
{
    setObjectName(name);
}

QLabel *ProbeGridWindow::helpLabel(const QString &name, const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
