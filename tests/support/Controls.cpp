#include "Controls.h"

QWidget *findControl(const QWidget &window, const QString &name)
{
    QWidget *found = window.findChild<QWidget *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}
