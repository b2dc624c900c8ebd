#pragma once

#include "windowkit/compute/ArrowSteps.h"
#include "windowkit/compute/Query.h"
#include "platform/FlexGrid.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The analysis frame as data: the place and objectName of every control of
// the frame, which query bar and view selector a window has, and the rules
// of its arrows, keys and query. Every default is the model window's (the
// sum window); a window writes its configuration with designated
// initialisers and names only what differs.
//
// Places are twips (left, top, width, height) within the window or within
// the frame that holds the control. A control whose name is empty is not
// built, unless its comment says otherwise.

struct FramePlace
{
    QString name{};
    QRect twips{};
};

// A text's font: 宋体 at the size (0 keeps the window's own font).
struct TextFont
{
    double points = 0;
    bool bold = false;
};

// A button of the query bar besides 查询.
struct FrameButton
{
    FramePlace place{};
    QString caption{};
    TextFont font{10.5, true};
};

// The close button: unloads the window and brings the main window to the
// front.
struct CloseButtonLayout
{
    FramePlace place{}; // none unless named
    QString caption = QStringLiteral("关闭");
    QColor back{128, 255, 255};
    TextFont font{10.5, true};
};

// A fixed text of the query bar, in the look of its other texts.
struct FrameText
{
    FramePlace place{};
    QString text{};
};

// A value box of the query bar and its text before load.
struct ValueBox
{
    FramePlace place{};
    QString text = QStringLiteral("1");
};

// An option button (of the query bar, or of a view selector).
struct FrameOption
{
    FramePlace place{};
    QString caption{};
    int view = 0; // view selectors: the view (from 1) the option shows
    // An option of no view (0) leaves its click to the window; this one is
    // the option selected at load.
    bool checked = false;
};

// A control of the window's own beside the frame's: a box holding others
// (a plain frame, or a group box titled by its text), a label, a button, a
// check box, an option button, a text box, a list (whose items the window
// adds) or a horizontal line. The frame builds them in the configuration's order, a label even
// without a name; the window finds one by its name
// (AnalysisWindow::extraControl) to connect, fill or read it.
struct ExtraControl
{
    enum class Kind { Frame, GroupBox, Label, Button, CheckBox, Option, TextBox, List, Line };
    Kind kind = Kind::Label;
    FramePlace place{};
    QString text{};
    TextFont font{};
    QColor color{}; // the text's colour; invalid: the window's
    QString toolTip{};
    // The name of an earlier Frame or GroupBox that holds it; empty: the
    // window. Places within a box are relative to it.
    QString within{};
    bool wraps = false; // labels: the text wraps from the top left
};

struct QueryBarLayout
{
    // The frame; without a name the window has no query bar.
    FramePlace frame{QStringLiteral("Frame1"), {360, 0, 8775, 615}};
    // The attribute's label; without a name the bar has none (option
    // buttons may stand in its place).
    FramePlace label{QStringLiteral("attributeLabel"), {120, 240, 615, 375}};
    QString labelText{};
    QColor labelColor{}; // invalid: the window's text colour
    // Option buttons choosing the series the query counts.
    std::vector<FrameOption> options{};
    TextFont optionFont{9, true};
    // One box (Text1), up to five (Text1 .. Text5), or a second box that
    // follows the first (Text2 = Text1 + coupledOffset).
    std::vector<ValueBox> valueBoxes{{{QStringLiteral("Text1"), {720, 120, 735, 375}}}};
    QColor valueColor{255, 0, 0};
    TextFont valueFont{14.25, true};
    int coupledOffset = 0; // 0: Text2 does not follow Text1
    // Texts besides the fixed ones below (the "和" between two value boxes).
    std::vector<FrameText> extraTexts{};
    // The issue lists and the fixed texts between them (always built).
    FramePlace fromLabel{QStringLiteral("fromLabel"), {1560, 240, 495, 375}};
    QString fromText = QStringLiteral("从");
    FramePlace startList{QStringLiteral("Combo1"), {1920, 180, 1455, 375}};
    FramePlace toLabel{QStringLiteral("toLabel"), {3360, 240, 615, 375}};              // "期到"
    FramePlace endList{QStringLiteral("Combo2"), {3960, 180, 1455, 375}};
    FramePlace appearedLabel{QStringLiteral("appearedLabel"), {5520, 240, 1095, 375}}; // "期共出现"
    FramePlace counter{QStringLiteral("Digital1"), {6600, 120, 570, 360}};
    FramePlace timesLabel{QStringLiteral("timesLabel"), {7200, 240, 375, 375}};        // "次"
    FramePlace button{QStringLiteral("查询"), {7680, 120, 855, 375}};
    std::vector<FrameButton> extraButtons{};

    static QueryBarLayout none() { return {.frame = {}}; }
};

struct ViewSelectorLayout
{
    // Tabs: a tab strip over the views. Options: a frame of option buttons,
    // each naming the view it shows.
    enum class Kind { Tabs, Options };
    Kind kind = Kind::Tabs;
    // The tab strip, or the frame of the option buttons.
    FramePlace strip{QStringLiteral("TabStrip1"), {360, 600, 8535, 6735}};
    QStringList tabs{};
    QStringList toolTips{}; // per tab, where a tab has one
    // The view (ViewMode) each tab shows, where it is not the tab's number;
    // views without a tab are shown by the window (showView).
    std::vector<int> tabViews{};
    std::vector<FrameOption> options{};
    TextFont optionFont{9, true};
};

struct ArrowButton
{
    FramePlace place{};
    QString toolTip{};
};

struct ArrowPadLayout
{
    // The pad's frame; without a name the buttons stand on the window.
    FramePlace frame{QStringLiteral("Frame3"), {9000, 6000, 2775, 1335}};
    ArrowButton up{{QStringLiteral("up"), {960, 240, 735, 495}}};
    ArrowButton down{{QStringLiteral("down"), {960, 735, 735, 495}}};
    ArrowButton left{{QStringLiteral("left"), {120, 480, 735, 615}}};
    ArrowButton right{{QStringLiteral("right"), {1800, 480, 735, 615}}};
    QColor upDownBack{0, 255, 0};
    QColor leftRightBack{0, 0, 255};

    static ArrowPadLayout none() { return {.frame = {}, .up = {}, .down = {}, .left = {}, .right = {}}; }
};

// What the up and down arrows step.
enum class UpDownSteps { None, TableRows, SubSeries };

// The actions a key can take; a window binds keys of its own actions at run
// time (AnalysisWindow::bindKey).
enum class FrameKey { Left, Right, Up, Down };

struct KeyBinding
{
    int key = 0; // Qt::Key
    FrameKey action = FrameKey::Left;
    // Keys of the numeric keypad are told apart from the same keys of the
    // main keyboard; shift and control are not looked at.
    bool keypad = false;
};

struct FrameConfig
{
    // The window: its caption is the title followed by the current issue and
    // the history's size, or the title alone where the caption is fixed.
    QString title{};
    bool fixedCaption = false;
    QSize size{11880, 8085}; // twips
    bool maximiseBox = false;
    // The window sees every key before the focused control; without it
    // only keys that reach the window itself.
    bool keyPreview = true;

    QueryBarLayout queryBar{};
    ViewSelectorLayout selector{};

    // The side table (SideTable) and the hint under it.
    FramePlace sideTable{QStringLiteral("MSFlexGrid2"), {9000, 960, 2775, 4095}};
    FramePlace hint{QStringLiteral("hintLabel"), {9000, 5160, 2775, 855}};
    QString hintText = QStringLiteral("说明：单击表头可实现排序");
    TextFont hintFont{};

    ArrowPadLayout arrowPad{};

    FramePlace explanation{QStringLiteral("explanationLabel"), {360, 7440, 8415, 735}};
    QString explanationText{};
    TextFont explanationFont{12, true};

    CloseButtonLayout closeButton{};

    std::vector<ExtraControl> extraControls{};

    // A click on the grid sorts it on the clicked column; none: no sort.
    std::optional<FlexGrid::SortOrder> sideTableSort = FlexGrid::SortOrder::GenericDescending;
    std::optional<FlexGrid::SortOrder> dataListSort = FlexGrid::SortOrder::GenericDescending;
    // Which clicks sort: any click, or only a click on the header row (a
    // click in a data cell selects one row and leaves the order).
    FlexGrid::SortTrigger sideTableSortTrigger = FlexGrid::SortTrigger::AnyClick;
    FlexGrid::SortTrigger dataListSortTrigger = FlexGrid::SortTrigger::AnyClick;

    // The working values the arrows change and their bounds.
    SpanPolicy chartSpan{};
    // Where left and right step ChartSpan by other rules in some views: the
    // first of chartSpan and these whose leftIn (rightIn) holds the view.
    std::vector<SpanPolicy> otherChartSpans{};
    RowsPolicy tableRows{};
    UpDownSteps upDown = UpDownSteps::TableRows;
    StepperPolicy subSeries{};
    std::vector<KeyBinding> keys{{Qt::Key_A, FrameKey::Left}, {Qt::Key_D, FrameKey::Right}};

    QueryPolicy query{};
    // ViewMode at load; 0 where no view counts as chosen until a tab is.
    int initialViewMode = 1;
};
