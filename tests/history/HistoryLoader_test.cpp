/*
 * Tests exercise HistoryLoader's steps without any window. keepLines trims a list of lines to the
 * count in the box text, and parseHistory turns row lines of the history file into a HistoryTable.
 * parseImport does the same for blank-separated import lines. apply writes a Loaded result into an
 * AppState and returns the captions and latest-draw texts to show. readHistoryFile and
 * readImportFile feed real files, kept in a TestProgramFolder, into these parsers.
 */
#include "history/HistoryLoader.h"
#include "support/TestProgramFolder.h"

#include <QTest>

using namespace HistoryLoader;

namespace {
// The count includes the header, so count 4 gives a header plus three rows with issues 2005001 to
// 2005003, oldest first.
QStringList numberedLines(int count)
{
    QStringList lines{QStringLiteral("<?xml version=\"1.0\"?><xml>")};
    for (int i = 1; i < count; ++i)
        lines << QStringLiteral("<row expect=\"%1\" opencode=\"01,02,03,04,05,06,07\"/>").arg(2005000 + i);
    return lines;
}

QStringList rowTexts(const HistoryTable &table, int row)
{
    QStringList texts;
    for (int c = 0; c < HistoryTable::Columns; ++c)
        texts << table.text(row, c);
    return texts;
}
}

class HistoryLoaderTest : public QObject
{
    Q_OBJECT
private slots:
    void lineCountBox_data()
    {
        QTest::addColumn<int>("fileLines");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("draws");
        // The box counts kept lines including the header, so 500 of 600 keeps 500 lines, 499
        // draws. A file with fewer lines is kept whole, "10.5" keeps 11 lines, and text with no
        // number keeps none.
        QTest::newRow("500 of 600") << 600 << "500" << 500 << 499;
        QTest::newRow("fewer lines than box") << 20 << "500" << 20 << 19;
        QTest::newRow("first line only") << 600 << "1" << 1 << 0;
        QTest::newRow("10.5 keeps eleven") << 600 << "10.5" << 11 << 10;
        QTest::newRow("not a number") << 600 << "abc" << 0 << 0;
        QTest::newRow("header only") << 1 << "500" << 1 << 0;
    }
    void lineCountBox()
    {
        QFETCH(int, fileLines);
        QFETCH(QString, box);
        QFETCH(int, kept);
        QFETCH(int, draws);
        const Loaded loaded = parseHistory(keepLines(numberedLines(fileLines), box));
        QCOMPARE(loaded.keptLines.size(), kept);
        QCOMPARE(loaded.drawCount, draws);
        // The last kept draw line is row 1, the first one the newest row.
        if (draws > 0) {
            // Rows reverse the file order. With ascending issues and 499 draws, row 1 holds
            // 2005499 and row 499 holds 2005001.
            QCOMPARE(loaded.table.number(1, 0), 2005000 + draws);
            QCOMPARE(loaded.table.number(draws, 0), 2005001);
        }
    }

    // Each row is a header plus one draw line, compared cell by cell. A one-digit first number
    // comes out 0, and blanks around the line and characters after the last number are tolerated.
    // A doubled blank after "<row" shifts the words so only one number survives, and missing
    // numbers stay empty rather than 0.
    void drawLineRules_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("real line")
            << "<row expect=\"2020003\" opencode=\"23,25,26,30,34,03,07\" opentime=\"2020-01-06\"/>"
            << QStringList{"2020003", "23", "25", "26", "30", "34", "3", "7"};
        QTest::newRow("one-digit first number")
            << "<row expect=\"2020003\" opencode=\"3,25,26,30,34,03,07\"/>"
            << QStringList{"2020003", "0", "25", "26", "30", "34", "3", "7"};
        QTest::newRow("back number 2 with trailing characters")
            << "  <row expect=\"2005001\" opencode=\"01,02,03,04,05,06,11\"xyz/>  "
            << QStringList{"2005001", "1", "2", "3", "4", "5", "6", "11"};
        QTest::newRow("two blanks move words on")
            << "<row  expect=\"2005001\" opencode=\"01,02,03,04,05,06,07\"/>"
            << QStringList{"", "1", "", "", "", "", "", ""};
        QTest::newRow("missing pieces stay empty")
            << "<row expect=\"2005001\" opencode=\"01,02\"/>"
            << QStringList{"2005001", "1", "2", "", "", "", "", ""};
        QTest::newRow("row alone") << "row" << QStringList{"", "", "", "", "", "", "", ""};
    }
    // parseHistory skips the first line as a header, so one draw line always gives exactly one
    // draw.
    void drawLineRules()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, cells);
        const Loaded loaded = parseHistory({QStringLiteral("header"), line});
        QCOMPARE(loaded.drawCount, 1);
        QCOMPARE(rowTexts(loaded.table, 1), cells);
    }

    // The first line is skipped even when it holds a draw. Only a lower-case "<row" counts, so
    // just the last line is read. Its issue lands in row 1, and the table still has a row per kept
    // line.
    void onlyLowerCaseRowAfterTheFirstLine()
    {
        const Loaded loaded = parseHistory({QStringLiteral("<row expect=\"2005009\" opencode=\"01,02,03,04,05,06,07\"/>"),
                                            QStringLiteral("<Row expect=\"2005002\" opencode=\"01,02,03,04,05,06,07\"/>"),
                                            QStringLiteral("no draw here"),
                                            QStringLiteral("<row expect=\"2005001\" opencode=\"01,02,03,04,05,06,07\"/>")});
        QCOMPARE(loaded.drawCount, 1);
        QCOMPARE(loaded.table.number(1, 0), 2005001);
        // The table is sized by the kept lines; rows past the draws stay empty.
        QCOMPARE(loaded.table.lastRow(), 4);
        QVERIFY(loaded.table.cell(2, 0).isEmpty());
    }

    // When the file can't be opened, apply still sets zero draws and a range of 1 to 0. It also
    // leaves blank latest-draw texts and captions with an empty issue.
    void unopenableFileLoadsNothing()
    {
        TestProgramFolder folder(TestProgramFolder::WithoutHistory);
        AppState state;
        state.VersionText = QStringLiteral("1.2.0");
        const Loaded loaded = readHistoryFile(historyFilePath(), QStringLiteral("500"));
        QVERIFY(!loaded.opened);
        // BlanksAfterLoad puts ten blanks in both captions. BlanksAfterImport gives the main
        // caption thirty (see the last test).
        const Shown shown = apply(state, loaded, BlanksAfterLoad);
        QCOMPARE(state.DrawCount, 0);
        QCOMPARE(state.RangeFirst, 1);
        QCOMPARE(state.RangeLast, 0);
        QCOMPARE(state.DrawTable.lastRow(), 0);
        QCOMPARE(shown.latestDraw, QStringList(9, QString()));
        QCOMPARE(shown.mainCaption, "第期(总第0期)" + QString(10, u' ') + state.AppTitle + "1.2.0");
        QCOMPARE(shown.managerCaption, "彩票数据管理--第期(总第0期)" + QString(10, u' ') + state.AppTitle + "1.2.0");
    }

    void shippedHistoryWithDefaultBox()
    {
        TestProgramFolder folder;
        AppState state;
        state.VersionText = QStringLiteral("1.2.0");
        const Shown shown = apply(state, readHistoryFile(historyFilePath(), QStringLiteral("500")), BlanksAfterLoad);
        QCOMPARE(state.DrawCount, 499);
        QCOMPARE(state.RangeLast, 499);
        QCOMPARE(state.FrontHigh, 35);
        QCOMPARE(state.BackHigh, 12);
        QVERIFY(!state.AppTitle.isEmpty());
        QVERIFY(shown.mainCaption.startsWith("第2020003期(总第499期)" + QString(10, u' ') + state.AppTitle));
        QVERIFY(shown.mainCaption.endsWith(state.AppTitle + "1.2.0"));
        QCOMPARE(shown.latestDraw, (QStringList{"2020", "003", "23", "25", "26", "30", "34", "3", "7"}));
        // 2020003 is the newest line, so 499 lines down lies the oldest kept draw.
        QCOMPARE(state.DrawTable.number(498, 0), 2020002);
        // Row 499 holds the file's first draw line, 2020003, and row 498 the next, 2020002, with
        // its numbers written without leading zeros.
        QCOMPARE(rowTexts(state.DrawTable, 498), (QStringList{"2020002", "3", "7", "18", "25", "30", "2", "7"}));
    }

    // A box of 5000 keeps the whole history file. Its 1935 draws must match the import file's row
    // for row, and both start with issue 2007001 in row 1.
    void importMatchesTheWholeHistory()
    {
        TestProgramFolder folder;
        const Loaded history = readHistoryFile(historyFilePath(), QStringLiteral("5000"));
        const Loaded imported = readImportFile(testData(QStringLiteral("draws_import.txt")));
        QCOMPARE(history.drawCount, 1935);
        QCOMPARE(imported.drawCount, 1935);
        QCOMPARE(imported.table.issueText(1), QStringLiteral("2007001"));
        QCOMPARE(rowTexts(imported.table, 1), (QStringList{"2007001", "22", "24", "29", "31", "35", "4", "11"}));
        for (int row = 1; row <= 1935; ++row)
            QCOMPARE(rowTexts(imported.table, row), rowTexts(history.table, row));
    }

    // Import lines split at single blanks. Blanks at either end are dropped, but a doubled blank
    // inside makes an empty word that reads 0 and shifts the rest on. Words past the eighth are
    // ignored, a non-number word reads 0, and a missing word stays empty.
    void importLineRules_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("plain") << "2005001 1 2 3 4 5 6 7" << QStringList{"2005001", "1", "2", "3", "4", "5", "6", "7"};
        QTest::newRow("missing words") << "2005001 1 2" << QStringList{"2005001", "1", "2", "", "", "", "", ""};
        QTest::newRow("two blanks") << " 2005001  1 2 3 4 5 6 7 " << QStringList{"2005001", "0", "1", "2", "3", "4", "5", "6"};
        QTest::newRow("extra words") << "2005001 1 2 3 4 5 6 7 8 9" << QStringList{"2005001", "1", "2", "3", "4", "5", "6", "7"};
        QTest::newRow("text for a number") << "x 1 2 3 4 5 6 7" << QStringList{"0", "1", "2", "3", "4", "5", "6", "7"};
        QTest::newRow("empty line") << "" << QStringList{"", "", "", "", "", "", "", ""};
    }
    // parseImport has no header line, so a single line, even an empty one, gives one draw.
    void importLineRules()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, cells);
        const Loaded loaded = parseImport({line});
        QCOMPARE(loaded.drawCount, 1);
        QCOMPARE(rowTexts(loaded.table, 1), cells);
    }

    // The trailing empty line counts as a draw with empty cells, giving DrawCount 2. That empty
    // draw is the newest, so the latest-draw texts and the captions' issue come out blank.
    void importEndingInAnEmptyLine()
    {
        TestProgramFolder folder;
        folder.write(QStringLiteral("draws.txt"), "2005001 1 2 3 4 5 6 7\r\n\r\n");
        AppState state;
        const Shown shown = apply(state, readImportFile(folder.file(QStringLiteral("draws.txt"))), BlanksAfterImport);
        QCOMPARE(state.DrawCount, 2);
        QCOMPARE(shown.latestDraw, QStringList(9, QString()));
        QVERIFY(shown.mainCaption.startsWith("第期(总第2期)" + QString(30, u' ') + state.AppTitle));
        QVERIFY(shown.managerCaption.startsWith("彩票数据管理--第期(总第2期)" + QString(10, u' ') + state.AppTitle));
    }
};

// Nothing here needs widgets, so QTEST_GUILESS_MAIN's QCoreApplication is enough.
QTEST_GUILESS_MAIN(HistoryLoaderTest)
#include "HistoryLoader_test.moc"
