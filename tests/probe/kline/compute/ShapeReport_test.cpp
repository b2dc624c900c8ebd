/*
 * Tests shapeReport, which classifies the rank shape of one number over its newest draws. It
 * counts earlier occurrences of that shape and how many were followed by a hit, then reports
 * omission statistics as text lines plus numeric fields such as the mark rows and rating points.
 * sevenDrawnAt builds a history where 7 is drawn only in front column 3. ranksOfSeven gives 7
 * three-rank runs at chosen rows. Report bundles both inputs with the result. truncatedPercent,
 * used by the lines, is tested first.
 */
#include "probe/kline/compute/ShapeReport.h"

#include <QTest>

using namespace KLine;

namespace {
constexpr int Seven = 7;

// Rows 1 .. count; 7 is drawn in the rows listed, in front column 3 only.
HistoryTable sevenDrawnAt(int count, const std::vector<int> &rows)
{
    HistoryTable table(count);
    for (int r = 1; r <= count; ++r) {
        const bool hit = std::find(rows.begin(), rows.end(), r) != rows.end();
        // The back numbers are always 1 and 2, so 7 never appears in the back zone.
        const int draw[8] = {2005000 + r, 1, 2, hit ? Seven : 3, 4, 5, 1, 2};
        for (int c = 0; c < 8; ++c)
            table.set(r, c, draw[c]);
    }
    return table;
}

// 7's ranks: three ranks from each of the rows given.
NumberTable ranksOfSeven(int count, const std::vector<std::pair<int, std::array<int, 3>>> &runs)
{
    // count + 1 rows let draw numbers index rows directly, and the number indexes the column. Rows
    // outside the runs keep their initial value.
    NumberTable ranks(count + 1, TableWidth);
    for (const auto &[first, three] : runs)
        for (int i = 0; i < 3; ++i)
            ranks.set(first + i, Seven, three[size_t(i)]);
    return ranks;
}

struct Report
{
    HistoryTable table;
    NumberTable ranks;
    ShapeReport figures;

    Report(int count, const std::vector<int> &hits, const std::vector<std::pair<int, std::array<int, 3>>> &runs,
           int chartSpan, const Zone &zone = Zone::front())
        : table(sevenDrawnAt(count, hits)), ranks(ranksOfSeven(count, runs))
    {
        // Runs after table and ranks are initialised, because the report reads both.
        figures = shapeReport({table, AnalysisRange{1, count, count}, zone, ranks, Seven, chartSpan});
    }
};
}

class ShapeReportTest : public QObject
{
    Q_OBJECT
private slots:
    void percentagesTakeTheQuotientFirst_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("whole");
        QTest::addColumn<int>("percent");
        // The expected values show that the quotient is formed before scaling by 100 and the
        // result is truncated: 29 of 50 gives 57, not 58. A whole of 0 gives 0, and parts above
        // the whole are not clamped.
        QTest::newRow("29 of 50") << 29 << 50 << 57;
        QTest::newRow("57 of 100") << 57 << 100 << 56;
        QTest::newRow("2 of 3") << 2 << 3 << 66;
        QTest::newRow("all") << 5 << 5 << 100;
        QTest::newRow("more than all") << 3 << 1 << 300;
        QTest::newRow("of none") << 0 << 0 << 0;
    }
    void percentagesTakeTheQuotientFirst()
    {
        QFETCH(int, part);
        QFETCH(int, whole);
        QFETCH(int, percent);
        QCOMPARE(truncatedPercent(part, whole), percent);
    }

    // The shape 下上形 now (ranks 10, 14, 9), before at draws 50 and 90, each
    // followed by a hit; 7 is drawn at 51, 91 and 100 of 120 draws.
    void aShapeSeenBeforeAndTheGapsOfItsHits()
    {
        // Worked case: the hundred-draw window starts at row 20 and holds hits 51, 91 and 100. The
        // run ending at 50 and the one ending at 90 are each followed by a hit: 2 of 2, which is 2
        // of the 3 successes, or 66 percent. Only the run at 90 lies in the 40-draw span. Rows 101
        // .. 120 give the omission 20.
        const Report report(120, {51, 91, 100}, {{48, {10, 14, 9}}, {88, {10, 14, 9}}, {118, {10, 14, 9}}}, 40);
        const ShapeReport &figures = report.figures;
        QCOMPARE(figures.ShapeIndex, 1);
        QCOMPARE(figures.lines, QStringList({
                                    "从20到120期共成功出现了3次  ",
                                    "-----------------------当前形:",
                                    "下上形",
                                    "下上形共出现2次,成功了2次,占100%;占总成功次数 66%。",
                                    "近40期共出现：1次,共成功出现：1次，占100%",
                                    "-----------------------",
                                    "从上一次出现到当前的遗漏数为：20",
                                    "遗漏20共成功出现0次,平均每隔120出现1次,从上次出现到现在的遗漏数为：120",
                                    "近40遗漏共成功出现0次，占0%",
                                    "最大遗漏数为：39",
                                    "当前遗漏数与最大遗漏数相差：-19",
                                    "出现最多遗漏数为39,共出现了1次",
                                    // No repeat of the current omission: 0 of 1.
                                    "占最大出现次数百分比为: 0%",
                                }));
        // The span's successful occurrence at its own row, and the newest draw.
        QCOMPARE(figures.markRows, (std::vector<int>{90, 120}));
        // The earlier occurrences score no rating points in this case.
        QCOMPARE(figures.ratingPoints, 0);
    }

    void aNumberNotDrawnInTheHundredDraws()
    {
        // The only hit, at row 10, lies before the window. The shape line becomes 出现零次 and the
        // omission reads 120. The maximum gap is -1 with 0 occurrences, so the difference is 120 -
        // (-1) = 121.
        const Report report(120, {10}, {{118, {10, 14, 9}}}, 40);
        const QStringList &lines = report.figures.lines;
        QCOMPARE(lines[0], QStringLiteral("从20到120期共成功出现了0次  "));
        QCOMPARE(lines[3], QStringLiteral("出现零次　"));
        QCOMPARE(lines[4], QStringLiteral("近40期共出现：0次,共成功出现：0次，占0%"));
        QCOMPARE(lines.mid(6), QStringList({
                                   "从上一次出现到当前的遗漏数为：120",
                                   "遗漏120共成功出现0次,平均每隔120出现1次,从上次出现到现在的遗漏数为：120",
                                   "近40遗漏共成功出现0次，占0%",
                                   "最大遗漏数为：-1",
                                   "当前遗漏数与最大遗漏数相差：121",
                                   "出现最多遗漏数为-1,共出现了0次",
                                   "占最大出现次数百分比为: 0%",
                               }));
        // No earlier occurrence of the shape means no rows are marked.
        QVERIFY(report.figures.markRows.empty());
    }

    // Gaps 3, 3, 4 and 77 (hits at 30, 33, 36, 40, 117 of 120): the current
    // omission 3 was followed by a hit once, after row 36.
    void repeatsOfTheCurrentOmission_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<QString>("spanLine");
        QTest::addColumn<int>("points");
        // The 40-draw span starts after the repeat at row 40, so it holds none.
        QTest::newRow("span of 40") << 40 << "近40遗漏共成功出现0次，占0%" << 0;
        // The span reaches back to row 20: its repeat is the one of the 100.
        QTest::newRow("span of 100") << 100 << "近100遗漏共成功出现1次，占100%" << 2;
    }
    void repeatsOfTheCurrentOmission()
    {
        QFETCH(int, span);
        QFETCH(QString, spanLine);
        QFETCH(int, points);
        // Hits at 30, 33, 36, 40 and 117 leave 2, 2, 3 and 76 misses between them and 3 after 117.
        // Omission 3 occurred once, rows 37 .. 39 before the hit at 40, so repeatRow is 40 and 80
        // draws have passed since. The maximum 76 gives 3 - 76 = -73. The most frequent value, 2,
        // occurs twice, and 1 of those 2 prints as 50.
        const Report report(120, {30, 33, 36, 40, 117}, {}, span);
        const ShapeReport &figures = report.figures;
        QCOMPARE(figures.omission, 3);
        QCOMPARE(figures.GapRepeatCount, 1);
        QCOMPARE(figures.repeatRow, 40);
        QCOMPARE(figures.lines.mid(7), QStringList({
                                           "遗漏3共成功出现1次,平均每隔120出现1次,从上次出现到现在的遗漏数为：80",
                                           spanLine,
                                           "最大遗漏数为：76",
                                           "当前遗漏数与最大遗漏数相差：-73",
                                           "出现最多遗漏数为2,共出现了2次",
                                           "占最大出现次数百分比为: 50.%",
                                       }));
        QVERIFY(std::find(figures.markRows.begin(), figures.markRows.end(), 37) != figures.markRows.end());
        QCOMPARE(figures.ratingPoints, points);
    }

    void theBackZoneCountsTheBackNumbersOnly()
    {
        // The hits are only in the front column, so the back zone sees 0 hits and an omission of
        // all 120 draws.
        const Report report(120, {51, 91, 100}, {}, 40, Zone::back());
        QCOMPARE(report.figures.hits, 0);
        QCOMPARE(report.figures.omission, 120);
    }

    void aShortHistoryCountsTheDrawsItHas()
    {
        // With 5 draws the window begins at row 0, and row 5 is a hit, so the omission is 0. The
        // run over rows 3 .. 5 matches nothing earlier, so occurrences is 0.
        const Report report(5, {2, 5}, {{3, {10, 14, 9}}}, 4);
        QCOMPARE(report.figures.lines[0], QStringLiteral("从0到5期共成功出现了2次  "));
        QCOMPARE(report.figures.omission, 0);
        // Only rows 1 .. 4 are classified: flat ranks before the run.
        QCOMPARE(report.figures.ShapeIndex, 1);
        QCOMPARE(report.figures.occurrences, 0);
        const ShapeReport none =
            shapeReport({HistoryTable(0), AnalysisRange{1, 0, 0}, Zone::front(), NumberTable(1, TableWidth), 1, -1});
        QCOMPARE(none.lines.size(), 13);
        QCOMPARE(none.omission, 0);
    }
};

QTEST_APPLESS_MAIN(ShapeReportTest)
#include "ShapeReport_test.moc"
