#include "support/WindowComparison.h"

#include "history/AppState.h"
#include "platform/DigitDisplay.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "support/AnalysisTestHelpers.h"
#include "support/AnsweringDesktop.h"
#include "support/HandMadeHistory.h"
#include "support/ShippedHistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>

namespace {

// A control's name for the comparison: its objectName, or its kind and
// place among the unnamed controls of that kind (both windows are built
// alike, so the places agree).
template <class T>
QString identity(const QWidget &window, const T *control)
{
    if (!control->objectName().isEmpty())
        return control->objectName();
    int index = 0;
    for (const T *other : window.findChildren<T *>())
        if (other->objectName().isEmpty()) {
            if (other == control)
                break;
            ++index;
        }
    return QStringLiteral("%1#%2").arg(QLatin1String(control->metaObject()->className())).arg(index);
}

template <class T>
T *byIdentity(const QWidget &window, const QString &name)
{
    for (T *control : window.findChildren<T *>())
        if (identity(window, control) == name)
            return control;
    return nullptr;
}

bool seen(const QWidget &window, const QWidget *control)
{
    return control->window() == &window && control->isVisibleTo(&window);
}

QString number(double value)
{
    return QString::number(value, 'g', 8);
}

QString point(QPointF p)
{
    return number(p.x()) + u',' + number(p.y());
}

QString colour(const QColor &color)
{
    return color.isValid() ? color.name() : QStringLiteral("none");
}

void seePicture(const QWidget &window, const PictureBox &picture, QStringList &lines)
{
    const QString name = identity(window, &picture);
    const ChartScene &scene = picture.scene();
    const ChartScale &scale = scene.scale();
    // The scale of an empty picture shows nothing.
    if (scene.hasScale() && !scene.items().empty())
        lines << QStringLiteral("%1 scale %2 %3").arg(name, point(scene.scaleRect().topLeft()),
                                                      point(scene.scaleRect().bottomRight()));
    Q_UNUSED(scale);
    for (const DrawItem &item : scene.items())
        lines << QStringLiteral("%1 item %2 %3 %4 r%5 %6 %7 %8 w%9 '%10' %11")
                     .arg(name)
                     .arg(int(item.kind))
                     .arg(point(item.from), point(item.to), number(item.radius), colour(item.color))
                     .arg(item.filled ? colour(item.fill) : QStringLiteral("-"))
                     .arg(int(item.style))
                     .arg(item.width)
                     .arg(item.text, item.role);
    // Labels by what they show, not by their element numbers, which are the
    // draws' rows and differ between two histories.
    QStringList labels;
    for (const QString &set : scene.labelSetNames()) {
        const LabelSet *labelSet = scene.findLabels(set);
        for (const ChartLabel &label : labelSet->elements())
            if (label.visible)
                labels << QStringLiteral("%1 label %2 '%3' at %4 %5%6 %7")
                              .arg(name, set, label.text, point(label.position))
                              .arg(int(label.xUnit))
                              .arg(int(label.yUnit))
                              .arg(colour(label.color));
    }
    labels.sort();
    lines << labels;
}

// A data list shows each draw's numbers in one column, or one column a
// number from the first position on (the zone window's).
bool isDataList(const FlexGrid &grid)
{
    for (int c = 0; c < grid.cols(); ++c)
        if (grid.text(0, c) == QStringLiteral("开奖号码") || grid.text(0, c) == QStringLiteral("第1位号码"))
            return true;
    return false;
}

void seeGrid(const QWidget &window, const FlexGrid &grid, QStringList &lines)
{
    const QString name = identity(window, &grid);
    if (isDataList(grid)) {
        lines << name + QStringLiteral(" data list");
        return;
    }
    lines << QStringLiteral("%1 grid %2x%3").arg(name).arg(grid.rows()).arg(grid.cols());
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.cols(); ++c)
            cells << QStringLiteral("%1[%2/%3%4]")
                         .arg(grid.text(r, c), colour(grid.cellBackColor(r, c)), colour(grid.cellForeColor(r, c)),
                              grid.cellFontBold(r, c) ? QStringLiteral("b") : QString());
        lines << QStringLiteral("%1 row %2: %3").arg(name).arg(r).arg(cells.join(u'|'));
    }
}

}

QStringList whatTheUserSees(const QWidget &window)
{
    QStringList lines;
    for (const PictureBox *picture : window.findChildren<PictureBox *>())
        if (seen(window, picture))
            seePicture(window, *picture, lines);
    for (const FlexGrid *grid : window.findChildren<FlexGrid *>())
        if (seen(window, grid))
            seeGrid(window, *grid, lines);
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (seen(window, label) && !label->text().isEmpty())
            lines << QStringLiteral("%1 text '%2'").arg(identity(window, label), label->text());
    for (const QLineEdit *box : window.findChildren<QLineEdit *>())
        if (seen(window, box) && !qobject_cast<QComboBox *>(box->parentWidget()))
            lines << QStringLiteral("%1 box '%2'").arg(identity(window, box), box->text());
    for (const QComboBox *list : window.findChildren<QComboBox *>())
        if (seen(window, list))
            lines << QStringLiteral("%1 list '%2'").arg(identity(window, list), list->currentText());
    for (const QListWidget *list : window.findChildren<QListWidget *>())
        if (seen(window, list)) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->item(i)->text();
            lines << QStringLiteral("%1 items '%2'").arg(identity(window, list), items.join(u'|'));
        }
    for (const QTextEdit *text : window.findChildren<QTextEdit *>())
        if (seen(window, text))
            lines << QStringLiteral("%1 text '%2'").arg(identity(window, text), text->toPlainText());
    for (const DigitDisplay *digits : window.findChildren<DigitDisplay *>())
        if (seen(window, digits))
            lines << QStringLiteral("%1 shows %2").arg(identity(window, digits)).arg(digits->value());
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        if (button->isCheckable() && seen(window, button))
            lines << QStringLiteral("%1 %2").arg(identity(window, button),
                                                 button->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
    return lines;
}

QStringList whatTheUserSeesAfter(QWidget &window, const std::function<void(QWidget &)> &step)
{
    AnsweringDesktop answers({"5"});
    const QPointer<QWidget> guard(&window);
    step(window);
    if (!guard)
        return {};
    return whatTheUserSees(window) << answers.messages;
}

QString firstDifference(const QStringList &open, const QStringList &opened)
{
    const auto [a, b] = std::mismatch(open.begin(), open.end(), opened.begin(), opened.end());
    if (a == open.end() && b == opened.end())
        return {};
    return QStringLiteral("open %1 | opened %2")
        .arg(a == open.end() ? QStringLiteral("<end>") : *a, b == opened.end() ? QStringLiteral("<end>") : *b);
}

namespace {

// Runs a step on both windows and compares what the user sees then.
class SideBySide
{
public:
    SideBySide(QWidget &open, QWidget &opened) : m_open(&open), m_opened(&opened) {}

    bool alive() const { return m_open && m_opened && m_difference.isEmpty(); }
    // Steps run on both windows, compared or not.
    void setComparing(bool comparing) { m_comparing = comparing; }
    const QString &difference() const { return m_difference; }

    void step(const QString &what, const std::function<void(QWidget &)> &action)
    {
        if (!alive())
            return;
        const QStringList open = whatTheUserSeesAfter(*m_open, action);
        if (!m_open || !m_opened) {
            m_difference = QStringLiteral("after %1: a window went away").arg(what);
            return;
        }
        const QStringList opened = whatTheUserSeesAfter(*m_opened, action);
        if (!m_opened) {
            m_difference = QStringLiteral("after %1: a window went away").arg(what);
            return;
        }
        if (const QString difference = firstDifference(open, opened); m_comparing && !difference.isEmpty())
            m_difference = QStringLiteral("after %1: %2").arg(what, difference);
    }

    QWidget &open() { return *m_open; }
    QWidget &opened() { return *m_opened; }

private:
    QPointer<QWidget> m_open;
    QPointer<QWidget> m_opened;
    QString m_difference;
    bool m_comparing = true;
};

template <class T>
void clickEach(SideBySide &both, const QString &kind, const QStringList &skipped = {})
{
    QStringList names;
    for (const QPointer<T> &control : reachable<T>(both.open()))
        if (control && control->text() != QStringLiteral("关闭") && !skipped.contains(control->objectName()))
            names << identity(both.open(), control.data());
    for (const QString &name : names)
        both.step(kind + u' ' + name, [name](QWidget &window) {
            if (T *control = byIdentity<T>(window, name); control && control->isVisible() && control->isEnabled())
                control->click();
        });
}

// The tool buttons a user reaches: the arrows, or the others (not Qt's own,
// such as a tool bar's extension button).
QStringList toolButtons(const QWidget &window, bool arrows)
{
    QStringList names;
    for (const QPointer<QToolButton> &button : reachable<QToolButton>(window))
        if (button && (button->arrowType() != Qt::NoArrow) == arrows
            && !button->objectName().startsWith(QLatin1String("qt_")))
            names << identity(window, button.data());
    return names;
}

// The arrows both ways: each arrow button once, then the first twice more,
// so that a span that stepped out steps back in.
void pressArrows(SideBySide &both)
{
    QStringList arrows = toolButtons(both.open(), true);
    if (!arrows.isEmpty())
        arrows << arrows.first() << arrows.first();
    for (const QString &name : arrows)
        both.step(QStringLiteral("arrow ") + name, [name](QWidget &window) {
            if (QToolButton *button = byIdentity<QToolButton>(window, name); button && button->isVisible())
                button->click();
        });
}

// The lists a user reaches that are not issue lists (a divisor, a bound).
QStringList choiceLists(const QWidget &window)
{
    QStringList names;
    for (const QPointer<QComboBox> &list : reachable<QComboBox>(window))
        if (list && !list->isEditable() && list->count() > 1)
            names << identity(window, list.data());
    return names;
}

void chooseInLists(SideBySide &both)
{
    for (const QString &name : choiceLists(both.open()))
        both.step(QStringLiteral("list ") + name, [name](QWidget &window) {
            if (QComboBox *list = byIdentity<QComboBox>(window, name); list && list->count() > 1)
                chooseInList(*list, list->itemText(list->currentIndex() == 1 ? 0 : 1));
        });
}

// The text boxes a user reaches, those of the lists left out.
QStringList textBoxes(const QWidget &window)
{
    QStringList names;
    for (const QPointer<QLineEdit> &box : reachable<QLineEdit>(window))
        if (box && !box->isReadOnly() && !qobject_cast<QComboBox *>(box->parentWidget()))
            names << identity(window, box.data());
    return names;
}

void workTheView(SideBySide &both, const QStringList &skippedButtons)
{
    clickEach<QRadioButton>(both, QStringLiteral("option"));
    pressArrows(both);
    clickEach<QCheckBox>(both, QStringLiteral("check"));
    chooseInLists(both);
    clickEach<QPushButton>(both, QStringLiteral("button"), skippedButtons);
    pressArrows(both);
}

// The editable lists (the issue lists) a user reaches.
QStringList issueLists(const QWidget &window)
{
    QStringList names;
    for (const QPointer<QComboBox> &list : reachable<QComboBox>(window))
        if (list && list->isEditable() && list->count() > 1)
            names << identity(window, list.data());
    return names;
}

// Each window picks the same issue in a list, one that is an entry of both
// windows' lists (their entries are the issues of the range each window
// opened on): an early one or a late one.
void pickIssue(SideBySide &both, const QString &name, bool early)
{
    const QComboBox *open = byIdentity<QComboBox>(both.open(), name);
    const QComboBox *opened = byIdentity<QComboBox>(both.opened(), name);
    if (!open || !opened)
        return;
    QString issue;
    for (int i = 1; i < open->count() && issue.isEmpty(); ++i) {
        const QString entry = open->itemText(early ? i : open->count() - i);
        if (entry != open->currentText() && opened->findText(entry) >= 0)
            issue = entry;
    }
    if (issue.isEmpty())
        return;
    both.step(QStringLiteral("list %1 issue %2").arg(name, issue), [name, issue](QWidget &window) {
        if (QComboBox *list = byIdentity<QComboBox>(window, name))
            chooseInList(*list, issue);
    });
}

// The issue lists after every other step, so that the steps before see the
// lists as the user left them: a start list (the first of a pair) takes an
// early issue, an end list a late one, and the push buttons run again over
// the span the user set.
void pickInIssueLists(SideBySide &both, const QStringList &skippedButtons)
{
    const QStringList names = issueLists(both.open());
    for (int k = 0; k < names.size(); ++k)
        pickIssue(both, names[k], k % 2 == 0);
    if (!names.isEmpty())
        clickEach<QPushButton>(both, QStringLiteral("button"), skippedButtons);
}

// An issue the state's range does not hold typed over the end list of the
// first pair: one of the open window's entries (the range it opened on)
// that the other window's range lacks, or else an issue of no history.
void typeEndIssueOutside(SideBySide &both, const QString &name)
{
    const QComboBox *open = byIdentity<QComboBox>(both.open(), name);
    const QComboBox *opened = byIdentity<QComboBox>(both.opened(), name);
    if (!open || !opened)
        return;
    QString issue = QStringLiteral("2099001");
    for (int i = open->count() - 1; i >= 0; --i)
        if (opened->findText(open->itemText(i)) < 0) {
            issue = open->itemText(i);
            break;
        }
    both.step(QStringLiteral("list %1 typed %2").arg(name, issue), [name, issue](QWidget &window) {
        if (QComboBox *list = byIdentity<QComboBox>(window, name))
            typeOver(*list, issue);
    });
}

void clickToolButton(SideBySide &both, const QString &name)
{
    both.step(QStringLiteral("tool button ") + name, [name](QWidget &window) {
        if (QToolButton *button = byIdentity<QToolButton>(window, name); button && button->isVisible())
            button->click();
    });
}

// A first step other than a tab choice, and what follows it: a pick in one
// list of a pair, so that the other list is one the user left, then the
// push buttons (a query over that span).
void takeFirstStep(SideBySide &both, FirstStep first, const QStringList &skippedButtons)
{
    switch (first) {
    case FirstStep::TabChoice:
        return;
    case FirstStep::IssuePick:
        if (const QStringList lists = issueLists(both.open()); !lists.isEmpty()) {
            pickIssue(both, lists.first(), true);
            clickEach<QPushButton>(both, QStringLiteral("button"), skippedButtons);
        }
        return;
    case FirstStep::Arrow:
        if (const QStringList arrows = toolButtons(both.open(), true); !arrows.isEmpty())
            clickToolButton(both, arrows.first());
        return;
    case FirstStep::ToolButton:
        if (const QStringList tools = toolButtons(both.open(), false); !tools.isEmpty())
            clickToolButton(both, tools.first());
        return;
    case FirstStep::ListKey:
        if (const QStringList lists = choiceLists(both.open()); !lists.isEmpty())
            for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down})
                both.step(QStringLiteral("key %1 in list %2").arg(key).arg(lists.first()),
                          [name = lists.first(), key](QWidget &window) {
                              if (QComboBox *list = byIdentity<QComboBox>(window, name))
                                  QTest::keyClick(list, key);
                          });
        return;
    case FirstStep::ValueTyped:
        if (const QStringList boxes = textBoxes(both.open()); !boxes.isEmpty()) {
            both.step(QStringLiteral("typed 1 into ") + boxes.first(), [name = boxes.first()](QWidget &window) {
                if (QLineEdit *box = byIdentity<QLineEdit>(window, name))
                    typeAtTheEnd(*box, QStringLiteral("1"));
            });
            clickEach<QPushButton>(both, QStringLiteral("button"), skippedButtons);
        }
        return;
    case FirstStep::EndIssueTyped:
        if (const QStringList lists = issueLists(both.open()); lists.size() >= 2) {
            typeEndIssueOutside(both, lists[1]);
            clickEach<QPushButton>(both, QStringLiteral("button"), skippedButtons);
        }
        return;
    }
}

}

QList<FirstStep> firstStepsOf(const QWidget &window)
{
    QList<FirstStep> steps{FirstStep::TabChoice};
    if (!issueLists(window).isEmpty())
        steps << FirstStep::IssuePick;
    if (!toolButtons(window, true).isEmpty())
        steps << FirstStep::Arrow;
    if (!toolButtons(window, false).isEmpty())
        steps << FirstStep::ToolButton;
    if (!choiceLists(window).isEmpty())
        steps << FirstStep::ListKey;
    if (!textBoxes(window).isEmpty())
        steps << FirstStep::ValueTyped;
    if (issueLists(window).size() >= 2)
        steps << FirstStep::EndIssueTyped;
    return steps;
}

QString firstDifferentStep(QWidget &open, QWidget &opened, const QStringList &skippedButtons, bool viewedBefore,
                           FirstStep first)
{
    open.show();
    opened.show();
    if (first != FirstStep::TabChoice) {
        // Both windows show the same view already: the one they opened with,
        // or the last one each showed.
        SideBySide both(open, opened);
        takeFirstStep(both, first, skippedButtons);
        return both.difference();
    }
    // What the open window showed before the change stays until a step
    // draws it again; the steps are compared. Where both windows have shown
    // their views already, what a tab leaves as it was (a side table, a box)
    // is what each showed last, on either side of the change: the first round
    // of the tabs and views only brings both to the same steps.
    SideBySide both(open, opened);
    both.setComparing(!viewedBefore);
    QStringList strips;
    for (const QPointer<QTabBar> &strip : reachable<QTabBar>(open))
        strips << identity(open, strip.data());
    if (strips.isEmpty()) {
        workTheView(both, skippedButtons);
        if (viewedBefore) {
            both.setComparing(true);
            workTheView(both, skippedButtons);
        }
    }
    const auto chooseTab = [&both](const QString &strip, int tab, const QString &what) {
        both.step(QStringLiteral("%1 %2 of %3").arg(what).arg(tab + 1).arg(strip), [strip, tab](QWidget &window) {
            if (QTabBar *bar = byIdentity<QTabBar>(window, strip)) {
                emit bar->tabBarClicked(tab);
                bar->setCurrentIndex(tab);
            }
        });
    };
    // Every tab first on its own: a view shows what the window holds from
    // before the change before any other step computes it again.
    for (const QString &strip : strips) {
        const QTabBar *tabs = byIdentity<QTabBar>(open, strip);
        for (int tab = 0; tabs && tab < tabs->count() && both.alive(); ++tab) {
            chooseTab(strip, tab, QStringLiteral("first look at tab"));
            tabs = both.alive() ? byIdentity<QTabBar>(open, strip) : nullptr;
        }
    }
    both.setComparing(true);
    for (const QString &strip : strips) {
        const QTabBar *tabs = byIdentity<QTabBar>(open, strip);
        for (int tab = 0; tabs && tab < tabs->count() && both.alive(); ++tab) {
            chooseTab(strip, tab, QStringLiteral("tab"));
            workTheView(both, skippedButtons);
            tabs = both.alive() ? byIdentity<QTabBar>(open, strip) : nullptr;
        }
    }
    pickInIssueLists(both, skippedButtons);
    return both.difference();
}

namespace {
// The draws of the shipped history from one issue to another, as an import
// of old draws gives them.
HistoryTable shippedDraws(int firstIssue, int lastIssue)
{
    const ShippedHistory shipped = shippedHistory();
    const int first = issueRow(shipped.table, firstIssue);
    const int last = issueRow(shipped.table, lastIssue);
    HistoryTable table(last - first + 1);
    for (int row = first; row <= last; ++row)
        for (int column = 0; column < HistoryTable::Columns; ++column)
            table.set(row - first + 1, column, shipped.table.value(row, column));
    return table;
}
}

void prepareForChange(StateChange change)
{
    switch (change) {
    case StateChange::Widened:
        useShippedHistory();
        appState().RangeLast -= 50;
        return;
    case StateChange::ReloadedMore:
        useShippedHistory(0, 0, QStringLiteral("200"));
        return;
    default:
        useShippedHistory();
        return;
    }
}

void makeChange(StateChange change)
{
    AppState &state = appState();
    switch (change) {
    case StateChange::NarrowedAtTheEnd:
        state.RangeLast -= 50;
        return;
    case StateChange::NarrowedAtTheStart:
        state.RangeFirst += 100;
        return;
    case StateChange::Widened:
        state.RangeLast = state.DrawCount;
        return;
    case StateChange::ReloadedFewerThenNarrowed:
        useShippedHistory(0, 0, QStringLiteral("100"));
        state.RangeLast -= 10;
        return;
    case StateChange::ReloadedMore:
        useShippedHistory();
        return;
    case StateChange::OlderDraws:
        useHistory(shippedDraws(2007001, 2015080));
        return;
    case StateChange::OneDraw:
        useShippedHistory(0, 0, QStringLiteral("2"));
        return;
    case StateChange::NoDraws:
        useShippedHistory(0, 0, QStringLiteral("1"));
        return;
    }
}

const std::vector<std::pair<const char *, StateChange>> &stateChanges()
{
    static const std::vector<std::pair<const char *, StateChange>> changes{
        {"narrowed at the end", StateChange::NarrowedAtTheEnd},
        {"narrowed at the start", StateChange::NarrowedAtTheStart},
        {"widened", StateChange::Widened},
        {"reloaded fewer, then narrowed", StateChange::ReloadedFewerThenNarrowed},
        {"reloaded more", StateChange::ReloadedMore},
        {"older draws", StateChange::OlderDraws},
        {"one draw", StateChange::OneDraw},
        {"no draws", StateChange::NoDraws},
    };
    return changes;
}
