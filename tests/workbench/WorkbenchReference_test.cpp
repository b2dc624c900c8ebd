#include "workbench/WorkbenchReference.h"

#include <QTest>

using namespace WorkbenchReference;
using NumberAttributes::HeatClass;

namespace {
// Rows 1..n with issues 2005001.. and the given front numbers; back 4 9.
AppState stateWith(const QList<std::array<int, 5>> &fronts)
{
    AppState state;
    state.DrawTable = HistoryTable(int(fronts.size()));
    for (int r = 1; r <= fronts.size(); ++r) {
        state.DrawTable.set(r, 0, 2005000 + r);
        for (int c = 0; c < 5; ++c)
            state.DrawTable.set(r, c + 1, fronts[r - 1][size_t(c)]);
        state.DrawTable.set(r, 6, 4);
        state.DrawTable.set(r, 7, 9);
    }
    state.DrawCount = int(fronts.size());
    state.RangeFirst = 1;
    state.RangeLast = state.DrawCount;
    state.setGameDefinition();
    return state;
}
}

class WorkbenchReferenceTest : public QObject
{
    Q_OBJECT
private slots:
    void issuesAndText()
    {
        AppState state = stateWith({{1, 2, 3, 4, 5}, {3, 11, 15, 22, 35}, {6, 7, 8, 9, 10}});
        QCOMPARE(issueList(state), (QStringList{"2005003", "2005002", "2005001"}));
        QCOMPARE(rowOfIssue(state, "2005002"), 2);
        QCOMPARE(rowOfIssue(state, "2005009"), 0);
        QCOMPARE(referenceDrawText(state, 2), QStringLiteral("2005002开奖号码：3 11 15 22 35 + 4 9"));
        state.RangeFirst = 2;
        QCOMPARE(issueList(state), (QStringList{"2005003", "2005002"}));
        QCOMPARE(rowOfIssue(state, "2005001"), 0);
        QVERIFY(issueList(stateWith({})).isEmpty());
    }

    void omissionTable()
    {
        AppState state = stateWith({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15},
                                    {11, 16, 17, 18, 19}, {20, 21, 22, 23, 24}});
        OmissionTable table = currentOmission(state, 5);
        QCOMPARE(table[20], 0);  // drawn in the reference row
        QCOMPARE(table[16], 1);
        QCOMPARE(table[11], 1);  // the last hit counts
        QCOMPARE(table[12], 2);
        QCOMPARE(table[6], 3);
        QCOMPARE(table[1], 0);   // row RangeFirst itself is not searched
        QCOMPARE(table[35], 0);  // never drawn
        state.RangeFirst = 2;
        QCOMPARE(currentOmission(state, 5)[6], 0);
        QCOMPARE(currentOmission(stateWith({}), 0)[6], 0);
    }

    // A kept draw is read on its own row while the history is the one it
    // was kept from, found by its issue in another, and gives way to the
    // current draw where the history holds no such draw.
    void keptDrawFoundAgain()
    {
        const AppState before = stateWith({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}});
        KeptDraw kept = keptDraw(before, 2);
        AppState narrowed = before;
        narrowed.RangeLast = 1;
        QCOMPARE(rowNow(narrowed, kept), 2);

        // 2005002 on row 3 of a longer history, on row 1 of a shorter one.
        AppState longer = stateWith({{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}});
        for (int r = 1; r <= 4; ++r)
            longer.DrawTable.set(r, 0, 2005000 + r - 1);
        QCOMPARE(rowNow(longer, kept), 3);
        AppState shorter = stateWith({{6, 7, 8, 9, 10}});
        shorter.DrawTable.set(1, 0, 2005002);
        QCOMPARE(rowNow(shorter, kept), 1);

        // Not held, or no draws at all: the current draw, row 0 without one.
        AppState other = stateWith({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}});
        other.DrawTable.set(2, 0, 2004999);
        other.RangeLast = 2;
        QCOMPARE(rowNow(other, kept), 2);
        QCOMPARE(rowNow(stateWith({}), kept), 0);
        QCOMPARE(rowNow(before, keptDraw(stateWith({}), 0)), 3);

        // Found again, the draw is kept from the history as it stands.
        QVERIFY(findAgain(longer, kept));
        QCOMPARE(kept.row, 3);
        QVERIFY(kept.table.sameRowsAs(longer.DrawTable));
        QVERIFY(!findAgain(longer, kept));
    }

    void heatClasses()
    {
        QList<std::array<int, 5>> fronts;
        fronts.append({30, 31, 32, 33, 34}); // row 1: just before the window of row 12
        for (int r = 2; r <= 12; ++r)
            fronts.append({r <= 3 ? 1 : 20, r <= 4 ? 2 : 21, 3, 22, 23});
        const AppState state = stateWith(fronts);
        const auto classes = heatClassTable(state, 12);
        QCOMPARE(classes[1], HeatClass::Warm);  // rows 2, 3
        QCOMPARE(classes[2], HeatClass::Hot);   // rows 2, 3, 4
        QCOMPARE(classes[30], HeatClass::Cold); // only row 1
        QCOMPARE(classes[35], HeatClass::Cold);
        // Fewer than 11 draws up to the reference: only those count.
        QCOMPARE(heatClassTable(state, 2)[1], HeatClass::Cold);
        QCOMPARE(heatClassTable(state, 3)[1], HeatClass::Warm);
        QCOMPARE(heatClassTable(state, 3)[30], HeatClass::Cold);
    }
};

QTEST_GUILESS_MAIN(WorkbenchReferenceTest)
#include "WorkbenchReference_test.moc"
