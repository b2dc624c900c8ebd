/*
 * Builds the repeated-number window: for each draw, the front numbers it shares with the draw
 * before it. These appear as a data list, a line chart of their count, a grid of all front numbers
 * and a grid of positions with repeats marked, plus a side table of how often each number
 * repeated. All figures come from m_figures, which computeRepeatFigures fills per draw state. The
 * data list reads the opening state, while the grids, chart, side table and query read the state
 * as it stands; query marks the rows where the number in Text1 repeated.
 */
#include "analysis/repeat/Form15.h"

#include "windowkit/DataList.h"
#include "windowkit/DistributionGrid.h"
#include "windowkit/LineChart.h"
#include "windowkit/compute/NumberTexts.h"
#include "common/NumberText.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <cmath>

namespace {
const QString RepeatValueLabels = QStringLiteral("Label3");

const FrameConfig &repeatFrame()
{
    static const FrameConfig config{
        .title = "重号分析",
        .queryBar = {.frame = {"Frame2", {360, 0, 8535, 615}},
                     .label = {"Label8", {120, 240, 615, 375}},
                     .labelText = "重号",
                     .valueBoxes = {{{"Text1", {840, 120, 615, 375}}}},
                     .fromLabel = {"Label6", {1500, 240, 420, 375}},
                     .startList = {"Combo1", {1920, 240, 1215, 330}},
                     .toLabel = {"Label7", {3180, 240, 540, 375}},
                     .endList = {"Combo2", {3720, 240, 1215, 330}},
                     .appearedLabel = {"Label10", {4980, 240, 1095, 375}},
                     .counter = {"Digital1", {6120, 240, 570, 360}},
                     .timesLabel = {"Label5", {6780, 240, 375, 375}},
                     .button = {"查询", {7320, 120, 855, 375}}},
        .selector = {.strip = {"TabStrip1", {360, 600, 8415, 6735}},
                     .tabs = {"数据列表", "重号个数", "分布图", "位码分析"}},
        .sideTable = {"MSFlexGrid3", {8880, 960, 2775, 4935}},
        .hint = {},
        .arrowPad = {.frame = {"Frame3", {8880, 6000, 2775, 1335}},
                     .up = {{"up", {1080, 240, 735, 495}}},
                     .down = {{"down", {1080, 720, 735, 495}}},
                     .left = {{"left", {120, 480, 735, 615}}},
                     .right = {{"right", {1920, 480, 735, 615}}}},
        .explanation = {"Label1", {360, 7440, 8415, 975}},
        .explanationText = "说明：重号为与上期相同的号码",
        .closeButton = {.place = {"close", {10920, 120, 855, 375}}, .back = {0, 255, 255}, .font = {12, true}},
        .sideTableSort = std::nullopt,
        .dataListSort = std::nullopt,
        // Only the chart's tab moves the span: left on below 0 (nothing
        // drawn), right up to RangeLast - 1.
        .chartSpan = {.lowest = std::nullopt, .upper = {{.less = 1}}, .upperClamps = true, .leftIn = {2}, .rightIn = {2}},
        .upDown = UpDownSteps::None,
        // The repeats of a row need the row before it in the range: without
        // a start row the query ends before it counts.
        .query = {.missingStart = MissingStart::EndsQuery, .endRow = EndRow::Included, .markedColumns = 5},
    };
    return config;
}

LineChartStyle repeatChartStyle()
{
    using Style = LineChartStyle;
    Style style;
    style.whenFlat = Style::FlatExtent{};
    style.scale.margin = 0.1;
    style.guides.at = Style::Guides::At::WholeNumbers;
    style.points = {.radius = 0.5, .color = QColor(0, 0, 255)};
    style.labels = Style::ValueLabels{.set = RepeatValueLabels, .look = {songtiFont(10.5, true), {128, 64, 64}}};
    // The counts are held one row early: the last point is the count of the
    // current draw, at the row before it.
    style.rows = {.end = Style::Rows::End::BeforeRangeLast, .beforeRow1 = Style::Rows::BeforeRow1::RowsSkipped};
    style.stop = Style::StopRule{};
    return style;
}
}

Form15::Form15(const HistorySource &source, QWidget *parent) : AnalysisWindow(source, repeatFrame(), parent)
{
    setObjectName(QStringLiteral("Form15"));

    MSFlexGrid1 = addView<FlexGrid>(QStringLiteral("MSFlexGrid1"));
    setDataList(MSFlexGrid1);
    MSFlexGrid2 = addView<FlexGrid>(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid4 = addView<FlexGrid>(QStringLiteral("MSFlexGrid4"));
    Picture1 = addView<PictureBox>(QStringLiteral("Picture1"));
    setTabs({
        {.view = MSFlexGrid1},
        {.view = Picture1, .draw = [this] { TXxs(); }, .redrawOn = RedrawOnSpan},
        {.view = MSFlexGrid2, .fill = [this] { txzs(); }},
        {.view = MSFlexGrid4, .fill = [this] { WmZs(); }},
    });
    setActions({.query = [this] { query(); }});

    // Load.
    fillIssueLists();
    sjlb();
    setRowLabels(*Picture1, {RepeatValueLabels});
    MSFlexGrid1->show();
    MSFlexGrid2->hide();
    MSFlexGrid4->hide();
    txzs();
    WmZs();
    Picture1->hide();
    init();
    // The side table shows the frequencies of the state as it stands.
    followState([this](const LoadedHistory &) { init(); });
    JxGc();
}

void Form15::JxGc()
{
    // Text1 follows the state, showing the first column of the range's last row; it stays empty
    // for an empty range.
    followValueBox(1, [](const LoadedHistory &state) {
        return state.range().isEmpty() ? QString() : state.table().text(state.range().last, 1);
    });
}

void Form15::sjlb()
{
    placeOnTabArea(MSFlexGrid1);
    // The data list keeps the opening state's figures and range.
    const RepeatFigures &f = m_figures.over(atLoad());
    const int first = atLoad().range().first;
    const int frontCount = atLoad().frontCount();
    // The first draw of the range has no draw before it in the range: its
    // repeat columns stay empty.
    auto after = [first](auto text) {
        // Wraps a column so the range's first row reads empty instead of figures from a row before
        // the range.
        return [first, text](int row) { return row == first ? QString() : text(row); };
    };
    DataListSpec layout;
    layout.dataRowHeight = 280;
    layout.columns = {issueColumn(atLoad().table()), drawTextColumn(atLoad().table()),
                      {QStringLiteral("重复号码"), 1500, after([&f](int row) { return f.textBefore(row); })},
                      {QStringLiteral("重复个数"), 1000, after([&f](int row) { return f.RepeatCounts.text(row - 1); })},
                      {QStringLiteral("新码个数"), std::nullopt, after([&f, frontCount](int row) {
                           return QString::number(frontCount - f.RepeatCounts.number(row - 1));
                       })}};
    fillDataList(*MSFlexGrid1, layout, atLoad().range());
}

void Form15::txzs()
{
    placeOnTabArea(MSFlexGrid2, {.extraWidth = 100});
    const LoadedHistory state = now();
    const int frontCount = state.frontCount();
    const int frontMax = state.frontMax();
    const HistoryTable &history = state.table();
    const AnalysisRange r = state.range();
    // A number drawn in two neighbouring draws of the range is red in both.
    const DistributionGridSpec layout = frontNumberGridSpec(
        frontMax, [&history, frontCount](int row, int n) { return drawHolds(history, row, n, frontCount); },
        [&history, r, frontCount](int row, int n) {
            // Only neighbours inside the range count, so the range's first and last rows are
            // compared on one side only; a number drawn in rows 7 and 8 is red in both.
            return (r.contains(row - 1) && drawHolds(history, row - 1, n, frontCount))
                   || (r.contains(row + 1) && drawHolds(history, row + 1, n, frontCount));
        });
    fillDistributionGrid(*MSFlexGrid2, layout, history, r);
}

void Form15::WmZs()
{
    placeOnTabArea(MSFlexGrid4, {.extraWidth = 100});
    const LoadedHistory state = now();
    const int frontCount = state.frontCount();
    const HistoryTable &history = state.table();
    const AnalysisRange r = state.range();
    DistributionGridSpec layout;
    layout.headers << QStringLiteral("期数");
    for (int k = 1; k <= frontCount; ++k)
        layout.headers << QStringLiteral("第%1位").arg(k);
    layout.valueWidth = 800;
    layout.countMisses = false;
    layout.totalsRow = false;
    layout.hit = [&history](int row, int k) -> std::optional<QString> { return history.text(row, k); };
    // A number in the same position of two neighbouring draws of the range.
    layout.hitMarked = [&history, r](int row, int k) {
        const int n = history.number(row, k);
        // n >= 1 stops two empty cells (0 and 0) in neighbouring rows from being marked.
        return n >= 1
               && ((r.contains(row - 1) && history.number(row - 1, k) == n)
                   || (r.contains(row + 1) && history.number(row + 1, k) == n));
    };
    fillDistributionGrid(*MSFlexGrid4, layout, history, r);
}

void Form15::init()
{
    FlexGrid &grid = sideTableGrid();
    const LoadedHistory state = now();
    const int frontMax = state.frontMax();
    const RepeatFigures &figures = m_figures.over(state);
    const int total = figures.repeatTotal();
    // Number n is in row n under a header in row 0; the percentage uses the repeats of all numbers
    // together as its base.
    grid.setRows(frontMax + 1);
    grid.setCols(3);
    grid.setColumnWidth(0, 400);
    grid.setColumnWidth(1, 1000);
    grid.setColumnWidth(2, 1000);
    writeCentredCell(grid, 0, 0, QStringLiteral("号码"));
    writeCentredCell(grid, 0, 1, QStringLiteral("重复次数"));
    writeCentredCell(grid, 0, 2, QStringLiteral("百分比"));
    for (int n = 1; n <= frontMax; ++n) {
        writeCentredCell(grid, n, 0, QString::number(n));
        writeCentredCell(grid, n, 1, QString::number(figures.frequencyOf(n)));
        writeCentredCell(grid, n, 2, hashPercentText(figures.frequencyOf(n), total));
    }
}

void Form15::TXxs()
{
    // The scale's last row, RangeLast, holds no count.
    const LoadedHistory state = now();
    placeOnTabArea(Picture1);
    drawLineChart(*Picture1, m_figures.over(state).RepeatCounts, state.range(), ChartSpan, repeatChartStyle());
}

void Form15::query()
{
    const LoadedHistory state = now();
    const double key = valueBoxNumber(1);
    // Only a front number can repeat: a key of 0 (a box without a number)
    // matches no row.
    const bool number = key >= 1 && key <= state.frontMax() && key == std::floor(key);
    const RepeatFigures &figures = m_figures.over(state);
    // A row matches when the key is among the numbers it shares with the draw before it.
    runQuery([&](int row) { return number && figures.repeats(row, int(key)); });
}
