#pragma once

#include "windowkit/AnalysisWindow.h"
#include "windowkit/StateFigures.h"
#include "probe/animal/AnimalViews.h"
#include "probe/animal/compute/BackPairFigures.h"

#include <array>

class FlexGrid;
class PictureBox;

// The back-zone animal window: the two back numbers of the analysed draws in
// eight views, the animal trend grid, a distribution grid per back number,
// line charts of the numbers and of their sum, and table charts of the
// pair's odd/even and big/small split and of its sum's tail.
class Form11 : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit Form11(const HistorySource &source, QWidget *parent = nullptr);

    // The per-draw table of the state a step read last: the opening's until
    // a step reads another state.
    const BackPairFigures::BackPairTable &pairs() const { return m_pairs.last(); }

    // Every view reads the per-draw table of the state as it stands; the
    // animal grid is built at opening and again when it is shown after a
    // change.
    void calculate();    // the per-draw table of the back pair
    void Setgrid_head(); // sizes and first headers of the distribution grids
    void BackGrid1();    // the distribution grid of the first back number
    void BackGrid2();    // ... of the second
    void sxl();          // the animal trend grid (生肖乐)
    void ZS();           // odd/even chart
    void ZS_dx();        // big/small chart
    void hsw();          // chart of the back sum's tail
    void TXxs();         // line chart of both back numbers
    void hz();           // line chart of the back sum

private:
    std::array<QWidget *, 6> views() const;
    void backGrid(FlexGrid &grid, int position, int widthTwips);
    // A table chart of the pair over TableRows rows up to the state's current
    // draw, each row headed by its issue.
    void drawPairTable(PictureBox &picture, const LoadedHistory &state, const TableChartLayout &layout);
    void pairSplitChart(AnimalViews::PairSplit split);

    FlexGrid *MSFlexGrid1 = nullptr;
    FlexGrid *MSFlexGrid2 = nullptr;
    FlexGrid *MSFlexGrid3 = nullptr;
    PictureBox *Picture1 = nullptr;
    PictureBox *Picture2 = nullptr;
    PictureBox *Picture3 = nullptr;
    StateFigures<BackPairFigures::BackPairTable> m_pairs{[](const LoadedHistory &state) {
        return BackPairFigures::computeBackPairTable(state.table(), state.range());
    }};
};
