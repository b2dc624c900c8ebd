/*
 * Sets up the back-zone animal window on the shared AnalysisWindow. One static frame config
 * supplies the option strip, the arrow pad, the explanation line and the span rules. The
 * constructor places six views on one spot and binds eight tabs to the fill and draw steps. Each
 * step reads the draw state as it stands with now(), takes that state's pair table from
 * m_pairs.over(), and hands an AnimalViews spec or layout to the shared grid, table-chart or
 * line-chart drawing. At opening the pair table is computed and the distribution grids are sized
 * before the animal grid is filled and shown.
 */
#include "probe/animal/Form11.h"

#include "probe/animal/AnimalViews.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

using namespace BackPairFigures;

namespace {

// The views in the order of Option1's index (view i + 1 is Option1(i)).
enum View { FirstGridView = 1, NumbersView, SecondGridView, AnimalView, OddEvenView, BigSmallView, TailView, SumView };

// The value columns of a distribution grid are the width over 23: 11685 gives 508 twips per column
// for the first number's grid, and 11655 gives 507 for the second.
constexpr int AnimalGridWidth = 11655, AnimalFirstGridWidth = 11685;

// Built once on first use and returned by reference, so the config outlives every window that
// keeps it. The options run left to right in strip order, which differs from the View numbering:
// the animal trend grid is leftmost and is the view that opens.
const FrameConfig &animalFrame()
{
    static const FrameConfig config{
        .title = "生肖号码分布图",
        .fixedCaption = true,
        .maximiseBox = true,
        .keyPreview = false,
        .queryBar = QueryBarLayout::none(),
        .selector = {.kind = ViewSelectorLayout::Kind::Options,
                     .strip = {"Frame1", {120, 0, 11655, 735}},
                     .options = {{{"Option1_3", {240, 240, 1500, 255}}, "生肖乐走势图", AnimalView},
                                 {{"Option1_0", {1800, 240, 1740, 255}}, "生肖号码1分布图", FirstGridView},
                                 {{"Option1_2", {3600, 240, 1860, 255}}, "生肖号码2分布图", SecondGridView},
                                 {{"Option1_1", {5520, 240, 1020, 255}}, "折线图", NumbersView},
                                 {{"Option1_4", {6600, 240, 1020, 255}}, "单双图", OddEvenView},
                                 {{"Option1_5", {7680, 240, 1020, 255}}, "大小图", BigSmallView},
                                 {{"Option1_7", {8760, 240, 900, 255}}, "和数", SumView},
                                 {{"Option1_6", {9720, 240, 1200, 255}}, "和数尾", TailView}}},
        .sideTable = {},
        .hint = {},
        .arrowPad = {.frame = {},
                     .up = {{"up", {8880, 7560, 735, 495}}},
                     .down = {{"down", {9600, 7560, 735, 495}}},
                     .left = {{"left", {10320, 7560, 735, 495}}},
                     .right = {{"right", {11040, 7560, 735, 495}}}},
        .explanation = {"Label11", {120, 7560, 8535, 375}},
        .explanationText = "说明：7-12为大数；1-6为小数",
        // left keeps counting below 0 without drawing; right stops at
        // RangeLast - 1 once the range ends at row 40 or later.
        .chartSpan = {.lowest = std::nullopt,
                      .upper = {{SpanBound::RangeLast, 1, 40}},
                      .leftIn = {NumbersView, SumView},
                      .rightIn = {NumbersView, SumView}},
        // up never below 21 (a lower load value is raised without a redraw);
        // down keeps counting from RangeLast on without drawing.
        .tableRows = {.lowest = 21,
                      .upRaisesToLowest = true,
                      .downPastRangeLast = true,
                      .in = {OddEvenView, BigSmallView, TailView}},
        .keys = {},
        .initialViewMode = AnimalView,
    };
    return config;
}

} // namespace

Form11::Form11(const HistorySource &source, QWidget *parent) : AnalysisWindow(source, animalFrame(), parent)
{
    setObjectName(QStringLiteral("Form11"));

    MSFlexGrid3 = addView<FlexGrid>(QStringLiteral("MSFlexGrid3"));
    MSFlexGrid1 = addView<FlexGrid>(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid2 = addView<FlexGrid>(QStringLiteral("MSFlexGrid2"));
    Picture1 = addView<PictureBox>(QStringLiteral("Picture1"));
    Picture2 = addView<PictureBox>(QStringLiteral("Picture2"));
    Picture3 = addView<PictureBox>(QStringLiteral("Picture3"));
    // The six views share one place; the first number's grid is a little wider.
    for (QWidget *view : views())
        Twips::place(view, 120, 720, view == MSFlexGrid1 ? AnimalFirstGridWidth : AnimalGridWidth, 6735);

    // Turns a string literal into a step that sets the explanation line; a literal has static
    // storage, so the captured pointer stays valid.
    auto explain = [this](const char *text) {
        return [this, text] { setExplanation(QString::fromUtf8(text)); };
    };
    // The entries run in View order, 1 to 8. Picture1 serves both line charts and Picture2 both
    // split charts. The span-based redraws belong to the views named in chartSpan and the
    // row-based ones to those named in tableRows.
    setTabs({
        {.view = MSFlexGrid1, .draw = [this] { BackGrid1(); }},
        {.view = Picture1, .draw = [this] { TXxs(); }, .redrawOn = RedrawOnSpan},
        {.view = MSFlexGrid2, .draw = [this] { BackGrid2(); }},
        {.view = MSFlexGrid3, .fill = [this] { sxl(); }},
        {.view = Picture2,
         .draw = [this] { ZS(); },
         .then = explain("说明：单数:1 3 5 7 9 11;双数:2 4 6 8 10 12 特征:A: 0:2,B:1:1,C:2:0"),
         .redrawOn = RedrawOnRows},
        {.view = Picture2,
         .draw = [this] { ZS_dx(); },
         .then = explain("说明：小数:1 2 3 4 5 6;大数:7 8 9 10 11 12 特征:A: 0:2,B:1:1,C:2:0"),
         .redrawOn = RedrawOnRows},
        {.view = Picture3, .draw = [this] { hsw(); }, .redrawOn = RedrawOnRows},
        {.view = Picture1, .draw = [this] { hz(); }, .redrawOn = RedrawOnSpan},
    });

    // Load.
    calculate();
    // Both rules are worked out again from the current range end at each call; for example, a
    // range ending at row 25 gives a span of 25 draws and 20 table rows.
    setSpanRules({.chartSpan = [](const LoadedHistory &state) { return chartSizesAtLoad(state.range().last).chartSpan; },
                  .tableRows = [](const LoadedHistory &state) { return chartSizesAtLoad(state.range().last).tableRows; }});
    Setgrid_head();
    for (QWidget *view : views())
        view->hide();
    // All views start hidden, and only the animal grid is filled and shown now, matching
    // initialViewMode; the other views wait for their tab.
    sxl();
    MSFlexGrid3->show();
}

std::array<QWidget *, 6> Form11::views() const
{
    return {MSFlexGrid3, MSFlexGrid1, MSFlexGrid2, Picture1, Picture2, Picture3};
}

void Form11::calculate()
{
    m_pairs.over(atLoad());
}

void Form11::Setgrid_head()
{
    const QStringList headers = backGridHeaders();
    // Row 0 holds the headers, so each grid has one row more than the range has draws. Column 0
    // holds the issue at 1000 twips, and only columns 0 through BackHighest get their header text
    // here.
    for (auto [grid, width] : {std::pair{MSFlexGrid1, AnimalFirstGridWidth}, std::pair{MSFlexGrid2, AnimalGridWidth}}) {
        grid->setCols(int(headers.size()));
        grid->setRows(atLoad().range().drawCount + 1);
        grid->setColumnWidth(0, 1000);
        for (int c = 1; c < headers.size(); ++c)
            grid->setColumnWidth(c, qRound(width / 23.0));
        for (int c = 0; c <= NumberAttributes::BackHighest; ++c)
            grid->setText(0, c, headers[c]);
    }
}

// Every fill and every chart after the load reads the draw state as it
// stands: the range of the moment and its draws.

void Form11::backGrid(FlexGrid &grid, int position, int widthTwips)
{
    const LoadedHistory state = now();
    fillDistributionGrid(grid, AnimalViews::backGridSpec(state.table(), position, widthTwips), state.table(),
                         state.range());
}

void Form11::BackGrid1()
{
    backGrid(*MSFlexGrid1, 1, AnimalFirstGridWidth);
}

void Form11::BackGrid2()
{
    backGrid(*MSFlexGrid2, 2, AnimalGridWidth);
}

void Form11::sxl()
{
    const LoadedHistory state = now();
    // The pair table comes from the same per-state accessor that the chart steps use, so all views
    // read one table for the state.
    fillDistributionGrid(*MSFlexGrid3, AnimalViews::animalGridSpec(state.table(), m_pairs.over(state)), state.table(),
                         state.range());
    // Set after the fill, so this width replaces whatever the fill gave column 22.
    MSFlexGrid3->setColumnWidth(22, 600);
}

void Form11::drawPairTable(PictureBox &picture, const LoadedHistory &state, const TableChartLayout &layout)
{
    const HistoryTable &history = state.table();
    // The rows end at the range's last draw and number TableRows. The issue lambda holds the
    // history by reference and is used only during this call.
    drawTableChart(picture, layout, state.range().last, TableRows,
                   [&history](int row) { return AnimalViews::chartIssue(history, row); });
}

void Form11::pairSplitChart(AnimalViews::PairSplit split)
{
    const LoadedHistory state = now();
    const BackPairTable &pairs = m_pairs.over(state);
    // The layout starts at the range's first row, which is the first row the pair table holds
    // values for.
    drawPairTable(*Picture2, state, AnimalViews::pairSplitChartLayout(pairs, split, state.range().first));
}

void Form11::ZS()
{
    pairSplitChart(AnimalViews::PairSplit::OddEven);
}

void Form11::ZS_dx()
{
    pairSplitChart(AnimalViews::PairSplit::BigSmall);
}

void Form11::hsw()
{
    const LoadedHistory state = now();
    const BackPairTable &pairs = m_pairs.over(state);
    drawPairTable(*Picture3, state, AnimalViews::backTailChartLayout(pairs, state.range().first));
}

void Form11::TXxs()
{
    // The numbers are read from the history itself, before the range too.
    const LoadedHistory state = now();
    const AnalysisRange &range = state.range();
    // Each position draws its own series onto Picture1, from table column 6 for position 1 and
    // column 7 for position 2. Rows 1 through the range end are all set, so a span that reaches
    // before range.first still has values here, unlike in the pair table.
    for (int position : {1, 2}) {
        DrawSeries back(range.last);
        for (int r = 1; r <= range.last; ++r)
            back.set(r, state.table().value(r, position == 1 ? 6 : 7));
        drawLineChart(*Picture1, back, range, ChartSpan, AnimalViews::backNumberChartStyle(position));
    }
}

void Form11::hz()
{
    const LoadedHistory state = now();
    // BackSum holds values only from range.first on, so rows before the range have nothing to
    // draw.
    drawLineChart(*Picture1, m_pairs.over(state).BackSum, state.range(), ChartSpan, AnimalViews::backSumChartStyle());
}
