#pragma once

#include "windowkit/AnalysisWindow.h"
#include "analysis/neighbourdiff/compute/NeighbourDiffFigures.h"

class FlexGrid;
class PictureBox;

// The neighbour-difference window: the differences of the front numbers at
// neighbouring positions of each draw, their sum and their largest, as a
// data list and three line charts; the query counts a difference of the
// position pair that up and down choose (SubSeries, 1 .. 4).
class Form28 : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit Form28(const HistorySource &source, QWidget *parent = nullptr);

    const NeighbourDiffFigures &figures() const { return m_figures; }
    // The sum the sum chart lines out; kept from one drawing to the next.
    int MostFrequentSum = 0;

    // Built at load from the state at load and kept (tab 1 refills the data
    // list with the same draws).
    void JxGc();   // the per-draw computation
    void sjlb();   // the data list
    // The charts and the follow-up table end on the current draw of the
    // range as it stands, over the differences of the load.
    void Wczs();   // the chart of the chosen pair
    void Wchzs();  // the chart of the sums
    void maximumChart(); // 最大邻位差走势
    void xb();     // the follow-up table of the chosen pair
    void query();  // 查询

private:
    FlexGrid *MSFlexGrid1 = nullptr;
    PictureBox *Picture1 = nullptr;
    NeighbourDiffFigures m_figures;
};
