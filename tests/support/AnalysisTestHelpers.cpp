/*
 * Shared helpers for window tests: they find named controls, press buttons, arrows and keys, and
 * read back grids, chart labels and drawn items as plain lists. Several helpers load a history
 * into the shared application state and set its range; unloadAllWindows tears every registered
 * window down again between tests. The opener helpers press tool and workbench buttons through the
 * window registry and describe which instance each press left loaded. exerciseEveryControl drives
 * a window through menus, tabs, arrows, keys, buttons, lists, text boxes and mouse work while
 * AnsweringDesktop answers prompts. QPointer guards are kept throughout, since any of these
 * actions may close or delete a control or the window.
 */
#include "AnalysisTestHelpers.h"

#include "windowkit/AnalysisWindow.h"
#include "windowkit/DataList.h"
#include "history/AppState.h"
#include "history/HistoryLoader.h"
#include "platform/Database.h"
#include "platform/DigitDisplay.h"
#include "platform/WindowRegistry.h"
#include "shell/WindowCatalog.h"
#include "support/AnsweringDesktop.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/ShippedHistory.h"
#include "support/TestProgramFolder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <iterator>
#include <optional>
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
    // The count a window shows is the value of its digit display named Digital1.
    return child<DigitDisplay>(window, QStringLiteral("Digital1"))->value();
}

void click(const QWidget &window, const QString &name)
{
    child<QAbstractButton>(window, name)->click();
}

void clickCell(FlexGrid &grid, int row, int col)
{
    // The click goes to the child widget under the cell's centre, in that child's own coordinates.
    // A cell scrolled out of view has no such child and stops the run.
    const QPoint centre = grid.cellRect(row, col).center();
    QWidget *target = grid.childAt(centre);
    if (!target)
        qFatal("no cell %d, %d in view", row, col);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&grid, centre));
}

void pressArrows(const QWidget &window, const QString &presses)
{
    // L, R, U and D press the left, right, up and down buttons. Lowercase letters become the
    // matching key press on the window, so "Ua" presses up, then the A key.
    for (const QChar p : presses) {
        if (p == u'L' || p == u'R' || p == u'U' || p == u'D')
            click(window, p == u'L' ? "left" : p == u'R' ? "right" : p == u'U' ? "up" : "down");
        else if (p >= u'a' && p <= u'z')
            QTest::keyClick(const_cast<QWidget *>(&window), Qt::Key(Qt::Key_A + (p.unicode() - 'a')));
        else
            qFatal("no arrow or key for %c", p.toLatin1());
    }
}

// The start and end issues are typed into the two combo boxes as edit text, then the key goes into
// Text1 before 查询 runs the query.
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
        // Unlike markedDraws, only columns 0 through lastColumn must carry the mark colour, and
        // row numbers from 1 are returned.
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
    // Each row becomes one string with its cells joined by "|", fixed rows included.
    QStringList rows;
    for (int r = 0; r < grid.rows(); ++r)
        rows << gridRow(grid, r).join(u'|');
    return rows;
}

QList<int> redColumns(const FlexGrid &grid, int row)
{
    // A marked cell has a red background, white text and a bold font all together; any mismatch
    // among the three stops the run. Column 0 is not checked.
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
    // A missing label set, missing index or hidden label all read as "<hidden>".
    const LabelSet *labels = picture.findLabels(set);
    const ChartLabel *label = labels ? labels->at(index) : nullptr;
    return label && label->visible ? label->text : QStringLiteral("<hidden>");
}

QStringList shownValueLabels(const PictureBox &picture, const QString &set)
{
    // Visible labels are ordered by their x position. The stable sort keeps labels at the same x
    // in their stored order.
    QList<std::pair<QPointF, QString>> shown;
    if (const LabelSet *labels = picture.findLabels(set))
        for (const ChartLabel &label : labels->elements())
            if (label.visible)
                shown.append({label.position, label.text});
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto &a, const auto &b) { return a.first.x() < b.first.x(); });
    QStringList texts;
    for (const auto &[at, text] : shown)
        texts << QStringLiteral("%1 at %2,%3").arg(text).arg(at.x()).arg(at.y());
    return texts;
}

std::vector<DrawItem> drawnItems(const PictureBox &picture, const QString &role)
{
    // Items are kept in drawing order, filtered by their role string.
    std::vector<DrawItem> found;
    for (const DrawItem &item : picture.items())
        if (item.role == role)
            found.push_back(item);
    return found;
}

QList<double> xs(const std::vector<DrawItem> &items)
{
    QList<double> values;
    for (const DrawItem &item : items)
        values << item.from.x();
    return values;
}

QList<double> ys(const std::vector<DrawItem> &items)
{
    QList<double> values;
    for (const DrawItem &item : items)
        values << item.from.y();
    return values;
}

size_t circles(const PictureBox &picture)
{
    // Circles are counted as the items drawn with the "point" role.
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
    // A line edit is read first; any other control of that name is read as a label.
    if (auto *box = qobject_cast<QLineEdit *>(findControl(window, name)))
        return box->text();
    return child<QLabel>(window, name)->text();
}

QStringList shownViews(const QWidget &window, const QStringList &views)
{
    QStringList shown;
    // Views are listed in the order asked for, and only those whose control is not hidden.
    for (const QString &name : views)
        if (!findControl(window, name)->isHidden())
            shown << name;
    return shown;
}

void useShippedHistory(int first, int last, const QString &lineCount)
{
    // The shipped history file is read with the given line count and applied as a load does. A
    // first or last of zero keeps the range the load set.
    HistoryLoader::apply(appState(), HistoryLoader::readHistoryFile(HistoryLoader::historyFilePath(), lineCount),
                         HistoryLoader::BlanksAfterLoad);
    if (first)
        appState().RangeFirst = first;
    if (last)
        appState().RangeLast = last;
}

void endRangeAt(int issue)
{
    // The range end becomes the table row of that issue, not the issue number itself.
    appState().RangeLast = issueRow(appState().DrawTable, issue);
}

void chooseInList(const QWidget &window, const QString &list, const QString &item)
{
    chooseInList(*child<QComboBox>(window, list), item);
}

void chooseInList(QComboBox &list, const QString &item)
{
    // An item not in the list fails the test before any key is pressed.
    const int index = list.findText(item);
    QVERIFY2(index >= 0, qPrintable(item));
    // As a user does: F4 opens the entries, Return takes the one on.
    QTest::keyClick(&list, Qt::Key_F4);
    QAbstractItemView *entries = list.view();
    QVERIFY2(entries->isVisible(), "the list's entries did not open");
    // The entry is made current in the opened popup, so Return picks it as a user's selection
    // would.
    entries->setCurrentIndex(list.model()->index(index, list.modelColumn(), list.rootModelIndex()));
    QTest::keyClick(entries, Qt::Key_Return);
    // The popup must have closed and the list must now show the chosen index.
    QVERIFY2(!entries->isVisible() && list.currentIndex() == index, qPrintable(item));
}

void typeOver(QComboBox &list, const QString &text)
{
    QLineEdit *edit = list.lineEdit();
    QVERIFY2(edit, "a list that takes no typing");
    // End, then shift+Home: the whole text selected without ctrl+A, which
    // windows with key preview read as their A key.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(edit, text);
}

void typeAtTheEnd(QLineEdit &box, const QString &text)
{
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClicks(&box, text);
}

QWidget *showThroughButton(const QString &opener, const QString &button, const QString &window)
{
    // Registration is repeated before each use so the registry knows every window; the opener is
    // shown before its button is clicked.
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
    // Each distinct window object gets a number in order of first sight. If two presses report #1,
    // they left the same instance loaded.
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
    // Two presses of the tool button on Form1, then two presses per trend element on Form33's 走势_n
    // button. For elements {3, 5} that is six presses in all.
    std::vector<std::pair<QString, QString>> presses(2, {QStringLiteral("Form1"), toolButton});
    for (int element : trendElements)
        presses.insert(presses.end(), 2, {QStringLiteral("Form33"), QStringLiteral("走势_%1").arg(element)});
    const QStringList shown = describePresses(window, presses);
    // Windows are unloaded before the scratch folder goes, so the next test starts with none
    // loaded.
    unloadAllWindows();
    return shown;
}

QWidget *openedByButtons(const QString &toolBarButton, const QString &workbenchElement, const QString &name)
{
    const QStringList shown = describePresses(name, {{QStringLiteral("Form1"), toolBarButton},
                                                     {QStringLiteral("Form1"), toolBarButton},
                                                     {QStringLiteral("Form33"), workbenchElement}});
    QWidget *window = WindowRegistry::instance().loaded(name);
    // All three presses must describe the same thing, and that must be one visible, modeless first
    // instance. Otherwise a warning lists what was seen and null is returned.
    if (!window || shown != QStringList(3, shown.first()) || !shown.first().endsWith(QStringLiteral(" visible modeless #1"))) {
        qWarning("%s and %s show no one visible modeless %s: %s", qPrintable(toolBarButton),
                 qPrintable(workbenchElement), qPrintable(name), qPrintable(shown.join(u", ")));
        return nullptr;
    }
    return window;
}

void addHistoryShapes(int narrowedDraws, int narrowedFirst, int narrowedLast)
{
    // Adds columns and rows for data-driven tests: an empty history, a single draw, 21 draws, and
    // a caller-chosen narrowed range.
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
    // A negative draw count selects the shipped history instead of a made-up table.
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
    // loadedNames is taken before unloading begins, so each window is unloaded from that list.
    for (const QString &name : registry.loadedNames())
        registry.unload(name);
    // Widgets queued for deletion are deleted now, before the database is closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Database::close();
}

namespace {

// What prompts answer while the controls are worked: numbers in and out
// of range, text, nothing and a cancel in turn.
const std::vector<const char *> SweepPromptAnswers{"5", "0", "99", "abc", "", nullptr, "-3", "12", "35"};

bool isCloseButton(const QAbstractButton &button)
{
    // Buttons titled 关闭 are skipped by the sweeps, since pressing them would close the window
    // being worked.
    return button.text() == QStringLiteral("关闭");
}

QList<QPointer<QToolButton>> arrowButtons(const QWidget &window, bool arrows)
{
    QList<QPointer<QToolButton>> found;
    // With arrows true, only tool buttons showing an arrow are returned; with false, only those
    // without one.
    for (const QPointer<QToolButton> &button : reachable<QToolButton>(window))
        if ((button->arrowType() != Qt::NoArrow) == arrows && !isCloseButton(*button))
            found << button;
    return found;
}

void pressMany(const QList<QPointer<QToolButton>> &buttons, int presses)
{
    // A press may delete a button, so the guard ends its presses early.
    for (const QPointer<QToolButton> &button : buttons)
        for (int i = 0; i < presses && button; ++i)
            button->click();
}

void pressKeys(QWidget &window)
{
    // Letters, paging and arrow keys are sent, Escape among them, then repeated A and D presses to
    // step several times.
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_D, Qt::Key_W, Qt::Key_S, Qt::Key_K, Qt::Key_R, Qt::Key_PageUp,
                              Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                              Qt::Key_Escape, Qt::Key_A, Qt::Key_A, Qt::Key_D, Qt::Key_D, Qt::Key_D})
        QTest::keyClick(&window, key);
    // Keypad digits 0 to 9, then keypad *, + and comma.
    for (int key = Qt::Key_0; key <= Qt::Key_9; ++key)
        QTest::keyClick(&window, Qt::Key(key), Qt::KeypadModifier);
    for (const Qt::Key key : {Qt::Key_Asterisk, Qt::Key_Plus, Qt::Key_Comma})
        QTest::keyClick(&window, key, Qt::KeypadModifier);
}

void clickPushButtons(const QWidget &window)
{
    for (const QPointer<QPushButton> &button : reachable<QPushButton>(window))
        if (button && button->isVisible() && !isCloseButton(*button))
            button->click();
}

void triggerMenuEntries(const QWidget &window)
{
    for (QAction *action : window.findChildren<QAction *>()) {
        // Submenus, separators, untitled and disabled actions are skipped.
        if (action->menu() || action->isSeparator() || action->text().isEmpty() || !action->isEnabled())
            continue;
        const QList<QObject *> shownIn = action->associatedObjects();
        const bool onMenu = std::any_of(shownIn.begin(), shownIn.end(), [](QObject *object) {
            return qobject_cast<QMenu *>(object) || qobject_cast<QMenuBar *>(object);
        });
        // Only actions placed on a menu or menu bar are triggered, and 退出 is left out so the
        // program is not ended.
        if (onMenu && action->text() != QStringLiteral("退出"))
            action->trigger();
    }
}

// A click on each heading of the grids and a click and a double click on
// their first movable cell, where those cells are in view.
void clickGrids(const QWidget &window)
{
    for (const QPointer<FlexGrid> &grid : reachable<FlexGrid>(window)) {
        auto clickAt = [&grid](int row, int col, bool twice) {
            // Clicks outside the grid's rows or columns, or on a cell not inside the visible
            // rectangle, are silently dropped.
            if (!grid || row >= grid->rows() || col >= grid->cols())
                return;
            const QPoint centre = grid->cellRect(row, col).center();
            QWidget *target = grid->rect().contains(centre) ? grid->childAt(centre) : nullptr;
            if (!target)
                return;
            const QPoint at = target->mapFrom(grid.data(), centre);
            if (twice)
                QTest::mouseDClick(target, Qt::LeftButton, {}, at);
            else
                QTest::mouseClick(target, Qt::LeftButton, {}, at);
        };
        // Header cells are clicked in row 0, capped at 40 columns, and stop if a click deletes the
        // grid.
        for (int col = 0; grid && col < std::min(grid->cols(), 40); ++col)
            clickAt(0, col, false);
        if (grid) {
            // The first cell past the fixed rows and columns gets a single click, then a double
            // click.
            clickAt(grid->fixedRows(), grid->fixedCols(), false);
            clickAt(grid->fixedRows(), grid->fixedCols(), true);
        }
    }
}

// Moves over every picture, drags across it with the left button held,
// clicks it with the right one and double-clicks it.
void dragOverPictures(const QWidget &window)
{
    for (const QPointer<PictureBox> &picture : reachable<PictureBox>(window)) {
        // The drag runs from one quarter to three quarters of the picture's size; for 200 by 100
        // that is (50, 25) to (150, 75).
        const QPoint from(picture->width() / 4, picture->height() / 4);
        const QPoint to(picture->width() * 3 / 4, picture->height() * 3 / 4);
        const QPoint centre = picture->rect().center();
        QTest::mouseMove(picture, from);
        if (picture)
            QTest::mousePress(picture, Qt::LeftButton, {}, from);
        if (picture) {
            // The move is built by hand so that it carries the held left button, which a plain
            // simulated move does not report.
            QMouseEvent drag(QEvent::MouseMove, to, picture->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(picture, &drag);
        }
        if (picture)
            QTest::mouseRelease(picture, Qt::LeftButton, {}, to);
        if (picture)
            QTest::mouseClick(picture, Qt::RightButton, {}, centre);
        if (picture)
            QTest::mouseDClick(picture, Qt::LeftButton, {}, centre);
    }
}

// What the user does on the view shown: every arrow `presses` times (so
// each pair steps both ways), the keys, every other tool button (each
// followed by mouse work on the pictures, for the tool it picks), the push
// buttons and clicks on the grids.
void workTheView(QWidget &window, int presses)
{
    // Arrow buttons are pressed first, so their positions are set before the other tool buttons
    // pick tools.
    pressMany(arrowButtons(window, true), presses);
    pressKeys(window);
    for (const QPointer<QToolButton> &button : arrowButtons(window, false)) {
        if (!button)
            continue;
        button->click();
        // Pictures are worked after each tool button, while the tool it picks is active.
        dragOverPictures(window);
    }
    // One more pass over the pictures covers windows without tool buttons.
    dragOverPictures(window);
    clickPushButtons(window);
    clickGrids(window);
}

// The choices of a list: its first, middle and last entries, as the user
// picks them, each followed by the push buttons.
void chooseInList(QComboBox &list, const QWidget &window)
{
    const int count = list.count();
    // First, middle and last entries, with duplicates removed. With 1 entry that gives {0}. With 0
    // entries it gives {-1, 0}, and both are skipped by the index check below.
    QList<int> choices{0, count / 2, count - 1};
    std::sort(choices.begin(), choices.end());
    choices.erase(std::unique(choices.begin(), choices.end()), choices.end());
    QPointer<QComboBox> guard(&list);
    for (int index : choices) {
        if (!guard || index < 0 || index >= guard->count())
            continue;
        // Both activation signals are sent, as a real user choice sends them.
        guard->setCurrentIndex(index);
        emit guard->activated(index);
        if (guard)
            emit guard->textActivated(guard->itemText(index));
        clickPushButtons(window);
    }
}

// Everything on the view shown, then each option button, check box, list
// choice and odd text on it, each followed by the controls it may change.
void workEveryChoice(QWidget &window, int presses)
{
    const QPointer<QWidget> guard(&window);
    workTheView(window, presses);
    // The arrows passed their bounds on the view already.
    for (const QPointer<QRadioButton> &option : reachable<QRadioButton>(window))
        if (guard && option && option->isVisible()) {
            option->click();
            // A third of the presses, at least one: 9 presses give 3, and 2 give 1.
            pressMany(arrowButtons(window, true), std::max(presses / 3, 1));
            clickPushButtons(window);
        }
    for (const QPointer<QCheckBox> &box : reachable<QCheckBox>(window))
        if (guard && box && box->isVisible()) {
            box->click();
            pressMany(arrowButtons(window, true), 2);
            clickPushButtons(window);
        }
    for (const QPointer<QComboBox> &list : reachable<QComboBox>(window))
        if (guard && list && list->isVisible())
            chooseInList(*list, window);
    // Odd texts in every text box (the lists' too), each followed by Return
    // there and by the push buttons.
    for (const char *text : {"", "0", "-1", "99999999999"}) {
        for (const QPointer<QLineEdit> &box : reachable<QLineEdit>(window)) {
            if (!guard || !box || box->isReadOnly() || !box->isVisible())
                continue;
            // The old text is cleared by keys, then the odd text is typed and Return pressed. Each
            // step checks the box still exists.
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
            if (box)
                QTest::keyClicks(box, QString::fromLatin1(text));
            if (box)
                QTest::keyClick(box, Qt::Key_Return);
        }
        // The push buttons run once per odd text, after every box holds it.
        if (guard)
            clickPushButtons(window);
    }
}

}

void exerciseEveryControl(QWidget &window, int presses)
{
    // Prompts raised during the sweep take answers from SweepPromptAnswers for as long as this
    // object lives.
    const AnsweringDesktop answers(SweepPromptAnswers);
    const QPointer<QWidget> guard(&window);
    if (!window.isVisible())
        window.show();

    // The menu entries (the same on every view) once; then every choice on
    // each tab of each tab strip, or on the one view of a window without.
    triggerMenuEntries(window);
    // A window with no tab strip has its single view worked. Otherwise each tab of each strip is
    // worked in turn.
    const QList<QPointer<QTabBar>> strips = reachable<QTabBar>(window);
    if (strips.isEmpty())
        workEveryChoice(window, presses);
    for (const QPointer<QTabBar> &tabs : strips)
        for (int tab = 0; guard && tabs && tab < tabs->count(); ++tab) {
            // The click signal is sent first, then the index is set, so handlers on either signal
            // run.
            emit tabs->tabBarClicked(tab);
            if (tabs)
                tabs->setCurrentIndex(tab);
            workEveryChoice(window, presses);
        }

    // Only windows offering a maximize button are maximized, worked with two presses per arrow,
    // then restored.
    if (guard && window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) {
        window.showMaximized();
        workTheView(window, 2);
        window.showNormal();
    }
}
