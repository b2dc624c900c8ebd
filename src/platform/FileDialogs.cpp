/*
 * Opens a file through a replaceable provider: openFileName asks the stored provider when one is
 * set, and otherwise shows Qt's dialog with the filter rewritten by qtFilter.
 */
#include "platform/FileDialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace {
FileDialogs::OpenProvider &openProvider()
{
    static FileDialogs::OpenProvider provider;
    return provider;
}
}

namespace FileDialogs {

QString qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    // Parts are read in pairs, so a trailing description without patterns is dropped, and ";"
    // between patterns becomes a space: "Text|*.txt;*.md" gives "Text (*.txt *.md)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        entries << parts[i] + QStringLiteral(" (") + patterns + u')';
    }
    return entries.join(QStringLiteral(";;"));
}

QString openFileName(QWidget *parent, const QString &title, const QString &filter)
{
    if (openProvider())
        return openProvider()(parent, title, filter);
    return QFileDialog::getOpenFileName(parent, title, QString(), qtFilter(filter));
}

void setOpenProvider(OpenProvider provider)
{
    openProvider() = std::move(provider);
}

}
