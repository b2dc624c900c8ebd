/*
 * Implements the number-distribution window. It shows a grid of the numbers drawn in a chosen
 * period, with statistics and hint rows, plus several pictures: a frequency chart, the overall
 * trend of the five front positions, and, for a chosen position, trend, mean-difference, tail and
 * omission charts. Both views sit in the same rectangle, and showGrid and showPicture switch which
 * one is visible. The members they share are PeriodFirst/PeriodLast, set only through setPeriod;
 * ChosenPosition, where 0 means overall and 1..7 a column; ViewMode; m_frequencyShown; and m_grid.
 * Displayrecord must refresh m_grid before the grid or the omission chart read it. Issue-list
 * picks redraw the frequency chart, and state changes recompute the period and redraw whichever
 * view is showing.
 */
#include "analysis/distribution/Form27.h"

#include "windowkit/DataList.h"
#include "windowkit/compute/ArrowSteps.h"
#include "windowkit/DistributionGrid.h"
#include "windowkit/IssueLists.h"
#include "analysis/distribution/DistributionViews.h"
#include "analysis/distribution/compute/ChartFigures.h"
#include "analysis/distribution/compute/ForecastBand.h"
#include "analysis/distribution/compute/Period.h"
#include "common/HistoryAttributes.h"
#include "platform/DropDownList.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

using namespace DistributionViews;

namespace {
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

// The grid's columns after the numbers 1..35, and the rows after the draws.
constexpr int StatsColumn = 36;
// These five statistics columns follow the numbers, at columns 36..40.
const QStringList StatsHeaders{QStringLiteral("和值"), QStringLiteral("奇偶比"), QStringLiteral("区间比"),
                               QStringLiteral("AC值"), QStringLiteral("跨度")};
constexpr int RowsAfterDraws = 6; // four hint rows and two empty ones

// Every option sits in the same row, 240 twips from the top of Frame1 and 375 high; only the left
// edge and the width change.
FrameOption option(const char *name, int left, int width, const char *caption, bool checked = false)
{
    return {{QString::fromUtf8(name), {left, 240, width, 375}}, QString::fromUtf8(caption), 0, checked};
}

using Kind = ExtraControl::Kind;

ExtraControl button(const char *name, const char *caption, int left, int width, const char *toolTip = "")
{
    // The buttons share the bottom row at top 7680, which is the same row as the issue lists and
    // the explanation.
    return {.kind = Kind::Button, .place = {name, {left, 7680, width, 375}}, .text = caption, .toolTip = toolTip};
}

const FrameConfig &distributionFrame()
{
    // This is a function-local static, built once and shared by every Form27.
    static const FrameConfig config{
        .title = "号码分布图",
        .maximiseBox = true,
        .keyPreview = false,
        .queryBar = QueryBarLayout::none(),
        .selector = {.kind = ViewSelectorLayout::Kind::Options,
                     .strip = {"Frame1", {120, 0, 11655, 735}},
                     .options = {option("Option1_0", 120, 975, "分布图", true),
                                 option("频率统计图", 1080, 1695, "频率统计图"),
                                 option("总体走势图", 2400, 1215, "总体走势图"),
                                 option("第1位", 3720, 855, "第1位"), option("第2位", 4680, 855, "第2位"),
                                 option("第3位", 5520, 855, "第3位"), option("第4位", 6480, 855, "第4位"),
                                 option("第5位", 7320, 855, "第5位"), option("第6位", 8160, 975, "后区1位"),
                                 option("第7位", 9120, 975, "后区2位")},
                     .optionFont = {}},
        .sideTable = {},
        .hint = {},
        // The arrows stand in Frame1 at its 10200 and 10920.
        .arrowPad = {.frame = {},
                     .up = {},
                     .down = {},
                     .left = {{"left", {10320, 120, 735, 615}}, "可按字母A"},
                     .right = {{"right", {11040, 120, 615, 615}}},
                     .leftRightBack = {128, 128, 255}},
        .explanation = {"Label1", {3360, 7680, 4815, 375}},
        .explanationText = "说明：",
        .explanationFont = {},
        // The period's issue lists (Combo1 - Combo2), its length, and the
        // buttons of the chosen position's charts.
        .extraControls = {{.kind = Kind::List, .place = {"Combo1", {120, 7680, 1095, 300}}},
                          {.kind = Kind::Line, .place = {"Line1", {1200, 7785, 720, 30}}},
                          {.kind = Kind::List, .place = {"Combo2", {1680, 7680, 975, 300}}},
                          {.place = {"Label25", {2760, 7680, 855, 375}},
                           .text = "10期",
                           .font = {12, true},
                           .color = {255, 0, 0}},
                          button("走势", "走势", 8160, 735),
                          button("对位差", "均值差", 9000, 855, "对位差为某一位本期号码减去上期号码所得的差值"),
                          button("尾数", "尾数", 9960, 855),
                          button("遗漏", "遗漏", 10920, 855)},
        .sideTableSort = std::nullopt,
        .dataListSort = std::nullopt,
        // Left and right change ChartSpan under the line charts (below 0
        // nothing is drawn; from 40 draws never past DrawCount - 1) and
        // TableRows under the tail table chart.
        .chartSpan = {.atLoad = 24,
                      .lowest = std::nullopt,
                      .upper = {{.of = SpanBound::DrawCount, .less = 1, .from = 40}},
                      .upperClamps = true,
                      .leftIn = {1, 2, 4},
                      .rightIn = {1, 2, 4}},
        .tableRows = {.leftRightIn = ViewSet{3}},
        .upDown = UpDownSteps::None,
        .keys = {},
        .initialViewMode = 0,
    };
    return config;
}
}

Form27::Form27(const HistorySource &source, QWidget *parent) : AnalysisWindow(source, distributionFrame(), parent)
{
    setObjectName(QStringLiteral("Form27"));
    buildControls();
    // Wraps a chart member so that any tab draw first clears m_frequencyShown. Without that, the
    // view follower would redraw the frequency chart on top of the tab's chart.
    const auto tabChart = [this](void (Form27::*chart)()) {
        return [this, chart] {
            m_frequencyShown = false;
            (this->*chart)();
        };
    };
    // The entries are tabs 1..4. They match the ViewMode values the charts set: 1 for the position
    // trend, 2 for the mean difference, 3 for the tail and 4 for the omission chart. The tail
    // chart redraws on TableRows, and the others on ChartSpan.
    setTabs({
        {.draw = tabChart(&Form27::drawTrend), .redrawOn = RedrawOnSpan},
        {.draw = tabChart(&Form27::MeanDiffChart), .redrawOn = RedrawOnSpan},
        {.draw = tabChart(&Form27::TailChart), .redrawOn = RedrawOnRows},
        {.draw = tabChart(&Form27::OmissionChart), .redrawOn = RedrawOnSpan},
    });
    // A resize draws the overall chart behind the grid; a chart on view is
    // left as it is (the picture keeps its drawing at any size).
    setActions({.resized =
                    [this] {
                        if (Picture1->isHidden())
                            TXxs();
                    },
                // The options in their order: 分布图, 频率统计图, 总体走势图, 第1位 .. 第7位.
                .viewOptionClicked = [this](int option) {
                    // Options 3..9 map to positions 1..7. For example, option 3 (第1位) gives
                    // choosePosition(1).
                    switch (option) {
                    case 0:
                        return showGrid();
                    case 1:
                        return FrequencyChart();
                    case 2:
                        return showOverallChart();
                    default:
                        return choosePosition(option - 2);
                    }
                }});

    // Load.
    setPeriod(defaultPeriod(atLoad()));
    // The callback tells the issue lists which row is the default start for a given state.
    m_periodLists = fillIssueLists(Combo1, Combo2,
                                   [this](const LoadedHistory &state) { return defaultPeriod(state).first; });
    setRowLabels(*Picture1, perDrawLabelSets());
    // Creates scale label elements 1..70 (twice FrontHighest), which MeanDiffChart shows per
    // level.
    Picture1->labels(ScaleLabelSet).create(1, 2 * NumberAttributes::FrontHighest);
    Displayrecord(atLoad());
    Picture1->hide();
    MSFlexGrid1->show();
    m_gaps.over(atLoad()); // zq_zs
    // This follower is registered before the Views-stage follower, so the period and the grid are
    // already up to date when that follower redraws a chart.
    followState([this](const LoadedHistory &state) { followPeriod(state); });
    // Whatever the first step after a change, the chart on view shows what
    // it shows in a window opened then and brought to it.
    followState(
        [this](const LoadedHistory &state) {
            // When the grid is on view there is nothing to redraw. Otherwise either the frequency
            // chart is redrawn, or the current tab is chosen again when ViewMode is not 0.
            if (Picture1->isHidden())
                return;
            if (m_frequencyShown)
                FrequencyChart(state);
            else if (ViewMode != 0)
                chooseTab(ViewMode);
        },
        StateFollower::Stage::Views);
}

void Form27::buildControls()
{
    // Picture1 and MSFlexGrid1 are placed at the same rectangle, so they are shown one at a time.
    Picture1 = addView<PictureBox>(QStringLiteral("Picture1"));
    Twips::place(Picture1, 120, 720, 11655, 6855);
    MSFlexGrid1 = addView<FlexGrid>(QStringLiteral("MSFlexGrid1"));
    Twips::place(MSFlexGrid1, 120, 720, 11655, 6855);

    Combo1 = extraControl<DropDownList>(QStringLiteral("Combo1"));
    Combo2 = extraControl<DropDownList>(QStringLiteral("Combo2"));
    for (QComboBox *issues : {Combo1, Combo2}) {
        makeTypeable(*issues);
        issues->setInsertPolicy(QComboBox::NoInsert);
        // QComboBox::activated fires only on a user's pick. So filling or following the lists from
        // code does not call periodChanged.
        connect(issues, &QComboBox::activated, this, &Form27::periodChanged);
    }
    Label25 = extraControl<QLabel>(QStringLiteral("Label25"));

    const std::pair<const char *, void (Form27::*)()> buttons[] = {{"走势", &Form27::showTrend},
                                                                   {"对位差", &Form27::chooseMeanDiff},
                                                                   {"尾数", &Form27::chooseTailChart},
                                                                   {"遗漏", &Form27::chooseOmission}};
    for (const auto &[name, action] : buttons)
        connect(extraControl<QPushButton>(QString::fromUtf8(name)), &QPushButton::clicked, this, action);
}

void Form27::Displayrecord(const LoadedHistory &state)
{
    FlexGrid &grid = *MSFlexGrid1;
    // The grid is cleared and hidden while it is rebuilt. Callers decide afterwards whether to
    // show it again, as followPeriod does.
    grid.clear();
    grid.hide();
    // m_grid has to be refreshed first, because the hit callback below reads m_grid.omission while
    // fillDistributionGrid runs.
    m_grid = computeGridStats(state.table(), state.range(), PeriodFirst, PeriodLast);
    const int draws = m_grid.drawRows();

    DistributionGridSpec numbers;
    numbers.headers << QStringLiteral("期数");
    for (int n = NumberAttributes::FrontLowest; n <= NumberAttributes::FrontHighest; ++n)
        numbers.headers << QString::number(n);
    numbers.placement = DrawRows::Placement::Compact;
    // The grid's width in twips is split into FrontHighest + 5 equal shares, one of which is each
    // number column's width.
    numbers.valueWidth = grid.width() * Twips::PerPixel / (NumberAttributes::FrontHighest + 5);
    // A cell shows its number only where that number was drawn in that row; every other cell stays
    // empty with its zone tint.
    numbers.hit = [this](int row, int n) -> std::optional<QString> {
        if (!m_grid.omission.isHit(row, n))
            return std::nullopt;
        return QString::number(n);
    };
    numbers.hitBold = false;
    numbers.missBack = [](int, int n) { return zoneTint(n); };
    numbers.totalsRow = false;
    // The draw rows run from PeriodFirst to PeriodFirst + draws - 1.
    fillDistributionGrid(grid, numbers, state.table(), {PeriodFirst, PeriodFirst + draws - 1, state.range().drawCount});

    grid.setCols(StatsColumn + int(StatsHeaders.size()));
    // The row count is the header row, plus one row per draw, plus four hint rows and two blank
    // rows. With 10 draws that gives 17 rows.
    grid.setRows(1 + draws + RowsAfterDraws);
    grid.setFixedCols(1);
    grid.setColumnWidth(0, 1200);
    for (int i = 0; i < StatsHeaders.size(); ++i)
        writeCentredCell(grid, 0, StatsColumn + i, StatsHeaders[i]);
    for (int k = 1; k <= draws; ++k) {
        // Grid row k holds the draw at stats index k - 1, because row 0 is the header.
        const DrawStats &s = m_grid.stats[size_t(k - 1)];
        const QString texts[] = {QString::number(s.sum), s.oddEven, s.zones, QString::number(s.ac),
                                 QString::number(s.span)};
        for (int i = 0; i < int(std::size(texts)); ++i)
            writeCentredCell(grid, k, StatsColumn + i, texts[i]);
    }
    const std::pair<QString, const std::vector<int> *> hints[] = {{QStringLiteral("斜码"), &m_grid.diagonal},
                                                                  {QStringLiteral("边码"), &m_grid.edge},
                                                                  {QStringLiteral("叠码"), &m_grid.repeat},
                                                                  {QStringLiteral("冷码"), &m_grid.cold}};
    // The hint rows follow the last draw row, at rows draws + 1 to draws + 4. Each number n is
    // written in column n, so it lines up under its header.
    int row = draws;
    for (const auto &[title, numbersOfRow] : hints) {
        writeCentredCell(grid, ++row, 0, title);
        for (int n : *numbersOfRow)
            writeCentredCell(grid, row, n, QString::number(n));
    }
}

Period Form27::defaultPeriod(const LoadedHistory &state) const
{
    const AnalysisRange &range = state.range();
    // Qualifying with :: selects the free defaultPeriod, which this member wraps. The span used is
    // the initial chart span worked out from the configuration for this range.
    return ::defaultPeriod(range, ArrowSteps::initialChartSpan(config().chartSpan, range.last, range.drawCount));
}

void Form27::setPeriod(const Period &period)
{
    PeriodFirst = period.first;
    PeriodLast = period.last;
    // The label shows the period length followed by 期, for example "10期".
    Label25->setText(QString::number(period.length()) + QStringLiteral("期"));
}

void Form27::followPeriod(const LoadedHistory &state)
{
    // The lists followed the state already where the user left them; a
    // bound the user picked keeps its issue, and a bound the user left, or
    // whose issue the range does not hold, is the default's.
    using List = IssueListPair::List;
    const auto picked = [this](List list) {
        // If there are no lists, or a list has no pick, the result is an empty string, and
        // choosePeriod then uses the default's bound.
        return m_periodLists ? m_periodLists->pickedIssue(list).value_or(QString()) : QString();
    };
    setPeriod(choosePeriod(state.table(), state.range(), picked(List::Start), picked(List::End), defaultPeriod(state)));
    // Displayrecord hides the grid, so the grid's visibility is recorded here and restored
    // afterwards.
    const bool gridShown = !MSFlexGrid1->isHidden();
    Displayrecord(state);
    MSFlexGrid1->setVisible(gridShown);
}

void Form27::showPicture()
{
    MSFlexGrid1->hide();
    Picture1->show();
}

void Form27::TXxs()
{
    const LoadedHistory state = now();
    const AnalysisRange &range = state.range();
    // From 40 draws on, a span reaching past RangeLast shows the grid lines
    // alone.
    const bool linesOnly = range.drawCount >= 40 && ChartSpan > range.last;
    for (int c = 1; c <= 5; ++c) {
        LineChartStyle style = overallStyle(c);
        if (linesOnly)
            style.rows.beforeRow1 = LineChartStyle::Rows::BeforeRow1::GuidesOnly;
        // Positions 1..5 are drawn on one picture: position 1 starts the chart, and 2..5 draw over
        // it.
        drawLineChart(*Picture1, positionSeries(state.table(), range, c), range, ChartSpan, style);
    }
    // The picture is left hidden. A resize can redraw it behind the grid, and drawTrend shows it
    // itself.
    Picture1->hide();
}

void Form27::PositionChart(int column)
{
    // A column outside 1..7 changes nothing at all, not even ChosenPosition or the view.
    if (column < 1 || column > Positions)
        return;
    ChosenPosition = column;
    ViewMode = 1;
    MSFlexGrid1->hide();
    const LoadedHistory state = now();
    const bool front = column <= 5;
    const BandLimits bands = ForecastBand(state.table(), state.range().last);
    // Front positions use the 1..35 scale with labels 0.4 above each segment; the back numbers use
    // a 12-high scale with labels 0.2 above.
    LineChartStyle style = lineStyle({front ? 35.0 : 12.0, 1}, {1, 1}, positionColor(column),
                                     positionLabelSet(column), front ? 0.4 : 0.2);
    style.extras = linesAcross({double(bands.meanLine(column))}, 1, Blue);
    drawLineChart(*Picture1, positionSeries(state.table(), state.range(), column), state.range(), ChartSpan, style);

    // Under each draw from the second on: how many draws it lies before the
    // current one.
    PictureBox &picture = *Picture1;
    picture.setItemRole(QStringLiteral("countdown"));
    for (int k = 1; k <= ChartSpan; ++k) {
        // Draw k sits at x = 5k. Its countdown is written at x = 5k - 1 and reads ChartSpan - k.
        // With a span of 24, draw 1 reads 23 and draw 24 reads 0.
        picture.setCurrentPoint({5.0 * k - 1, 0.7});
        picture.print(double(ChartSpan - k)).textKind = TextKind::Axis;
    }
    // The forecast band at the place of the next draw.
    if (const auto band = bands.next(column)) {
        // The band is drawn one step past the last draw. With a span of 24 it is at x = 125.
        const double x = 5.0 * (ChartSpan + 1);
        picture.setItemRole(QStringLiteral("forecast"));
        picture.setDrawWidth(2);
        picture.line({x, double(band->low)}, {x, double(band->high)}, Red);
    }
    picture.setItemRole(QString());
    Picture1->show();
}

int Form27::startPositionView(int viewMode, const QString &explanation)
{
    // With no valid position the function returns 0 and leaves ViewMode, the explanation and the
    // grid untouched; callers return on 0.
    if (ChosenPosition < 1 || ChosenPosition > Positions)
        return 0;
    ViewMode = viewMode;
    setExplanation(explanation);
    MSFlexGrid1->hide();
    return ChosenPosition;
}

void Form27::MeanDiffChart()
{
    const int column =
        startPositionView(2, QStringLiteral("说明：对位差为每一位本期开奖号码减去上一期开奖号码所得的差值。"));
    if (!column)
        return;
    const LoadedHistory state = now();
    // The scale comes from the differences between draws, while the points
    // are the differences from the mean.
    const DifferenceExtent bounds = positionDifferenceExtent(state.table(), state.range(), ChartSpan, column);
    // The mean is the same meanLine that PositionChart draws as its blue line. The series below
    // subtracts it from each number.
    const int mean = ForecastBand(state.table(), state.range().last).meanLine(column);
    LineChartStyle style = lineStyle({double(bounds.maximum), double(bounds.minimum)}, {1, 1},
                                     PictureBox::palette(1), positionLabelSet(1));
    // The thick red line at 0 marks the mean itself.
    style.extras = linesAcross({0}, 2, Red);
    drawLineChart(*Picture1, positionSeries(state.table(), state.range(), column, mean), state.range(), ChartSpan,
                  style);

    // Each level's number (mean + level) at the right; element 35 - level.
    LabelSet &levels = Picture1->labels(ScaleLabelSet);
    applyLook(levels, {.font = songtiFont(12, true), .color = QColor(192, 0, 0), .kind = TextKind::Scale});
    // Only the levels whose number is a front number are labelled: the scale
    // of outsized cells of a bad file spans far more levels than that.
    const double x = 5.0 * ChartSpan;
    // The levels are clamped so that mean + level stays within 1..35. The work is done in long
    // long so that outsized bounds cannot overflow int. For example, with mean 18 and bounds
    // -10..12 the levels run from -10 to 12, and level -10 labels 8 at element 45.
    const long long lowest = std::max<long long>(bounds.minimum, NumberAttributes::FrontLowest - static_cast<long long>(mean));
    const long long highest = std::min<long long>(bounds.maximum, NumberAttributes::FrontHighest - static_cast<long long>(mean));
    for (long long y = lowest; y <= highest; ++y) {
        const int number = int(mean + y);
        const int element = int(NumberAttributes::FrontHighest - y);
        // The element count starts at 1, so a level whose element would fall below 1 gets no
        // label.
        if (element >= 1)
            levels.show(element, QPointF(x + 4.5, y + 0.3), QString::number(number));
    }
    Picture1->show();
}

void Form27::OmissionChart()
{
    const int column =
        startPositionView(4, QStringLiteral("说明：图中的数字表示各位号码出现的遗漏值,右侧的数字为不同遗漏的号码分布情况，"
                                            "最下面的数字为遗漏值为0的号码"));
    if (!column)
        return;
    const LoadedHistory state = now();
    // The scale runs from 33 at the top down to 0, with no top margin. The red line marks a gap of
    // 10.
    LineChartStyle style = lineStyle({33, 0}, {0, 1}, PictureBox::palette(1), positionLabelSet(1));
    style.extras = linesAcross({10}, 1, Red);
    // The back numbers have no gaps: their points lie at 0.
    const DrawSeries noGaps(state.range().drawCount);
    const DrawSeries &gaps = column <= 5 ? m_gaps.over(state).columns[size_t(column)] : noGaps;
    drawLineChart(*Picture1, gaps, state.range(), ChartSpan, style);

    PictureBox &picture = *Picture1;
    picture.setItemRole(QStringLiteral("omissions"));
    // These are the lists of the period-end omissions read from m_grid, so Displayrecord must have
    // run for the current period.
    const OmissionLists lists = omissionLists(m_grid.PeriodEndOmission);
    const double x = 5.0 * ChartSpan;
    for (int k = 0; k < int(lists.size()); ++k) {
        if (!lists[size_t(k)].isEmpty())
            picture.text({x + 4.5, k + 0.3}, lists[size_t(k)]).textKind = TextKind::Note;
    }
    picture.setItemRole(QString());
    Picture1->show();
}

void Form27::FrequencyChart()
{
    FrequencyChart(now());
}

void Form27::FrequencyChart(const LoadedHistory &state)
{
    // The flag makes the view follower redraw this chart after a state change. Any tab chart
    // clears it again.
    m_frequencyShown = true;
    setExplanation(QStringLiteral("说明：可改变左侧分析的期数来统计不同的期数的号码出现个数"));
    showPicture();
    PictureBox &picture = *Picture1;
    resetChartPicture(picture, false);
    const NumberValues hits = numberHits(state.table(), state.range(), PeriodFirst, PeriodLast);
    const int top = *std::max_element(hits.begin(), hits.end());
    // The height is the largest count plus 10, which leaves room for the count texts and the title
    // above the bars.
    picture.setScale(0, top + 10, 140, -1);
    for (int n = NumberAttributes::FrontLowest; n <= NumberAttributes::FrontHighest; ++n) {
        // Number n's bar spans x = 4n - 3 to 4n - 1. Number 1 gives 1..3 and number 35 gives
        // 137..139, inside the 140-wide scale.
        const double x = 4 * n - 3;
        const int count = hits[size_t(n)];
        // A count of 0 draws no bar, but the number and its 0 are still printed.
        if (count > 0) {
            picture.setItemRole(QStringLiteral("bar"));
            picture.box({x, 0}, {x + 2, double(count)}, Red, true);
        }
        picture.setItemRole(QStringLiteral("number"));
        picture.setCurrentPoint({x - 0.5, 0});
        picture.print(double(n)).textKind = TextKind::Axis;
        picture.setItemRole(QStringLiteral("count"));
        picture.setCurrentPoint({x - 1, count + 1.0});
        // The count names the top of its bar.
        picture.print(double(count)).point = QPointF(x + 1, count);
    }
    picture.setItemRole(QStringLiteral("title"));
    // The title is centred at x = 70, which is half the scale width, 2 below the top.
    picture.text({70, top + 8.0}, state.appTitle(), PictureBox::palette(0), songtiFont(12, true)).textKind =
        TextKind::Note;
    picture.setItemRole(QString());
}

void Form27::TailChart()
{
    const int column =
        startPositionView(3, QStringLiteral("说明：可改变右上侧的箭头来移动图像,除3余数为0的尾数是0 3 6 9,"
                                            "余数为1的尾数是1 4 7,余数为2的尾数是2 5 8。"));
    if (!column)
        return;
    const LoadedHistory state = now();
    const HistoryTable &history = state.table();
    // The chart shows TableRows rows up to RangeLast, and labels each row with its issue text.
    drawTableChart(*Picture1, tailChartLayout(history, column), state.range().last, TableRows,
                   [&history](int row) { return history.issueText(row); });
    showPicture();
}

void Form27::drawTrend()
{
    // ChosenPosition 0 draws the overall chart. TXxs leaves the picture hidden, so it is shown
    // here.
    if (ChosenPosition == 0) {
        TXxs();
        showPicture();
    } else {
        PositionChart(ChosenPosition);
    }
}

void Form27::showGrid()
{
    Picture1->hide();
    MSFlexGrid1->show();
}

void Form27::showOverallChart()
{
    // Clearing the position first makes tab 1's drawTrend take the overall branch.
    ChosenPosition = 0;
    chooseTab(1);
}

void Form27::choosePosition(int column)
{
    ChosenPosition = column;
    chooseTab(1);
}

void Form27::showTrend()
{
    // The chosen position is kept, so this redraws either that position's trend or the overall
    // chart.
    chooseTab(1);
}

// With no position chosen the position views have nothing to chart: the
// overall chart stands in their place.
void Form27::chooseMeanDiff()
{
    chooseTab(ChosenPosition ? 2 : 1);
}

void Form27::chooseTailChart()
{
    chooseTab(ChosenPosition ? 3 : 1);
}

void Form27::chooseOmission()
{
    chooseTab(ChosenPosition ? 4 : 1);
}

void Form27::periodChanged()
{
    // The lists' issues are looked up in the range as it stands, and the
    // frequencies and the grid count the draws the table now holds.
    const LoadedHistory state = now();
    // Both lists' current texts are looked up in the range; if a text cannot be used, that bound
    // falls back to the current period.
    setPeriod(choosePeriod(state.table(), state.range(), Combo1->currentText(), Combo2->currentText(),
                           {PeriodFirst, PeriodLast}));
    MSFlexGrid1->hide();
    // The frequency option is checked, and the frequency chart is drawn for the new period.
    checkViewOption(1); // 频率统计图
    FrequencyChart(state);
    // The grid is rebuilt last and stays hidden, because Displayrecord hides it and the frequency
    // chart is now the one on view.
    Displayrecord(state);
}
