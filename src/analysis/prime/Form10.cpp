/*
 * Builds the prime and composite analysis window. primeFrame lays out the query bar, the seven
 * tabs, the side table and the explanation, and the constructor creates the views in that order.
 * Each tab entry says how its view is drawn or filled, what runs after it and when it is redrawn.
 * The load steps then fill every view while only the data list is visible. The data list reads the
 * figures of the state at load, and every other step reads the state as it stands through
 * m_figures.over(now()). The two sum charts share Picture1, sumChart and the corner labels Label1
 * and Label2.
 */
#include "analysis/prime/Form10.h"

#include "windowkit/DistributionGrid.h"
#include "windowkit/LineChart.h"
#include "windowkit/SideTables.h"
#include "windowkit/TableChart.h"
#include "common/NumberAttributes.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <QLabel>
#include <cmath>

namespace {

// The letter key of the pattern column; once the split chart is drawn it replaces the frame's
// explanationText.
const QString PrimeLetterKey = QStringLiteral("说明：质合特征中：A-5：0;B-4：1;C-3：2;D-2：3;E-1：4;F-0：5");

// A function-local static, so it is built on the first call and the reference handed to
// AnalysisWindow stays valid for every window.
const FrameConfig &primeFrame()
{
    // Each rectangle is {left, top, width, height} in twips, the same unit as the 150-twip note
    // below.
    static const FrameConfig config{
        .title = "质合分析",
        .queryBar =
            {
                .frame = {"Frame2", {120, 0, 8535, 615}},
                .label = {"Label8", {120, 240, 975, 375}},
                .labelText = "质数个数",
                .valueBoxes = {{{"Text1", {1080, 120, 600, 375}}}},
                .fromLabel = {"fromLabel", {1740, 240, 375, 375}},
                .startList = {"Combo1", {2100, 180, 1335, 375}},
                .toLabel = {"toLabel", {3450, 240, 555, 375}},
                .endList = {"Combo2", {4020, 180, 1335, 375}},
                .appearedLabel = {"appearedLabel", {5370, 240, 1095, 375}},
                .counter = {"Digital1", {6480, 120, 570, 360}},
                .timesLabel = {"timesLabel", {7080, 240, 255, 375}},
                .button = {"查询", {7380, 120, 855, 375}},
            },
        .selector = {.strip = {"TabStrip1", {120, 600, 8535, 6615}},
                     .tabs = {"数据列表", "质合走势", "质数个数分布图", "质数号码分布图", "质数和折线图", "合数和折线图",
                              "质合分布图"}},
        .sideTable = {"MSFlexGrid2", {8760, 1080, 3015, 3855}},
        .hint = {"Label9", {8760, 5040, 3015, 855}},
        .hintText = "",
        // Down to the window's bottom edge, 150 twips below the designed 615:
        // in 12-pt bold the composite list is wider than the box and takes
        // a third line.
        .explanation = {"Label4", {120, 7320, 8535, 765}},
        // The blanks push the composites onto the second line.
        .explanationText = "说明：质数号码：2 3 5 7 11 13 17 19 23 29 31 ;" + QString(50, u' ')
                           + "合数号码：1 4 6 8 9 10 12 14 15 16 18 20 21 22 24 25 26 27 28 30 32 33 34 35 ",
        .tableRows = {.loadCappedAtRangeLast = true},
        // The pattern column (8) is neither marked nor cleared.
        .query = {.markedColumns = 8},
    };
    return config;
}

// The sum charts: floor 1, margin 2, a dotted guide at every value shown,
// a solid line halfway between the extremes, and the current draw's value
// at the last point too.
LineChartStyle primeSumStyle()
{
    LineChartStyle style;
    style.scale.margin = 2;
    // Label23 is the name registered on Picture1 by setRowLabels in the constructor, so the value
    // labels use the row labels of that set.
    style.labels = LineChartStyle::ValueLabels{
        .set = QStringLiteral("Label23"), .look = {.font = songtiFont(12, true)}, .atCurrent = true};
    style.middleLine = LineChartStyle::MiddleLine{};
    return style;
}

// The labels are children of the picture, so they move and hide with it; they stay hidden until
// sumChart has drawn.
QLabel *boundLabel(QWidget *picture, const char *name)
{
    auto *label = new QLabel(picture);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(songtiFont(12, true));
    label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    label->hide();
    return label;
}

}

Form10::Form10(const HistorySource &source, QWidget *parent) : AnalysisWindow(source, primeFrame(), parent)
{
    setObjectName(QStringLiteral("Form10"));

    // The data list is the first tab and the only view left visible after load.
    MSFlexGrid1 = addView<FlexGrid>(QStringLiteral("MSFlexGrid1"));
    setDataList(MSFlexGrid1);
    MSFlexGrid3 = addView<FlexGrid>(QStringLiteral("MSFlexGrid3"));
    // The 统计 row takes part in the sort and keeps its colours.
    sortOnClick(*MSFlexGrid3, FlexGrid::SortOrder::NumericAscending);
    MSFlexGrid4 = addView<FlexGrid>(QStringLiteral("MSFlexGrid4"));
    MSFlexGrid5 = addView<FlexGrid>(QStringLiteral("MSFlexGrid5"));
    Picture1 = addView<PictureBox>(QStringLiteral("Picture1"));
    Label1 = boundLabel(Picture1, "Label1");
    Label2 = boundLabel(Picture1, "Label2");
    Picture2 = addView<PictureBox>(QStringLiteral("Picture2"));

    // The entries follow the selector's tab names one for one. The two sum charts both draw on
    // Picture1 and redraw when the span changes, while the split chart redraws when the row count
    // changes.
    setTabs({
        {.view = MSFlexGrid1},
        {.view = Picture2,
         .draw = [this] { TXxs(); },
         .then =
             [this] {
                 // The explanation switches to the letter key only after the chart is drawn, and
                 // the side table then shows the prime-count follow-up.
                 setExplanation(PrimeLetterKey);
                 xb();
             },
         .redrawOn = RedrawOnRows},
        {.view = MSFlexGrid3, .fill = [this] { fbt(); }},
        {.view = MSFlexGrid5, .fill = [this] { fbt1(); }},
        {.view = Picture1,
         .draw = [this] { TXxs_zsh(); },
         .then = [this] { showLatestNextValues(QStringLiteral("质数和"), m_figures.over(now()).PrimeSums); },
         .redrawOn = RedrawOnSpan},
        {.view = Picture1,
         .draw = [this] { TXxs_hsh(); },
         .then = [this] { showLatestNextValues(QStringLiteral("合数和"), m_figures.over(now()).CompositeSums); },
         .redrawOn = RedrawOnSpan},
        {.view = MSFlexGrid4, .fill = [this] { zhfbt(); }},
    });
    setActions({.query = [this] { query(); }});

    // Load.
    Picture1->hide();
    // Picture1 is hidden before the issue lists are filled and its row label is registered, and
    // the other views are hidden below, so that only MSFlexGrid1 is shown at the end.
    fillIssueLists();
    setRowLabels(*Picture1, {QStringLiteral("Label23")});
    MSFlexGrid3->hide();
    MSFlexGrid4->hide();
    MSFlexGrid5->hide();
    Picture2->hide();

    // The load runs every fill step once, so the hidden grids already hold content when their tab
    // is first chosen.
    jsgc();
    sjlb();
    xb();
    fbt();
    fbt1();
    zhfbt();
    MSFlexGrid1->show();
}

void Form10::jsgc()
{
    // The box follows whatever state it is handed and shows the prime count of that range's last
    // draw.
    followValueBox(1, [this](const LoadedHistory &state) {
        return m_figures.over(state).PrimeCounts.text(state.range().last);
    });
}

void Form10::sjlb()
{
    placeOnTabArea(MSFlexGrid1);
    // Read once from the state at load; a later range change leaves the data list as built.
    const PrimeFigures &f = m_figures.over(atLoad());
    // A sum of none is 0 to the charts but an empty cell here.
    auto sumColumn = [](const QString &header, const DrawSeries &sums, const DrawSeries &counts) {
        return DataListColumn{header, std::nullopt,
                              [&sums, &counts](int row) { return counts.number(row) ? sums.text(row) : QString(); }};
    };
    DataListSpec layout;
    layout.scrollBars = FlexGrid::ScrollBars::Both;
    layout.columns = {issueColumn(atLoad().table(), QStringLiteral("期号"), std::nullopt),
                      drawTextColumn(atLoad().table()),
                      textsColumn(QStringLiteral("质数号码"), 1500, f.PrimeTexts),
                      seriesColumn(QStringLiteral("质数个数"), 1000, f.PrimeCounts),
                      textsColumn(QStringLiteral("合数号码"), 2000, f.CompositeTexts),
                      seriesColumn(QStringLiteral("合数个数"), std::nullopt, f.CompositeCounts),
                      sumColumn(QStringLiteral("质数和"), f.PrimeSums, f.PrimeCounts),
                      sumColumn(QStringLiteral("合数和"), f.CompositeSums, f.CompositeCounts),
                      textsColumn(QStringLiteral("数字质合特征"), 2000, f.PrimePatterns)};
    fillDataList(*MSFlexGrid1, layout, atLoad().range());
}

void Form10::xb()
{
    // The side follow-up table is rebuilt only in view mode 2; in any other mode the call leaves
    // it untouched.
    if (ViewMode != 2)
        return;
    const LoadedHistory state = now();
    showFollowUpTable(sideTableGrid(), {QStringLiteral("质数值种类"), 1000, 2000},
                      followUp(m_figures.over(state).PrimeCounts, state.range()));
}

void Form10::fbt()
{
    placeOnTabArea(MSFlexGrid3);
    const LoadedHistory state = now();
    // One column per prime count from 0 to 5. The totals row is white on blue.
    DistributionGridSpec layout = valueGridSpec(m_figures.over(state).PrimeCounts, 0, 5, 490);
    layout.totalsBack = QColor(0, 0, 255);
    layout.totalsFore = QColor(255, 255, 255);
    fillDistributionGrid(*MSFlexGrid3, layout, state.table(), state.range());
}

void Form10::fbt1()
{
    placeOnTabArea(MSFlexGrid5, {.extraWidth = 100});
    const LoadedHistory state = now();
    const HistoryTable &history = state.table();
    const DistributionGridSpec layout = frontNumberGridSpec(
        NumberAttributes::FrontHighest,
        [&history](int row, int n) {
            // A linear scan of the draw's front numbers: a cell is marked when n was drawn, and
            // the second predicate singles out prime n.
            for (int drawn : history.draw(row).front)
                if (drawn == n)
                    return true;
            return false;
        },
        [](int, int n) { return NumberAttributes::isPrime(n); });
    fillDistributionGrid(*MSFlexGrid5, layout, history, state.range());
}

void Form10::zhfbt()
{
    placeOnTabArea(MSFlexGrid4, {.extraWidth = 100});
    // 1 is composite here as everywhere in the window, front and back.
    const LoadedHistory state = now();
    fillDistributionGrid(*MSFlexGrid4,
                         positionPairGridSpec(state.table(), {QStringLiteral("质"), QStringLiteral("合"),
                                                        NumberAttributes::isPrime, 700, QColor(255, 255, 255)}),
                         state.table(), state.range());
}

void Form10::TXxs()
{
    placeOnTabArea(Picture2);
    const LoadedHistory state = now();
    const PrimeFigures &f = m_figures.over(state);
    const HistoryTable &history = state.table();
    // The split chart counts primes against composites for each row from the range's first draw.
    // Its rows run up to the range's last draw, TableRows at a time, and each row is labelled with
    // its issue text.
    drawTableChart(*Picture2,
                   countSplitChartLayout({QStringLiteral("质合比"), QStringLiteral("质数个数"), QStringLiteral("合数个数"),
                                          QStringLiteral("质合特征"), [&f](int row) { return f.PrimeCounts.number(row); },
                                          [&f](int row) { return f.CompositeCounts.number(row); }, font(),
                                          state.range().first}),
                   state.range().last, TableRows, [&history](int row) { return history.issueText(row); });
}

// The member pointer picks which series of the figures is charted, so both sum tabs share one
// drawing path and one pair of labels.
void Form10::sumChart(DrawSeries PrimeFigures::*sums)
{
    placeOnTabArea(Picture1);
    const LoadedHistory state = now();
    const LineChartResult result =
        drawLineChart(*Picture1, m_figures.over(state).*sums, state.range(), ChartSpan, primeSumStyle());
    // When nothing is drawn, both labels are hidden and keep their old text.
    Label1->setVisible(result.drawn);
    Label2->setVisible(result.drawn);
    if (!result.drawn)
        return;
    // The maximum sits in the top-left corner. The minimum sits at the bottom-left: with Picture1
    // 300 high and the label 20 high, it goes to y 280.
    Label1->setText(numberToText(result.extent.maximum));
    Label1->adjustSize();
    Label1->move(0, 0);
    Label2->setText(numberToText(result.extent.minimum));
    Label2->adjustSize();
    Label2->move(0, Picture1->height() - Label2->height());
}

void Form10::TXxs_zsh()
{
    sumChart(&PrimeFigures::PrimeSums);
}

void Form10::TXxs_hsh()
{
    sumChart(&PrimeFigures::CompositeSums);
}


void Form10::query()
{
    // Counts how often each prime count occurs over the current range, with four headed columns of
    // the given widths.
    runValueBoxQuery(m_figures.over(now()).PrimeCounts,
                     {{QStringLiteral("种类"), QStringLiteral("质数值"), QStringLiteral("出现次数"), QStringLiteral("出现概率")},
                      {500, 700, 800, 870},
                      true});
}
