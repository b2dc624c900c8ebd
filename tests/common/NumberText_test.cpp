/*
 * Data-driven tests pin down how text becomes a number and a number becomes text. They cover
 * numberFromText reading a leading number, numberToText and blankNumber writing a double, and
 * intFromText and roundedToInt rounding halves to even and clamping to int. They also check that
 * Cell keeps an empty cell apart from zero. Each _data slot builds a table with named columns.
 * QTest then runs the matching slot once per row, and that slot fetches the row's values by column
 * name.
 */
#include "common/Cell.h"
#include "common/NumberText.h"

#include <QTest>
#include <limits>

class NumberTextTest : public QObject
{
    Q_OBJECT
private slots:
    // Blanks, tabs and line feeds are skipped even between digits, so " 1 2 3" reads 123, but a
    // carriage return, a quote or any other character ends the number. Text with no digits, a lone
    // sign, or an exponent that overflows such as "1e999" gives 0.
    void readsLeadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "2005001" << 2005001.0;
        QTest::newRow("number then quote") << "12\"" << 12.0;
        QTest::newRow("quote first") << "\"12" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("blanks inside") << " 1 2 3" << 123.0;
        QTest::newRow("tab and line feed") << "\t4\n5x" << 45.0;
        QTest::newRow("carriage return stops") << "4\r5" << 4.0;
        QTest::newRow("sign") << "-7" << -7.0;
        QTest::newRow("plus sign") << "+7" << 7.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("decimal") << "10.5" << 10.5;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("negative point") << "-.25" << -0.25;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("exponent sign") << "25E-1" << 2.5;
        // An exponent marker with no digits after it is dropped, so "3e" still reads 3 instead of
        // failing the whole number.
        QTest::newRow("bare exponent") << "3e" << 3.0;
        QTest::newRow("two points") << "1.2.3" << 1.2;
        QTest::newRow("leading zero") << "05" << 5.0;
        QTest::newRow("chinese after") << "12期" << 12.0;
        QTest::newRow("overflow") << "1e999" << 0.0;
    }
    void readsLeadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(numberFromText(text), value);
    }

    // Values print at up to fifteen significant digits. That makes 0.1 + 0.2 print "0.3" and
    // negative zero print "0". A sixteen-digit whole number such as 1e15 switches to an exponent
    // with its sign and two digits.
    void writesShortestForm_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("issue") << 2005001.0 << "2005001";
        QTest::newRow("small") << 7.0 << "7";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("fraction") << 0.5 << "0.5";
        QTest::newRow("negative") << -3.25 << "-3.25";
        QTest::newRow("rounding noise") << 0.1 + 0.2 << "0.3";
        QTest::newRow("negative whole") << -40.0 << "-40";
        QTest::newRow("fifteen digits") << 999999999999999.0 << "999999999999999";
        QTest::newRow("sixteen digits take an exponent") << 1e15 << "1e+15";
    }
    void writesShortestForm()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(numberToText(value), text);
    }

    // The sign's place holds a blank for a number that is not negative.
    void writesWithLeadingBlank_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 7.0 << " 7";
        QTest::newRow("no zero before the point") << 0.33 << " .33";
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("negative: the minus takes the blank's place") << -3.0 << "-3";
        QTest::newRow("negative fraction") << -0.5 << "-.5";
    }
    void writesWithLeadingBlank()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(blankNumber(value), text);
    }

    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4 and -1.5 goes to -2.
    // A value past int's range, like 9e99, clamps to the largest int instead of wrapping.
    void roundsHalvesToEven()
    {
        QCOMPARE(intFromText(u"2.5"), 2);
        QCOMPARE(intFromText(u"3.5"), 4);
        QCOMPARE(intFromText(u"-1.5"), -2);
        QCOMPARE(intFromText(u"9e99"), std::numeric_limits<int>::max());
    }

    void roundedToIntHoldsWithinInt_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("number");
        QTest::newRow("half to even") << 2.5 << 2;
        QTest::newRow("negative half") << -1.5 << -2;
        // Both ends of int's range are checked, 1e10 against max and -1e12 against min, and NaN
        // must come out 0.
        QTest::newRow("above int") << 1e10 << std::numeric_limits<int>::max();
        QTest::newRow("below int") << -1e12 << std::numeric_limits<int>::min();
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    // The same table drives Cell::number, so a cell holding any double, even NaN or one past int's
    // range, must yield the same int as roundedToInt.
    void roundedToIntHoldsWithinInt()
    {
        QFETCH(double, value);
        QFETCH(int, number);
        QCOMPARE(roundedToInt(value), number);
        // A table cell read from a bad file gives the same whole number.
        QCOMPARE(Cell(value).number(), number);
    }

    // A default Cell is empty and reads as 0.0. It shows no text, while a Cell holding 0 shows
    // "0", and the two compare unequal.
    void cellKeepsEmptyApartFromZero()
    {
        const Cell empty;
        const Cell zero(0);
        QVERIFY(empty.isEmpty());
        QCOMPARE(empty.value(), 0.0);
        QCOMPARE(empty.text(), QString());
        QVERIFY(!zero.isEmpty());
        QCOMPARE(zero.text(), QStringLiteral("0"));
        QVERIFY(!(empty == zero));
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication, which is enough since none of these tests makes a
// widget.
QTEST_GUILESS_MAIN(NumberTextTest)
#include "NumberText_test.moc"
