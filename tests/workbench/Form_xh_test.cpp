/*
 * Drives the Form_xh dialog from the main Form33 window. Each 选号_N button opens the dialog for
 * position N, the Check1_K boxes tick numbers, and Command1 writes the ticked numbers into that
 * position's Text43_N box. Command2 leaves the text as it was. Command3 ticks a proposal built
 * from the installed draw history. The dialog is created and destroyed while a test runs, so it is
 * looked up afresh on every use.
 */
#include "workbench/Form_xh.h"

#include "support/TestProgramFolder.h"

#include <QCheckBox>
#include <QTest>
#include <limits>

#include "WorkbenchWindowHelpers.h"

class Form_xhTest : public WorkbenchTest
{
    Q_OBJECT

    static Form_xh *dialog() { return qobject_cast<Form_xh *>(WindowRegistry::instance().loaded("Form_xh")); }
    // Ticked boxes come back as their index plus one: pressing Check1_0, Check1_6 and Check1_11
    // yields 1, 7 and 12.
    static QList<int> pickedNumbers() { return ticked(dialog(), QStringLiteral("Check1"), 0, 34, 1); }

private slots:
    // Runs after every test, so a dialog left open by a failed check does not carry into the next
    // test.
    void cleanup()
    {
        WorkbenchWindows::close(QStringLiteral("Form_xh"));
        WorkbenchWindows::close();
    }

    void confirmWritesTheListAndReopeningReadsIt()
    {
        WorkbenchWindows::loadShippedHistory();
        Form33 *w = WorkbenchWindows::open();
        press(w, QStringLiteral("选号_2"));
        QVERIFY(dialog());
        QCOMPARE(dialog()->windowTitle(), QStringLiteral("选号"));
        QVERIFY(!(dialog()->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(pickedNumbers(), QList<int>{});
        for (int n : {1, 7, 12})
            press(dialog(), QStringLiteral("Check1_%1").arg(n - 1));
        press(dialog(), QStringLiteral("Command1"));
        QTRY_VERIFY(!dialog());
        // The numbers 1, 7 and 12 are written zero-padded, and each one is followed by a space.
        QCOMPARE(textOf(w, QStringLiteral("Text43_2")), QStringLiteral("01 07 12 "));

        press(w, QStringLiteral("选号_2"));
        QCOMPARE(pickedNumbers(), (QList<int>{1, 7, 12}));
        // Unticking 1 and leaving with Command2 must not change the text that the earlier Command1
        // wrote.
        press(dialog(), QStringLiteral("Check1_0"));
        press(dialog(), QStringLiteral("Command2"));
        QCOMPARE(textOf(w, QStringLiteral("Text43_2")), QStringLiteral("01 07 12 "));
    }

    // A second 选号 while the dialog is open shows that position's list and
    // writes back into it; the first list keeps its numbers.
    void secondPickButtonWritesIntoItsOwnList()
    {
        WorkbenchWindows::loadShippedHistory();
        Form33 *w = WorkbenchWindows::open();
        setText(w, QStringLiteral("Text43_0"), QStringLiteral("01 02 "));
        setText(w, QStringLiteral("Text43_5"), QStringLiteral("03 04 20 "));
        press(w, QStringLiteral("选号_0"));
        // This tick of 5 for position 0 is never confirmed; the unchanged Text43_0 below shows
        // that switching to 选号_5 drops it.
        press(dialog(), QStringLiteral("Check1_4"));
        press(w, QStringLiteral("选号_5"));
        QCOMPARE(dialog()->pickPosition(), 5);
        QCOMPARE(pickedNumbers(), (QList<int>{3, 4, 20}));
        // The back numbers show 01 to 12 only; a number above stays ticked and is written back.
        QVERIFY(!child(dialog(), QStringLiteral("Check1_12"))->isVisibleTo(dialog()));
        QVERIFY(child(dialog(), QStringLiteral("Check1_11"))->isVisibleTo(dialog()));
        // Check1_5 adds 6, which lands in ascending order between 04 and 20.
        press(dialog(), QStringLiteral("Check1_5"));
        press(dialog(), QStringLiteral("Command1"));
        QCOMPARE(textOf(w, QStringLiteral("Text43_0")), QStringLiteral("01 02 "));
        QCOMPARE(textOf(w, QStringLiteral("Text43_5")), QStringLiteral("03 04 06 20 "));
        QTRY_VERIFY(!dialog());
        // Position 1 shows boxes above 12 again.
        press(w, QStringLiteral("选号_1"));
        QVERIFY(child(dialog(), QStringLiteral("Check1_12"))->isVisibleTo(dialog()));
    }

    void proposalAroundTheCentre_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<int>>("values"); // the column's last eleven values
        QTest::addColumn<QList<int>>("expected");
        // Ten 18s and one 19 sum to 199; the expected eleven numbers run from 14 to 24, five
        // either side of 19.
        QList<int> sum199(10, 18);
        sum199 << 19;
        QTest::newRow("sum 199") << 1 << sum199 << QList<int>{14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
        // The range starts at 1, so the numbers around 3 are cut off below and only 1 to 8 remain.
        QTest::newRow("centre 3") << 0 << QList<int>(11, 3) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QList<int> centre9(10, 9);
        centre9 << 0;
        // The back numbers stop at 12, so the expected list keeps just the nine numbers 4 to 12.
        QTest::newRow("back, centre 9") << 5 << centre9 << QList<int>{4, 5, 6, 7, 8, 9, 10, 11, 12};
        QTest::newRow("fewer draws") << 4 << QList<int>{35, 35} << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        // Values at the int maximum give an empty proposal.
        QTest::newRow("outsized numbers of a bad file") << 2 << QList<int>(11, std::numeric_limits<int>::max())
                                                        << QList<int>{};
    }
    void proposalAroundTheCentre()
    {
        QFETCH(int, position);
        QFETCH(QList<int>, values);
        QFETCH(QList<int>, expected);
        QList<QList<int>> draws;
        // Every draw is 1 to 7 with only the tested position replaced, so only that column varies
        // across the history.
        for (int value : values) {
            QList<int> draw{1, 2, 3, 4, 5, 6, 7};
            draw[position] = value;
            draws << draw;
        }
        installDraws(draws);
        Form33 *w = WorkbenchWindows::open();
        press(w, QStringLiteral("选号_%1").arg(position));
        // Number 34 is ticked first and is in no expected list, so Command3 replaces the existing
        // ticks rather than adding to them.
        press(dialog(), QStringLiteral("Check1_33"));
        press(dialog(), QStringLiteral("Command3"));
        QCOMPARE(pickedNumbers(), expected);
    }
};

QTEST_MAIN(Form_xhTest)
#include "Form_xh_test.moc"
