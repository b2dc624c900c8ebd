#pragma once

#include "analysis/bigsmall/compute/BigSmallFigures.h"
#include "windowkit/AnalysisWindow.h"
#include "windowkit/StateFigures.h"

class FlexGrid;
class PictureBox;

// The big and small window: per draw its big (17 .. 35) and small front
// numbers, as a data list, a chart of the big count, a grid of the big
// count and charts of the big and the small sums.
class Form26 : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit Form26(const HistorySource &source, QWidget *parent = nullptr);

    // The figures a step read last: the opening's until a step reads
    // another state.
    const BigSmallFigures &figures() const { return m_figures.last(); }

    // Every step reads the figures of the state as it stands; the data list
    // keeps those of the opening.
    void JxGc();          // the current draw's big/small text in Text1
    void Displayrecord(); // the data list
    void fbt();           // the distribution grid of the big count
    void xxzs_Dh();       // the chart of the big counts
    void TXxs_dsh();      // the chart of the big sums
    void TXxs_xsh();      // the chart of the small sums
    void xb();            // the follow-up table of the big counts
    void query();         // 查询

private:
    void drawSumChart(DrawSeries BigSmallFigures::*sums);

    FlexGrid *MSFlexGrid1 = nullptr;
    FlexGrid *MSFlexGrid3 = nullptr;
    PictureBox *Picture1 = nullptr;
    PictureBox *Picture3 = nullptr;
    StateFigures<BigSmallFigures> m_figures{
        [](const LoadedHistory &state) { return computeBigSmallFigures(state.table(), state.range()); }};
};
