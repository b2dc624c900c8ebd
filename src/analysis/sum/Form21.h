#pragma once

#include "analysis/sum/compute/SumFigures.h"
#include "windowkit/AnalysisWindow.h"

class FlexGrid;
class PictureBox;

// The sum window: the sum of the front numbers of each draw and its tail,
// as a data list, a line chart, a tail chart and a grid of sum ranges.
class Form21 : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit Form21(const HistorySource &source, QWidget *parent = nullptr);

    const SumFigures &figures() const { return m_figures; }

    void jsgc(); // the per-draw computation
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
    SumFigures m_figures;
};
