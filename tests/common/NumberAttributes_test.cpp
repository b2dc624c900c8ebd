/*
 * Checks the per-number classes and per-draw measures the analysis builds on. Single numbers get
 * prime, big, road, zone and tail classes. A draw of five front numbers gets a sum, span, AC
 * value, pairs, neighbour differences, splits, tail groups, zone counts, repeats and remainder
 * counts. Counts map to pattern letters only for the patterns each scheme lists. Empty cells (0)
 * and out-of-range or outsized cells recur as cases throughout.
 */
#include "common/NumberAttributes.h"
#include "support/NumberLists.h"

#include <QTest>
#include <limits>
#include <numeric>

using namespace NumberAttributes;

class NumberAttributesTest : public QObject
{
    Q_OBJECT
private slots:
    // Read off the rows: the road is the tail modulo 3 (16 has tail 6, so road 0); the five-zone
    // splits 1..35 into sevens; the eleven-zone is (n - 1) mod 11 + 1 (23 gives 1); and the column
    // zone splits after 11 and 22. Every zone gives 0 for 0 and 36, while the tail and road still
    // follow the last digit of 36.
    void classesOfOneNumber_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("prime");
        QTest::addColumn<bool>("big");
        QTest::addColumn<int>("road");
        QTest::addColumn<int>("five");
        QTest::addColumn<int>("eleven");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("tailDigit");
        // An empty cell reads 0: in no zone.
        QTest::newRow("0") << 0 << false << false << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("1") << 1 << false << false << 1 << 1 << 1 << 1 << 1;
        QTest::newRow("2") << 2 << true << false << 2 << 1 << 2 << 1 << 2;
        QTest::newRow("7") << 7 << true << false << 1 << 1 << 7 << 1 << 7;
        QTest::newRow("8") << 8 << false << false << 2 << 2 << 8 << 1 << 8;
        QTest::newRow("10") << 10 << false << false << 0 << 2 << 10 << 1 << 0;
        QTest::newRow("11") << 11 << true << false << 1 << 2 << 11 << 1 << 1;
        QTest::newRow("12") << 12 << false << false << 2 << 2 << 1 << 2 << 2;
        QTest::newRow("16") << 16 << false << false << 0 << 3 << 5 << 2 << 6;
        QTest::newRow("17") << 17 << true << true << 1 << 3 << 6 << 2 << 7;
        QTest::newRow("22") << 22 << false << true << 2 << 4 << 11 << 2 << 2;
        QTest::newRow("23") << 23 << true << true << 0 << 4 << 1 << 3 << 3;
        QTest::newRow("29") << 29 << true << true << 0 << 5 << 7 << 3 << 9;
        QTest::newRow("31") << 31 << true << true << 1 << 5 << 9 << 3 << 1;
        QTest::newRow("33") << 33 << false << true << 0 << 5 << 11 << 3 << 3;
        QTest::newRow("34") << 34 << false << true << 1 << 5 << 1 << 3 << 4;
        QTest::newRow("35") << 35 << false << true << 2 << 5 << 2 << 3 << 5;
        QTest::newRow("36") << 36 << false << true << 0 << 0 << 0 << 0 << 6;
    }
    void classesOfOneNumber()
    {
        QFETCH(int, n);
        QFETCH(bool, prime);
        QFETCH(bool, big);
        QFETCH(int, road);
        QFETCH(int, five);
        QFETCH(int, eleven);
        QFETCH(int, column);
        QFETCH(int, tailDigit);
        QCOMPARE(isPrime(n), prime);
        QCOMPARE(isBigFront(n), big);
        QCOMPARE(road201(n), road);
        QCOMPARE(fiveZone(n), five);
        QCOMPARE(elevenZone(n), eleven);
        QCOMPARE(columnZone(n), column);
        QCOMPARE(tail(n), tailDigit);
    }

    // Back numbers count as big from 7 and tails from 5, and sumTail keeps the last digit of a
    // sum. Animal signs exist for 1..12 only and are empty otherwise. elevenZoneNumbers steps by
    // 11 from the zone number within 1..35, and zone 12 has none.
    void backAndTailBounds()
    {
        QVERIFY(!isBigBack(6));
        QVERIFY(isBigBack(7));
        QVERIFY(!isBigTail(4));
        QVERIFY(isBigTail(5));
        QCOMPARE(oddEvenWord(3), QStringLiteral("单"));
        QCOMPARE(oddEvenWord(12), QStringLiteral("双"));
        QCOMPARE(sumTail(127), 7);
        QCOMPARE(animalSign(1), QStringLiteral("鼠"));
        QCOMPARE(animalSign(12), QStringLiteral("马"));
        QCOMPARE(animalSign(2), QStringLiteral("猪"));
        QCOMPARE(animalSign(0), QString());
        QCOMPARE(animalSign(13), QString());
        QCOMPARE(listOf(elevenZoneNumbers(1)), (QList<int>{1, 12, 23, 34}));
        QCOMPARE(listOf(elevenZoneNumbers(11)), (QList<int>{11, 22, 33}));
        QCOMPARE(listOf(elevenZoneNumbers(12)), QList<int>());
    }

    // AC value counts the distinct non-zero differences among the ten pairs and subtracts 4. For 1
    // 11 21 31 35 the differences are 4, 10, 14, 20, 24, 30 and 34, seven in all, so AC is 3; five
    // empty cells give 0 - 4 = -4. Consecutive and interval pairs are sorted neighbours differing
    // by 1 and by 2, so 3 5 20 21 22 gives two and one.
    void drawMeasures_data()
    {
        QTest::addColumn<QList<int>>("draw");
        QTest::addColumn<int>("sum");
        QTest::addColumn<int>("spanValue");
        QTest::addColumn<int>("ac");
        QTest::addColumn<int>("consecutive");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QList<int>>("diffs");
        QTest::addColumn<int>("diffMax");
        QTest::addColumn<QString>("letter201");
        QTest::newRow("01 02 03 04 05") << QList<int>{1, 2, 3, 4, 5} << 15 << 4 << 0 << 4 << 0
                                        << QList<int>{1, 1, 1, 1} << 1 << "B";
        QTest::newRow("01 03 05 07 09") << QList<int>{1, 3, 5, 7, 9} << 25 << 8 << 0 << 0 << 4
                                        << QList<int>{2, 2, 2, 2} << 2 << "A";
        QTest::newRow("01 11 21 31 35") << QList<int>{1, 11, 21, 31, 35} << 99 << 34 << 3 << 0
                                        << 0 << QList<int>{10, 10, 10, 4} << 10 << "F";
        QTest::newRow("AC six") << QList<int>{1, 2, 4, 8, 16} << 31 << 15 << 6 << 1 << 1
                                << QList<int>{1, 2, 4, 8} << 8 << "B";
        // Stored order: the neighbour differences follow it, the pairs
        // and the span do not.
        QTest::newRow("stored order") << QList<int>{20, 3, 22, 5, 21} << 71 << 19 << 3 << 2 << 1
                                      << QList<int>{17, 19, 17, 16} << 19 << "D";
        // A difference of 0 is no difference: the AC value of a malformed
        // draw falls below 0.
        QTest::newRow("empty cells") << QList<int>{0, 0, 0, 0, 0} << 0 << 0 << -4 << 0 << 0
                                     << QList<int>{0, 0, 0, 0} << 0 << QString();
        // The empty cell still joins the AC pairs, giving eight distinct differences and AC 4, but
        // any neighbour difference touching it reads 0, and the draw gets no 201 letter.
        QTest::newRow("one empty cell") << QList<int>{3, 0, 9, 12, 30} << 54 << 27 << 4 << 0
                                        << 0 << QList<int>{0, 0, 3, 18} << 18 << QString();
        // Outsized cells of a bad file: the sum holds at the largest int, and
        // the differences of the AC value do not wrap round.
        constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
        // Outsized cells stay out of the span and the neighbour differences but not out of the AC
        // pairs. In the second case, nine distinct differences, four of them beyond int, leave 9 -
        // 4 = 5, and least plus most is -1, so that sum stays 5.
        QTest::newRow("outsized cells") << QList<int>{most, most, 1, 2, 3} << most << 2 << 1 << 2 << 0
                                        << QList<int>{0, 0, 1, 1} << 1 << QString();
        QTest::newRow("opposite outsized cells") << QList<int>{least, most, 1, 2, 3} << 5 << 2 << 5 << 2 << 0
                                                 << QList<int>{0, 0, 1, 1} << 1 << QString();
    }
    void drawMeasures()
    {
        QFETCH(QList<int>, draw);
        QFETCH(int, sum);
        QFETCH(int, spanValue);
        QFETCH(int, ac);
        QFETCH(int, consecutive);
        QFETCH(int, interval);
        QFETCH(QList<int>, diffs);
        QFETCH(int, diffMax);
        QFETCH(QString, letter201);
        const FrontNumbers f = frontOf(draw);
        QCOMPARE(frontSum(f), sum);
        QCOMPARE(span(f), spanValue);
        QCOMPARE(acValue(f), ac);
        QCOMPARE(consecutivePairs(f), consecutive);
        QCOMPARE(intervalPairs(f), interval);
        const NeighbourDiffs nd = neighbourDiffs(f);
        QCOMPARE(listOf(nd.differences), diffs);
        QCOMPARE(nd.sum, std::accumulate(diffs.begin(), diffs.end(), 0));
        QCOMPARE(nd.maximum, diffMax);
        QCOMPARE(pattern201Letter(road201Counts(f)), letter201);
    }

    void acValueOfTicketAsListed()
    {
        // |differences| give 1..4 (AC 0); the signed ones also give -1.
        const FrontNumbers ticket{2, 1, 4, 3, 5};
        QCOMPARE(acValue(ticket), 0);
        // Listed pairs take each later number minus the earlier one, so 2 then 1 gives -1; the
        // distinct values are -1 and 1..4, five in all, so 5 - 4 = 1.
        QCOMPARE(acValue(ticket, Differences::AsListed), 1);
        const FrontNumbers ascending{3, 8, 14, 22, 35};
        QCOMPARE(acValue(ascending, Differences::AsListed), acValue(ascending));
    }

    // A split keeps its numbers in stored order and sums each side: the primes 31, 17 and 2 make
    // 50, against 4 + 33 = 37, and the prime pattern marks each position with 1 or 0. The empty
    // cell in the big split joins neither side, so 2:2 totals four and gets no count letter.
    void splits()
    {
        const FrontNumbers f{31, 4, 17, 2, 33};
        const Split primes = primeSplit(f);
        QCOMPARE(primes.count, 3);
        QCOMPARE(primes.otherCount, 2);
        QCOMPARE(primes.sum, 50);
        QCOMPARE(primes.otherSum, 37);
        QCOMPARE(listOf(primes.numbers), (QList<int>{31, 17, 2}));
        QCOMPARE(primePattern(f), QStringLiteral("10110"));
        QCOMPARE(countLetter(primes.count, primes.otherCount), QStringLiteral("C"));

        const Split big = bigSplit(FrontNumbers{16, 17, 1, 35, 0});
        QCOMPARE(big.count, 2);
        QCOMPARE(big.otherCount, 2); // the empty cell is neither
        QCOMPARE(countLetter(big.count, big.otherCount), QString());

        const Split odd = oddSplit(f);
        QCOMPARE(countText({odd.count, odd.otherCount}), QStringLiteral("3:2"));
        QCOMPARE(odd.otherSum, 6);

        const Split backBig = bigSplit(BackNumbers{6, 7});
        QCOMPARE(backLetter(backBig.count, backBig.otherCount), QStringLiteral("B"));
        const Split backOdd = oddSplit(BackNumbers{2, 12});
        QCOMPARE(backLetter(backOdd.count, backOdd.otherCount), QStringLiteral("A"));
        QCOMPARE(backSum(BackNumbers{11, 12}), 23);
    }

    // countLetter names five-number splits from A for 5:0 to F for 0:5, one letter per step of the
    // second count. backLetter names two-number splits, A for 0:2 and C for 2:0. Any other total,
    // or a negative count, gets no letter.
    void splitLetters_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("back");
        QTest::newRow("5:0") << 5 << 0 << "A" << QString();
        QTest::newRow("0:5") << 0 << 5 << "F" << QString();
        QTest::newRow("2:3") << 2 << 3 << "D" << QString();
        QTest::newRow("0:2") << 0 << 2 << QString() << "A";
        QTest::newRow("2:0") << 2 << 0 << QString() << "C";
        QTest::newRow("0:0") << 0 << 0 << QString() << QString();
        QTest::newRow("6:-1") << 6 << -1 << QString() << QString();
    }
    void splitLetters()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, count);
        QFETCH(QString, back);
        QCOMPARE(countLetter(first, second), count);
        QCOMPARE(backLetter(first, second), back);
    }

    // Road and heat letters come from separate lists of patterns, so the same counts get different
    // letters, and a pattern missing from a list, such as 410 for roads or 023 for heat, gets
    // none.
    void patternLetters_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("heat");
        QTest::newRow("122") << 1 << 2 << 2 << "A" << "C";
        QTest::newRow("221") << 2 << 2 << 1 << "D" << "A";
        QTest::newRow("311") << 3 << 1 << 1 << "H" << "B";
        QTest::newRow("203") << 2 << 0 << 3 << "P" << "L";
        QTest::newRow("041") << 0 << 4 << 1 << "J" << "P";
        QTest::newRow("410") << 4 << 1 << 0 << QString() << "M";
        QTest::newRow("302") << 3 << 0 << 2 << QString() << "E";
        QTest::newRow("023") << 0 << 2 << 3 << "G" << QString();
        QTest::newRow("014") << 0 << 1 << 4 << "M" << QString();
        QTest::newRow("500") << 5 << 0 << 0 << QString() << QString();
        QTest::newRow("000") << 0 << 0 << 0 << QString() << QString();
    }
    void patternLetters()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(QString, road);
        QFETCH(QString, heat);
        QCOMPARE(pattern201Letter(Road201Counts{a, b, c}), road);
        QCOMPARE(heatPatternLetter(HeatCounts{a, b, c}), heat);
    }

    void road201CountsInOrderTwoZeroOne()
    {
        // 10 is 0路 by its last digit although 10 mod 3 is 1.
        QCOMPARE(road201Counts(FrontNumbers{10, 35, 11, 20, 2}), (Road201Counts{2, 2, 1}));
        // The roads 0, 2, 1, 0, 2 give two 2s, two 0s and one 1. The pattern index counts from 1,
        // so index 4 is the fourth letter, D.
        QCOMPARE(pattern201Index(Road201Counts{2, 2, 1}), 4);
        QCOMPARE(letterOfIndex(4), QStringLiteral("D"));
    }

    // sameTails lists each tail shared by two or more numbers, distinctTails lists each tail once,
    // and distinctSum adds the latter. 30 3 10 13 9 has tails 0, 3, 0, 3, 9, so groups 0 and 3 and
    // a sum of 12. Empty cells add no tail 0.
    void tails_data()
    {
        QTest::addColumn<QList<int>>("draw");
        QTest::addColumn<QList<int>>("sameTails");
        QTest::addColumn<QList<int>>("distinct");
        QTest::addColumn<int>("distinctSum");
        QTest::newRow("01 11 21 31 35") << QList<int>{1, 11, 21, 31, 35} << QList<int>{1}
                                        << QList<int>{1, 5} << 6;
        QTest::newRow("01 11 21 24 35") << QList<int>{1, 11, 21, 24, 35} << QList<int>{1}
                                        << QList<int>{1, 4, 5} << 10;
        QTest::newRow("two groups") << QList<int>{30, 3, 10, 13, 9} << QList<int>{0, 3}
                                    << QList<int>{0, 3, 9} << 12;
        QTest::newRow("all apart") << QList<int>{1, 2, 3, 4, 5} << QList<int>{}
                                   << QList<int>{1, 2, 3, 4, 5} << 15;
        QTest::newRow("empty cells") << QList<int>{0, 0, 0, 0, 0} << QList<int>{} << QList<int>{}
                                     << 0;
    }
    void tails()
    {
        QFETCH(QList<int>, draw);
        QFETCH(QList<int>, sameTails);
        QFETCH(QList<int>, distinct);
        QFETCH(int, distinctSum);
        const TailMeasures m = tailMeasures(frontOf(draw));
        QCOMPARE(listOf(m.sameTails), sameTails);
        QCOMPARE(m.sameTailGroupCount(), int(sameTails.size()));
        QCOMPARE(listOf(m.distinctTails), distinct);
        QCOMPARE(m.distinctSum, distinctSum);
        int counted = 0;
        for (int t : distinct)
            counted += m.counts[size_t(t)];
        // The counts array holds nothing outside the listed tails, so its total equals the counts
        // of the distinct tails alone; for empty cells both totals are 0.
        QCOMPARE(std::accumulate(m.counts.begin(), m.counts.end(), 0), counted);
    }

    // fiveZoneCounts and columnZoneCounts index by zone number and leave slot 0 at 0. The cells 0
    // and 36 are counted nowhere, so five cells can total fewer than five.
    void zoneCounts()
    {
        QCOMPARE(listOf(fiveZoneCounts(FrontNumbers{7, 8, 14, 29, 35})),
                 (QList<int>{0, 1, 2, 0, 0, 2}));
        QCOMPARE(listOf(columnZoneCounts(FrontNumbers{11, 12, 22, 23, 35})),
                 (QList<int>{0, 1, 2, 2}));
        // Empty cells and a number past the game land in no zone.
        QCOMPARE(listOf(fiveZoneCounts(FrontNumbers{0, 36, 0, 0, 1})),
                 (QList<int>{0, 1, 0, 0, 0, 0}));
        const auto eleven = elevenZoneCounts(FrontNumbers{1, 12, 34, 0, 36});
        QCOMPARE(eleven[1], 3);
        QCOMPARE(std::accumulate(eleven.begin(), eleven.end(), 0), 3);
        QCOMPARE(countText({1, 0, 2, 1, 1}), QStringLiteral("1:0:2:1:1"));
    }

    void omissionClasses_data()
    {
        QTest::addColumn<int>("omission");
        QTest::addColumn<int>("cls");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("9") << 9 << 9;
        QTest::newRow("10") << 10 << 10;
        QTest::newRow("27") << 27 << 10;
        QTest::newRow("negative") << -1 << 0;
    }
    // omissionClass keeps 0..9 as they are, caps every omission from 10 up at 10 and treats a
    // negative omission as 0.
    void omissionClasses()
    {
        QFETCH(int, omission);
        QFETCH(int, cls);
        QCOMPARE(omissionClass(omission), cls);
    }

    // repeats returns the first draw's numbers also found in the second, in the first draw's
    // order, so 30 and 5 drop out.
    void repeatsKeepStoredOrder()
    {
        QCOMPARE(listOf(repeats(FrontNumbers{30, 5, 17, 2, 9}, FrontNumbers{2, 9, 11, 17, 33})),
                 (QList<int>{17, 2, 9}));
        // Empty cells in both draws are no repeat.
        QCOMPARE(repeats(FrontNumbers{0, 0, 0, 0, 0}, FrontNumbers{0, 0, 0, 0, 0}).size, 0);
    }

    // remainderCounts returns nine slots, one per remainder. With divisor 3, the numbers 9, 18 and
    // 27 leave 0, 1 leaves 1 and 5 leaves 2. Empty cells count nowhere, and a divisor of 2 gives
    // nine zeros for this draw.
    void remainders()
    {
        const FrontNumbers f{9, 18, 27, 1, 5};
        QCOMPARE(listOf(remainderCounts(f, 3)), (QList<int>{3, 1, 1, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(listOf(remainderCounts(f, 9)), (QList<int>{3, 1, 0, 0, 0, 1, 0, 0, 0}));
        QCOMPARE(listOf(remainderCounts(FrontNumbers{}, 3)), QList<int>(9, 0));
        QCOMPARE(listOf(remainderCounts(f, 2)), QList<int>(9, 0));
    }
};

QTEST_GUILESS_MAIN(NumberAttributesTest)
#include "NumberAttributes_test.moc"
