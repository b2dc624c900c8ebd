/*
 * Tests WorkbenchState's handling of its current ticket set: paging in 1000-record pages, saving
 * the set as a CRLF ticket list in GBK, importing such a list into a new TEMP.RND set and taking
 * over an existing TEMP.RND. makeNumberedSet fills a set with 30-byte records "t1" to "tN" and
 * hands it to the state through adopt(), which sets SetSize and the page fields. The failure cases
 * check that a save that cannot reach the disk keeps the earlier list, and that an import that
 * cannot read its file or write its records keeps the current set.
 */
#include "workbench/WorkbenchState.h"

#include "history/AppState.h"
#include "support/TestProgramFolder.h"

#include <QFile>
#include <QTest>

#include "WorkbenchTestHelpers.h"

namespace {
// QVERIFY here returns only from this helper, so a failed create leaves the calling test running.
void makeNumberedSet(WorkbenchState &state, const QString &path, qint64 size)
{
    auto file = std::make_unique<TicketFile>();
    QVERIFY(file->create(path, 30));
    for (qint64 k = 1; k <= size; ++k)
        file->write(k, "t" + QByteArray::number(k));
    // adopt() takes ownership of the file together with its record count and starts again at page
    // 1.
    state.adopt(std::move(file), size);
}

}

class WorkbenchStateTest : public QObject
{
    Q_OBJECT
    TestProgramFolder m_folder;

private slots:
    // WorkPath is cleared before each test so no value from an earlier test carries over.
    void init() { appState().WorkPath.clear(); }

    void pageCounts_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("pages");
        QTest::newRow("empty") << 0 << 1;
        QTest::newRow("999") << 999 << 1;
        QTest::newRow("1000: empty second page") << 1000 << 2;
        // The page count works out as size / 1000 + 1: 999 gives 1, 1000 gives 2 with an empty
        // second page, and 2500 gives 3.
        QTest::newRow("2500") << 2500 << 3;
    }
    void pageCounts()
    {
        QFETCH(int, size);
        QFETCH(int, pages);
        WorkbenchState state;
        makeNumberedSet(state, m_folder.file("set.rnd"), size);
        QCOMPARE(state.PageCount, pages);
        QCOMPARE(state.CurrentPage, 1);
        QCOMPARE(state.page().size(), std::min(size, 1000));
        QVERIFY(state.goToPage(QString::number(pages)));
        // The last page holds size − (pages − 1) × 1000, for example 0 at 1000 and 500 at 2500.
        QCOMPARE(state.page().size(), size - (pages - 1) * 1000);
    }

    void paging()
    {
        WorkbenchState state;
        makeNumberedSet(state, m_folder.file("set.rnd"), 2500);
        QVERIFY(state.nextPage());
        QVERIFY(state.nextPage());
        QCOMPARE(state.CurrentPage, 3);
        QList<PageRow> rows = state.page();
        QCOMPARE(rows.size(), 500);
        // Row numbers run across the whole set, so page 3 starts at 2001.
        QCOMPARE(rows.first().number, 2001);
        QCOMPARE(rows.first().text, QStringLiteral("t2001"));
        QCOMPARE(rows.last().number, 2500);
        // On the last of several pages, "next" refuses and the page stays 3.
        QVERIFY(!state.nextPage());
        QCOMPARE(state.CurrentPage, 3);

        // "0" and "4" lie outside pages 1 to 3, "abc" is no number and "0.5" counts as page 0;
        // each is refused and the page is kept.
        for (const QString &refused : {"0", "4", "abc", "0.5"}) {
            QVERIFY(!state.goToPage(refused));
            QCOMPARE(state.CurrentPage, 3);
        }
        QVERIFY(state.goToPage(u"1"));
        // PageStart is zero-based: page 1 starts at 0 and page 2 at 1000.
        QCOMPARE(state.PageStart, 0);
        // "Previous" on page 1 returns true and stays on page 1.
        QVERIFY(state.previousPage());
        QCOMPARE(state.CurrentPage, 1);
        QCOMPARE(state.page().first().number, 1);
        // "2.7" is taken as page 2, while "0.5" above was refused.
        QVERIFY(state.goToPage(u"2.7"));
        QCOMPARE(state.CurrentPage, 2);
        QCOMPARE(state.PageStart, 1000);

        // A single page is shown again by "next".
        makeNumberedSet(state, m_folder.file("small.rnd"), 3);
        // With a single page, "next" succeeds and shows page 1 again.
        QVERIFY(state.nextPage());
        QCOMPARE(state.CurrentPage, 1);
    }

    void saveAndImportRoundTrip()
    {
        WorkbenchState state;
        // Pair mode is set so the import can be checked not to change it.
        state.mode = WorkbenchMode::Pair;
        auto file = std::make_unique<TicketFile>();
        QVERIFY(file->create(m_folder.file("set.rnd"), 30));
        // Includes an empty record and Chinese text, which writeText stores as GBK.
        const QStringList texts{"01 02 03 04 05 + 0 0", "", "31 32 33 34 35 + 11 12", "第1注"};
        for (int k = 0; k < texts.size(); ++k)
            file->writeText(k + 1, texts[k]);
        state.adopt(std::move(file), texts.size());

        const QString list = m_folder.file("list.txt");
        QCOMPARE(state.saveTicketList(list), TicketListSave::Written);
        // One CRLF line per record, with the empty record as an empty line and 第1注 in GBK bytes.
        QByteArray expected = "01 02 03 04 05 + 0 0\r\n\r\n31 32 33 34 35 + 11 12\r\n\xB5\xDA" "1\xD7\xA2\r\n";
        QCOMPARE(fileBytes(list), expected);

        const TicketListImport imported = state.importTicketList(list);
        // All three flags must be set; lines counts the empty line too.
        QVERIFY(imported.readable && imported.created && imported.written);
        QCOMPARE(imported.lines, 4);
        QCOMPARE(setRecords(state), texts);
        // The import replaces the current set with a new TEMP.RND in the test folder.
        QCOMPARE(state.currentSet()->path(), m_folder.file("TEMP.RND"));
        QCOMPARE(state.mode, WorkbenchMode::Pair);
    }

    void saveEmptySetCreatesNothing()
    {
        WorkbenchState state;
        makeNumberedSet(state, m_folder.file("set.rnd"), 0);
        // An empty set creates no file, and a missing folder gives CannotWrite.
        QCOMPARE(state.saveTicketList(m_folder.file("none.txt")), TicketListSave::EmptySet);
        QVERIFY(!QFile::exists(m_folder.file("none.txt")));
        makeNumberedSet(state, m_folder.file("set.rnd"), 1);
        QCOMPARE(state.saveTicketList(m_folder.file("missing/x.txt")), TicketListSave::CannotWrite);
    }

    // A save that does not reach the disk says so and keeps the earlier list.
    void failedSaveKeepsTheEarlierList()
    {
        WorkbenchState state;
        makeNumberedSet(state, m_folder.file("set.rnd"), 40);
        m_folder.write("saved.txt", "earlier\r\n");
        {
            // 40 lines "tN\r\n" take more than 100 bytes, so the save fails and saved.txt keeps
            // its 9 bytes.
            const FileSizeLimit limit(100);
            QCOMPARE(state.saveTicketList(m_folder.file("saved.txt")), TicketListSave::CannotWrite);
        }
        QCOMPARE(QFile(m_folder.file("saved.txt")).size(), 9);
    }

    // A line that does not fit a record leaves that record empty; it still
    // counts and the next line follows.
    void importOverlongLine()
    {
        WorkbenchState state;
        m_folder.write("long.txt", "01 02 03 04 05 + 01 02\r\n06 07 08 09 10 + 01 02\r\n"
                                   "123456789012345678901234567890\r\n11 12 13 14 15 + 01 02");
        const TicketListImport imported = state.importTicketList(m_folder.file("long.txt"));
        QCOMPARE(imported.tooLong, 1);
        QCOMPARE(imported.firstTooLong, QList<qint64>{3});
        QCOMPARE(setRecords(state), (QStringList{"01 02 03 04 05 + 01 02", "06 07 08 09 10 + 01 02", "",
                                              "11 12 13 14 15 + 01 02"}));
    }

    // An import whose records do not reach the disk says so and keeps the set.
    void importThatCannotWriteItsSet()
    {
        WorkbenchState state;
        makeNumberedSet(state, m_folder.file("TEMP.RND"), 5);
        // 40 lines of 24 bytes, whose records cannot all be written under the 300-byte limit.
        m_folder.write("list.txt", QByteArray("01 02 03 04 05 + 06 07\r\n").repeated(40));
        TicketListImport imported;
        {
            const FileSizeLimit limit(300);
            imported = state.importTicketList(m_folder.file("list.txt"));
        }
        // The file was read and a set was created, but its records were not written, so the state
        // keeps the earlier 5-record set.
        QVERIFY(imported.readable && imported.created);
        QCOMPARE(imported.lines, 40);
        QVERIFY(!imported.written);
        QCOMPARE(state.SetSize, 5);
        QCOMPARE(setRecords(state).last(), QStringLiteral("t5"));
    }

    // An import that cannot read its file leaves the current set as it was.
    void unreadableImportKeepsTheSet()
    {
        WorkbenchState state;
        makeNumberedSet(state, m_folder.file("TEMP.RND"), 5);
        // A file that does not exist gives readable false, and the set, its size and its path stay
        // as they were.
        const TicketListImport imported = state.importTicketList(m_folder.file("no such file.txt"));
        QVERIFY(!imported.readable);
        QCOMPARE(state.SetSize, 5);
        QCOMPARE(setRecords(state).last(), QStringLiteral("t5"));
        QCOMPARE(state.currentSet()->path(), m_folder.file("TEMP.RND"));
    }

    void takesOverTheTempSet()
    {
        WorkbenchState state;
        TicketFile temp;
        // A TEMP.RND with 128-byte records shows that the takeover keeps the file's own record
        // length.
        QVERIFY(temp.create(m_folder.file("TEMP.RND"), 128));
        temp.write(1, "01 02");
        temp.write(2, "03 04");
        // The file is closed before the takeover, which reads its records.
        temp.close();
        QVERIFY(state.takeOverTempSet(2));
        // The argument 2 shows up as SetFileNo "2", and the two records written above are read
        // back.
        QCOMPARE(state.SetFileNo, QStringLiteral("2"));
        QCOMPARE(state.currentSet()->recordLength(), 128);
        QCOMPARE(setRecords(state), (QStringList{"01 02", "03 04"}));
        QCOMPARE(state.PageCount, 1);
    }
};

QTEST_GUILESS_MAIN(WorkbenchStateTest)
#include "WorkbenchState_test.moc"
