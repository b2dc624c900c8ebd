/*
 * Builds and drives the 201 window: a data list, three chart tabs that share Picture1, and a grid
 * of the numbers laid out by class. Each step asks m_figures for the Road201Figures of a draw
 * state. The data list uses the state at load, and every other step uses the state as it stands.
 * The chart tabs read ViewMode to choose which count to draw, then rebuild the follow-up table of
 * that count in the side table.
 */
#include "analysis/road201/Form2.h"

#include "windowkit/DataList.h"
#include "windowkit/DistributionGrid.h"
#include "windowkit/LineChart.h"
#include "windowkit/SideTables.h"
#include "common/NumberAttributes.h"
#include "common/NumberText.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

namespace {
// Columns 0 .. 4 of the data list: issue, draw and the three counts; the
// letter columns follow.
constexpr int RoadCountColumns = 5;

// Built once on the first call; every Form2 passes the same object to AnalysisWindow.
const FrameConfig &road201Frame()
{
    // The three value boxes are, in order, the 2路, 0路 and 1路 counts: JxGc fills boxes 1 .. 3 in
    // that order and query reads them the same way.
    static const FrameConfig config{
        .title = "201走势分析",
        // The window does not see the keys its controls take.
        .keyPreview = false,
        .queryBar = {.frame = {"Frame2", {240, 0, 8655, 615}},
                     .label = {"Label4", {120, 240, 615, 375}},
                     .labelText = "容：",
                     .labelColor = {255, 0, 255},
                     .valueBoxes = {{{"Text1", {720, 120, 375, 435}}, "2"},
                                    {{"Text2", {1200, 120, 375, 435}}, "3"},
                                    {{"Text3", {1680, 120, 375, 435}}, "1"}},
                     .valueFont = {15.75, true},
                     .fromLabel = {"fromLabel", {2160, 240, 495, 375}},
                     .startList = {"Combo5", {2640, 240, 1215, 345}},
                     .toLabel = {"toLabel", {3855, 240, 615, 375}},
                     .endList = {"Combo6", {4440, 240, 1215, 345}},
                     .appearedLabel = {"appearedLabel", {5640, 240, 1095, 375}},
                     .counter = {"Digital1", {6720, 120, 570, 360}},
                     .timesLabel = {"timesLabel", {7440, 240, 375, 375}},
                     .button = {"查询", {7680, 120, 855, 375}}},
        .selector = {.strip = {"TabStrip1", {240, 720, 8415, 6615}},
                     .tabs = {"数据列表", "2路号码走势", "0路号码走势", "1路号码走势", "分布图"}},
        .sideTable = {"MSFlexGrid3", {8880, 960, 2775, 4095}},
        .hint = {"Label2", {8880, 5160, 2775, 735}},
        .hintText = "说明：上表中所列为201路最后两期出现个数在历史上的下期出现情况和出现次数",
        .arrowPad = {.frame = {"Frame3", {8880, 6000, 2775, 1335}}},
        .explanation = {"Label1", {240, 7440, 11295, 975}},
        .explanationText =
            "说明：201是指号码尾数除3所得余数分别为2、0和1；2路号码：2 5 8 12 15 18 22 25 28 32 35 0路号码： "
            "3 6 9 10 13 16 19 20 23 26 29 30 33  1路号码：1 4 7 11 14 17 21 24 27 31 34:A为122 "
            "表示1个2路号码2个0路号2个1路号码，B为212，C为131，D为221，E为032，F为104，G为023，H为311，I为320，"
            "J为041，K为401，L为140，M为014，N为113，O为230，P为203，Q为，R为 ",
        .explanationFont = {9, true},
        // right stops one draw short of RangeLast, so the chart never starts
        // before row 1.
        .chartSpan = {.upper = {SpanBound{SpanBound::RangeLast, 1}}},
        .upDown = UpDownSteps::None,
        // The query counts the end row too and marks only the columns it
        // owns, so the letter cells keep their colours.
        .query = {.endRow = EndRow::Included, .markedColumns = RoadCountColumns},
    };
    return config;
}

// Style of the three count charts. The value labels go to the set named Label3, which the
// constructor registers on Picture1 with setRowLabels, so the two names must stay alike.
LineChartStyle roadCountStyle()
{
    LineChartStyle style;
    style.whenFlat = LineChartStyle::FlatExtent{};
    style.scale.margin = 0.1;
    style.guides.at = LineChartStyle::Guides::At::WholeNumbers;
    style.points = {.radius = 0.5, .color = QColor(0, 0, 255)};
    style.labels = LineChartStyle::ValueLabels{.set = QStringLiteral("Label3"), .look = {.color = {128, 64, 64}}};
    return style;
}

// The front numbers of each class in ascending order, the 2路 ones first:
// the columns of the distribution grid.
std::vector<int> numbersByClass()
{
    // The outer loop fixes the group order and the inner one keeps each group ascending; a number
    // whose class is none of 2, 0, 1 gets no column. fbt maps grid column c to numbers[c - 1].
    std::vector<int> numbers;
    for (int road : {2, 0, 1})
        for (int n = NumberAttributes::FrontLowest; n <= NumberAttributes::FrontHighest; ++n)
            if (NumberAttributes::road201(n) == road)
                numbers.push_back(n);
    return numbers;
}

QString roadName(int road)
{
    return QString::number(road) + QStringLiteral("路");
}

QColor roadColor(int road)
{
    // Red for 2路, magenta for 0路; 1路 and any other value fall to blue.
    switch (road) {
    case 2:
        return {255, 0, 0};
    case 0:
        return {255, 0, 255};
    default:
        return {0, 0, 255};
    }
}
}

Form2::Form2(const HistorySource &source, QWidget *parent) : AnalysisWindow(source, road201Frame(), parent)
{
    setObjectName(QStringLiteral("Form2"));

    MSFlexGrid1 = addView<FlexGrid>(QStringLiteral("MSFlexGrid1"));
    setDataList(MSFlexGrid1);
    MSFlexGrid2 = addView<FlexGrid>(QStringLiteral("MSFlexGrid2"));
    Picture1 = addView<PictureBox>(QStringLiteral("Picture1"));

    // The three chart tabs differ only in their hint. Each draws with TXxs and then rebuilds the
    // follow-up table with xb, and both read ViewMode to pick the count, so a tab's place in the
    // list decides which count it shows.
    auto chartTab = [this](const QString &road) {
        return Tab{.view = Picture1, .draw = [this] { TXxs(); }, .then = [this] { xb(); },
                   .redrawOn = RedrawOnSpan,
                   .hint = QStringLiteral("说明：上表为%1号码最后两期出现个数在历史上下期的出现情况。").arg(road)};
    };
    // The order matters: the 2路, 0路 and 1路 tabs stand second to fourth, which countOfView reads as
    // views 2, 3 and 4. Coming back to the data list rebuilds the table of splits with xb1 for the
    // state as it stands.
    setTabs({
        {.view = MSFlexGrid1, .then = [this] { xb1(); }},
        chartTab(roadName(2)),
        chartTab(roadName(0)),
        chartTab(roadName(1)),
        {.view = MSFlexGrid2, .fill = [this] { fbt(); }},
    });
    setActions({.query = [this] { query(); }});

    // Load.
    fillIssueLists();
    // Load order: the value boxes follow the current draw, the data list is filled once from the
    // figures at load, the splits table fills the side table, and the hidden distribution grid is
    // filled ahead of its tab.
    JxGc();
    sjlb();
    xb1();
    setRowLabels(*Picture1, {QStringLiteral("Label3")});
    MSFlexGrid1->show();
    MSFlexGrid2->hide();
    Picture1->hide();
    fbt();
}

// The pointers to members map boxes 1 .. 3 onto the 2路, 0路 and 1路 counts. Each callback reads the
// figures of the state followValueBox passes it and returns the text of that range's last row.
void Form2::JxGc()
{
    const DrawSeries Road201Figures::*counts[] = {&Road201Figures::Road2Counts, &Road201Figures::Road0Counts,
                                                  &Road201Figures::Road1Counts};
    for (int box = 1; box <= 3; ++box)
        followValueBox(box, [this, count = counts[box - 1]](const LoadedHistory &state) {
            return (m_figures.over(state).*count).text(state.range().last);
        });
}

// The lambdas hold f by reference, and fillDataList reads them before the method returns. The
// first five columns (issue, draw and the three counts) make up RoadCountColumns. appendTotalsRow
// and the query's markedColumns both rely on that constant, so adding a count column means
// changing it.
void Form2::sjlb()
{
    placeOnTabArea(MSFlexGrid1);
    const Road201Figures &f = m_figures.over(atLoad());
    DataListSpec layout;
    layout.scrollBars = FlexGrid::ScrollBars::Both;
    layout.columns = {issueColumn(atLoad().table()),
                      drawTextColumn(atLoad().table()),
                      {QStringLiteral("2路号码个数"), 1200, [&f](int row) { return f.Road2Counts.text(row); }},
                      {QStringLiteral("0路号码个数"), 1200, [&f](int row) { return f.Road0Counts.text(row); }},
                      {QStringLiteral("1路号码个数"), 1200, [&f](int row) { return f.Road1Counts.text(row); }}};
    // A letter's own draw shows the letter white on blue; any other draw the
    // draws since the letter last occurred, in grey.
    for (DataListColumn &column : omissionColumns(f.letterRuns, 450, letterColumnText, letterColumnText))
        layout.columns.push_back(std::move(column));
    FlexGrid &grid = *MSFlexGrid1;
    fillDataList(grid, layout, atLoad().range());

    // The totals row is an ordinary row: a sort moves it like the draws.
    appendTotalsRow(grid, f.letterRuns, RoadCountColumns);
}

// Example: the grid starts with the header and one empty row (rows = 2). The first split met, say
// 122, goes into row 1 and rows becomes 3, so k splits leave k + 2 rows. Splits never met are
// skipped, because tripleFrequency returns 0 for them.
void Form2::xb1()
{
    setHint(QStringLiteral("说明：上表为201各期出现个数的组合情况,单击表头可排序！"));
    FlexGrid &grid = sideTableGrid();
    grid.clear();
    grid.setCols(2);
    grid.setColumnWidth(0, 1000);
    grid.setColumnWidth(1, 1000);
    grid.setRows(2);
    writeCentredCell(grid, 0, 0, QStringLiteral("种类"));
    writeCentredCell(grid, 0, 1, QStringLiteral("出现个数"));
    // Ascending by the three digits; every split met fills the last row and
    // adds one, so the list ends with an empty row.
    const Road201Figures &f = m_figures.over(now());
    for (int two = 0; two <= 5; ++two)
        for (int zero = 0; zero <= 5; ++zero)
            for (int one = 0; one <= 5; ++one)
                if (const int count = f.tripleFrequency(two, zero, one)) {
                    const int row = grid.rows() - 1;
                    writeCentredCell(grid, row, 0, Road201Figures::tripleText(two, zero, one));
                    writeCentredCell(grid, row, 1, QString::number(count));
                    grid.setRows(row + 2);
                }
}

void Form2::xb()
{
    const LoadedHistory state = now();
    // The follow-up table is built from the count the current view shows, over the range as it
    // stands.
    showFollowUpTable(sideTableGrid(), {QStringLiteral("种类"), 1000, 2000},
                      followUp(countOfView(state), state.range()));
}

const DrawSeries &Form2::countOfView(const LoadedHistory &state)
{
    const Road201Figures &f = m_figures.over(state);
    // Any view other than 3 and 4, including the data list and the distribution grid, yields the
    // 2路 count.
    switch (ViewMode) {
    case 3:
        return f.Road0Counts;
    case 4:
        return f.Road1Counts;
    default:
        return f.Road2Counts;
    }
}

void Form2::TXxs()
{
    placeOnTabArea(Picture1);
    const LoadedHistory state = now();
    // Draws the count chosen by ViewMode over the range as it stands, within ChartSpan.
    drawLineChart(*Picture1, countOfView(state), state.range(), ChartSpan, roadCountStyle());
}

void Form2::fbt()
{
    placeOnTabArea(MSFlexGrid2);
    const std::vector<int> numbers = numbersByClass();
    DistributionGridSpec layout;
    layout.headers << QStringLiteral("类型-");
    layout.secondHeaders << QStringLiteral("号码-");
    // Each column gets its class name over the number written in two digits, so 5 gives "05".
    for (int n : numbers) {
        layout.headers << roadName(NumberAttributes::road201(n));
        layout.secondHeaders << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    }
    layout.valueWidth = 370;
    const LoadedHistory state = now();
    const HistoryTable &history = state.table();
    // A cell in column c shows numbers[c - 1] when the row's draw holds it among its front
    // numbers, and hitBack colours it by that number's class. numbers is copied into both lambdas,
    // while history is held by reference.
    layout.hit = [&history, numbers](int row, int column) -> std::optional<QString> {
        const int n = numbers[size_t(column - 1)];
        for (int drawn : history.draw(row).front)
            if (drawn == n)
                return intText(n);
        return std::nullopt;
    };
    layout.hitBack = [numbers](int, int column) { return roadColor(NumberAttributes::road201(numbers[size_t(column - 1)])); };
    layout.countMisses = false;
    layout.totalsRow = false;
    fillDistributionGrid(*MSFlexGrid2, layout, history, state.range());
}

void Form2::query()
{
    // The boxes are read as doubles and compared for equality with the counts, so a row matches
    // only when all three agree. Boxes 2, 3, 1 match rows with two 2路, three 0路 and one 1路 number.
    const double two = valueBoxNumber(1);
    const double zero = valueBoxNumber(2);
    const double one = valueBoxNumber(3);
    const Road201Figures &f = m_figures.over(now());
    // No next-value table: the side table keeps what it shows.
    runQuery([&](int row) {
        return f.Road2Counts.value(row) == two && f.Road0Counts.value(row) == zero && f.Road1Counts.value(row) == one;
    });
}
