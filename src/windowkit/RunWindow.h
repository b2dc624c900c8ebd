#pragma once

#include "windowkit/AnalysisWindow.h"
#include "windowkit/StateFigures.h"
#include "windowkit/compute/Runs.h"

class FlexGrid;
class PictureBox;

// What sets the two run windows apart besides their frames and data lists.
struct RunWindowSpec
{
    int step = Runs::ConsecutiveStep;
    // Where the views stand below the tab strip's top (twips).
    int viewTop = 350;
    // The hint the chart tabs write under the side table; none where empty.
    QString totalsHint{};
    QString pairsHint{};
};

// The window of the runs of front numbers a step apart in a draw
// (consecutive numbers, interval numbers): a data list of each draw's runs,
// line charts of the numbers in runs (总个数) and of the links (组数), each
// with the follow-up table of its series, a grid of the numbers 1 .. 35 with
// the runs marked, and a query counting the draws in which two given numbers
// stand side by side. The two windows differ in the step, their frames and
// the columns of their data lists.
class RunWindow : public AnalysisWindow
{
    Q_OBJECT
public:
    // The figures a step read last: the opening's until a step reads
    // another state.
    const RunFigures &figures() const { return m_figures.last(); }

    // Every step reads the runs of the state as it stands; the data list
    // keeps those of the opening.
    void sjlb();   // the run analysis and the data list
    void fbt();    // the distribution grid
    void TXxs();   // the chart of RunTotals
    void lhgszs(); // the chart of RunPairCounts
    void xb(DrawSeries RunFigures::*series); // the follow-up table
    void query();  // 查询

protected:
    RunWindow(const HistorySource &source, const FrameConfig &config, const RunWindowSpec &runSpec, QWidget *parent);

    // The load, once the window is built: it fills the data list through
    // the window's columns.
    void load();
    // The data list's columns over the opening's figures.
    virtual std::vector<DataListColumn> dataListColumns(const RunFigures &figures) const = 0;

    FlexGrid *MSFlexGrid1 = nullptr;
    FlexGrid *MSFlexGrid3 = nullptr;
    PictureBox *Picture1 = nullptr;

private:
    void drawRunChart(DrawSeries RunFigures::*series, double flatMargin);

    RunWindowSpec m_spec;
    // The draws outside the range count no runs: each range has figures of
    // its own.
    StateFigures<RunFigures> m_figures{[this](const LoadedHistory &state) {
        return computeRunFigures(state.table(), state.range(), m_spec.step);
    }};
};
