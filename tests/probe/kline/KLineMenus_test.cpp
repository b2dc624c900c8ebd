/*
 * Tests the menu actions and option buttons of the two K-line windows, Form25 and Form8. It covers
 * the heat recommendations, the screens that flag numbers, picking and dropping numbers, saving
 * picks as a GBK file under ycsz, the help text, and a sweep of every menu and key over short
 * histories. Each test loads a history with useHistory or useKLineHistory and opens a window on
 * openedHistory(). It then drives the window through choose, click and key clicks, and checks the
 * window's state fields and the text of its pick list.
 */
#include "probe/kline/KLineWindows.h"

#include "platform/InputPrompt.h"
#include "platform/RichTextBox.h"
#include "platform/TextFile.h"
#include "probe/kline/KLineFixture.h"
#include "support/FileSizeLimit.h"
#include "support/HandMadeHistory.h"
#include "support/OpenedHistory.h"
#include "support/RecordingDesktop.h"
#include "support/TestProgramFolder.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <memory>

using namespace KLine;

namespace {
// Looks the action up by object name among the window's children; a name the window lacks gives a
// null pointer, so every name passed must exist.
void choose(const QWidget &window, const char *action)
{
    window.findChild<QAction *>(QString::fromUtf8(action))->trigger();
}

// The pick list is the text of RichTextBox1. It holds the listed numbers, each followed by a
// space, and ends with the menu's name after a scan.
QString listShown(const QWidget &window)
{
    return child<RichTextBox>(window, "RichTextBox1")->text();
}

// 20 draws (issues 2020001 ..): over the last eleven 1, 2, 3 and 30 .. 34
// are hot, 4 and 5 warm, the others cold; the current draw holds 1 and 3 of
// the hot numbers. Back 1 is hot, back 10 (in the current draw) cold.
HistoryTable heatHistory()
{
    // Every row starts as front 30 .. 34 and back 11, 12. The lines below overwrite indices 10, 13
    // and 16 .. 19, and index 19 is the current draw.
    QList<QList<int>> rows(20, {30, 31, 32, 33, 34, 11, 12});
    rows[10] = rows[13] = {1, 2, 4, 33, 34, 1, 12};
    rows[16] = {1, 2, 7, 33, 34, 1, 12};
    rows[17] = {1, 2, 3, 5, 34, 1, 12};
    rows[18] = {3, 5, 6, 33, 34, 1, 11};
    rows[19] = {1, 3, 20, 21, 22, 1, 10};
    return tableOfRows(rows);
}

// The expected file contents go through the same encoder as the saved file, so the comparisons are
// between GBK bytes.
QByteArray gbk(const QString &text)
{
    return TextFile::encodeGbk(text);
}

// A path relative to the test program folder. 2020021 is the issue after the last of the 20 draws
// in heatHistory (2020001 .. 2020020).
const QString PickFile = QStringLiteral("ycsz/大乐透第 2020021 期选号数据.txt");
}

class KLineMenusTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init before each test slot, so every test starts from the same K-line
    // parameters.
    void init()
    {
        useKLineParameters();
    }

    void hotNumbersOfTheCurrentDrawArePicked()
    {
        TestProgramFolder folder;
        useHistory(heatHistory());
        Form25 form(openedHistory());
        // Moves from number 1 to number 2 before the scan, so the check on CurrentNumber below can
        // show that the scan restores the shown number.
        click(form, QStringLiteral("up"));
        choose(form, "热码推荐");
        QCOMPARE(listShown(form), QStringLiteral("1 3 热码推荐"));
        QCOMPARE(form.state().PickFlags[1], 1);
        QCOMPARE(form.state().PickFlags[3], 1);
        QCOMPARE(form.state().PickFlags[2], 0);
        // The menu sets PickFlags but leaves PickCount at 0; choosingAndDroppingANumber shows the
        // option buttons changing it.
        QCOMPARE(form.state().PickCount, 0);
        // The number shown before the scan is shown again, with its report.
        QCOMPARE(form.state().CurrentNumber, 2);
        QCOMPARE(numberShown(form), QStringLiteral("2"));
        // The bottom pane keeps its mode and title.
        QCOMPARE(form.state().PaneMode, int(OmissionPane));
        QCOMPARE(bottomTitle(form),
                 QStringLiteral("遗漏"));

        // Before the list is rebuilt, line 1 and the message count the
        // numbers line 3 lists: every flag.
        RecordingMessageBoxes boxes;
        // The header's count and the number line both come from the flags, so the file lists 1 3
        // with a count of 2 even though PickCount is 0.
        choose(form, "save");
        QCOMPARE(fileBytes(folder.file(PickFile)),
                 gbk(QStringLiteral("大乐透          共选出2个号码\r\n\r\n 1 3\r\n")));
        // The message joins the folder in native form with the file name, then gives the count of
        // records written.
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("成功导出到 ") + QDir::toNativeSeparators(folder.path() + "/ycsz/")
                             + QStringLiteral(" 大乐透第 2020021 期选号数据.txt共导出2个记录。")});

        // The back window names the same file and replaces it.
        Form8 back(openedHistory());
        // In the back zone only back 1 is hot and in the current draw (back 10 there is cold).
        choose(back, "热码推荐");
        QCOMPARE(listShown(back), QStringLiteral("1 热码推荐"));
        // Option1 picks the current number (1). The list is rebuilt from the picks, so the menu
        // name drops out.
        click(back, QStringLiteral("Option1"));
        QCOMPARE(listShown(back), QStringLiteral("1 "));
        // Form8 writes to the same PickFile and overwrites what Form25 saved: the count becomes 1.
        choose(back, "save");
        QCOMPARE(fileBytes(folder.file(PickFile)), gbk(QStringLiteral("大乐透          共选出1个号码\r\n\r\n 1\r\n")));
    }

    void theRecommendationsTestOnlyTheirClass()
    {
        useHistory(heatHistory());
        Form25 form(openedHistory());
        // The heat classes are computed here on their own, over rows 1 .. 20 of the front zone
        // with the 11 as the last argument. The window's lists are checked against these classes.
        const NumberAttributes::HeatClasses classes =
            calculate(appState().DrawTable, {1, 20, 20}, Zone::front(), 11);
        const std::pair<const char *, NumberAttributes::HeatClass> menus[] = {
            {"温码推荐", NumberAttributes::HeatClass::Warm}, {"冷码推荐", NumberAttributes::HeatClass::Cold}};
        for (const auto &[menu, heat] : menus) {
            choose(form, menu);
            const QString shown = listShown(form);
            QVERIFY(shown.endsWith(QString::fromUtf8(menu)));
            // chopped(4) strips the four-character menu name; the number tokens before it are
            // split on spaces.
            for (const QString &listed : shown.chopped(4).split(u' ', Qt::SkipEmptyParts))
                QCOMPARE(classes[size_t(listed.toInt())], heat);
        }
        // Makes sure the warm list is checked against numbers that really are warm.
        QCOMPARE(classes[4], NumberAttributes::HeatClass::Warm);
        QCOMPARE(classes[5], NumberAttributes::HeatClass::Warm);
        QCOMPARE(form.state().CurrentNumber, 1);
    }

    void aScreenWhereNothingPasses()
    {
        // With 13 draws every moving average spans them all: no cross.
        useHistory(kLineDraws(13));
        Form25 form(openedHistory());
        // Picks number 1, so the screen's effect on an existing pick can be seen.
        click(form, QStringLiteral("Option1"));
        QCOMPARE(listShown(form), QStringLiteral("1 "));
        // The jxjc screen empties the shown list but keeps the earlier flag on number 1.
        choose(form, "jxjc");
        QCOMPARE(listShown(form), QString());
        QCOMPARE(form.state().PickFlags[1], 1);
        // "近期周期为0" does nothing.
        choose(form, "周期为0");
        QCOMPARE(listShown(form), QString());
    }

    void theMarkingScreensPickWhatTheyList()
    {
        // Only 30 .. 34 are drawn in the last ten draws: every other number's
        // first strength line is at the bottom.
        HistoryTable table = kLineDraws(60);
        // Rows 51 .. 60 become front 30 .. 34, so those five are the only front numbers drawn in
        // the last ten draws.
        for (int r = 51; r <= 60; ++r)
            for (int c = 1; c <= 5; ++c)
                table.set(r, c, 29 + c);
        useHistory(table);
        Form25 form(openedHistory());
        choose(form, "强弱1触底");
        const QStringList listed = listShown(form).split(u' ', Qt::SkipEmptyParts);
        // 35 front numbers minus 30 .. 34 leaves 30 listed; 35 is one of them.
        QCOMPARE(listed.size(), 30);
        QVERIFY(!listed.contains(QStringLiteral("30")) && listed.contains(QStringLiteral("35")));
        // The flags match the list one for one: flagged exactly when listed.
        for (int n = 1; n <= 35; ++n)
            QCOMPARE(form.state().PickFlags[size_t(n)], int(listed.contains(QString::number(n))));
        // Its list ends with the strength pane of the restored number.
        QCOMPARE(form.state().CurrentNumber, 1);
        QCOMPARE(numberShown(form), QStringLiteral("1"));

        // These two screens switch the bottom pane to their own mode.
        choose(form, "BIAS1为零");
        QCOMPARE(form.state().PaneMode, int(BiasPane));
        choose(form, "KDJ多头排列");
        QCOMPARE(form.state().PaneMode, int(KdjPane));
    }

    void choosingAndDroppingANumber()
    {
        useHistory(kLineDraws(60));
        Form8 form(openedHistory());
        // Option1 picks number 1. Up twice moves to 3, where Option1 picks again, which gives "1 3
        // " and a count of 2.
        click(form, QStringLiteral("Option1"));
        click(form, QStringLiteral("up"));
        click(form, QStringLiteral("up"));
        click(form, QStringLiteral("Option1"));
        QCOMPARE(listShown(form), QStringLiteral("1 3 "));
        QCOMPARE(form.state().PickCount, 2);
        // Moving to number 2, which is not picked, checks Option2. Back at number 1, which is
        // picked, Option1 is checked. Option2 then drops 1 and leaves "3 ".
        click(form, QStringLiteral("down"));
        QVERIFY(checked(form, "Option2"));
        click(form, QStringLiteral("down"));
        QVERIFY(checked(form, "Option1"));
        click(form, QStringLiteral("Option2"));
        QCOMPARE(listShown(form), QStringLiteral("3 "));
        QCOMPARE(form.state().PickCount, 1);
    }

    void savingWithNothingPicked()
    {
        TestProgramFolder folder;
        useHistory(heatHistory());
        Form25 form(openedHistory());
        RecordingMessageBoxes boxes;
        choose(form, "save");
        // With no picks the file is still written: a count of 0 and an empty number line.
        QCOMPARE(fileBytes(folder.file(PickFile)), gbk(QStringLiteral("大乐透          共选出0个号码\r\n\r\n\r\n")));
        QVERIFY(boxes.texts().constFirst().endsWith(QStringLiteral("共导出0个记录。")));
    }

    void aPickFileThatCannotBeWritten()
    {
        TestProgramFolder folder;
        useHistory(heatHistory());
        Form25 form(openedHistory());
        // Picks number 1 so that a save has something to write.
        click(form, QStringLiteral("Option1"));

        // An earlier file stays whole when the new one cannot be written;
        // on a full disk the file is named, not the folder that is there.
        folder.write(PickFile, "earlier");
        {
            RecordingMessageBoxes boxes;
            // While the size limit holds, the save fails. The message names the file, and the
            // earlier content is left as it was. The limit and the recorder end with the block.
            FileSizeLimit limit(10);
            choose(form, "save");
            QCOMPARE(boxes.texts(), QStringList{QStringLiteral("无法写入文件 ")
                                                     + QDir::toNativeSeparators(folder.file(PickFile))
                                                     + QStringLiteral("，磁盘空间可能不足，选号结果没有保存。")});
        }
        QCOMPARE(fileBytes(folder.file(PickFile)), QByteArray("earlier"));

        // Without the folder nothing is written and the folder is named.
        QVERIFY(QDir(folder.file(QStringLiteral("ycsz"))).removeRecursively());
        RecordingMessageBoxes boxes;
        choose(form, "save");
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("无法写入文件夹 ")
                                                 + QDir::toNativeSeparators(folder.path() + "/ycsz/")
                                                 + QStringLiteral("，选号结果没有保存。")});
        QVERIFY(!QDir(folder.file(QStringLiteral("ycsz"))).exists());
    }

    void theHelpTextOnce()
    {
        useHistory(kLineDraws(20));
        Form8 form(openedHistory());
        // Chosen twice, yet item 7 appears only once, so a second choice does not add the text
        // again.
        choose(form, "说明");
        choose(form, "说明");
        QVERIFY(!child<QWidget>(form, "Picture4")->isHidden());
        const QString text = child<RichTextBox>(form, "RichTextBox3")->text();
        const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines[0].startsWith(QStringLiteral("1.最上面的窗口是该号码的走势图")));
        // The third non-empty line joins items 3, 4 and 5, each pair separated by 60 spaces.
        QCOMPARE(lines[2], QStringLiteral("3.按向上箭头可放大曲线，按向下箭头可缩小曲线.") + QString(60, u' ')
                               + QStringLiteral("4.按向左箭头可查看期数和开奖号码.") + QString(60, u' ')
                               + QStringLiteral("5.按字母'A'或向左箭头可向左移动曲线,按字母'D'或向右箭头可向右移动曲线"));
        QVERIFY(lines[5].endsWith(QStringLiteral("该号码有可能出现反弹!")));
        QCOMPARE(text.count(QStringLiteral("7.按小键盘上数字键")), 1);
        click(form, QStringLiteral("Command1"));
        // Command1 hides the help pane.
        QVERIFY(child<QWidget>(form, "Picture4")->isHidden());
    }

    void everyMenuAndKeyOnShortHistories_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        for (const char *window : {"Form25", "Form8"}) {
            const QString name = QString::fromLatin1(window);
            // Four histories per window: none, one draw, five draws, and 150 draws with the range
            // narrowed to 20 .. 110. A first of 0 takes the whole history.
            QTest::addRow("%s empty", window) << name << 0 << 0 << 0;
            QTest::addRow("%s one draw", window) << name << 1 << 0 << 0;
            QTest::addRow("%s 5 draws", window) << name << 5 << 0 << 0;
            QTest::addRow("%s narrowed", window) << name << 150 << 20 << 110;
        }
    }
    void everyMenuAndKeyOnShortHistories()
    {
        QFETCH(QString, window);
        QFETCH(int, draws);
        QFETCH(int, first);
        QFETCH(int, last);
        TestProgramFolder folder;
        useKLineHistory(draws, first, last);
        const std::unique_ptr<KLineWindow> form = openKLine(window);
        form->show();
        RecordingMessageBoxes boxes;
        // Every prompt is answered "3", so the search action ends on number 3, which is checked at
        // the end.
        InputPrompt::setHook([](const QString &, const QString &) { return std::optional<QString>("3"); });
        for (const char *action : {"冷码推荐", "温码推荐", "热码推荐", "KDJ多头排列", "jxjc", "均线与K线相交",
                                   "周期为0", "强弱1触底", "BIAS1为零", "说明", "search", "save"})
            choose(*form, action);
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Escape, Qt::Key_K, Qt::Key_R, Qt::Key_A,
                            Qt::Key_D, Qt::Key_PageUp, Qt::Key_PageDown})
            QTest::keyClick(form.get(), key);
        for (int i = 0; i < 8; ++i)
            click(*form, QStringLiteral("left"));
        // The span has no bound either way.
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(form.get(), Qt::Key_Up);
        QVERIFY(form->state().ChartSpan < 0);
        click(*form, QStringLiteral("right"));
        for (int i = 0; i < 80; ++i)
            QTest::keyClick(form.get(), Qt::Key_Down);
        click(*form, QStringLiteral("Option6"));
        click(*form, QStringLiteral("right"));
        // The hook is cleared so that no later test gets the answer "3".
        InputPrompt::setHook({});
        QCOMPARE(form->state().CurrentNumber, 3);
        // The pick file names the issue after the range's last draw. For example, the narrowed
        // history gives 2020111 and five draws give 2020006; the empty history gives issue 1.
        QVERIFY(QFile::exists(folder.file(QStringLiteral("ycsz/大乐透第 %1 期选号数据.txt")
                                              .arg(draws ? 2020001 + (first ? last : draws) : 1))));
    }
};

QTEST_MAIN(KLineMenusTest)
#include "KLineMenus_test.moc"
