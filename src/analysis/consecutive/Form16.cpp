/*
 * Sets up the consecutive-number analysis window. A static frame description fixes the layout,
 * tabs, arrows and query rules, and the class hands it to RunWindow together with the run step and
 * the two hint texts; RunWindow does the analysis. The constructor names the object and then calls
 * load(). dataListColumns turns the figures that RunWindow computes into the data list's columns.
 */
#include "analysis/consecutive/Form16.h"

namespace {
const FrameConfig &consecutiveFrame()
{
    // This is a function-local static, so it is built on the first call and every Form16 after
    // that shares the same configuration object.
    static const FrameConfig config{
        .title = "连号分析",
        .queryBar = {.frame = {"Frame1", {240, 0, 8775, 615}},
                     .label = {"attributeLabel", {120, 240, 495, 375}},
                     .labelText = "连号",
                     .valueBoxes = {{{"Text1", {600, 120, 495, 375}}}, {{"Text2", {1440, 120, 495, 375}}, "2"}},
                     .coupledOffset = 1,
                     .extraTexts = {{{"andLabel", {1140, 240, 300, 375}}, "和"}},
                     .fromLabel = {"fromLabel", {2000, 240, 300, 375}},
                     .startList = {"Combo1", {2280, 240, 1215, 330}},
                     .toLabel = {"toLabel", {3540, 240, 540, 375}},
                     .endList = {"Combo2", {4080, 240, 1215, 330}},
                     .appearedLabel = {"appearedLabel", {5340, 240, 1095, 375}},
                     .counter = {"Digital1", {6480, 120, 570, 360}},
                     .timesLabel = {"timesLabel", {7080, 240, 300, 375}},
                     .button = {"查询", {7440, 120, 855, 375}}},
        .selector = {.strip = {"TabStrip1", {360, 720, 8415, 6495}}, .tabs = {"数值列表", "总个数", "组数", "分布图"}},
        .sideTable = {"MSFlexGrid2", {9000, 1080, 2775, 3975}},
        .hint = {"Label11", {9000, 5160, 2775, 975}},
        .hintText = {},
        .arrowPad = {.frame = {"Frame3", {9000, 6240, 2775, 975}},
                     .up = {},
                     .down = {},
                     .left = {{"left", {120, 180, 735, 615}}},
                     .right = {{"right", {1920, 180, 735, 615}}}},
        .explanation = {"Label10", {360, 7320, 11295, 975}},
        .explanationText = "说明：连号组数为将三连码拆成两个二连码再加上二连码所得的个数。",
        .closeButton = {.place = {"关闭", {11040, 120, 735, 375}}, .back = {0, 255, 255}},
        .sideTableSort = std::nullopt,
        .dataListSortTrigger = FlexGrid::SortTrigger::HeaderClick,
        // Left down to 0, and from 0 to 1; right up to RangeLast - 1, in
        // every view (the charts' views redraw).
        .chartSpan = {.lowest = 0, .jumpTo = 1, .upper = {{.less = 1}}, .upperClamps = true},
        .upDown = UpDownSteps::None,
        // Without a start row the query tests from row 0, which holds no draw.
        .query = {.missingStart = MissingStart::RowZero, .endRow = EndRow::Included, .markedColumns = 9},
    };
    return config;
}
}

// The two hints are the captions that appear under the total-count and pair-count tables. They go
// to RunWindow beside the frame and the step.
Form16::Form16(const HistorySource &source, QWidget *parent)
    : RunWindow(source, consecutiveFrame(),
                {.step = Runs::ConsecutiveStep,
                 .totalsHint = QStringLiteral("上表为连号总个数在最后两期在历史上下期的分布情况"),
                 .pairsHint = QStringLiteral("上表为连号组数在最后两期在历史上下期的分布情况")},
                parent)
{
    setObjectName(QStringLiteral("Form16"));
    // load() is called only after the base is built and setObjectName has run, so the window
    // already carries its name while it loads.
    load();
}

std::vector<DataListColumn> Form16::dataListColumns(const RunFigures &f) const
{
    // There are nine columns, in display order: the issue (width 1000), the draw text, the counts
    // of runs of lengths 2 to 5, the run numbers (width 2000), the total and the pair count. The
    // 号码 column captures f by reference and calls runNumberText(row) each time a cell is asked
    // for. Its text therefore comes from the figures object passed in, read at the moment of the
    // call.
    return {issueColumn(atLoad().table(), QStringLiteral("期数"), 1000),
            drawTextColumn(atLoad().table()),
            seriesColumn(QStringLiteral("二连号码"), std::nullopt, f.runLengthCounts(2)),
            seriesColumn(QStringLiteral("三连号码"), std::nullopt, f.runLengthCounts(3)),
            seriesColumn(QStringLiteral("四连号码"), std::nullopt, f.runLengthCounts(4)),
            seriesColumn(QStringLiteral("五连号码"), std::nullopt, f.runLengthCounts(5)),
            {QStringLiteral("号码"), 2000, [&f](int row) { return f.runNumberText(row); }, {}, {}},
            seriesColumn(QStringLiteral("总个数"), std::nullopt, f.RunTotals),
            seriesColumn(QStringLiteral("连号组数"), std::nullopt, f.RunPairCounts)};
}
