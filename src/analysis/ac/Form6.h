#pragma once

#include "analysis/ac/compute/AcFigures.h"
#include "windowkit/AnalysisWindow.h"

class FlexGrid;
class PictureBox;

// The AC value window: the AC value of each draw as a data list, a line
// chart of the latest draws and a grid of the values 0 .. 10.
class Form6 : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit Form6(const HistorySource &source, QWidget *parent = nullptr);

    const AcFigures &figures() const { return m_figures; }

    void acvalue(); // the per-draw computation
    void sjlb();    // the data list
    void xb();      // the side table of the view mode
    void fbt();     // the distribution grid
    void TXxs();    // the line chart of the AC values
    void query();   // 查询

private:
    FlexGrid *MSFlexGrid1 = nullptr;
    FlexGrid *MSFlexGrid3 = nullptr;
    PictureBox *Picture1 = nullptr;
    AcFigures m_figures;
};
