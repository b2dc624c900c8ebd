/*
 * Tests how a version string from the data folder's ver.txt becomes a comparable number, and how
 * the program reacts when that number is above its own. The data-driven rows fix the expected
 * number for well-formed versions, letters, stray dots, trailing text, line ends, short strings
 * and non-version text. Each row is also compared against the number of program version 1, 2, 0.
 * The upgrade tests write ver.txt, and optionally an updater file "sj", into a scratch program
 * folder. They answer the question box through a recording desktop and check what the program
 * starter was asked to start or end.
 */
#include "platform/BuildInfo.h"
#include "shell/VersionCheck.h"
#include "support/RecordingDesktop.h"
#include "support/TestProgramFolder.h"

#include <QTest>

class VersionCheckTest : public QObject
{
    Q_OBJECT
private slots:
    void versionNumbers_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("number");
        QTest::addColumn<bool>("newerThan120");
        // Each row gives the file text, the number fileNumber must return and whether that number
        // is above 120, the number programNumber(1, 2, 0) returns.
        QTest::newRow("1.2.1") << "1.2.1" << 121.0 << true;
        QTest::newRow("1.2.0") << "1.2.0" << 120.0 << false;
        QTest::newRow("1.1.9") << "1.1.9" << 119.0 << false;
        // A letter counts as 0 in its place, so "1.x.3" keeps the major and revision and gives
        // 103.
        QTest::newRow("letter reads 0") << "1.x.3" << 103.0 << false;
        QTest::newRow("dot for the minor adds nothing") << "1...3" << 13.0 << false;
        QTest::newRow("dot for the revision adds 0") << "1.3.." << 130.0 << true;
        QTest::newRow("rest ignored") << "1.2.1.7 beta" << 121.0 << true;
        QTest::newRow("line end in place of revision") << "1.3\r\n" << 130.0 << true;
        QTest::newRow("short: major only") << "2" << 200.0 << true;
        QTest::newRow("short: no revision") << "1.2" << 120.0 << false;
        QTest::newRow("empty") << "" << 0.0 << false;
        QTest::newRow("not a version") << "<html>" << 0.0 << false;
    }
    void versionNumbers()
    {
        QFETCH(QString, file);
        QFETCH(double, number);
        QFETCH(bool, newerThan120);
        // fileNumber is called twice so that both its value and its comparison with the program
        // number are checked.
        QCOMPARE(VersionCheck::fileNumber(file), number);
        QCOMPARE(VersionCheck::fileNumber(file) > VersionCheck::programNumber(1, 2, 0), newerThan120);
    }

    void programNumberOfThisBuild()
    {
        QCOMPARE(VersionCheck::programNumber(1, 2, 0), 120.0);
        // The no-argument overload must give the same number as the three parts taken from
        // BuildInfo.
        QCOMPARE(VersionCheck::programNumber(),
                 VersionCheck::programNumber(BuildInfo::versionMajor, BuildInfo::versionMinor, BuildInfo::versionPatch));
    }

    // Yes starts the updater and the program goes on; No ends it at once.
    void newerVersionIsOffered_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("updaterPresent");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("ended");
        // The "ended" column counts the calls that end the program, so only the No answer should
        // end it, and only once.
        QTest::newRow("yes") << true << true << true << 0;
        QTest::newRow("yes without updater") << true << false << false << 0;
        QTest::newRow("no") << false << true << false << 1;
    }
    void newerVersionIsOffered()
    {
        QFETCH(bool, yes);
        QFETCH(bool, updaterPresent);
        QFETCH(bool, started);
        QFETCH(int, ended);
        TestProgramFolder folder;
        // 9.9.9 is above any program version these tests use, so the question is always asked.
        folder.write(QStringLiteral("data/ver.txt"), "9.9.9");
        if (updaterPresent)
            folder.write(QStringLiteral("sj"), "#!/bin/sh\n");
        RecordingMessageBoxes boxes(yes);
        RecordingProgramStarter starter;

        VersionCheck::daoru_web(nullptr);

        QCOMPARE(boxes.questions.size(), 1);
        QCOMPARE(boxes.questions.first().title, QStringLiteral("Quenvar超级大乐透在线升级"));
        QCOMPARE(boxes.questions.first().text,
                 QStringLiteral("发现新版本，是否现在升级。如果不升级将无法继续使用当前版本！"));
        // The updater is started from its full path in the program folder, and only when Yes is
        // answered and the file exists.
        QCOMPARE(starter.started, started ? QStringList{folder.file(QStringLiteral("sj"))} : QStringList{});
        QCOMPARE(starter.ended, ended);
    }

    void sameOrMissingVersionAsksNothing()
    {
        TestProgramFolder folder;
        RecordingMessageBoxes boxes;
        RecordingProgramStarter starter;
        // A version of 0.0.0 is not above the program's, and a missing ver.txt must be treated the
        // same way: neither one asks or starts anything.
        folder.write(QStringLiteral("data/ver.txt"), "0.0.0");
        VersionCheck::daoru_web(nullptr);
        QFile::remove(folder.file(QStringLiteral("data/ver.txt")));
        VersionCheck::daoru_web(nullptr);
        QVERIFY(boxes.questions.isEmpty());
        QVERIFY(starter.started.isEmpty());
        QCOMPARE(starter.ended, 0);
    }
};

QTEST_MAIN(VersionCheckTest)
#include "VersionCheck_test.moc"
