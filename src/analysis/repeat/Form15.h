#pragma once

#include "windowkit/AnalysisWindow.h"
#include "windowkit/StateFigures.h"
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

    // The figures a step read last: the opening's until a step reads
    // another state.
    const RepeatFigures &figures() const { return m_figures.last(); }

    // Every step reads the figures of the state as it stands; the data list
    // keeps those of the opening.
    void JxGc();  // the current draw's first number in Text1
    void sjlb();  // the data list
    void txzs();  // the distribution grid of the numbers
    void WmZs();  // the grid of the positions
    void init();  // the repeat-frequency table
    void TXxs();  // the line chart of the repeat counts
    void query(); // 查询

private:
    FlexGrid *MSFlexGrid1 = nullptr;
    FlexGrid *MSFlexGrid2 = nullptr;
    FlexGrid *MSFlexGrid4 = nullptr;
    PictureBox *Picture1 = nullptr;
    // The range's first draw has no repeats, and its last no count (a row
    // holds the count of the draw after it): each range has figures of its
    // own.
    StateFigures<RepeatFigures> m_figures{[](const LoadedHistory &state) {
        return computeRepeatFigures(state.table(), state.range(), state.frontCount(), state.frontMax());
    }};
};
