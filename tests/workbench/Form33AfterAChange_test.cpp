#include "workbench/Form33.h"

#include "platform/FlexGrid.h"
#include "support/ShippedHistory.h"
#include "support/TestProgramFolder.h"
#include "support/WindowComparison.h"

#include <QTest>

#include "WorkbenchWindowHelpers.h"

namespace {

// Every draw of the shipped history as a ticket: how many of them a filter
// run keeps tells which draws and figures its conditions read.
QByteArray everyShippedDrawAsATicket()
{
    const ShippedHistory shipped = shippedHistory();
    QByteArray list;
    for (int row = 1; row <= shipped.drawCount; ++row) {
        const Draw d = shipped.table.draw(row);
        list += QString::asprintf("%02d %02d %02d %02d %02d + %02d %02d\r\n", d.front[0], d.front[1], d.front[2],
                                  d.front[3], d.front[4], d.back[0], d.back[1])
                    .toLatin1();
    }
    return list;
}

// The classes of the heat grid, one word per number.
QString heatGrid(QWidget *w)
{
    auto *grid = child<FlexGrid>(w, QStringLiteral("MSFlexGrid2"));
    QString words;
    for (int n = 1; n < grid->rows(); ++n)
        words += grid->text(n, 1) + grid->text(n, 2) + grid->text(n, 3);
    return words;
}

// The history as the draw-history manager leaves it: reloaded with that many
// lines of the history file, or "older draws" imported (2007001 to 2015080).
void loadHistory(const QString &to)
{
    if (to == QStringLiteral("older draws"))
        makeChange(StateChange::OlderDraws);
    else
        WorkbenchWindows::loadShippedHistory(to);
}

}

class Form33AfterAChangeTest : public WorkbenchTest
{
    Q_OBJECT

private:
    // Imports the tickets, sets the conditions (switches to tick, then
    // "box=text"), runs the front filter and clears the switches again; what
    // the run kept.
    QString filterRun(Form33 *w, const QStringList &conditions)
    {
        m_windows.nextFile = m_folder.file(QStringLiteral("draws.txt"));
        press(w, QStringLiteral("结果处理"));
        QStringList switches;
        for (const QString &condition : conditions) {
            if (condition.contains(u'=')) {
                setText(w, condition.section(u'=', 0, 0), condition.section(u'=', 1));
            } else {
                press(w, condition);
                switches.prepend(condition);
            }
        }
        press(w, QStringLiteral("后缩号"));
        for (const QString &name : switches)
            press(w, name);
        return textOf(w, QStringLiteral("Label7")) + u' ' + workbenchState().page().value(0).text;
    }

    // What every step that reads the reference draw or the workbench's
    // figures shows, with Label4 after each: a run of the heat test (its
    // switch ticked before), the 智能 picks, runs of the repeat, history and
    // omission tests, and the heat grid of the switch ticked again.
    QStringList stepsThatReadTheHistory(Form33 *w)
    {
        QStringList seen;
        const auto step = [&](const QString &name, const QString &shown) {
            seen << name + u':' + shown + u'|' + textOf(w, QStringLiteral("Label4"));
        };
        const QString heatRun =
            filterRun(w, {QStringLiteral("热码个数"), QStringLiteral("Text18_3=2"), QStringLiteral("Text18_2=5")});
        step(QStringLiteral("heat run"), heatRun + u' ' + heatGrid(w));
        press(w, QStringLiteral("冷温热判断"));
        press(w, QStringLiteral("基本号码智能选号"));
        press(w, QStringLiteral("Command5"));
        QStringList picks;
        for (int n : ticked(w, QStringLiteral("Check1"), 1, 35))
            picks << QString::number(n);
        picks << QStringLiteral("+");
        for (int n : ticked(w, QStringLiteral("Check15"), 1, 12))
            picks << QString::number(n);
        step(QStringLiteral("智能"), picks.join(u' '));
        step(QStringLiteral("repeat run"),
             filterRun(w, {QStringLiteral("基本缩号条件"), QStringLiteral("重复号"), QStringLiteral("Text1_10=1"),
                           QStringLiteral("Text1_9=5")}));
        step(QStringLiteral("history run"), filterRun(w, {QStringLiteral("Che_cqls")}));
        step(QStringLiteral("omission run"),
             filterRun(w, {QStringLiteral("遗漏选号"), QStringLiteral("遗漏和值"), QStringLiteral("Text3_0=0"),
                           QStringLiteral("Text3_1=20")}));
        press(w, QStringLiteral("冷温热判断"));
        step(QStringLiteral("heat grid"), heatGrid(w));
        return seen;
    }

private slots:
    void init()
    {
        startTest();
        m_folder.write(QStringLiteral("draws.txt"), everyShippedDrawAsATicket());
    }
    void cleanup() { WorkbenchWindows::close(); }

    // A workbench left open while the history is reloaded or other draws
    // imported shows at every step what a workbench opened after it shows:
    // it finds its reference draw again by its issue and works over the
    // draws up to it there; where the history no longer holds that draw, it
    // takes the current draw, and Label4 names it.
    void stepsAfterAReloadOrAnImport_data()
    {
        QTest::addColumn<QString>("openedOn");
        QTest::addColumn<QString>("changedTo");
        QTest::addColumn<QString>("reference");
        QTest::newRow("100 lines") << "500" << "100" << "2020003";
        QTest::newRow("the whole history") << "500" << "1937" << "2020003";
        QTest::newRow("more lines") << "200" << "500" << "2020003";
        QTest::newRow("one draw") << "500" << "2" << "2020003";
        QTest::newRow("no draws") << "500" << "1" << "";
        QTest::newRow("older draws imported") << "500" << "older draws" << "2015080";
    }
    void stepsAfterAReloadOrAnImport()
    {
        QFETCH(QString, openedOn);
        QFETCH(QString, changedTo);
        QFETCH(QString, reference);
        WorkbenchWindows::loadShippedHistory(openedOn);
        Form33 *open = WorkbenchWindows::open();
        press(open, QStringLiteral("冷温热判断"));
        loadHistory(changedTo);
        const QStringList seen = stepsThatReadTheHistory(open);
        QVERIFY2(textOf(open, QStringLiteral("Label4")).startsWith(reference + QStringLiteral("开奖号码：")),
                 qPrintable(textOf(open, QStringLiteral("Label4"))));

        Form33 *opened = WorkbenchWindows::open();
        press(opened, QStringLiteral("冷温热判断"));
        QCOMPARE(seen, stepsThatReadTheHistory(opened));
    }

    // Older draws imported: the 智能 picks come from the current draw that
    // Label4 now names, 2015080, and the two draws before it (1 9 17 23 24,
    // 19 24 26 28 33), as in a workbench opened then.
    void goldenPicksAfterAnImportOfOlderDraws()
    {
        Form33 *w = WorkbenchWindows::open();
        makeChange(StateChange::OlderDraws);
        press(w, QStringLiteral("基本号码智能选号"));
        press(w, QStringLiteral("Command5"));
        QCOMPARE(textOf(w, QStringLiteral("Label4")), QStringLiteral("2015080开奖号码：14 20 29 30 32 + 3 8"));
        QCOMPARE(ticked(w, QStringLiteral("Check1"), 1, 35), QList<int>{1} + range(4, 21));
        QCOMPARE(ticked(w, QStringLiteral("Check15"), 1, 12), range(1, 5));
    }
};

QTEST_MAIN(Form33AfterAChangeTest)
#include "Form33AfterAChange_test.moc"
