#pragma once

#include "windowkit/compute/AnalysisRange.h"
#include "windowkit/compute/Query.h"
#include "windowkit/DataList.h"
#include "windowkit/FrameConfig.h"
#include "windowkit/SideTables.h"
#include "windowkit/WindowShell.h"

#include <QHash>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DigitDisplay;
class FlexGrid;
class IssueListPair;
class PictureBox;
class DropDownList;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QToolButton;

// Where a view stands on the tab area: the tab strip's left and width, 350
// twips below its top, 300 twips less high, unless a window's view differs.
struct TabAreaPlace
{
    int left = 0;
    int top = 350;
    int extraWidth = 0;
    int heightLess = 300;

    // The view's place in twips for a tab strip placed at `strip` (twips).
    QRect on(const QRect &strip) const
    {
        return {strip.x() + left, strip.y() + top, strip.width() + extraWidth, strip.height() - heightLess};
    }
};

// Which arrow changes redraw a tab's view.
enum Redraw : unsigned {
    RedrawOnSpan = 1, // left and right (ChartSpan)
    RedrawOnRows = 2, // up and down stepping TableRows
    RedrawOnStep = 4, // up and down stepping the sub-series
};

// What one call of the frame's query sets apart from the window's policy.
struct QueryCall
{
    // Whether the end row is tested; the policy's when unset.
    std::optional<EndRow> endRow;
    // The marks the hits replace on the data list; the frame's own when
    // null. A query with marks of its own clears only its own rows, and the
    // frame's other queries leave them.
    QueryMarks *marks = nullptr;
};

// The frame every trend window is built on: the caption, the query bar at
// the top, the view selector (a tab strip or option buttons) over the views,
// the side table with its hint at the right, the arrow pad under it, the
// explanation along the bottom and an optional close button, built from the
// window's FrameConfig. The window places its views, lists what each tab
// shows and draws (setTabs) and what its query button does (setActions);
// the frame switches the views and runs the arrows and keys by the
// configured policies.
class AnalysisWindow : public WindowShell
{
    Q_OBJECT
public:
    ~AnalysisWindow() override;

    // Working values.
    int ViewMode = 1;
    int ChartSpan = 0;
    int TableRows = 21;
    int SubSeries = 1; // the sub-series up and down step, where they step one
    int RangeSpan = 0;

    const FrameConfig &config() const { return m_config; }

    // The user's actions, as the controls and keys trigger them.
    void chooseTab(int tab);
    void arrowLeft();
    void arrowRight();
    void arrowUp();
    void arrowDown();

protected:
    AnalysisWindow(const HistorySource &source, const FrameConfig &config, QWidget *parent = nullptr);

    // What a tab (or a view option) does when it is chosen: its view becomes
    // the only one shown of the views of the tabs; `fill` builds it again
    // where the state changed since it was built (a grid the load builds and
    // the tab only shows: the load builds it, and the frame marks it built
    // from the opening's state); `draw` draws it (and runs again on the
    // arrow changes named in `redrawOn` while the tab is shown); `then`
    // follows once per choice (the side table, a query); `hint` replaces the
    // hint label's text. A view that the load does not build (a chart drawn
    // at the tab's first choice and then only shown) is not `builtAtLoad`:
    // its `fill` builds it at the first choice, and again after a change.
    // The first step after a change of the state, whatever it is, chooses
    // the tabs chosen since the opening again before it goes on.
    struct Tab
    {
        QWidget *view = nullptr;
        std::function<void()> fill{};
        std::function<void()> draw{};
        std::function<void()> then{};
        unsigned redrawOn = 0;
        std::optional<QString> hint{};
        bool builtAtLoad = true;
    };
    // View 1 first; a tab shows the view of its number unless the
    // configuration's tabViews names another.
    void setTabs(std::vector<Tab> tabs);
    // Shows a view as its tab does (views without a tab of their own too).
    void showView(int view);

    // A span of the window and the policy the arrows step it by.
    struct SpanChoice
    {
        int *span = nullptr;
        const SpanPolicy *policy = nullptr;
    };

    // What the window does besides its tabs: the query button, and anything
    // that follows a change of a working value whatever view is shown.
    struct Actions
    {
        std::function<void()> query{};
        std::function<void()> chartSpanChanged{};
        std::function<void()> tableRowsChanged{};
        std::function<void()> subSeriesChanged{};
        std::function<void()> resized{}; // windows with a maximise box
        // Where a window keeps more than one span and the arrows step the one
        // of the chart it drew last: left and right step the span this gives,
        // by its policy and in every view, then run chartSpanChanged; a choice
        // of no span leaves them without effect.
        std::function<SpanChoice()> steppedSpan{};
        // Where up and down step nothing of the frame's (UpDownSteps::None):
        // what they do instead.
        std::function<void()> up{};
        std::function<void()> down{};
        // The click of a query-bar option, and of a view-selector option of
        // no view; options count from 0 in the configuration's order.
        std::function<void(int option)> queryOptionClicked{};
        std::function<void(int option)> viewOptionClicked{};
    };
    void setActions(Actions actions);

    // A key of the window's own (key preview as configured).
    void bindKey(int key, std::function<void()> action, bool keypad = false);
    // The sub-series' bounds where they change at run time (a remainder of
    // the divisor chosen).
    void setSubSeriesBounds(int first, int last);

    // A view of the window's own (a grid, a picture) under its name.
    template <class View>
    View *addView(const QString &name)
    {
        auto *view = new View(this);
        view->setObjectName(name);
        return view;
    }

    // The data list a query marks, listing the draws of the opening; a click
    // sorts it as configured.
    void setDataList(FlexGrid *list);
    // Fills the data list again (back in draw order after a sort); the
    // marks of the last query stay on their draws.
    void refillDataList(const std::function<void()> &fill);

    // qhxz: both issue lists get the issues of the range the window opened
    // on, oldest first; the start list shows the issue of `startRow` (row 1
    // of the history), the end list the current one; each, until the user
    // sets it, shows that of the state as it stands (IssueListPair).
    void fillIssueLists();
    // Lists of the window's own, the start at the row `startRow` gives for a
    // state; the pair keeps the issues the user picked (null without both
    // lists).
    const IssueListPair *fillIssueLists(DropDownList *start, DropDownList *end,
                                        std::function<int(const LoadedHistory &)> startRow);
    // The query bar's issue lists, once filled.
    const IssueListPair *queryIssueLists() const { return m_queryLists; }

    // A value box that shows the value of the state as it stands (the
    // current draw's value): set now, and after every change of the state
    // while it still shows the value it took last. A text the user typed
    // stays; one the window wrote since is written again as the tabs are
    // chosen again after a change, from the value of the state.
    void followValueBox(int box, std::function<QString(const LoadedHistory &)> valueOf);

    // Label sets of a picture with one element per draw row of the range:
    // created for the range the window opened on, their elements follow the
    // range as it stands, so that a chart shows the value of every point it
    // plots in it.
    void setRowLabels(PictureBox &picture, const QStringList &sets);

    // Where the opening derives ChartSpan or TableRows from the state by a
    // rule of the window's own rather than the configuration's: set by the
    // rule now and, while the user has not stepped them, after each change
    // of the state.
    struct SpanRules
    {
        std::function<int(const LoadedHistory &)> chartSpan{};
        std::function<int(const LoadedHistory &)> tableRows{};
    };
    void setSpanRules(SpanRules rules);

    void placeOnTabArea(QWidget *view, const TabAreaPlace &place = {});

    // The query bar's query under the window's policy: the issue lists give
    // the rows of the range as it stands, the hits are marked on the data
    // list and counted in the digit display. Nothing when the policy ends the
    // query before its count, when the user set the lists to an end issue
    // outside the range (a message says so), or when the window has no query
    // bar. `nextValue` gives the value the next-value table tabulates for the
    // row after a hit.
    std::optional<QueryResult> runQuery(const std::function<bool(int row)> &isHit,
                                        const std::function<QueryValue(int row)> &nextValue = {},
                                        const QueryCall &call = {});
    // A hit is a row whose value equals the key.
    std::optional<QueryResult> runQuery(const QueryValue &key, const std::function<QueryValue(int row)> &valueOf);
    // QueryLatest: the key is the current draw's value; the value box is not read.
    std::optional<QueryResult> runLatestQuery(const std::function<QueryValue(int row)> &valueOf);
    // The next-value table on the side table, values of 0 by the policy.
    void showNextValues(const QueryResult &result, const NextValueTableStyle &style);
    // The query button's query of a per-draw series compared as numbers: the
    // key is the value box's number, and a row whose cell is empty never
    // matches (seriesCellMatches); then the next-value table in the style.
    // False when the policy ended the query before its count.
    bool runValueBoxQuery(const DrawSeries &series, const NextValueTableStyle &style);
    // QueryLatest of a named series followed by its next-value table (Cx_Gl1:
    // "种类", the name, "次数", "百分比") and the hint saying what it shows.
    void showLatestNextValues(const QString &seriesName, const std::function<QueryValue(int row)> &valueOf);
    // The same over a per-draw series compared as numbers (empty reads 0).
    void showLatestNextValues(const QString &seriesName, const DrawSeries &series);

    void resizeEvent(QResizeEvent *event) override;

    // The query bar's value boxes, Text1 being box 1. A box the window does
    // not have reads empty and ignores what it is given.
    QString valueBoxText(int box) const;
    double valueBoxNumber(int box) const; // the box's text as a number
    void setValueBoxText(int box, const QString &text);
    void focusValueBox(int box);
    // Checks a query-bar option, or a view-selector option, (from 0) as a
    // click would, without the click.
    void checkQueryOption(int option);
    void checkViewOption(int option);
    void setQueryEnabled(bool enabled);

    // The texts of the frame's labels, where the window has them.
    void setAttributeText(const QString &text);
    void setHint(const QString &text);
    void setExplanation(const QString &text);

    // The side table, for the windows that fill it; only for windows that
    // have one.
    FlexGrid &sideTableGrid();

    // An extra control of the configuration by its name; null where the
    // configuration has none of that name and kind.
    template <class Control>
    Control *extraControl(const QString &name) const
    {
        return qobject_cast<Control *>(m_extraControls.value(name));
    }

private:
    // The controls of the frame by their role; their objectNames are the
    // configuration's. A control the window does not have is null.
    QFrame *queryBar = nullptr;
    QLabel *attributeLabel = nullptr;
    std::vector<QRadioButton *> queryOptions;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    QLineEdit *Text5 = nullptr;
    DropDownList *startIssues = nullptr;
    DropDownList *endIssues = nullptr;
    DigitDisplay *Digital1 = nullptr;
    QPushButton *queryButton = nullptr;
    std::vector<QPushButton *> queryBarButtons;
    QTabBar *TabStrip1 = nullptr;
    QFrame *tabBody = nullptr;
    QFrame *optionFrame = nullptr; // the view selector by option buttons
    std::vector<QRadioButton *> viewOptions;
    FlexGrid *sideTable = nullptr;
    QLabel *hintLabel = nullptr;
    QFrame *arrowPad = nullptr;
    QToolButton *upButton = nullptr;
    QToolButton *downButton = nullptr;
    QToolButton *leftButton = nullptr;
    QToolButton *rightButton = nullptr;
    QLabel *explanationLabel = nullptr;
    QPushButton *closeButton = nullptr;

    struct BoundKey
    {
        int key;
        bool keypad;
        std::function<void()> action;
    };

    QLineEdit *valueBox(int box) const;
    void buildQueryBar();
    void buildViewSelector();
    void buildArrowPad();
    void buildExtraControls();
    void onTabActivated(int index);
    void followTheState(const LoadedHistory &state);
    // A followed box takes the value of the state.
    void showFollowedValue(int box, const LoadedHistory &state);
    // After a change of the state: the views shown as in a window opened
    // then and brought to the same tabs.
    void showTheShownViewsAgain(const LoadedHistory &state);
    // The view the opening shows, unless a tab of it was chosen since, then
    // the views of the tabs chosen since the opening, in the order of their
    // last choice.
    std::vector<int> viewsToShowAgain() const;
    // The frame's texts: the attribute label, the hint, the explanation.
    std::array<QLabel *, 3> frameTexts() const;
    // What the steps of the user set that a choice of a tab may write: the
    // frame's texts and the texts the user typed into the value boxes.
    struct UserSet
    {
        std::array<QString, 3> texts;
        std::array<std::optional<QString>, 5> typed;
    };
    UserSet whatTheUserSet() const;
    void restore(const UserSet &kept);
    // ChartSpan and TableRows as a window opened on the state starts with.
    int chartSpanOf(const LoadedHistory &state) const;
    int tableRowsOf(const LoadedHistory &state) const;
    // Whether the user set the query's issue lists to a span that the range
    // as it stands does not hold; tells the user so.
    bool spanOutsideTheRange(const LoadedHistory &state);
    int tabCount() const;
    bool leftRightStepRows() const;
    // The rule left (or right) steps ChartSpan by in the view shown; none
    // where they leave it.
    const SpanPolicy *spanPolicy(bool left) const;
    const Tab *shownTab() const;
    void afterStep(StepOutcome outcome, unsigned redraw, const std::function<void()> &windowAction);
    void keyPressed(const QKeyEvent &event);

    FrameConfig m_config;
    std::vector<Tab> m_tabs;
    // Per tab with a fill: the state its view was last built from.
    std::vector<std::optional<LoadedHistory>> m_filledFrom;
    // The views of the tabs chosen since the opening, in the order of their
    // last choice.
    std::vector<int> m_chosenViews;
    // While the tabs are chosen again after a change; whether a query then
    // told the user that the span lies outside the range.
    bool m_showingAgain = false;
    bool m_toldWhileShowingAgain = false;
    std::vector<std::unique_ptr<IssueListPair>> m_issueLists;
    IssueListPair *m_queryLists = nullptr;
    // A followed box and the text it last took from the state: while it
    // shows that text, neither the user nor the window has written another.
    struct FollowedBox
    {
        std::function<QString(const LoadedHistory &)> valueOf;
        QString shown;
    };
    std::array<FollowedBox, 5> m_followedBoxes{};
    // ChartSpan and TableRows as the state last set them; values the user
    // has not stepped since follow the state.
    int m_stateChartSpan = 0;
    int m_stateTableRows = 0;
    SpanRules m_spanRules;
    struct RowLabels
    {
        QPointer<PictureBox> picture;
        QStringList sets;
    };
    std::vector<RowLabels> m_rowLabels;
    Actions m_actions;
    std::vector<BoundKey> m_keys;
    int m_subSeriesFirst = 1;
    int m_subSeriesLast = 1;
    QPointer<FlexGrid> m_dataList;
    QHash<QString, QWidget *> m_extraControls;
    QueryMarks m_marks;
};
