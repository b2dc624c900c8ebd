/*
 * Drives a Form33 workbench window through its commands as a user would, by pressing named buttons
 * and typing into named boxes. After each step it checks what is shown: the result grid
 * MSFlexGrid1 with its count and page labels, the pool boxes and their captions, the shared
 * workbenchState() selections and set, the heat grid, which condition page is visible, and the
 * messages gathered in m_windows. Most tests open the window on the shipped history; goldenPicks
 * installs its own draws first. The free helpers tick boxes by number, read grid columns and click
 * tabs, so each test reads as a sequence of commands.
 */
#include "workbench/Form33.h"

#include "platform/FlexGrid.h"
#include "support/FileSizeLimit.h"
#include "support/TestProgramFolder.h"
#include "workbench/ConditionControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "WorkbenchWindowHelpers.h"

namespace {

// A press toggles a box, so a number listed twice ends unticked again. Each box name is the
// prefix, an underscore and the number, as in Check1_7.
void tickBoxes(QWidget *window, const QString &prefix, const QList<int> &numbers)
{
    for (int n : numbers)
        press(window, prefix + u'_' + QString::number(n));
}

// Rows start at 1 because row 0 holds the headings 注号 and 投注结果. An empty set leaves only that row,
// so the list comes back empty. A window without the grid also gives an empty list.
QStringList gridColumn(QWidget *window, int column)
{
    QStringList texts;
    if (auto *grid = child<FlexGrid>(window, QStringLiteral("MSFlexGrid1")))
        for (int r = 1; r < grid->rows(); ++r)
            texts << grid->text(r, column);
    return texts;
}

// The page frames of TabStrip3 and the back-zone frame that are shown.
QStringList shownFrames(QWidget *window)
{
    // A frame counts as shown when it exists and is not hidden itself. isHidden ignores the
    // parents, so this reports which frame the window chose even while the window is off screen.
    QStringList shown;
    for (const char16_t *name : {u"条件1", u"frame_高级过滤", u"可能尾数", u"可能周期", u"区间", u"位差_1",
                                 u"余数frame", u"Frame_201", u"按位", u"Frame_lwr", u"后区缩号"}) {
        QWidget *frame = child(window, QString::fromUtf16(name));
        if (frame && !frame->isHidden())
            shown << QString::fromUtf16(name);
    }
    return shown;
}

void clickTab(QWidget *window, int index)
{
    auto *tabs = child<QTabBar>(window, QStringLiteral("TabStrip3"));
    // tabBarClicked is emitted before the index changes, as with a real click. setCurrentIndex
    // alone emits only currentChanged, so the window's click handler would never run.
    emit tabs->tabBarClicked(index);
    tabs->setCurrentIndex(index);
}

}

class Form33Test : public WorkbenchTest
{
    Q_OBJECT

private slots:
    void init() { startTest(); }
    void cleanup() { WorkbenchWindows::close(); }

    // Tick numbers, generate, set a condition, filter: the request from end to end.
    void generateAndFilterOnTheShippedHistory()
    {
        Form33 *w = WorkbenchWindows::open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), rangeCaption(appState(), QStringLiteral("Plorix缩水--")));
        QVERIFY(w->windowTitle().startsWith(QStringLiteral("Plorix缩水--第2020003期(总第499期)")));
        // Ten front numbers give C(10,5) = 252 front combinations in lexicographic order, from 01
        // 02 03 04 05 to 06 07 08 09 10. They fit on one page, so the grid holds the heading plus
        // 252 rows and the progress bar ends at its maximum.
        tickBoxes(w, QStringLiteral("Check1"), range(1, 10));
        tickBoxes(w, QStringLiteral("Check15"), {3, 7, 9});
        press(w, QStringLiteral("cshm"));

        QCOMPARE(m_windows.messages, QStringList{QStringLiteral("系统提示|组号结束")});
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QStringLiteral("252"));
        QCOMPARE(textOf(w, QStringLiteral("Text38")), QStringLiteral("1"));
        QCOMPARE(textOf(w, QStringLiteral("Label12")), QStringLiteral("1页"));
        auto *grid = child<FlexGrid>(w, QStringLiteral("MSFlexGrid1"));
        QCOMPARE(grid->rows(), 253);
        QCOMPARE(grid->text(0, 0), QStringLiteral("注号"));
        QCOMPARE(grid->text(0, 1), QStringLiteral("投注结果"));
        QCOMPARE(grid->text(1, 0), QStringLiteral("1"));
        QCOMPARE(grid->text(1, 1), QStringLiteral("01 02 03 04 05 + 03 07"));
        QCOMPARE(grid->text(252, 1), QStringLiteral("06 07 08 09 10 + 03 07"));
        auto *bar = child<QProgressBar>(w, QStringLiteral("ProgressBar1"));
        QCOMPARE(bar->maximum(), 252);
        QCOMPARE(bar->value(), 252);

        // 和值 38 to 126 leaves the four tickets of 01..10 that add up to 38 or more.
        press(w, QStringLiteral("基本缩号条件"));
        // The highest sum from 01..10 is 40, so only sums of 38 to 40 remain: 04 07 08 09 10 = 38,
        // 05 06 08 09 10 = 38, 05 07 08 09 10 = 39 and 06 07 08 09 10 = 40. Row numbers restart at
        // 1.
        press(w, QStringLiteral("hz"));
        press(w, QStringLiteral("后缩号"));
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QStringLiteral("4"));
        QCOMPARE(gridColumn(w, 1), (QStringList{"04 07 08 09 10 + 03 07", "05 06 08 09 10 + 03 07",
                                                "05 07 08 09 10 + 03 07", "06 07 08 09 10 + 03 07"}));
        QCOMPARE(gridColumn(w, 0), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(bar->value(), 4);
        // The filter writes its survivors to FLT.RND in the test folder, and that file becomes the
        // current set.
        QCOMPARE(workbenchState().currentSet()->path(), m_folder.file(QStringLiteral("FLT.RND")));
        QCOMPARE(m_windows.messages.size(), 1); // a filter run ends without a message
    }

    // Wider than the test screen, the workbench opens within it with scroll
    // bars, and keeps its size when the first set fills the result list.
    void fitsTheScreenAndKeepsItsSize()
    {
        Form33 *w = WorkbenchWindows::open();
        // The window is shown and exposed first, because its frame geometry and screen are only
        // settled once it is on screen.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect available = w->screen()->availableGeometry();
        QVERIFY(available.contains(w->frameGeometry()));
        auto *area = child<QScrollArea>(w, QStringLiteral("windowScrollArea"));
        QVERIFY(area->horizontalScrollBar()->maximum() > 0);
        const QSize size = w->size();
        // All 35 front numbers give C(35,5) = 324,632 tickets. At 1000 rows a page, as the paging
        // test shows, that makes 325 pages, which fills the result list.
        tickBoxes(w, QStringLiteral("Check1"), range(1, 35));
        tickBoxes(w, QStringLiteral("Check15"), {3, 7});
        press(w, QStringLiteral("cshm"));
        QCOMPARE(textOf(w, QStringLiteral("Label12")), QStringLiteral("325页"));
        // The short wait lets queued layout events run, so a resize caused by the filled grid
        // would show up in the comparison.
        QTest::qWait(50);
        QCOMPARE(w->size(), size);
    }

    // The content never asks for more room than the window was designed
    // with: a generation, a filter run and paging leave its minimum size
    // as it opened, so no scroll bar appears on a screen that holds it.
    void contentKeepsItsRoomThroughRunsAndPaging()
    {
        Form33 *w = WorkbenchWindows::open();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QWidget *content = child<QScrollArea>(w, QStringLiteral("windowScrollArea"))->widget();
        // The minimum size hint at opening is the reference. expandedTo(now) equals designed only
        // when now is no larger in either dimension, so shrinking passes and growing in either
        // direction fails.
        const QSize designed = content->minimumSizeHint();
        const auto check = [&](const char *after) {
            // Pending layout requests run first, so the hint reflects the command just pressed.
            QCoreApplication::processEvents();
            const QSize now = content->minimumSizeHint();
            QVERIFY2(designed.expandedTo(now) == designed,
                     qPrintable(QStringLiteral("after %1: %2x%3, opened at %4x%5")
                                    .arg(QString::fromUtf8(after))
                                    .arg(now.width())
                                    .arg(now.height())
                                    .arg(designed.width())
                                    .arg(designed.height())));
        };
        tickBoxes(w, QStringLiteral("Check1"), range(1, 35));
        tickBoxes(w, QStringLiteral("Check15"), {3, 7});
        check("ticking");
        press(w, QStringLiteral("cshm"));
        check("the generation");
        press(w, QStringLiteral("基本缩号条件"));
        press(w, QStringLiteral("hz"));
        press(w, QStringLiteral("后缩号"));
        check("the filter run");
        press(w, QStringLiteral("下一页"));
        press(w, QStringLiteral("下一页"));
        check("paging");
    }

    // A run whose set cannot be written whole (a full disk) says so once and
    // leaves the set, its page, the labels and the work file as they were.
    void fullDiskRunKeepsTheSet_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("workFile");
        // Each row names the command and the work file it writes. cshm writes TEMP.RND, and 过滤2
        // filters its own earlier survivors in FLT.RND.
        QTest::newRow("front generation") << QStringLiteral("cshm") << QStringLiteral("TEMP.RND");
        QTest::newRow("过滤2 over its own survivors") << QStringLiteral("过滤2") << QStringLiteral("FLT.RND");
    }
    void fullDiskRunKeepsTheSet()
    {
        QFETCH(QString, command);
        QFETCH(QString, workFile);
        Form33 *w = WorkbenchWindows::open();
        // Fourteen front numbers give C(14,5) = 2002 tickets. After 过滤2 and 下一页 the window stands
        // on page 2, as labels[1] asserts, so a failed run must also keep the page and not return
        // to page 1.
        tickBoxes(w, QStringLiteral("Check1"), range(1, 14));
        tickBoxes(w, QStringLiteral("Check15"), {3, 7});
        press(w, QStringLiteral("cshm"));
        press(w, QStringLiteral("过滤2"));
        press(w, QStringLiteral("下一页"));
        const QString set = workbenchState().currentSet()->path();
        const QByteArray setBytes = fileBytes(m_folder.file(workFile));
        const QStringList labels{textOf(w, QStringLiteral("Label7")), textOf(w, QStringLiteral("Text38")),
                                 textOf(w, QStringLiteral("Label12"))};
        const QStringList page = gridColumn(w, 1);
        QCOMPARE(labels[1], QStringLiteral("2"));
        // Messages from the setup are cleared, so the comparison below sees only the failed run's
        // message.
        m_windows.messages.clear();
        {
            // The limit lives in its own block, so only this press runs under it and the checks
            // below read files without it.
            const FileSizeLimit limit(1000);
            press(w, command);
        }
        QCOMPARE(m_windows.messages, QStringList{QStringLiteral("|号码文件写入失败：") + m_folder.file(workFile)});
        QCOMPARE(workbenchState().currentSet()->path(), set);
        QCOMPARE(QString::number(workbenchState().SetSize), labels[0]);
        QCOMPARE((QStringList{textOf(w, QStringLiteral("Label7")), textOf(w, QStringLiteral("Text38")),
                              textOf(w, QStringLiteral("Label12"))}),
                 labels);
        QCOMPARE(gridColumn(w, 1), page);
        QCOMPARE(workbenchState().page().first().text, page.first());
        QCOMPARE(fileBytes(m_folder.file(workFile)), setBytes);
        // Besides keeping the old bytes, the failed run must leave no workFile.part file behind.
        QVERIFY(!QFile::exists(m_folder.file(workFile + QStringLiteral(".part"))));
    }

    void loadShowsTheReferenceDrawAndAnEmptyResult()
    {
        Form33 *w = WorkbenchWindows::open();
        const AppState &app = appState();
        // On opening, the reference is the newest row, RangeLast. Combo8 lists every draw newest
        // first, ending with RangeFirst, so index k stands for row RangeLast - k, as activating
        // index 5 below shows.
        QCOMPARE(w->referenceRow(), app.RangeLast);
        QCOMPARE(textOf(w, QStringLiteral("Label4")), WorkbenchReference::referenceDrawText(app, app.RangeLast));
        auto *issues = child<QComboBox>(w, QStringLiteral("Combo8"));
        QCOMPARE(issues->count(), app.DrawCount);
        QCOMPARE(issues->currentText(), app.issueText(app.RangeLast));
        QCOMPARE(issues->itemText(issues->count() - 1), app.issueText(app.RangeFirst));
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QStringLiteral("0"));
        QCOMPARE(textOf(w, QStringLiteral("Text38")), QStringLiteral("0"));
        QCOMPARE(textOf(w, QStringLiteral("Label12")), QStringLiteral("0页"));
        QCOMPARE(child<QGroupBox>(w, QStringLiteral("Frame7_0"))->title(), QString());
        QCOMPARE(child<QTabWidget>(w, QStringLiteral("SSTab1"))->currentIndex(), 0);
        QCOMPARE(child<QTabWidget>(w, QStringLiteral("SSTab2"))->currentIndex(), 0);
        QVERIFY(child<QAbstractButton>(w, QStringLiteral("Option8"))->isChecked());

        // An older issue, then the newest again: each becomes the reference
        // draw; the omission table stays that of the load.
        const auto omission = w->currentOmission();
        issues->setCurrentIndex(5);
        // setCurrentIndex does not emit activated, which is the user-choice signal, so the test
        // emits it by hand to run the window's handler.
        emit issues->activated(5);
        QCOMPARE(w->referenceRow(), app.RangeLast - 5);
        QCOMPARE(textOf(w, QStringLiteral("Label4")), WorkbenchReference::referenceDrawText(app, app.RangeLast - 5));
        QCOMPARE(w->referenceDraw().front, app.DrawTable.draw(app.RangeLast - 5).front);
        issues->setCurrentIndex(0);
        emit issues->activated(0);
        QCOMPARE(w->referenceRow(), app.RangeLast);
        QCOMPARE(w->currentOmission(), omission);
    }

    // Every condition control of the pages, with its caption and design value.
    void everyConditionControlHasItsDesignValue()
    {
        Form33 *w = WorkbenchWindows::open();
        // Each control in the catalogue must exist and match its kind. A button must be a check
        // box or an option button with its caption. A combo box must be a BoundList with one item
        // per number from firstItem to lastItem; for example, 0 to 5 gives six items, the first
        // reading 0. Anything else must be a TextBox.
        for (const ConditionControl &control : conditionControls()) {
            QWidget *widget = w->findChild<QWidget *>(control.name);
            QVERIFY2(widget, qPrintable(control.name));
            if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
                QVERIFY2(control.kind == ControlKind::CheckBox || control.kind == ControlKind::OptionButton,
                         qPrintable(control.name));
                QCOMPARE(button->text(), control.caption);
            } else if (auto *list = qobject_cast<QComboBox *>(widget)) {
                QCOMPARE(control.kind, ControlKind::BoundList);
                QCOMPARE(list->count(), control.lastItem - control.firstItem + 1);
                QCOMPARE(list->itemText(0), QString::number(control.firstItem));
                // Disabled until its switch is ticked.
                QVERIFY(!list->isEnabled());
            } else {
                QCOMPARE(control.kind, ControlKind::TextBox);
            }
        }
        QCOMPARE(w->conditionValues(), ControlValues::design());
        // The Check16 captions list each zone's numbers in steps of 11. Zone one holds 1 12 23 34,
        // while zone eleven holds only 11 22 33, because 44 is above 35.
        QCOMPARE(textOf(w, QStringLiteral("Check16_0")), QStringLiteral("区间一：1 12 23 34"));
        QCOMPARE(textOf(w, QStringLiteral("Check16_1")), QStringLiteral("区间二：2 13 24 35"));
        QCOMPARE(textOf(w, QStringLiteral("Check16_10")), QStringLiteral("区间十一：11 22 33 "));
        for (int i = 0; i < 16; ++i)
            QVERIFY(child(w, QStringLiteral("走势_%1").arg(i)));
        // On opening, only the first TabStrip3 page frame is shown and 后区过滤 is disabled.
        QCOMPARE(shownFrames(w), QStringList{QStringLiteral("条件1")});
        QVERIFY(!child(w, QStringLiteral("后区过滤"))->isEnabled());
    }

    void poolCommands_data()
    {
        // before is ticked by hand, then commands are pressed in order. front and back are the
        // numbers ticked afterwards, and the captions count the ticked boxes of each pool, for
        // example 2个 for 1 and 7.
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QList<int>>("front");
        QTest::addColumn<QList<int>>("back");
        // The pool captions: none until a box of the pool changes.
        QTest::addColumn<QString>("frontCaption");
        QTest::addColumn<QString>("backCaption");
        QTest::newRow("全选") << QList<int>{4} << QStringList{"全选"} << range(1, 35) << QList<int>{} << "35个" << "";
        QTest::newRow("反选 of none") << QList<int>{} << QStringList{"反选"} << range(1, 35) << QList<int>{} << "35个"
                                    << "";
        QTest::newRow("反选 twice") << QList<int>{1, 7} << QStringList{"反选", "反选"} << QList<int>{1, 7}
                                  << QList<int>{} << "2个" << "";
        QTest::newRow("反选 once") << range(2, 35) << QStringList{"反选"} << QList<int>{1} << QList<int>{} << "1个"
                                 << "";
        QTest::newRow("清除") << QList<int>{1, 7} << QStringList{"复原"} << QList<int>{} << QList<int>{} << "0个" << "";
        QTest::newRow("后区全选") << QList<int>{} << QStringList{"全选后区"} << QList<int>{} << range(1, 12) << ""
                              << "12个";
        QTest::newRow("后区清除") << QList<int>{} << QStringList{"全选后区", "清除生肖码"} << QList<int>{}
                              << QList<int>{} << "" << "0个";
        // Zone 2 holds 2, 13, 24, 35; unticking it unticks 13 also when ticked by hand.
        QTest::newRow("zone ticked") << QList<int>{} << QStringList{"Check16_1"} << QList<int>{2, 13, 24, 35}
                                     << QList<int>{} << "4个" << "";
        // 13 is ticked by hand before the zone. After two presses of Check16_1, none of the zone's
        // four numbers stays ticked, 13 included.
        QTest::newRow("zone unticked") << QList<int>{13} << QStringList{"Check16_1", "Check16_1"} << QList<int>{}
                                       << QList<int>{} << "0个" << "";
    }
    void poolCommands()
    {
        QFETCH(QList<int>, before);
        QFETCH(QStringList, commands);
        QFETCH(QList<int>, front);
        QFETCH(QList<int>, back);
        QFETCH(QString, frontCaption);
        QFETCH(QString, backCaption);
        Form33 *w = WorkbenchWindows::open();
        tickBoxes(w, QStringLiteral("Check1"), before);
        for (const QString &command : commands)
            press(w, command);
        QCOMPARE(ticked(w, QStringLiteral("Check1"), 1, 35), front);
        QCOMPARE(ticked(w, QStringLiteral("Check15"), 1, 12), back);
        // The selections follow the boxes.
        for (int n = 1; n <= 35; ++n)
            QCOMPARE(workbenchState().FrontSelection[size_t(n)], front.contains(n));
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(workbenchState().BackSelection[size_t(n)], back.contains(n));
        QCOMPARE(child<QGroupBox>(w, QStringLiteral("Frame7_0"))->title(), frontCaption);
        QCOMPARE(child<QGroupBox>(w, QStringLiteral("Frame15"))->title(), backCaption);
    }

    // A command that changes several boxes runs one click per changed box.
    void oneClickPerChangedBox()
    {
        Form33 *w = WorkbenchWindows::open();
        press(w, QStringLiteral("Check1_1"));
        // Check1_1 is already ticked, so 全选 leaves it alone and must not emit its clicked signal.
        // Check1_2 changes and must emit clicked exactly once.
        QSignalSpy unchanged(child<QAbstractButton>(w, QStringLiteral("Check1_1")), &QAbstractButton::clicked);
        QSignalSpy changed(child<QAbstractButton>(w, QStringLiteral("Check1_2")), &QAbstractButton::clicked);
        press(w, QStringLiteral("全选"));
        QCOMPARE(unchanged.count(), 0);
        QCOMPARE(changed.count(), 1);
    }

    void goldenPicks_data()
    {
        QTest::addColumn<QList<QList<int>>>("draws");
        QTest::addColumn<QList<int>>("front");
        QTest::addColumn<QList<int>>("back");
        // Each draw lists five front numbers and then two back numbers. The rows are installed in
        // the order given.
        QTest::newRow("one draw") << QList<QList<int>>{{3, 11, 18, 25, 35, 4, 12}}
                                  << QList<int>{1, 2, 5, 6, 7, 10, 11, 12, 14, 15, 16, 20, 21, 22}
                                  << QList<int>{1, 2, 3, 6, 7, 8};
        // Rows 2 and 1: 1 gives 1 alone; 2 gives 1 and 2; back 01 02 give 1 and 2.
        QTest::newRow("two draws") << QList<QList<int>>{{2, 2, 2, 2, 2, 9, 9}, {1, 1, 1, 1, 1, 1, 2}}
                                   << QList<int>{1, 2} << QList<int>{1, 2};
        // With no draws, the picks leave both pools empty.
        QTest::newRow("no draws") << QList<QList<int>>{} << QList<int>{} << QList<int>{};
    }
    void goldenPicks()
    {
        QFETCH(QList<QList<int>>, draws);
        QFETCH(QList<int>, front);
        QFETCH(QList<int>, back);
        installDraws(draws);
        Form33 *w = WorkbenchWindows::open();
        // The numbers ticked here (30, 33 and back 11) appear in no row's expected lists, so the
        // picks replace the pools rather than add to them.
        tickBoxes(w, QStringLiteral("Check1"), {30, 33});
        tickBoxes(w, QStringLiteral("Check15"), {11});
        press(w, QStringLiteral("基本号码智能选号"));
        press(w, QStringLiteral("Command5"));
        QCOMPARE(ticked(w, QStringLiteral("Check1"), 1, 35), front);
        QCOMPARE(ticked(w, QStringLiteral("Check15"), 1, 12), back);
    }

    // The random picks go through the window's generator and never reach
    // the highest number of the pool.
    void randomPicks()
    {
        Form33 *w = WorkbenchWindows::open();
        // Draw i of the 35 gives i: every number but 35.
        int call = 0;
        // Call k returns (k mod 35 + 0.5) / 35, from 0.5/35 on the first call to 34.5/35 on the
        // thirty-fifth, so each call falls in its own thirty-fifth of the range.
        w->setRandomSource([&call] { return (call++ % 35 + 0.5) / 35; });
        press(w, QStringLiteral("机选"));
        QCOMPARE(ticked(w, QStringLiteral("Check1"), 1, 35), range(1, 34));
        // The call count pins how many times 机选 asks the random source. For Command4, the fixed
        // value 0.999 ends on 11 and never on 12.
        QCOMPARE(call, 35);
        w->setRandomSource([] { return 0.999; });
        press(w, QStringLiteral("Command4"));
        QCOMPARE(ticked(w, QStringLiteral("Check15"), 1, 12), QList<int>{11});
    }

    void poolsSurviveAReopenWhileConditionsReset()
    {
        Form33 *w = WorkbenchWindows::open();
        tickBoxes(w, QStringLiteral("Check1"), {1, 7});
        tickBoxes(w, QStringLiteral("Check15"), {3});
        press(w, QStringLiteral("hz"));
        setText(w, QStringLiteral("Text5_0"), QStringLiteral("50"));
        setText(w, QStringLiteral("Text19"), QStringLiteral("01"));
        setText(w, QStringLiteral("Text43_0"), QStringLiteral("01 "));
        // Back-pair mode is entered before the reopen, so the checks at the end show that the
        // reopen returns to front mode.
        press(w, QStringLiteral("全选后区"));
        press(w, QStringLiteral("后区组号"));
        QVERIFY(textOf(w, QStringLiteral("Label7")) != QStringLiteral("0"));

        // open(true) reopens the workbench. The pools and their captions survive, while the
        // conditions, the typed texts, the result count and SetSize return to their design values
        // or zero.
        w = WorkbenchWindows::open(true);
        QCOMPARE(ticked(w, QStringLiteral("Check1"), 1, 35), (QList<int>{1, 7}));
        QCOMPARE(ticked(w, QStringLiteral("Check15"), 1, 12), range(1, 12));
        QCOMPARE(child<QGroupBox>(w, QStringLiteral("Frame7_0"))->title(), QStringLiteral("2个"));
        QCOMPARE(child<QGroupBox>(w, QStringLiteral("Frame15"))->title(), QStringLiteral("12个"));
        QCOMPARE(w->conditionValues(), ControlValues::design());
        QCOMPARE(textOf(w, QStringLiteral("Text19")), QString());
        QCOMPARE(textOf(w, QStringLiteral("Text43_0")), QString());
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QStringLiteral("0"));
        QCOMPARE(workbenchState().SetSize, 0);
        // Front mode's buttons and page again.
        QCOMPARE(shownFrames(w), QStringList{QStringLiteral("条件1")});
        QVERIFY(!child(w, QStringLiteral("后区过滤"))->isEnabled());
        QVERIFY(child(w, QStringLiteral("后缩号"))->isEnabled());
    }

    void pagesAndModes()
    {
        Form33 *w = WorkbenchWindows::open();
        // Tab 8 is clicked and then tab 6, yet only 余数frame shows, so each click hides the frame
        // shown before.
        clickTab(w, 8);
        clickTab(w, 6);
        QCOMPARE(shownFrames(w), QStringList{QStringLiteral("余数frame")});

        press(w, QStringLiteral("全选后区"));
        // All twelve back numbers give C(12,2) = 66 pairs. In this mode the back-zone frame shows,
        // 后区过滤 is enabled, and 后缩号 and 中奖查询 are disabled.
        press(w, QStringLiteral("后区组号"));
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QStringLiteral("66"));
        QCOMPARE(shownFrames(w), QStringList{QStringLiteral("后区缩号")});
        QVERIFY(child(w, QStringLiteral("后区过滤"))->isEnabled());
        QVERIFY(!child(w, QStringLiteral("后缩号"))->isEnabled());
        QVERIFY(!child(w, QStringLiteral("中奖查询"))->isEnabled());

        // The back-zone switch enables its lists; the run keeps pairs of two even numbers.
        press(w, QStringLiteral("js"));
        QVERIFY(child(w, QStringLiteral("jsgs_1"))->isEnabled());
        QVERIFY(child(w, QStringLiteral("jsgs_2"))->isEnabled());
        QVERIFY(!child(w, QStringLiteral("dsgs_1"))->isEnabled());
        child<QComboBox>(w, QStringLiteral("jsgs_2"))->setCurrentText(QStringLiteral("0"));
        press(w, QStringLiteral("后区过滤"));
        // The six even numbers from 2 to 12 make C(6,2) = 15 pairs, the first of them 2 4.
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QStringLiteral("15"));
        QCOMPARE(gridColumn(w, 1).first(), QStringLiteral("2 4"));
        press(w, QStringLiteral("js"));
        QVERIFY(!child(w, QStringLiteral("jsgs_1"))->isEnabled());

        // A tab in pair mode hides the back-zone frame; the buttons stay.
        clickTab(w, 7);
        QCOMPARE(shownFrames(w), QStringList{QStringLiteral("Frame_201")});
        QVERIFY(child(w, QStringLiteral("后区过滤"))->isEnabled());

        // A front generation from 1..5 leaves pair mode, bringing back the first page and the
        // front-mode buttons.
        tickBoxes(w, QStringLiteral("Check1"), range(1, 5));
        press(w, QStringLiteral("cshm"));
        QCOMPARE(shownFrames(w), QStringList{QStringLiteral("条件1")});
        QVERIFY(!child(w, QStringLiteral("后区过滤"))->isEnabled());
        QVERIFY(child(w, QStringLiteral("中奖查询"))->isEnabled());
    }

    void quickFiltersAndPositionalGeneration()
    {
        Form33 *w = WorkbenchWindows::open();
        child<QTabWidget>(w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
        // Position p gets p*7+1 and p*7+2; for example, position 2 gets 15 and 16. Five positions
        // with two numbers each make 2^5 = 32 tickets, the first being 01 08 15 22 29.
        for (int p = 0; p < 5; ++p)
            setText(w, QStringLiteral("Text43_%1").arg(p), QStringLiteral("%1 %2 ").arg(p * 7 + 1, 2, 10, QChar(u'0'))
                                                              .arg(p * 7 + 2, 2, 10, QChar(u'0')));
        press(w, QStringLiteral("cshm"));
        // The end-of-generation message here carries the title Plorix组号, while the pool generation
        // in the first test uses 系统提示.
        QCOMPARE(m_windows.messages, QStringList{QStringLiteral("Plorix组号|组号结束")});
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QStringLiteral("32"));
        QCOMPARE(gridColumn(w, 1).first(), QStringLiteral("01 08 15 22 29"));
        // 过滤2 drops the tickets with each position in its own zone: all of them.
        press(w, QStringLiteral("过滤2"));
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QStringLiteral("0"));
        // An empty set leaves only the heading row in the grid.
        QCOMPARE(child<FlexGrid>(w, QStringLiteral("MSFlexGrid1"))->rows(), 1);
    }

    void heatGridFollowsTheSwitch()
    {
        Form33 *w = WorkbenchWindows::open();
        press(w, QStringLiteral("冷温热判断"));
        // The expected classes come from WorkbenchReference for the newest row. Classes 0, 1 and 2
        // map to 冷, 温 and 热 in columns 1 to 3. Only the class's own column holds text, in bold and
        // in the colour at the same index.
        const auto heat = WorkbenchReference::heatClassTable(appState(), appState().RangeLast);
        QCOMPARE(w->heatClassTable(), heat);
        auto *grid = child<FlexGrid>(w, QStringLiteral("MSFlexGrid2"));
        QCOMPARE(grid->rows(), 36);
        QCOMPARE(grid->cols(), 4);
        QCOMPARE(grid->text(0, 0), QStringLiteral("号码"));
        const QString words[3] = {QStringLiteral("冷"), QStringLiteral("温"), QStringLiteral("热")};
        const QColor colours[3] = {QColor(0, 0, 255), QColor(100, 100, 0), QColor(255, 0, 0)};
        bool someHot = false;
        for (int n = 1; n <= 35; ++n) {
            const int c = int(heat[size_t(n)]);
            someHot = someHot || c == 2;
            QCOMPARE(grid->text(n, 0), QString::number(n));
            for (int k = 0; k < 3; ++k)
                QCOMPARE(grid->text(n, k + 1), k == c ? words[k] : QString());
            QCOMPARE(grid->cellForeColor(n, c + 1), colours[c]);
            QVERIFY(grid->cellFontBold(n, c + 1));
        }
        // This guards against a table with no class 2, which would let the per-number checks pass
        // without ever testing the 热 column.
        QVERIFY(someHot);
    }

    void paging()
    {
        Form33 *w = WorkbenchWindows::open();
        QByteArray list;
        // 2500 one-number lines import as 2500 records. At 1000 a page that gives 3 pages, with
        // 500 records on the last.
        for (int k = 1; k <= 2500; ++k)
            list += QByteArray::number(k) + "\r\n";
        m_folder.write(QStringLiteral("list.txt"), list);
        m_windows.nextFile = m_folder.file(QStringLiteral("list.txt"));
        press(w, QStringLiteral("结果处理"));
        QCOMPARE(m_windows.lastRequest.title, QStringLiteral("Quenvar投注结果导入"));
        QCOMPARE(m_windows.lastRequest.filter, QStringLiteral("All Files|*.txt"));
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QStringLiteral("2500"));
        QCOMPARE(textOf(w, QStringLiteral("Label12")), QStringLiteral("3页"));
        QCOMPARE(gridColumn(w, 1).size(), 1000);

        press(w, QStringLiteral("下一页"));
        press(w, QStringLiteral("下一页"));
        QCOMPARE(textOf(w, QStringLiteral("Text38")), QStringLiteral("3"));
        QCOMPARE(gridColumn(w, 0).first(), QStringLiteral("2001"));
        QCOMPARE(gridColumn(w, 1).last(), QStringLiteral("2500"));
        // 下一页 on the last page stays on page 3.
        press(w, QStringLiteral("下一页"));
        QCOMPARE(textOf(w, QStringLiteral("Text38")), QStringLiteral("3"));
        QCOMPARE(gridColumn(w, 0).size(), 500);

        // 0 and 4 lie outside pages 1 to 3, and abc is not a number. Each is ignored, and page 3
        // stays shown, starting at record 2001.
        for (const char *typed : {"0", "4", "abc"}) {
            setText(w, QStringLiteral("Text38"), QString::fromLatin1(typed));
            press(w, QStringLiteral("转到"));
            QCOMPARE(gridColumn(w, 0).first(), QStringLiteral("2001"));
        }
        setText(w, QStringLiteral("Text38"), QStringLiteral("2"));
        press(w, QStringLiteral("转到"));
        QCOMPARE(gridColumn(w, 0).first(), QStringLiteral("1001"));
        // From page 2, pressing 上一页 twice stops at page 1.
        press(w, QStringLiteral("上一页"));
        press(w, QStringLiteral("上一页"));
        QCOMPARE(textOf(w, QStringLiteral("Text38")), QStringLiteral("1"));
        QCOMPARE(gridColumn(w, 0).first(), QStringLiteral("1"));
    }

    void saveAndImportTicketLists()
    {
        Form33 *w = WorkbenchWindows::open();
        // Six front numbers give C(6,5) = 6 tickets, hence exactly six CR LF pairs in the saved
        // file.
        tickBoxes(w, QStringLiteral("Check1"), range(1, 6));
        press(w, QStringLiteral("cshm"));
        m_windows.messages.clear();

        // An empty answer gives one message ending in 没有输入文件名. The request still carried the
        // suggested name, made from AppTitle, the newest issue and 投注结果.txt.
        m_windows.nextFile = QString();
        press(w, QStringLiteral("保存投注结果"));
        QCOMPARE(m_windows.messages.size(), 1);
        QVERIFY(m_windows.messages.first().endsWith(QStringLiteral("|没有输入文件名")));
        const AppState &app = appState();
        const QString issue = app.issueText(app.RangeLast);
        QCOMPARE(m_windows.lastRequest.fileName, app.AppTitle + issue + QStringLiteral("投注结果.txt"));
        QCOMPARE(m_windows.lastRequest.title, app.AppTitle + issue + QStringLiteral("投注结果"));
        QCOMPARE(m_windows.lastRequest.filter, QStringLiteral("投注结果文件(*.txt)|*.txt"));

        const QString saved = m_folder.file(QStringLiteral("saved.txt"));
        m_windows.nextFile = saved;
        press(w, QStringLiteral("保存投注结果"));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("\r\n"), 6);

        // A line too long for a record: one message, an empty record, the rest imported.
        m_windows.messages.clear();
        // The second line has 30 bytes, over the 28 a record holds. It gives one message and an
        // empty record, while the lines before and after it import.
        m_folder.write(QStringLiteral("long.txt"), "01 02 03 04 05 + 01 02\r\n" + QByteArray(30, '1') + "\r\nx\r\n");
        m_windows.nextFile = m_folder.file(QStringLiteral("long.txt"));
        press(w, QStringLiteral("结果处理"));
        QCOMPARE(m_windows.messages, QStringList{QStringLiteral("|第2行超过28个字节，不能存入记录，该记录留空")});
        QCOMPARE(gridColumn(w, 1), (QStringList{"01 02 03 04 05 + 01 02", "", "x"}));
        // The mode and the pools stay.
        QVERIFY(child(w, QStringLiteral("后缩号"))->isEnabled());
        QCOMPARE(ticked(w, QStringLiteral("Check1"), 1, 35), range(1, 6));
    }

    // Many lines too long for a record (a binary file chosen by mistake):
    // one message for the import, with their count and the first of them;
    // each such record stays empty.
    void importOfManyOverlongLines_data()
    {
        QTest::addColumn<int>("longLines");
        QTest::addColumn<QString>("message");
        QTest::newRow("three") << 3 << "|共3行超过28个字节，不能存入记录，这些记录留空：第2、4、6行";
        QTest::newRow("binary file")
            << 64 << "|共64行超过28个字节，不能存入记录，这些记录留空：第2、4、6、8、10行等";
    }
    void importOfManyOverlongLines()
    {
        QFETCH(int, longLines);
        QFETCH(QString, message);
        Form33 *w = WorkbenchWindows::open();
        QByteArray list;
        // Each k adds a valid ticket line and then a 300-byte line, so the long lines are 2, 4, 6
        // and so on, and the set holds 2 * longLines records. A byte that would be CR becomes
        // 0x01, so the long line cannot end early there.
        for (int k = 0; k < longLines; ++k) {
            list += "01 02 03 04 05 + 01 02\r\n";
            for (int i = 0; i < 300; ++i) // every byte but the line end
                list += char(i * 7 + k) == '\r' ? '\x01' : char(i * 7 + k);
            list += "\r\n";
        }
        m_folder.write(QStringLiteral("binary.txt"), list);
        m_windows.nextFile = m_folder.file(QStringLiteral("binary.txt"));
        m_windows.messages.clear();
        press(w, QStringLiteral("结果处理"));
        // The message lists at most the first five long lines, and ends with 等 when there are
        // more, as in the 64-line row.
        QCOMPARE(m_windows.messages, QStringList{message});
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QString::number(2 * longLines));
        const QStringList records = gridColumn(w, 1);
        QCOMPARE(records.mid(0, 4), (QStringList{"01 02 03 04 05 + 01 02", "", "01 02 03 04 05 + 01 02", ""}));
        QCOMPARE(records.count(QString()), longLines);
    }

    // The whole history loaded while the workbench is open: the 智能 picks
    // come from the reference draw Label4 names, 2020003 (23 25 26 30 34 +
    // 3 7) and the two draws before it, not from the draws that now stand on
    // its row.
    void goldenPicksAfterAReloadComeFromTheReferenceDraw()
    {
        Form33 *w = WorkbenchWindows::open();
        const QString reference = textOf(w, QStringLiteral("Label4"));
        QVERIFY(reference.startsWith(QStringLiteral("2020003开奖号码：")));
        // Loading 1937 lines puts other draws on the reference row. The expected picks equal those
        // after the 100-line reload below, which shows both come from 2020003.
        WorkbenchWindows::loadShippedHistory(QStringLiteral("1937"));
        press(w, QStringLiteral("基本号码智能选号"));
        press(w, QStringLiteral("Command5"));
        QCOMPARE(ticked(w, QStringLiteral("Check1"), 1, 35), range(1, 5) + range(9, 22));
        QCOMPARE(ticked(w, QStringLiteral("Check15"), 1, 12), range(1, 5));
        QCOMPARE(textOf(w, QStringLiteral("Label4")), reference);
    }

    // A history reload while the workbench is open: the reference draw of
    // the old history stays, and nothing reads outside the new table.
    void historyReloadedWhileOpen()
    {
        Form33 *w = WorkbenchWindows::open();
        const int oldRow = w->referenceRow();
        const QString oldText = textOf(w, QStringLiteral("Label4"));
        const Draw oldDraw = w->referenceDraw();
        WorkbenchWindows::loadShippedHistory(QStringLiteral("100"));
        // 100 lines give 99 draws, fewer than the old reference row, so reading the new table at
        // oldRow would fall outside it.
        QCOMPARE(appState().DrawCount, 99);
        QVERIFY(oldRow > appState().DrawCount);

        // The 智能 picks still come from the reference draw, 2020003.
        press(w, QStringLiteral("基本号码智能选号"));
        press(w, QStringLiteral("Command5"));
        QCOMPARE(ticked(w, QStringLiteral("Check1"), 1, 35), range(1, 5) + range(9, 22));
        QCOMPARE(ticked(w, QStringLiteral("Check15"), 1, 12), range(1, 5));
        // The pools are cleared first. The heat grid then still has 36 rows, the heading plus 35
        // numbers, after the table has shrunk.
        press(w, QStringLiteral("复原"));
        press(w, QStringLiteral("清除生肖码"));
        press(w, QStringLiteral("冷温热判断"));
        QCOMPARE(child<FlexGrid>(w, QStringLiteral("MSFlexGrid2"))->rows(), 36);

        // An issue of the old list that the new range lacks keeps the
        // reference draw, found again on its row of the new table.
        auto *issues = child<QComboBox>(w, QStringLiteral("Combo8"));
        // The last item of Combo8 is the oldest issue of the list the window opened with.
        emit issues->activated(issues->count() - 1);
        QCOMPARE(appState().issueText(w->referenceRow()), QStringLiteral("2020003"));
        QCOMPARE(textOf(w, QStringLiteral("Label4")), oldText);

        // The repeat condition still compares with the draw chosen before:
        // the ticket of its own numbers has five repeats.
        tickBoxes(w, QStringLiteral("Check1"), {oldDraw.front[0], oldDraw.front[1], oldDraw.front[2],
                                                oldDraw.front[3], oldDraw.front[4]});
        press(w, QStringLiteral("cshm"));
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QStringLiteral("1"));
        press(w, QStringLiteral("基本缩号条件"));
        press(w, QStringLiteral("重复号"));
        press(w, QStringLiteral("后缩号"));
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QStringLiteral("0"));

        // The history test reads the new table only as far as it reaches;
        // the newest draw is still in it.
        press(w, QStringLiteral("cshm"));
        press(w, QStringLiteral("基本缩号条件"));
        press(w, QStringLiteral("Che_cqls"));
        press(w, QStringLiteral("后缩号"));
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QStringLiteral("0"));
    }

    // The back-pair list hands over its set while the workbench is closed:
    // loading the window must not lose the size it was given.
    void takeOverFromTheBackPairList()
    {
        // The workbench is closed first, so Drhm has to load the window itself. The TicketFile
        // lives in its own block, so it goes out of scope before Drhm reads TEMP.RND.
        WorkbenchWindows::close();
        {
            TicketFile temp;
            QVERIFY(temp.create(m_folder.file(QStringLiteral("TEMP.RND")), WorkbenchState::TakenOverRecordLength));
            for (int k = 1; k <= 3; ++k)
                temp.writeText(k, QStringLiteral("0%1 0%2").arg(k).arg(k + 1));
        }
        // SetSize is set by hand to the three records just written. The window must show this size
        // after loading rather than recount or reset it.
        workbenchState().SetSize = 3;
        Form33::Drhm();
        auto *w = qobject_cast<Form33 *>(WindowRegistry::instance().loaded(QStringLiteral("Form33")));
        QVERIFY(w && w->isVisible());
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QStringLiteral("3"));
        QCOMPARE(textOf(w, QStringLiteral("Label12")), QStringLiteral("1页"));
        QCOMPARE(gridColumn(w, 1), (QStringList{"01 02", "02 03", "03 04"}));
        QCOMPARE(workbenchState().SetFileNo, QStringLiteral("2"));
    }

    void openersShowTheirWindows()
    {
        Form33 *w = WorkbenchWindows::open();
        // Form21 and Form10 are registered as plain widgets, so 走势_0 and 走势_15 have something to
        // load. The checks for wsgl and Form_zjcx use whatever the registry already holds.
        WindowRegistry &registry = WindowRegistry::instance();
        // Plain windows stand for the trend windows of this program's tests.
        for (const char *name : {"Form21", "Form10"})
            registry.registerWindow(QString::fromLatin1(name), [] { return new QWidget; });
        press(w, QStringLiteral("走势_0"));
        QVERIFY(registry.loaded(QStringLiteral("Form21")));
        press(w, QStringLiteral("走势_15"));
        QVERIFY(registry.loaded(QStringLiteral("Form10")));
        press(w, QStringLiteral("Bex_wsgl"));
        QVERIFY(registry.loaded(QStringLiteral("wsgl")));
        tickBoxes(w, QStringLiteral("Check1"), range(1, 5));
        // 中奖查询 is pressed only after a front generation; pagesAndModes shows it disabled in pair
        // mode and enabled after cshm.
        press(w, QStringLiteral("cshm"));
        press(w, QStringLiteral("中奖查询"));
        QVERIFY(registry.loaded(QStringLiteral("Form_zjcx")));
        // Every window loaded here is unloaded, so none is left over for the next test.
        for (const char *name : {"Form21", "Form10", "wsgl", "Form_zjcx"})
            registry.unload(QString::fromLatin1(name));
    }
};

QTEST_MAIN(Form33Test)
#include "Form33_test.moc"
