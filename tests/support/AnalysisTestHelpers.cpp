#include "AnalysisTestHelpers.h"

#include "analysis/common/AnalysisWindow.h"
#include "history/AppState.h"
#include "history/HistoryLoader.h"
#include "platform/DigitDisplay.h"
#include "platform/WindowRegistry.h"
#include "shell/WindowCatalog.h"
#include "support/TestProgramFolder.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTabBar>
#include <QTest>
#include <QEvent>
#include <algorithm>

QWidget *findControl(const QWidget &window, const QString &name)
{
    QWidget *found = window.findChild<QWidget *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

FlexGrid &gridNamed(const QWidget &window, const QString &name)
{
    return *child<FlexGrid>(window, name);
}

PictureBox &pictureNamed(const QWidget &window, const QString &name)
{
    return *child<PictureBox>(window, name);
}

int countShown(const QWidget &window)
{
    return child<DigitDisplay>(window, QStringLiteral("Digital1"))->value();
}

void click(const QWidget &window, const QString &name)
{
    child<QAbstractButton>(window, name)->click();
}

QStringList gridRow(const FlexGrid &grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid.cols(); ++c)
        cells << grid.text(row, c);
    return cells;
}

QStringList gridColumn(const FlexGrid &grid, int col)
{
    QStringList cells;
    for (int r = 0; r < grid.rows(); ++r)
        cells << grid.text(r, col);
    return cells;
}

QString shownLabel(const PictureBox &picture, const QString &set, int index)
{
    const LabelSet *labels = picture.findLabels(set);
    const ChartLabel *label = labels ? labels->at(index) : nullptr;
    return label && label->visible ? label->text : QStringLiteral("<hidden>");
}

std::vector<DrawItem> drawnItems(const PictureBox &picture, const QString &role)
{
    std::vector<DrawItem> found;
    for (const DrawItem &item : picture.items())
        if (item.role == role)
            found.push_back(item);
    return found;
}

void useShippedHistory(int first, int last, const QString &lineCount)
{
    HistoryLoader::apply(appState(), HistoryLoader::readHistoryFile(HistoryLoader::historyFilePath(), lineCount),
                         HistoryLoader::BlanksAfterLoad);
    if (first)
        appState().RangeFirst = first;
    if (last)
        appState().RangeLast = last;
}

QStringList windowsShownByOpeners(const QString &window, const QString &toolButton,
                                  const std::vector<int> &trendElements)
{
    TestProgramFolder folder;
    WindowCatalog::registerWindows();
    WindowRegistry &registry = WindowRegistry::instance();
    QStringList shown;
    std::vector<const QWidget *> instances;
    auto pressTwice = [&](QWidget *owner, const QString &button) {
        for (int i = 0; i < 2; ++i) {
            if (auto *pressed = owner ? owner->findChild<QAbstractButton *>(button) : nullptr)
                pressed->click();
            const QWidget *loaded = registry.loaded(window);
            if (!loaded) {
                shown << QStringLiteral("none");
                continue;
            }
            auto known = std::find(instances.begin(), instances.end(), loaded);
            if (known == instances.end())
                known = instances.insert(instances.end(), loaded);
            shown << QStringLiteral("%1 %2 %3 #%4")
                         .arg(QString::fromLatin1(loaded->metaObject()->className()),
                              loaded->isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden"),
                              loaded->isModal() ? QStringLiteral("modal") : QStringLiteral("modeless"))
                         .arg(known - instances.begin() + 1);
        }
    };
    pressTwice(registry.show(QStringLiteral("Form1")), toolButton);
    QWidget *workbench = registry.show(QStringLiteral("Form33"));
    for (int element : trendElements)
        pressTwice(workbench, QStringLiteral("走势_%1").arg(element));
    unloadAllWindows();
    return shown;
}

void useEveryControl(AnalysisWindow &window)
{
    const auto *tabs = window.findChild<QTabBar *>(QStringLiteral("TabStrip1"));
    std::vector<int> views;
    for (int tab = 1; tabs && tab <= tabs->count(); ++tab)
        views.push_back(tab);
    if (!tabs)
        for (const FrameOption &option : window.config().selector.options)
            views.push_back(option.view);
    for (int tab : views) {
        window.chooseTab(tab);
        window.arrowDown();
        window.arrowUp();
        window.arrowLeft();
        window.arrowRight();
        window.arrowRight();
        if (auto *query = window.findChild<QAbstractButton *>(QStringLiteral("查询")))
            query->click();
    }
}

void addHistoryShapes()
{
    QTest::addColumn<int>("draws");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("empty") << 0 << 1 << 0;
    QTest::newRow("one draw") << 1 << 1 << 1;
    QTest::newRow("21 draws") << 21 << 1 << 21;
    QTest::newRow("narrowed to 10 .. 25") << 30 << 10 << 25;
}

void useHistoryShape(int draws, int first, int last)
{
    HistoryTable table(draws);
    for (int r = 1; r <= draws; ++r) {
        const int numbers[] = {2020000 + r, 1 + r % 7, 8 + r % 5, 15, 22 + r % 3, 30 + r % 6, 1 + r % 12, 12};
        for (int c = 0; c < HistoryTable::Columns; ++c)
            table.set(r, c, numbers[c]);
    }
    AppState &state = appState();
    state.DrawCount = draws;
    state.DrawTable = std::move(table);
    state.RangeFirst = first;
    state.RangeLast = last;
    state.setGameDefinition();
}

QWidget *showThroughButton(const QString &opener, const QString &button, const QString &window)
{
    WindowCatalog::registerWindows();
    WindowRegistry &registry = WindowRegistry::instance();
    click(*registry.show(opener), button);
    return registry.loaded(window);
}

void unloadAllWindows()
{
    WindowRegistry &registry = WindowRegistry::instance();
    for (const QString &name : registry.loadedNames())
        registry.unload(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
