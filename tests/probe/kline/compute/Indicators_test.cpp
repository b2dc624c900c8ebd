/*
 * GUI-less tests of the K-line computations: moving averages and window extremes over a rank
 * `DrawSeries`, draw counts in a `HistoryTable`, KDJ, strength (RSI) with its feature marks, BIAS
 * and the three averages, rank levels, and the bounds and scale of the rank chart. The helpers
 * build small rank series and tables in which number 7 is drawn at chosen rows. The computations
 * take an `IndicatorInput` made of the table, an `AnalysisRange`, a zone, the rank series and the
 * number. Several tests preset a value in an output series to show that parameters which run no
 * rows leave it untouched.
 */
#include "probe/kline/compute/Indicators.h"

#include <QTest>
#include <cmath>

using namespace KLine;

namespace {
// A rank series of rows 0 .. ranks.size() - 1; a rank of 0 is a row without rank.
DrawSeries rankSeries(const std::vector<int> &ranks)
{
    // The series ends at row `ranks.size()` - 1. Rows given a rank of 0 are left unset, so they
    // read as empty rather than as a stored 0.
    DrawSeries series(int(ranks.size()) - 1);
    for (size_t r = 0; r < ranks.size(); ++r)
        if (ranks[r])
            series.set(int(r), ranks[r]);
    return series;
}

// Rows 1 .. count; the front number 7 is drawn in the rows listed.
HistoryTable sevenDrawnAt(int count, const std::vector<int> &rows)
{
    // Column 0 holds an issue number, columns 1 to 5 the front numbers and columns 6 to 7 the back
    // numbers. A hit row puts 7 in the first front column and in column 6; other rows hold 31 and
    // 1 there.
    HistoryTable table(count);
    for (int r = 1; r <= count; ++r) {
        table.set(r, 0, 2005000 + r);
        const bool hit = std::find(rows.begin(), rows.end(), r) != rows.end();
        const int front[5] = {hit ? 7 : 31, 32, 33, 34, 35};
        for (int c = 0; c < 5; ++c)
            table.set(r, c + 1, front[c]);
        table.set(r, 6, hit ? 7 : 1);
        table.set(r, 7, 2);
    }
    return table;
}

// `allRows` returns every row, so the number is drawn in each draw.
std::vector<int> allRows(int count)
{
    std::vector<int> rows;
    for (int r = 1; r <= count; ++r)
        rows.push_back(r);
    return rows;
}

// `allFinite` catches a NaN or infinity left by a division by a zero period.
bool allFinite(const DrawSeries &series)
{
    for (int r = 0; r <= series.lastRow(); ++r)
        if (!std::isfinite(series.value(r)))
            return false;
    return true;
}

// `whole(count)` gives a range that covers rows 1 to `count`, with `count` as its third field too.
AnalysisRange whole(int count)
{
    return {1, count, count};
}
}

class IndicatorsTest : public QObject
{
    Q_OBJECT
private slots:
    void buildingBlocks_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("end");
        QTest::addColumn<double>("expected");
        // Ranks of rows 0 .. 6: row 0 and row 4 without rank.
        QTest::newRow("MA of three rows") << "MA" << 3 << 3 << (2 + 9 + 5) / 3.0;
        QTest::newRow("MA counts a row without rank as 0") << "MA" << 3 << 5 << (5 + 0 + 3) / 3.0;
        // Rows before 0 add nothing but still count in the divisor: rows -2 to 1 give 2 / 4.
        QTest::newRow("MA keeps its divisor below row 0") << "MA" << 4 << 1 << 2 / 4.0;
        QTest::newRow("MA keeps its divisor after the series") << "MA" << 4 << 8 << (3 + 6) / 4.0;
        // HHV and LLV read the d + 1 rows from e - d to e. Rows 2 to 4 hold 9, 5 and an empty row,
        // so the highest is 9.
        QTest::newRow("HHV over rows e - d .. e") << "HHV" << 2 << 4 << 9.0;
        // Rows 17 to 20 lie past the series, and the result stays at its floor of 1.
        QTest::newRow("HHV is at least 1") << "HHV" << 3 << 20 << 1.0;
        QTest::newRow("LLV over d + 1 rows") << "LLV" << 1 << 3 << 5.0;
        QTest::newRow("LLV takes a row without rank as 0") << "LLV" << 2 << 6 << 0.0;
        QTest::newRow("LLV is at most 35") << "LLV" << 3 << 20 << 35.0;
        // The window runs from row -4 to row 1, and only rows 0 and 1 exist. Row 0 counts as 0, so
        // the lowest is 0.
        QTest::newRow("LLV reads row 0, not the rows below") << "LLV" << 5 << 1 << 0.0;
    }
    void buildingBlocks()
    {
        QFETCH(QString, block);
        QFETCH(int, length);
        QFETCH(int, end);
        QFETCH(double, expected);
        const DrawSeries rank = rankSeries({0, 2, 9, 5, 0, 3, 6});
        // `MA` takes the end row before the length, while `HHV` and `LLV` take the length first.
        const double value = block == u"MA"    ? *MA(rank, end, length)
                             : block == u"HHV" ? HHV(rank, length, end)
                                               : LLV(rank, length, end);
        QCOMPARE(value, expected);
    }

    void averagesOfNoRowsHaveNoValue()
    {
        const DrawSeries rank = rankSeries({0, 2, 9});
        // A length of 0 or a negative end gives no value. The extreme lengths leave HHV at its
        // floor of 1 and LLV at its ceiling of 35.
        QVERIFY(!MA(rank, 2, 0));
        QVERIFY(!SMA(rank, -3, 2));
        QCOMPARE(HHV(rank, -2147483647, 2), 1.0);
        QCOMPARE(LLV(rank, 2147483647, -5), 35.0);
    }

    void sumTimesCountsTheDrawsOfTheZone()
    {
        const HistoryTable table = sevenDrawnAt(10, {2, 5, 6, 10});
        // `Sum_Times` counts the rows from end - length to end in which the number is drawn. Rows
        // 3 to 6 contain the hits at 5 and 6, so the count is 2.
        QCOMPARE(Sum_Times(table, Zone::front(), 3, 7, 6), 2); // rows 3 .. 6
        // The back zone reads column 6, where 7 appears at rows 2, 5 and 6.
        QCOMPARE(Sum_Times(table, Zone::back(), 4, 7, 6), 3); // rows 2 .. 6, back columns
        QCOMPARE(Sum_Times(table, Zone::front(), 5, 7, 2), 1); // rows below 1 hold no draw
        // Rows 9 to 12 reach past the 10 draws, and only row 10 holds a hit.
        QCOMPARE(Sum_Times(table, Zone::front(), 3, 7, 12), 1);
        QCOMPARE(Sum_Times(table, Zone::front(), 3, 2, 6), 0); // 2 only in a back column
    }

    void kdjOfAFlatWindowAndOfRowsWithoutRank()
    {
        const HistoryTable table = sevenDrawnAt(30, {});
        const std::vector<int> flat(31, 4);
        std::vector<int> flatFromOne = flat;
        flatFromOne[0] = 0;
        const DrawSeries four = rankSeries(flatFromOne);
        KdjSeries series(30);
        // With every rank equal, RSV, K and J stay 0 at every row.
        KDJ({table, whole(30), Zone::front(), four, 7}, {9, 3, 3}, series);
        for (int r = 0; r <= 30; ++r) {
            QCOMPARE(series.KdjRsv.value(r), 0.0);
            QCOMPARE(series.KdjK.value(r), 0.0);
            QCOMPARE(series.KdjJ.value(r), 0.0);
        }

        // All ranks 0: HHV 1, LLV 0, RSV 100 from row N on.
        const DrawSeries none(30);
        KdjSeries zero(30);
        // N = 2, M1 = 4, M2 = 3. RSV is empty at row 1, below N, and reaches 100 from row 2. K at
        // row 4 averages the RSV of rows 1 to 4, where the empty row counts as 0: (0 + 100 + 100 +
        // 100) / 4 = 75.
        KDJ({table, whole(30), Zone::front(), none, 7}, {2, 4, 3}, zero);
        QVERIFY(zero.KdjRsv.at(1).isEmpty());
        QCOMPARE(zero.KdjRsv.value(2), 100.0);
        QCOMPARE(zero.KdjK.value(4), 75.0); // RSV rows 1 .. 4, row 1 below N
        QCOMPARE(zero.KdjK.value(5), 100.0);
        QCOMPARE(zero.KdjD.value(7), 100.0);
        for (int r = 3; r <= 17; ++r)
            QCOMPARE(zero.KdjJ.value(r), 0.0);
        for (int r = 18; r <= 30; ++r)
            QCOMPARE(zero.KdjJ.value(r), 100.0);
        QCOMPARE(zero.LastK.value(), 100.0);
        QCOMPARE(zero.LastD.value(), 100.0);
        QCOMPARE(zero.LastJ.value(), 100.0);
    }

    void kdjLoopsThatRunNoRowChangeNothing_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("m1");
        QTest::addColumn<int>("m2");
        // Each of these rows of parameters makes the KDJ loops run over no row at all.
        QTest::newRow("missing database") << 0 << 0 << 0;
        QTest::newRow("negative") << -5 << -1 << -2147483647;
        QTest::newRow("beyond the history") << 40 << 41 << 42;
    }
    void kdjLoopsThatRunNoRowChangeNothing()
    {
        QFETCH(int, n);
        QFETCH(int, m1);
        QFETCH(int, m2);
        const HistoryTable table = sevenDrawnAt(30, {});
        const DrawSeries rank = rankSeries({0, 3, 5, 1, 7, 2});
        KdjSeries series(30);
        // The preset 42 at row 10 must survive the call untouched.
        series.KdjK.set(10, 42);
        KDJ({table, whole(30), Zone::front(), rank, 7}, {n, m1, m2}, series);
        QCOMPARE(series.KdjK.value(10), 42.0);
        QVERIFY(series.KdjRsv.at(5).isEmpty());
        QVERIFY(series.KdjD.at(20).isEmpty());
        QVERIFY(series.LastK.isEmpty());
    }

    void parameterRowsGiveWholePeriodsAndTitles()
    {
        ParameterRow row{Cell(), Cell(9), Cell(3.4), Cell(3)};
        // The periods take the whole part of each cell, so 3.4 becomes 3, while the title keeps
        // the cell text 3.4. The first cell of a parameter row is not read; an empty row gives
        // periods of 0 and a title with empty fields.
        const Periods periods = Periods::of(row);
        QCOMPARE(periods.first, 9);
        QCOMPARE(periods.second, 3);
        QCOMPARE(parameterTitle(QStringLiteral("KDJ"), row), QStringLiteral("KDJ(9,3.4,3)"));
        QCOMPARE(parameterTitle(QStringLiteral("强弱"), ParameterRow{}), QStringLiteral("强弱(,,)"));
        QCOMPARE(Periods::of(ParameterRow{}).third, 0);
    }

    void strengthOfANumberDrawnEveryTime()
    {
        const HistoryTable table = sevenDrawnAt(20, allRows(20));
        const DrawSeries rank(20);
        StrengthSeries series(20);
        FeatureMarks marks(20);
        // Rank is not used for the strength lines here; they count draws of number 7 over each
        // period.
        RSI({table, whole(20), Zone::front(), rank, 7}, {3, 6, 12}, series, marks);
        // Drawn in all P + 1 draws and divided by P: 133.33 for P = 3.
        QCOMPARE(fixedText(series.lines[0].value(16), 2), QStringLiteral("133.33"));
        // With P = 6 there are 7 hits over 6, giving 116.67; with P = 12, 13 over 12 gives 108.33.
        QCOMPARE(fixedText(series.lines[1].value(16), 2), QStringLiteral("116.67"));
        QCOMPARE(fixedText(series.lines[2].value(16), 2), QStringLiteral("108.33"));
        // Every period starts at P3; the smoothing pulls the first two rows to 0.
        QCOMPARE(series.lines[0].value(12), 400.0 / 9);
        QVERIFY(series.lines[0].at(11).isEmpty());
        // 强弱1 > 强弱2 > 强弱3 > 0: one mark a row.
        QCOMPARE(marks.at(7, 16), 1);
        QCOMPARE(marks.at(7, 11), 0);
        QCOMPARE(marks.at(8, 16), 0);
    }

    void strengthOfANumberNeverDrawn()
    {
        const HistoryTable table = sevenDrawnAt(20, {});
        StrengthSeries series(20);
        FeatureMarks marks(20);
        const DrawSeries rank(20);
        RSI({table, whole(20), Zone::front(), rank, 7}, {3, 6, 12}, series, marks);
        // A number never drawn still gets a stored 0, not an empty row.
        QCOMPARE(series.lines[0].value(15), 0.0);
        QVERIFY(!series.lines[0].at(15).isEmpty());
        // Three lines at 0: the first and the third rule.
        QCOMPARE(marks.at(7, 15), 2);
        // Marks add up over runs.
        RSI({table, whole(20), Zone::front(), rank, 7}, {3, 6, 12}, series, marks);
        // The marks are not cleared between calls, so a second run adds 2 more.
        QCOMPARE(marks.at(7, 15), 4);
    }

    void strengthWithALongOrAMissingPeriod()
    {
        const HistoryTable table = sevenDrawnAt(20, allRows(20));
        const DrawSeries rank(20);
        StrengthSeries series(20);
        series.lines[0].set(20, 55);
        FeatureMarks marks(20);
        // A third period of 21, longer than the 20 draws, leaves even the first line's preset 55
        // in place and adds no mark.
        RSI({table, whole(20), Zone::front(), rank, 7}, {3, 6, 21}, series, marks);
        QCOMPARE(series.lines[0].value(20), 55.0);
        QCOMPARE(marks.at(7, 20), 0);

        // Periods of 0 (no database): the percentages stay 0 and nothing
        // divides by zero.
        RSI({table, whole(20), Zone::front(), rank, 7}, {0, 0, 0}, series, marks);
        for (const DrawSeries &line : series.lines) {
            QVERIFY(allFinite(line));
            QCOMPARE(line.value(20), 0.0);
        }
        // Negative and extreme periods must still leave only finite values.
        RSI({table, whole(20), Zone::front(), rank, 7}, {-3, 2, -2147483647}, series, marks);
        QVERIFY(allFinite(series.lines[1]));
    }

    void periodsSwitchForShortHistories_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("biasPeriod");
        QTest::addColumn<int>("averagePeriod");
        QTest::addColumn<int>("firstRow");
        // Each row gives the draw count, the period BIAS picks, the period the averages pick, and
        // the first row that gets a value (-1 when no row gets one).
        QTest::newRow("11 draws: nothing computed") << 11 << 11 << 11 << -1;
        QTest::newRow("12 draws: BIAS 12, row 12 only") << 12 << 12 << 12 << 12;
        QTest::newRow("13 draws: BIAS 5, averages 13") << 13 << 5 << 13 << 12;
        QTest::newRow("14 draws: both 5") << 14 << 5 << 5 << 12;
    }
    void periodsSwitchForShortHistories()
    {
        QFETCH(int, draws);
        QFETCH(int, biasPeriod);
        QFETCH(int, averagePeriod);
        QFETCH(int, firstRow);
        const HistoryTable table = sevenDrawnAt(draws, {});
        std::vector<int> ranks(size_t(draws + 1), 4);
        ranks[0] = 0;
        const DrawSeries rank = rankSeries(ranks);
        const IndicatorInput input{table, whole(draws), Zone::front(), rank, 7};
        const BiasSeries bias = BIAS(input);
        const MovingAverages averages = Three_line(input);
        QCOMPARE(bias.periods[0], biasPeriod);
        QCOMPARE(averages.periods[0], averagePeriod);
        // BIAS lines always run to the last draw, whatever the periods.
        QCOMPARE(bias.lines[2].lastRow(), draws);
        for (int r = 0; r <= draws; ++r) {
            QCOMPARE(!bias.lines[0].at(r).isEmpty(), firstRow > 0 && r >= firstRow);
            QCOMPARE(!averages.lines[0].at(r).isEmpty(), firstRow > 0 && r >= firstRow);
        }
        if (firstRow > 0)
            QCOMPARE(averages.last[0].value(), *MA(rank, draws, averagePeriod));
    }

    void biasAgainstTheAverages()
    {
        const HistoryTable table = sevenDrawnAt(20, {});
        std::vector<int> ranks(21, 3);
        ranks[0] = 0;
        ranks[14] = 6;
        ranks[15] = 0;
        const DrawSeries rank = rankSeries(ranks);
        // With 20 draws the periods are 5, 8 and 13.
        const BiasSeries bias = BIAS({table, whole(20), Zone::front(), rank, 7});
        QCOMPARE(bias.periods, (std::array<int, 3>{5, 8, 13}));
        QCOMPARE(bias.lines[0].value(14), 100 * (6 - 3.6) / 3.6); // MA5 = (3+3+3+3+6)/5
        // Row 15 has no rank, so its BIAS stays empty; row 13 sits on a flat average and reads 0.
        QVERIFY(bias.lines[0].at(15).isEmpty());                   // no rank: stays 0
        QCOMPARE(bias.lines[0].value(13), 0.0);
    }

    void backZoneBiasSwitchesOnTheRangeAndRunsToTheNewestDraw()
    {
        const HistoryTable table = sevenDrawnAt(20, {});
        std::vector<int> ranks(13, 2);
        ranks[0] = 0;
        const DrawSeries rank = rankSeries(ranks); // rows 0 .. RangeLast 12
        const AnalysisRange narrowed{1, 12, 20};
        // Narrowed to rows 1 to 12 of 20 draws, the back zone uses a period of 20 and runs to row
        // 20. At row 12 the MA20 spans rows -7 to 12, and only rows 1 to 12 hold rank 2, giving 24
        // / 20 = 1.2.
        const BiasSeries back = BIAS({table, narrowed, Zone::back(), rank, 7});
        QCOMPARE(back.periods[0], 20);
        QCOMPARE(back.lines[0].lastRow(), 20);
        QCOMPARE(back.lines[0].value(12), 100 * (2 - 24 / 20.0) / (24 / 20.0)); // MA20 of rows 0 .. 12
        const BiasSeries front = BIAS({table, narrowed, Zone::front(), rank, 7});
        QCOMPARE(front.periods[0], 5);
        // The front zone keeps period 5 and stops at row 12, the end of the range.
        QCOMPARE(front.lines[0].lastRow(), 12);
    }

    void bestAndSecondRankLevels_data()
    {
        QTest::addColumn<std::vector<int>>("counts");
        QTest::addColumn<int>("best");
        QTest::addColumn<int>("second");
        QTest::newRow("5 3 7") << std::vector<int>{5, 3, 7} << 3 << 2;
        QTest::newRow("4 4") << std::vector<int>{4, 4} << 1 << 0;
        QTest::newRow("all 0") << std::vector<int>{0, 0, 0} << 0 << 0;
        // Levels start at 1. A tie goes to the lower level ("4 4" gives 1), and when no level has
        // a count, both results read as 0.
        QTest::newRow("2 5 3") << std::vector<int>{2, 5, 3} << 2 << 3;
    }
    void bestAndSecondRankLevels()
    {
        QFETCH(std::vector<int>, counts);
        QFETCH(int, best);
        QFETCH(int, second);
        const RankLevelHits levels = rankLevels(1, counts);
        QCOMPARE(levels.best.value_or(0), best);
        QCOMPARE(levels.second.value_or(0), second);
    }

    void rankLevelHitsCountDrawsAtEachLevel()
    {
        const HistoryTable table = sevenDrawnAt(8, {1, 2, 3, 5, 8});
        const DrawSeries rank = rankSeries({0, 2, 2, 3, 3, 0, 9, 1, 3});
        // Levels 0 to 3 are counted at the hit rows 1, 2, 3, 5 and 8, whose ranks are 2, 2, 3, 0
        // and 3, giving {1, 0, 2, 2}. Levels 2 and 3 tie, and the best is 2.
        const RankLevelHits hits = S_Times({table, whole(8), Zone::front(), rank, 7}, 0, 3);
        QCOMPARE(hits.counts, (std::vector<int>{1, 0, 2, 2}));
        QCOMPARE(hits.best.value_or(-1), 2);
        QCOMPARE(hits.count(9), 0);
    }

    void rankBoundsAndScale()
    {
        // Rank 1 throughout the span: the scan widens to 80 rows, then the
        // equal bounds show ranks 1 to 35.
        std::vector<int> ones(101, 1);
        ones[0] = 0;
        const DrawSeries top = rankSeries(ones);
        // With rank 1 everywhere the bounds are equal, and `rankScale` widens them to levels 1 to
        // 35.
        const RankBounds equal = max_min_pos(top, whole(100), 40);
        QCOMPARE(equal.bottom, 1);
        QCOMPARE(equal.top.number(), 1);
        const RankScale full = rankScale(equal);
        QCOMPARE(full.topLevel, 1);
        QCOMPARE(full.bottomLevel, 35);
        QCOMPARE(full.top, 0.9);
        QCOMPARE(full.bottom, 38.5);

        // A span reaching rows without rank: the top is an empty 0.
        std::vector<int> ranks(101, 0);
        for (int r = 70; r <= 100; ++r)
            ranks[size_t(r)] = 5 + r % 7;
        // A span of 40 reaches rows 60 to 69, which have no rank, so the top is empty. The bottom
        // is the largest of 5 + r % 7, which is 11. The scale then adds 1.1, a tenth of 11, on
        // each side of 0 to 11.
        const RankBounds reaching = max_min_pos(rankSeries(ranks), whole(100), 40);
        QCOMPARE(reaching.bottom, 11);
        QVERIFY(reaching.top.isEmpty());
        const RankScale scale = rankScale(reaching);
        QCOMPARE(scale.top, -1.1);
        QCOMPARE(scale.bottom, 12.1);

        // A span of 20 stays inside the ranked rows, so it finds a real top of 5.
        const RankBounds inside = max_min_pos(rankSeries(ranks), whole(100), 20);
        QCOMPARE(inside.top.number(), 5);
        QVERIFY(!inside.top.isEmpty());

        // An empty history reads no row at all.
        const RankBounds empty = max_min_pos(DrawSeries(0), AnalysisRange{1, 0, 0}, 0);
        // When no row is read, the bounds keep their starting values: 1 at the bottom and 35 at
        // the top.
        QCOMPARE(empty.bottom, 1);
        QCOMPARE(empty.top.number(), 35);
    }

    void paneRangeOfTheShownRows()
    {
        DrawSeries bias3(50);
        bias3.set(20, -40); // before the shown rows
        bias3.set(45, -5);
        bias3.set(46, -2.5);
        // Only the last rows of the range are read, so the -40 at row 20 is ignored. The max reads
        // 1 even though no row shown is above 0.
        const PaneRange range = MAXMIN(bias3, whole(50), 10);
        QCOMPARE(range.max, 1.0);
        QCOMPARE(range.min, -5.0);
    }

    void fixedDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 6.0 << 2 << "6.00";
        QTest::newRow("rounded") << 0.456 << 2 << "0.46";
        QTest::newRow("negative") << -12.26 << 1 << "-12.3";
        // A value that rounds to zero prints without a minus sign.
        QTest::newRow("rounds to zero") << -0.001 << 2 << "0.00";
    }
    void fixedDecimals()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(fixedText(value, decimals), text);
    }
};

// These tests create no widgets, so `QTEST_GUILESS_MAIN` suffices.
QTEST_GUILESS_MAIN(IndicatorsTest)
#include "Indicators_test.moc"
