/*
 * Sets up the interval-number window on the shared run window. A static frame config fixes the
 * query bar, the four tabs, the side table, the left/right arrow pad and the query rules. The
 * constructor passes that config and the interval step to the base and then loads. The base hands
 * the run figures to dataListColumns, which turns them into the data list's five columns.
 */
#include "analysis/interval/Form3.h"

namespace {
const FrameConfig &intervalFrame()
{
    // The config is built once, on the first call, and every Form3 gets a reference to that same
    // object.
    static const FrameConfig config{
        .title = "间隔码分析",
        // Keys reach the window only when no control of it takes them.
        .keyPreview = false,
        .queryBar = {.frame = {"Frame1", {0, 0, 9135, 615}},
                     .label = {"attributeLabel", {120, 240, 840, 375}},
                     .labelText = "间隔码:",
                     .valueBoxes = {{{"Text1", {960, 120, 495, 375}}}, {{"Text2", {1800, 120, 495, 375}}, "3"}},
                     .coupledOffset = 2,
                     .extraTexts = {{{"andLabel", {1500, 240, 300, 375}}, "和"}},
                     .fromLabel = {"fromLabel", {2340, 240, 300, 375}},
                     .startList = {"Combo1", {2640, 240, 1215, 330}},
                     .toLabel = {"toLabel", {3900, 240, 540, 375}},
                     .endList = {"Combo2", {4440, 240, 1215, 330}},
                     .appearedLabel = {"appearedLabel", {5700, 240, 1095, 375}},
                     .counter = {"Digital1", {6840, 120, 570, 360}},
                     .timesLabel = {"timesLabel", {7440, 240, 300, 375}},
                     .button = {"查询", {7800, 120, 855, 375}}},
        .selector = {.strip = {"TabStrip1", {120, 720, 8415, 6495}},
                     .tabs = {"数值列表", "间隔号码总个数", "间隔号码组数", "分布图"}},
        .sideTable = {"MSFlexGrid2", {8760, 1080, 2775, 5055}},
        .hint = {},
        .arrowPad = {.frame = {"Frame3", {8760, 6240, 2775, 975}},
                     .up = {},
                     .down = {},
                     .left = {{"left", {120, 180, 735, 615}}},
                     .right = {{"right", {1920, 180, 735, 615}}}},
        .explanation = {"Label10", {120, 7320, 11415, 975}},
        .explanationText = "说明：间隔码是指号码间隔出现，组数是间隔码出现的对数;右表中是后两期数据在以往开奖号码中的下期的分布情况。",
        .sideTableSort = std::nullopt,
        .dataListSortTrigger = FlexGrid::SortTrigger::HeaderClick,
        .chartSpan = {.lowest = 0, .jumpTo = 1, .upper = {{.less = 1}}, .upperClamps = true},
        .upDown = UpDownSteps::None,
        .query = {.missingStart = MissingStart::RowZero, .endRow = EndRow::Included, .markedColumns = 5},
    };
    return config;
}
}

// The run step is fixed to the interval step. The window's figures are chains of numbers two
// apart, not of some other step.
Form3::Form3(const HistorySource &source, QWidget *parent)
    : RunWindow(source, intervalFrame(), {.step = Runs::IntervalStep, .viewTop = 400}, parent)
{
    setObjectName(QStringLiteral("Form3"));
    // Loading runs last, after the base is built with this frame and the object name is set.
    load();
}

std::vector<DataListColumn> Form3::dataListColumns(const RunFigures &f) const
{
    // The chain column captures f by reference, so it reads whichever figures this call was given
    // each time a cell is filled. The other columns come from the load-time table or from the
    // figures' series.
    return {issueColumn(atLoad().table(), QStringLiteral("期数"), 1000),
            drawTextColumn(atLoad().table()),
            {QStringLiteral("间隔号码"), 1500, [&f](int row) { return f.runNumberText(row); }, {}, {}},
            seriesColumn(QStringLiteral("总个数"), std::nullopt, f.RunTotals),
            seriesColumn(QStringLiteral("组数"), std::nullopt, f.RunPairCounts)};
}
