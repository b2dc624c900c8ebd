#include "history/AppState.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/WindowRegistry.h"
#include "probe/kline/KLineWindow.h"
#include "shell/WindowCatalog.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/TestProgramFolder.h"

#include <QListWidget>
#include <QTabBar>
#include <QTest>

namespace {

constexpr int Draws = 60;

QWidget &open(const QString &name)
{
    WindowCatalog::registerWindows();
    QWidget *window = WindowRegistry::instance().show(name);
    if (!window)
        qFatal("no window %s", qPrintable(name));
    return *window;
}

// A history of that many draws with the K-line periods and a title, as the
// start leaves it.
void useStartState(int draws)
{
    useHistory(tableOfVariedDraws(draws));
    AppState &state = appState();
    state.RsiPeriods = {Cell(), Cell(6), Cell(12), Cell(24)};
    state.KdjParams = {Cell(), Cell(9), Cell(3), Cell(3)};
    state.AppTitle = QStringLiteral("大乐透");
    state.VersionText = QStringLiteral("1.2.0");
}

// What changes the shared state while windows are open: a new draw loaded,
// the range narrowed, other parameters and another title.
void changeTheSharedState()
{
    useHistory(tableOfVariedDraws(Draws + 1));
    AppState &state = appState();
    state.RangeFirst = 5;
    state.RangeLast = Draws - 10;
    state.RsiPeriods = {Cell(), Cell(5), Cell(10), Cell(20)};
    state.KdjParams = {Cell(), Cell(8), Cell(2), Cell(2)};
    state.AppTitle = QStringLiteral("改过的标题");
}

// Every tab of the window chosen in turn; then what the window shows: its
// caption, the cells of its grids and the texts and number of the items
// its pictures drew.
QStringList afterEveryTab(QWidget &window)
{
    if (auto *tabs = window.findChild<QTabBar *>(QStringLiteral("TabStrip1")))
        for (int t = 0; t < tabs->count(); ++t)
            tabs->setCurrentIndex(t);
    QStringList shown{window.windowTitle()};
    for (const FlexGrid *grid : window.findChildren<FlexGrid *>())
        shown << grid->objectName() << rowsOf(*grid);
    for (const PictureBox *picture : window.findChildren<PictureBox *>()) {
        shown << picture->objectName() + QStringLiteral(": %1 items").arg(picture->items().size());
        for (const DrawItem &item : picture->items())
            if (item.kind == DrawItem::Text)
                shown << item.text;
    }
    return shown;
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

    // A window opened through the catalogue shows the history it was handed:
    // a load, a new range or new parameters after it reach only windows
    // opened later.
    void openWindowsKeepTheHistoryTheyOpenedOn_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"Form21", "Form6", "Form13", "Form28", "Form15", "Form16", "Form3", "Form26", "Form2",
                                 "Form23", "Form9", "Form27", "Form18", "Form10", "Form17", "Form24", "form4", "Form11",
                                 "Form5", "Form7", "Form34"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void openWindowsKeepTheHistoryTheyOpenedOn()
    {
        QFETCH(QString, window);
        TestProgramFolder folder;
        useStartState(Draws);
        QWidget &opened = open(window);
        // A first round leaves the views as every later round finds them.
        afterEveryTab(opened);
        const QStringList loaded = afterEveryTab(opened);
        QVERIFY(opened.windowTitle().contains(QStringLiteral("(总第%1期)").arg(Draws))
                || window == QStringLiteral("Form11"));

        changeTheSharedState();
        QCOMPARE(afterEveryTab(opened), loaded);
    }

    void kLineWindowsKeepTheirPeriods_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Form25") << "Form25";
        QTest::newRow("Form8") << "Form8";
    }
    void kLineWindowsKeepTheirPeriods()
    {
        QFETCH(QString, window);
        useStartState(Draws);
        QWidget &opened = open(window);
        auto &form = static_cast<KLineWindow &>(opened);
        changeTheSharedState();
        // The next number computes its strength lines and KDJ afresh.
        click(form, QStringLiteral("up"));
        click(form, QStringLiteral("Option4"));
        QCOMPARE(form.state().CurrentNumber, 2);
        QCOMPARE(shownLabel(pictureNamed(form, QStringLiteral("Picture3")), QStringLiteral("Label19"), 0),
                 QStringLiteral("强弱(6,12,24)"));
        QCOMPARE(shownLabel(pictureNamed(form, QStringLiteral("Picture2")), QStringLiteral("Label21"), 0),
                 QStringLiteral("KDJ(9,3,3)"));
        QVERIFY(form.windowTitle().endsWith(QStringLiteral("大乐透1.2.0")));
    }

    // The back-pair chart reads the shared state at each action: the draws
    // it lists end at the current draw of the moment.
    void backPairChartReadsTheSharedStateAtEachAction()
    {
        TestProgramFolder folder;
        useStartState(Draws);
        QWidget &chart = open(QStringLiteral("Form_z"));
        click(chart, QStringLiteral("Command2"));
        QVERIFY(listLines(chart).last().startsWith(QStringLiteral("%1 ").arg(2020000 + Draws)));

        useHistory(tableOfVariedDraws(Draws + 1));
        click(chart, QStringLiteral("Command2"));
        const QStringList lines = listLines(chart);
        QCOMPARE(lines.size(), 40);
        QVERIFY(lines.last().startsWith(QStringLiteral("%1 ").arg(2020000 + Draws + 1)));
    }
};

QTEST_MAIN(WindowCatalogTest)
#include "WindowCatalog_test.moc"
