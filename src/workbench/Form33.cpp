/*
 * Builds the filter workbench in three columns: the issue list, number pools and banker tab on the
 * left, the condition pages in the middle, and the result grid with paging and counts on the
 * right. It then connects the buttons and loads the kept state. Buttons are looked up later with
 * findChild by the object names given here, so the build steps must run before connectPools,
 * connectRuns and connectOpeners. The reference draw, the omission draw and the heat draw are each
 * kept as a WorkbenchReference::KeptDraw and found again in the history before a step reads them.
 * xb redraws the heat grid from m_heat, which changes only when the heat switch is clicked or a
 * front run counts it again.
 */
#include "workbench/Form33.h"

#include "history/AppState.h"
#include "platform/DropDownList.h"
#include "platform/FlexGrid.h"
#include "platform/TextBox.h"
#include "platform/ThrottledProgress.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "workbench/ConditionListDialog.h"
#include "workbench/ConditionPages.h"
#include "workbench/NumberGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A count label keeps, from the start, the room of the widest text it can
// show, so the window does not grow as the counts do. The largest set the
// pools generate: all 35 front and all 12 back numbers.
constexpr qint64 LargestSet = 324632LL * 66;

QLabel *countLabel(const QString &name, const QString &widest)
{
    // The label is first given the widest text so that minimumSizeHint measures it. The width is
    // pinned to that measure, and the text is cleared, so the caller's later counts never widen
    // it.
    auto *label = new QLabel(widest);
    label->setObjectName(name);
    label->setMinimumWidth(label->minimumSizeHint().width());
    label->clear();
    return label;
}

// The trend window of each row of the page "常用过滤", by its 走势 button.
const char *const TrendWindows[16] = {"Form21", "Form15", "Form3",  "Form16", "Form18", "Form18", "Form18", "Form26",
                                      "Form26", "Form26", "Form6",  "Form28", "Form13", "Form10", "Form10", "Form10"};

}

// The pool boxes and buttons must exist before the connect calls look them up by name. load runs
// after connectPools so that the ticks it restores go through the boxes' click handling, which
// rebuilds the selections and sets the pool captions.
Form33::Form33(QWidget *parent) : QWidget(parent), m_state(workbenchState()), m_random(PoolPicks::programRandom())
{
    setObjectName(QStringLiteral("Form33"));
    auto *layout = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    columns->addWidget(buildLeft());
    columns->addWidget(buildMiddle(), 1);
    columns->addWidget(buildRight());
    layout->addLayout(columns, 1);
    m_progressBar = new QProgressBar;
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setTextVisible(false);
    layout->addWidget(m_progressBar);
    // Runs report through this throttled wrapper rather than the bar itself; finishRun flushes it
    // so the last reported value reaches the bar.
    m_progress = std::make_unique<ThrottledProgress>(m_progressBar);

    connectPools();
    connectRuns();
    connectOpeners();
    load();
    adjustSize();
}

Form33::~Form33() = default;

QWidget *Form33::buildLeft()
{
    auto *left = new QWidget;
    auto *layout = new QVBoxLayout(left);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *issueFrame = new QGroupBox;
    auto *issueRow = new QHBoxLayout(issueFrame);
    issueRow->addWidget(new QLabel(QStringLiteral("彩票期号:")));
    m_issues = new DropDownList;
    m_issues->setObjectName(QStringLiteral("Combo8"));
    m_issues->setToolTip(QStringLiteral("投注期号"));
    issueRow->addWidget(m_issues, 1);
    // The first argument becomes the button's object name, which connectRuns and connectPools look
    // up. The names here and the names there must stay in step.
    addButton(issueRow, QStringLiteral("保存方案"), QStringLiteral("保存方案"));
    addButton(issueRow, QStringLiteral("导入方案"), QStringLiteral("导入方案"));
    layout->addWidget(issueFrame);

    m_poolTabs = new QTabWidget;
    m_poolTabs->setObjectName(QStringLiteral("SSTab1"));
    m_poolTabs->addTab(buildPools(), QStringLiteral("基本选号"));
    m_poolTabs->addTab(buildPositionLists(), QStringLiteral("按位选号"));
    layout->addWidget(m_poolTabs);

    auto *bankerTabs = new QTabWidget;
    bankerTabs->setObjectName(QStringLiteral("SSTab2"));
    auto *bankerPage = new QWidget;
    auto *bankerLayout = new QGridLayout(bankerPage);
    m_bankerOption = new QRadioButton(QStringLiteral("前区胆码"));
    m_bankerOption->setObjectName(QStringLiteral("Option8"));
    // The only option of its group, selected at design: nothing clears it.
    m_bankerOption->setChecked(true);
    m_bankers = new TextBox;
    m_bankers->setObjectName(QStringLiteral("Text19"));
    QPushButton *bankerDialog = namedButton(QStringLiteral("普通胆拖"), QStringLiteral("…"));
    bankerDialog->setFixedWidth(24);
    m_referenceText = new QLabel;
    m_referenceText->setObjectName(QStringLiteral("Label4"));
    bankerLayout->addWidget(m_bankerOption, 0, 0);
    bankerLayout->addWidget(m_bankers, 0, 1);
    bankerLayout->addWidget(bankerDialog, 0, 2);
    bankerLayout->addWidget(m_referenceText, 1, 0, 1, 3);
    bankerTabs->addTab(bankerPage, QStringLiteral("前区胆码"));
    auto *quickPage = new QWidget;
    auto *quickLayout = new QHBoxLayout(quickPage);
    QPushButton *quick1 = namedButton(QStringLiteral("过滤1"), QStringLiteral("过滤1"));
    quick1->setToolTip(QStringLiteral("杀掉同号、同尾、连号都是0的号码"));
    quickLayout->addWidget(quick1);
    addButton(quickLayout, QStringLiteral("过滤2"), QStringLiteral("过滤2"));
    quickLayout->addStretch(1);
    bankerTabs->addTab(quickPage, QStringLiteral("一键缩号"));
    layout->addWidget(bankerTabs);

    addButton(layout, QStringLiteral("cshm"), QStringLiteral("前区组号>>"));
    layout->addStretch(1);
    return left;
}

QWidget *Form33::buildPools()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    // The label, the frame of boxes 1..count in the pool's colour, the commands.
    const auto pool = [&](const QString &label, const QString &frameName, const QString &boxes, int count,
                          int columns, const QString &colour, QList<QCheckBox *> &list,
                          std::initializer_list<std::pair<const char16_t *, const char16_t *>> commands) {
        layout->addWidget(new QLabel(label));
        auto *frame = new QGroupBox;
        frame->setObjectName(frameName);
        frame->setStyleSheet(QStringLiteral("QCheckBox { color: %1; }").arg(colour));
        auto *grid = new QGridLayout(frame);
        grid->setSpacing(2);
        // A null entry at index 0 makes list[n] the box of number n. Loops therefore run from 1 to
        // count, and the bounds test n < size in setFront and setBack admits exactly 1..count.
        list = QList<QCheckBox *>{nullptr}
            + numberGrid<QCheckBox>(
                   grid, 1, count, columns, [&](int n) { return elementName(boxes, n); },
                   [](int n) { return QString::number(n); });
        // The caption appears with the first change; room for it is kept
        // from the start so the window does not grow then.
        frame->setTitle(QStringLiteral("35个"));
        frame->setMinimumHeight(frame->sizeHint().height());
        frame->setTitle(QString());
        layout->addWidget(frame);
        auto *row = new QHBoxLayout;
        for (const auto &[name, caption] : commands)
            addButton(row, QString::fromUtf16(name), QString::fromUtf16(caption));
        layout->addLayout(row);
        return frame;
    };
    // The 清除 caption of the front pool goes on a button named 复原, because 清除 is already the name
    // of the positional lists' clear button, and findChild returns a single match.
    m_frontFrame = pool(QStringLiteral("[35选5]"), QStringLiteral("Frame7_0"), QStringLiteral("Check1"),
                        NumberAttributes::FrontHighest, 7, QStringLiteral("red"), m_front,
                        {{u"全选", u"全选"}, {u"反选", u"反选"}, {u"复原", u"清除"}, {u"机选", u"机选"},
                         {u"基本号码智能选号", u"智能"}});
    m_backFrame = pool(QStringLiteral("[12选2]"), QStringLiteral("Frame15"), QStringLiteral("Check15"),
                       NumberAttributes::BackHighest, 6, QStringLiteral("blue"), m_back,
                       {{u"全选后区", u"全选"}, {u"清除生肖码", u"清除"}, {u"Command4", u"机选"}, {u"Command5", u"智能"}});
    layout->addStretch(1);
    return page;
}

QWidget *Form33::buildPositionLists()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    const char16_t *const labels[6] = {u"号码一：", u"号码二：", u"号码三：", u"号码四：", u"号码五：", u"生肖号："};
    // Each list's 选号 button carries the same index as the list's place in m_positionLists;
    // connectPools opens the pick for that index.
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf16(labels[i])), i, 0);
        auto *list = new TextBox;
        list->setObjectName(elementName(QStringLiteral("Text43"), i));
        grid->addWidget(list, i, 1);
        m_positionLists.append(list);
        grid->addWidget(namedButton(elementName(QStringLiteral("选号"), i), QStringLiteral("选号")), i, 2);
    }
    auto *commands = new QHBoxLayout;
    addButton(commands, QStringLiteral("清除"), QStringLiteral("清除"));
    // Has no action.
    addButton(commands, QStringLiteral("智能"), QStringLiteral("智能"));
    commands->addStretch(1);
    grid->addLayout(commands, 6, 0, 1, 3);
    auto *hint = new QLabel(QStringLiteral("数字之间加空格,例如：01 02 03 04 05 06"));
    hint->setWordWrap(true);
    grid->addWidget(hint, 7, 0, 1, 3);
    grid->setRowStretch(8, 1);
    return page;
}

QWidget *Form33::buildMiddle()
{
    auto *middle = new QWidget;
    auto *layout = new QVBoxLayout(middle);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new ConditionPages;
    layout->addWidget(m_pages, 1);
    auto *buttons = new QHBoxLayout;
    addButton(buttons, QStringLiteral("后区组号"), QStringLiteral("后区组号>>"));
    addButton(buttons, QStringLiteral("后缩号"), QStringLiteral("前区过滤>>"));
    addButton(buttons, QStringLiteral("后区过滤"), QStringLiteral("后区过滤>>"));
    layout->addLayout(buttons);
    return middle;
}

QWidget *Form33::buildRight()
{
    auto *right = new QWidget;
    auto *layout = new QVBoxLayout(right);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *files = new QHBoxLayout;
    addButton(files, QStringLiteral("结果处理"), QStringLiteral("导入投注结果"));
    addButton(files, QStringLiteral("保存投注结果"), QStringLiteral("保存投注结果"));
    layout->addLayout(files);

    m_results = new FlexGrid;
    m_results->setObjectName(QStringLiteral("MSFlexGrid1"));
    // The minimum width is given in twips and converted to pixels.
    m_results->setMinimumSize(5200 / Twips::PerPixel, 360);
    layout->addWidget(m_results, 1);

    auto *paging = new QHBoxLayout;
    addButton(paging, QStringLiteral("上一页"), QStringLiteral("<<上页"));
    addButton(paging, QStringLiteral("转到"), QStringLiteral("跳到第"));
    m_pageBox = new TextBox;
    m_pageBox->setObjectName(QStringLiteral("Text38"));
    m_pageBox->setFixedWidth(48);
    paging->addWidget(m_pageBox);
    paging->addWidget(new QLabel(QStringLiteral("页/")));
    // Room is kept for the page count of the largest set, plus one page for the remainder and the
    // 页 suffix.
    m_pageCount = countLabel(QStringLiteral("Label12"),
                             QString::number(LargestSet / WorkbenchState::PageSize + 1) + u'页');
    paging->addWidget(m_pageCount);
    addButton(paging, QStringLiteral("下一页"), QStringLiteral("下页>>"));
    layout->addLayout(paging);

    auto *count = new QHBoxLayout;
    count->addWidget(new QLabel(QStringLiteral("共产生:")));
    m_setSize = countLabel(QStringLiteral("Label7"), QString::number(LargestSet));
    count->addWidget(m_setSize);
    count->addWidget(new QLabel(QStringLiteral("注")));
    count->addStretch(1);
    layout->addLayout(count);

    auto *more = new QHBoxLayout;
    addButton(more, QStringLiteral("中奖查询"), QStringLiteral("中奖查询"));
    addButton(more, QStringLiteral("打印"), QStringLiteral("输出>>"));
    layout->addLayout(more);
    return right;
}

ControlValues Form33::conditionValues() const
{
    return m_pages->values();
}

void Form33::applyConditionValues(const ControlValues &values)
{
    m_pages->apply(values);
}

QWidget *Form33::conditionControl(const QString &name) const
{
    return m_pages->control(name);
}

void Form33::load()
{
    const AppState &app = appState();
    m_state.startWindow();
    // The counts and the grid start empty. A set shows only when a run, an import or Drhm calls
    // showNewSet.
    m_setSize->setText(QStringLiteral("0"));
    m_pageBox->setText(QStringLiteral("0"));
    m_pageCount->setText(QStringLiteral("0页"));
    m_results->setCols(2);
    m_results->setRows(1);

    // The reference draw starts as the current draw, row RangeLast, and Label4 names it.
    setReferenceRow(app.RangeLast);
    m_issues->clear();
    m_issues->addItems(WorkbenchReference::issueList(app));
    // The first issue is selected, or none when the list is empty.
    m_issues->setCurrentIndex(m_issues->count() > 0 ? 0 : -1);

    setWindowTitle(rangeCaption(app, QStringLiteral("Plorix缩水--")));
    // The omission table stays that of the current draw of the load, also
    // when another issue becomes the reference draw.
    m_omissionDraw = m_reference;
    // Front mode shows page 0 of the conditions and enables the front-only buttons.
    setMode(WorkbenchMode::Front);

    // The boxes' clicks rebuild the selections from all boxes, so the kept
    // selections are copied before the first tick.
    const auto front = m_state.FrontSelection;
    const auto back = m_state.BackSelection;
    for (int n = 1; n <= NumberAttributes::FrontHighest; ++n)
        if (front[size_t(n)])
            setFront(n, true);
    for (int n = 1; n <= NumberAttributes::BackHighest; ++n)
        if (back[size_t(n)])
            setBack(n, true);
}

// Keeps the draw of the row, so that it can be found again after a reload, and sets Label4's text
// from the same row.
void Form33::setReferenceRow(int row)
{
    const AppState &app = appState();
    m_reference = WorkbenchReference::keptDraw(app, row);
    m_referenceText->setText(WorkbenchReference::referenceDrawText(app, row));
}

// Unlike referenceRowNow, this only locates the kept draw and changes neither m_reference nor
// Label4, so it can stay const.
int Form33::referenceRow() const
{
    return WorkbenchReference::rowNow(appState(), m_reference);
}

Draw Form33::referenceDraw() const
{
    return appState().DrawTable.draw(referenceRow());
}

// The table is counted up to wherever the draw kept at load now stands, not up to the reference
// draw.
WorkbenchReference::OmissionTable Form33::currentOmission() const
{
    const AppState &app = appState();
    return WorkbenchReference::currentOmission(app, WorkbenchReference::rowNow(app, m_omissionDraw));
}

// A step that reads the reference draw finds it again in the history as it
// stands (a reload or an import since it was chosen may have moved it, or
// left it out, when the current draw takes its place), and Label4 names the
// draw the step reads.
int Form33::referenceRowNow()
{
    // When findAgain succeeds, the row it leaves in m_reference is passed back through
    // setReferenceRow, so the kept draw and Label4 match. Otherwise Label4 is left alone.
    if (WorkbenchReference::findAgain(appState(), m_reference))
        setReferenceRow(m_reference.row);
    return m_reference.row;
}

void Form33::chooseIssue(int index)
{
    // The history may have been reloaded since the list was filled: an issue
    // that is no longer in the range leaves the reference draw as it was.
    const int row = WorkbenchReference::rowOfIssue(appState(), m_issues->itemText(index));
    // Rows start at 1, so a row of 0 or less means the issue text was not found.
    if (row > 0)
        setReferenceRow(row);
}

// The omission table up to the current draw of the load, as the history
// as it stands holds it.
WorkbenchReference::OmissionTable Form33::Zqs_ps()
{
    // The result of findAgain is not needed here: currentOmission locates the kept draw again
    // through rowNow either way.
    WorkbenchReference::findAgain(appState(), m_omissionDraw);
    return currentOmission();
}

void Form33::heatSwitchChanged()
{
    // The reference draw is found again first, so the copy kept in m_heatDraw is the draw whose
    // classes are counted. followHeatClasses later counts again for that same draw.
    const int row = referenceRowNow();
    m_heatDraw = m_reference;
    m_heat = WorkbenchReference::heatClassTable(appState(), row);
    xb();
}

// The classes stay those of the reference draw of the switch's last change;
// after a reload or an import they are counted again for that draw in the
// history as it stands, and the grid shows them.
void Form33::followHeatClasses()
{
    const AppState &app = appState();
    // Before the first click of the switch there is no heat draw, and m_heat keeps its zero
    // initial value. A heat draw that can no longer be found keeps the classes it had.
    if (!m_heatDraw || !WorkbenchReference::findAgain(app, *m_heatDraw))
        return;
    m_heat = WorkbenchReference::heatClassTable(app, m_heatDraw->row);
    xb();
}

// Fills the heat grid with a header row and one row per front number. Column 0 holds the number,
// and columns 1 to 3 hold cold, warm and hot. A number's class c (0 to 2) writes only column c +
// 1, in colours[c]. For example, class 2 puts 热 in red in column 3. A class outside 0..2 would
// index past both arrays.
void Form33::xb()
{
    FlexGrid *grid = m_pages->heatGrid();
    const int rows = NumberAttributes::FrontHighest + 1;
    // Clearing first matters because each row writes just one class column, so marks left from
    // earlier classes would otherwise remain.
    grid->clear();
    grid->setCols(4);
    grid->setRows(rows);
    grid->setColumnWidth(0, 500);
    const char16_t *const words[4] = {u"号码", u"冷", u"温", u"热"};
    for (int c = 0; c < 4; ++c) {
        if (c > 0)
            grid->setColumnWidth(c, 600);
        grid->setText(0, c, QString::fromUtf16(words[c]));
        grid->setCellAlignment(0, c, Qt::AlignCenter);
    }
    const QColor colours[3] = {QColor(0, 0, 255), QColor(100, 100, 0), QColor(255, 0, 0)};
    for (int n = 1; n < rows; ++n) {
        grid->setText(n, 0, QString::number(n));
        grid->setCellAlignment(n, 0, Qt::AlignCenter);
        const int heat = int(m_heat[size_t(n)]);
        const int column = heat + 1;
        grid->setText(n, column, QString::fromUtf16(words[column]));
        grid->setCellForeColor(n, column, colours[heat]);
        grid->setCellAlignment(n, column, Qt::AlignCenter);
        grid->setCellFontBold(n, column, true);
    }
}

// Front mode shows page 0 and enables 前区过滤 and 中奖查询. Pair mode shows the back-zone page and, of
// these three buttons, enables only 后区过滤.
void Form33::setMode(WorkbenchMode mode)
{
    const bool front = mode == WorkbenchMode::Front;
    if (front)
        m_pages->showPage(0);
    else
        m_pages->showBackZone();
    findChild<QPushButton *>(QStringLiteral("后缩号"))->setEnabled(front);
    findChild<QPushButton *>(QStringLiteral("中奖查询"))->setEnabled(front);
    findChild<QPushButton *>(QStringLiteral("后区过滤"))->setEnabled(!front);
}

void Form33::connectOpeners()
{
    connect(m_issues, &QComboBox::activated, this, &Form33::chooseIssue);
    // The heat switch's button name comes from the switch table, so the grid follows whichever
    // control that table names.
    connect(m_pages->button(frontTestSwitches()[size_t(FrontTest::Heat)].switchName), &QAbstractButton::clicked, this,
            &Form33::heatSwitchChanged);

    // The window name is captured by value because the lambda outlives the loop variable.
    const auto opener = [this](QAbstractButton *button, const QString &window) {
        connect(button, &QAbstractButton::clicked, this, [window] { WindowRegistry::instance().show(window); });
    };
    // Trend button i opens TrendWindows[i]. Several rows share one window; for example, rows 4, 5
    // and 6 all open Form18.
    for (int i = 0; i < 16; ++i)
        opener(m_pages->button(elementName(QStringLiteral("走势"), i)), QString::fromLatin1(TrendWindows[i]));
    // A list dialog reads the pool and its box when it opens; an open one is
    // only brought forward.
    const auto listOpener = [this](const QString &buttonName, const QString &window, const QString &box) {
        connect(m_pages->button(buttonName), &QAbstractButton::clicked, this, [this, window, box] {
            // Whether the window was loaded must be read before show, because show itself loads
            // it.
            const bool loaded = WindowRegistry::instance().loaded(window);
            auto *dialog = qobject_cast<ConditionListDialog *>(WindowRegistry::instance().show(window));
            if (dialog && !loaded)
                dialog->edit(m_state.FrontSelection, qobject_cast<QLineEdit *>(m_pages->control(box)));
        });
    };
    const ConditionRows &rows = conditionRows();
    listOpener(QStringLiteral("分组过滤设定条件"), QStringLiteral("fzgl"), rows.groupList);
    listOpener(QStringLiteral("相生相克过滤设定条件"), QStringLiteral("xsgl"), rows.relationList);
    listOpener(QStringLiteral("Bex_wsgl"), QStringLiteral("wsgl"), rows.tailGroupList);
    opener(findChild<QPushButton *>(QStringLiteral("打印")), QStringLiteral("frmDocPreview"));
    // The prize check reads CurrentSet as it stands when it runs.
    opener(findChild<QPushButton *>(QStringLiteral("中奖查询")), QStringLiteral("Form_zjcx"));
}
