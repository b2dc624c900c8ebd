/*
 * Checks the condition control table against itself and its design state. Control names must be
 * unique, and every name used by conditionRows, frontTestSwitches and the pattern lists must be a
 * control of conditionControls. Chosen design texts and captions must hold the listed values.
 * Selecting an option in a ControlValues copy must untick the other members of its group and leave
 * options outside that group alone.
 */
#include "workbench/ConditionControls.h"

#include <QSet>
#include <QTest>

class ConditionControlsTest : public QObject
{
    Q_OBJECT
private slots:
    // Every name the tests read is one control of the table, and no name is
    // used twice (bound arrays are shared between pages).
    void namesAreUniqueAndComplete()
    {
        QSet<QString> names;
        // A name met twice fails at its second occurrence, and the name is printed as the failure
        // message.
        for (const ConditionControl &control : conditionControls()) {
            QVERIFY2(!names.contains(control.name), qPrintable(control.name));
            names.insert(control.name);
        }
        const ConditionRows &rows = conditionRows();
        // The range-row lists are joined into one list so that a single loop checks the switch,
        // lower and upper names of every row.
        QList<RangeRow> ranges = rows.common + rows.zones + rows.tails + rows.omissions + rows.positions
            + rows.neighbourDiffs + rows.roads201 + rows.heat + rows.backZone;
        ranges << rows.sameTailGroups;
        // remainders is indexed by divisor, and entry d must hold exactly d rows, for example 9
        // rows for entry 9. Entries below 3 are never read here.
        for (int d = 3; d <= 9; ++d) {
            QCOMPARE(rows.remainders[size_t(d)].size(), d);
            ranges += rows.remainders[size_t(d)];
        }
        for (const RangeRow &row : ranges)
            for (const QString &name : {row.switchName, row.lower, row.upper})
                QVERIFY2(names.contains(name), qPrintable(name));
        // Parity and prime choices each name a switch and two option controls, and all three must
        // exist.
        for (const PositionChoice &choice : rows.parity + rows.prime)
            for (const QString &name : {choice.switchName, choice.firstOption, choice.secondOption})
                QVERIFY2(names.contains(name), qPrintable(name));
        for (const FrontTestSwitch &test : frontTestSwitches())
            QVERIFY2(names.contains(test.switchName), qPrintable(test.switchName));
        for (const QString &name : rows.patterns201)
            QVERIFY(names.contains(name));
        for (const QString &name : rows.heatPatterns)
            QVERIFY(names.contains(name));
        // The common and omission tables have fixed sizes of 16 and 12 rows, so adding or dropping
        // a row fails here.
        QCOMPARE(rows.common.size(), 16);
        QCOMPARE(rows.omissions.size(), 12);
    }

    void designValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("design");
        QTest::newRow("sum lower") << "Text5_0" << "38";
        QTest::newRow("repeat upper") << "Text1_9" << "2";
        QTest::newRow("neighbour sum") << "Text5_5" << "1";
        QTest::newRow("tail 6 upper") << "Text36_13" << "2";
        QTest::newRow("omission 10 upper") << "Text37_21" << "3";
        QTest::newRow("zone 4 upper") << "Text12_3" << "0";
        QTest::newRow("remainder 9 8 upper") << "Text9_17" << "3";
        QTest::newRow("cold upper") << "Text14_10" << "3";
        QTest::newRow("hot lower") << "Text18_3" << "0";
        QTest::newRow("back sum upper") << "hz_c_1" << "23";
        // Switches and options read back as text, "0" when unticked and "1" when selected.
        QTest::newRow("switch unticked") << "hz" << "0";
        QTest::newRow("odd selected") << "Option3_0" << "1";
        QTest::newRow("prime selected") << "Option1_3" << "1";
        QTest::newRow("composite not") << "Option1_2" << "0";
        QTest::newRow("and selected") << "与_201" << "1";
        // A text box with no design text reads back as an empty string, not as "0".
        QTest::newRow("group list") << "Text39" << "";
    }
    void designValues()
    {
        QFETCH(QString, name);
        QFETCH(QString, design);
        QCOMPARE(ControlValues::design().text(name), design);
    }

    void captions()
    {
        // Linear lookup by control name. An unknown name yields an empty caption, so a wrong name
        // fails the comparison instead of crashing.
        const auto caption = [](const QString &name) {
            for (const ConditionControl &control : conditionControls())
                if (control.name == name)
                    return control.caption;
            return QString();
        };
        QCOMPARE(caption("Check18_1"), QStringLiteral("B:212"));
        QCOMPARE(caption("Check17_11"), QStringLiteral("L:203"));
        QCOMPARE(caption("Check7_7"), QStringLiteral("除8余7"));
        QCOMPARE(caption("首尾差"), QStringLiteral("跨度:"));
        QCOMPARE(caption("位差缩号"), QStringLiteral("邻位差缩号"));
    }

    void selectingClearsTheGroup()
    {
        ControlValues values = ControlValues::design();
        values.select("Option2_4");
        QVERIFY(values.checked("Option2_4"));
        QVERIFY(!values.checked("Option2_3"));
        // Option2_0 stays checked, so it is not in the group that holds Option2_3 and Option2_4,
        // despite the shared Option2_ prefix.
        QVERIFY(values.checked("Option2_0"));
        // 或 and 与 form one group, while 与_201 lies outside it and keeps its design selection.
        values.select("或");
        QVERIFY(!values.checked("与"));
        QVERIFY(values.checked("与_201"));
    }
};

QTEST_GUILESS_MAIN(ConditionControlsTest)
#include "ConditionControls_test.moc"
