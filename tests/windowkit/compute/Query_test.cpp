/*
 * Checks the query helpers over six hand-made draws whose front sums are 60 70 60 80 60 90.
 * findQueryRows turns issue texts into a start and an end row, and queryResult or queryHits walk
 * the rows between them, collecting the rows a predicate matches, with the value on the row after
 * each hit. nextValueRows tallies those next values into value, count and percent rows. The number
 * texts used for percents are checked too.
 */
#include "windowkit/compute/NumberTexts.h"
#include "windowkit/compute/Query.h"
#include "support/HandMadeHistory.h"

#include <QTest>

namespace {
// Sums 60 70 60 80 60 90 on issues 2005001 .. 2005006.
const HistoryTable sixDraws = tableWithSums({60, 70, 60, 80, 60, 90});
// First row 1, last row 6 and six draws: every row of the table.
const AnalysisRange wholeRange{1, 6, 6};

// Adds columns 1 .. 5 of a row as that draw's sum; it serves both as the key test and as the next
// value of a hit.
QueryValue sumOf(int row)
{
    double sum = 0;
    for (int c = 1; c <= 5; ++c)
        sum += sixDraws.value(row, c);
    return sum;
}
}

class QueryTest : public QObject
{
    Q_OBJECT
private slots:
    // An unknown start becomes the range's first row or row 0, as MissingStart says, while an end
    // that is unknown or equal to the start gives end row 0. Text after the digits is ignored, and
    // a leading space before the end issue is accepted.
    void queryRowsFromIssueTexts_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("missingStart");
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("endRow");
        QTest::newRow("both found") << "2005002" << "2005005" << 0 << 2 << 5;
        QTest::newRow("same issue gives no end") << "2005003" << "2005003" << 0 << 3 << 0;
        QTest::newRow("unknown start means the range's first") << "1999001" << "2005004" << 0 << 1 << 4;
        QTest::newRow("unknown start means row 0") << "abc" << "2005004" << 1 << 0 << 4;
        QTest::newRow("unknown end") << "2005001" << "" << 0 << 1 << 0;
        QTest::newRow("text after the number is ignored") << "2005002期" << " 2005006" << 0 << 2 << 6;
    }
    void queryRowsFromIssueTexts()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, missingStart);
        QFETCH(int, startRow);
        QFETCH(int, endRow);
        const auto rows = findQueryRows(sixDraws, wholeRange, start, end,
                                        missingStart ? MissingStart::RowZero : MissingStart::RangeFirst);
        QVERIFY(rows);
        QCOMPARE(rows->start, startRow);
        QCOMPARE(rows->end, endRow);
    }

    // Rows from start up to, but not including, end are tested: with end 5 the sums of 60 on rows
    // 1 and 3 hit and row 5 is left out, while end 6 takes row 5 too. A start after the end, or
    // end row 0, gives no hits.
    void hitsAndTheirNextValues_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<double>("key");
        QTest::addColumn<std::vector<int>>("hits");
        QTest::newRow("the end row is not counted") << 1 << 5 << 60.0 << std::vector<int>{1, 3};
        QTest::newRow("up to the current draw") << 1 << 6 << 60.0 << std::vector<int>{1, 3, 5};
        QTest::newRow("start after end") << 5 << 2 << 60.0 << std::vector<int>{};
        QTest::newRow("no end row") << 1 << 0 << 60.0 << std::vector<int>{};
        QTest::newRow("no such sum") << 1 << 6 << 61.0 << std::vector<int>{};
    }
    void hitsAndTheirNextValues()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(double, key);
        QFETCH(std::vector<int>, hits);
        // The predicate and the next-value function are both row callbacks; nextValues[i] is the
        // value of the row after hitRows[i], so hit 5 gets 90 from row 6.
        const QueryResult result =
            queryResult({start, end}, wholeRange, [key](int row) { return sumOf(row) == QueryValue(key); }, sumOf);
        QCOMPARE(result.hitRows, hits);
        QCOMPARE(result.nextValues.size(), hits.size());
        for (size_t i = 0; i < hits.size(); ++i)
            QCOMPARE(result.nextValues[i], sumOf(hits[i] + 1));
    }

    // Row 0 holds no draw: a query from row 0 never tests it, even with a
    // key that row 0 would read as.
    void rowZeroNeverMatches()
    {
        const auto hits = queryHits({0, 4}, wholeRange, [](int row) { return sumOf(row) == QueryValue(0.0); });
        QVERIFY(hits.empty());
        // With a predicate true on rows 0 and 1, only row 1 comes back, since row 0 is skipped.
        const auto tested = queryHits({0, 3}, wholeRange, [](int row) { return row <= 1; });
        QCOMPARE(tested, std::vector<int>{1});
    }

    // A series computed over a narrowed range (3 .. 6 of the six draws):
    // the rows before it have no value and never match, not even a key of
    // 0 that their empty cells read as; a written 0 does.
    void emptySeriesCellsNeverMatch_data()
    {
        QTest::addColumn<double>("key");
        QTest::addColumn<std::vector<int>>("hits");
        QTest::newRow("0 matches the written 0 alone") << 0.0 << std::vector<int>{4};
        QTest::newRow("a value") << 5.0 << std::vector<int>{3, 6};
        QTest::newRow("no such value") << 9.0 << std::vector<int>{};
    }
    void emptySeriesCellsNeverMatch()
    {
        QFETCH(double, key);
        QFETCH(std::vector<int>, hits);
        // Rows 1 and 2 stay unset and row 4 holds a written 0; with EndRow::Included the end row 6
        // is tested, so key 5 hits rows 3 and 6.
        DrawSeries series(6);
        series.set(3, 5);
        series.set(4, 0);
        series.set(5, 2);
        series.set(6, 5);
        const auto found = queryHits({0, 6}, {3, 6, 6}, [&](int row) { return seriesCellMatches(series, row, key); },
                                     EndRow::Included);
        QCOMPARE(found, hits);
    }

    // EndRow::Included makes the end row 5 a hit, where the default leaves it out, as in the rows
    // above.
    void endRowIncludedWhereAWindowTestsIt()
    {
        const auto hits = queryHits({1, 5}, wholeRange, [](int row) { return row == 5; }, EndRow::Included);
        QCOMPARE(hits, std::vector<int>{5});
    }

    // Each distinct next value gets a row in first-seen order, with its count and its share of all
    // next values: 7 3 7 7 gives 7 three times at 75% and 3 once at 25%. Shares are written with a
    // leading space and up to two decimals (" 33.33%"), and texts such as "0 : 5" are counted by
    // their text.
    void nextValueTable_data()
    {
        QTest::addColumn<std::vector<QueryValue>>("next");
        QTest::addColumn<QStringList>("rows"); // value, count, percent per row
        QTest::newRow("first-seen order")
            << std::vector<QueryValue>{7.0, 3.0, 7.0, 7.0} << QStringList{"7", "3", " 75%", "3", "1", " 25%"};
        QTest::newRow("thirds") << std::vector<QueryValue>{90.0, 95.0, 101.0}
                                << QStringList{"90", "1", " 33.33%", "95", "1", " 33.33%", "101", "1", " 33.33%"};
        QTest::newRow("one in eight")
            << std::vector<QueryValue>{1.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0}
            << QStringList{"1", "1", " 12.5%", "2", "7", " 87.5%"};
        // Listed, a next value of 0 has its own row, so the shares add up to 100%.
        QTest::newRow("zero is listed") << std::vector<QueryValue>{0.0, 4.0} << QStringList{"0", "1", " 50%", "4", "1", " 50%"};
        QTest::newRow("texts compare as texts")
            << std::vector<QueryValue>{QStringLiteral("0 : 5"), QStringLiteral("3 : 2"), QStringLiteral("0 : 5")}
            << QStringList{"0 : 5", "2", " 66.67%", "3 : 2", "1", " 33.33%"};
        QTest::newRow("no hits") << std::vector<QueryValue>{} << QStringList{};
    }
    void nextValueTable()
    {
        QFETCH(std::vector<QueryValue>, next);
        QFETCH(QStringList, rows);
        QStringList shown;
        for (const NextValueRow &row : nextValueRows(next))
            shown << queryValueText(row.value) << QString::number(row.count) << row.percent;
        QCOMPARE(shown, rows);
    }

    // With ZeroNextValue::Unlisted the two zeros get no row but stay in the total of four, so 4
    // shows 25%; the text "0 : 5" keeps its own row.
    void unlistedZeroStillCountsInTheShares()
    {
        const auto rows = nextValueRows({0.0, 4.0, 0.0, QStringLiteral("0 : 5")}, ZeroNextValue::Unlisted);
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(rows[0].percent, QStringLiteral(" 25%"));
        QCOMPARE(queryValueText(rows[1].value), QStringLiteral("0 : 5")); // a text is never taken for 0
    }

    // blankNumber puts a space before the number and drops the 0 before a point, so 0.33 gives "
    // .33" while 0 alone stays " 0"; percentText uses the same form, with 1 of 300 as " .33%".
    void blankNumbers()
    {
        QCOMPARE(blankNumber(7), QStringLiteral(" 7"));
        QCOMPARE(blankNumber(12.5), QStringLiteral(" 12.5"));
        QCOMPARE(blankNumber(0.33), QStringLiteral(" .33"));
        QCOMPARE(blankNumber(0), QStringLiteral(" 0"));
        QCOMPARE(percentText(1, 300), QStringLiteral(" .33%"));
        QCOMPARE(percentText(1, 1), QStringLiteral(" 100%"));
    }

    // hashPercentText writes up to two decimals (1 of 17 is "5.88%") and keeps the point on a
    // whole value ("10.%", "100.%"). Below 1 it has no leading zero (".5%"), and it writes "0%"
    // for nothing, for no total, and for a share too small to show (1 of 300000).
    void hashPointPattern_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("two decimals") << 1 << 17 << "5.88%";
        QTest::newRow("one decimal") << 1 << 8 << "12.5%";
        QTest::newRow("whole: the point stays") << 1 << 10 << "10.%";
        QTest::newRow("below 1: no leading zero") << 1 << 200 << ".5%";
        QTest::newRow("nothing: a zero, not a lone point") << 0 << 7 << "0%";
        QTest::newRow("below half a hundredth") << 1 << 300000 << "0%";
        QTest::newRow("no total") << 0 << 0 << "0%";
        QTest::newRow("all") << 3 << 3 << "100.%";
    }
    void hashPointPattern()
    {
        QFETCH(int, count);
        QFETCH(int, total);
        QTEST(hashPercentText(count, total), "text");
    }

    void missingStartEndsTheQuery()
    {
        // With MissingStart::EndsQuery an unreadable start gives an empty result instead of a
        // start row.
        QVERIFY(!findQueryRows(sixDraws, wholeRange, QStringLiteral("?"), QStringLiteral("2005006"),
                               MissingStart::EndsQuery));
        // Row 0 tests the rows before a narrowed range; row 0 itself never.
        const auto hits = queryHits({0, 4}, {3, 6, 6}, [](int row) { return row < 3; });
        // The range starts at row 3, so rows 1 and 2 hit, row 0 is skipped, and row 3 fails the
        // predicate.
        QCOMPARE(hits, (std::vector<int>{1, 2}));
    }
};

QTEST_GUILESS_MAIN(QueryTest)
#include "Query_test.moc"
