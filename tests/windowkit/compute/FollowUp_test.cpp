/*
 * Checks followUp, which takes the values on the last two rows of a range as a pair, finds that
 * pair earlier in the range, and counts the values that follow each match in a vector indexed by
 * value, plus valueCounts, which tallies values up to a bound. Matches may overlap, and the last
 * row itself can be the follow-up of an earlier match.
 */
#include "windowkit/compute/FollowUp.h"

#include <QTest>

namespace {
// A series of values on rows 1, 2, ... with the whole series as the range.
struct Series
{
    DrawSeries series;
    AnalysisRange range;
};
// Values go on rows 1 .. n, and the range's first, last and draw count are 1, n and n.
Series seriesOf(const std::vector<int> &values)
{
    Series s{DrawSeries(int(values.size())), {1, int(values.size()), int(values.size())}};
    for (size_t i = 0; i < values.size(); ++i)
        s.series.set(int(i) + 1, values[i]);
    return s;
}
}

class FollowUpTest : public QObject
{
    Q_OBJECT
private slots:
    // In "followed by 2 and 7" the counts vector has eight entries, so index 2 and index 7 each
    // hold 1; with no match it is {0} alone, and the pattern text shows the pair followed by 0.
    void followUps_data()
    {
        QTest::addColumn<std::vector<int>>("values");
        QTest::addColumn<QString>("firstPattern");
        QTest::addColumn<std::vector<int>>("counts");
        QTest::newRow("one draw: nothing to scan") << std::vector<int>{5} << " 0 5 0" << std::vector<int>{0};
        QTest::newRow("two draws") << std::vector<int>{3, 5} << " 3 5 0" << std::vector<int>{0};
        QTest::newRow("pair never seen before") << std::vector<int>{1, 2, 3, 4, 5} << " 4 5 0" << std::vector<int>{0};
        QTest::newRow("every match followed by 0")
            << std::vector<int>{3, 5, 0, 3, 5, 0, 3, 5} << " 3 5 0" << std::vector<int>{2};
        QTest::newRow("followed by 2 and 7")
            << std::vector<int>{3, 5, 2, 3, 5, 7, 3, 5} << " 3 5 0" << std::vector<int>{0, 0, 1, 0, 0, 0, 0, 1};
        // Both places starting at the first and the second 3 match.
        QTest::newRow("overlapping matches") << std::vector<int>{3, 3, 3, 4, 3, 3} << " 3 3 0"
                                             << std::vector<int>{0, 0, 0, 1, 1};
        // The two draws before the current draw form the pair: the current
        // draw is its follow-up.
        QTest::newRow("current draw as follow-up") << std::vector<int>{6, 6, 6} << " 6 6 0"
                                                   << std::vector<int>{0, 0, 0, 0, 0, 0, 1};
    }
    void followUps()
    {
        QFETCH(std::vector<int>, values);
        QFETCH(QString, firstPattern);
        QFETCH(std::vector<int>, counts);
        const Series s = seriesOf(values);
        const FollowUp f = followUp(s.series, s.range);
        QCOMPARE(f.patternText(0), firstPattern);
        QCOMPARE(f.counts, counts);
    }

    // An empty series with range {1, 0, 0} still gives the pattern " 0 0 0" and counts {0}, not an
    // empty vector.
    void emptyAndNarrowedRanges()
    {
        const Series s = seriesOf({1, 2, 1, 2, 9, 1, 2});
        // Rows 4 .. 7: the pair (1, 2) of rows 6 and 7 was not seen within it.
        const FollowUp narrowed = followUp(s.series, {4, 7, 7});
        QCOMPARE(narrowed.counts, std::vector<int>{0});
        const FollowUp none = followUp(DrawSeries(0), {1, 0, 0});
        QCOMPARE(none.patternText(0), QStringLiteral(" 0 0 0"));
        QCOMPARE(none.counts, std::vector<int>{0});
    }

    // Values 3, 12, 3, -1, 0 with bound 9 give ten counts for 0 .. 9: two 3s and one 0, while 12
    // and -1 are dropped.
    void valueCountsStayInTheirBounds()
    {
        const Series s = seriesOf({3, 12, 3, -1, 0});
        QCOMPARE(valueCounts(s.series, s.range, 9), (std::vector<int>{1, 0, 0, 2, 0, 0, 0, 0, 0, 0}));
    }
};

QTEST_GUILESS_MAIN(FollowUpTest)
#include "FollowUp_test.moc"
