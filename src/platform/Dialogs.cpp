#include "platform/Dialogs.h"

#include "platform/WindowRegistry.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QStringList>
#include <QTreeView>
#include <algorithm>

namespace Dialogs {

namespace {
FileHook &fileHook()
{
    static FileHook current;
    return current;
}

// Qt's file list writes its dates in the system's locale, not the program's,
// and its Chinese translation has no word for a folder.
class FileListTexts : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        constexpr int KindColumn = 2, DateColumn = 3;
        if (index.column() == DateColumn)
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        if (index.column() == KindColumn && files->isDir(source))
            return QStringLiteral("文件夹");
        return QIdentityProxyModel::data(index, role);
    }
};

constexpr int FileDialogWidth = 720;

QString chosenFile(QWidget *parent, const FileRequest &request, bool save)
{
    const WindowBusy busy(parent);
    if (fileHook())
        return fileHook()(request, save);
    const std::unique_ptr<QFileDialog> dialog = fileDialog(parent, request, save);
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
}
}

std::unique_ptr<QFileDialog> fileDialog(QWidget *parent, const FileRequest &request, bool save)
{
    auto dialog = std::make_unique<QFileDialog>(parent, request.title, request.fileName, qtFilter(request.filter));
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setProxyModel(new FileListTexts(dialog.get()));
    // Qt's list gives the size, kind and date a fixed width that cuts
    // Chinese kinds and dates: they take their texts' width, the name the
    // rest of the list, which at this width holds the names the program
    // gives its files ("Quenvar超级大乐透2020003投注结果.txt") whole.
    if (auto *list = dialog->findChild<QTreeView *>()) {
        QHeaderView *header = list->header();
        header->setStretchLastSection(false);
        for (int column = 0; column < header->count(); ++column)
            header->setSectionResizeMode(column, column == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
        dialog->resize(std::max(dialog->width(), FileDialogWidth), dialog->height());
    }
    // Qt gives the side bar of places 70 px, which cuts a longer home
    // folder's name and scrolls across: it is made as wide as its widest
    // entry.
    if (auto *places = dialog->findChild<QListView *>(QStringLiteral("sidebar")))
        places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth());
    return dialog;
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
    return chosenFile(parent, request, true);
}

QString openFileName(QWidget *parent, const FileRequest &request)
{
    return chosenFile(parent, request, false);
}


}
