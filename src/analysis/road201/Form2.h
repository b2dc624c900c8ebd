#pragma once

#include "windowkit/AnalysisWindow.h"
#include "windowkit/StateFigures.h"
#include "analysis/road201/compute/Road201Figures.h"

class FlexGrid;
class PictureBox;

// The 201 window: per draw how many front numbers fall into 2路, 0路 and
// 1路 by their last digit, and the letter of that split, as a data list with
// letter columns, charts of each count, the splits met and the numbers laid
// out by class.
class Form2 : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit Form2(const HistorySource &source, QWidget *parent = nullptr);

    // The figures a step read last: the opening's until a step reads
    // another state.
    const Road201Figures &figures() const { return m_figures.last(); }

    // Every step reads the figures of the state as it stands; the data list
    // keeps those of the opening.
    void JxGc(); // the current draw's counts in Text1 .. Text3
    void sjlb(); // the data list with its letter columns and totals row
    void xb1();  // the list of the splits met
    void xb();   // the follow-up table of the count of the view
    void TXxs(); // the line chart of the count of the view
    void fbt();  // the numbers by class
    void query(); // 查询

private:
    // The count the chart tabs show: 2路, 0路 or 1路 for views 2, 3, 4, of
    // the state as it stands.
    const DrawSeries &countOfView(const LoadedHistory &state);

    FlexGrid *MSFlexGrid1 = nullptr;
    FlexGrid *MSFlexGrid2 = nullptr;
    PictureBox *Picture1 = nullptr;
    StateFigures<Road201Figures> m_figures{
        [](const LoadedHistory &state) { return computeRoad201Figures(state.table(), state.range()); }};
};
