#include "platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace Dialogs {

namespace {
Hooks &hooks()
{
    static Hooks current;
    return current;
}
}

void setHooks(Hooks replacement)
{
    hooks() = std::move(replacement);
}

QString qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &description = parts[i];
        const QString pattern = parts[i + 1];
        // Qt takes the patterns from the description's parentheses.
        filters << (description.contains(u'(' + pattern + u')') ? description
                                                                 : description + QStringLiteral(" (") + pattern + u')');
    }
    return filters.join(QStringLiteral(";;"));
}

QString saveFileName(QWidget *parent, const FileRequest &request)
{
    if (hooks().file)
        return hooks().file(request, true);
    return QFileDialog::getSaveFileName(parent, request.title, request.fileName, qtFilter(request.filter));
}

QString openFileName(QWidget *parent, const FileRequest &request)
{
    if (hooks().file)
        return hooks().file(request, false);
    return QFileDialog::getOpenFileName(parent, request.title, request.fileName, qtFilter(request.filter));
}

void message(QWidget *parent, const QString &text, const QString &title)
{
    const QString shownTitle = title.isEmpty() ? QApplication::applicationDisplayName() : title;
    if (hooks().message) {
        hooks().message(text, shownTitle);
        return;
    }
    QMessageBox::information(parent, shownTitle, text);
}

}
