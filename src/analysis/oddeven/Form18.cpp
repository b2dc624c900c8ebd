/*
 * Builds the odd/even window: a static frame, six tabs over three grids and two pictures, and the
 * ratio query, all reading OddEvenFigures through m_figures. The data list reads the figures at
 * load; the other views read the current state. At load, the constructor hides every view but the
 * data list, binds value box 1 to the current draw's ratio, and fills the data list, the odd/even
 * distribution grid and the position grid. It then shows the data list. Choosing the ratio chart
 * swaps in the letter key and builds the odd-count follow-up table. Each sum tab lists the latest
 * next values of its sums.
 */
#include "analysis/oddeven/Form18.h"

#include "windowkit/DistributionGrid.h"
#include "windowkit/LineChart.h"
#include "windowkit/SideTables.h"
#include "windowkit/TableChart.h"
#include "common/NumberAttributes.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <QLabel>

namespace {

// This key replaces the explanation text once the ratio chart tab has been chosen.
const QString OddEvenLetterKey = QStringLiteral("说明：奇偶特征中：A-5：0;B-4：1;C-3：2;D-2：3;E-1：4;F-0：5");

const FrameConfig &oddEvenFrame()
{
    static const FrameConfig config{
        .title = "奇偶分析",
        .queryBar =
            {
                .frame = {"Frame3", {120, 0, 8655, 615}},
                .label = {"Label1", {120, 240, 735, 375}},
                .labelText = "奇偶比",
                .valueBoxes = {{{"Text1", {960, 240, 735, 315}}}},
                .valueColor = {192, 0, 0},
                .valueFont = {10.5, true},
                .fromLabel = {"fromLabel", {1740, 240, 375, 375}},
                .startList = {"Combo1", {2160, 240, 1215, 375}},
                .toLabel = {"toLabel", {3420, 240, 555, 375}},
                .endList = {"Combo2", {3960, 240, 1215, 375}},
                .appearedLabel = {"appearedLabel", {5220, 240, 1095, 375}},
                .counter = {"Digital1", {6360, 180, 570, 360}},
                .timesLabel = {"timesLabel", {6960, 240, 255, 375}},
                .button = {"查询", {7200, 120, 1095, 375}},
            },
        .selector = {.strip = {"TabStrip1", {120, 720, 8655, 6615}},
                     .tabs = {"数据列表", "奇偶走势", "分布图", "奇数和", "偶数和", "位码分析"}},
        .sideTable = {"MSFlexGrid2", {9000, 1080, 2895, 3975}},
        .hint = {"Label2", {9120, 5160, 2535, 735}},
        .hintText = "说明：上表数据的最近两期奇数个数在以往开奖号码下期的分布情况；单击表头可排序",
        .hintFont = {9, false},
        .arrowPad = {.frame = {"Frame1", {9120, 6000, 2775, 1335}}},
        .explanation = {"Label8", {240, 7440, 11535, 615}},
        .explanationText = "说明：奇数号码为：1,3,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33,35" + QString(51, u' ')
                           + "偶数号码为：2,4,6,8,10,12,14,16,18,20,22,24,26,28,30,32,34",
        .explanationFont = {9, false},
        // Charts of the latest 40 draws at most; right stops at the current
        // draw and, once the history holds 40 draws, one short of it.
        .chartSpan = {.loadCap = SpanPolicy::LoadCap::RangeLast,
                      .upper = {{SpanBound::RangeLast}, {SpanBound::DrawCount, 1, 40}}},
        .tableRows = {.loadCappedAtRangeLast = true},
        // Ratio texts always get their row; a next sum of 0 (none) only
        // counts among the hits.
        .query = {.zeroNextValue = ZeroNextValue::Unlisted},
    };
    return config;
}

// The sum charts: floor 1; the y range over the chart's rows, or over every
// row from row 1 while the chart starts at row 40 or earlier; a dotted
// green guide at each value but the current draw's.
LineChartStyle oddEvenSumStyle(double margin, bool flatTo100)
{
    // The style starts from LineChartStyle's defaults, and only the fields below are changed.
    LineChartStyle style;
    style.extent.scan = LineChartStyle::Extent::Scan::FromRow1UpTo40;
    style.scale.margin = margin;
    // Only the even-sum chart, with flatTo100 true, sets whenFlat. The odd-sum chart leaves it
    // unset.
    if (flatTo100)
        style.whenFlat = LineChartStyle::FlatExtent{};
    style.guides = {.atCurrent = false, .color = QColor(0, 100, 0)};
    // The value labels go into Label23, the label set that the constructor registers as Picture1's
    // row labels.
    style.labels = LineChartStyle::ValueLabels{
        .set = QStringLiteral("Label23"), .offset = {0.5, 0.2}, .look = {.font = songtiFont(12, true)}};
    return style;
}

}

Form18::Form18(const HistorySource &source, QWidget *parent) : AnalysisWindow(source, oddEvenFrame(), parent)
{
    setObjectName(QStringLiteral("Form18"));

    MSFlexGrid1 = addView<FlexGrid>(QStringLiteral("MSFlexGrid1"));
    setDataList(MSFlexGrid1);
    MSFlexGrid3 = addView<FlexGrid>(QStringLiteral("MSFlexGrid3"));
    MSFlexGrid4 = addView<FlexGrid>(QStringLiteral("MSFlexGrid4"));
    Picture1 = addView<PictureBox>(QStringLiteral("Picture1"));
    // Label6 is a child of Picture1 at its top left. Both sum tabs draw on Picture1, and sumChart
    // rewrites this title for each.
    Label6 = new QLabel(Picture1);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setFont(songtiFont(12, true));
    Label6->move(0, 0);
    Picture2 = addView<PictureBox>(QStringLiteral("Picture2"));

    setTabs({
        {.view = MSFlexGrid1},
        {.view = Picture2,
         .draw = [this] { xxzs_jx(); },
         .then =
             [this] {
                 setExplanation(OddEvenLetterKey);
                 xb();
             },
         .redrawOn = RedrawOnRows,
         .hint = config().hintText},
        {.view = MSFlexGrid3, .fill = [this] { fbt(); }},
        {.view = Picture1,
         .draw = [this] { Js_sum(); },
         .then = [this] { showLatestNextValues(QStringLiteral("奇数和"), m_figures.over(now()).OddSums); },
         .redrawOn = RedrawOnSpan},
        {.view = Picture1,
         .draw = [this] { Os_sum(); },
         .then = [this] { showLatestNextValues(QStringLiteral("偶数和"), m_figures.over(now()).EvenSums); },
         .redrawOn = RedrawOnSpan},
        {.view = MSFlexGrid4, .fill = [this] { WmZs(); }},
    });
    // The query action is the only one set. This window has no pair or step action.
    setActions({.query = [this] { query(); }});

    // Load.
    Picture1->hide();
    MSFlexGrid4->hide();
    MSFlexGrid3->hide();
    Picture2->hide();
    fillIssueLists();
    setRowLabels(*Picture1, {QStringLiteral("Label23")});

    // The value box is bound before the views are filled, so it already shows the current draw's
    // ratio at load.
    JxGc();
    Displayrecord();
    fbt();
    WmZs();
    MSFlexGrid1->show();
}

void Form18::JxGc()
{
    followValueBox(1, [this](const LoadedHistory &state) {
        // For each new state, box 1 shows the ratio text of that state's last draw in range.
        return m_figures.over(state).OddEvenRatios.text(state.range().last);
    });
}

void Form18::Displayrecord()
{
    placeOnTabArea(MSFlexGrid1);
    const OddEvenFigures &f = m_figures.over(atLoad());
    DataListSpec layout;
    layout.scrollBars = FlexGrid::ScrollBars::Both;
    layout.columns = {issueColumn(atLoad().table(), QStringLiteral("期号"), std::nullopt),
                      drawTextColumn(atLoad().table()),
                      textsColumn(QStringLiteral("奇数号码"), 1500, f.OddTexts),
                      textsColumn(QStringLiteral("偶数号码"), 1500, f.EvenTexts),
                      textsColumn(QStringLiteral("奇偶比"), 1000, f.OddEvenRatios),
                      seriesColumn(QStringLiteral("出现次数"), std::nullopt, f.RatioFrequency),
                      textsColumn(QStringLiteral("奇偶特征"), 1700, f.OddEvenPatterns),
                      seriesColumn(QStringLiteral("出现次数"), std::nullopt, f.PatternFrequency),
                      seriesColumn(QStringLiteral("奇数和"), std::nullopt, f.OddSums),
                      seriesColumn(QStringLiteral("偶数和"), std::nullopt, f.EvenSums)};
    // The list uses the load-time range and figures, matching the columns built above.
    fillDataList(*MSFlexGrid1, layout, atLoad().range());
}

void Form18::fbt()
{
    placeOnTabArea(MSFlexGrid3, {.extraWidth = 100});
    const LoadedHistory state = now();
    // The odd/even split goes through the shared position-pair grid, with odd as the tested
    // attribute and a column width of 600.
    fillDistributionGrid(*MSFlexGrid3,
                         positionPairGridSpec(state.table(), {QStringLiteral("奇"), QStringLiteral("偶"),
                                                        NumberAttributes::isOdd, 600, QColor(0, 0, 0)}),
                         state.table(), state.range());
}

void Form18::WmZs()
{
    placeOnTabArea(MSFlexGrid4, {.extraWidth = 100});
    DistributionGridSpec layout;
    layout.headers << QStringLiteral("期数");
    // The header row is "期数" followed by "第1位" through "第5位", one column per position.
    for (int k = 1; k <= 5; ++k)
        layout.headers << QStringLiteral("第%1位").arg(k);
    layout.valueWidth = 800;
    // With no miss counts and no totals row, the grid shows only the drawn numbers themselves.
    layout.countMisses = false;
    layout.totalsRow = false;
    const LoadedHistory state = now();
    const HistoryTable &history = state.table();
    // Every cell is a hit and shows the table's own text for that row and position.
    layout.hit = [&history](int row, int column) -> std::optional<QString> { return history.text(row, column); };
    layout.hitLook = [&history](int row, int column) -> DistributionGridSpec::CellLook {
        const int n = history.number(row, column);
        // Only odd front numbers get the special look. Even numbers, and values outside the front
        // range, keep the default.
        if (NumberAttributes::isFrontNumber(n) && NumberAttributes::isOdd(n))
            return {QColor(0, 0, 255), QColor(255, 255, 255), false};
        return {};
    };
    fillDistributionGrid(*MSFlexGrid4, layout, history, state.range());
}

void Form18::xxzs_jx()
{
    // The picture stays hidden while it is placed and redrawn.
    Picture2->hide();
    placeOnTabArea(Picture2);
    const LoadedHistory state = now();
    const OddEvenFigures &f = m_figures.over(state);
    const HistoryTable &history = state.table();
    // Each row's odd and even counts come from the current figures, and the row labels are that
    // row's issue text. The chart ends at the range's last draw and is bounded by TableRows.
    drawTableChart(*Picture2,
                   countSplitChartLayout({QStringLiteral("奇偶比"), QStringLiteral("奇数个数"), QStringLiteral("偶数个数"),
                                          QStringLiteral("奇偶特征"), [&f](int row) { return f.OddCounts.number(row); },
                                          [&f](int row) { return f.EvenCounts.number(row); }, songtiFont(10.5),
                                          state.range().first}),
                   state.range().last, TableRows, [&history](int row) { return history.issueText(row); });
}

// The member pointer picks OddSums or EvenSums, so both sum tabs share one path and one title
// label.
void Form18::sumChart(DrawSeries OddEvenFigures::*sums, const QString &title, bool flatTo100)
{
    placeOnTabArea(Picture1);
    Label6->setText(title);
    Label6->adjustSize();
    const LoadedHistory state = now();
    // The even-sum chart, with flatTo100 true, gets a margin of 0.5; the odd-sum chart gets 1.
    drawLineChart(*Picture1, m_figures.over(state).*sums, state.range(), ChartSpan,
                  oddEvenSumStyle(flatTo100 ? 0.5 : 1, flatTo100));
}

void Form18::Js_sum()
{
    sumChart(&OddEvenFigures::OddSums, QStringLiteral("奇数和"), false);
}

void Form18::Os_sum()
{
    // The even sums are the only chart that sets flatTo100.
    sumChart(&OddEvenFigures::EvenSums, QStringLiteral("偶数和"), true);
}

void Form18::xb()
{
    // The side table is rebuilt only while ViewMode is 2. Tab 2's then step calls this after
    // drawing the ratio chart.
    if (ViewMode != 2)
        return;
    const LoadedHistory state = now();
    // The follow-up table is built from each draw's odd count over the current range.
    showFollowUpTable(sideTableGrid(), {QStringLiteral("奇数种类"), 1000, 2000},
                      followUp(m_figures.over(state).OddCounts, state.range()));
}


void Form18::query()
{
    // The ratio is compared as text: "3:2" is not "3 : 2".
    const QString key = valueBoxText(1);
    const RowTexts &ratios = m_figures.over(now()).OddEvenRatios;
    // A row matches when its ratio text equals the box text exactly, and the value reported for it
    // is that ratio text.
    const auto result = runQuery([&](int row) { return ratios.text(row) == key; },
                                 [&](int row) { return QueryValue(ratios.text(row)); });
    // With no result, neither the next values nor the hint are changed.
    if (!result)
        return;
    showNextValues(*result, NextValueTableStyle::forLatest(QStringLiteral("奇偶比")));
    setHint(nextValueHint(QStringLiteral("奇偶比")));
}
