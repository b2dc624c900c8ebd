/*
 * Checks how Dialogs turns a pipe-separated filter of description and pattern pairs into Qt's
 * filter text. It also checks that a save dialog built by Dialogs::fileDialog shows its type and
 * date columns in Chinese after runInChinese, while the test process keeps its own locale. The
 * first test is table driven: each row pairs an input filter with the exact string expected back.
 */
#include "platform/Dialogs.h"
#include "platform/QtTranslation.h"

#include <QAbstractProxyModel>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>

class DialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void dialogFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        // The description already ends in "(*.txt)", so no pattern list is added after it and the
        // pair comes back as the description alone.
        QTest::newRow("patterns in the description") << "投注结果文件(*.txt)|*.txt" << "投注结果文件(*.txt)";
        QTest::newRow("plain description") << "All Files|*.txt" << "All Files (*.txt)";
        // Pairs are joined with ";;". The second description carries its own brackets, so only the
        // first gets " (*.fzl)" added.
        QTest::newRow("two filters") << "A|*.fzl|B(*.fsk)|*.fsk" << "A (*.fzl);;B(*.fsk)";
        // Patterns split on ";" come back joined by spaces: "*.txt;*.csv" becomes "(*.txt *.csv)".
        QTest::newRow("several patterns") << "文本文件|*.txt;*.csv|所有文件|*.*" << "文本文件 (*.txt *.csv);;所有文件 (*.*)";
        // The trailing "Odd" has no pattern part after it, so it leaves no entry and no trailing
        // ";;".
        QTest::newRow("description without patterns is dropped") << "Text|*.txt|Odd" << "Text (*.txt)";
    }
    void dialogFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(Dialogs::qtFilter(filter), expected);
    }

    // The tests run in the C locale; the file list speaks Chinese all the same.
    void theFileListSpeaksTheProgramsLocale()
    {
        // Called before the dialog is built, so the dialog is created after the change.
        runInChinese();
        QTemporaryDir folder;
        // A subfolder gives the list an entry whose type column reads as a folder.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("tzh")));
        const auto dialog = Dialogs::fileDialog(nullptr, {QStringLiteral("保存"), QStringLiteral("文本文件|*.txt"),
                                                          folder.filePath(QStringLiteral("a.txt"))}, true);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QAbstractProxyModel *list = dialog->proxyModel();
        QVERIFY(list);
        auto *files = qobject_cast<QFileSystemModel *>(list->sourceModel());
        const QModelIndex source = files->index(folder.filePath(QStringLiteral("tzh")));
        // The file system model fills itself in the background, so this waits until the subfolder
        // is known as a directory before any column is read.
        QTRY_VERIFY(files->fileInfo(source).isDir());
        // The dialog shows the model through its proxy, so the texts are read from the proxy's
        // index, not from the source index.
        const QModelIndex entry = list->mapFromSource(source);
        // Column 2 is the type column and column 3 the date column of the file list.
        QCOMPARE(entry.siblingAtColumn(2).data().toString(), QStringLiteral("文件夹"));
        const QDateTime modified = files->lastModified(source);
        QCOMPARE(entry.siblingAtColumn(3).data().toString(),
                 QLocale(QLocale::Chinese, QLocale::China).toString(modified, QLocale::ShortFormat));
        // Without this the date check proves nothing: if the process locale printed dates the same
        // way as Chinese, the comparison above would pass even with no Chinese formatting.
        QVERIFY(QLocale::system().toString(modified, QLocale::ShortFormat)
                != QLocale(QLocale::Chinese, QLocale::China).toString(modified, QLocale::ShortFormat));
    }
};

QTEST_MAIN(DialogsTest)
#include "Dialogs_test.moc"
