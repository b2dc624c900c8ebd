#include "AnalysisTestHelpers.h"

#include "analysis/common/AnalysisWindow.h"
#include "analysis/common/DataList.h"
#include "history/AppState.h"
#include "history/HistoryLoader.h"
#include "platform/Database.h"
#include "platform/DigitDisplay.h"
#include "platform/WindowRegistry.h"
#include "shell/WindowCatalog.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/TestProgramFolder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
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

void clickCell(FlexGrid &grid, int row, int col)
{
    const QPoint centre = grid.cellRect(row, col).center();
    QWidget *target = grid.childAt(centre);
    if (!target)
        qFatal("no cell %d, %d in view", row, col);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&grid, centre));
}

void pressArrows(const QWidget &window, const QString &presses)
{
    for (const QChar p : presses) {
        if (p == u'L' || p == u'R' || p == u'U' || p == u'D')
            click(window, p == u'L' ? "left" : p == u'R' ? "right" : p == u'U' ? "up" : "down");
        else if (p >= u'a' && p <= u'z')
            QTest::keyClick(const_cast<QWidget *>(&window), Qt::Key(Qt::Key_A + (p.unicode() - 'a')));
        else
            qFatal("no arrow or key for %c", p.toLatin1());
    }
}

void queryFor(const QWidget &window, const QString &start, const QString &end, const QString &key)
{
    child<QComboBox>(window, QStringLiteral("Combo1"))->setEditText(start);
    child<QComboBox>(window, QStringLiteral("Combo2"))->setEditText(end);
    child<QLineEdit>(window, QStringLiteral("Text1"))->setText(key);
    click(window, QStringLiteral("查询"));
}

QList<int> markedDraws(const FlexGrid &list)
{
    QList<int> draws;
    for (int r = list.fixedRows(); r < list.rows(); ++r) {
        const bool marked = list.cellBackColor(r, 0) == QueryMarks::MarkColor;
        for (int c = 1; c < list.cols(); ++c)
            if ((list.cellBackColor(r, c) == QueryMarks::MarkColor) != marked)
                qFatal("row %d is marked in part", r);
        if (marked)
            draws << int(list.rowData(r));
    }
    std::sort(draws.begin(), draws.end());
    return draws;
}

QStringList gridRow(const FlexGrid &grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid.cols(); ++c)
        cells << grid.text(row, c);
    return cells;
}

QList<int> redColumns(const FlexGrid &grid, int row)
{
    const QColor red(255, 0, 0);
    QList<int> columns;
    for (int c = 1; c < grid.cols(); ++c) {
        const bool marked = grid.cellBackColor(row, c) == red;
        if (marked != (grid.cellForeColor(row, c) == QColor(Qt::white)) || marked != grid.cellFontBold(row, c))
            qFatal("cell %d, %d is marked in part", row, c);
        if (marked)
            columns << c;
    }
    return columns;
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

void useHistoryOfSize(int draws, int first, int last)
{
    if (draws < 0) {
        useShippedHistory(first, last);
        return;
    }
    useHistory(tableOfVariedDraws(draws));
    if (first)
        appState().RangeFirst = first;
    if (last)
        appState().RangeLast = last;
}

QWidget *openedByButtons(const QString &toolBarButton, const QString &workbenchElement, const QString &name)
{
    WindowCatalog::registerWindows();
    WindowRegistry &registry = WindowRegistry::instance();
    QWidget *main = registry.show(QStringLiteral("Form1"));
    auto *button = main ? main->findChild<QToolButton *>(toolBarButton) : nullptr;
    if (!button) {
        qWarning("no tool-bar button %s", qPrintable(toolBarButton));
        return nullptr;
    }
    button->click();
    QWidget *window = registry.loaded(name);
    if (!window || !window->isVisible() || window->isModal()) {
        qWarning("%s shows no visible modeless %s", qPrintable(toolBarButton), qPrintable(name));
        return nullptr;
    }
    button->click();
    QWidget *workbench = registry.show(QStringLiteral("Form33"));
    auto *element = workbench ? workbench->findChild<QAbstractButton *>(workbenchElement) : nullptr;
    if (!element) {
        qWarning("no workbench element %s", qPrintable(workbenchElement));
        return nullptr;
    }
    element->click();
    if (registry.loaded(name) != window) {
        qWarning("%s and %s show two windows", qPrintable(toolBarButton), qPrintable(workbenchElement));
        return nullptr;
    }
    return window;
}

void unloadAllWindows()
{
    WindowRegistry &registry = WindowRegistry::instance();
    for (const QString &name : registry.loadedNames())
        registry.unload(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Database::close();
}

void exerciseEveryControl(AnalysisWindow &window)
{
    const auto *tabs = window.findChild<QTabBar *>();
    for (int tab = 1; tabs && tab <= tabs->count(); ++tab) {
        window.chooseTab(tab);
        for (const char *arrow : {"left", "right", "up", "down"})
            if (auto *button = window.findChild<QAbstractButton *>(QString::fromLatin1(arrow)))
                button->click();
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_D, Qt::Key_W, Qt::Key_S, Qt::Key_D})
            QTest::keyClick(&window, key);
        if (auto *query = window.findChild<QAbstractButton *>(QStringLiteral("查询")))
            query->click();
    }
    if (auto *right = window.findChild<QAbstractButton *>(QStringLiteral("right")))
        for (int i = 0; i < 45; ++i)
            right->click();
}
