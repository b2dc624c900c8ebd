#include "platform/Dialogs.h"

#include "platform/WindowRegistry.h"

#include <QFileDialog>
#include <QStringList>

namespace Dialogs {

namespace {
FileHook &fileHook()
{
    static FileHook current;
    return current;
}
}

void setFileHook(FileHook hook)
{
    fileHook() = std::move(hook);
}

QString qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &description = parts[i];
        const QString pattern = parts[i + 1];
        // Qt takes the patterns from the description's parentheses.
        filters << (description.contains(u'(' + pattern + u')')
                        ? description
                        : description + QStringLiteral(" (") + QString(pattern).replace(u';', u' ') + u')');
    }
    return filters.join(QStringLiteral(";;"));
}

QString saveFileName(QWidget *parent, const FileRequest &request)
{
    const WindowBusy busy(parent);
    if (fileHook())
        return fileHook()(request, true);
    return QFileDialog::getSaveFileName(parent, request.title, request.fileName, qtFilter(request.filter));
}

QString openFileName(QWidget *parent, const FileRequest &request)
{
    const WindowBusy busy(parent);
    if (fileHook())
        return fileHook()(request, false);
    return QFileDialog::getOpenFileName(parent, request.title, request.fileName, qtFilter(request.filter));
}


}
