#include "windowkit/compute/AnalysisRange.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"

#include <QTest>

// Rows of one load of the history found again in another by their draws'
// issues: the loaded draws 2020001 .. 2020010 and a reload of the newest six,
// 2020005 .. 2020010 on rows 1 .. 6.
class AnalysisRangeTest : public QObject
{
    Q_OBJECT
private slots:
    void rangesAreFoundByTheirIssues()
    {
        const HistoryTable loaded = tableOfVariedDraws(10);
        const HistoryTable reloaded = newestDraws(loaded, 6);
        // The reload's rows 2 .. 4 are the load's rows 6 .. 8.
        const AnalysisRange back = AnalysisRange::byIssues(reloaded, {2, 4, 6}, loaded, 10);
        QCOMPARE((QList<int>{back.first, back.last, back.drawCount}), (QList<int>{6, 8, 10}));
        // Draws the reload lacks: the nearest it holds within the range.
        const AnalysisRange onto = AnalysisRange::byIssues(loaded, {2, 10, 10}, reloaded, 6);
        QCOMPARE((QList<int>{onto.first, onto.last}), (QList<int>{1, 6}));
        // An empty range stays empty.
        QVERIFY(AnalysisRange::byIssues(loaded, {8, 3, 10}, reloaded, 6).isEmpty());
    }

    // A pair of rows kept with its end before its start (a span picked that
    // way) keeps that order.
    void keptRowsAreFoundEachOnItsOwn()
    {
        const HistoryTable loaded = tableOfVariedDraws(10);
        const HistoryTable reloaded = newestDraws(loaded, 6);
        const AnalysisRange rows = AnalysisRange::rowsByIssues(loaded, 9, 7, reloaded, 6);
        QCOMPARE((QList<int>{rows.first, rows.last}), (QList<int>{5, 3}));
    }
};

QTEST_MAIN(AnalysisRangeTest)
#include "AnalysisRange_test.moc"
