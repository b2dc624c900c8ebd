/*
 * Builds the shared frame of the trend windows from a Setup and routes the user's actions to the
 * subclass hooks. The constructor takes a snapshot of the range and the history from the app
 * state, sets the working values and lays out every control in twips; the query bar and the close
 * button appear only when the Setup asks for them. Tab clicks, the arrow buttons and the keys A
 * and D change ViewMode, ChartSpan or TableRows through the bounded steps. Only when a value
 * actually moved do they call tabChosen, chartSpanChanged or tableRowsChanged. An application-wide
 * event filter passes key presses to keyPressed without ever consuming them.
 */
#include "analysis/common/AnalysisWindow.h"

#include "analysis/common/DataList.h"

#include "history/AppState.h"
#include "platform/DigitDisplay.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

namespace {
// The tab strip's place in the model window (twips).
constexpr int TabLeft = 360, TabTop = 600, TabWidth = 8535, TabHeight = 6735;

// Labels in the query bar share one bold 12-point font; the caller supplies the parent, so the
// label is placed relative to that frame.
QLabel *frameLabel(QWidget *parent, const QString &text, double left, double top, double width, double height)
{
    auto *label = new QLabel(text, parent);
    label->setFont(songtiFont(12, true));
    Twips::place(label, left, top, width, height);
    return label;
}

// Setting autoFillBackground is needed for the palette's button colour to show behind the arrow.
QToolButton *arrowButton(QWidget *parent, const char *name, Qt::ArrowType arrow, const QColor &back)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setAutoFillBackground(true);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, back);
    button->setPalette(palette);
    return button;
}
}

AnalysisWindow::AnalysisWindow(const Setup &setup, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      m_setup(setup)
{
    const AppState &state = appState();
    // The range and table are copied now, so the window keeps analysing the state it opened with
    // even if the app state changes later.
    m_range = AnalysisRange::of(state.DrawTable, state.DrawCount, state.RangeFirst, state.RangeLast);
    m_table = state.DrawTable;
    RangeSpan = m_range.span();
    // For example, a history of 25 draws starts with ChartSpan 25, and one of 300 draws starts
    // with 40.
    ChartSpan = ArrowSteps::initialChartSpan(m_range.drawCount);
    TableRows = ArrowSteps::MinTableRows;
    ViewMode = 1;

    // The caption is the Setup's title, followed by "--" and whatever rangeCaption adds from the
    // state.
    setWindowTitle(rangeCaption(state, setup.title + QStringLiteral("--")));
    resize(Twips::toPixels(11880), Twips::toPixels(8085));
    centreOnScreen(this);

    if (setup.queryBar)
        buildQueryBar(setup);

    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setExpanding(false);
    for (const QString &caption : setup.tabs)
        TabStrip1->addTab(caption);
    // The strip is 350 twips high and the frame below it starts 330 twips under the strip's top,
    // so the two overlap by 20 twips and the body appears joined to the tabs.
    Twips::place(TabStrip1, TabLeft, TabTop, TabWidth, 350);
    auto *tabBody = new QFrame(this);
    tabBody->setFrameShape(QFrame::StyledPanel);
    Twips::place(tabBody, TabLeft, TabTop + 330, TabWidth, TabHeight - 330);
    // A click on the shown tab redraws it too; a change of tab arrives once.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int index) { onTabActivated(index); });
    // currentChanged does not fire when the user clicks the tab that is already shown, so that
    // case is caught here; clicks on other tabs are left to currentChanged, so each is handled
    // once.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == TabStrip1->currentIndex())
            onTabActivated(index);
    });

    MSFlexGrid2 = new FlexGrid(this);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    Twips::place(MSFlexGrid2, 9000, 960, 2775, 4095);
    // Sorting is attached only when the Setup asks for it; otherwise header clicks on the side
    // table do nothing.
    if (setup.sideTableSorts)
        sortOnClick(*MSFlexGrid2, FlexGrid::SortOrder::GenericDescending);

    hintLabel = new QLabel(setup.hint, this);
    hintLabel->setObjectName(QStringLiteral("hintLabel"));
    hintLabel->setWordWrap(true);
    hintLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::place(hintLabel, 9000, 5160, 2775, 855);

    buildArrowPad();

    explanationLabel = new QLabel(setup.explanation, this);
    explanationLabel->setObjectName(QStringLiteral("explanationLabel"));
    explanationLabel->setFont(songtiFont(12, true));
    explanationLabel->setWordWrap(true);
    explanationLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::place(explanationLabel, 360, 7440, 8415, 735);

    if (setup.closeButton) {
        Command1 = new QPushButton(QStringLiteral("关闭"), this);
        Command1->setObjectName(QStringLiteral("Command1"));
        Command1->setFont(songtiFont(10.5, true));
        Command1->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 255);"));
        Twips::place(Command1, 10920, 120, 855, 375);
        connect(Command1, &QPushButton::clicked, this, &AnalysisWindow::closeToMainWindow);
    }

    // The filter is installed on the whole application, not on this window, so that with key
    // preview it also sees presses aimed at child controls before they handle them.
    qApp->installEventFilter(this);
}

AnalysisWindow::~AnalysisWindow() = default;

void AnalysisWindow::buildQueryBar(const Setup &setup)
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Twips::place(Frame1, 360, 0, 8775, 615);

    attributeLabel = frameLabel(Frame1, setup.attributeName, 120, 240, 615, 375);
    attributeLabel->setObjectName(QStringLiteral("attributeLabel"));

    // The attribute field starts at "1" and is red; the combos below are editable but never gain
    // items typed by the user.
    Text1 = new QLineEdit(QStringLiteral("1"), Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(songtiFont(14.25, true));
    Text1->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    Twips::place(Text1, 720, 120, 735, 375);

    frameLabel(Frame1, QStringLiteral("从"), 1560, 240, 495, 375);
    auto issueList = [this](const char *name, double left) {
        auto *combo = new QComboBox(Frame1);
        combo->setObjectName(QString::fromLatin1(name));
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setFont(songtiFont(10.5, true));
        combo->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
        Twips::place(combo, left, 180, 1455, 375);
        return combo;
    };
    Combo1 = issueList("Combo1", 1920);
    frameLabel(Frame1, QStringLiteral("期到"), 3360, 240, 615, 375);
    Combo2 = issueList("Combo2", 3960);
    frameLabel(Frame1, QStringLiteral("期共出现"), 5520, 240, 1095, 375);

    Digital1 = new DigitDisplay(Frame1);
    Digital1->setObjectName(QStringLiteral("Digital1"));
    Twips::place(Digital1, 6600, 120, 570, 360);
    frameLabel(Frame1, QStringLiteral("次"), 7200, 240, 375, 375);

    queryButton = new QPushButton(QStringLiteral("查询"), Frame1);
    queryButton->setObjectName(QStringLiteral("查询"));
    queryButton->setFont(songtiFont(10.5, true));
    Twips::place(queryButton, 7680, 120, 855, 375);
    // The click goes straight to the queryClicked hook; the frame itself does no querying.
    connect(queryButton, &QPushButton::clicked, this, [this] { queryClicked(); });
}

void AnalysisWindow::buildArrowPad()
{
    Frame3 = new QFrame(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setFrameShape(QFrame::StyledPanel);
    Twips::place(Frame3, 9000, 6000, 2775, 1335);
    const QColor green(0, 255, 0), blue(0, 0, 255);
    upButton = arrowButton(Frame3, "up", Qt::UpArrow, green);
    Twips::place(upButton, 960, 240, 735, 495);
    downButton = arrowButton(Frame3, "down", Qt::DownArrow, green);
    Twips::place(downButton, 960, 735, 735, 495);
    leftButton = arrowButton(Frame3, "left", Qt::LeftArrow, blue);
    Twips::place(leftButton, 120, 480, 735, 615);
    rightButton = arrowButton(Frame3, "right", Qt::RightArrow, blue);
    Twips::place(rightButton, 1800, 480, 735, 615);
    connect(upButton, &QToolButton::clicked, this, [this] { arrowUp(); });
    connect(downButton, &QToolButton::clicked, this, [this] { arrowDown(); });
    connect(leftButton, &QToolButton::clicked, this, [this] { arrowLeft(); });
    connect(rightButton, &QToolButton::clicked, this, [this] { arrowRight(); });
}

void AnalysisWindow::fillIssueLists()
{
    // Windows built without a query bar have no issue lists, so filling them does nothing.
    if (!Combo1 || !Combo2)
        return;
    Combo1->clear();
    Combo2->clear();
    // Both lists receive the same items, first to last row of the range, so an index selects the
    // same issue in either list.
    for (int r = m_range.first; r <= m_range.last; ++r) {
        const QString issue = m_table.issueText(r);
        Combo1->addItem(issue);
        Combo2->addItem(issue);
    }
    Combo1->setEditText(m_table.issueText(1));
    Combo2->setEditText(m_table.issueText(m_range.last));
}

void AnalysisWindow::placeOnTabArea(QWidget *view, int extraWidthTwips, int heightLessTwips)
{
    // The view starts just under the 350-twip strip; extraWidth lets a view reach past the tab
    // body's right edge.
    Twips::place(view, TabLeft, TabTop + 350, TabWidth + extraWidthTwips, TabHeight - heightLessTwips);
}

void AnalysisWindow::setTabView(int tab, QWidget *view)
{
    m_tabViews[tab] = view;
}

void AnalysisWindow::showOnly(QWidget *view)
{
    // Every registered view other than the chosen one is hidden; a null view hides all of them and
    // shows nothing.
    for (const auto &[tab, other] : m_tabViews)
        if (other != view)
            other->hide();
    if (view)
        view->show();
}

void AnalysisWindow::onTabActivated(int index)
{
    // QTabBar counts tabs from 0, but the windows and ViewMode count them from 1, so the second
    // tab becomes tab 2.
    chooseTab(index + 1);
}

void AnalysisWindow::chooseTab(int tab)
{
    // A tab number outside 1 .. count is ignored entirely: ViewMode, the views and the hook stay
    // as they were.
    if (tab < 1 || tab > TabStrip1->count())
        return;
    {
        // The blocker stops currentChanged from calling onTabActivated, which would run chooseTab
        // a second time for the same tab.
        const QSignalBlocker blocker(TabStrip1);
        TabStrip1->setCurrentIndex(tab - 1);
    }
    // ViewMode is set before the view switch and the hook, so tabChosen already sees the new tab.
    ViewMode = tab;
    if (const auto it = m_tabViews.find(tab); it != m_tabViews.end())
        showOnly(it->second);
    // The hook runs even when the tab has no registered view, so a window can draw into a shared
    // view itself.
    tabChosen(tab);
}

void AnalysisWindow::arrowLeft()
{
    if (ArrowSteps::left(ChartSpan))
        chartSpanChanged();
}

void AnalysisWindow::arrowRight()
{
    // The span cannot grow past the range's last row; at that limit, for example last 30 with
    // ChartSpan 30, nothing changes and nothing is redrawn.
    if (ArrowSteps::right(ChartSpan, m_range.last))
        chartSpanChanged();
}

void AnalysisWindow::arrowUp()
{
    if (ArrowSteps::up(TableRows))
        tableRowsChanged();
}

void AnalysisWindow::arrowDown()
{
    // The bound is the range's last row minus 1, so the table's first row never falls below row 1.
    if (ArrowSteps::down(TableRows, m_range.last))
        tableRowsChanged();
}

bool AnalysisWindow::keyPressed(int key)
{
    // Only A and D are used here; returning true marks the key as used but does not stop it,
    // because the filter always lets the event through.
    if (key == Qt::Key_A) {
        arrowLeft();
        return true;
    }
    if (key == Qt::Key_D) {
        arrowRight();
        return true;
    }
    return false;
}

bool AnalysisWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A release ends the current press, so a later press that reuses the same event object is not
    // mistaken for the one just handled.
    if (event->type() == QEvent::KeyRelease) {
        m_lastKeyPress = nullptr;
        return false;
    }
    // Only key presses on widgets matter; every other event passes untouched.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // Presses aimed at other windows are ignored; without key preview, only presses delivered to
    // the window widget itself count.
    if (widget->window() != this || (!m_setup.keyPreview && widget != this))
        return false;
    // A press the focused control did not take travels on to its parents as
    // the same event; the window acts on it once, where it first arrived.
    if (event == m_lastKeyPress && m_lastKeyReceiver && widget != m_lastKeyReceiver
        && widget->isAncestorOf(m_lastKeyReceiver))
        return false;
    // The event and its first receiver are remembered, so that the propagated copies reaching its
    // ancestors are recognised by the check above.
    m_lastKeyPress = event;
    m_lastKeyReceiver = widget;
    keyPressed(static_cast<QKeyEvent *>(event)->key());
    // The filter never consumes the press, so the focused control still gets the key.
    return false;
}

void AnalysisWindow::closeToMainWindow()
{
    // The window closes first; the main window is looked up as "Form1" and brought to the front
    // only if it is loaded.
    close();
    if (QWidget *main = WindowRegistry::instance().loaded(QStringLiteral("Form1"))) {
        main->show();
        main->raise();
        main->activateWindow();
    }
}
