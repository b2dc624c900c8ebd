/*
 * Checks the info window that lists records and exports them. Each test works inside a temporary
 * program folder and records desktop actions instead of opening anything. The export button writes
 * the listed records to Temp_data.txt and hands that file to the desktop. A failed write keeps the
 * old file and shows a message instead.
 */
#include "probe/backpair/FrmInfo.h"
#include "support/DesktopRecorder.h"
#include "support/FileSizeLimit.h"
#include "support/TestProgramFolder.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

class FrmInfoTest : public QObject
{
    Q_OBJECT
private slots:
    void exportWritesTheListAndOpensItInTheEditor()
    {
        TestProgramFolder folder;
        DesktopRecorder desktop;
        FrmInfo info;
        QCOMPARE(info.windowTitle(), QStringLiteral("信息"));
        // The label shows the count passed in, 3, not the two entries actually listed.
        info.showList({QStringLiteral("01 06"), QStringLiteral("01 07")}, 3);
        QCOMPARE(child<QLabel>(info, QStringLiteral("Label1"))->text(), QStringLiteral("共 3 注"));
        child<QPushButton>(info, QStringLiteral("导出"))->click();
        const QString path = folder.file(QStringLiteral("Temp_data.txt"));
        // Each entry becomes one line ending in CRLF, the last one included.
        QCOMPARE(fileBytes(path), QByteArray("01 06\r\n01 07\r\n"));
        QCOMPARE(desktop.opened(), QStringList{path});
    }

    void emptyListExportsAnEmptyFile()
    {
        TestProgramFolder folder;
        DesktopRecorder desktop;
        folder.write(QStringLiteral("Temp_data.txt"), "earlier");
        FrmInfo info;
        child<QPushButton>(info, QStringLiteral("导出"))->click();
        // The earlier content is replaced even when there is nothing to write, and the file is
        // still opened once.
        QCOMPARE(fileBytes(folder.file(QStringLiteral("Temp_data.txt"))), QByteArray());
        QCOMPARE(desktop.opened().size(), 1);
    }

    void failedExportKeepsTheEarlierFile()
    {
        TestProgramFolder folder;
        DesktopRecorder desktop;
        folder.write(QStringLiteral("Temp_data.txt"), "earlier");
        FrmInfo info;
        // 200 entries of 7 bytes each (5 characters plus CRLF) make 1400 bytes, far past the
        // 100-byte limit set below.
        info.showList(QStringList(200, QStringLiteral("01 06")), 200);
        {
            // The limit lasts only for this block, so the file check after it reads without it.
            FileSizeLimit limit(100);
            child<QPushButton>(info, QStringLiteral("导出"))->click();
        }
        QCOMPARE(fileBytes(folder.file(QStringLiteral("Temp_data.txt"))), QByteArray("earlier"));
        QVERIFY(desktop.opened().isEmpty());
        // The failure shows exactly one message instead of opening the file.
        QCOMPARE(desktop.messages().size(), 1);
    }

    void listFollowsTheWindowWidth()
    {
        FrmInfo info;
        info.show();
        // A width of 400 gives a list 380 wide; while minimized, a resize leaves the list as it
        // was.
        info.resize(400, 420);
        QCOMPARE(child<QListWidget>(info, QStringLiteral("List1"))->width(), 380);
        info.showMinimized();
        info.resize(300, 420);
        QCOMPARE(child<QListWidget>(info, QStringLiteral("List1"))->width(), 380);
    }
};

QTEST_MAIN(FrmInfoTest)
#include "FrmInfo_test.moc"
