#pragma once

#include "analysis/sum/compute/SumFigures.h"
#include "windowkit/AnalysisWindow.h"
#include "windowkit/StateFigures.h"

class FlexGrid;
class PictureBox;

// The sum window: the sum of the front numbers of each draw and its tail,
// as a data list, a line chart, a tail chart and a grid of sum ranges.
class Form21 : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit Form21(const HistorySource &source, QWidget *parent = nullptr);

    // The figures a step read last: the opening's until a step reads
    // another state.
    const SumFigures &figures() const { return m_figures.last(); }

    // Every step reads the figures of the state as it stands; the data list
    // keeps those of the opening.
    void jsgc(); // the current draw's sum in Text1
    void sjlb(); // the data list
    void xb();   // the side table of the view mode
    void fbt();  // the distribution grid
    void TXxs(); // the line chart of the sums
    void hsw();  // the tail chart
    void query(); // 查询

private:
    FlexGrid *MSFlexGrid1 = nullptr;
    FlexGrid *MSFlexGrid3 = nullptr;
    PictureBox *Picture1 = nullptr;
    StateFigures<SumFigures> m_figures{
        [](const LoadedHistory &state) { return computeSumFigures(state.table(), state.range()); }};
};
