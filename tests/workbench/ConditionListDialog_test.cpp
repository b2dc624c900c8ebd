/*
 * Drives the three list dialogs opened from the Form33 workbench window: group (fzgl), relation
 * (xsgl) and tail (wsgl). Each test opens the window, may fill its list text box, presses the
 * opener and then fetches the dialog by name from WindowRegistry. 确定 writes the items back with
 * ';' after each one, and 取消 leaves the box as it was. File saves and loads go through m_windows,
 * which hands out nextFile as the chosen path and records the last request and any messages. The
 * last test applies all three lists in a front filter run and checks the count against a
 * brute-force enumeration.
 */
#include "workbench/ConditionListDialog.h"

#include "common/NumberAttributes.h"
#include "support/TestProgramFolder.h"
#include "workbench/NumberTile.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "WorkbenchWindowHelpers.h"

namespace {

// Returns null when no window of that name is loaded or when it is not a ConditionListDialog. The
// QTRY checks after closing rely on that null.
ConditionListDialog *dialog(const QString &name)
{
    return qobject_cast<ConditionListDialog *>(WindowRegistry::instance().loaded(name));
}

// Tiles are named Label1_ plus their number, so the tail dialog's tiles start at Label1_0.
void clickTile(QWidget *d, int n)
{
    QTest::mouseClick(child<NumberTile>(d, QStringLiteral("Label1_%1").arg(n)), Qt::LeftButton);
}

QListWidget *list(QWidget *d)
{
    return child<QListWidget>(d, QStringLiteral("List1"));
}

QString comboText(QWidget *d, const QString &name)
{
    return child<QComboBox>(d, name)->currentText();
}

void setCombo(QWidget *d, const QString &name, const QString &text)
{
    child<QComboBox>(d, name)->setCurrentText(text);
}

// Ticking front numbers on the main window forms the pool, and only pool numbers get enabled tiles
// in the group and relation dialogs.
void tickFront(QWidget *w, int first, int last)
{
    for (int n = first; n <= last; ++n)
        press(w, QStringLiteral("Check1_%1").arg(n));
}

}

class ConditionListDialogTest : public WorkbenchTest
{
    Q_OBJECT

private slots:
    void init() { startTest(); }
    // Each dialog and the Form24 window are closed by name before the main window, so that no
    // dialog carries its list or choice into the next test.
    void cleanup()
    {
        for (const char *name : {"fzgl", "wsgl", "xsgl", "Form24"})
            WorkbenchWindows::close(QString::fromLatin1(name));
        WorkbenchWindows::close();
    }

    void groupDialogEditsItsList()
    {
        Form33 *w = WorkbenchWindows::open();
        tickFront(w, 1, 10);
        // Items are separated by ';', and each one reads numbers:lower-upper.
        setText(w, QStringLiteral("Text39"), QStringLiteral("01 02 03 04:1-2;10 12:0-1;"));
        press(w, QStringLiteral("分组过滤设定条件"));
        ConditionListDialog *d = dialog(QStringLiteral("fzgl"));
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->windowTitle(), QStringLiteral("分组过滤"));
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(textOf(d, QStringLiteral("取消")), QStringLiteral("关闭"));
        QVERIFY(textOf(d, QStringLiteral("Label5")).startsWith(QStringLiteral("[说明] 01 02 03 04:1-2 表示")));
        // Splitting on ';' drops the empty piece after the trailing separator, which leaves two
        // items.
        QCOMPARE(d->items(), (QStringList{"01 02 03 04:1-2", "10 12:0-1"}));
        QCOMPARE(comboText(d, QStringLiteral("Combo1")), QStringLiteral("1"));
        QCOMPARE(comboText(d, QStringLiteral("Combo2")), QStringLiteral("4"));
        QCOMPARE(child<QComboBox>(d, QStringLiteral("Combo2"))->count(), 6);
        // 替换 starts disabled in this dialog and becomes enabled once an item is added or a file is
        // loaded.
        QVERIFY(!child(d, QStringLiteral("替换"))->isEnabled());
        QVERIFY(child(d, QStringLiteral("Label1_10"))->isEnabled());
        QVERIFY(!child(d, QStringLiteral("Label1_11"))->isEnabled());
        QCOMPARE(textOf(d, QStringLiteral("Label1_7")), QStringLiteral("07"));

        // Showing items: numbers outside the pool stay unchosen.
        list(d)->setCurrentRow(1);
        // Row 1 is "10 12:0-1". 12 is outside the pool 1..10, so only 10 is chosen, and the combos
        // take its counts 0 and 1.
        QCOMPARE(d->chosen(), QList<int>{10});
        QCOMPARE(comboText(d, QStringLiteral("Combo1")), QStringLiteral("0"));
        QCOMPARE(comboText(d, QStringLiteral("Combo2")), QStringLiteral("1"));
        list(d)->setCurrentRow(0);
        QCOMPARE(d->chosen(), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(comboText(d, QStringLiteral("Combo2")), QStringLiteral("2"));

        // Tiles toggle; a disabled one does not.
        clickTile(d, 1);
        clickTile(d, 7);
        clickTile(d, 11);
        // From {1,2,3,4}, clicking 1 removes it and 7 adds it, while 11 is disabled, which leaves
        // {2,3,4,7}.
        QCOMPARE(d->chosen(), (QList<int>{2, 3, 4, 7}));
        setCombo(d, QStringLiteral("Combo2"), QStringLiteral("3"));
        press(d, QStringLiteral("添加"));
        // A built item lists the chosen numbers in ascending two-digit form, then Combo1 and
        // Combo2 as lower-upper. Combo1 still holds 1 from row 0.
        QCOMPARE(d->items().last(), QStringLiteral("02 03 04 07:1-3"));
        QVERIFY(child(d, QStringLiteral("替换"))->isEnabled());

        // 替换 puts the built item in place of the chosen one.
        clickTile(d, 5);
        // Row 0 is still current, so its item becomes "02 03 04 05 07:1-3" and the added item
        // stays last.
        press(d, QStringLiteral("替换"));
        QCOMPARE(d->items(), (QStringList{"02 03 04 05 07:1-3", "10 12:0-1", "02 03 04 07:1-3"}));

        press(d, QStringLiteral("号码全选"));
        QCOMPARE(d->chosen().size(), 10);
        press(d, QStringLiteral("号码全清"));
        QVERIFY(d->chosen().isEmpty());

        // 删除 removes the chosen item once; then none is chosen.
        list(d)->setCurrentRow(1);
        press(d, QStringLiteral("删除"));
        press(d, QStringLiteral("删除"));
        QCOMPARE(d->items(), (QStringList{"02 03 04 05 07:1-3", "02 03 04 07:1-3"}));
        // With no item chosen, 替换 changes nothing, and the list keeps two items.
        press(d, QStringLiteral("替换"));
        QCOMPARE(d->items().size(), 2);

        // A second press of the opener brings the same dialog forward.
        clickTile(d, 9);
        // Reopening keeps the existing dialog and its state: 10 was still chosen from the deleted
        // row and 9 was just clicked.
        press(w, QStringLiteral("分组过滤设定条件"));
        QCOMPARE(dialog(QStringLiteral("fzgl")), d);
        QCOMPARE(d->chosen(), (QList<int>{9, 10}));

        press(d, QStringLiteral("确定"));
        // 确定 closes the dialog asynchronously, so QTRY waits until the registry no longer holds it
        // before Text39 is read.
        QTRY_VERIFY(!dialog(QStringLiteral("fzgl")));
        QCOMPARE(textOf(w, QStringLiteral("Text39")), QStringLiteral("02 03 04 05 07:1-3;02 03 04 07:1-3;"));

        // 全删 then 关闭 leaves the box as it was.
        press(w, QStringLiteral("分组过滤设定条件"));
        // The dialog is fetched again because the earlier one was closed.
        d = dialog(QStringLiteral("fzgl"));
        press(d, QStringLiteral("全删"));
        QVERIFY(d->items().isEmpty());
        press(d, QStringLiteral("取消"));
        QTRY_VERIFY(!dialog(QStringLiteral("fzgl")));
        // Text39 keeps the list from the last 确定, because 取消 discards the 全删.
        QCOMPARE(textOf(w, QStringLiteral("Text39")), QStringLiteral("02 03 04 05 07:1-3;02 03 04 07:1-3;"));
    }

    void relationDialogBuildsTogetherAndApartItems()
    {
        Form33 *w = WorkbenchWindows::open();
        tickFront(w, 1, 10);
        press(w, QStringLiteral("相生相克过滤设定条件"));
        ConditionListDialog *d = dialog(QStringLiteral("xsgl"));
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("相生相克过滤"));
        QCOMPARE(textOf(d, QStringLiteral("取消")), QStringLiteral("取消"));
        QVERIFY(d->items().isEmpty());
        QVERIFY(!d->findChild<QComboBox *>(QStringLiteral("Combo1")));
        // In the relation dialog, tiles still follow the pool, but there are no count combos.
        QVERIFY(!child(d, QStringLiteral("Label1_11"))->isEnabled());
        QVERIFY(child<QAbstractButton>(d, QStringLiteral("Option1_0"))->isChecked());

        // Tiles clicked as 2 then 1 still give "S|01 02", because numbers are written ascending.
        // Option1_0, checked at open, makes an S item and Option1_1 makes a K item.
        clickTile(d, 2);
        clickTile(d, 1);
        press(d, QStringLiteral("添加"));
        press(d, QStringLiteral("Option1_1"));
        press(d, QStringLiteral("号码全清"));
        clickTile(d, 2);
        clickTile(d, 3);
        press(d, QStringLiteral("添加"));
        press(d, QStringLiteral("号码全清"));
        // An empty choice still adds an item, "K|".
        press(d, QStringLiteral("添加"));
        QCOMPARE(d->items(), (QStringList{"S|01 02", "K|02 03", "K|"}));
        // Adding items does not enable 替换 in this dialog.
        QVERIFY(!child(d, QStringLiteral("替换"))->isEnabled());

        // An item is not shown, and 替换 does nothing here.
        list(d)->setCurrentRow(0);
        QVERIFY(d->chosen().isEmpty());
        // The button is enabled by hand so that the press reaches it. The first item must still be
        // unchanged afterwards.
        child(d, QStringLiteral("替换"))->setEnabled(true);
        clickTile(d, 5);
        press(d, QStringLiteral("替换"));
        QCOMPARE(d->items().first(), QStringLiteral("S|01 02"));

        press(d, QStringLiteral("确定"));
        // The relation list goes to Text21 in the same item;item; form.
        QCOMPARE(textOf(w, QStringLiteral("Text21")), QStringLiteral("S|01 02;K|02 03;K|;"));
    }

    void tailDialogConfirmedAtOnceWritesTheSameText()
    {
        Form33 *w = WorkbenchWindows::open();
        setText(w, QStringLiteral("Text40"), QStringLiteral("0 5:1-2;"));
        press(w, QStringLiteral("Bex_wsgl"));
        ConditionListDialog *d = dialog(QStringLiteral("wsgl"));
        QVERIFY(d);
        // The tail dialog reads its items from Text40.
        QCOMPARE(d->items(), QStringList{QStringLiteral("0 5:1-2")});
        press(d, QStringLiteral("确定"));
        QCOMPARE(textOf(w, QStringLiteral("Text40")), QStringLiteral("0 5:1-2;"));
    }

    void tailDialogPresetsAndTheLastDraw()
    {
        Form33 *w = WorkbenchWindows::open();
        setText(w, QStringLiteral("Text40"), QStringLiteral("0 5:1-2;"));
        press(w, QStringLiteral("Bex_wsgl"));
        ConditionListDialog *d = dialog(QStringLiteral("wsgl"));
        QCOMPARE(d->windowTitle(), QStringLiteral("尾数过滤"));
        // The tail dialog opens with its combos at 0 and 1.
        QCOMPARE(comboText(d, QStringLiteral("Combo1")), QStringLiteral("0"));
        QCOMPARE(comboText(d, QStringLiteral("Combo2")), QStringLiteral("1"));

        // The newest draw's tails, in column order; every tile enabled
        // whatever the pool holds.
        const Draw last = appState().DrawTable.draw(appState().RangeLast);
        QStringList tails;
        QList<int> lastTails;
        for (int n : last.front) {
            tails << QString::number(n % 10);
            if (!lastTails.contains(n % 10))
                lastTails << n % 10;
        }
        std::sort(lastTails.begin(), lastTails.end());
        QCOMPARE(textOf(d, QStringLiteral("Label7")), QStringLiteral("上期尾数：") + tails.join(u' '));
        for (int t = 0; t <= 9; ++t)
            QCOMPARE(textOf(d, QStringLiteral("Label1_%1").arg(t)), QString::number(t));
        QVERIFY(child(d, QStringLiteral("Label1_9"))->isEnabled());

        // Options 1 to 4 choose fixed tail sets: 0-4, 5-9, odd digits and even digits. Option 0
        // chooses the newest draw's tails.
        const std::pair<int, QList<int>> presets[] = {
            {1, {0, 1, 2, 3, 4}}, {2, {5, 6, 7, 8, 9}}, {3, {1, 3, 5, 7, 9}}, {4, {0, 2, 4, 6, 8}}, {0, lastTails}};
        for (const auto &[option, chosen] : presets) {
            press(d, QStringLiteral("Option1_%1").arg(option));
            QCOMPARE(d->chosen(), chosen);
        }

        list(d)->setCurrentRow(0);
        // Row 0 "0 5:1-2" chooses tails 0 and 5 and sets Combo2 to 2.
        QCOMPARE(d->chosen(), (QList<int>{0, 5}));
        QCOMPARE(comboText(d, QStringLiteral("Combo2")), QStringLiteral("2"));
        clickTile(d, 5);
        clickTile(d, 3);
        press(d, QStringLiteral("添加"));
        // Clicking 5 off and 3 on gives "0 3:1-2", with tails written as single digits.
        QCOMPARE(d->items().last(), QStringLiteral("0 3:1-2"));
        // 替换 stays disabled and has no action in this dialog.
        QVERIFY(!child(d, QStringLiteral("替换"))->isEnabled());

        // A plain window stands for the tail window.
        WindowRegistry::instance().registerWindow(QStringLiteral("Form24"), [] { return new QWidget; });
        // 走势 loads the window registered as Form24, and cleanup closes it.
        press(d, QStringLiteral("走势"));
        QVERIFY(WindowRegistry::instance().loaded(QStringLiteral("Form24")));
        press(d, QStringLiteral("取消"));
        // 取消 leaves Text40 as it was, even though an item was added.
        QCOMPARE(textOf(w, QStringLiteral("Text40")), QStringLiteral("0 5:1-2;"));
    }

    void listFiles()
    {
        Form33 *w = WorkbenchWindows::open();
        tickFront(w, 1, 5);
        setText(w, QStringLiteral("Text39"), QStringLiteral("01 02:1-2;03:0-1;"));
        press(w, QStringLiteral("分组过滤设定条件"));
        ConditionListDialog *d = dialog(QStringLiteral("fzgl"));

        // m_folder gives paths inside the test folder, and nextFile is the path the next file
        // request returns.
        const QString groups = m_folder.file(QStringLiteral("groups.fzl"));
        m_windows.nextFile = groups;
        press(d, QStringLiteral("保存条件"));
        QCOMPARE(m_windows.lastRequest.title, QStringLiteral("分组过滤条件保存"));
        QCOMPARE(m_windows.lastRequest.filter, QStringLiteral("分组过滤条件(*.fzl)|*.fzl"));
        QCOMPARE(m_windows.lastRequest.fileName, QStringLiteral("分组过滤条件.fzl"));
        // The file holds each item followed by ';', with no line end.
        QCOMPARE(fileBytes(groups), QByteArray("01 02:1-2;03:0-1;"));

        m_windows.nextFile.clear();
        press(d, QStringLiteral("保存条件"));
        // An empty file name is reported through one message, recorded as '|' plus its text.
        QCOMPARE(m_windows.messages, QStringList{QStringLiteral("|没有输入文件名")});

        press(d, QStringLiteral("全删"));
        m_windows.nextFile = groups;
        // Loading asks with the filter All Files|*.fzl, replaces the emptied list with the file's
        // items and enables 替换.
        press(d, QStringLiteral("调出条件"));
        QCOMPARE(m_windows.lastRequest.title, QStringLiteral("分组过滤条件导入"));
        QCOMPARE(m_windows.lastRequest.filter, QStringLiteral("All Files|*.fzl"));
        QCOMPARE(d->items(), (QStringList{"01 02:1-2", "03:0-1"}));
        QVERIFY(child(d, QStringLiteral("替换"))->isEnabled());

        // Only the first line is read; an empty one leaves the list alone.
        m_folder.write(QStringLiteral("two lines.fzl"), "05:1-1;06\r\n07:0-0;");
        m_windows.nextFile = m_folder.file(QStringLiteral("two lines.fzl"));
        press(d, QStringLiteral("调出条件"));
        // Only "05:1-1;06" before the CRLF is split into items. "06" is kept even though it has no
        // counts.
        QCOMPARE(d->items(), (QStringList{"05:1-1", "06"}));
        m_folder.write(QStringLiteral("empty.fzl"), "");
        m_windows.nextFile = m_folder.file(QStringLiteral("empty.fzl"));
        press(d, QStringLiteral("调出条件"));
        QCOMPARE(d->items(), (QStringList{"05:1-1", "06"}));
        press(d, QStringLiteral("全删"));
        const QString emptyList = m_folder.file(QStringLiteral("none.fzl"));
        m_windows.nextFile = emptyList;
        press(d, QStringLiteral("保存条件"));
        // Saving an empty list writes an empty file.
        QCOMPARE(fileBytes(emptyList), QByteArray());
        press(d, QStringLiteral("取消"));

        // A tail-group list saved by wsgl is listed unchanged by xsgl.
        setText(w, QStringLiteral("Text40"), QStringLiteral("0 5:2-2;"));
        press(w, QStringLiteral("Bex_wsgl"));
        d = dialog(QStringLiteral("wsgl"));
        const QString tails = m_folder.file(QStringLiteral("tails.fsk"));
        m_windows.nextFile = tails;
        press(d, QStringLiteral("保存条件"));
        QCOMPARE(m_windows.lastRequest.title, QStringLiteral("尾数过滤条件保存"));
        // The tail dialog saves with its own title and default name, under the .fsk extension.
        QCOMPARE(m_windows.lastRequest.filter, QStringLiteral("尾数过滤条件(*.fsk)|*.fsk"));
        QCOMPARE(m_windows.lastRequest.fileName, QStringLiteral("尾数过滤条件.fsk"));
        press(d, QStringLiteral("取消"));
        press(w, QStringLiteral("相生相克过滤设定条件"));
        d = dialog(QStringLiteral("xsgl"));
        // nextFile still points at tails.fsk, so xsgl loads the list that wsgl saved. The relation
        // dialog uses .fsk as well.
        press(d, QStringLiteral("调出条件"));
        QCOMPARE(m_windows.lastRequest.title, QStringLiteral("相生相克过滤条件导入"));
        QCOMPARE(m_windows.lastRequest.filter, QStringLiteral("All Files|*.fsk"));
        QCOMPARE(d->items(), QStringList{QStringLiteral("0 5:2-2")});
        QVERIFY(!child(d, QStringLiteral("替换"))->isEnabled());
        m_windows.nextFile = m_folder.file(QStringLiteral("relations.fsk"));
        press(d, QStringLiteral("保存条件"));
        QCOMPARE(m_windows.lastRequest.fileName, QStringLiteral("相生相克过滤条件.fsk"));
        // Saving from xsgl writes the loaded items back unchanged.
        QCOMPARE(fileBytes(m_windows.nextFile), QByteArray("0 5:2-2;"));
        press(d, QStringLiteral("确定"));
        QCOMPARE(textOf(w, QStringLiteral("Text21")), QStringLiteral("0 5:2-2;"));
        // Of all the steps above, only the empty-name save produced a message.
        QCOMPARE(m_windows.messages.size(), 1);
    }

    // The lists the dialogs write are what the front filter run applies.
    void listsApplyInTheFrontFilterRun()
    {
        Form33 *w = WorkbenchWindows::open();
        tickFront(w, 1, 10);
        press(w, QStringLiteral("cshm"));
        // With 1..10 ticked, Label7 shows 252, which is C(10,5), the count of five-number tickets
        // from ten numbers.
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QStringLiteral("252"));

        press(w, QStringLiteral("分组过滤设定条件"));
        ConditionListDialog *d = dialog(QStringLiteral("fzgl"));
        for (int n = 1; n <= 4; ++n)
            clickTile(d, n);
        // Tiles 1..4 with Combo2 at 2 and Combo1 left at 1 give "01 02 03 04:1-2".
        setCombo(d, QStringLiteral("Combo2"), QStringLiteral("2"));
        press(d, QStringLiteral("添加"));
        press(d, QStringLiteral("确定"));

        press(w, QStringLiteral("相生相克过滤设定条件"));
        d = dialog(QStringLiteral("xsgl"));
        // Option1_1 builds a K item, so 1 and 2 may not both appear.
        press(d, QStringLiteral("Option1_1"));
        clickTile(d, 1);
        clickTile(d, 2);
        press(d, QStringLiteral("添加"));
        press(d, QStringLiteral("确定"));

        press(w, QStringLiteral("Bex_wsgl"));
        d = dialog(QStringLiteral("wsgl"));
        // The tail combos start at 0 and 1, so tails 0 and 5 give "0 5:0-1".
        clickTile(d, 0);
        clickTile(d, 5);
        press(d, QStringLiteral("添加"));
        press(d, QStringLiteral("确定"));
        QCOMPARE(textOf(w, QStringLiteral("Text39")), QStringLiteral("01 02 03 04:1-2;"));
        QCOMPARE(textOf(w, QStringLiteral("Text21")), QStringLiteral("K|01 02;"));
        QCOMPARE(textOf(w, QStringLiteral("Text40")), QStringLiteral("0 5:0-1;"));

        for (const char *name : {"分组过滤", "相生相克过滤", "Che_wsgl"})
            press(w, QString::fromUtf8(name));
        press(w, QStringLiteral("后缩号"));

        // One or two of 1..4, not both 1 and 2, at most one of 5 and 10.
        int expected = 0;
        // Bit n-1 of the mask stands for number n, and only masks with five bits count. For
        // example, 1 5 6 7 8 passes, while 1 3 4 5 10 fails with three of 1..4.
        for (int mask = 0; mask < 1 << 10; ++mask) {
            if (__builtin_popcount(mask) != 5)
                continue;
            const auto has = [mask](int n) { return (mask >> (n - 1)) & 1; };
            const int low = has(1) + has(2) + has(3) + has(4);
            // Within 1..10, tails 0 and 5 are only the numbers 10 and 5, so the tail item's range
            // 0-1 limits them to one.
            if (low >= 1 && low <= 2 && !(has(1) && has(2)) && has(5) + has(10) <= 1)
                ++expected;
        }
        QCOMPARE(textOf(w, QStringLiteral("Label7")), QString::number(expected));
    }
};

QTEST_MAIN(ConditionListDialogTest)
#include "ConditionListDialog_test.moc"
