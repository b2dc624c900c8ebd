#include "history/AppState.h"
#include "platform/FlexGrid.h"
#include "platform/WindowRegistry.h"
#include "probe/kline/KLineWindow.h"
#include "shell/WindowCatalog.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/TestProgramFolder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

namespace {

constexpr int Draws = 60;

WindowRegistry &registry()
{
    return WindowRegistry::instance();
}

QWidget &open(const QString &name)
{
    WindowCatalog::registerWindows();
    QWidget *window = registry().show(name);
    if (!window)
        qFatal("no window %s", qPrintable(name));
    return *window;
}

// The history manager, which loads the history file of the program folder.
QWidget &manager()
{
    WindowCatalog::registerWindows();
    return *registry().load(QStringLiteral("Form19"));
}

// Picks an issue in one of the manager's range lists, as a click does.
void pickIssue(const char *list, const QString &issue)
{
    auto *combo = child<QComboBox>(manager(), QString::fromLatin1(list));
    const int index = combo->findText(issue);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// What a window built at load and keeps: its caption and its issue lists
// (the lists of seven-digit issues).
QStringList builtAtLoad(const QWidget &window)
{
    static const QRegularExpression issue(QStringLiteral("^\\d{7}$"));
    QStringList built{window.windowTitle()};
    for (const QComboBox *list : window.findChildren<QComboBox *>()) {
        if (list->count() == 0 || !issue.match(list->itemText(0)).hasMatch())
            continue;
        built << list->objectName();
        for (int i = 0; i < list->count(); ++i)
            built << list->itemText(i);
    }
    return built;
}

void chooseEveryTab(QWidget &window)
{
    if (auto *tabs = window.findChild<QTabBar *>(QStringLiteral("TabStrip1")))
        for (int t = 0; t < tabs->count(); ++t)
            tabs->setCurrentIndex(t);
}

void chooseTab(QWidget &window, int index)
{
    auto *tabs = child<QTabBar>(window, QStringLiteral("TabStrip1"));
    if (tabs->currentIndex() == index)
        emit tabs->tabBarClicked(index);
    else
        tabs->setCurrentIndex(index);
}

// The front numbers whose rows a relation grid marks.
QList<int> markedRows(const FlexGrid &grid)
{
    QList<int> rows;
    for (int r = 1; r < grid.rows(); ++r)
        if (grid.cellBackColor(r, 0) == QColor(255, 100, 100))
            rows << r;
    return rows;
}

QStringList listLines(const QWidget &window)
{
    const auto *list = window.findChild<QListWidget *>(QStringLiteral("List1"));
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

}

class WindowCatalogTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { unloadAllWindows(); }

    // Windows opened through the catalogue read the shared draw state: what
    // a window built at load (caption, issue lists) stays as built, and its
    // next computation uses the state as it stands. The manager narrows the
    // range of the shipped history (499 draws, newest 2020003) to end at
    // 2019104 (02 07 19 22 28), then reloads with 100 lines.
    void openWindowsComputeFromTheStateAsItStands()
    {
        TestProgramFolder folder;
        manager();
        QCOMPARE(appState().DrawCount, 499);
        const QStringList names{"Form21", "Form6", "Form13", "Form28", "Form15", "Form16", "Form3",  "Form26",
                                "Form2",  "Form23", "Form9", "Form27", "Form18", "Form10", "Form17", "Form24",
                                "form4",  "Form11", "Form5", "Form7",  "Form34", "Form25", "Form8"};
        QList<QStringList> built;
        for (const QString &name : names) {
            QWidget &window = open(name);
            built << builtAtLoad(window);
            QVERIFY2(window.windowTitle().contains(QStringLiteral("第2020003期(总第499期)"))
                         || name == QStringLiteral("Form11"),
                     qPrintable(name));
        }
        QWidget &scoring = open(QStringLiteral("Form7"));
        QWidget &relation = open(QStringLiteral("Form5"));
        QWidget &zones = open(QStringLiteral("Form34"));
        const FlexGrid &scores = gridNamed(scoring, QStringLiteral("MSFlexGrid1"));
        QCOMPARE(scores.text(1, 3), QStringLiteral("4"));

        pickIssue("Combo2", QStringLiteral("2019104"));
        // The rescore scores the new current draw: 01 was last drawn ten draws before it.
        click(scoring, QStringLiteral("调整参数后重新评分"));
        QCOMPARE(scores.text(1, 3), QStringLiteral("10"));
        // The zone chart ends at the new current issue.
        chooseTab(zones, 1);
        QCOMPARE(shownText(zones, QStringLiteral("Label4")), QStringLiteral("第2019104期"));
        // The query marks the rows of the new current draw; those of the
        // load went with the change, as in a window opened after it.
        click(relation, QStringLiteral("查询"));
        QCOMPARE(markedRows(gridNamed(relation, QStringLiteral("MSFlexGrid1"))), (QList<int>{2, 7, 19, 22, 28}));

        // 刷新 with 100 lines: 99 draws, and the zone-kind grid lists them.
        child<QLineEdit>(manager(), QStringLiteral("Text1"))->setText(QStringLiteral("100"));
        click(manager(), QStringLiteral("刷新"));
        QCOMPARE(appState().DrawCount, 99);
        chooseTab(zones, 3);
        QCOMPARE(gridNamed(zones, QStringLiteral("MSFlexGrid2")).rows(), 100);

        // Every tab of every window computes on the new state; what the
        // loads built stays.
        for (qsizetype i = 0; i < names.size(); ++i) {
            QWidget &window = open(names[i]);
            chooseEveryTab(window);
            QCOMPARE(builtAtLoad(window), built[i]);
        }
    }

    // The K-line windows keep the RSI and KDJ periods of their load: the
    // next number computes its strength lines and KDJ with them.
    void kLineWindowsKeepTheirPeriods_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Form25") << "Form25";
        QTest::newRow("Form8") << "Form8";
    }
    void kLineWindowsKeepTheirPeriods()
    {
        QFETCH(QString, window);
        useHistory(tableOfVariedDraws(Draws));
        AppState &state = appState();
        state.RsiPeriods = {Cell(), Cell(6), Cell(12), Cell(24)};
        state.KdjParams = {Cell(), Cell(9), Cell(3), Cell(3)};
        auto &form = static_cast<KLineWindow &>(open(window));
        state.RsiPeriods = {Cell(), Cell(5), Cell(10), Cell(20)};
        state.KdjParams = {Cell(), Cell(8), Cell(2), Cell(2)};
        click(form, QStringLiteral("up"));
        click(form, QStringLiteral("Option4"));
        QCOMPARE(form.state().CurrentNumber, 2);
        QCOMPARE(shownLabel(pictureNamed(form, QStringLiteral("Picture3")), QStringLiteral("Label19"), 0),
                 QStringLiteral("强弱(6,12,24)"));
        QCOMPARE(shownLabel(pictureNamed(form, QStringLiteral("Picture2")), QStringLiteral("Label21"), 0),
                 QStringLiteral("KDJ(9,3,3)"));
    }

    // The back-pair chart reads the shared state at each action: after a
    // load holding a newer draw the draws it lists end at the newest one,
    // each with its own position, before and after the positions are found
    // again.
    void backPairChartReadsTheSharedStateAtEachAction()
    {
        TestProgramFolder folder;
        useHistory(tableOfVariedDraws(Draws));
        QWidget &chart = open(QStringLiteral("Form_z"));
        click(chart, QStringLiteral("Command2"));
        const QStringList placed = listLines(chart);
        QVERIFY(placed.last().startsWith(QStringLiteral("%1 ").arg(2020000 + Draws)));

        useHistory(tableOfVariedDraws(Draws + 1));
        click(chart, QStringLiteral("Command2"));
        const QStringList lines = listLines(chart);
        QCOMPARE(lines.size(), 40);
        QVERIFY(lines.last().startsWith(QStringLiteral("%1 ").arg(2020000 + Draws + 1)));
        QCOMPARE(lines.mid(0, 39), placed.mid(1));
        click(chart, QStringLiteral("开奖号码对应找点"));
        click(chart, QStringLiteral("Command2"));
        QCOMPARE(listLines(chart), lines);
    }
};

QTEST_MAIN(WindowCatalogTest)
#include "WindowCatalog_test.moc"
