/*
 * Tests each rating rule in isolation, then the star count derived from all numbers' ratings. The
 * rules are the rank-level points, the moving-average crossing, the strength pane, and the
 * omission-repeat points. ranksAtTheEnd builds a rank series of length Last that sets only rows L
 * - 1 and L, the two rows these rules read. level turns a 0 from a data column into an absent
 * level.
 */
#include "probe/kline/compute/Rating.h"

#include <QTest>

using namespace KLine;

namespace {
// Last is the newest row L in every series built here.
constexpr int Last = 10;

// A rank series with R(L - 1) and R(L); 0 leaves the row without rank.
DrawSeries ranksAtTheEnd(double before, double newest)
{
    DrawSeries rank(Last);
    if (before)
        rank.set(Last - 1, before);
    if (newest)
        rank.set(Last, newest);
    return rank;
}

std::optional<int> level(int value)
{
    return value ? std::optional<int>(value) : std::nullopt;
}
}

class RatingTest : public QObject
{
    Q_OBJECT
private slots:
    void rankLevels_data()
    {
        QTest::addColumn<int>("best"); // 0: not found
        QTest::addColumn<int>("second");
        QTest::addColumn<double>("newest"); // 0: no rank at L
        QTest::addColumn<int>("points");
        // Worked rules from the rows: the best level earns 3 and the second earns 1. With no
        // second level and no rank the result is 1. With no level at all, no rank earns 4, while
        // any rank earns 0.
        QTest::newRow("on the best level") << 3 << 5 << 3.0 << 3;
        QTest::newRow("on the second level") << 3 << 5 << 5.0 << 1;
        QTest::newRow("on neither") << 3 << 5 << 4.0 << 0;
        QTest::newRow("no second level, no rank") << 3 << 0 << 0.0 << 1;
        QTest::newRow("no level found, no rank") << 0 << 0 << 0.0 << 4;
        QTest::newRow("no level found, a rank") << 0 << 0 << 2.0 << 0;
    }
    void rankLevels()
    {
        QFETCH(int, best);
        QFETCH(int, second);
        QFETCH(double, newest);
        RankLevelHits levels;
        levels.best = level(best);
        levels.second = level(second);
        // QTEST compares against the current row's "points" column directly, so no QFETCH is
        // needed for it.
        QTEST(rankLevelPoints(levels, newest), "points");
    }

    void movingAverages_data()
    {
        QTest::addColumn<QList<double>>("averages"); // 均线1 .. 均线3 at the last row
        QTest::addColumn<double>("before");           // R(L - 1)
        QTest::addColumn<double>("newest");           // R(L)
        QTest::addColumn<int>("points");
        // A point needs R(L - 1) strictly below 均线1 and R(L) at or above it, with 均线1 < 均线2 < 均线3
        // strictly. The equal and falling rows therefore give 0, and a previous rank equal to 均线1
        // ("already above") also fails.
        QTest::newRow("rises onto 均线1") << QList<double>{5, 6, 7} << 4.0 << 5.0 << 1;
        QTest::newRow("rises through 均线1") << QList<double>{5, 6, 7} << 4.0 << 8.0 << 1;
        QTest::newRow("already above") << QList<double>{5, 6, 7} << 5.0 << 8.0 << 0;
        QTest::newRow("stays below") << QList<double>{5, 6, 7} << 4.0 << 4.5 << 0;
        QTest::newRow("two averages equal") << QList<double>{5, 5, 7} << 4.0 << 8.0 << 0;
        QTest::newRow("averages falling") << QList<double>{7, 6, 5} << 4.0 << 8.0 << 0;
        // A draw without rank reads 0, below any average.
        QTest::newRow("no rank before") << QList<double>{5, 6, 7} << 0.0 << 6.0 << 1;
    }
    void movingAverages()
    {
        QFETCH(QList<double>, averages);
        QFETCH(double, before);
        QFETCH(double, newest);
        MovingAverages ma;
        // Only the last value of each average is set, which is all averagePoints is given to read
        // here.
        for (size_t k = 0; k < 3; ++k)
            ma.last[k] = averages[qsizetype(k)];
        QTEST(averagePoints(ma, ranksAtTheEnd(before, newest), Last), "points");
    }

    void strengthPane_data()
    {
        // 强弱1(L), 强弱2(L - 1), 强弱2(L), 强弱3(L - 1), 强弱3(L)
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("points");
        // Points come only while 强弱1(L) and 强弱2(L) are both 0. 强弱2 falling from above 0 earns 1,
        // and 强弱3 dropping to strictly below 3 earns 1, so both together earn 2.
        QTest::newRow("强弱2 falls to 0") << QList<double>{0, 40, 0, 0, 0} << 1;
        QTest::newRow("强弱2 and 强弱3 fall") << QList<double>{0, 40, 0, 30, 2} << 2;
        QTest::newRow("强弱3 falls below 3") << QList<double>{0, 0, 0, 30, 2} << 1;
        QTest::newRow("强弱3 at 3") << QList<double>{0, 0, 0, 30, 3} << 0;
        QTest::newRow("强弱1 above 0") << QList<double>{10, 40, 0, 30, 2} << 0;
        QTest::newRow("强弱2 above 0") << QList<double>{0, 40, 5, 30, 2} << 0;
    }
    void strengthPane()
    {
        QFETCH(QList<double>, values);
        StrengthSeries strength(Last);
        strength.lines[0].set(Last, values[0]);
        strength.lines[1].set(Last - 1, values[1]);
        strength.lines[1].set(Last, values[2]);
        strength.lines[2].set(Last - 1, values[3]);
        strength.lines[2].set(Last, values[4]);
        QTEST(strengthPoints(strength, Last), "points");
    }

    void omissionRepeats_data()
    {
        QTest::addColumn<int>("spanRepeats");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<int>("points");
        // Zero repeats give 0 without a division. The points are not a function of the ratio
        // alone: 1 of 1 earns 2 while 5 of 5 earns 3, and 7 of 5 earns 2.
        QTest::newRow("no repeat") << 0 << 0 << 0;
        QTest::newRow("none in the span") << 0 << 4 << 0;
        QTest::newRow("half") << 1 << 2 << 1;
        QTest::newRow("all of one") << 1 << 1 << 2;
        QTest::newRow("two of five") << 2 << 5 << 1;
        // 100 x 29 / 50 = 58 taken as 57: the quotient is truncated.
        QTest::newRow("29 of 50") << 29 << 50 << 2;
        QTest::newRow("all of five") << 5 << 5 << 3;
        // A span reaching before the 100 draws can hold more repeats.
        QTest::newRow("more in the span") << 7 << 5 << 2;
    }
    void omissionRepeats()
    {
        QFETCH(int, spanRepeats);
        QFETCH(int, repeats);
        QTEST(repeatPoints(spanRepeats, repeats), "points");
    }

    void stars()
    {
        // Value-initialised, so every rating is 0 and no star is given.
        Ratings ratings{};
        QCOMPARE(starCount(ratings, Zone::front()), 0);
        // Just opened, number 1 earning nothing: two stars.
        for (int n = 1; n <= 35; ++n)
            ratings[size_t(n)] = LoadPoints;
        QCOMPARE(starCount(ratings, Zone::front()), 2);
        // The best rating counts, at most six stars.
        ratings[20] = 5;
        // Stars follow the highest rating in the zone, not a sum. Rating 5 gives 5 stars, and 9 is
        // capped at 6.
        QCOMPARE(starCount(ratings, Zone::front()), 5);
        ratings[20] = 9;
        QCOMPARE(starCount(ratings, Zone::front()), 6);
        // The back zone's numbers are 1 .. 12 only.
        QCOMPARE(starCount(ratings, Zone::back()), 2);
    }
};

// No Qt application object is created, since the rules are plain functions.
QTEST_GUILESS_MAIN(RatingTest)
#include "Rating_test.moc"
