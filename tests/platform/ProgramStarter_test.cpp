/*
 * Tests that ProgramStarter::showFile passes a path to the program starter, and shows exactly one
 * message naming where the file was saved only when nothing opens it. The recording objects made
 * in each run capture the started files and the message texts.
 */
#include "platform/ProgramStarter.h"
#include "support/RecordingDesktop.h"

#include <QDir>
#include <QTest>

class ProgramStarterTest : public QObject
{
    Q_OBJECT
private slots:
    // A file the program wrote goes to the desktop; where nothing opens it,
    // the user is told where it was saved.
    void showFileSaysWhereAnUnopenedFileLies_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("a program opens it") << true;
        QTest::newRow("no program opens it") << false;
    }
    void showFileSaysWhereAnUnopenedFileLies()
    {
        QFETCH(bool, opens);
        RecordingMessageBoxes boxes;
        RecordingProgramStarter starter(opens);
        // The path is built with forward slashes, but the message is checked for the
        // native-separator form, so on Windows the text must show backslashes.
        const QString path = QDir::temp().filePath(QStringLiteral("tzh/Temp_data.txt"));
        ProgramStarter::showFile(nullptr, path);
        QCOMPARE(starter.files, QStringList{path});
        if (opens) {
            QVERIFY(boxes.messages.isEmpty());
            return;
        }
        QCOMPARE(boxes.messages.size(), 1);
        QVERIFY2(boxes.messages[0].text.contains(QDir::toNativeSeparators(path)), qPrintable(boxes.messages[0].text));
    }
};

QTEST_MAIN(ProgramStarterTest)
#include "ProgramStarter_test.moc"
