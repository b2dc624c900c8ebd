/*
 * Builds the neighbour-difference window: a static frame, four tabs over one grid and one picture,
 * and the query and pair-step actions. Every step reads NeighbourDiffFigures through m_figures for
 * the current state, except sjlb, which reads the figures at load. Up and down move SubSeries
 * through the position pairs, whose bounds the constructor sets from the front count. Wczs, xb and
 * query follow SubSeries. Wchzs lends MostFrequentSum to the sum chart style, and any state change
 * resets that sum to 0.
 */
#include "analysis/neighbourdiff/Form28.h"

#include "analysis/neighbourdiff/NeighbourDiffViews.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"

namespace {
// One attribute name serves the text shown by tabs 1 and 2 and the second header of the query
// table.
const QString AttributeName = QStringLiteral("邻位差");

const FrameConfig &neighbourDiffFrame()
{
    static const QColor padBack(128, 128, 255);
    static const FrameConfig config{
        .title = "邻位差走势",
        .queryBar = {.frame = {"Frame1", {600, 0, 8415, 615}},
                     .label = {"Label8", {120, 240, 840, 375}},
                     .labelText = "位差",
                     .valueBoxes = {{{"Text1", {960, 120, 495, 375}}}},
                     .fromLabel = {"Label9", {1560, 240, 480, 375}},
                     .startList = {"Combo1", {2040, 240, 1215, 330}},
                     .toLabel = {"Label6", {3330, 240, 735, 375}},
                     .endList = {"Combo2", {4080, 240, 1215, 330}},
                     .appearedLabel = {"Label11", {5340, 240, 1095, 375}},
                     .counter = {"Digital1", {6480, 120, 570, 360}},
                     .timesLabel = {"Label10", {7080, 240, 240, 375}},
                     .button = {"查询", {7320, 120, 855, 375}}},
        .selector = {.strip = {"TabStrip1", {600, 720, 8415, 6615}},
                     .tabs = {"数据表", "邻位差走势", "邻位差和走势", "最大邻位差走势"}},
        .sideTable = {"MSFlexGrid2", {9120, 1080, 2655, 2895}},
        .hint = {},
        .arrowPad = {.frame = {},
                     .up = {{"up", {9840, 6600, 975, 375}}},
                     .down = {{"down", {9840, 6960, 975, 375}}, "可按PageDown"},
                     .left = {{"left", {9120, 6600, 615, 735}}, "可按字母A"},
                     .right = {{"right", {10920, 6600, 615, 735}}},
                     .upDownBack = padBack,
                     .leftRightBack = padBack},
        .explanation = {"Label12", {600, 7440, 8415, 975}},
        .explanationText = "说明：邻位差是指相邻号码之差,单击数据表头可实现排序",
        .explanationFont = {10.5, false},
        .sideTableSortTrigger = FlexGrid::SortTrigger::HeaderClick,
        .dataListSortTrigger = FlexGrid::SortTrigger::HeaderClick,
        // Left counts on below 0 (nothing drawn); right holds the span at
        // DrawCount - 1 once the history has 40 draws.
        .chartSpan = {.lowest = std::nullopt,
                      .upper = {{.of = SpanBound::DrawCount, .less = 1, .from = 40}},
                      .upperClamps = true},
        .upDown = UpDownSteps::SubSeries,
        .subSeries = {.first = 1, .last = 4, .atLoad = 1},
        .keys = {{Qt::Key_A, FrameKey::Left},
                 {Qt::Key_D, FrameKey::Right},
                 {Qt::Key_W, FrameKey::Up},
                 {Qt::Key_S, FrameKey::Down}},
        .query = {.missingStart = MissingStart::RowZero, .markedColumns = 8},
        // No view counts as chosen until a tab is clicked.
        .initialViewMode = 0,
    };
    return config;
}
}

Form28::Form28(const HistorySource &source, QWidget *parent) : AnalysisWindow(source, neighbourDiffFrame(), parent)
{
    setObjectName(QStringLiteral("Form28"));
    // With five front numbers, the pairs run from 1 to 4. std::max keeps the upper bound at 1 or
    // more, so the bounds never invert when the front count is 0 or 1.
    setSubSeriesBounds(1, std::max(atLoad().frontCount() - 1, 1));

    MSFlexGrid1 = addView<FlexGrid>(QStringLiteral("MSFlexGrid1"));
    setDataList(MSFlexGrid1);
    Picture1 = addView<PictureBox>(QStringLiteral("Picture1"));
    setTabs({
        {.view = MSFlexGrid1,
         .draw = [this] { refillDataList([this] { sjlb(); }); },
         .then = [this] { setAttributeText(AttributeName); }},
        {.view = Picture1,
         .draw = [this] { Wczs(); },
         .then = [this] {
             // The side table of the chosen pair is built after its chart, from the same
             // SubSeries.
             xb();
             setAttributeText(AttributeName);
         },
         .redrawOn = RedrawOnSpan | RedrawOnStep},
        {.view = Picture1, .draw = [this] { Wchzs(); }, .redrawOn = RedrawOnSpan},
        {.view = Picture1, .draw = [this] { maximumChart(); }, .redrawOn = RedrawOnSpan},
    });
    // A pair step rebuilds the side table only while ViewMode is 2. In any other mode, the table
    // keeps what it had.
    setActions({.query = [this] { query(); },
                .subSeriesChanged = [this] {
                    if (ViewMode == 2)
                        xb();
                }});

    // Load.
    Picture1->hide();
    // The title starts as "1-2位", matching the first pair that SubSeries starts on.
    Picture1->labels(NeighbourDiffViews::TitleLabel).setText(0, pairText(1));
    fillIssueLists();
    setRowLabels(*Picture1, {NeighbourDiffViews::ValueLabels});
    // The data list is filled while still hidden and is shown only afterwards.
    sjlb();
    MSFlexGrid1->show();
    // The sum lined out belongs to the figures it was found in.
    followState([this](const LoadedHistory &) { MostFrequentSum = 0; });
}

void Form28::sjlb()
{
    placeOnTabArea(MSFlexGrid1);
    const NeighbourDiffFigures &f = m_figures.over(atLoad());
    DataListSpec layout;
    layout.scrollBars = FlexGrid::ScrollBars::Both;
    layout.columns = {issueColumn(atLoad().table(), QStringLiteral("期数"), 1000), drawTextColumn(atLoad().table())};
    // There is one column per pair, so five front numbers give "1-2位" through "4-5位". The sum and
    // maximum columns follow.
    for (int p = 1; p <= f.pairCount(); ++p)
        layout.columns.push_back(seriesColumn(pairText(p), 800, f.pair(p)));
    layout.columns.push_back(seriesColumn(QStringLiteral("邻位差和"), 1000, f.NeighbourDiffSums));
    layout.columns.push_back(seriesColumn(QStringLiteral("最大邻位差"), 1000, f.NeighbourDiffMaxima));
    fillDataList(*MSFlexGrid1, layout, atLoad().range());
}

void Form28::Wczs()
{
    // The state is copied once, so the series, the range and the value box all come from the same
    // draw state.
    const LoadedHistory state = now();
    placeOnTabArea(Picture1);
    const DrawSeries &series = m_figures.over(state).pair(SubSeries);
    // Without a current draw the box has no value to show.
    setValueBoxText(1, series.text(state.range().last));
    // The chart style carries the chosen pair's caption as its title.
    drawLineChart(*Picture1, series, state.range(), ChartSpan, NeighbourDiffViews::pairChartStyle(pairText(SubSeries)));
}

void Form28::Wchzs()
{
    const LoadedHistory state = now();
    placeOnTabArea(Picture1, {.heightLess = 400});
    const NeighbourDiffFigures &f = m_figures.over(state);
    // MostFrequentSum is passed by reference. The style's extras overwrite it only when the
    // chart's value range holds a sum that more than one draw has; otherwise the last value is
    // drawn again.
    drawLineChart(*Picture1, f.NeighbourDiffSums, state.range(), ChartSpan,
                  NeighbourDiffViews::sumChartStyle(f, MostFrequentSum));
}

void Form28::maximumChart()
{
    const LoadedHistory state = now();
    placeOnTabArea(Picture1);
    drawLineChart(*Picture1, m_figures.over(state).NeighbourDiffMaxima, state.range(), ChartSpan,
                  NeighbourDiffViews::maximumChartStyle());
}

void Form28::xb()
{
    const LoadedHistory state = now();
    // The follow-up table is built from the chosen pair's differences over the current range.
    showFollowUpTable(sideTableGrid(), {QStringLiteral("邻位差种类"), 1000, 2000},
                      followUp(m_figures.over(state).pair(SubSeries), state.range()));
}

void Form28::query()
{
    // The query counts the chosen pair's difference in the current state, not in the load-time
    // figures.
    runValueBoxQuery(m_figures.over(now()).pair(SubSeries),
                     {{QStringLiteral("种类"), AttributeName, QStringLiteral("次数"), QStringLiteral("百分比")},
                      {500, 800, 500, 700},
                      true});
}
