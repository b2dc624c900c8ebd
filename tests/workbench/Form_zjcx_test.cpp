/*
 * Checks the Form_zjcx window against a hand-made history of four draws and ticket sets written
 * into a temporary program folder. init rebuilds the history, sets the analysed range to the
 * second and third draws, closes any open set and recreates the tzh report folder. It also starts
 * a fresh DesktopRecorder, which records the messages shown and the files opened. Tests then read
 * widgets by object name: the draw combos and Text1, the editable prize table MSFlexGrid2, the
 * result table MSFlexGrid1 with its PrizeResultModel, and the Label5_ and StatusBar1_ totals. 中奖查询
 * runs the check and 保存结果 writes the report.
 */
#include "workbench/Form_zjcx.h"

#include "platform/FlexGrid.h"
#include "platform/TextFile.h"
#include "support/DesktopRecorder.h"
#include "support/GridTextFit.h"
#include "support/HandMadeHistory.h"
#include "support/TestProgramFolder.h"
#include "workbench/PrizeResultModel.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <optional>

#include "WorkbenchTestHelpers.h"

namespace {

// Emits activated by hand because setCurrentIndex only raises currentIndexChanged, so handlers
// tied to a user's choice would not run. A missing item fails through QVERIFY, which returns from
// this helper before the index is set.
void pick(QComboBox *combo, const QString &item)
{
    const int index = combo->findText(item);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Returns the display text of every column of one row of the MSFlexGrid1 model. A row past the end
// gives an invalid index, whose data turns into empty strings.
QStringList resultRow(const QWidget &window, int row)
{
    const QAbstractItemModel *model = child<QTableView>(window, "MSFlexGrid1")->model();
    QStringList cells;
    for (int c = 0; c < model->columnCount(); ++c)
        cells << model->index(row, c).data().toString();
    return cells;
}

// Both bounds are inclusive: first 0 and last 4 read five labels.
QStringList labels(const QWidget &window, const QString &prefix, int first, int last)
{
    QStringList texts;
    for (int i = first; i <= last; ++i)
        texts << child<QLabel>(window, prefix + QString::number(i))->text();
    return texts;
}
}

class Form_zjcxTest : public QObject
{
    Q_OBJECT
    TestProgramFolder m_folder;
    // Kept in an optional so that init can emplace a fresh recorder for each test, and emplace
    // destroys the previous recorder first.
    std::optional<DesktopRecorder> m_desktop;

private slots:
    void init()
    {
        // Draws 2020001 .. 2020004, the range the last three.
        useHistory(tableOf({{2020001, 1, 2, 3, 4, 5, 1, 2},
                            {2020002, 6, 7, 8, 9, 10, 3, 4},
                            {2020003, 11, 12, 13, 14, 15, 5, 6},
                            {2020004, 3, 12, 20, 25, 33, 4, 11}}));
        // With the range ending at the third draw, the window opens on 2020003, although 2020004
        // heads the issue list.
        appState().RangeFirst = 2;
        appState().RangeLast = 3;
        m_desktop.emplace();
        // No set is open and the set size is zero, so a check run before makeSet finds no tickets;
        // checkCountsTheCurrentSet relies on this.
        workbenchState().closeFiles();
        workbenchState().SetSize = 0;
        // The report is written under tzh, and missingReportFolder removes the folder again.
        QDir().mkpath(m_folder.file("tzh"));
    }

    void loadsDrawListsAndPrizeTable()
    {
        Form_zjcx window;
        QCOMPARE(window.windowTitle(), QStringLiteral("中奖查询"));
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("11 12 13 14 15 + 5 6"));
        // The front combos offer 35 numbers and the back combos 12.
        QCOMPARE(child<QComboBox>(window, "Combo2_0")->count(), 35);
        QCOMPARE(child<QComboBox>(window, "Combo2_6")->count(), 12);
        QCOMPARE(child<QComboBox>(window, "Combo2_4")->currentText(), QStringLiteral("15"));
        auto *issues = child<QComboBox>(window, "Combo1");
        QCOMPARE(issues->itemText(0), QStringLiteral("2020004"));
        QCOMPARE(issues->count(), 4);
        QCOMPARE(issues->currentText(), QStringLiteral("2020003"));
        QCOMPARE(child<QComboBox>(window, "Combo3")->currentText(), QString());
        QCOMPARE(child<QComboBox>(window, "Combo3")->placeholderText(), QStringLiteral("所有奖项"));
        // All five totals read 0 before any check.
        QCOMPARE(labels(window, "Label5_", 0, 4), QStringList(5, "0"));

        const FlexGrid *prizes = child<FlexGrid>(window, "MSFlexGrid2");
        QCOMPARE(prizes->text(0, 2), QStringLiteral("中奖奖金(元)"));
        QCOMPARE(prizes->text(8, 1), QStringLiteral("3+0或1+2或2+1或0+2"));
        QCOMPARE(prizes->text(1, 2), QStringLiteral("5000000"));
        // In the face that stands in for 宋体 every text fits its twips.
        QCOMPARE(textsCutOff(*prizes), QStringList());
    }

    void choosingTheDraw()
    {
        Form_zjcx window;
        auto *draw = child<QLineEdit>(window, "Text1");
        // 2020004 lies after the analysed range, so choosing it leaves the shown draw on 2020003.
        pick(child<QComboBox>(window, "Combo1"), "2020004"); // after the analysed range
        QCOMPARE(draw->text(), QStringLiteral("11 12 13 14 15 + 5 6"));
        pick(child<QComboBox>(window, "Combo1"), "2020002");
        QCOMPARE(draw->text(), QStringLiteral("6 7 8 9 10 + 3 4"));
        QCOMPARE(child<QComboBox>(window, "Combo2_5")->currentText(), QStringLiteral("3"));
        // Changing one number combo rewrites only that number in Text1.
        pick(child<QComboBox>(window, "Combo2_6"), "12");
        QCOMPARE(draw->text(), QStringLiteral("6 7 8 9 10 + 3 12"));
    }

    void editingAnAmount()
    {
        Form_zjcx window;
        auto *grid = child<FlexGrid>(window, "MSFlexGrid2");
        auto *box = child<QLineEdit>(window, "Text2");
        // Neither the header row, the first two columns nor row 4's amount opens the edit box.
        for (auto [row, col] : {std::pair{4, 2}, {1, 0}, {0, 2}, {1, 1}}) {
            emit grid->cellClicked(row, col);
            QVERIFY(box->isHidden());
        }
        emit grid->cellClicked(2, 2);
        QVERIFY(!box->isHidden());
        QCOMPARE(box->text(), QStringLiteral("100000"));
        // The box takes the cell's size, and each text change is written straight into the grid
        // cell.
        QCOMPARE(box->size(), grid->cellRect(2, 2).size());
        box->setText(QStringLiteral("120000"));
        QCOMPARE(grid->text(2, 2), QStringLiteral("120000"));
        // Another amount: the box moves and the first cell keeps its edit.
        emit grid->cellClicked(1, 2);
        QCOMPARE(box->text(), QStringLiteral("5000000"));
        box->setText(QStringLiteral("6000000"));
        QCOMPARE(grid->text(2, 2), QStringLiteral("120000"));
        QCOMPARE(grid->text(1, 2), QStringLiteral("6000000"));
        // Clicking row 5 alone changes nothing; the cell still shows the loaded 500.
        emit grid->cellClicked(5, 2);
        QCOMPARE(grid->text(5, 2), QStringLiteral("500"));
    }

    void checkShowsWinnersAndTotals()
    {
        // Five tickets are checked against 11 12 13 14 15 + 5 6; the fifth repeats the first, so
        // two tickets win the first prize.
        QVERIFY(makeSet(workbenchState(), m_folder.file("set.rnd"),
                        {"11 12 13 14 15 + 05 06", "01 02 03 04 07 + 05 06", "11 12 13 14 20 + 05 01", "11 12 13 01 02 + 0 0",
                         "11 12 13 14 15 + 05 06"}));
        Form_zjcx window;
        emit child<FlexGrid>(window, "MSFlexGrid2")->cellClicked(1, 2);
        // The first prize is raised to 7000000 before the check, and the results use the edited
        // amount.
        child<QLineEdit>(window, "Text2")->setText(QStringLiteral("7000000"));
        child<QPushButton>(window, "中奖查询")->click();
        QVERIFY(m_desktop->messages().isEmpty());

        QCOMPARE(resultRow(window, 0), (QStringList{"1", "11 12 13 14 15 + 05 06", "一等奖(5+2)", "7000000"}));
        QCOMPARE(resultRow(window, 1), (QStringList{"2", "01 02 03 04 07 + 05 06", "八等奖(0+2)", "5"}));
        QCOMPARE(resultRow(window, 2), (QStringList{"3", "11 12 13 14 20 + 05 01", "五等奖(4+1)", "500"}));
        // Three front matches and no back match give 八等奖 at 5, one of the alternatives listed in
        // the prize table's 八等奖 row.
        QCOMPARE(resultRow(window, 3), (QStringList{"4", "11 12 13 01 02 + 0 0", "八等奖(3+0)", "5"}));
        QCOMPARE(child<QTableView>(window, "MSFlexGrid1")->model()->rowCount(), 5);
        // The bar shows the last record checked.
        QCOMPARE(child<QProgressBar>(window, "ProgressBar1")->maximum(), 5);
        QCOMPARE(child<QProgressBar>(window, "ProgressBar1")->value(), 5);
        // Label5_0 counts the two first prizes, and Label5_4 sums 2×7000000 + 500 + 2×5 =
        // 14000510.
        QCOMPARE(labels(window, "Label5_", 0, 4), (QStringList{"2注", "0注", "0注", "5注", "14000510 元"}));
        QCOMPARE(labels(window, "StatusBar1_", 1, 5),
                 (QStringList{"四等奖:0注，0元", "五等奖:1注，500元", "六等奖:0注，0元", "七等奖:0注，0元", "八等奖:2注，10元"}));

        auto *model = qobject_cast<PrizeResultModel *>(child<QTableView>(window, "MSFlexGrid1")->model());
        // Filtering on 八等奖 highlights rows 1 and 3 in colour (0, 200, 200). Choosing 一等奖 then
        // moves the highlight to rows 0 and 4 and clears it everywhere else.
        pick(child<QComboBox>(window, "Combo3"), "八等奖");
        QCOMPARE(model->index(1, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 200, 200));
        QVERIFY(model->isHighlighted(3));
        pick(child<QComboBox>(window, "Combo3"), "一等奖");
        QList<bool> highlighted;
        for (int row = 0; row < 5; ++row)
            highlighted << model->isHighlighted(row);
        QCOMPARE(highlighted, (QList<bool>{true, false, false, false, true}));
        QVERIFY(!model->index(1, 0).data(Qt::BackgroundRole).isValid());
    }

    // The check reads the set as it stands when it runs, not as it stood
    // when the window was opened.
    void checkCountsTheCurrentSet()
    {
        Form_zjcx window;
        child<QPushButton>(window, "中奖查询")->click();
        // With no set open, the check only shows 无投注结果! and leaves the totals at 0.
        QCOMPARE(m_desktop->messages(), QStringList{"无投注结果!"});
        QCOMPARE(child<QLabel>(window, "Label5_3")->text(), QStringLiteral("0"));

        WorkbenchState &state = workbenchState();
        // This set is written after the window opened, and the next click still picks it up.
        QVERIFY(makeSet(state, m_folder.file("TEMP.RND"), {"11 12 13 14 15 + 05 06", "11 12 13 14 15 + 01 02", "01 02 03 04 05 + 05 06"}));
        child<QPushButton>(window, "中奖查询")->click();
        QCOMPARE(child<QLabel>(window, "Label5_3")->text(), QStringLiteral("3注"));
        // A later filter run keeps one ticket.
        QVERIFY(makeSet(state, m_folder.file("FLT.RND"), {"01 02 03 04 05 + 05 06"}));
        child<QPushButton>(window, "中奖查询")->click();
        QCOMPARE(child<QLabel>(window, "Label5_3")->text(), QStringLiteral("1注"));
        QCOMPARE(resultRow(window, 0), (QStringList{"1", "01 02 03 04 05 + 05 06", "八等奖(0+2)", "5"}));
    }

    void reportIsWrittenAndOpened()
    {
        // The second ticket matches no number of the draw, so the report holds one winner.
        QVERIFY(makeSet(workbenchState(), m_folder.file("set.rnd"), {"11 12 13 14 15 + 05 06", "01 02 03 04 07 + 01 02"}));
        Form_zjcx window;
        child<QPushButton>(window, "中奖查询")->click();
        child<QPushButton>(window, "保存结果")->click();
        const QString report = m_folder.file("tzh/zj_data.txt");
        QCOMPARE(m_desktop->opened(), QStringList{report});
        const QStringList lines = TextFile::readLines(report);
        // The third line of the file holds the first result in fixed-width columns, and the fifth
        // line holds the total.
        QCOMPARE(lines.value(2), QStringLiteral("1         11 12 13 14 15 + 05 06     一等奖(5+2)     5000000"));
        QCOMPARE(lines.value(4), QStringLiteral("合计          1注          5000000 元"));
    }

    // Without the report folder nothing is opened; the user is told why.
    void missingReportFolder()
    {
        // Once tzh is removed, 保存结果 opens nothing and shows one message that names the folder with
        // native separators.
        QVERIFY(QDir(m_folder.file("tzh")).removeRecursively());
        Form_zjcx window;
        child<QPushButton>(window, "保存结果")->click();
        QVERIFY(m_desktop->opened().isEmpty());
        QCOMPARE(m_desktop->messages().size(), 1);
        QVERIFY(m_desktop->messages()[0].contains(QDir::toNativeSeparators(m_folder.file("tzh"))));
    }
};

QTEST_MAIN(Form_zjcxTest)
#include "Form_zjcx_test.moc"
