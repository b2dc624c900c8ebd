/*
 * Checks that Form33 writes its condition settings to a .flt scheme file and reads them back. Each
 * test drives the window through press and setText on named controls, answers the window's file
 * request through m_windows.nextFile, and compares the written lines, the schemeSetting()
 * snapshot, the captions and the messages gathered in m_windows. A saved scheme is the bytes of
 * scheme_design_state.flt followed by sixteen Check17 lines. That is why a file holding the layout
 * alone still loads, which one test checks with and without a final line end.
 */
#include "workbench/Form33.h"

#include "platform/TextFile.h"
#include "support/TestProgramFolder.h"
#include "workbench/SchemeFile.h"
#include "workbench/WorkbenchReference.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QTest>

#include "WorkbenchWindowHelpers.h"

namespace {

// The lines that follow the original layout: the heat pattern boxes.
QByteArray heatPatternLines(const QList<int> &ticked = {})
{
    // Each of the sixteen lines Check17(0) to Check17(15) starts with CR LF, so the block can be
    // appended directly to layout bytes that have no final line end. A k found in ticked writes 1
    // and every other k writes 0, so heatPatternLines({10}) gives Check17(10)=1 among fifteen
    // zeros.
    QByteArray bytes;
    for (int k = 0; k < 16; ++k)
        bytes += QStringLiteral("\r\nCheck17(%1)=%2").arg(k).arg(ticked.contains(k) ? 1 : 0).toUtf8();
    return bytes;
}

QStringList schemeLines(const QString &path)
{
    // Returns the file as lines indexed from 0, so lines[13] is the fourteenth line of the scheme.
    return TextFile::readLines(path);
}

}

class Form33SchemeTest : public WorkbenchTest
{
    Q_OBJECT

    void save(Form33 *w, const QString &path)
    {
        // The path is set before the press, so the file request that 保存方案 raises is answered with
        // it. An empty QString answers as if no name had been entered.
        m_windows.nextFile = path;
        press(w, QStringLiteral("保存方案"));
    }
    void load(Form33 *w, const QString &path)
    {
        // Works like save, but for 导入方案. The tests check that this request carries no suggested
        // file name.
        m_windows.nextFile = path;
        press(w, QStringLiteral("导入方案"));
    }

private slots:
    void init() { startTest(); }
    void cleanup() { WorkbenchWindows::close(); }

    void designStateSavedLineForLine()
    {
        Form33 *w = WorkbenchWindows::open();
        const QString path = m_folder.file(QStringLiteral("design.flt"));
        save(w, path);
        QCOMPARE(m_windows.lastRequest.title, QStringLiteral("保存方案"));
        QCOMPARE(m_windows.lastRequest.filter, QStringLiteral("投注方案文件(*.flt)|*.flt"));
        // The issue after the newest draw, 2020003.
        QCOMPARE(m_windows.lastRequest.fileName, QStringLiteral("2020004.flt"));
        QVERIFY(m_windows.messages.isEmpty());
        // Comparing bytes covers line ends and spacing as well as values. A change to how any line
        // is formatted fails here, not only a change to what it holds.
        QCOMPARE(fileBytes(path), fileBytes(testData(QStringLiteral("scheme_design_state.flt"))) + heatPatternLines());

        // No name: a message and no file; an unwritable place: a message.
        save(w, QString());
        QCOMPARE(m_windows.messages, QStringList{QStringLiteral("|没有输入文件名")});
        // The folder part of this path does not exist, so the file cannot be written. The message
        // is the prefix followed by the full path, with nothing before the bar.
        const QString nowhere = m_folder.file(QStringLiteral("no such folder/a.flt"));
        save(w, nowhere);
        QCOMPARE(m_windows.messages.last(), QStringLiteral("|文件无法写入：") + nowhere);
    }

    // Every setting the scheme holds, changed by the user, comes back in a
    // fresh window by a load.
    void everySettingSurvivesASaveAndALoad()
    {
        Form33 *w = WorkbenchWindows::open();
        // Front boxes 3, 11 and 27 and back boxes 1 and 7 are what lines[13] and lines[14] read
        // back as Num=3 11 27 and Num1=1 7, with a space after each number.
        for (const char *name : {"Check1_3", "Check1_11", "Check1_27", "Check15_1", "Check15_7"})
            press(w, QString::fromUtf8(name));
        setText(w, QStringLiteral("Text19"), QStringLiteral("03 11"));
        // Each name is pressed once, so each control ends toggled away from its design value. The
        // snapshot below captures all of these changes together.
        const char *const pressed[] = {"分组过滤", "相生相克过滤", "Che_wsgl", "基本缩号条件", "hz", "尾数选号", "尾数_9",
                                       "遗漏和值", "余数", "Check8_8", "Check13_1", "Check18_1", "Check18_15", "或_201",
                                       "位差缩号", "Check2_3", "位差和", "热码个数", "按位奇偶判断", "第2位奇偶判断",
                                       "Option2_1", "第1位质合判断", "Option1_2", "Check10_4", "冷温热判断", "Check17_10",
                                       "Check17_15", "或"};
        for (const char *name : pressed)
            press(w, QString::fromUtf8(name));
        // One entry sets Text20_3 to an empty text, so a blank field must also survive the save
        // and the load.
        const std::pair<const char *, const char *> texts[] = {
            {"Text39", "01 02 03 04:1-2;"}, {"Text21", "S|01 02;K|02 03;"}, {"Text40", "0 5:2-2;"},
            {"Text5_0", "50"}, {"Text5_1", "140"}, {"Text36_18", "1"}, {"Text36_19", "2"}, {"Text3_0", "5"},
            {"Text9_17", "2"}, {"Text5_3", "7"}, {"Text5_4", "3"}, {"Text5_5", "30"}, {"Text18_2", "4"},
            {"Text32_0", "9"}, {"Text20_3", ""}};
        for (const auto &[name, text] : texts)
            setText(w, QString::fromUtf8(name), QString::fromUtf8(text));
        // The snapshot is taken before saving, so one comparison after the load covers the whole
        // setting.
        const ControlValues saved = w->schemeSetting();
        const QString path = m_folder.file(QStringLiteral("all.flt"));
        save(w, path);
        const QStringList lines = schemeLines(path);
        // The file has 200 lines, indexed from 0. The last sixteen are the Check17 block at
        // indexes 184 to 199, so Check17(10) sits at 184 + 10 = 194.
        QCOMPARE(lines.size(), 200);
        QCOMPARE(lines[13], QStringLiteral("Num=3 11 27 "));
        QCOMPARE(lines[14], QStringLiteral("Num1=1 7 "));
        // In 和值=1,50,140,0 the 1 is the flag of the ticked hz switch, and 50 and 140 are the texts
        // typed into Text5_0 and Text5_1.
        QCOMPARE(lines[17], QStringLiteral("和值=1,50,140,0"));
        QCOMPARE(lines[146], QStringLiteral("Option2(1).Value =1"));
        QCOMPARE(lines[155], QStringLiteral("Option1(2).Value =1"));
        QCOMPARE(lines[194], QStringLiteral("Check17(10)=1"));

        w = WorkbenchWindows::open();
        // A fresh window opens with design values, so this inequality shows that the load below,
        // not the opening, brings the setting back.
        QVERIFY(w->schemeSetting() != saved);
        load(w, path);
        // Loading asks with its own title and filter and with no suggested name, unlike the save
        // request checked in the test before.
        QCOMPARE(m_windows.lastRequest.title, QStringLiteral("Quenvar缩号方案导入"));
        QCOMPARE(m_windows.lastRequest.filter, QStringLiteral("All Files|*.flt"));
        QCOMPARE(m_windows.lastRequest.fileName, QString());
        QCOMPARE(w->schemeSetting(), saved);
        // The loaded boxes ran their clicks: the pool counts, the selections
        // and the heat classes follow them.
        QCOMPARE(child<QGroupBox>(w, QStringLiteral("Frame7_0"))->title(), QStringLiteral("3个"));
        QCOMPARE(child<QGroupBox>(w, QStringLiteral("Frame15"))->title(), QStringLiteral("2个"));
        // The shared selections at 11 and 7 show that the loaded Check1_11 and Check15_7 reached
        // workbenchState(), not just the boxes.
        QVERIFY(workbenchState().FrontSelection[11] && workbenchState().BackSelection[7]);
        // 冷温热判断 was among the loaded switches, so the window's heat table must match the reference
        // table for RangeLast.
        QCOMPARE(w->heatClassTable(), WorkbenchReference::heatClassTable(appState(), appState().RangeLast));
        QVERIFY(m_windows.messages.isEmpty());
    }

    // The layout alone, as other programs write it: range lines with the
    // flag 0 untick their switches and keep the bounds; the pattern boxes
    // after the layout are left alone.
    void aSchemeOfTheLayoutAloneLoadsAsBefore_data()
    {
        // A save puts CR LF before each Check17 line, so the layout bytes end without a line end.
        // The second row adds one, so a trailing empty line must not disturb the load.
        QTest::addColumn<QByteArray>("ending");
        QTest::newRow("no final line end") << QByteArray();
        QTest::newRow("final line end") << QByteArray("\r\n");
    }
    void aSchemeOfTheLayoutAloneLoadsAsBefore()
    {
        QFETCH(QByteArray, ending);
        const QString path = m_folder.file(QStringLiteral("layout.flt"));
        m_folder.write(QStringLiteral("layout.flt"),
                       fileBytes(testData(QStringLiteral("scheme_design_state.flt"))) + ending);
        Form33 *w = WorkbenchWindows::open();
        // Changes made before the load. Some of them the layout's flag-0 lines must undo. Others
        // must survive: Check17_3 (its box lies outside the layout) and the bounds typed into
        // Text5_0 and Text9_17.
        for (const char *name : {"Check1_1", "Check1_2", "Check15_4", "基本缩号条件", "hz", "Check8_8", "冷温热判断",
                                 "Check17_3", "或", "第3位奇偶判断", "Option3_1"})
            press(w, QString::fromUtf8(name));
        setText(w, QStringLiteral("Text5_0"), QStringLiteral("60"));
        setText(w, QStringLiteral("Text9_17"), QStringLiteral("1"));
        // expected starts from the window's own state after the presses, and only the values the
        // layout sets are overwritten. Every other value must come through the load unchanged.
        ControlValues expected = w->schemeSetting();
        for (const char *name : {"Check1_1", "Check1_2", "Check15_4", "基本缩号条件", "hz", "Check8_8", "冷温热判断",
                                 "第3位奇偶判断"})
            expected.setChecked(QString::fromUtf8(name), false);
        // The layout selects 与 and Option3_0, replacing the 或 and Option3_1 chosen by the presses
        // above.
        expected.select(QStringLiteral("与"));
        expected.select(QStringLiteral("Option3_0"));

        load(w, path);
        QCOMPARE(w->schemeSetting(), expected);
        QCOMPARE(textOf(w, QStringLiteral("Text5_0")), QStringLiteral("60"));
        QVERIFY(child<QAbstractButton>(w, QStringLiteral("Check17_3"))->isChecked());
        // Check1_1 and Check1_2 are unticked by the load, so the front pool caption drops to 0个.
        QCOMPARE(child<QGroupBox>(w, QStringLiteral("Frame7_0"))->title(), QStringLiteral("0个"));
    }

    // Saved on the positional tab: the tab and the six lists come back, the
    // pools are left as they are.
    void positionalListsAndTab()
    {
        Form33 *w = WorkbenchWindows::open();
        press(w, QStringLiteral("Check1_3"));
        press(w, QStringLiteral("Check15_7"));
        child<QTabWidget>(w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
        // Leading and trailing spaces are trimmed in the saved line and in the loaded text, so "
        // 01 05 " comes back as "01 05". The empty third list stays as an empty field between two
        // semicolons.
        const QStringList lists{" 01 05 ", "02 ", "", "14 20", "25 ", "03 09"};
        for (int i = 0; i < 6; ++i)
            setText(w, QStringLiteral("Text43_%1").arg(i), lists[i]);
        const QString path = m_folder.file(QStringLiteral("positional.flt"));
        save(w, path);
        const QStringList lines = schemeLines(path);
        QCOMPARE(lines[12], QStringLiteral("Enabled=1"));
        QCOMPARE(lines[13], QStringLiteral("Num=01 05;02;;14 20;25;03 09"));
        QCOMPARE(lines[14], QStringLiteral("Num1=7 "));

        w = WorkbenchWindows::open();
        // These boxes are ticked just before the load. Check15 ends with only box 2 even though
        // the file says Num1=7, which shows the load leaves the pools alone on this tab.
        press(w, QStringLiteral("Check1_1"));
        press(w, QStringLiteral("Check15_2"));
        load(w, path);
        QCOMPARE(child<QTabWidget>(w, QStringLiteral("SSTab1"))->currentIndex(), 1);
        const QStringList restored{"01 05", "02", "", "14 20", "25", "03 09"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(textOf(w, QStringLiteral("Text43_%1").arg(i)), restored[i]);
        QCOMPARE(ticked(w, QStringLiteral("Check1"), 1, 35), QList<int>{1});
        QCOMPARE(ticked(w, QStringLiteral("Check15"), 1, 12), QList<int>{2});
    }

    void importWithoutAFile()
    {
        Form33 *w = WorkbenchWindows::open();
        press(w, QStringLiteral("hz"));
        const ControlValues before = w->schemeSetting();
        // An empty name ends the import with no message. A path that does not exist gives exactly
        // one message. In both cases the setting, including the ticked hz, stays as it was.
        load(w, QString());
        QVERIFY(m_windows.messages.isEmpty());
        const QString missing = m_folder.file(QStringLiteral("missing.flt"));
        load(w, missing);
        QCOMPARE(m_windows.messages, QStringList{QStringLiteral("|文件无法读取：") + missing});
        QCOMPARE(w->schemeSetting(), before);
    }
};

QTEST_MAIN(Form33SchemeTest)
#include "Form33Scheme_test.moc"
