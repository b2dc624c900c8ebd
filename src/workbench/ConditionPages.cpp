/*
 * Builds the workbench's condition pages: a tab bar above one grid cell in which ten page frames
 * and the back-zone frame are stacked, so that showPage or showBackZone decides which one is
 * visible. Each condition control is created by make from the condition-control table, which fixes
 * its kind, caption and design value, and is registered by name in m_named through add. values and
 * apply walk the same table and find the widgets by those names. The constructor calls each page
 * builder once in tab order, and each appends its frame to m_pages, so a tab's index is its
 * frame's index in m_pages. Option buttons that share a group name in the table share one
 * QButtonGroup.
 */
#include "workbench/ConditionPages.h"

#include "platform/ButtonState.h"
#include "platform/DropDownList.h"
#include "platform/FlexGrid.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Tab captions in tab order; caption i belongs to the frame named by PageFrames[i], so both arrays
// and the order of the builders in the constructor must stay aligned.
const char16_t *const PageCaptions[ConditionPages::PageCount] = {u"常用过滤", u"高级过滤", u"尾数", u"遗漏", u"区间",
                                                                  u"位差", u"余数", u"201", u"按位", u"冷温热"};
// Object names of the page frames, one per tab, in the same order as PageCaptions.
const char16_t *const PageFrames[ConditionPages::PageCount] = {u"条件1", u"frame_高级过滤", u"可能尾数", u"可能周期",
                                                                u"区间", u"位差_1", u"余数frame", u"Frame_201",
                                                                u"按位", u"Frame_lwr"};

// Uses the test's enum value as an index into frontTestSwitches(), so that table must be ordered
// by FrontTest.
QString testSwitch(FrontTest test)
{
    return frontTestSwitches()[size_t(test)].switchName;
}

// Bound boxes hold a few digits.
constexpr int BoundWidth = 34;

// "区间一：1 12 23 34" .. "区间十一：11 22 33 ": the numbers of eleven-zone k + 1.
QString elevenZoneCaption(int k)
{
    static const char16_t *const ordinals[11] = {u"一", u"二", u"三", u"四", u"五", u"六",
                                                 u"七", u"八", u"九", u"十", u"十一"};
    QStringList numbers;
    // Steps of 11 from k + 1 up to 35: k = 0 gives 1 12 23 34 and k = 1 gives 2 13 24 35, four
    // numbers each, while k = 2 gives 3 14 25 (36 is past 35), three numbers, so that caption gets
    // the trailing blank.
    for (int n = k + 1; n <= 35; n += 11)
        numbers << QString::number(n);
    // Zones of three numbers carry a blank at the end.
    return QStringLiteral("区间") + QString::fromUtf16(ordinals[k]) + u'：' + numbers.join(u' ')
        + (numbers.size() < 4 ? QStringLiteral(" ") : QString());
}

}

ConditionPages::ConditionPages(QWidget *parent) : QWidget(parent)
{
    // m_table is filled first because every builder below calls make, which looks controls up
    // there.
    for (const ConditionControl &control : conditionControls())
        m_table.insert(control.name, &control);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_tabStrip = new QTabBar;
    m_tabStrip->setObjectName(QStringLiteral("TabStrip3"));
    m_tabStrip->setExpanding(false);
    m_tabStrip->setUsesScrollButtons(true);
    for (const char16_t *caption : PageCaptions)
        m_tabStrip->addTab(QString::fromUtf16(caption));
    layout->addWidget(m_tabStrip);

    // All frames lie in the same place; only one is shown at a time.
    m_stack = new QWidget;
    // Every frame is placed in cell (0, 0) of this grid, which is what stacks them in one place.
    auto *stack = new QGridLayout(m_stack);
    stack->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack, 1);

    // The page builders append to m_pages in tab order; buildBackZone must run before the loop
    // below and before showPage, which both use m_backZone.
    buildCommon();
    buildAdvanced();
    buildTails();
    buildOmissions();
    buildZones();
    buildDifferences();
    buildRemainders();
    buildRoads();
    buildPositions();
    buildHeat();
    buildBackZone();

    // The place is as large as the largest frame, shown or not, so switching
    // pages does not move the window's other controls.
    for (QWidget *frame : m_pages + QList<QWidget *>{m_backZone}) {
        QSizePolicy policy = frame->sizePolicy();
        // Hidden frames keep counting in the grid's size, which makes the cell as large as the
        // largest frame.
        policy.setRetainSizeWhenHidden(true);
        frame->setSizePolicy(policy);
        stack->addWidget(frame, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    }

    // Qt passes -1 when a click lands outside any tab or the bar has no current tab; that index is
    // ignored.
    const auto chosen = [this](int index) {
        if (index >= 0)
            showPage(index);
    };
    // tabBarClicked also fires for the tab that is already current, so clicking it again brings
    // the pages back after showBackZone has hidden them; currentChanged alone would not.
    connect(m_tabStrip, &QTabBar::tabBarClicked, this, chosen);
    connect(m_tabStrip, &QTabBar::currentChanged, this, chosen);
    // Starts on the first tab with every other frame, the back-zone frame included, hidden.
    showPage(0);
}

QAbstractButton *ConditionPages::button(const QString &name) const
{
    // Null when the name is unknown or its widget is not a button.
    return qobject_cast<QAbstractButton *>(control(name));
}

QWidget *ConditionPages::add(QWidget *widget, const QString &name)
{
    // A later add under the same name replaces the hash entry, and the earlier widget can no
    // longer be found by name.
    widget->setObjectName(name);
    m_named.insert(name, widget);
    return widget;
}

// A condition control from the table, at its design value.
QWidget *ConditionPages::make(const QString &name)
{
    const ConditionControl *control = m_table.value(name);
    // An unknown name asserts in debug builds; otherwise a placeholder label is registered under
    // it so the layout still builds.
    Q_ASSERT_X(control, "ConditionPages::make", qPrintable(name));
    if (!control)
        return add(new QLabel, name);
    QWidget *widget = nullptr;
    switch (control->kind) {
    case ControlKind::CheckBox: {
        auto *box = new QCheckBox(control->caption);
        // Only the design text "1" checks the box; any other text leaves it unchecked.
        box->setChecked(control->design == u"1");
        widget = box;
        break;
    }
    case ControlKind::OptionButton: {
        auto *option = new QRadioButton(control->caption);
        // Exclusivity comes from the QButtonGroup, not from the parent widget: all option buttons
        // with the same group name share one group, created here with this as parent the first
        // time the name appears.
        option->setAutoExclusive(false);
        // A reference into the hash, so the group made below is stored under the name.
        QButtonGroup *&group = m_optionGroups[control->group];
        if (!group)
            group = new QButtonGroup(this);
        group->addButton(option);
        option->setChecked(control->design == u"1");
        widget = option;
        break;
    }
    case ControlKind::TextBox: {
        auto *box = new TextBox(control->design);
        widget = box;
        break;
    }
    case ControlKind::BoundList: {
        auto *list = new DropDownList;
        // One item per number from firstItem to lastItem inclusive; showText then sets the shown
        // text to the design value.
        for (int n = control->firstItem; n <= control->lastItem; ++n)
            list->addItem(QString::number(n));
        list->showText(control->design);
        widget = list;
        break;
    }
    }
    return add(widget, name);
}

QWidget *ConditionPages::newFrame(const QString &name)
{
    auto *frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    add(frame, name);
    return frame;
}

// Switch, lower box, "到", upper box in four columns from `column` on.
void ConditionPages::addRange(QGridLayout *grid, int row, int column, const RangeRow &range)
{
    grid->addWidget(make(range.switchName), row, column);
    for (const QString &bound : {range.lower, range.upper}) {
        QWidget *box = make(bound);
        // The fixed width keeps every lower and upper box the same size in every column.
        box->setFixedWidth(BoundWidth);
        // The name chooses the column: the lower bound goes to column + 1, the upper to column +
        // 3.
        grid->addWidget(box, row, bound == range.lower ? column + 1 : column + 3);
    }
    grid->addWidget(new QLabel(QStringLiteral("到")), row, column + 2);
}

// A page frame: the test's switch at the top and a grid below it.
static QGridLayout *pageGrid(QWidget *frame, QWidget *testSwitch)
{
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(testSwitch);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    layout->addLayout(grid);
    // The stretch keeps the switch and grid at the top when the frame is taller than its contents.
    layout->addStretch(1);
    return grid;
}

void ConditionPages::buildCommon()
{
    QWidget *frame = newFrame(QString::fromUtf16(PageFrames[0]));
    m_pages << frame;
    QWidget *on = make(testSwitch(FrontTest::Common));
    on->setStyleSheet(QStringLiteral("color: red"));
    QGridLayout *grid = pageGrid(frame, on);
    const QList<RangeRow> &rows = conditionRows().common;
    for (int i = 0; i < rows.size(); ++i) {
        addRange(grid, i, 0, rows[i]);
        // One trend button per range row, in column 4 right after the range, named
        // elementName("走势", i) so callers find it through control.
        grid->addWidget(add(new QPushButton(QStringLiteral("走势")), elementName(QStringLiteral("走势"), i)), i, 4);
    }
}

void ConditionPages::buildAdvanced()
{
    QWidget *frame = newFrame(QString::fromUtf16(PageFrames[1]));
    m_pages << frame;
    auto *grid = new QGridLayout(frame);
    const ConditionRows &rows = conditionRows();
    const struct
    {
        FrontTest test;
        QString list;
        const char16_t *dialogButton;
    } lists[] = {{FrontTest::Groups, rows.groupList, u"分组过滤设定条件"},
                 {FrontTest::Relations, rows.relationList, u"相生相克过滤设定条件"},
                 {FrontTest::TailGroups, rows.tailGroupList, u"Bex_wsgl"}};
    int row = 0;
    for (const auto &list : lists) {
        grid->addWidget(make(testSwitch(list.test)), row, 0);
        QWidget *box = make(list.list);
        box->setMinimumWidth(260);
        grid->addWidget(box, row, 1);
        // The opener is found by its object name through control, not through the condition table.
        QWidget *opener = add(new QPushButton(QStringLiteral("…")), QString::fromUtf16(list.dialogButton));
        opener->setFixedWidth(24);
        grid->addWidget(opener, row, 2);
        ++row;
    }
    // The last switch spans all three columns on the row below the lists; the stretch on the next
    // row keeps the rows at the top.
    grid->addWidget(make(testSwitch(FrontTest::History)), row, 0, 1, 3);
    grid->setRowStretch(row + 1, 1);
}

void ConditionPages::buildTails()
{
    QWidget *frame = newFrame(QString::fromUtf16(PageFrames[2]));
    m_pages << frame;
    QGridLayout *grid = pageGrid(frame, make(testSwitch(FrontTest::Tails)));
    const QList<RangeRow> &tails = conditionRows().tails;
    // tails[0] takes row 0, so the list needs 11 rows: the first and one per tail digit.
    addRange(grid, 0, 0, tails[0]);
    // Tail counts 0..4 on the left, 5..9 on the right.
    for (int t = 0; t < 10; ++t)
        addRange(grid, 1 + t % 5, t < 5 ? 0 : 4, tails[1 + t]);
    // The same-tail-groups row goes on row 6, under the five rows of tail counts.
    addRange(grid, 6, 0, conditionRows().sameTailGroups);
}

void ConditionPages::buildOmissions()
{
    QWidget *frame = newFrame(QString::fromUtf16(PageFrames[3]));
    m_pages << frame;
    QGridLayout *grid = pageGrid(frame, make(testSwitch(FrontTest::Omissions)));
    const QList<RangeRow> &omissions = conditionRows().omissions;
    // omissions needs 12 rows: the first and eleven more.
    addRange(grid, 0, 0, omissions[0]);
    for (int k = 0; k <= 10; ++k)
        addRange(grid, 1 + k % 6, k < 6 ? 0 : 4, omissions[1 + k]);
}

void ConditionPages::buildZones()
{
    QWidget *frame = newFrame(QString::fromUtf16(PageFrames[4]));
    m_pages << frame;
    QGridLayout *grid = pageGrid(frame, make(testSwitch(FrontTest::Zones)));
    const QList<RangeRow> &zones = conditionRows().zones;
    for (int z = 0; z < zones.size(); ++z)
        addRange(grid, z, 0, zones[z]);
    // Fixed at row 5, so zones is expected to hold at most five rows.
    grid->addWidget(new QLabel(QStringLiteral("11区间选号")), 5, 0, 1, 4);
    auto *boxes = new QGridLayout;
    for (int k = 0; k < 11; ++k)
        boxes->addWidget(add(new QCheckBox(elevenZoneCaption(k)), elementName(QStringLiteral("Check16"), k)), k / 2, k % 2);
    grid->addLayout(boxes, 6, 0, 1, 8);
}

void ConditionPages::buildDifferences()
{
    QWidget *frame = newFrame(QString::fromUtf16(PageFrames[5]));
    m_pages << frame;
    QGridLayout *grid = pageGrid(frame, make(testSwitch(FrontTest::NeighbourDiffs)));
    const QList<RangeRow> &diffs = conditionRows().neighbourDiffs;
    for (int k = 0; k < diffs.size(); ++k)
        addRange(grid, k, 0, diffs[k]);
}

void ConditionPages::buildRemainders()
{
    QWidget *frame = newFrame(QString::fromUtf16(PageFrames[6]));
    m_pages << frame;
    QGridLayout *grid = pageGrid(frame, make(testSwitch(FrontTest::Remainders)));
    // The divisors in ascending order down three columns (3 to 5, 6 and 7,
    // 8 and 9), a small gap between two divisors, so that the page is about
    // as tall as the page "常用过滤" and no wider than it needs.
    const auto &remainders = conditionRows().remainders;
    // The trailing 10 only ends the last column: column c takes divisors from firstOfColumn[c] up
    // to firstOfColumn[c + 1] - 1, so columns hold 3, 4, 5 / 6, 7 / 8, 9.
    const int firstOfColumn[] = {3, 6, 8, 10};
    for (int column = 0; column < 3; ++column) {
        auto *divisors = new QGridLayout;
        // The inner grids take the outer grid's spacing so that their ranges line up with the rest
        // of the page.
        divisors->setHorizontalSpacing(grid->horizontalSpacing());
        divisors->setVerticalSpacing(grid->verticalSpacing());
        int row = 0;
        for (int d = firstOfColumn[column]; d < firstOfColumn[column + 1]; ++d) {
            // An empty row with a 6-pixel minimum height is the gap; column 0 thus uses rows 0..2,
            // gap 3, rows 4..7, gap 8, rows 9..13.
            if (row > 0)
                divisors->setRowMinimumHeight(row++, 6);
            for (int r = 0; r < d; ++r)
                addRange(divisors, row++, 0, remainders[size_t(d)][r]);
        }
        grid->addLayout(divisors, 0, column, Qt::AlignTop);
    }
}

QWidget *ConditionPages::patternBoxes(const std::array<QString, 16> &boxes, const QString &andOption,
                                      const QString &orOption)
{
    auto *area = new QWidget;
    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < 16; ++k)
        grid->addWidget(make(boxes[size_t(k)]), k / 4, k % 4);
    auto *modes = new QHBoxLayout;
    modes->addWidget(make(andOption));
    modes->addWidget(make(orOption));
    modes->addStretch(1);
    // The two options share row 4 under the boxes, the stretch keeping them at the left.
    grid->addLayout(modes, 4, 0, 1, 4);
    return area;
}

void ConditionPages::buildRoads()
{
    QWidget *frame = newFrame(QString::fromUtf16(PageFrames[7]));
    m_pages << frame;
    QGridLayout *grid = pageGrid(frame, make(testSwitch(FrontTest::Roads201)));
    const ConditionRows &rows = conditionRows();
    for (int k = 0; k < rows.roads201.size(); ++k)
        addRange(grid, k, 0, rows.roads201[k]);
    // The label is fixed at row 3, so roads201 is expected to hold at most three rows.
    grid->addWidget(new QLabel(QStringLiteral("曾经出现过的个数组合")), 3, 0, 1, 4);
    grid->addWidget(patternBoxes(rows.patterns201, rows.and201, rows.or201), 4, 0, 1, 8);
}

void ConditionPages::buildPositions()
{
    QWidget *frame = newFrame(QString::fromUtf16(PageFrames[8]));
    m_pages << frame;
    auto *layout = new QGridLayout(frame);
    const ConditionRows &rows = conditionRows();

    // The ranges above, the parity and prime choices side by side below.
    auto *ranges = new QVBoxLayout;
    ranges->addWidget(make(testSwitch(FrontTest::PositionRanges)));
    auto *grid = new QGridLayout;
    for (int p = 0; p < rows.positions.size(); ++p)
        addRange(grid, p, 0, rows.positions[p]);
    // Column 4 takes the extra width, keeping the four range columns compact at the left.
    grid->setColumnStretch(4, 1);
    ranges->addLayout(grid);
    layout->addLayout(ranges, 0, 0, 1, 2);

    // Each position's check box beside a frame of its own with the two options.
    const auto choices = [&](FrontTest test, const QList<PositionChoice> &positions, int column) {
        auto *choiceColumn = new QVBoxLayout;
        choiceColumn->addWidget(make(testSwitch(test)));
        for (const PositionChoice &choice : positions) {
            auto *row = new QHBoxLayout;
            row->addWidget(make(choice.switchName));
            auto *pair = new QFrame;
            pair->setFrameShape(QFrame::StyledPanel);
            auto *options = new QHBoxLayout(pair);
            options->setContentsMargins(4, 0, 4, 0);
            options->addWidget(make(choice.firstOption));
            options->addWidget(make(choice.secondOption));
            row->addWidget(pair);
            choiceColumn->addLayout(row);
        }
        layout->addLayout(choiceColumn, 1, column);
    };
    choices(FrontTest::PositionParity, rows.parity, 0);
    choices(FrontTest::PositionPrime, rows.prime, 1);
    layout->setRowStretch(2, 1);
}

void ConditionPages::buildHeat()
{
    QWidget *frame = newFrame(QString::fromUtf16(PageFrames[9]));
    m_pages << frame;
    auto *layout = new QHBoxLayout(frame);
    auto *left = new QWidget;
    QGridLayout *grid = pageGrid(left, make(testSwitch(FrontTest::Heat)));
    const ConditionRows &rows = conditionRows();
    for (int k = 0; k < rows.heat.size(); ++k)
        addRange(grid, k, 0, rows.heat[k]);
    // The pattern boxes go at row 3, so heat is expected to hold at most three rows.
    grid->addWidget(patternBoxes(rows.heatPatterns, rows.andHeat, rows.orHeat), 3, 0, 1, 8);
    layout->addWidget(left);

    m_heatGrid = new FlexGrid;
    add(m_heatGrid, QStringLiteral("MSFlexGrid2"));
    // As wide as its four columns (500 and three times 600 twips) with its
    // frame and grid lines (2400 in all), and the scroll bar its 36 rows need.
    m_heatGrid->setFixedWidth(2400 / Twips::PerPixel + m_heatGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    m_heatGrid->setMinimumHeight(240);
    layout->addWidget(m_heatGrid);
}

void ConditionPages::buildBackZone()
{
    // Not added to m_pages, so showPage only hides this frame; only showBackZone shows it.
    m_backZone = newFrame(QStringLiteral("后区缩号"));
    auto *layout = new QVBoxLayout(m_backZone);
    layout->addWidget(new QLabel(QStringLiteral("[后区缩号]")));
    layout->addWidget(new QLabel(QStringLiteral("符合以下条件保留")));
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    layout->addStretch(1);

    // The frame shows odd count, big count, sum and sum tail in that order;
    // the back-zone test takes them in its own order.
    const QList<RangeRow> &rows = conditionRows().backZone;
    const struct
    {
        const char16_t *switchName;
        const char16_t *label;
    } shown[] = {{u"js", u"≤单数个数≤"}, {u"ds", u"≤大数个数≤"}, {u"hz_cg", u"≤和值≤"}, {u"hsw_cg", u"≤和数尾≤"}};
    int line = 0;
    for (const auto &s : shown) {
        const QString switchName = QString::fromUtf16(s.switchName);
        // A row is found by its switch name; a name absent from backZone is skipped without
        // leaving an empty grid row, since line only advances for found rows.
        const auto range = std::find_if(rows.begin(), rows.end(),
                                        [&](const RangeRow &r) { return r.switchName == switchName; });
        if (range == rows.end())
            continue;
        auto *on = qobject_cast<QAbstractButton *>(make(range->switchName));
        QWidget *lower = make(range->lower);
        QWidget *upper = make(range->upper);
        grid->addWidget(on, line, 0);
        grid->addWidget(lower, line, 1);
        grid->addWidget(new QLabel(QString::fromUtf16(s.label)), line, 2);
        grid->addWidget(upper, line, 3);
        ++line;
        // The switch enables its two lists; the test reads them either way.
        const auto enableLists = [lower, upper](bool on) {
            lower->setEnabled(on);
            upper->setEnabled(on);
        };
        // The lists start in step with the switch's design value; afterwards only a click on the
        // switch changes them.
        enableLists(on->isChecked());
        connect(on, &QAbstractButton::clicked, this, enableLists);
    }
}

ControlValues ConditionPages::values() const
{
    ControlValues values;
    // Walks the table rather than m_named, so only condition controls are reported; a name with no
    // widget, or of another widget type, gives no entry.
    for (const ConditionControl &control : conditionControls()) {
        QWidget *widget = m_named.value(control.name);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            values.setChecked(control.name, button->isChecked());
        else if (auto *box = qobject_cast<QLineEdit *>(widget))
            values.setText(control.name, box->text());
        else if (auto *list = qobject_cast<QComboBox *>(widget))
            values.setText(control.name, list->currentText());
    }
    return values;
}

void ConditionPages::apply(const ControlValues &values)
{
    for (const ConditionControl &control : conditionControls()) {
        // Controls not named in values keep their current state.
        if (!values.values().contains(control.name))
            continue;
        QWidget *widget = m_named.value(control.name);
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            const bool checked = values.checked(control.name);
            // Check boxes are set either way; an option button is set only when it becomes
            // selected, and an unselected one goes through clearOptionByCode instead.
            if (control.kind == ControlKind::CheckBox || checked)
                setCheckedByCode(button, checked);
            else
                clearOptionByCode(button);
        } else if (auto *box = qobject_cast<QLineEdit *>(widget)) {
            box->setText(values.text(control.name));
        } else if (auto *list = qobject_cast<DropDownList *>(widget)) {
            list->showText(values.text(control.name));
        }
    }
}

void ConditionPages::showPage(int index)
{
    // An index outside 0..9, such as -1, changes nothing.
    if (index < 0 || index >= m_pages.size())
        return;
    if (m_tabStrip->currentIndex() != index) {
        // The blocker stops currentChanged from calling back into showPage through the
        // constructor's connection.
        const QSignalBlocker blocker(m_tabStrip);
        m_tabStrip->setCurrentIndex(index);
    }
    // Showing any page always hides the back-zone frame.
    m_backZone->hide();
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(i == index);
}

void ConditionPages::showBackZone()
{
    for (QWidget *page : m_pages)
        page->hide();
    m_backZone->show();
}
