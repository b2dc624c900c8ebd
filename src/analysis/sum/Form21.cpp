/*
 * Builds the sum window: a data list of each draw's sum, its frequency and its tail, a sum line
 * chart, a tail table chart, and a distribution grid of sum ranges. The side table depends on the
 * view: the count table of sums under the data list, and the follow-up table of tails under the
 * tail chart. The query counts sums except on the tail chart, where the value box holds a tail.
 */
#include "analysis/sum/Form21.h"

#include "analysis/sum/SumViews.h"
#include "windowkit/DistributionGrid.h"
#include "windowkit/compute/Query.h"
#include "windowkit/SideTables.h"
#include "platform/DigitDisplay.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <climits>

namespace {
// The sums 50 .. 149 have a row in the count table.
constexpr int SumCountedFrom = 50, SumCountedTo = 149;

// Sum-range columns of the distribution grid; no column takes 128 .. 136.
struct SumColumn
{
    // Both bounds count: a sum hits a column when lo <= sum <= hi, so 95 falls in "95-105" and 50
    // in "50以下". INT_MIN and INT_MAX leave the outer columns open.
    const char *header;
    int lo, hi;
};
constexpr SumColumn SumColumns[] = {{"50以下", INT_MIN, 50}, {"51-61", 51, 61},     {"62-72", 62, 72},
                                    {"73-83", 73, 83},       {"84-94", 84, 94},     {"95-105", 95, 105},
                                    {"106-116", 106, 116},   {"117-127", 117, 127}, {"137-147", 137, 147},
                                    {"148以上", 148, INT_MAX}};

const FrameConfig &sumFrame()
{
    // Sets only the title, the label text, the tabs, the explanation and the close button; every
    // other field keeps its default.
    static const FrameConfig config{
        .title = "和值分析",
        .queryBar = {.labelText = "和值"},
        .selector = {.tabs = {"数据列表", "和值线形走势", "和值尾走势", "分布图"}},
        .explanationText = "说明：和值为各位号码之和",
        .closeButton = {.place = {"Command1", {10920, 120, 855, 375}}},
    };
    return config;
}
}

Form21::Form21(const HistorySource &source, QWidget *parent) : AnalysisWindow(source, sumFrame(), parent)
{
    setObjectName(QStringLiteral("Form21"));

    MSFlexGrid1 = addView<FlexGrid>(QStringLiteral("MSFlexGrid1"));
    setDataList(MSFlexGrid1);
    MSFlexGrid3 = addView<FlexGrid>(QStringLiteral("MSFlexGrid3"));
    Picture1 = addView<PictureBox>(QStringLiteral("Picture1"));
    // The sum chart's follow-up step is the query, and the tail chart's is xb, which shows the
    // tail follow-up table in view 3. The tail chart also redraws on RedrawOnRows, since hsw draws
    // with TableRows.
    setTabs({
        {.view = MSFlexGrid1, .then = [this] { xb(); }},
        {.view = Picture1, .draw = [this] { TXxs(); }, .then = [this] { query(); }, .redrawOn = RedrawOnSpan},
        {.view = Picture1, .draw = [this] { hsw(); }, .then = [this] { xb(); }, .redrawOn = RedrawOnSpan | RedrawOnRows},
        {.view = MSFlexGrid3, .fill = [this] { fbt(); }},
    });
    setActions({.query = [this] { query(); }});

    // Load.
    Picture1->hide();
    MSFlexGrid3->hide();
    fillIssueLists();
    sideTableGrid().show();
    setRowLabels(*Picture1, SumViews::chartLabelSets());

    // Load order: the value box follows the current sum, the data list is filled from the figures
    // at load, xb fills the side table, fbt fills the hidden distribution grid, and the data list
    // is shown last.
    jsgc();
    sjlb();
    xb();
    fbt();
    MSFlexGrid1->show();
}

void Form21::jsgc()
{
    // The box shows the sum of the last row in the range of whatever state it is given.
    followValueBox(1, [this](const LoadedHistory &state) {
        return m_figures.over(state).DrawSums.text(state.range().last);
    });
}

void Form21::sjlb()
{
    placeOnTabArea(MSFlexGrid1);
    const SumFigures &f = m_figures.over(atLoad());
    DataListSpec layout;
    // The 出现次数 column looks up the frequency of the row's own sum, so draws with equal sums show
    // the same figure.
    layout.columns = {issueColumn(atLoad().table()),
                    drawTextColumn(atLoad().table()),
                    {QStringLiteral("和值"), 1000, [&f](int row) { return f.DrawSums.text(row); }},
                    {QStringLiteral("出现次数"), 1000,
                     [&f](int row) { return QString::number(f.frequencyOf(f.DrawSums.number(row))); }},
                    {QStringLiteral("和值尾"), 1000, [&f](int row) { return f.SumTails.text(row); }}};
    fillDataList(*MSFlexGrid1, layout, atLoad().range());
}

void Form21::xb()
{
    const LoadedHistory state = now();
    const SumFigures &f = m_figures.over(state);
    // Views other than 1 and 3 leave the side table as it is.
    if (ViewMode == 1) {
        // Emptied first, so that no red value cell of a next-value table is
        // left over among the counts.
        showCountTable(sideTableGrid(), {QStringLiteral("和值"), QStringLiteral("出现次数"), 1000, 1500, true},
                       SumCountedFrom, SumCountedTo, [&f](int sum) { return f.frequencyOf(sum); });
    } else if (ViewMode == 3) {
        // The tails of the two latest draws of the range.
        showFollowUpTable(sideTableGrid(), {QStringLiteral("以往和数尾出现种类"), 1700, 1000},
                          followUp(f.SumTails, state.range()));
    }
}

void Form21::fbt()
{
    placeOnTabArea(MSFlexGrid3);
    DistributionGridSpec layout;
    layout.headers << QStringLiteral("期数");
    for (const SumColumn &column : SumColumns)
        layout.headers << QString::fromUtf8(column.header);
    layout.valueWidth = 700;
    const LoadedHistory state = now();
    const SumFigures &f = m_figures.over(state);
    // Column c reads SumColumns[c - 1] because column 0 holds the issue. A sum from 128 to 136
    // gets no hit in any column.
    layout.hit = [&f](int row, int column) -> std::optional<QString> {
        const int sum = f.DrawSums.number(row);
        const SumColumn &c = SumColumns[column - 1];
        if (sum < c.lo || sum > c.hi)
            return std::nullopt;
        return QString::number(sum);
    };
    fillDistributionGrid(*MSFlexGrid3, layout, state.table(), state.range());
}

void Form21::TXxs()
{
    placeOnTabArea(Picture1);
    const LoadedHistory state = now();
    const SumFigures &f = m_figures.over(state);
    drawLineChart(*Picture1, f.DrawSums, state.range(), ChartSpan, SumViews::lineChartStyle(f));
}

void Form21::hsw()
{
    // The picture is laid out 400 shorter than the tab area, and the table chart is drawn up to
    // the current draw with TableRows.
    placeOnTabArea(Picture1, {.heightLess = 400});
    // The value box gets the current draw's tail.
    const LoadedHistory state = now();
    const HistoryTable &history = state.table();
    const int current = state.range().last;
    setValueBoxText(1, m_figures.over(state).SumTails.text(current));
    drawTableChart(*Picture1, SumViews::tailChartLayout(history), current, TableRows,
                   [&history](int row) { return history.issueText(row); });
}

void Form21::query()
{
    // While the tail chart is shown the value box holds a tail, so the query
    // then counts tails; everywhere else it counts sums.
    const bool tails = ViewMode == 3;
    const SumFigures &f = m_figures.over(now());
    runValueBoxQuery(tails ? f.SumTails : f.DrawSums,
                     NextValueTableStyle::forQuery(tails ? QStringLiteral("和值尾") : QStringLiteral("和值")));
}
