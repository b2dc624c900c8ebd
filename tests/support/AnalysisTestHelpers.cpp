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
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <utility>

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

QList<int> rowsMarkedThrough(const FlexGrid &list, int lastColumn)
{
    QList<int> rows;
    for (int r = 1; r < list.rows(); ++r) {
        bool all = true;
        for (int c = 0; c <= lastColumn; ++c)
            all &= list.cellBackColor(r, c) == QueryMarks::MarkColor;
        if (all)
            rows << r;
    }
    return rows;
}

QStringList gridRow(const FlexGrid &grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid.cols(); ++c)
        cells << grid.text(row, c);
    return cells;
}

QStringList rowsOf(const FlexGrid &grid)
{
    QStringList rows;
    for (int r = 0; r < grid.rows(); ++r)
        rows << gridRow(grid, r).join(u'|');
    return rows;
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

size_t circles(const PictureBox &picture)
{
    return drawnItems(picture, QStringLiteral("point")).size();
}

size_t circles(const QWidget &window)
{
    return circles(pictureNamed(window));
}

QStringList written(const PictureBox &picture, const QString &role)
{
    QStringList texts;
    for (const DrawItem &item : drawnItems(picture, role))
        texts << QStringLiteral("%1@%2,%3").arg(item.text).arg(item.from.x(), 0, 'g', 6).arg(item.from.y(), 0, 'g', 6);
    return texts;
}

QString shownText(const QWidget &window, const QString &name)
{
    if (auto *box = qobject_cast<QLineEdit *>(findControl(window, name)))
        return box->text();
    return child<QLabel>(window, name)->text();
}

QStringList shownViews(const QWidget &window, const QStringList &views)
{
    QStringList shown;
    for (const QString &name : views)
        if (!findControl(window, name)->isHidden())
            shown << name;
    return shown;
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

QWidget *showThroughButton(const QString &opener, const QString &button, const QString &window)
{
    WindowCatalog::registerWindows();
    WindowRegistry &registry = WindowRegistry::instance();
    click(*registry.show(opener), button);
    return registry.loaded(window);
}

namespace {

// Presses the buttons in turn, each on its opener, and describes the window
// registered under `window` after each press (see windowsShownByOpeners).
QStringList describePresses(const QString &window, const std::vector<std::pair<QString, QString>> &presses)
{
    QStringList shown;
    std::vector<const QWidget *> instances;
    for (const auto &[opener, button] : presses) {
        const QWidget *loaded = showThroughButton(opener, button, window);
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
    return shown;
}

} // namespace

QStringList windowsShownByOpeners(const QString &window, const QString &toolButton,
                                  const std::vector<int> &trendElements)
{
    TestProgramFolder folder;
    std::vector<std::pair<QString, QString>> presses(2, {QStringLiteral("Form1"), toolButton});
    for (int element : trendElements)
        presses.insert(presses.end(), 2, {QStringLiteral("Form33"), QStringLiteral("走势_%1").arg(element)});
    const QStringList shown = describePresses(window, presses);
    unloadAllWindows();
    return shown;
}

QWidget *openedByButtons(const QString &toolBarButton, const QString &workbenchElement, const QString &name)
{
    const QStringList shown = describePresses(name, {{QStringLiteral("Form1"), toolBarButton},
                                                     {QStringLiteral("Form1"), toolBarButton},
                                                     {QStringLiteral("Form33"), workbenchElement}});
    QWidget *window = WindowRegistry::instance().loaded(name);
    if (!window || shown != QStringList(3, shown.first()) || !shown.first().endsWith(QStringLiteral(" visible modeless #1"))) {
        qWarning("%s and %s show no one visible modeless %s: %s", qPrintable(toolBarButton),
                 qPrintable(workbenchElement), qPrintable(name), qPrintable(shown.join(u", ")));
        return nullptr;
    }
    return window;
}

void addHistoryShapes(int narrowedDraws, int narrowedFirst, int narrowedLast)
{
    QTest::addColumn<int>("draws");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("empty") << 0 << 1 << 0;
    QTest::newRow("one draw") << 1 << 1 << 1;
    QTest::newRow("21 draws") << 21 << 1 << 21;
    QTest::addRow("narrowed to %d .. %d", narrowedFirst, narrowedLast) << narrowedDraws << narrowedFirst << narrowedLast;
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
    std::vector<int> views;
    for (int tab = 1; tabs && tab <= tabs->count(); ++tab)
        views.push_back(tab);
    if (!tabs)
        for (const FrameOption &option : window.config().selector.options)
            views.push_back(option.view);
    for (int tab : views) {
        window.chooseTab(tab);
        for (const char *arrow : {"left", "right", "down", "up"})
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
