/*
 * Drives the interval-code window, Form3, through its widgets on small hand-built histories and on
 * the shipped history, checking the data list, the number grid, the two-apart query and the chart
 * span keys. Each test installs a history with useHistory or a sibling helper before constructing
 * the window from openedHistory, so the history must be set first. The data list MSFlexGrid1 holds
 * a header row plus one row per draw of the range, while the grid MSFlexGrid3 holds a row per draw
 * of the whole history. Controls are found by object name through child, so renaming a control
 * breaks these lookups.
 */
#include "analysis/interval/Form3.h"
#include "common/HistoryAttributes.h"
#include "history/AppState.h"
#include "platform/DigitDisplay.h"
#include "platform/Twips.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/TestProgramFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// The draws the window's rules are told by, one per row; 01 02 05 06 09
// carries the back numbers 11 12.
const QList<QList<int>> WorkedDraws{
    {3, 5, 7, 20, 30, 1, 2},   {3, 5, 20, 22, 30, 1, 2}, {1, 3, 5, 20, 22, 1, 2}, {1, 3, 20, 22, 24, 1, 2},
    {3, 4, 5, 20, 30, 1, 2},   {1, 2, 5, 6, 9, 11, 12},  {5, 7, 9, 20, 30, 1, 2}, {3, 4, 5, 6, 7, 1, 2},
    {7, 5, 3, 20, 30, 1, 2}, // stored falling
};
}

class Form3Test : public QObject
{
    Q_OBJECT
private slots:
    void loadShowsTheDataList()
    {
        // The nine worked draws get issues 2020001 to 2020009, so the title names the ninth issue
        // and the span starts at 9.
        useHistory(tableOfRows(WorkedDraws));
        Form3 window(openedHistory());
        QCOMPARE(window.objectName(), QStringLiteral("Form3"));
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("间隔码分析--第2020009期(总第9期)          ")));
        QCOMPARE(window.ChartSpan, 9);
        QCOMPARE(child<QLabel>(window, "attributeLabel")->text(), QStringLiteral("间隔码:"));
        QCOMPARE(child<QLineEdit>(window, "Text2")->text(), QStringLiteral("3"));
        QCOMPARE(child<QLabel>(window, "Label10")->text(),
                 QStringLiteral("说明：间隔码是指号码间隔出现，组数是间隔码出现的对数;右表中是后两期数据在以往开奖号码中的下期的分布情况。"));
        // No close button and no hint under the side table.
        QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("关闭")));
        QVERIFY(!window.findChild<QLabel *>(QStringLiteral("hintLabel")));
        QVERIFY(!window.findChild<QLabel *>(QStringLiteral("Label11")));

        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        // Nine draws plus the header row make 10 rows.
        QCOMPARE(list.rows(), 10);
        QCOMPARE(gridRow(list, 0), (QStringList{"期数", "开奖号码", "间隔号码", "总个数", "组数"}));
        // Row 6 is the only draw whose back numbers are not 01 02; they follow the front numbers
        // after a plus sign.
        QCOMPARE(gridRow(list, 6).mid(0, 2), (QStringList{"2020006", "01 02 05 06 09  + 11 12 "}));
        QCOMPARE(list.columnWidth(2), 1500);
        QCOMPARE(list.cellAlignment(1, 2), Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));

        // Every view stands 400 twips below the tab strip's top.
        const int viewTop = Twips::toPixels(720 + 400);
        QCOMPARE(list.geometry().top(), viewTop);
        QCOMPARE(child<QWidget>(window, "MSFlexGrid3")->geometry().top(), viewTop);
        // Picture1 sits on tab 2, so its position is read after choosing that tab.
        window.chooseTab(2);
        QCOMPARE(child<QWidget>(window, "Picture1")->geometry().top(), viewTop);
        QCOMPARE(gridRow(*child<FlexGrid>(window, "MSFlexGrid2"), 0), (QStringList{"种类", "出现个数"}));
    }

    // Each worked draw's row of the data list (columns 2 .. 4) and the
    // numbers its grid row marks.
    void workedDraws_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QList<int>>("marked");
        // Row 1 has 3, 5 and 7 chained two apart: three numbers, two pairs; row 3 chains 1-3-5 and
        // 20-22 for five numbers and three pairs.
        QTest::newRow("03 05 07 20 30") << 1 << QStringList{" 3 5 7", "3", "2"} << QList<int>{3, 5, 7};
        QTest::newRow("03 05 20 22 30") << 2 << QStringList{" 3 5 20 22", "4", "2"} << QList<int>{3, 5, 20, 22};
        QTest::newRow("01 03 05 20 22") << 3 << QStringList{" 1 3 5 20 22", "5", "3"} << QList<int>{1, 3, 5, 20, 22};
        QTest::newRow("01 03 20 22 24") << 4 << QStringList{" 1 3 20 22 24", "5", "3"} << QList<int>{1, 3, 20, 22, 24};
        // 3 and 5 are two apart with 4 between them.
        QTest::newRow("03 04 05 20 30") << 5 << QStringList{"", "", ""} << QList<int>{};
        // 09 and the back number 11 are no pair.
        QTest::newRow("01 02 05 06 09 + 11 12") << 6 << QStringList{"", "", ""} << QList<int>{};
        // Row 8 holds every number from 3 to 7, so each two-apart pair has its middle number drawn
        // too.
        QTest::newRow("03 04 05 06 07") << 8 << QStringList{"", "", ""} << QList<int>{};
        // The list takes the places as stored, the grid the values.
        QTest::newRow("07 05 03 stored falling") << 9 << QStringList{"", "", ""} << QList<int>{3, 5, 7};
    }
    void workedDraws()
    {
        QFETCH(int, row);
        useHistory(tableOfRows(WorkedDraws));
        Form3 window(openedHistory());
        // mid(2) drops the issue and draw columns, leaving the interval numbers, their total and
        // the pair count.
        QTEST(gridRow(*child<FlexGrid>(window, "MSFlexGrid1"), row).mid(2), "columns");
        const FlexGrid &grid = *child<FlexGrid>(window, "MSFlexGrid3");
        QTEST(redColumns(grid, row), "marked");
        // Only the front numbers are written.
        int written = 0;
        // Columns 1 to 35 give one cell per number; exactly five filled cells mean the back
        // numbers are not written there.
        for (int n = 1; n <= 35; ++n)
            written += !grid.text(row, n).isEmpty();
        QCOMPARE(written, 5);
        // Row 6's back numbers 11 and 12 would land in columns 11 and 12, so both cells must stay
        // empty.
        if (row == 6)
            QCOMPARE((QStringList{grid.text(row, 11), grid.text(row, 12)}), (QStringList{"", ""}));
    }

    void queryOfNumbersTwoApart_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second"); // empty: as Text1 sets it
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("marked");
        // 05 07 09 20 30 counts once; 07 05 03 not at all.
        QTest::newRow("05 and 07") << "5" << "" << 2 << QList<int>{1, 7};
        // Text2 is overwritten to 5 after Text1 sets 7; only row 9, where 7 is stored before 5,
        // matches, and row 1's ascending 3 5 7 does not.
        QTest::newRow("07 and 05 in the falling row") << "7" << "5" << 1 << QList<int>{9};
        QTest::newRow("20 and 22") << "20" << "" << 3 << QList<int>{2, 3, 4};
    }
    void queryOfNumbersTwoApart()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        useHistory(tableOfRows(WorkedDraws));
        Form3 window(openedHistory());
        QLineEdit *text2 = child<QLineEdit>(window, "Text2");
        child<QLineEdit>(window, "Text1")->setText(first);
        // Typing in Text1 rewrites Text2 to that number plus two, e.g. 20 gives 22.
        QCOMPARE(text2->text(), QString::number(first.toInt() + 2));
        if (!second.isEmpty())
            text2->setText(second);
        // The hit count shows on Digital1 and the hit rows are marked in the data list.
        click(window, "查询");
        QTEST(child<DigitDisplay>(window, "Digital1")->value(), "count");
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        QTEST(markedDraws(list), "marked");
    }

    // Without key preview A and D act only when no control of the window
    // takes them.
    void keysReachTheWindowOnly()
    {
        // With 41 draws the span set at load is 40.
        useHistoryOfSize(41);
        Form3 window(openedHistory());
        window.chooseTab(2);
        QLineEdit *box = child<QLineEdit>(window, "Text1");
        box->setText(QString());
        // The focused box takes A as text, so the span stays at 40.
        QTest::keyClick(box, Qt::Key_A);
        QCOMPARE(box->text(), QStringLiteral("a"));
        QCOMPARE(window.ChartSpan, 40);
        // Sent to the window, A shortens the span by one, and the chart then draws one circle per
        // charted draw.
        QTest::keyClick(&window, Qt::Key_A);
        QCOMPARE(window.ChartSpan, 39);
        QCOMPARE(circles(window), size_t(39));
        QTest::keyClick(&window, Qt::Key_D);
        // The first D brings the span back to 40; the second leaves it at 40.
        QTest::keyClick(&window, Qt::Key_D);
        QCOMPARE(window.ChartSpan, 40);
        QCOMPARE(circles(window), size_t(40));
    }

    void shippedHistory()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form3 window(openedHistory());
        const HistoryTable &table = window.atLoad().table();
        const FlexGrid &list = *child<FlexGrid>(window, "MSFlexGrid1");
        const FlexGrid &grid = *child<FlexGrid>(window, "MSFlexGrid3");
        int with5And7Only = 0;
        for (int r = 1; r <= 499; ++r) {
            const NumberAttributes::FrontNumbers front = table.draw(r).front;
            // The shipped draws are stored ascending: places and values agree.
            const int pairs = NumberAttributes::intervalPairs(front);
            // A draw without pairs leaves the pair column blank rather than showing 0.
            QCOMPARE(list.text(r, 4), pairs ? QString::number(pairs) : QString());
            // The grid marks exactly as many numbers as the list's total column states.
            QCOMPARE(int(redColumns(grid, r).size()), list.text(r, 3).toInt());
            // Counts what the query of 5 and 7 should find: both drawn with 6 absent.
            with5And7Only += NumberAttributes::holds(front, 5) && NumberAttributes::holds(front, 7)
                             && !NumberAttributes::holds(front, 6);
        }
        // Queries issues 1 to 499 with 5, whose partner Text2 becomes 7.
        queryFor(window, table.issueText(1), table.issueText(499), "5");
        QCOMPARE(child<DigitDisplay>(window, "Digital1")->value(), with5And7Only);
        window.chooseTab(3);
        // Tab 3 charts the 40-draw span set at load, one circle per draw.
        QCOMPARE(circles(window), size_t(40));
    }

    void opensOnEveryHistory_data()
    {
        addHistoryShapes();
    }
    void opensOnEveryHistory()
    {
        QFETCH(int, draws);
        QFETCH(int, first);
        QFETCH(int, last);
        useHistoryOfSize(draws, first, last);
        Form3 window(openedHistory());
        // The data list covers only the range, a reversed range counting as no rows, while the
        // grid covers every draw.
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid1")->rows(), std::max(last - first + 1, 0) + 1);
        QCOMPARE(child<FlexGrid>(window, "MSFlexGrid3")->rows(), draws + 1);
        exerciseEveryControl(window);
        window.chooseTab(2);
        window.chooseTab(3);
    }

    void opensFromItsButtons()
    {
        TestProgramFolder folder;
        // Opening through the main windows' buttons must create a Form3.
        QVERIFY(qobject_cast<Form3 *>(openedByButtons("间隔", "走势_2", "Form3")));
        unloadAllWindows();
    }
};

QTEST_MAIN(Form3Test)
#include "Form3_test.moc"
