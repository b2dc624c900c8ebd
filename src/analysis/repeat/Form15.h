#pragma once

#include "windowkit/AnalysisWindow.h"
#include "analysis/repeat/compute/RepeatFigures.h"

class FlexGrid;
class PictureBox;

// The repeated-number window: the front numbers each draw shares with the
// draw before it, as a data list, a line chart of their count, a grid of
// the 35 numbers and a grid of the five positions with the repeats marked,
// and how often each number repeated.
class Form15 : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit Form15(const HistorySource &source, QWidget *parent = nullptr);

    const RepeatFigures &figures() const { return m_figures; }

    // Built at load from the state at load and kept.
    void JxGc();  // the per-draw computation
    void sjlb();  // the data list
    void txzs();  // the distribution grid of the numbers
    void WmZs();  // the grid of the positions
    void init();  // the repeat-frequency table
    // The line chart of the repeat counts, ending on the current draw of the
    // range as it stands.
    void TXxs();
    void query(); // 查询

private:
    FlexGrid *MSFlexGrid1 = nullptr;
    FlexGrid *MSFlexGrid2 = nullptr;
    FlexGrid *MSFlexGrid4 = nullptr;
    PictureBox *Picture1 = nullptr;
    RepeatFigures m_figures;
};
