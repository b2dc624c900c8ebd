/*
 * Builds an analysis window from a FrameConfig: a query bar with issue lists, value boxes and a
 * counter; a tab strip or option buttons that choose the view; a side table, hint, explanation,
 * arrow pad, close button and extra controls. A subclass supplies its tabs and its handlers
 * through setTabs and setActions. Arrow keys and arrow buttons step ChartSpan, TableRows or
 * SubSeries through ArrowSteps, and afterStep redraws the shown tab. Each user step calls now()
 * before acting. Two state followers run on each state change: the first updates spans, issue
 * lists, value boxes and row labels; the second, registered at the Views stage, re-shows the views
 * chosen so far.
 */
#include "windowkit/AnalysisWindow.h"

#include "windowkit/IssueLists.h"
#include "common/NumberText.h"
#include "platform/DigitDisplay.h"
#include "platform/DropDownList.h"
#include "platform/FlexGrid.h"
#include "platform/KeyPreview.h"
#include "platform/NamedControl.h"
#include "platform/PictureBox.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <array>

namespace {
void place(QWidget *widget, const FramePlace &where)
{
    placeNamed(widget, where.name, where.twips);
}

// A font size of zero or less leaves the widget's inherited font in place, so a layout can omit
// the font.
void setTextFont(QWidget *widget, const TextFont &font)
{
    if (font.points > 0)
        widget->setFont(songtiFont(font.points, font.bold));
}

void wrapFromTopLeft(QLabel *label)
{
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The frame's texts at a place: a label in bold 宋体 12 (the query bar's
// texts), and a label whose text wraps from the top left in `font` (the
// hint and the explanation).
QLabel *frameLabel(QWidget *parent, const FramePlace &where, const QString &text)
{
    return namedControl<QLabel>(parent, where.name, where.twips, text, songtiFont(12, true));
}

// Like frameLabel, but the font comes from the config and is applied only when it has a size.
QLabel *wrappingLabel(QWidget *parent, const FramePlace &where, const QString &text, const TextFont &font)
{
    auto *label = namedControl<QLabel>(parent, where.name, where.twips, text);
    setTextFont(label, font);
    wrapFromTopLeft(label);
    return label;
}

// An empty place name means the layout has no such button. The nullptr returned makes
// buildArrowPad skip the connection. The fill flag is needed for the palette's Button colour to
// paint the background.
QToolButton *arrowButton(QWidget *parent, const ArrowButton &button, Qt::ArrowType arrow, const QColor &back)
{
    if (button.place.name.isEmpty())
        return nullptr;
    auto *tool = new QToolButton(parent);
    place(tool, button.place);
    tool->setArrowType(arrow);
    tool->setToolTip(button.toolTip);
    tool->setAutoFillBackground(true);
    QPalette palette = tool->palette();
    palette.setColor(QPalette::Button, back);
    tool->setPalette(palette);
    return tool;
}

// For example, "color" with QColor(0, 0, 255) gives "color: rgb(0, 0, 255);".
QString colorStyle(const char *property, const QColor &color)
{
    return QStringLiteral("%1: rgb(%2, %3, %4);")
        .arg(QLatin1String(property))
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue());
}

// Builds a bare widget of the requested kind. Placing, font, colour and tool tip are left to
// buildExtraControls.
QWidget *newExtraControl(QWidget *parent, const ExtraControl &extra)
{
    switch (extra.kind) {
    case ExtraControl::Kind::Frame: {
        auto *frame = new QFrame(parent);
        frame->setFrameShape(QFrame::StyledPanel);
        return frame;
    }
    case ExtraControl::Kind::GroupBox:
        return new QGroupBox(extra.text, parent);
    case ExtraControl::Kind::Label: {
        auto *label = new QLabel(extra.text, parent);
        if (extra.wraps)
            wrapFromTopLeft(label);
        return label;
    }
    case ExtraControl::Kind::Button:
        return new QPushButton(extra.text, parent);
    case ExtraControl::Kind::CheckBox:
        return new QCheckBox(extra.text, parent);
    case ExtraControl::Kind::Option:
        return new QRadioButton(extra.text, parent);
    case ExtraControl::Kind::TextBox:
        return new TextBox(extra.text, parent);
    case ExtraControl::Kind::List:
        return new DropDownList(parent);
    case ExtraControl::Kind::Line: {
        auto *line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        return line;
    }
    }
    return nullptr;
}
}

AnalysisWindow::AnalysisWindow(const HistorySource &source, const FrameConfig &config, QWidget *parent)
    : WindowShell(source,
                  {.text = config.title,
                   .fixedCaption = config.fixedCaption,
                   .size = config.size,
                   .maximiseBox = config.maximiseBox},
                  parent),
      m_config(config)
{
    // m_stateChartSpan and m_stateTableRows remember the values the state gave. followTheState
    // compares against them to tell whether the user has stepped the value since.
    RangeSpan = atLoad().range().span();
    ChartSpan = m_stateChartSpan = chartSpanOf(atLoad());
    TableRows = m_stateTableRows = tableRowsOf(atLoad());
    SubSeries = config.subSeries.atLoad;
    m_subSeriesFirst = config.subSeries.first;
    m_subSeriesLast = config.subSeries.last;
    ViewMode = config.initialViewMode;
    // FrameKey's order: Left, Right, Up, Down.
    static constexpr void (AnalysisWindow::*arrows[])() = {&AnalysisWindow::arrowLeft, &AnalysisWindow::arrowRight,
                                                           &AnalysisWindow::arrowUp, &AnalysisWindow::arrowDown};
    // Each binding captures the member pointer picked by its action's index into arrows. The table
    // must keep the order of the enum's values.
    for (const KeyBinding &binding : config.keys)
        bindKey(binding.key, [this, arrow = arrows[int(binding.action)]] { (this->*arrow)(); }, binding.keypad);

    // In Qt, a later sibling is stacked above an earlier one, so this build order decides which
    // part covers which where places overlap.
    buildQueryBar();
    buildViewSelector();

    if (!config.sideTable.name.isEmpty()) {
        sideTable = new FlexGrid(this);
        place(sideTable, config.sideTable);
        if (config.sideTableSort)
            sortOnClick(*sideTable, *config.sideTableSort, config.sideTableSortTrigger);
    }
    if (!config.hint.name.isEmpty())
        hintLabel = wrappingLabel(this, config.hint, config.hintText, config.hintFont);

    buildArrowPad();

    if (!config.explanation.name.isEmpty())
        explanationLabel = wrappingLabel(this, config.explanation, config.explanationText, config.explanationFont);

    if (const CloseButtonLayout &close = config.closeButton; !close.place.name.isEmpty()) {
        closeButton = new QPushButton(close.caption, this);
        place(closeButton, close.place);
        setTextFont(closeButton, close.font);
        closeButton->setStyleSheet(colorStyle("background-color", close.back));
        connect(closeButton, &QPushButton::clicked, this, &AnalysisWindow::closeToMainWindow);
    }
    buildExtraControls();

    // The preview passes key presses to keyPressed, which runs the window's bindings.
    new KeyPreview(this, [this](const QKeyEvent &event) { keyPressed(event); }, config.keyPreview);
    // The first follower updates spans, lists, value boxes and labels. The second is registered
    // separately at the Views stage and shows the chosen views again.
    followState([this](const LoadedHistory &state) { followTheState(state); });
    followState([this](const LoadedHistory &state) { showTheShownViewsAgain(state); }, StateFollower::Stage::Views);
}

AnalysisWindow::~AnalysisWindow() = default;

void AnalysisWindow::buildQueryBar()
{
    const QueryBarLayout &bar = m_config.queryBar;
    // With no query bar frame in the layout, no part of the bar is built and its controls are
    // never created.
    if (bar.frame.name.isEmpty())
        return;
    queryBar = new QFrame(this);
    queryBar->setFrameShape(QFrame::StyledPanel);
    place(queryBar, bar.frame);

    if (!bar.label.name.isEmpty()) {
        attributeLabel = frameLabel(queryBar, bar.label, bar.labelText);
        if (bar.labelColor.isValid())
            attributeLabel->setStyleSheet(colorStyle("color", bar.labelColor));
    }
    for (const FrameOption &option : bar.options) {
        auto *button = new QRadioButton(option.caption, queryBar);
        place(button, option.place);
        setTextFont(button, bar.optionFont);
        // The option index is captured before push_back, so the first button passes 0 to
        // queryOptionClicked.
        connect(button, &QRadioButton::clicked, this, [this, option = int(queryOptions.size())] {
            now();
            if (m_actions.queryOptionClicked)
                m_actions.queryOptionClicked(option);
        });
        queryOptions.push_back(button);
    }

    QLineEdit **boxes[] = {&Text1, &Text2, &Text3, &Text4, &Text5};
    // At most five value boxes are built, into Text1 to Text5. Further entries in valueBoxes are
    // ignored.
    for (size_t i = 0; i < bar.valueBoxes.size() && i < std::size(boxes); ++i) {
        auto *box = new TextBox(bar.valueBoxes[i].text, queryBar);
        place(box, bar.valueBoxes[i].place);
        setTextFont(box, bar.valueFont);
        box->setStyleSheet(colorStyle("color", bar.valueColor));
        *boxes[i] = box;
    }
    // With a nonzero offset, Text2 follows Text1. For example, an offset of 10 and typing 5 into
    // Text1 set Text2 to numberToText(15).
    if (bar.coupledOffset && Text1 && Text2) {
        const double offset = bar.coupledOffset;
        connect(Text1, &QLineEdit::textChanged, this,
                [this, offset](const QString &text) { Text2->setText(numberToText(numberFromText(text) + offset)); });
    }

    for (const FrameText &text : bar.extraTexts)
        frameLabel(queryBar, text.place, text.text);
    frameLabel(queryBar, bar.fromLabel, bar.fromText);
    // The lists accept typed text but never insert it as a new entry, so their entries stay those
    // filled from the state.
    auto issueList = [this](const FramePlace &where) {
        auto *combo = new DropDownList(queryBar);
        place(combo, where);
        makeTypeable(*combo);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setFont(songtiFont(10.5, true));
        combo->setStyleSheet(colorStyle("color", QColor(0, 0, 255)));
        return combo;
    };
    startIssues = issueList(bar.startList);
    frameLabel(queryBar, bar.toLabel, QStringLiteral("期到"));
    endIssues = issueList(bar.endList);
    frameLabel(queryBar, bar.appearedLabel, QStringLiteral("期共出现"));
    Digital1 = new DigitDisplay(queryBar);
    place(Digital1, bar.counter);
    frameLabel(queryBar, bar.timesLabel, QStringLiteral("次"));

    queryButton = new QPushButton(QStringLiteral("查询"), queryBar);
    place(queryButton, bar.button);
    queryButton->setFont(songtiFont(10.5, true));
    connect(queryButton, &QPushButton::clicked, this, [this] {
        now();
        if (m_actions.query)
            m_actions.query();
    });
    for (const FrameButton &extra : bar.extraButtons) {
        auto *button = new QPushButton(extra.caption, queryBar);
        place(button, extra.place);
        setTextFont(button, extra.font);
        // Connected before the window's own handler: the step finds the
        // parts that follow the state as a window opened now would.
        connect(button, &QPushButton::clicked, this, [this] { now(); });
        queryBarButtons.push_back(button);
    }
}

void AnalysisWindow::buildExtraControls()
{
    // A control's "within" names a box that appears earlier in extraControls, so the order of the
    // list matters. A name not yet known asserts in debug builds, and the control falls back to
    // the window as its parent.
    for (const ExtraControl &extra : m_config.extraControls) {
        QWidget *parent = extra.within.isEmpty() ? this : m_extraControls.value(extra.within);
        Q_ASSERT_X(parent, "buildExtraControls", "a box named before the controls it holds");
        QWidget *control = newExtraControl(parent ? parent : this, extra);
        place(control, extra.place);
        setTextFont(control, extra.font);
        if (extra.color.isValid())
            control->setStyleSheet(colorStyle("color", extra.color));
        if (!extra.toolTip.isEmpty())
            control->setToolTip(extra.toolTip);
        // Only named controls can later hold other controls.
        if (!extra.place.name.isEmpty())
            m_extraControls.insert(extra.place.name, control);
        // Connected before the window's own handlers (see the query bar's
        // buttons); a pick in a list is a step too.
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            connect(button, &QAbstractButton::clicked, this, [this] { now(); });
        else if (auto *list = qobject_cast<QComboBox *>(control))
            connect(list, &QComboBox::activated, this, [this] { now(); });
    }
}

void AnalysisWindow::buildViewSelector()
{
    const ViewSelectorLayout &selector = m_config.selector;
    const QRect &strip = selector.strip.twips;
    // Options kind: a panel of option buttons replaces the tab strip, and TabStrip1 stays unbuilt.
    if (selector.kind == ViewSelectorLayout::Kind::Options) {
        optionFrame = new QFrame(this);
        optionFrame->setFrameShape(QFrame::StyledPanel);
        place(optionFrame, selector.strip);
        for (const FrameOption &option : selector.options) {
            auto *button = new QRadioButton(option.caption, optionFrame);
            place(button, option.place);
            setTextFont(button, selector.optionFont);
            // An option tied to a view starts checked when that view is the initial ViewMode. An
            // option not tied to a view uses its configured checked flag.
            button->setChecked(option.view != 0 ? option.view == ViewMode : option.checked);
            // A nonzero view goes through chooseTab like a tab click. An option with view 0
            // reports its index among all options, those tied to views included.
            if (const int view = option.view)
                connect(button, &QRadioButton::clicked, this, [this, view] { chooseTab(view); });
            else
                connect(button, &QRadioButton::clicked, this, [this, index = int(viewOptions.size())] {
                    now();
                    if (m_actions.viewOptionClicked)
                        m_actions.viewOptionClicked(index);
                });
            viewOptions.push_back(button);
        }
        return;
    }

    TabStrip1 = new QTabBar(this);
    TabStrip1->setExpanding(false);
    for (int i = 0; i < selector.tabs.size(); ++i) {
        TabStrip1->addTab(selector.tabs[i]);
        TabStrip1->setTabToolTip(i, selector.toolTips.value(i));
    }
    // The strip is 350 twips tall and the body starts 330 twips down, so the bar overlaps the
    // body's top edge by 20. For example, a strip at y 1000 with height 5000 gives a body at y
    // 1330 with height 4670.
    Twips::place(TabStrip1, strip.x(), strip.y(), strip.width(), 350);
    TabStrip1->setObjectName(selector.strip.name);
    tabBody = new QFrame(this);
    tabBody->setObjectName(QStringLiteral("tabBody"));
    tabBody->setFrameShape(QFrame::StyledPanel);
    Twips::place(tabBody, strip.x(), strip.y() + 330, strip.width(), strip.height() - 330);
    // A click on the shown tab redraws it too; a change of tab arrives once.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int index) { onTabActivated(index); });
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == TabStrip1->currentIndex())
            onTabActivated(index);
    });
}

void AnalysisWindow::buildArrowPad()
{
    const ArrowPadLayout &pad = m_config.arrowPad;
    QWidget *parent = this;
    // With a named pad frame, the arrows are placed inside it. Otherwise they sit directly on the
    // window.
    if (!pad.frame.name.isEmpty()) {
        arrowPad = new QFrame(this);
        arrowPad->setFrameShape(QFrame::StyledPanel);
        place(arrowPad, pad.frame);
        parent = arrowPad;
    }
    upButton = arrowButton(parent, pad.up, Qt::UpArrow, pad.upDownBack);
    downButton = arrowButton(parent, pad.down, Qt::DownArrow, pad.upDownBack);
    leftButton = arrowButton(parent, pad.left, Qt::LeftArrow, pad.leftRightBack);
    rightButton = arrowButton(parent, pad.right, Qt::RightArrow, pad.leftRightBack);
    const std::pair<QToolButton *, void (AnalysisWindow::*)()> buttons[] = {
        {upButton, &AnalysisWindow::arrowUp},
        {downButton, &AnalysisWindow::arrowDown},
        {leftButton, &AnalysisWindow::arrowLeft},
        {rightButton, &AnalysisWindow::arrowRight}};
    for (const auto &[button, action] : buttons)
        if (button)
            connect(button, &QToolButton::clicked, this, action);
}

void AnalysisWindow::setTabs(std::vector<Tab> tabs)
{
    m_tabs = std::move(tabs);
    // One entry per tab. A tab built at load counts as filled from the load state, so showView
    // fills it again only once the state differs.
    m_filledFrom.assign(m_tabs.size(), std::nullopt);
    for (size_t i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i].fill && m_tabs[i].builtAtLoad)
            m_filledFrom[i] = atLoad();
}

void AnalysisWindow::setActions(Actions actions)
{
    m_actions = std::move(actions);
}

void AnalysisWindow::bindKey(int key, std::function<void()> action, bool keypad)
{
    // keyPressed runs the first match, so an earlier binding of the same key and keypad flag wins.
    m_keys.push_back({key, keypad, std::move(action)});
}

void AnalysisWindow::setSubSeriesBounds(int first, int last)
{
    m_subSeriesFirst = first;
    m_subSeriesLast = last;
}

void AnalysisWindow::setDataList(FlexGrid *list)
{
    m_dataList = list;
    // The sort by click is set up only when the config names a sort for the data list.
    if (list && m_config.dataListSort)
        sortOnClick(*list, *m_config.dataListSort, m_config.dataListSortTrigger);
}

void AnalysisWindow::refillDataList(const std::function<void()> &fill)
{
    // Marks are taken off before the fill and put back after it, so the fill works on an unmarked
    // list and the marks survive it.
    if (m_dataList)
        m_marks.unmark(*m_dataList);
    fill();
    if (m_dataList)
        m_marks.remark(*m_dataList);
}

void AnalysisWindow::fillIssueLists()
{
    // The query bar's lists always start at row 1, whatever the state.
    fillIssueLists(startIssues, endIssues, [](const LoadedHistory &) { return 1; });
    if (!m_issueLists.empty() && startIssues)
        m_queryLists = m_issueLists.back().get();
}

const IssueListPair *AnalysisWindow::fillIssueLists(DropDownList *start, DropDownList *end,
                                                    std::function<int(const LoadedHistory &)> startRow)
{
    if (!start || !end)
        return nullptr;
    // A pair already made for this start list is refilled, not duplicated, so calling this again
    // after a reload keeps one pair per list.
    for (const auto &lists : m_issueLists)
        if (&lists->start() == start) {
            lists->fill(atLoad());
            return lists.get();
        }
    // The new pair calls now() on each of its steps.
    m_issueLists.push_back(std::make_unique<IssueListPair>(*start, *end, std::move(startRow), [this] { now(); }));
    m_issueLists.back()->fill(atLoad());
    return m_issueLists.back().get();
}

void AnalysisWindow::followValueBox(int box, std::function<QString(const LoadedHistory &)> valueOf)
{
    // Boxes are numbered from 1. A box outside the followed range is ignored.
    if (box < 1 || box > int(m_followedBoxes.size()))
        return;
    m_followedBoxes[size_t(box - 1)].valueOf = std::move(valueOf);
    showFollowedValue(box, now());
}

void AnalysisWindow::showFollowedValue(int box, const LoadedHistory &state)
{
    FollowedBox &followed = m_followedBoxes[size_t(box - 1)];
    setValueBoxText(box, followed.valueOf(state));
    // The text is read back after setText, so shown holds what the box actually displays.
    // followTheState compares against it to tell a user's edit.
    followed.shown = valueBoxText(box);
}

void AnalysisWindow::setRowLabels(PictureBox &picture, const QStringList &sets)
{
    const AnalysisRange &range = atLoad().range();
    for (const QString &set : sets)
        picture.labels(set).keepOnly(range.first, range.last);
    m_rowLabels.push_back({&picture, sets});
}

void AnalysisWindow::setSpanRules(SpanRules rules)
{
    m_spanRules = std::move(rules);
    // Both values are recomputed under the new rules, which drops any step the user made before
    // this call.
    ChartSpan = m_stateChartSpan = chartSpanOf(atLoad());
    TableRows = m_stateTableRows = tableRowsOf(atLoad());
}

int AnalysisWindow::chartSpanOf(const LoadedHistory &state) const
{
    const AnalysisRange &range = state.range();
    // A window's own rule replaces the config's policy. Otherwise the start comes from the range's
    // last draw and its draw count.
    return m_spanRules.chartSpan ? m_spanRules.chartSpan(state)
                                 : ArrowSteps::initialChartSpan(m_config.chartSpan, range.last, range.drawCount);
}

int AnalysisWindow::tableRowsOf(const LoadedHistory &state) const
{
    return m_spanRules.tableRows ? m_spanRules.tableRows(state)
                                 : ArrowSteps::initialTableRows(m_config.tableRows, state.range().last);
}

void AnalysisWindow::followTheState(const LoadedHistory &state)
{
    const AnalysisRange &range = state.range();
    RangeSpan = range.span();
    // ChartSpan follows the state only while the user has not moved it. For example, the state
    // gave 30 and the user stepped to 50: a new state giving 40 leaves ChartSpan at 50 and
    // m_stateChartSpan at 30. Stepping back to 30 makes it follow again.
    if (ChartSpan == m_stateChartSpan)
        ChartSpan = m_stateChartSpan = chartSpanOf(state);
    if (TableRows == m_stateTableRows)
        TableRows = m_stateTableRows = tableRowsOf(state);
    for (const auto &lists : m_issueLists)
        lists->follow(state);
    // A box is refreshed only while its text still equals what was last shown, so a user's edit is
    // kept.
    for (int box = 1; box <= int(m_followedBoxes.size()); ++box)
        if (const FollowedBox &followed = m_followedBoxes[size_t(box - 1)];
            followed.valueOf && valueBoxText(box) == followed.shown)
            showFollowedValue(box, state);
    for (const RowLabels &labels : m_rowLabels)
        if (labels.picture)
            for (const QString &set : labels.sets)
                labels.picture->labels(set).keepOnly(range.first, range.last);
}

void AnalysisWindow::showTheShownViewsAgain(const LoadedHistory &state)
{
    // Whatever the first step after a change, the view shown, the side
    // table and whatever else the opening and the tab choices wrote show
    // what they show in a window opened then and brought to the same tabs:
    // from the value boxes as such a window opens with them, the tab the
    // opening shows and each tab chosen since are chosen again, in the order
    // of their last choice, over the state as it stands. What the user typed
    // into a box stays, and so do the frame's texts, which do not depend on
    // the state. Where a window's own view stands over the tabs' views,
    // nothing is shown again.
    const std::vector<int> views = viewsToShowAgain();
    // The last view in the list is the one left on screen. If its widget is not visible, nothing
    // is shown again.
    const QWidget *last = views.empty() ? nullptr : m_tabs[size_t(views.back() - 1)].view;
    if (!last || !last->isVisibleTo(this))
        return;
    const UserSet kept = whatTheUserSet();
    // Followed boxes are refreshed from the new state except where the user has typed, which
    // matches how a newly opened window fills them.
    for (int box = 1; box <= int(m_followedBoxes.size()); ++box)
        if (m_followedBoxes[size_t(box - 1)].valueOf && !kept.typed[size_t(box - 1)])
            showFollowedValue(box, state);
    // showView rewrites ViewMode and m_chosenViews. Saving and restoring them keeps the user's
    // current view and the order of choices unchanged by this replay.
    const int viewMode = ViewMode;
    const std::vector<int> chosen = m_chosenViews;
    // While this is set, spanOutsideTheRange reports a span outside the range at most once for the
    // whole replay.
    m_showingAgain = true;
    m_toldWhileShowingAgain = false;
    for (const int view : views)
        showView(view);
    m_showingAgain = false;
    ViewMode = viewMode;
    m_chosenViews = chosen;
    // Restored last, so hints and attribute texts written by the views during the replay are
    // overwritten with what was there before.
    restore(kept);
}

std::vector<int> AnalysisWindow::viewsToShowAgain() const
{
    // The opening shows the view of the view mode it starts in, the first
    // tab's where it starts in none.
    const int initial = m_config.initialViewMode;
    // For example, with three tabs, initialViewMode 0 and m_chosenViews {3, 2}, the opening view
    // is 1 and the result is {1, 3, 2}. With m_chosenViews {1, 3} it is {1, 3}, because the
    // opening view is already chosen.
    const int opening = initial >= 1 && initial <= int(m_tabs.size()) ? initial : (m_tabs.empty() ? 0 : 1);
    std::vector<int> views;
    if (opening && std::find(m_chosenViews.begin(), m_chosenViews.end(), opening) == m_chosenViews.end())
        views.push_back(opening);
    views.insert(views.end(), m_chosenViews.begin(), m_chosenViews.end());
    return views;
}

std::array<QLabel *, 3> AnalysisWindow::frameTexts() const
{
    return {attributeLabel, hintLabel, explanationLabel};
}

AnalysisWindow::UserSet AnalysisWindow::whatTheUserSet() const
{
    UserSet kept;
    const std::array<QLabel *, 3> texts = frameTexts();
    for (size_t i = 0; i < texts.size(); ++i)
        kept.texts[i] = texts[i] ? texts[i]->text() : QString();
    for (int box = 1; box <= int(kept.typed.size()); ++box)
        if (const QLineEdit *edit = valueBox(box); edit && edit->isModified())
            kept.typed[size_t(box - 1)] = edit->text();
    return kept;
}

void AnalysisWindow::restore(const UserSet &kept)
{
    const std::array<QLabel *, 3> texts = frameTexts();
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i])
            texts[i]->setText(kept.texts[i]);
    for (int box = 1; box <= int(kept.typed.size()); ++box)
        if (QLineEdit *edit = valueBox(box); edit && kept.typed[size_t(box - 1)]) {
            edit->setText(*kept.typed[size_t(box - 1)]);
            // setText has just cleared the modified flag. Setting it again keeps the box counted
            // as typed at the next replay.
            edit->setModified(true);
        }
}

void AnalysisWindow::placeOnTabArea(QWidget *view, const TabAreaPlace &where)
{
    // The place is given relative to the selector's strip, in twips.
    const QRect place = where.on(m_config.selector.strip.twips);
    Twips::place(view, place.x(), place.y(), place.width(), place.height());
}

int AnalysisWindow::tabCount() const
{
    // With a tab strip, its tab count rules. With option buttons, the count of tabs set by setTabs
    // rules.
    return TabStrip1 ? TabStrip1->count() : int(m_tabs.size());
}

const AnalysisWindow::Tab *AnalysisWindow::shownTab() const
{
    // ViewMode is 1-based. 0, or a value beyond the tabs, means no tab is shown.
    return ViewMode >= 1 && ViewMode <= int(m_tabs.size()) ? &m_tabs[size_t(ViewMode - 1)] : nullptr;
}

void AnalysisWindow::onTabActivated(int index)
{
    // QTabBar's indexes are 0-based, while tabs are numbered from 1.
    chooseTab(index + 1);
}

void AnalysisWindow::chooseTab(int tab)
{
    if (tab < 1 || tab > tabCount())
        return;
    if (TabStrip1) {
        // The blocker stops setCurrentIndex from emitting currentChanged, which would call
        // chooseTab again.
        const QSignalBlocker blocker(TabStrip1);
        TabStrip1->setCurrentIndex(tab - 1);
    }
    const auto &options = m_config.selector.options;
    for (size_t i = 0; i < viewOptions.size() && i < options.size(); ++i)
        if (options[i].view == tab)
            viewOptions[i]->setChecked(true);
    const std::vector<int> &views = m_config.selector.tabViews;
    // tabViews maps a tab to a view. For example, with {1, 3}, tab 2 shows view 3. A tab beyond
    // the map shows the view of its own number.
    showView(size_t(tab - 1) < views.size() ? views[size_t(tab - 1)] : tab);
}

void AnalysisWindow::showView(int view)
{
    const LoadedHistory state = now();
    // ViewMode is set before the check, so a view with no tab still becomes the mode even though
    // nothing is shown.
    ViewMode = view;
    const Tab *chosen = shownTab();
    if (!chosen)
        return;
    // Moves the view to the end, so m_chosenViews lists each view once, in order of its last
    // choice.
    std::erase(m_chosenViews, view);
    m_chosenViews.push_back(view);
    // Views shared with the chosen tab stay visible. Every other tab's view is hidden.
    for (const Tab &other : m_tabs)
        if (other.view && other.view != chosen->view)
            other.view->hide();
    // The fill runs only when this tab was not already filled from the same state. Switching back
    // and forth therefore does not refill it.
    if (std::optional<LoadedHistory> &filled = m_filledFrom[size_t(ViewMode - 1)];
        chosen->fill && !(filled && filled->sameStateAs(state))) {
        chosen->fill();
        filled = state;
    }
    if (chosen->view)
        chosen->view->show();
    if (chosen->hint)
        setHint(*chosen->hint);
    if (chosen->draw)
        chosen->draw();
    if (chosen->then)
        chosen->then();
}

void AnalysisWindow::afterStep(StepOutcome outcome, unsigned redraw, const std::function<void()> &windowAction)
{
    const Tab *shown = shownTab();
    // Unchanged and Quiet leave the view as it is. Cleared empties the shown chart. Changed
    // redraws and then runs the window's handler.
    switch (outcome) {
    case StepOutcome::Unchanged:
    case StepOutcome::Quiet:
        return;
    case StepOutcome::Cleared:
        // The chart shown is left empty until its next drawing.
        if (auto *picture = shown ? qobject_cast<PictureBox *>(shown->view) : nullptr) {
            picture->clear();
            picture->hideAllLabels();
        }
        return;
    case StepOutcome::Changed:
        // redraw is a bit mask. The shown tab redraws only if its redrawOn shares a bit with it,
        // for example a span step for a tab that draws on span changes.
        if (shown && (shown->redrawOn & redraw) && shown->draw)
            shown->draw();
        if (windowAction)
            windowAction();
        return;
    }
}

bool AnalysisWindow::leftRightStepRows() const
{
    // In the views listed here, left and right step the table rows instead of the chart span.
    const auto &views = m_config.tableRows.leftRightIn;
    return views && views->contains(ViewMode);
}

const SpanPolicy *AnalysisWindow::spanPolicy(bool left) const
{
    // The main chart span policy is checked first, then the others in order. The first whose left
    // or right list holds ViewMode is used.
    auto holds = [this, left](const SpanPolicy &policy) {
        return (left ? policy.leftIn : policy.rightIn).contains(ViewMode);
    };
    if (holds(m_config.chartSpan))
        return &m_config.chartSpan;
    for (const SpanPolicy &policy : m_config.otherChartSpans)
        if (holds(policy))
            return &policy;
    return nullptr;
}

void AnalysisWindow::arrowLeft()
{
    now();
    // A window's steppedSpan handler takes over left and right entirely: if it returns no span or
    // no policy, the key does nothing.
    if (m_actions.steppedSpan) {
        if (const SpanChoice choice = m_actions.steppedSpan(); choice.span && choice.policy)
            afterStep(ArrowSteps::left(*choice.span, *choice.policy), RedrawOnSpan, m_actions.chartSpanChanged);
        return;
    }
    if (leftRightStepRows())
        afterStep(ArrowSteps::up(TableRows, m_config.tableRows), RedrawOnRows, m_actions.tableRowsChanged);
    else if (const SpanPolicy *policy = spanPolicy(true))
        afterStep(ArrowSteps::left(ChartSpan, *policy), RedrawOnSpan, m_actions.chartSpanChanged);
}

void AnalysisWindow::arrowRight()
{
    // The bounds are the current draw's as the range stands now.
    const AnalysisRange range = now().range();
    if (m_actions.steppedSpan) {
        if (const SpanChoice choice = m_actions.steppedSpan(); choice.span && choice.policy)
            afterStep(ArrowSteps::right(*choice.span, *choice.policy, range.last, range.drawCount), RedrawOnSpan,
                      m_actions.chartSpanChanged);
        return;
    }
    if (leftRightStepRows())
        afterStep(ArrowSteps::down(TableRows, m_config.tableRows, range.last), RedrawOnRows,
                  m_actions.tableRowsChanged);
    else if (const SpanPolicy *policy = spanPolicy(false))
        afterStep(ArrowSteps::right(ChartSpan, *policy, range.last, range.drawCount), RedrawOnSpan,
                  m_actions.chartSpanChanged);
}

void AnalysisWindow::arrowUp()
{
    now();
    // Which value up and down step is fixed by the config's upDown. A mode that does not apply to
    // the shown view does nothing.
    if (m_config.upDown == UpDownSteps::TableRows && m_config.tableRows.in.contains(ViewMode))
        afterStep(ArrowSteps::up(TableRows, m_config.tableRows), RedrawOnRows, m_actions.tableRowsChanged);
    else if (m_config.upDown == UpDownSteps::SubSeries && m_config.subSeries.in.contains(ViewMode))
        afterStep(ArrowSteps::step(SubSeries, m_subSeriesFirst, m_subSeriesLast, m_config.subSeries.wrap, -1),
                  RedrawOnStep, m_actions.subSeriesChanged);
    else if (m_config.upDown == UpDownSteps::None && m_actions.up)
        m_actions.up();
}

void AnalysisWindow::arrowDown()
{
    // The upper bound for the table rows is the current range's last draw, read after now().
    const int last = now().range().last;
    if (m_config.upDown == UpDownSteps::TableRows && m_config.tableRows.in.contains(ViewMode))
        afterStep(ArrowSteps::down(TableRows, m_config.tableRows, last), RedrawOnRows,
                  m_actions.tableRowsChanged);
    else if (m_config.upDown == UpDownSteps::SubSeries && m_config.subSeries.in.contains(ViewMode))
        afterStep(ArrowSteps::step(SubSeries, m_subSeriesFirst, m_subSeriesLast, m_config.subSeries.wrap, +1),
                  RedrawOnStep, m_actions.subSeriesChanged);
    else if (m_config.upDown == UpDownSteps::None && m_actions.down)
        m_actions.down();
}

std::optional<QueryResult> AnalysisWindow::runQuery(const std::function<bool(int row)> &isHit,
                                                    const std::function<QueryValue(int row)> &nextValue,
                                                    const QueryCall &call)
{
    if (!startIssues || !endIssues)
        return std::nullopt;
    const QueryPolicy &policy = m_config.query;
    // The issue lists' entries stay as built at load; the issues they show
    // are looked up in the range as it stands.
    const LoadedHistory state = now();
    if (spanOutsideTheRange(state))
        return std::nullopt;
    const std::optional<QueryRows> rows = findQueryRows(state.table(), state.range(), startIssues->currentText(),
                                                        endIssues->currentText(), policy.missingStart);
    if (!rows)
        return std::nullopt;
    // An endRow given with the call overrides the policy's.
    const QueryResult result = queryResult(*rows, state.range(), isHit, nextValue, call.endRow.value_or(policy.endRow));
    // The data list lists the opening's draws: a hit is marked on the row of
    // its draw there, found by its issue after a reload.
    if (m_dataList)
        (call.marks ? *call.marks : m_marks)
            .mark(*m_dataList, rowsOfTheSameDraws(state.table(), result.hitRows, atLoad().table(), atLoad().range()),
                  policy.markedColumns);
    if (Digital1)
        Digital1->setValue(int(result.hitRows.size()));
    return result;
}

std::optional<QueryResult> AnalysisWindow::runQuery(const QueryValue &key,
                                                    const std::function<QueryValue(int row)> &valueOf)
{
    // A row is a hit when its value equals the key. The same function also gives the value that
    // follows each hit.
    return runQuery([&](int row) { return valueOf(row) == key; }, valueOf);
}

std::optional<QueryResult> AnalysisWindow::runLatestQuery(const std::function<QueryValue(int row)> &valueOf)
{
    // The key is the value at the last draw of the current range.
    return runQuery(valueOf(now().range().last), valueOf);
}

bool AnalysisWindow::spanOutsideTheRange(const LoadedHistory &state)
{
    // A window without query lists never reports a span outside the range.
    if (!m_queryLists)
        return false;
    const MissingStart missingStart = m_config.query.missingStart;
    // The tabs chosen again after a change tell it once, however many of
    // their queries find the span outside.
    if (m_showingAgain && m_toldWhileShowingAgain)
        return m_queryLists->spanOutside(state, missingStart);
    const bool outside = m_queryLists->tellSpanOutside(this, state, missingStart);
    // Set only during a replay and only when a message was given, so that outside a replay each
    // query reports.
    m_toldWhileShowingAgain = m_showingAgain && outside;
    return outside;
}

void AnalysisWindow::showNextValues(const QueryResult &result, const NextValueTableStyle &style)
{
    // Without a side table, the query still ran and marked its hits, but no table is shown.
    if (sideTable)
        showNextValueTable(*sideTable, style, nextValueRows(result.nextValues, m_config.query.zeroNextValue));
}

bool AnalysisWindow::runValueBoxQuery(const DrawSeries &series, const NextValueTableStyle &style)
{
    // The key is value box 1 as a number.
    const double key = valueBoxNumber(1);
    const auto result = runQuery([&series, key](int row) { return seriesCellMatches(series, row, key); },
                                 [&series](int row) { return QueryValue(series.value(row)); });
    // False when the query did not run or found no rows.
    if (!result)
        return false;
    showNextValues(*result, style);
    return true;
}

void AnalysisWindow::showLatestNextValues(const QString &seriesName,
                                          const std::function<QueryValue(int row)> &valueOf)
{
    const auto result = runLatestQuery(valueOf);
    if (!result)
        return;
    showNextValues(*result, NextValueTableStyle::forLatest(seriesName));
    setHint(nextValueHint(seriesName));
}

void AnalysisWindow::showLatestNextValues(const QString &seriesName, const DrawSeries &series)
{
    showLatestNextValues(seriesName, [&series](int row) { return QueryValue(series.value(row)); });
}

QLineEdit *AnalysisWindow::valueBox(int box) const
{
    const std::array boxes{Text1, Text2, Text3, Text4, Text5};
    // Boxes are numbered 1 to 5. A number outside that range, or a box the query bar did not
    // build, gives nullptr.
    return box >= 1 && box <= int(boxes.size()) ? boxes[size_t(box - 1)] : nullptr;
}

QString AnalysisWindow::valueBoxText(int box) const
{
    const QLineEdit *edit = valueBox(box);
    return edit ? edit->text() : QString();
}

double AnalysisWindow::valueBoxNumber(int box) const
{
    return numberFromText(valueBoxText(box));
}

void AnalysisWindow::setValueBoxText(int box, const QString &text)
{
    if (QLineEdit *edit = valueBox(box))
        edit->setText(text);
}

void AnalysisWindow::focusValueBox(int box)
{
    if (QLineEdit *edit = valueBox(box))
        edit->setFocus();
}

namespace {
void checkOption(const std::vector<QRadioButton *> &options, int option)
{
    // Options are 0-based here. An index out of range is ignored.
    if (option >= 0 && option < int(options.size()))
        options[size_t(option)]->setChecked(true);
}
}

void AnalysisWindow::checkQueryOption(int option)
{
    checkOption(queryOptions, option);
}

void AnalysisWindow::checkViewOption(int option)
{
    checkOption(viewOptions, option);
}

void AnalysisWindow::setQueryEnabled(bool enabled)
{
    if (queryButton)
        queryButton->setEnabled(enabled);
}

void AnalysisWindow::setAttributeText(const QString &text)
{
    if (attributeLabel)
        attributeLabel->setText(text);
}

void AnalysisWindow::setHint(const QString &text)
{
    if (hintLabel)
        hintLabel->setText(text);
}

void AnalysisWindow::setExplanation(const QString &text)
{
    if (explanationLabel)
        explanationLabel->setText(text);
}

FlexGrid &AnalysisWindow::sideTableGrid()
{
    // Only for layouts that name a side table. Elsewhere the assertion fails in debug builds.
    Q_ASSERT(sideTable);
    return *sideTable;
}

void AnalysisWindow::keyPressed(const QKeyEvent &event)
{
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // The keypad flag must match, so a binding for a keypad key does not fire for the same key on
    // the main keyboard, and the reverse.
    for (const BoundKey &bound : m_keys)
        if (bound.key == event.key() && bound.keypad == keypad) {
            // A key of the window's own is a step like a button's.
            now();
            bound.action();
            return;
        }
}

void AnalysisWindow::resizeEvent(QResizeEvent *event)
{
    // The base handling runs first, so the window's handler sees the new size.
    QWidget::resizeEvent(event);
    if (m_actions.resized)
        m_actions.resized();
}
