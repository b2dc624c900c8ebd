/*
 * Exercises the navigation helpers on fixed inputs. It steps a Zoom in and out from its default
 * value, moves to the next or previous number with wraparound inside a Zone, and turns a typed
 * search answer into a number of the zone. The search slot is data-driven: each row picks the
 * zone, whether the prompt was cancelled and the text, and expects 0 when no number results.
 */
#include "probe/kline/compute/Navigation.h"

#include <QTest>

using namespace KLine;

class NavigationTest : public QObject
{
    Q_OBJECT
private slots:
    // From the default Zoom, each zoom-out lowers the step by one to a floor of 1 and widens the
    // span by 2 twice, then by 4. Each zoom-in raises the step by one and narrows the span by 2.
    void zoomFromTheLoadValues()
    {
        Zoom out;
        QList<std::pair<int, int>> outs;
        for (int i = 0; i < 4; ++i) {
            out = zoomedOut(out);
            outs << std::pair{out.step, out.span};
        }
        QCOMPARE(outs, (QList<std::pair<int, int>>{{2, 42}, {1, 44}, {1, 48}, {1, 52}}));

        const Zoom once = zoomedIn(Zoom{});
        const Zoom twice = zoomedIn(once);
        QCOMPARE(std::pair(once.step, once.span), std::pair(4, 38));
        QCOMPARE(std::pair(twice.step, twice.span), std::pair(5, 36));
        // Neither bound the span.
        QCOMPARE(zoomedIn({30, 1}).span, -1);
    }

    void numbersGoRoundTheZone()
    {
        // Wrapping depends on the zone: 35 is the front zone's last number and 12 the back zone's,
        // so 12 steps to 1 only in the back zone.
        QCOMPARE(nextNumber(35, Zone::front()), 1);
        QCOMPARE(previousNumber(1, Zone::front()), 35);
        QCOMPARE(nextNumber(12, Zone::back()), 1);
        QCOMPARE(previousNumber(1, Zone::back()), 12);
        QCOMPARE(nextNumber(12, Zone::front()), 13);
    }

    void searchAnswers_data()
    {
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("number"); // 0: none
        QTest::newRow("7") << false << false << "7" << 7;
        // A leading number is taken despite trailing letters. A point is accepted only when the
        // value stays whole, so 3.0 gives 3 and 3.5 gives nothing.
        QTest::newRow("leading number") << false << false << " 12abc" << 12;
        QTest::newRow("35") << false << false << "35" << 35;
        QTest::newRow("36") << false << false << "36" << 0;
        QTest::newRow("0") << false << false << "0" << 0;
        QTest::newRow("negative") << false << false << "-3" << 0;
        QTest::newRow("empty") << false << false << "" << 0;
        QTest::newRow("text") << false << false << "abc" << 0;
        QTest::newRow("fraction") << false << false << "3.5" << 0;
        QTest::newRow("whole with a point") << false << false << "3.0" << 3;
        QTest::newRow("cancelled") << false << true << "" << 0;
        QTest::newRow("back 12") << true << false << "12" << 12;
        QTest::newRow("back 13") << true << false << "13" << 0;
    }
    void searchAnswers()
    {
        QFETCH(bool, back);
        QFETCH(bool, cancelled);
        QFETCH(QString, answer);
        QFETCH(int, number);
        // Cancellation is passed as nullopt, not as an empty string, so the cancelled row and the
        // empty row test different inputs.
        const std::optional<QString> given = cancelled ? std::nullopt : std::optional<QString>(answer);
        QCOMPARE(searchedNumber(given, back ? Zone::back() : Zone::front()).value_or(0), number);
    }
};

QTEST_APPLESS_MAIN(NavigationTest)
#include "Navigation_test.moc"
