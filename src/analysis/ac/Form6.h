#pragma once

#include "analysis/ac/compute/AcFigures.h"
#include "windowkit/AnalysisWindow.h"
#include "windowkit/StateFigures.h"

class FlexGrid;
class PictureBox;

// The AC value window: the AC value of each draw as a data list, a line
// chart of the latest draws and a grid of the values 0 .. 10.
class Form6 : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit Form6(const HistorySource &source, QWidget *parent = nullptr);

    // The figures a step read last: the opening's until a step reads
    // another state.
    const AcFigures &figures() const { return m_figures.last(); }

    // Every step reads the figures of the state as it stands; the data list
    // keeps those of the opening.
    void acvalue(); // the current draw's AC value in Text1
    void sjlb();    // the data list
    void xb();      // the side table of the view mode
    void fbt();     // the distribution grid
    void TXxs();    // the line chart of the AC values
    void query();   // 查询

private:
    FlexGrid *MSFlexGrid1 = nullptr;
    FlexGrid *MSFlexGrid3 = nullptr;
    PictureBox *Picture1 = nullptr;
    StateFigures<AcFigures> m_figures{
        [](const LoadedHistory &state) { return computeAcFigures(state.table(), state.range()); }};
};
