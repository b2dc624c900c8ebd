/*
 * Builds the K-line window's widgets at fixed design places in twips and runs its computing and
 * charting steps for the current number. The constructor lays out the menus, the three chart panes
 * with their labels, the right column and the arrow pad, and then Form_Load fills WindowState from
 * the loaded history: hit tables, score and rank tables, and starting ratings. Each step writes
 * its results into m_state, and later steps read them through input() and context(). The rank
 * series that xzqx builds must therefore exist before the averages, panes and report are drawn.
 * Several steps add points to NumberRating, and Xqyc shows the result as stars.
 */
#include "probe/kline/KLineWindow.h"

#include "windowkit/WindowShell.h"
#include "platform/ControlResizer.h"
#include "platform/KeyPreview.h"
#include "platform/PictureBox.h"
#include "platform/RichTextBox.h"
#include "platform/StarStrip.h"
#include "platform/Twips.h"
#include "platform/WidgetColours.h"
#include "probe/kline/IndicatorPanes.h"
#include "probe/kline/OmissionPane.h"
#include "probe/kline/RankChart.h"
#include "probe/kline/compute/Rating.h"
#include "probe/kline/compute/ResizeRedraw.h"
#include "probe/kline/compute/ShapeReport.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

using namespace KLine;

namespace {
// The client area as designed, in twips.
constexpr double KLineDesignWidth = 11880;
constexpr double KLineDesignHeight = 7815;
// The width of each chart pane, 120 twips narrower than Picture6 (8775), which holds the panes.
constexpr double PaneWidth = 8655;

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

// Adds a menu entry and gives it an object name, so the action can be found by that name as well
// as by its caption.
QAction *namedAction(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

// The look and the designed place (twips) of a label over a chart.
struct LabelDesign
{
    const char *name;
    QColor color;
    double points;
    bool bold;
    QPointF place;
    const char *text;
    bool visible = true;
    // A legend or title stands on the pane's own back, so the lines drawn
    // under it do not cross its text.
    bool legend = false;
};

// The range with its last draw as the newest, so that on a narrowed range
// every pane, series, legend and label ends at RangeLast and shows the
// range's last draws as it shows the newest draws on the whole history.
AnalysisRange endingAtRangeLast(AnalysisRange range)
{
    // Example: a range whose last is 120 and whose drawCount is 150 becomes drawCount 120. A
    // negative last gives 0, so the count never goes below zero.
    range.drawCount = std::max(range.last, 0);
    return range;
}

// Places item 0 of each named label set on the pane, with its font, colour and twips place. A
// legend is drawn opaque on the pane's back colour. A design with visible false is still placed
// and is then hidden at once.
void designLabels(PictureBox &pane, std::initializer_list<LabelDesign> designs)
{
    for (const LabelDesign &design : designs) {
        LabelSet &set = pane.labels(QString::fromLatin1(design.name));
        set.font = songtiFont(design.points, design.bold);
        set.color = design.color;
        set.opaque = design.legend;
        set.back = pane.backColor();
        // Titles and legends; the panes make level labels and values of
        // those they place at levels and points.
        set.kind = TextKind::Note;
        set.show(0, LabelPlace::inTwips(design.place), QString::fromUtf8(design.text));
        if (!design.visible)
            set.hide(0);
    }
}
}

// m_history is declared before m_table and m_range, so both are built from the history that is
// already loaded; the member order in the header keeps this true.
KLineWindow::KLineWindow(const HistorySource &source, const KLineConfig &config, QWidget *parent)
    : QMainWindow(parent), m_config(config), m_zone(*config.zone), m_history(source.now()),
      m_range(endingAtRangeLast(m_history.range()))
{
    setObjectName(config.name);

    auto *client = new QWidget(this);
    setBackColour(*client, Black, ColourReach::WithBoxes);
    setCentralWidget(client);
    m_resizer = new ControlResizer(client, KLineDesignWidth, KLineDesignHeight);
    // Every widget is built here, before Form_Load, which hides and fills Picture1, Picture2,
    // Picture4, RichTextBox2 and Label30 through the later steps.
    buildMenus();
    buildCharts(client);
    buildRightColumn(client);
    buildArrowPad(client);
    connectMenus();
    // Sends the window's key events to Form_KeyDown; the preview object is not kept in a member.
    new KeyPreview(this, [this](const QKeyEvent &event) { Form_KeyDown(event); });
    // The menu bar's height is added because the design size covers only the client area.
    openAtDesignSize(*this, {KLineDesignWidth, KLineDesignHeight}, menuBar()->sizeHint().height());
    // Loading runs last, after every widget has been placed.
    Form_Load();
}

void KLineWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("文件"));
    file->setObjectName(QStringLiteral("文件"));
    namedAction(file, QStringLiteral("save"), QStringLiteral("保存选号结果"));
    menuBar()->addAction(QStringLiteral("搜索"))->setObjectName(QStringLiteral("search"));

    QMenu *heat = menuBar()->addMenu(QStringLiteral("冷温热电脑选号"));
    heat->setObjectName(QStringLiteral("lwr"));
    for (const QString &entry : {QStringLiteral("冷码推荐"), QStringLiteral("温码推荐"), QStringLiteral("热码推荐")})
        namedAction(heat, entry, entry);

    QMenu *screens = menuBar()->addMenu(QStringLiteral("技术分析"));
    screens->setObjectName(QStringLiteral("选号"));
    const std::pair<const char *, const char *> entries[] = {
        {"KDJ多头排列", "KDJ多头排列"}, {"jxjc", "均线金叉"},     {"均线与K线相交", "均线与J线相交"},
        {"周期为0", "近期周期为0"},     {"强弱1触底", "强弱1触底"}, {"BIAS1为零", "BIAS1为零"}};
    for (const auto &[name, caption] : entries)
        namedAction(screens, QString::fromUtf8(name), QString::fromUtf8(caption));

    menuBar()->addAction(QStringLiteral("使用说明"))->setObjectName(QStringLiteral("说明"));
}

void KLineWindow::buildCharts(QWidget *client)
{
    auto *Picture6 = new QWidget(client);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    // Picture6 takes the platform button colour and holds the three panes and the pane options. It
    // starts 120 twips from the left and spans the full design height.
    setBackColour(*Picture6, QApplication::palette().color(QPalette::Button), ColourReach::WithBoxes);
    m_resizer->place(Picture6, 120, 0, 8775, KLineDesignHeight);

    // Each pane is a black PictureBox at the left edge of Picture6, PaneWidth wide, placed at the
    // given top and height.
    const auto picture = [this, Picture6](const QString &name, double top, double height) {
        auto *box = new PictureBox(Picture6);
        box->setObjectName(name);
        box->setBackColor(Black);
        m_resizer->place(box, 0, top, PaneWidth, height);
        return box;
    };
    Picture1 = picture(QStringLiteral("Picture1"), 0, m_config.rankChartHeight);
    Picture3 = picture(QStringLiteral("Picture3"), m_config.strengthTop, 1575);
    Picture2 = picture(QStringLiteral("Picture2"), m_config.bottomTop, m_config.bottomHeight);
    buildChartLabels();
    buildPaneOptions(Picture6);

    // The help panel over the main chart, hidden until asked for.
    Picture4 = new QFrame(Picture1);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    setBackColour(*Picture4, QColor(192, 255, 192), ColourReach::WithBoxes);
    m_resizer->place(Picture4, 960, 0, 7215, 3855);
    RichTextBox3 = new RichTextBox(Picture4);
    RichTextBox3->setObjectName(QStringLiteral("RichTextBox3"));
    m_resizer->place(RichTextBox3, 120, 120, 6975, 3135);
    auto *close = new QPushButton(QStringLiteral("关闭"), Picture4);
    close->setObjectName(QStringLiteral("Command1"));
    m_resizer->place(close, 6000, 3360, 1095, 375);
    connect(close, &QPushButton::clicked, Picture4, &QWidget::hide);
}

void KLineWindow::buildChartLabels()
{
    const QColor magenta = Chart::Magenta, yellow = Chart::Yellow, green = Chart::Green;
    // Label3 (at the bottom) and Label4 (at the top) mark the ends of the rank scale; Form_Load
    // sets them to TableWidth and 1. Label22 to Label24 are legends across the top.
    designLabels(*Picture1, {{"Label3", magenta, 12, true, {8040, 3600}, ""},
                             {"Label4", magenta, 12, true, {8040, 0}, ""},
                             {"Label1", White, 10.5, true, {7200, 1800}, ""},
                             {"Label22", {0, 100, 255}, 9, false, {120, 0}, "", true, true},
                             {"Label23", {200, 100, 0}, 9, false, {2520, 0}, "", true, true},
                             {"Label24", {200, 200, 200}, 9, false, {4920, 0}, "", true, true}});
    // The strength pane's level labels, 100 down to 0, stand 300 twips apart at the right edge.
    // The first four labels are legends.
    designLabels(*Picture3, {{"Label19", White, 9, false, {30, 0}, "", true, true},
                             {"Label20", green, 9, false, {1800, 0}, "", true, true},
                             {"Label18", yellow, 9, false, {3480, 0}, "", true, true},
                             {"Label17", magenta, 9, false, {5160, 0}, "", true, true},
                             {"Label16", White, 9, false, {8280, 0}, "100"},
                             {"Label15", White, 9, false, {8280, 300}, "80"},
                             {"Label14", White, 9, false, {8280, 600}, "50"},
                             {"Label13", White, 9, false, {8280, 900}, "20"},
                             {"Label12", White, 9, false, {8280, 1200}, "0"}});
    // The bottom pane's level labels stand 330 twips apart. Label29 starts hidden, and Form_Load
    // builds it into a row of labels only in the valueLabels variant.
    designLabels(*Picture2, {{"Label21", White, 9, true, {120, 0}, "", true, true},
                             {"Label2", magenta, 9, false, {2160, 0}, "", true, true},
                             {"Label5", yellow, 9, false, {3840, 0}, "", true, true},
                             {"Label6", green, 9, false, {5520, 0}, "", true, true},
                             {"Label7", White, 9, false, {8280, 0}, "100"},
                             {"Label9", White, 9, false, {8280, 330}, "80"},
                             {"Label10", White, 9, false, {8280, 660}, "50"},
                             {"Label11", White, 9, false, {8280, 990}, "20"},
                             {"Label8", White, 9, false, {8280, 1320}, "0"},
                             {"Label29", White, 9, false, {0, 0}, "", false}});
    // Item 0 of Label19 exists here because designLabels has already shown it.
    Picture3->labels(QStringLiteral("Label19")).at(0)->toolTip = QStringLiteral("RSI为强弱指标");
}

void KLineWindow::buildPaneOptions(QWidget *container)
{
    const std::tuple<const char *, const char *, int> options[] = {
        {"Option3", "遗漏", OmissionPane}, {"Option4", "Kdj", KdjPane},
        {"Option5", "乖离率", BiasPane},  {"Option6", "特征", FeaturePane}};
    // The options run left to right from paneOptionsLeft, each 1215 twips wide and 1320 apart,
    // which leaves 105 twips between them.
    double left = m_config.paneOptionsLeft;
    for (const auto &[name, caption, mode] : options) {
        auto *option = new QRadioButton(QString::fromUtf8(caption), container);
        option->setObjectName(QString::fromLatin1(name));
        option->setFont(songtiFont(9, true));
        // Only the omission option starts checked, which matches fullRedraw showing the omission
        // pane.
        option->setChecked(mode == OmissionPane);
        m_resizer->place(option, left, m_config.paneOptionsTop, 1215, 300);
        // mode is copied into the lambda, so each button calls showPane with its own pane.
        connect(option, &QRadioButton::clicked, this, [this, mode = mode] { showPane(mode); });
        left += 1320;
    }
}

void KLineWindow::buildRightColumn(QWidget *client)
{
    auto *Label28 = new QLabel(QStringLiteral("号码:"), client);
    Label28->setObjectName(QStringLiteral("Label28"));
    Label28->setFont(songtiFont(12, true));
    setForeColour(*Label28, White, ColourReach::WithBoxes);
    m_resizer->place(Label28, 9360, 120, 840, 375);

    Label30 = new QLabel(client);
    Label30->setObjectName(QStringLiteral("Label30"));
    Label30->setFont(songtiFont(m_config.numberPoints, true));
    setForeColour(*Label30, m_config.numberColor, ColourReach::WithBoxes);
    // Label30 shows the current number, which xxbg sets; its size, colour and top come from the
    // config.
    m_resizer->place(Label30, 10200, m_config.numberTop, 1200, 480);

    RichTextBox2 = new RichTextBox(client);
    RichTextBox2->setObjectName(QStringLiteral("RichTextBox2"));
    RichTextBox2->setBackColor(Black);
    RichTextBox2->setFont(songtiFont(10.5));
    // RichTextBox2 holds the shape report. Form_Load hides it, and xxbg shows and refills it.
    m_resizer->place(RichTextBox2, 8880, 480, 2895, 4215);

    auto *Frame2 = new QGroupBox(QStringLiteral("Plorix评级"), client);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    setForeColour(*Frame2, White, ColourReach::WithBoxes);
    m_resizer->place(Frame2, 8880, 4800, 2895, 735);
    stars = new StarStrip(6, QStringLiteral("Image1"), Frame2);
    // The strip is 5 * 360 + 300 = 2100 twips wide.
    m_resizer->place(stars, 360, 300, 5 * 360 + 300, 300);

    auto *Frame1 = new QFrame(client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    m_resizer->place(Frame1, 9120, 5520, 2535, 480);
    Option1 = new QRadioButton(QStringLiteral("选择"), Frame1);
    Option2 = new QRadioButton(QStringLiteral("不选"), Frame1);
    double left = 120;
    for (QRadioButton *option : {Option1, Option2}) {
        option->setObjectName(option == Option1 ? QStringLiteral("Option1") : QStringLiteral("Option2"));
        option->setFont(songtiFont(12, true));
        // White captions; the circles keep the standard face and dot, which
        // the window's black boxes would hide on its black back.
        setForeColour(*option, White);
        QPalette colours = option->palette();
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Text})
            colours.setColor(role, QApplication::palette().color(role));
        option->setPalette(colours);
        m_resizer->place(option, left, 60, 1095, 375);
        left += 1200;
    }
    // "不选" starts checked. Each button's click passes its choice to pick.
    Option2->setChecked(true);
    connect(Option1, &QRadioButton::clicked, this, [this] { pick(true); });
    connect(Option2, &QRadioButton::clicked, this, [this] { pick(false); });

    RichTextBox1 = new RichTextBox(client);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setBackColor(White);
    m_resizer->place(RichTextBox1, 8880, 6000, 2895, 855);
}

void KLineWindow::buildArrowPad(QWidget *client)
{
    // Each arrow carries its place in twips and the member function its click calls, so one loop
    // can make all four buttons.
    struct Arrow
    {
        const char *name;
        Qt::ArrowType arrow;
        const char *toolTip;
        QRectF place;
        void (KLineWindow::*click)();
    };
    const Arrow arrows[] = {
        {"left", Qt::LeftArrow, "可按字母A", {9120, 6960, 615, 735}, &KLineWindow::left_Click},
        {"up", Qt::UpArrow, "可按PageDown", {9840, 7320, 1035, 360}, &KLineWindow::up_Click},
        {"right", Qt::RightArrow, "可按字母D", {10920, 6960, 615, 735}, &KLineWindow::right_Click},
        {"down", Qt::DownArrow, "可按PageUp", {9840, 6960, 1035, 360}, &KLineWindow::down_Click}};
    for (const Arrow &arrow : arrows) {
        auto *button = new QToolButton(client);
        button->setObjectName(QString::fromLatin1(arrow.name));
        button->setArrowType(arrow.arrow);
        button->setToolTip(QString::fromUtf8(arrow.toolTip));
        m_resizer->place(button, arrow.place.x(), arrow.place.y(), arrow.place.width(), arrow.place.height());
        // Connecting through a pointer to member makes each button call its own handler on this
        // window.
        connect(button, &QToolButton::clicked, this, arrow.click);
    }
}

void KLineWindow::Form_Load()
{
    // Everything below works on the range that ends at RangeLast, so drawCount equals last here
    // whenever last is not negative.
    const int drawCount = m_range.drawCount;
    const int last = m_range.last;
    // A fresh WindowState sized to the draw count drops every series, mark and rating from any
    // earlier load.
    m_state = WindowState(drawCount);
    m_state.HeatWindow = 11;
    m_state.PickCount = 0;
    Picture2->hide();
    Picture4->hide();
    // The hit tables for the range and zone; init1 below builds the score table from them.
    m_state.Hits = NumberTimes(m_table, m_range, m_zone);
    RichTextBox2->hide();
    setWindowTitle(m_history.caption(m_config.text));
    m_state.PaneMode = KdjPane;
    m_state.ChartStep = 3;
    Picture1->labels(QStringLiteral("Label3")).setText(0, QString::number(TableWidth));
    Picture1->labels(QStringLiteral("Label4")).setText(0, QStringLiteral("1"));
    // In the variant that shows values in labels, this creates one label for each row from last -
    // RankedDraws to last.
    if (m_config.variant.valueLabels)
        Picture2->labels(QStringLiteral("Label29")).create(last - RankedDraws, last);
    // The main chart stays hidden until xzqx draws it and shows it.
    Picture1->hide();
    // Example: 100 draws give a span of 40, and 25 draws give 24.
    m_state.ChartSpan = drawCount > 40 ? 40 : drawCount - 1;
    // The order matters: scores come from the hits, and the rank table comes from the scores.
    m_state.ScoreTable = init1(m_state.Hits, m_range, m_zone);
    m_state.RankTable = init3(m_state.ScoreTable, m_range, m_zone);
    // Every number of the zone starts with LoadPoints. The array is indexed by the number itself,
    // up to TableWidth.
    for (int n = m_zone.low; n <= m_zone.high; ++n)
        m_state.NumberRating[size_t(n)] += LoadPoints;
    m_state.CurrentNumber = 1;
    m_state.MaximizedFlag = true;
    // The ranks looked up by number, which the shape report in xxbg reads.
    m_state.RankOfNumber = rankOfNumber(m_state.RankTable, m_range, m_zone);
    // The redraw runs first and Xqyc after it, because the stars read the points the redraw adds.
    fullRedraw();
    Xqyc();
}

void KLineWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void KLineWindow::Form_Resize()
{
    const WindowSize size = isMinimized() ? WindowSize::Minimized
        : isMaximized()                   ? WindowSize::Maximized
                                          : WindowSize::Normal;
    // Whether a size change redraws is left to redrawsOnResize, which gets MaximizedFlag and the
    // new size.
    if (redrawsOnResize(m_state.MaximizedFlag, size))
        fullRedraw();
}

void KLineWindow::fullRedraw()
{
    // The pane options keep their state: the omission pane is shown
    // whichever of them is selected.
    xzqx();
    // xzqx must run first. It builds RankSeries, which input() passes to every later step, and it
    // resets FeatureMarks, which RSI and xxbg then add to.
    Three_line();
    // The mode is set to the omission pane before its steps run, whichever option is checked.
    m_state.PaneMode = OmissionPane;
    Zqs_ps();
    ZQ_TX();
    RSI();
    RSI_TX();
    // The report runs last and adds its marks and rating points after those of the other steps.
    xxbg();
}

void KLineWindow::showPane(int mode)
{
    // The mode is stored even when it matches no case; such a mode draws nothing.
    m_state.PaneMode = mode;
    switch (mode) {
    case KdjPane:
        KDJ();
        KDJ_TX();
        break;
    case BiasPane:
        BIAS();
        BIAS_TX();
        break;
    case OmissionPane:
        Zqs_ps();
        ZQ_TX();
        break;
    case FeaturePane:
        Tz_tx();
        break;
    default:
        break;
    }
}

void KLineWindow::run(const Steps &steps)
{
    // Runs the steps in the order given.
    for (Step step : steps)
        run(step);
}

void KLineWindow::run(Step step)
{
    // Maps each Step to the procedure of the same name.
    switch (step) {
    case Step::xzqx: xzqx(); break;
    case Step::Three_line: Three_line(); break;
    case Step::RSI: RSI(); break;
    case Step::RSI_TX: RSI_TX(); break;
    case Step::KDJ: KDJ(); break;
    case Step::KDJ_TX: KDJ_TX(); break;
    case Step::BIAS: BIAS(); break;
    case Step::BIAS_TX: BIAS_TX(); break;
    case Step::Tz_tx: Tz_tx(); break;
    case Step::Zqs_ps: Zqs_ps(); break;
    case Step::ZQ_TX: ZQ_TX(); break;
    case Step::xxbg: xxbg(); break;
    case Step::Xqyc: Xqyc(); break;
    }
}

IndicatorInput KLineWindow::input() const
{
    // RankSeries must already hold the current number's series, as built by xzqx.
    return {m_table, m_range, m_zone, m_state.RankSeries, m_state.CurrentNumber};
}

Chart::Context KLineWindow::context() const
{
    return {m_table, m_range, m_zone, m_state, m_config.variant};
}

void KLineWindow::xzqx()
{
    // Clears the previous number's feature marks before any step adds new ones.
    m_state.FeatureMarks = FeatureMarks(m_range.drawCount);
    // Some configs hide the main chart while it is drawn; the chart is shown again at the end.
    Picture1->setVisible(!m_config.hidesRankChartWhileDrawing);
    m_state.RankSeries = set_pos(m_state.RankTable, m_range, m_zone, m_state.CurrentNumber);
    m_state.WindowRank = max_min_pos(m_state.RankSeries, m_range, m_state.ChartSpan);
    // Equal bounds count the levels of the whole rank scale.
    const RankScale scale = rankScale(m_state.WindowRank);
    // Counts the hits at each rank level between the scale's top and bottom levels.
    m_state.RankLevels = S_Times(input(), scale.topLevel, scale.bottomLevel);
    // Adds points for the rank level of the series value at the range's last draw. The points are
    // added to the rating; they do not replace it.
    m_state.NumberRating[size_t(m_state.CurrentNumber)] +=
        rankLevelPoints(m_state.RankLevels, m_state.RankSeries.value(m_range.last));
    Chart::drawRankChart(*Picture1, context());
    Picture1->show();
}

void KLineWindow::Three_line()
{
    m_state.Averages = KLine::Three_line(input());
    // No points are added when drawAverages reports that it did not draw.
    if (!Chart::drawAverages(*Picture1, context()))
        return;
    m_state.NumberRating[size_t(m_state.CurrentNumber)] +=
        averagePoints(m_state.Averages, m_state.RankSeries, m_range.last);
}

void KLineWindow::RSI()
{
    const std::array<Cell, 4> &periods = m_history.rsiPeriods();
    // Fills the strength series and adds feature marks for the current number.
    KLine::RSI(input(), Periods::of(periods), m_state.Strength, m_state.FeatureMarks);
    Picture3->labels(QStringLiteral("Label19")).setText(0, parameterTitle(QStringLiteral("强弱"), periods));
}

void KLineWindow::RSI_TX()
{
    Picture3->show();
    // The lines are drawn only when the third period fits in the draws. For example, a third
    // period of 24 with 20 draws gives no lines.
    const bool lines = Periods::of(m_history.rsiPeriods()).third <= m_range.drawCount;
    if (!Chart::drawStrengthPane(*Picture3, context(), lines))
        return;
    m_state.NumberRating[size_t(m_state.CurrentNumber)] += strengthPoints(m_state.Strength, m_range.last);
}

void KLineWindow::KDJ()
{
    const std::array<Cell, 4> &params = m_history.kdjParams();
    // KDJ sets the mode itself, so running it through run also records the pane.
    m_state.PaneMode = KdjPane;
    KLine::KDJ(input(), Periods::of(params), m_state.KdjSeries);
    Picture2->labels(QStringLiteral("Label21")).setText(0, parameterTitle(QStringLiteral("KDJ"), params));
}

void KLineWindow::KDJ_TX()
{
    Picture2->show();
    Chart::drawKdjPane(*Picture2, context());
}

void KLineWindow::BIAS()
{
    m_state.PaneMode = BiasPane;
    m_state.Bias = KLine::BIAS(input());
    Picture2->labels(QStringLiteral("Label21")).setText(0, BiasTitle);
}

void KLineWindow::BIAS_TX()
{
    Picture2->show();
    // The range of the third bias line over the span is stored in m_state before the draw, which
    // gets the state through context().
    m_state.BiasRange = MAXMIN(m_state.Bias.lines[2], m_range, m_state.ChartSpan);
    Chart::drawBiasPane(*Picture2, context());
}

void KLineWindow::Tz_tx()
{
    Picture2->show();
    Chart::drawFeaturePane(*Picture2, context());
}

void KLineWindow::Zqs_ps()
{
    // The gaps of the current number over the span, which ZQ_TX draws from m_state.
    m_state.Gaps = KLine::Zqs_ps(m_table, m_zone, m_range, m_state.ChartSpan, m_state.CurrentNumber);
}

void KLineWindow::ZQ_TX()
{
    Picture2->show();
    Chart::drawOmissionPane(*Picture2, context());
}

void KLineWindow::xxbg()
{
    const int number = m_state.CurrentNumber;
    RichTextBox2->show();
    // The box is cleared before each report, so only the current number's text shows; the report
    // is inserted in green.
    RichTextBox2->clear();
    RichTextBox2->setInsertColor(Chart::Green);
    m_state.Report = shapeReport({m_table, m_range, m_zone, m_state.RankOfNumber, number, m_state.ChartSpan});
    Label30->setText(QString::number(number));
    RichTextBox2->insert(m_state.Report.lines.join(u'\n'));
    // Each marked row becomes a feature mark of this number, added after the marks from RSI.
    for (int row : m_state.Report.markRows)
        m_state.FeatureMarks.add(number, row);
    m_state.NumberRating[size_t(number)] += m_state.Report.ratingPoints;
}

void KLineWindow::Xqyc()
{
    // The star count comes from the ratings gathered for the zone's numbers.
    stars->showStars(starCount(m_state.NumberRating, m_zone));
}
