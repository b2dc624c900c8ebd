#pragma once

#include "windowkit/AnalysisWindow.h"
#include "windowkit/StateFigures.h"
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

    // The figures a step read last: the opening's until a step reads
    // another state.
    const NeighbourDiffFigures &figures() const { return m_figures.last(); }
    // The sum the sum chart lines out; kept from one drawing to the next
    // while the state stays the same.
    int MostFrequentSum = 0;

    // Every step reads the differences of the state as it stands; the data
    // list keeps those of the opening (tab 1 fills it again with them).
    void sjlb();   // the data list
    void Wczs();   // the chart of the chosen pair
    void Wchzs();  // the chart of the sums
    void maximumChart(); // 最大邻位差走势
    void xb();     // the follow-up table of the chosen pair
    void query();  // 查询

private:
    FlexGrid *MSFlexGrid1 = nullptr;
    PictureBox *Picture1 = nullptr;
    // Every draw of the history has its differences, the draws before the
    // range included.
    StateFigures<NeighbourDiffFigures> m_figures{[](const LoadedHistory &state) {
        return computeNeighbourDiffs(state.table(), state.range().drawCount, state.frontCount());
    }};
};
