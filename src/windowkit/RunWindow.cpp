#include "windowkit/RunWindow.h"

#include "windowkit/DistributionGrid.h"
#include "windowkit/LineChart.h"
#include "windowkit/SideTables.h"
#include "common/HistoryAttributes.h"
#include "common/NumberText.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

namespace {
const QString ValueLabels = QStringLiteral("Label9");
const QString MinimumLabel = QStringLiteral("Label1"); // bottom left
const QString MaximumLabel = QStringLiteral("Label2"); // top left

// The bound labels stand at the picture's left edge, the minimum's this far
// above its bottom (twips).
constexpr double BottomLabelRise = 300;

std::optional<QString> textOrNone(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Both charts: a maximum from 1 up, 0.1 beyond the extent; a chart whose
// bounds meet spans 1 .. 100 with the flat margin given instead.
LineChartStyle runChartStyle(double flatMargin)
{
    // A span reaching before row 1 draws the rows from row 1 on in their
    // places; the draws before the range have no runs counted and stand at 0.
    LineChartStyle style = LineChartStyle::historyTrend();
    style.whenFlat = LineChartStyle::FlatExtent{.margin = flatMargin};
    style.scale.margin = 0.1;
    style.points.radius = 0.5;
    style.labels = LineChartStyle::ValueLabels{.set = ValueLabels, .look = {.font = songtiFont(12, true)}};
    return style;
}
}

RunWindow::RunWindow(const HistorySource &source, const FrameConfig &config, const RunWindowSpec &runSpec,
                     QWidget *parent)
    : AnalysisWindow(source, config, parent), m_spec(runSpec)
{
    MSFlexGrid1 = addView<FlexGrid>(QStringLiteral("MSFlexGrid1"));
    setDataList(MSFlexGrid1);
    MSFlexGrid3 = addView<FlexGrid>(QStringLiteral("MSFlexGrid3"));
    Picture1 = addView<PictureBox>(QStringLiteral("Picture1"));
    setTabs({
        {.view = MSFlexGrid1},
        {.view = Picture1,
         .draw = [this] { TXxs(); },
         .then = [this] { xb(&RunFigures::RunTotals); },
         .redrawOn = RedrawOnSpan,
         .hint = textOrNone(runSpec.totalsHint)},
        {.view = Picture1,
         .draw = [this] { lhgszs(); },
         .then = [this] { xb(&RunFigures::RunPairCounts); },
         .redrawOn = RedrawOnSpan,
         .hint = textOrNone(runSpec.pairsHint)},
        {.view = MSFlexGrid3, .fill = [this] { fbt(); }},
    });
    setActions({.query = [this] { query(); }});
}

void RunWindow::load()
{
    Picture1->hide();
    MSFlexGrid3->hide();
    fillIssueLists();
    setRowLabels(*Picture1, {ValueLabels});
    sjlb();
    fbt();
    MSFlexGrid1->show();
}

void RunWindow::sjlb()
{
    ViewMode = 1;
    placeOnTabArea(MSFlexGrid1, {.top = m_spec.viewTop});
    DataListSpec layout;
    layout.scrollBars = FlexGrid::ScrollBars::Both;
    layout.columns = dataListColumns(m_figures.over(atLoad()));
    fillDataList(*MSFlexGrid1, layout, atLoad().range());
}

void RunWindow::fbt()
{
    placeOnTabArea(MSFlexGrid3, {.top = m_spec.viewTop, .extraWidth = 100});
    const LoadedHistory state = now();
    const int frontMax = state.frontMax();
    const HistoryTable &history = state.table();
    const int step = m_spec.step;
    // Marked by value, not by place: n and n + step with no drawn number
    // between them.
    const DistributionGridSpec layout = frontNumberGridSpec(
        frontMax, [&history](int row, int n) { return NumberAttributes::holds(history.draw(row).front, n); },
        [&history, step](int row, int n) { return Runs::gridMarkedNumbers(history.draw(row).front, step).contains(n); });
    fillDistributionGrid(*MSFlexGrid3, layout, history, state.range());
}

void RunWindow::TXxs()
{
    drawRunChart(&RunFigures::RunTotals, 0);
}

void RunWindow::lhgszs()
{
    drawRunChart(&RunFigures::RunPairCounts, 1);
}

void RunWindow::drawRunChart(DrawSeries RunFigures::*series, double flatMargin)
{
    const LoadedHistory state = now();
    placeOnTabArea(Picture1, {.top = m_spec.viewTop});
    const LineChartResult chart =
        drawLineChart(*Picture1, m_figures.over(state).*series, state.range(), ChartSpan, runChartStyle(flatMargin));
    const LabelLook look{.font = songtiFont(12, true), .color = {128, 64, 0}};
    LabelSet &top = Picture1->labels(MaximumLabel);
    LabelSet &bottom = Picture1->labels(MinimumLabel);
    applyLook(top, look);
    applyLook(bottom, look);
    const double heightTwips = double(Picture1->height()) * Twips::PerPixel;
    top.show(0, LabelPlace::inTwips({0, 0}), numberToText(chart.extent.maximum));
    bottom.show(0, LabelPlace::inTwips({0, heightTwips - BottomLabelRise}), numberToText(chart.extent.minimum));
}

void RunWindow::xb(DrawSeries RunFigures::*series)
{
    const LoadedHistory state = now();
    showFollowUpTable(sideTableGrid(), {QStringLiteral("种类"), 1000, 2000},
                      followUp(m_figures.over(state).*series, state.range()));
}

void RunWindow::query()
{
    const double first = valueBoxNumber(1);
    const double second = valueBoxNumber(2);
    // The frame's rows are those of the state as it stands.
    const LoadedHistory state = now();
    const HistoryTable &history = state.table();
    runQuery([&](int row) { return Runs::standSideBySide(history.draw(row).front, first, second); });
}
