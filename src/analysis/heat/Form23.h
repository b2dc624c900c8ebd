#pragma once

#include "windowkit/AnalysisWindow.h"
#include "windowkit/StateFigures.h"
#include "windowkit/compute/RunningOmission.h"
#include "analysis/heat/compute/HeatFigures.h"

class FlexGrid;
class PictureBox;
class QLabel;

// The cold/warm/hot window: how many front numbers of each draw were cold,
// warm and hot against the 15 draws before it, with the draw's pattern
// letter, as a data list and three count charts, and the class every number
// has for the coming draw.
class Form23 : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit Form23(const HistorySource &source, QWidget *parent = nullptr);

    // The figures a step read last: the opening's until a step reads
    // another state.
    const HeatFigures &figures() const { return m_figures.last(); }

    // Every step reads the figures of the state as it stands; the data list
    // keeps those of the opening.
    void calculate(); // the pattern columns of the opening's draws
    void sjlb();      // the data list with its pattern columns and 统计 row
    void xb();        // the class of each number for the coming draw
    void lh_zs();     // the chart of the cold counts
    void Wh_zs();     // of the warm counts
    void Rh_zs();     // of the hot counts

private:
    void drawCountChart(DrawSeries HeatFigures::*counts, const QString &title);

    FlexGrid *MSFlexGrid1 = nullptr;
    PictureBox *Picture1 = nullptr;
    QLabel *Label14 = nullptr;
    // The range's first 15 draws have no counts: each range has counts of its
    // own.
    StateFigures<HeatFigures> m_figures{[](const LoadedHistory &state) {
        return computeHeatFigures(state.table(), state.range(), NumberAttributes::HeatWindow::ColdWarmHot);
    }};
    RunningOmission m_patterns;
};
