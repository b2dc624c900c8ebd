#include "AnalysisTestHelpers.h"

#include "history/AppState.h"
#include "platform/Database.h"
#include "platform/WindowRegistry.h"
#include "shell/WindowCatalog.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "history/HistoryLoader.h"
#include "analysis/common/DataList.h"

#include <QAbstractButton>
#include <QComboBox>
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
