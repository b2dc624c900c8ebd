/*
 * Builds the big and small number window. Its tabs hold a data list, a chart and a distribution
 * grid of the big-number count, and charts of the big and small sums, all read from
 * BigSmallFigures through m_figures. The data list uses the state at load, and every other step
 * reads the state now. The two sum tabs share Picture3 and differ only in the series drawn and the
 * next values shown after. The count chart carries fixed title and bound labels placed in the
 * constructor; each drawing resets the bound labels' texts.
 */
#include "analysis/bigsmall/Form26.h"

#include "windowkit/DataList.h"
#include "windowkit/DistributionGrid.h"
#include "windowkit/LineChart.h"
#include "windowkit/SideTables.h"
#include "common/NumberText.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <cmath>

namespace {
// Label set names on the two pictures: the count chart's row labels and the sum charts' row
// labels.
const QString BigSmallCountLabels = QStringLiteral("Label3");
const QString SumLabels = QStringLiteral("Label19");
// Color of the maximum and minimum labels of the count chart.
const QColor Brown{128, 64, 0};

// Built on the first call and shared by every Form26 for the rest of the program.
const FrameConfig &bigSmallFrame()
{
    static const FrameConfig config{
        .title = "大小号分析",
        .queryBar = {.frame = {"Frame3", {120, 0, 8775, 615}},
                     .label = {"Label1_0", {120, 240, 840, 375}},
                     .labelText = "大小比",
                     .valueBoxes = {{{"Text1", {960, 240, 735, 315}}}},
                     .valueColor = {192, 0, 0},
                     .valueFont = {10.5, true},
                     .fromLabel = {"fromLabel", {1740, 240, 420, 375}},
                     .startList = {"Combo1", {2160, 240, 1215, 345}},
                     .toLabel = {"toLabel", {3480, 240, 615, 375}},
                     .endList = {"Combo2", {4200, 240, 1215, 345}},
                     .appearedLabel = {"appearedLabel", {5460, 240, 1095, 375}},
                     .counter = {"Digital1", {6600, 240, 570, 360}},
                     .timesLabel = {"timesLabel", {7180, 240, 375, 375}},
                     .button = {"查询", {7560, 120, 1095, 375}}},
        .selector = {.strip = {"TabStrip1", {120, 600, 8655, 6495}},
                     .tabs = {"数据列表", "大数个数走势", "大数个数分布图", "大数和", "小数和"}},
        .sideTable = {"MSFlexGrid2", {9000, 960, 2775, 3135}},
        .hint = {"Label9", {9120, 4680, 2535, 735}},
        .hintFont = {9, false},
        .arrowPad = {.frame = {"Frame1", {9000, 5760, 2775, 1335}}},
        .explanation = {"Label11", {120, 7200, 11415, 495}},
        .explanationText = "说明：大于等于17的数为大数，小于17的数为小数",
        .explanationFont = {10.5, false},
        .dataListSort = FlexGrid::SortOrder::GenericAscending,
        // left from 0 jumps to 2; right stops at RangeLast, and at
        // DrawCount - 1 once the history holds 40 draws.
        .chartSpan = {.jumpTo = 2, .upper = {SpanBound{}, SpanBound{SpanBound::DrawCount, 1, 40}}},
        .upDown = UpDownSteps::None,
        .query = {.zeroNextValue = ZeroNextValue::Unlisted},
    };
    return config;
}

// The chart of the big counts: guides at whole numbers; a constant series
// stands on the scale 1 .. 100 without margin.
LineChartStyle bigSmallCountStyle()
{
    LineChartStyle style;
    style.whenFlat = LineChartStyle::FlatExtent{.margin = 0};
    style.scale.margin = 0.5;
    style.guides.at = LineChartStyle::Guides::At::WholeNumbers;
    style.labels = LineChartStyle::ValueLabels{.set = BigSmallCountLabels};
    style.resetLabelSets = {BigSmallCountLabels};
    return style;
}

// The sum charts: a guide at every value shown and a solid middle line.
LineChartStyle bigSmallSumStyle()
{
    LineChartStyle style;
    style.labels = LineChartStyle::ValueLabels{.set = SumLabels};
    style.resetLabelSets = {SumLabels};
    style.middleLine = LineChartStyle::MiddleLine{};
    return style;
}

// A label of the chart's design at a fixed place: the title, and the
// maximum and the minimum, which stay hidden until the first drawing.
void placeFixedLabel(PictureBox &picture, const QString &set, QPointF twips, const QString &text, const QColor &color)
{
    LabelSet &labels = picture.labels(set);
    applyLook(labels, {.font = songtiFont(12, true), .color = color});
    // The label is shown once to place it and give it its look, then hidden when empty, so a later
    // setText and show only reveals it at this place.
    labels.show(0, LabelPlace::inTwips(twips), text);
    if (text.isEmpty())
        labels.hide(0);
}
}

Form26::Form26(const HistorySource &source, QWidget *parent) : AnalysisWindow(source, bigSmallFrame(), parent)
{
    setObjectName(QStringLiteral("Form26"));

    MSFlexGrid1 = addView<FlexGrid>(QStringLiteral("MSFlexGrid1"));
    setDataList(MSFlexGrid1);
    MSFlexGrid3 = addView<FlexGrid>(QStringLiteral("MSFlexGrid3"));
    Picture1 = addView<PictureBox>(QStringLiteral("Picture1"));
    Picture3 = addView<PictureBox>(QStringLiteral("Picture3"));

    // Tabs follow the frame config's order. The last two share Picture3; which tab is current
    // decides the draw step, the series and the next values shown.
    setTabs({
        {.view = MSFlexGrid1},
        {.view = Picture1, .draw = [this] { xxzs_Dh(); }, .then = [this] { xb(); }, .redrawOn = RedrawOnSpan,
         .hint = QStringLiteral("说明：上表的数据是大数个数在最后两期在历史上下期的分布情况")},
        {.view = MSFlexGrid3, .fill = [this] { fbt(); }},
        {.view = Picture3, .draw = [this] { TXxs_dsh(); },
         .then = [this] { showLatestNextValues(QStringLiteral("大数和"), m_figures.over(now()).BigSums); },
         .redrawOn = RedrawOnSpan},
        {.view = Picture3, .draw = [this] { TXxs_xsh(); },
         .then = [this] { showLatestNextValues(QStringLiteral("小数和"), m_figures.over(now()).SmallSums); },
         .redrawOn = RedrawOnSpan},
    });
    setActions({.query = [this] { query(); }});

    // Load.
    Picture1->hide();
    MSFlexGrid3->hide();
    Picture3->hide();
    fillIssueLists();
    // Positions are in twips: the title at the top left, the maximum at (8400, 0) and the minimum
    // at (8400, 3360).
    placeFixedLabel(*Picture1, QStringLiteral("Label6"), {0, 0}, QStringLiteral("大数"), QColor(0, 0, 0));
    placeFixedLabel(*Picture1, QStringLiteral("Label7"), {8400, 0}, QString(), Brown);
    placeFixedLabel(*Picture1, QStringLiteral("Label8"), {8400, 3360}, QString(), Brown);
    setRowLabels(*Picture1, {BigSmallCountLabels});
    setRowLabels(*Picture3, {SumLabels});

    // Fills the value box, data list and grid once; the charts and side table wait for their tabs.
    JxGc();
    Displayrecord();
    fbt();
    MSFlexGrid1->show();
}

void Form26::JxGc()
{
    // Value box 1 follows the big:small ratio text of the range's last draw.
    followValueBox(1, [this](const LoadedHistory &state) {
        return m_figures.over(state).BigSmallTexts.text(state.range().last);
    });
}

void Form26::Displayrecord()
{
    placeOnTabArea(MSFlexGrid1);
    // Always the state at load, whatever has changed since.
    const BigSmallFigures &f = m_figures.over(atLoad());
    DataListSpec layout;
    layout.scrollBars = FlexGrid::ScrollBars::Both;
    // The header row stays fixed on top through every sort, as in every
    // other data list.
    layout.columns = {issueColumn(atLoad().table(), QStringLiteral("期号"), std::nullopt),
                      drawTextColumn(atLoad().table()),
                      {QStringLiteral("大数号码"), 1800, [&f](int row) { return f.BigTexts.text(row); }},
                      {QStringLiteral("小数号码"), 1800, [&f](int row) { return f.SmallTexts.text(row); }},
                      {QStringLiteral("大小比"), 1000, [&f](int row) { return f.ratioText(row); }},
                      {QStringLiteral("大数和"), 1000, [&f](int row) { return f.BigSums.text(row); }},
                      {QStringLiteral("小数和"), 1000, [&f](int row) { return f.SmallSums.text(row); }}};
    fillDataList(*MSFlexGrid1, layout, atLoad().range());
}

void Form26::fbt()
{
    placeOnTabArea(MSFlexGrid3);
    const LoadedHistory state = now();
    // Columns for big counts 0 .. 5; the totals row is white on blue.
    DistributionGridSpec layout = valueGridSpec(m_figures.over(state).BigCounts, 0, 5, 490);
    layout.totalsBack = QColor(0, 0, 255);
    layout.totalsFore = QColor(255, 255, 255);
    fillDistributionGrid(*MSFlexGrid3, layout, state.table(), state.range());
}

// Draws the big counts over the span, then writes the bounds used into Label7 and Label8.
void Form26::xxzs_Dh()
{
    placeOnTabArea(Picture1);
    const LoadedHistory state = now();
    const LineChartResult chart =
        drawLineChart(*Picture1, m_figures.over(state).BigCounts, state.range(), ChartSpan, bigSmallCountStyle());
    // A chart with nothing drawn has no bounds to show.
    if (!chart.drawn) {
        Picture1->labels(QStringLiteral("Label7")).hide(0);
        Picture1->labels(QStringLiteral("Label8")).hide(0);
        return;
    }
    // The bound labels show the extent the chart used: with a maximum of 4 and a minimum of 1,
    // Label7 reads "4" and Label8 reads "1" at their fixed places.
    Picture1->labels(QStringLiteral("Label7")).setText(0, numberToText(chart.extent.maximum));
    Picture1->labels(QStringLiteral("Label7")).show(0);
    Picture1->labels(QStringLiteral("Label8")).setText(0, numberToText(chart.extent.minimum));
    Picture1->labels(QStringLiteral("Label8")).show(0);
}

// The member pointer picks the series: &BigSmallFigures::BigSums draws the big sums and
// &BigSmallFigures::SmallSums the small ones, on the same picture with the same style.
void Form26::drawSumChart(DrawSeries BigSmallFigures::*sums)
{
    placeOnTabArea(Picture3);
    const LoadedHistory state = now();
    drawLineChart(*Picture3, m_figures.over(state).*sums, state.range(), ChartSpan, bigSmallSumStyle());
}


void Form26::TXxs_dsh()
{
    drawSumChart(&BigSmallFigures::BigSums);
}

void Form26::TXxs_xsh()
{
    drawSumChart(&BigSmallFigures::SmallSums);
}

void Form26::xb()
{
    // Shows what followed the latest big counts in the history, for the count chart's tab.
    const LoadedHistory state = now();
    showFollowUpTable(sideTableGrid(), {QStringLiteral("大数种类"), 1000, 2000},
                      followUp(m_figures.over(state).BigCounts, state.range()));
}

void Form26::query()
{
    // The key is the split without blanks ("2:3"); the form with blanks the
    // data list shows finds nothing.
    const RowTexts &texts = m_figures.over(now()).BigSmallTexts;
    // Each row's ratio text is compared with value box 1; with no match the result is empty, so no
    // next-value table is shown.
    const auto result = runQuery(QueryValue(valueBoxText(1)), [&texts](int row) { return QueryValue(texts.text(row)); });
    // The hint is set whether or not the query finds anything.
    setHint(nextValueHint(QStringLiteral("大小比")));
    if (result)
        showNextValues(*result, NextValueTableStyle::forLatest(QStringLiteral("大小比")));
}
