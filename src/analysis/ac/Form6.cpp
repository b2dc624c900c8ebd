/*
 * Builds the AC value window from one static frame config and fills its three tabs: data list,
 * line chart and distribution grid. It also fills a side table chosen by ViewMode. Each step reads
 * AcFigures through m_figures for the state it names. sjlb reads the state at load, and the other
 * steps read the state now, so the data list keeps the opening's figures while the rest follow
 * later changes. The constructor wires the tabs and the query action, then runs every fill step
 * once.
 */
#include "analysis/ac/Form6.h"

#include "windowkit/DistributionGrid.h"
#include "windowkit/LineChart.h"
#include "windowkit/SideTables.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"

namespace {
// The count table lists the values 0 .. 9; the grid has a column per value
// 0 .. 10.
constexpr int AcCountedTo = 9, GridTo = 10;
// Every data row of the list is this high (twips); the header keeps its own.
constexpr int DataRowHeight = 1800;

// Label set names on the chart picture: the row value labels and the two bound labels at the left
// edge.
const QString AcValueLabels = QStringLiteral("Label3");
const QString MaximumLabel = QStringLiteral("Label1");
const QString MinimumLabel = QStringLiteral("Label2");

// Built on the first call and kept to program end, so every Form6 shares this one config and the
// reference returned stays valid.
const FrameConfig &acFrame()
{
    static const FrameConfig config{
        .title = "AC值分析",
        .queryBar = {.frame = {"Frame2", {240, 0, 8535, 615}},
                     .labelText = "AC值",
                     .button = {"查询", {7560, 120, 855, 375}}},
        .selector = {.strip = {"TabStrip1", {360, 720, 8415, 6615}}, .tabs = {"数据列表", "线性走势", "分布图"}},
        .sideTable = {"MSFlexGrid2", {8880, 1080, 2895, 3495}},
        .hint = {"Label9", {9000, 4680, 2655, 855}},
        .arrowPad = {.frame = {"Frame3", {8880, 6000, 2775, 1335}},
                     .up = {{"up", {1080, 240, 735, 495}}},
                     .down = {{"down", {1080, 720, 735, 495}}},
                     .right = {{"right", {1920, 480, 735, 615}}}},
        .explanation = {"Label4", {360, 7440, 11415, 615}},
        .explanationText = "使用说明： AC值也称作“数字复杂指数”，值越大表示号码越分散、越没有规律。计算方法：一组号码中"
                           "所有两个号码相减，然后对所得的差求绝对值，如果有相同的数字，则只保留一个，得到不同差值个数，"
                           "用个数值减(位数-1)得到AC值。其值在0到10之间波动。\n",
        .explanationFont = {10.5, false},
        .chartSpan = {.leftIn = {2}, .rightIn = {2}},
        .upDown = UpDownSteps::None,
        .query = {.zeroNextValue = ZeroNextValue::Unlisted},
    };
    return config;
}

// Floor 2, margin 0.2, guides at the whole numbers, and the maximum and the
// minimum written at the left edge.
LineChartStyle acChartStyle()
{
    LineChartStyle style;
    style.extent.floor = 2;
    style.scale.margin = 0.2;
    style.guides.at = LineChartStyle::Guides::At::WholeNumbers;
    style.points.radius = 0.5;
    style.labels = LineChartStyle::ValueLabels{.set = AcValueLabels, .look = {.font = songtiFont(12, true)}};
    // The lambda copies left and margin now, so changing style.scale after this point does not
    // move the bound labels. With a maximum of 8, the maximum label reads "8" and sits at height
    // 8.2.
    style.extras = [left = style.scale.left, margin = style.scale.margin](PictureBox &picture, const ChartExtent &e) {
        const LabelLook look{.font = songtiFont(12, true), .color = {0, 0, 255}, .kind = TextKind::Scale};
        applyLook(picture.labels(MaximumLabel), look);
        applyLook(picture.labels(MinimumLabel), look);
        picture.labels(MaximumLabel).show(0, {left, e.maximum + margin}, numberToText(e.maximum));
        picture.labels(MinimumLabel).show(0, {left, e.minimum + margin}, numberToText(e.minimum));
    };
    return style;
}
}

Form6::Form6(const HistorySource &source, QWidget *parent) : AnalysisWindow(source, acFrame(), parent)
{
    setObjectName(QStringLiteral("Form6"));

    MSFlexGrid1 = addView<FlexGrid>(QStringLiteral("MSFlexGrid1"));
    setDataList(MSFlexGrid1);
    MSFlexGrid3 = addView<FlexGrid>(QStringLiteral("MSFlexGrid3"));
    Picture1 = addView<PictureBox>(QStringLiteral("Picture1"));
    // One entry per tab, in the order of the frame config's tabs. The chart redraws when the span
    // changes, and each of the first two tabs refreshes the side table after it is shown.
    setTabs({
        {.view = MSFlexGrid1, .then = [this] { xb(); }, .hint = QStringLiteral("上表为AC值历史上出现次数，单击表头可排序")},
        {.view = Picture1,
         .draw = [this] { TXxs(); },
         .then = [this] { xb(); },
         .redrawOn = RedrawOnSpan,
         .hint = QStringLiteral("上表为AC值个数最后两期在历史上出现情况，单击表头可排序")},
        {.view = MSFlexGrid3, .fill = [this] { fbt(); }},
    });
    setActions({.query = [this] { query(); }});

    // Load.
    Picture1->hide();
    fillIssueLists();
    // The value label set is registered before any drawing uses it through acChartStyle.
    setRowLabels(*Picture1, {AcValueLabels});
    MSFlexGrid3->hide();
    // Load order: value box, data list, side table and grid, with the data list, the first tab,
    // shown last.
    acvalue();
    sjlb();
    xb();
    fbt();
    MSFlexGrid1->show();
}

void Form6::acvalue()
{
    // Value box 1 follows the AC value of the range's last draw, taken from whichever state is
    // passed in.
    followValueBox(1, [this](const LoadedHistory &state) {
        return m_figures.over(state).AcValues.text(state.range().last);
    });
}

void Form6::sjlb()
{
    placeOnTabArea(MSFlexGrid1);
    // Always the state at load, whatever it is now; the columns below hold f by reference while
    // fillDataList fills the rows.
    const AcFigures &f = m_figures.over(atLoad());
    DataListSpec layout;
    layout.columns = {issueColumn(atLoad().table(), QStringLiteral("期号"), std::nullopt),
                      drawTextColumn(atLoad().table()),
                      {QStringLiteral("AC值"), 2000, [&f](int row) { return f.AcValues.text(row); }},
                      {QStringLiteral("出现次数"), 2500,
                       [&f](int row) { return QString::number(f.countOf(f.AcValues.number(row))) + QStringLiteral(" 次"); }}};
    layout.dataRowHeight = DataRowHeight;
    fillDataList(*MSFlexGrid1, layout, atLoad().range());
}

void Form6::xb()
{
    const LoadedHistory state = now();
    const AcFigures &f = m_figures.over(state);
    // Mode 1 counts each AC value 0 .. AcCountedTo over the range. Mode 2 shows what followed the
    // latest values. Any other mode leaves the side table as it is.
    if (ViewMode == 1) {
        showCountTable(sideTableGrid(), {QStringLiteral("AC值"), QStringLiteral("出现个数"), 1000, 2000, true}, 0, AcCountedTo,
                       [&f](int value) { return f.countOf(value); });
    } else if (ViewMode == 2) {
        showFollowUpTable(sideTableGrid(), {QStringLiteral("AC值种类"), 1000, 2000},
                          followUp(f.AcValues, state.range()));
    }
}

void Form6::fbt()
{
    placeOnTabArea(MSFlexGrid3, {.extraWidth = 100});
    // A value outside 0 .. 10 (a malformed row) hits no column.
    const LoadedHistory state = now();
    // One column per value from 0 to GridTo.
    fillDistributionGrid(*MSFlexGrid3, valueGridSpec(m_figures.over(state).AcValues, 0, GridTo, 650), state.table(),
                         state.range());
}

void Form6::TXxs()
{
    placeOnTabArea(Picture1);
    const LoadedHistory state = now();
    // Draws only the span that ChartSpan gives, with the floor, margin and bound labels of
    // acChartStyle.
    drawLineChart(*Picture1, m_figures.over(state).AcValues, state.range(), ChartSpan, acChartStyle());
}

void Form6::query()
{
    // Searches the AC value series for the value box text and titles the next-value table AC值.
    runValueBoxQuery(m_figures.over(now()).AcValues, NextValueTableStyle::forQuery(QStringLiteral("AC值")));
}
