/*
 * Runs the FilterRuns passes on small ticket sets written by makeSet into a TestProgramFolder.
 * Each test checks the records, size and file of the set that a pass leaves current in
 * WorkbenchState. Front and zone runs produce FLT.RND and back-pair runs produce FLT_H.RND in that
 * folder, and a second front run reads the first one's output. Progress callbacks, malformed
 * records, an empty set and an output path that cannot be opened are covered, along with the
 * checks of QuickFilters::BackZoneTest.
 */
#include "workbench/FilterRuns.h"
#include "workbench/Generation.h"

#include "history/AppState.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QTest>

#include "WorkbenchTestHelpers.h"

namespace {
Draw front(std::array<int, 5> numbers)
{
    // Only the front numbers are set, and the rest of Draw keeps its defaults.
    Draw draw;
    draw.front = numbers;
    return draw;
}
}

class FilterRunsTest : public QObject
{
    Q_OBJECT
    TestProgramFolder m_folder;

    QString input() const { return m_folder.file("input.rnd"); }

private slots:
    // WorkPath is cleared before every test, and the path checks below expect the outputs in
    // m_folder.
    void init() { appState().WorkPath.clear(); }

    void keepsEverythingWithoutSwitches()
    {
        WorkbenchState state;
        state.mode = WorkbenchMode::Front;
        // The last record has the length of a ticket text but no "+".
        const QStringList set{"01 02 03 04 05 + 0 0", "01 02 03 04 05", "03 11 18 25 31 + 04 12", "",
                              "03 11 18 25 31 - 04 12"};
        QVERIFY(makeSet(state, input(), set));
        qint64 maximum = 0;
        QList<qint64> values;
        const Progress progress{[&](qint64 m) { maximum = m; }, [&](qint64 v) { values << v; }};
        const RunResult result = FilterRuns::front(state, FrontConditions(controlValues({}), {}), progress);
        QVERIFY(result.written);
        QCOMPARE(state.SetSize, 5);
        QCOMPARE(state.currentSet()->path(), m_folder.file("FLT.RND"));
        // Every record is kept but rewritten. The record without "+" gets empty back fields, the
        // empty record becomes blanks, and the "-" record keeps its front numbers while its back
        // fields are emptied.
        QCOMPARE(setRecords(state), (QStringList{"01 02 03 04 05 + 0 0", "01 02 03 04 05 +  ",
                                              "03 11 18 25 31 + 04 12", "     +  ", "03 11 18 25 31 +  "}));
        QCOMPARE(maximum, 5);
        // Progress gets the maximum 5, one value per record, then a final 5.
        QCOMPARE(values, (QList<qint64>{1, 2, 3, 4, 5, 5}));
        QCOMPARE(state.PageCount, 1);
        QCOMPARE(state.mode, WorkbenchMode::Front);
    }

    // The second run reads and writes FLT.RND; the result equals one run
    // with both sets of conditions.
    void twoRunsInPlaceEqualOne()
    {
        WorkbenchState state;
        for (int n = 1; n <= 35; ++n)
            state.FrontSelection[size_t(n)] = true;
        state.BackSelection[2] = state.BackSelection[9] = true;
        // Each list gives control changes: a bare name ticks a control, and name=value sets a
        // text.
        const QStringList first{"基本缩号条件", "hz", "Text5_0=60", "Text5_1=120"};
        const QStringList second{"尾数选号", "尾数_1", "Text36_3=1", "Check_201判断", "Check18_3"};

        Generation::front(state, true, QString());
        FilterRuns::front(state, FrontConditions(controlValues(first), {}));
        const qint64 afterFirst = state.SetSize;
        FilterRuns::front(state, FrontConditions(controlValues(second), {}));
        QCOMPARE(state.currentSet()->path(), m_folder.file("FLT.RND"));
        // The second set of conditions must remove tickets from what the first run kept.
        QVERIFY(state.SetSize < afterFirst);
        const QStringList twoRuns = setRecords(state);

        Generation::front(state, true, QString());
        FilterRuns::front(state, FrontConditions(controlValues(first + second), {}));
        QCOMPARE(twoRuns.size(), state.SetSize);
        // Running both sets of conditions at once on a fresh set must give the same records as the
        // two runs in place.
        QCOMPARE(twoRuns, setRecords(state));
    }

    void sameConsecutiveTail_data()
    {
        QTest::addColumn<QString>("ticket");
        QTest::addColumn<bool>("kept");
        // The draw below is 11 20 24 32 34. A ticket is kept when it has two consecutive numbers
        // (07 08), two numbers with one tail (17 27) or a number of that draw (20). 01 03 05 07 09
        // has none of these and is dropped.
        QTest::newRow("nothing shared") << "01 03 05 07 09 + 01 02" << false;
        QTest::newRow("consecutive pair") << "01 03 05 07 08 + 01 02" << true;
        QTest::newRow("shared tail") << "01 03 05 17 27 + 01 02" << true;
        QTest::newRow("number of the current draw") << "01 03 05 07 20 + 01 02" << true;
    }
    void sameConsecutiveTail()
    {
        QFETCH(QString, ticket);
        QFETCH(bool, kept);
        WorkbenchState state;
        QVERIFY(makeSet(state, input(), {ticket}));
        FilterRuns::sameConsecutiveTail(state, front({11, 20, 24, 32, 34}));
        QCOMPARE(setRecords(state), kept ? QStringList{ticket} : QStringList{});
    }

    void outOfZoneOrder()
    {
        WorkbenchState state;
        QVERIFY(makeSet(state, input(), {"01 08 15 22 29 + 01 02", "01 08 15 22 28 + 01 02", "08 09 15 22 29 + 01 02"}));
        FilterRuns::outOfZoneOrder(state);
        // Only 01 08 15 22 29 is removed, and the survivors become the current set.
        QCOMPARE(setRecords(state), (QStringList{"01 08 15 22 28 + 01 02", "08 09 15 22 29 + 01 02"}));
        QCOMPARE(state.currentSet()->path(), m_folder.file("FLT.RND"));
    }

    void backZone()
    {
        WorkbenchState state;
        state.BackSelection[3] = state.BackSelection[4] = state.BackSelection[12] = true;
        // The ticked back numbers 3, 4 and 12 give the pairs from which the zone test picks.
        Generation::backPairs(state);
        ControlValues values = controlValues({"js", "jsgs_2=0"});
        // With js ticked and jsgs_2 set to 0, only "4 12" survives, written to FLT_H.RND.
        FilterRuns::backZone(state, QuickFilters::BackZoneTest(values));
        QCOMPARE(setRecords(state), QStringList{"4 12"});
        QCOMPARE(state.currentSet()->path(), m_folder.file("FLT_H.RND"));
        QCOMPARE(state.mode, WorkbenchMode::Pair);
    }

    void backZoneConditions_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<int>("p1");
        QTest::addColumn<int>("p2");
        QTest::addColumn<bool>("pass");
        // hz_cg keeps the design back-sum range, whose upper bound hz_c_1 is 23, so 11 + 12 = 23
        // passes. Lowering the upper bound to 20 rejects it.
        QTest::newRow("sum 23 at design") << QStringList{"hz_cg"} << 11 << 12 << true;
        QTest::newRow("sum above 20") << QStringList{"hz_cg", "hz_c_1=20"} << 11 << 12 << false;
        // 11 + 12 = 23 has tail 3, which lies within 3-3.
        QTest::newRow("sum tail 3") << QStringList{"hsw_cg", "hsw_c_0=3", "hsw_c_1=3"} << 11 << 12 << true;
        QTest::newRow("two big") << QStringList{"ds", "dsgs_2=1"} << 7 << 12 << false;
        QTest::newRow("one big") << QStringList{"ds", "dsgs_1=1", "dsgs_2=1"} << 6 << 7 << true;
        // Changing a count without ticking its switch leaves every pair passing.
        QTest::newRow("nothing ticked") << QStringList{"jsgs_1=2"} << 2 << 4 << true;
    }
    void backZoneConditions()
    {
        QFETCH(QStringList, changes);
        QFETCH(int, p1);
        QFETCH(int, p2);
        QFETCH(bool, pass);
        QCOMPARE(QuickFilters::BackZoneTest(controlValues(changes)).passes(p1, p2), pass);
    }

    void emptySetMakesAnEmptyFilteredSet()
    {
        WorkbenchState state;
        // An empty state still yields an empty FLT.RND and makes it the current set.
        QCOMPARE(FilterRuns::front(state, FrontConditions(controlValues({}), {})).count, 0);
        QCOMPARE(state.SetSize, 0);
        QCOMPARE(state.currentSet()->path(), m_folder.file("FLT.RND"));
    }

    // A survivors file that cannot be opened leaves the current set as it was.
    void unopenableSurvivorsFileKeepsTheSet()
    {
        WorkbenchState state;
        QVERIFY(makeSet(state, input(), {"01 02 03 04 05 + 01 02"}));
        QFile::remove(m_folder.file("FLT_H.RND"));
        // A directory in place of FLT_H.RND makes opening the survivors file fail.
        QVERIFY(QDir(m_folder.path()).mkdir("FLT_H.RND"));
        const RunResult result = FilterRuns::backZone(state, QuickFilters::BackZoneTest(controlValues({})));
        QVERIFY(!result.written);
        QCOMPARE(state.currentSet()->path(), input());
        QCOMPARE(setRecords(state), QStringList{"01 02 03 04 05 + 01 02"});
        // Removing the directory keeps it from affecting later tests.
        QDir(m_folder.path()).rmdir("FLT_H.RND");
    }
};

QTEST_GUILESS_MAIN(FilterRunsTest)
#include "FilterRuns_test.moc"
