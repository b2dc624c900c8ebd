/*
 * Exercises the ticket generators against files in a test program folder: front combinations from
 * the ticked front pool with optional bankers, positional lists, and pairs of back numbers. Each
 * test fills a WorkbenchState through tick and calls one Generation function. It then reads the
 * written set back through setRecords or currentSet and checks the count, the mode the state ends
 * in and the file path. Front generation writes TEMP.RND and pair generation TEMP1.RND, so a test
 * that wants to keep a set renames it first. init clears the work path so no test inherits one.
 */
#include "workbench/Generation.h"

#include "history/AppState.h"
#include "platform/SettingsStore.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include "WorkbenchTestHelpers.h"

namespace {
// Resets both selections before ticking, so each call leaves exactly the given numbers ticked;
// numbers index the arrays directly, so 7 ticks element 7.
void tick(WorkbenchState &state, const QList<int> &front, const QList<int> &back)
{
    state.FrontSelection = {};
    state.BackSelection = {};
    for (int n : front)
        state.FrontSelection[size_t(n)] = true;
    for (int n : back)
        state.BackSelection[size_t(n)] = true;
}

// Builds the record texts expected when every front shares one back part, e.g. "01 03 05 07 09"
// with "02 05" gives "01 03 05 07 09 + 02 05".
QStringList withBack(const QStringList &fronts, const QString &back)
{
    QStringList texts;
    for (const QString &f : fronts)
        texts << f + QStringLiteral(" + ") + back;
    return texts;
}

// The C(6,5) = 6 tickets of five drawn from 01 03 05 07 09 11, in the ascending order the
// generator writes them.
const QStringList sixOfSix = {"01 03 05 07 09", "01 03 05 07 11", "01 03 05 09 11",
                              "01 03 07 09 11", "01 05 07 09 11", "03 05 07 09 11"};
}

class GenerationTest : public QObject
{
    Q_OBJECT
    TestProgramFolder m_folder;

private slots:
    void init() { appState().WorkPath.clear(); }

    void frontPoolWithBankers_data()
    {
        QTest::addColumn<bool>("bankerOption");
        QTest::addColumn<QString>("banker");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no banker") << true << "" << sixOfSix;
        // With bankers 03 and 11 only tickets holding both stay: entries 1, 2, 3 and 5, since
        // entry 0 lacks 11 and entry 4 lacks 03.
        QTest::newRow("03 11") << true << "03 11"
                               << QStringList{sixOfSix[1], sixOfSix[2], sixOfSix[3], sixOfSix[5]};
        QTest::newRow("option off") << false << "03 11" << sixOfSix;
        // 12 is not in the front pool, and banker texts with a doubled or a trailing blank also
        // give no tickets at all.
        QTest::newRow("not in pool") << true << "05 12" << QStringList{};
        QTest::newRow("two blanks") << true << "05  07" << QStringList{};
        QTest::newRow("trailing blank") << true << "05 " << QStringList{};
    }
    void frontPoolWithBankers()
    {
        QFETCH(bool, bankerOption);
        QFETCH(QString, banker);
        QFETCH(QStringList, expected);
        WorkbenchState state;
        state.mode = WorkbenchMode::Pair;
        tick(state, {1, 3, 5, 7, 9, 11}, {2, 5});
        qint64 maximum = -1;
        Progress progress{[&](qint64 m) { maximum = m; }, {}};
        const GenerationResult result = Generation::front(state, bankerOption, banker, progress);
        QVERIFY(result.written);
        // The progress maximum is the 6 combinations of the pool, even when bankers keep fewer.
        QCOMPARE(maximum, 6);
        QCOMPARE(setRecords(state), withBack(expected, QStringLiteral("02 05")));
        QCOMPARE(state.SetSize, expected.size());
        // Generating switches a Pair state to Front, writes one page and points the state at
        // TEMP.RND in the test program folder.
        QCOMPARE(state.mode, WorkbenchMode::Front);
        QCOMPARE(state.PageCount, 1);
        QCOMPARE(state.currentSet()->path(), m_folder.file(QStringLiteral("TEMP.RND")));
    }

    void backPlaceholders_data()
    {
        QTest::addColumn<QList<int>>("back");
        QTest::addColumn<QString>("backText");
        QTest::newRow("none") << QList<int>{} << "0 0";
        QTest::newRow("one") << QList<int>{7} << "07 0";
        // Missing back numbers become "0" placeholders, and of three ticked back numbers only the
        // first two are written.
        QTest::newRow("first two of three") << QList<int>{1, 5, 9} << "01 05";
    }
    void backPlaceholders()
    {
        QFETCH(QList<int>, back);
        QFETCH(QString, backText);
        WorkbenchState state;
        tick(state, {2, 4, 6, 8, 10}, back);
        Generation::front(state, true, QString());
        QCOMPARE(setRecords(state), QStringList{QStringLiteral("02 04 06 08 10 + ") + backText});
    }

    void fullPoolAndSmallPools()
    {
        WorkbenchState state;
        tick(state, {1, 2, 3, 4}, {1, 2});
        // Four front numbers cannot make a ticket of five, so nothing is counted and the set size
        // drops to 0.
        QCOMPARE(Generation::front(state, true, QString()).count, 0);
        QCOMPARE(state.SetSize, 0);

        QList<int> all;
        for (int n = 1; n <= 35; ++n)
            all << n;
        tick(state, all, {3, 11});
        // All 35 front numbers give C(35,5) = 324,632 tickets, the first 01 02 03 04 05 and the
        // last 31 32 33 34 35.
        QCOMPARE(Generation::front(state, true, QString()).count, 324632);
        QCOMPARE(state.SetSize, 324632);
        QCOMPARE(state.PageCount, 325);
        QCOMPARE(state.currentSet()->readText(1), QStringLiteral("01 02 03 04 05 + 03 11"));
        QCOMPARE(state.currentSet()->readText(324632), QStringLiteral("31 32 33 34 35 + 03 11"));

        // Five full positional lists give the same fronts in the same order.
        QString list;
        for (int n = 1; n <= 35; ++n)
            list += QString::asprintf("%02d ", n);
        TicketFile generated;
        // The full set is renamed so the next generation cannot replace it before the comparison.
        QVERIFY(QFile::rename(m_folder.file("TEMP.RND"), m_folder.file("front.rnd")));
        QVERIFY(generated.open(m_folder.file("front.rnd"), 30));
        // The sixth, empty list means no back part, so the positional records lack " + 03 11" and
        // the loop below appends it.
        QCOMPARE(Generation::positional(state, {list, list, list, list, list, QString()}).count, 324632);
        // Samples every 997th record, k = 1, 998, 1995 and so on, rather than reading all 324,632.
        for (qint64 k = 1; k <= 324632; k += 997)
            QCOMPARE(state.currentSet()->readText(k) + QStringLiteral(" + 03 11"), generated.readText(k));
    }

    void positionalLists_data()
    {
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<QStringList>("expected");
        const QStringList ascending = {"01 02 03 04 05", "01 02 03 04 06", "01 02 03 05 06",
                                       "01 02 04 05 06", "01 03 04 05 06", "02 03 04 05 06"};
        QTest::newRow("pick dialog lists, no back")
            << QStringList{"01 02 ", "02 03 ", "03 04 ", "04 05 ", "05 06 ", ""} << ascending;
        // These are the same six tickets as the ascending case but in another order: the record
        // order follows how the lists are typed.
        QTest::newRow("typed without trailing blank, unordered")
            << QStringList{"02 01", "03 02", "03 04", "04 05", "05 06", ""}
            << QStringList{"02 03 04 05 06", "01 03 04 05 06", "01 02 03 04 05", "01 02 03 04 06",
                           "01 02 03 05 06", "01 02 04 05 06"};
        // A single back number keeps a trailing blank after it, while two back numbers are written
        // without one.
        QTest::newRow("one back number") << QStringList{"01", "02", "03", "04", "05", "03"}
                                         << QStringList{"01 02 03 04 05 + 03 "};
        QTest::newRow("two back numbers") << QStringList{"01", "02", "03", "04", "05", "03 07 "}
                                          << QStringList{"01 02 03 04 05 + 03 07"};
        // "1 2 3" has length 5: only its first two pieces take part.
        QTest::newRow("short list") << QStringList{"1 2 3", "3", "4", "5", "6", ""}
                                    << QStringList{"1 3 4 5 6", "2 3 4 5 6"};
        // "xx" and "00" are dropped, leaving 01 as the only first number.
        QTest::newRow("words and zeros skipped") << QStringList{"xx 00 01", "02", "03", "04", "05", ""}
                                                 << QStringList{"01 02 03 04 05"};
        // An empty front position gives no tickets even with a back list.
        QTest::newRow("empty front list") << QStringList{"01", "02", "", "04", "05", "06"} << QStringList{};
    }
    void positionalLists()
    {
        QFETCH(QStringList, lists);
        QFETCH(QStringList, expected);
        WorkbenchState state;
        state.mode = WorkbenchMode::Pair;
        const std::array<QString, 6> boxes{lists[0], lists[1], lists[2], lists[3], lists[4], lists[5]};
        Generation::positional(state, boxes);
        QCOMPARE(setRecords(state), expected);
        QCOMPARE(state.mode, WorkbenchMode::Front);
    }

    void backPairs()
    {
        WorkbenchState state;
        tick(state, {}, {1, 5, 9});
        // Back numbers 01 05 09 give the C(3,2) = 3 pairs, written to TEMP1.RND with the state in
        // Pair mode; a single back number gives none.
        QCOMPARE(Generation::backPairs(state).count, 3);
        QCOMPARE(setRecords(state), (QStringList{"01 05", "01 09", "05 09"}));
        QCOMPARE(state.mode, WorkbenchMode::Pair);
        QCOMPARE(state.currentSet()->path(), m_folder.file(QStringLiteral("TEMP1.RND")));
        tick(state, {}, {4});
        QCOMPARE(Generation::backPairs(state).count, 0);
    }

    // The pair generation reads the setting "path" afresh; a setting that
    // names no folder falls back to the program folder.
    void workPathFromSetting()
    {
        QTemporaryDir other;
        WorkbenchState state;
        tick(state, {}, {1, 2});
        SettingsStore::save("qvnr_dlt", "Startup", "path", other.path());
        Generation::backPairs(state);
        QCOMPARE(state.currentSet()->path(), QDir(other.path()).filePath("TEMP1.RND"));
        SettingsStore::save("qvnr_dlt", "Startup", "path", other.filePath("missing"));
        Generation::backPairs(state);
        QCOMPARE(state.currentSet()->path(), m_folder.file("TEMP1.RND"));
        // Clears the setting again so later tests do not read this test's folder.
        SettingsStore::save("qvnr_dlt", "Startup", "path", QString());
    }

    void generatingLeavesTheFilteredFile()
    {
        WorkbenchState state;
        // Makes a one-record filtered set current; generation must then point the state at its own
        // new set and leave FLT.RND on disk.
        m_folder.write("FLT.RND", QByteArray(30, '\0'));
        auto filtered = std::make_unique<TicketFile>();
        QVERIFY(filtered->open(m_folder.file("FLT.RND"), 30));
        state.adopt(std::move(filtered), 1);
        tick(state, {1, 2, 3, 4, 5}, {1, 2});
        Generation::front(state, true, QString());
        QVERIFY(QFile::exists(m_folder.file("FLT.RND")));
        QCOMPARE(setRecords(state), QStringList{"01 02 03 04 05 + 01 02"});
    }
};

QTEST_GUILESS_MAIN(GenerationTest)
#include "Generation_test.moc"
