#pragma once

#include "probe/ProbeGridWindow.h"
#include "probe/relation/compute/RelationCounts.h"
#include "windowkit/IssueLists.h"

#include <memory>

class FlexGrid;
class DropDownList;
class QLabel;
class QRadioButton;

// The next-draw relation window: how often each front number followed each
// other at the same place in the next draw, and how often two were drawn
// together, as two 35 x 35 grids; a query recounts the first over a span.
class Form5 : public ProbeGridWindow
{
    Q_OBJECT
public:
    explicit Form5(const HistorySource &source, QWidget *parent = nullptr);

    // 查询: recounts the next-draw grid over the issues of the two lists, in
    // the draw state as it stands.
    void query();

private:
    void buildQueryBar();
    // sjlb, sjlb1: a grid from its matrix; cell (n, m) holds the count of m
    // under n, blank for 0.
    void fillGrid(FlexGrid &grid, const Relation::CountMatrix &counts);
    // Paints the rows of the state's current draw; only a change of the
    // state clears them.
    void MarkLastDraw(const LoadedHistory &state);
    // JxGc, JXGC1 and both grids over the state's range, marked as the
    // opening marks them: at opening, and again after a change of the state.
    void countTheRange(const LoadedHistory &state);

    FlexGrid *MSFlexGrid1 = nullptr;
    FlexGrid *MSFlexGrid2 = nullptr;
    DropDownList *Combo1 = nullptr;
    DropDownList *Combo2 = nullptr;
    std::unique_ptr<IssueListPair> m_issueLists;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QLabel *Label2 = nullptr;
};
