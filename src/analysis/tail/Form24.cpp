/*
 * Builds the tail-digit window. A static config describes its controls, tabs and chart-span
 * stepping. The constructor adds the views, the rate bars and the side controls, binds each tab to
 * its drawing step, then fills the load-time views. Statistics come from m_figures.over(state):
 * the data list reads the load state, while the charts, follow-up tables and queries read now().
 * Text2 follows the current draw's tails until the user edits it.
 */
#include "analysis/tail/Form24.h"

#include "windowkit/DistributionGrid.h"
#include "windowkit/SideTables.h"
#include "windowkit/compute/FollowUp.h"
#include "analysis/tail/TailViews.h"
#include "common/NumberText.h"
#include "platform/DigitDisplay.h"
#include "platform/FlexGrid.h"
#include "platform/ImageBar.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {
// The views the left and right arrows step ChartSpan in two draws at a time.
const ViewSet TwoDrawSteps{3, 4, 5, 8, 9};
// The data-list columns a query highlights (重尾个数 keeps its colour).
constexpr int MarkedColumns = 7;

// Left to right the bars of 30, 20 and 10 draws: Image1(5), (4), (0),
// labelled by Label10(1), (3), (2).
constexpr int RateBarIndex[] = {5, 4, 0};
constexpr int RateLabelIndex[] = {1, 3, 2};

using Kind = ExtraControl::Kind;

// Beside the views: the frame of the rate bars and their labels (the window
// adds the bars), the tails to combine and their button, the box that shows
// the counts on the overall chart, and the boxes "除去尾数0" .. "除去尾数9",
// which change nothing any view reads.
std::vector<ExtraControl> tailExtraControls()
{
    // Frame1 is listed first; the three labels after it name it as their container.
    std::vector<ExtraControl> extras{{.kind = Kind::Frame, .place = {"Frame1", {9120, 3000, 2535, 1695}}}};
    // Label i sits at x 360, 840 and 1320, 480 twips apart like the bars added at 480 + 480i. All
    // three show "30" until Wszs writes their rates.
    for (int i = 0; i < 3; ++i)
        extras.push_back({.place = {QStringLiteral("Label10_%1").arg(RateLabelIndex[i]), {360 + 480 * i, 120, 480, 255}},
                          .text = "30",
                          .within = "Frame1"});
    extras.push_back({.kind = Kind::TextBox, .place = {"Text2", {9120, 5040, 1215, 375}}});
    extras.push_back({.kind = Kind::Button,
                      .place = {"尾数组合分析", {10440, 5040, 1335, 375}},
                      .text = "尾数组合分析",
                      .toolTip = "尾数组合分析可对任意组合尾数的个数进行分析，在各尾数之间用逗号隔开"});
    extras.push_back({.kind = Kind::CheckBox,
                      .place = {"显示号码", {9360, 5760, 2295, 255}},
                      .text = "显示综合走势个数",
                      .font = {9, true},
                      .color = {255, 0, 0}});
    // Each tail gets one box, 1170 twips to the right of the previous one: tail 0 at x 120, tail 1
    // at 1290.
    for (int t = 0; t < TailFigures::Tails; ++t)
        extras.push_back({.kind = Kind::CheckBox,
                          .place = {QStringLiteral("Check1_%1").arg(t), {120 + 1170 * t, 7560, 1095, 255}},
                          .text = QStringLiteral("除去尾数%1").arg(t)});
    return extras;
}

const FrameConfig &tailFrame()
{
    // Built once and shared by every window of this class, so tailExtraControls runs only once.
    static const FrameConfig config{
        .title = "尾数分析",
        .queryBar = {.frame = {"Frame2", {120, 0, 8895, 615}},
                     .label = {"Label8", {120, 240, 495, 375}},
                     .labelText = "尾数",
                     .valueBoxes = {ValueBox{{"Text1", {600, 120, 495, 375}}, "0"}},
                     .fromLabel = {"Label9", {1140, 240, 975, 375}},
                     .fromText = "的数字从",
                     .startList = {"Combo1", {2100, 180, 1335, 375}},
                     .toLabel = {"Label7", {3480, 240, 540, 375}},
                     .endList = {"Combo2", {4020, 180, 1335, 375}},
                     .appearedLabel = {"Label12", {5400, 240, 1095, 375}},
                     .counter = {"Digital1", {6540, 120, 570, 360}},
                     .timesLabel = {"Label10_0", {7140, 240, 375, 375}},
                     .button = {"查询", {7680, 120, 855, 375}}},
        .selector = {.strip = {"TabStrip1", {120, 600, 8895, 6735}},
                     .tabs = {"数据列表", "同尾组数", "各尾数走势", "异尾个数", "尾数和", "综合走势", "分布图", "重尾走势"},
                     // View 8 is the chart of the button 尾数组合分析.
                     .tabViews = {1, 2, 3, 4, 5, 6, 7, 9}},
        .sideTable = {"MSFlexGrid2", {9120, 120, 2655, 2295}},
        .hint = {"Label16", {9120, 2520, 2655, 615}},
        .hintText = {},
        .arrowPad = {.frame = {"Frame3", {9120, 6000, 2655, 1335}}},
        .explanation = {},
        .extraControls = tailExtraControls(),
        .sideTableSortTrigger = FlexGrid::SortTrigger::HeaderClick,
        .dataListSortTrigger = FlexGrid::SortTrigger::HeaderClick,
        // On the data list and 同尾组数 one draw a press: left below 0 jumps
        // to 2, right holds at DrawCount - 1 once the history has 40 draws.
        .chartSpan = {.lowest = 0,
                      .jumpTo = 2,
                      .upper = {{.of = SpanBound::DrawCount, .less = 1, .from = 40}},
                      .upperClamps = true,
                      .leftIn = {1, 2},
                      .rightIn = {1, 2}},
        // On the other line charts two draws a press, on either side of 0 ..
        // RangeLast; outside it the span changes and nothing is drawn.
        .otherChartSpans = {{.step = 2,
                             .lowest = std::nullopt,
                             .upper = {},
                             .quietAbove = SpanBound{.of = SpanBound::RangeLast},
                             .leftIn = TwoDrawSteps,
                             .rightIn = TwoDrawSteps}},
        .upDown = UpDownSteps::SubSeries,
        .subSeries = {.first = 0, .last = TailFigures::Tails - 1, .atLoad = 0},
        .keys = {},
        .query = {.missingStart = MissingStart::RangeFirst,
                  .markedColumns = MarkedColumns,
                  .zeroNextValue = ZeroNextValue::Unlisted},
        // No view counts as chosen until a tab is clicked.
        .initialViewMode = 0,
    };
    return config;
}

QString followUpHint(const QString &series)
{
    return QStringLiteral("说明：上表为%1最后两期在历史上下期的出现情况").arg(series);
}

// Index i matches RateBarIndex and RateLabelIndex: rateBars[0] and rateLabels[0] show the 30-draw
// rate.
constexpr int RecentSpans[] = {30, 20, 10};
}

Form24::Form24(const HistorySource &source, QWidget *parent) : AnalysisWindow(source, tailFrame(), parent)
{
    setObjectName(QStringLiteral("Form24"));

    MSFlexGrid1 = addView<FlexGrid>(QStringLiteral("MSFlexGrid1"));
    setDataList(MSFlexGrid1);
    MSFlexGrid3 = addView<FlexGrid>(QStringLiteral("MSFlexGrid3"));
    Picture1 = addView<PictureBox>(QStringLiteral("Picture1"));
    Picture2 = addView<PictureBox>(QStringLiteral("Picture2"));

    // Frame1 is created by the base from the extra-control list. The bars are added inside it at x
    // 480, 960 and 1440, each under its label.
    auto *Frame1 = extraControl<QFrame>(QStringLiteral("Frame1"));
    for (int i = 0; i < 3; ++i) {
        rateBars[size_t(i)] = new ImageBar(Frame1);
        rateBars[size_t(i)]->setObjectName(QStringLiteral("Image1_%1").arg(RateBarIndex[i]));
        rateBars[size_t(i)]->place(480 + 480 * i, 480, 135, 2250);
        rateLabels[size_t(i)] = extraControl<QLabel>(QStringLiteral("Label10_%1").arg(RateLabelIndex[i]));
    }

    tailList = extraControl<QLineEdit>(QStringLiteral("Text2"));
    // The button only switches to view 8. combinationChart reads Text2 again each time it draws.
    connect(extraControl<QPushButton>(QStringLiteral("尾数组合分析")), &QPushButton::clicked, this,
            [this] { showView(8); });

    showCountsBox = extraControl<QCheckBox>(QStringLiteral("显示号码"));
    connect(showCountsBox, &QCheckBox::clicked, this, &Form24::countsToggled);

    // The entries are views 1 to 9 in order. Views 2, 3 and 4 match the cases of xb1, view 6 is
    // the one countsToggled checks, and view 8, the combination chart, has no tab.
    setTabs({
        {.view = MSFlexGrid1},
        {.view = Picture1,
         .draw = [this] { TXxs(now()); },
         .then = [this] { xb1(); },
         .redrawOn = RedrawOnSpan,
         .hint = followUpHint(QStringLiteral("同尾组数"))},
        {.view = Picture1,
         .draw = [this] { Wszs(now()); },
         .then = [this] { xb1(); },
         .redrawOn = RedrawOnSpan | RedrawOnStep,
         .hint = followUpHint(QStringLiteral("各尾数"))},
        {.view = Picture1,
         .draw = [this] { TXxs_yw(now()); },
         .then = [this] { xb1(); },
         .redrawOn = RedrawOnSpan,
         .hint = followUpHint(QStringLiteral("异尾个数"))},
        {.view = Picture1,
         .draw = [this] { Wsh_zx(now()); },
         .then = [this] { QueryLatest(); },
         .redrawOn = RedrawOnSpan},
        {.view = Picture2, .draw = [this] { Zh_zs(now()); }},
        {.view = MSFlexGrid3, .fill = [this] { fbt(); }},
        {.view = Picture1, .draw = [this] { combinationChart(); }, .redrawOn = RedrawOnSpan},
        {.view = Picture1, .draw = [this] { CW_zs(now()); }, .redrawOn = RedrawOnSpan},
    });
    setActions({.query = [this] { tailQuery(); },
                .subSeriesChanged = [this] {
                    // Only view 3's follow-up table depends on the selected tail. Its chart is
                    // redrawn through RedrawOnStep.
                    if (ViewMode == 3)
                        xb1();
                }});

    // Load.
    Picture1->hide();
    Picture2->hide();
    MSFlexGrid3->hide();
    fillIssueLists();
    setRowLabels(*Picture1, {TailViews::ValueLabels});
    // The load state's statistics are computed before the steps that read them: the tail list, the
    // data list and the grid.
    jsgc();
    followTailList();
    sjlb();
    fbt();
    MSFlexGrid1->show();
}

void Form24::jsgc()
{
    // Calls over only for its effect on m_figures; the returned figures are not used here.
    m_figures.over(atLoad());
}

void Form24::followTailList()
{
    // The tails are those of the range's last row, the current draw.
    const auto tailsOf = [this](const LoadedHistory &state) {
        return tailListText(m_figures.over(state), state.range().last);
    };
    tailList->setText(tailsOf(atLoad()));
    // Records what the window itself wrote, so that a change made by the user can be told apart.
    m_writtenTailList = tailList->text();
    followState([this, tailsOf](const LoadedHistory &state) {
        // If the window wrote "1,3,5" and the user changed it to "2,4", later state changes leave
        // the box alone.
        if (tailList->text() != m_writtenTailList)
            return;
        tailList->setText(tailsOf(state));
        m_writtenTailList = tailList->text();
    });
}

void Form24::sjlb()
{
    placeOnTabArea(MSFlexGrid1);
    const TailFigures &f = m_figures.over(atLoad());
    DataListSpec layout;
    layout.scrollBars = FlexGrid::ScrollBars::Both;
    // Grid row r holds draw row r.
    layout.rows = {.placement = DrawRows::Placement::ByDrawRow, .endAtRangeLast = true};
    layout.columns = {issueColumn(atLoad().table(), QStringLiteral("期数"), 1000),
                      drawTextColumn(atLoad().table()),
                      // The longest groups, " [ 13  23  33 ]  [ 14  24 ] ", take 28 characters.
                      {QStringLiteral("同尾数"), 2625, [&f](int row) { return f.sameTailText(row); }},
                      seriesColumn(QStringLiteral("同尾组数"), std::nullopt, f.SameTailGroups),
                      {QStringLiteral("尾数分布"), 1500, [&f](int row) { return f.distinctTailText(row); }},
                      seriesColumn(QStringLiteral("相异个数"), std::nullopt, f.DistinctTailCount),
                      seriesColumn(QStringLiteral("尾数和"), std::nullopt, f.TailSum),
                      seriesColumn(QStringLiteral("重尾个数"), std::nullopt, f.RepeatedTails)};
    fillDataList(*MSFlexGrid1, layout, atLoad().range());
}

void Form24::fbt()
{
    placeOnTabArea(MSFlexGrid3, {.extraWidth = 100});
    // now() is read once, so the figures, the table and the range all come from the same state.
    const LoadedHistory state = now();
    fillDistributionGrid(*MSFlexGrid3, TailViews::distributionGridSpec(m_figures.over(state)), state.table(),
                         state.range());
}

void Form24::xb1()
{
    const LoadedHistory state = now();
    const AnalysisRange &range = state.range();
    const TailFigures &figures = m_figures.over(state);
    // Views other than 2, 3 and 4 leave the side table as it is.
    switch (ViewMode) {
    case 2:
        showFollowUpTable(sideTableGrid(), {QStringLiteral("同尾种类")}, followUp(figures.SameTailGroups, range));
        break;
    case 3: {
        // The pairs of numbers of the tail above the follow-up rows.
        FollowUpTableStyle style{QStringLiteral("尾数"), 800, 1000};
        style.emptyColumnWidths = {600};
        // One leading row per pair of the selected tail. A zero count shows as an empty cell
        // rather than "0".
        for (const TailPairRow &pair : tailPairRows(state.table(), range, SelectedTail()))
            style.leadingRows.emplace_back(pair.label, pair.count ? QString::number(pair.count) : QString());
        showFollowUpTable(sideTableGrid(), style, followUp(figures.tailCounts(SelectedTail()), range));
        break;
    }
    case 4:
        showFollowUpTable(sideTableGrid(), {QStringLiteral("异尾种类")},
                          followUp(figures.DistinctTailCount, range));
        break;
    default:
        break;
    }
}

// Every line chart is drawn on Picture1. The extent the chart returns gives the maximum and
// minimum labels.
void Form24::drawLine(const DrawSeries &series, const AnalysisRange &range, int chartSpan,
                      const LineChartStyle &style)
{
    placeOnTabArea(Picture1);
    TailViews::showExtent(*Picture1, drawLineChart(*Picture1, series, range, chartSpan, style).extent);
}

void Form24::TXxs(const LoadedHistory &state)
{
    drawLine(m_figures.over(state).SameTailGroups, state.range(), ChartSpan, TailViews::groupChartStyle());
}

void Form24::Wszs(const LoadedHistory &state)
{
    const int t = SelectedTail();
    const TailFigures &figures = m_figures.over(state);
    drawLine(figures.tailCounts(t), state.range(), ChartSpan, TailViews::tailChartStyle());
    TailViews::showTitle(*Picture1, QStringLiteral("尾数为%1走势图").arg(t));
    // RecentRate: front numbers of the tail per draw, in percent, over the
    // newest draws of the range, which the chart ends on.
    for (size_t i = 0; i < rateBars.size(); ++i) {
        const int span = RecentSpans[i];
        const double rate = recentTailHits(figures, state.range(), t, span) * 100.0 / span;
        rateLabels[i]->setText(u' ' + QString::number(int(std::floor(rate))) + u'%');
        rateBars[i]->setPercent(rate);
    }
}

void Form24::TXxs_yw(const LoadedHistory &state)
{
    drawLine(m_figures.over(state).DistinctTailCount, state.range(), ChartSpan, TailViews::distinctChartStyle());
}

void Form24::Wsh_zx(const LoadedHistory &state)
{
    drawLine(m_figures.over(state).TailSum, state.range(), ChartSpan, TailViews::sumChartStyle());
}

void Form24::CW_zs(const LoadedHistory &state)
{
    drawLine(m_figures.over(state).RepeatedTails, state.range(), ChartSpan, TailViews::repeatChartStyle());
}

void Form24::combinationChart()
{
    const LoadedHistory state = now();
    // The counts come from Text2 as it reads now, so an edited list takes effect at the next
    // drawing.
    const DrawSeries counts = tailCombinationCounts(state.table(), state.range(), tailList->text());
    // This chart has no stop at 40 draws: its span never reaches before the
    // range.
    drawLine(counts, state.range(), std::min(ChartSpan, state.range().span()), TailViews::combinationChartStyle());
    TailViews::showTitle(*Picture1, QStringLiteral("尾数为") + tailList->text() + QStringLiteral("走势图"));
}

void Form24::Zh_zs(const LoadedHistory &state)
{
    placeOnTabArea(Picture2);
    const TailFigures &figures = m_figures.over(state);
    // The number of count boxes placed is kept for countsToggled, which shows or hides boxes 1 to
    // this count.
    ValueLabelCount = drawBandChart(*Picture2, TailViews::bandChartLayout(state.table(), figures), state.range().last,
                                    [&figures](int tail, int row) { return figures.tailCounts(tail).number(row); });
}

void Form24::countsToggled()
{
    // The count boxes belong to the band chart of view 6; in other views the box has no effect.
    if (ViewMode != 6)
        return;
    LabelSet &counts = Picture2->labels(TailViews::CountLabels);
    if (showCountsBox->isChecked())
        counts.showRange(1, ValueLabelCount);
    else
        counts.hideRange(1, ValueLabelCount);
}

void Form24::tailQuery()
{
    // A value outside 0 .. Tails - 1 makes the predicate reject every row, so the query only
    // clears the previous highlight.
    const int t = intFromText(valueBoxText(1));
    const bool isTail = t >= 0 && t < TailFigures::Tails;
    // Each query starts from no rows: the previous query's highlight comes
    // off and its rows are dropped, so pressing twice finds the same rows.
    // Its marks are its own: the tail-sum query's rows keep theirs.
    const LoadedHistory state = now();
    const HistoryTable &history = state.table();
    // The predicate captures the history by reference; it is used only within this call.
    runQuery([&history, t, isTail](int row) { return isTail && tailRepeatsInDraw(history.draw(row), t); }, {},
             {.endRow = EndRow::Included, .marks = &m_tailQueryMarks});
    // An out-of-range entry records 10, the same value as no query.
    LastQueryTail = isTail ? t : 10;
}

void Form24::QueryLatest()
{
    // Only the tail sums of the state as it stands are queried.
    const DrawSeries &sums = m_figures.over(now()).TailSum;
    // Cx_Gl1 runs only when the latest query returns a result.
    if (const auto result = runLatestQuery([&sums](int row) { return QueryValue(sums.value(row)); }))
        Cx_Gl1(*result);
}

void Form24::Cx_Gl1(const QueryResult &result)
{
    showNextValues(result, NextValueTableStyle::forLatest(QStringLiteral("尾数和")));
    setHint(QStringLiteral("说明：上表数据的本期尾数和在以往开奖号码下期的分布情况；单击表头可排序"));
}
