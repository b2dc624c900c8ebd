#pragma once

#include "windowkit/AnalysisWindow.h"
#include "windowkit/StateFigures.h"
#include "analysis/distribution/compute/GridStats.h"
#include "analysis/distribution/compute/Period.h"
#include "analysis/distribution/compute/PositionGap.h"

#include <optional>
#include <utility>

class FlexGrid;
class PictureBox;
class QLabel;

// The number-distribution window: where the front numbers fell over a
// chosen period of draws (a grid with the omissions, statistics and hint
// rows), and charts of the numbers at each position.
class Form27 : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit Form27(const HistorySource &source, QWidget *parent = nullptr);

    // Working values besides the frame's (ChartSpan, TableRows, ViewMode:
    // 0 before a chart is drawn, 1 trend, 2 mean difference, 3 tail table,
    // 4 omission).
    // Rows of the state as it stands. While the user has not set the period
    // lists, the period is the state's default (the current draw and the 24
    // before it); set, it is the draws of their issues in the state.
    int PeriodFirst = 1;
    int PeriodLast = 0;
    int ChosenPosition = 0; // the column the position views chart; 0 none

    const GridStats &gridStats() const { return m_grid; }
    // PositionGap of the state a step read last.
    const PositionGap &positionGap() const { return m_gaps.last(); }

    // The grid of the period and the gaps are those of the state as it
    // stands: after a change the period, the grid and its omissions follow
    // the state at the next step.
    void Displayrecord(const LoadedHistory &state); // the grid of the period
    void TXxs();                                    // the overall trend, left hidden
    void PositionChart(int column);
    void MeanDiffChart();
    void OmissionChart();
    void FrequencyChart();
    void TailChart(); // the tail table chart of the chosen position

    // The user's choices of a view, and of a period in the issue lists.
    void showGrid();
    void showOverallChart();
    void choosePosition(int column);
    void showTrend(); // 走势: the trend chart of the chosen position
    void chooseMeanDiff();
    void chooseTailChart();
    void chooseOmission();
    void periodChanged();

private:
    void buildControls();
    void FrequencyChart(const LoadedHistory &state);
    // The period a window opened on the state starts with.
    Period defaultPeriod(const LoadedHistory &state) const;
    void setPeriod(const Period &period);
    // After a change of the state: the period of the state (above), its grid
    // built again where it stood.
    void followPeriod(const LoadedHistory &state);
    void showPicture();
    // The start of a view of the chosen position: its mode, its explanation
    // and the grid hidden; the column, or 0 when no position is chosen.
    int startPositionView(int viewMode, const QString &explanation);
    void drawTrend();

    FlexGrid *MSFlexGrid1 = nullptr;
    PictureBox *Picture1 = nullptr;
    DropDownList *Combo1 = nullptr;
    DropDownList *Combo2 = nullptr;
    QLabel *Label25 = nullptr;
    const IssueListPair *m_periodLists = nullptr;
    // Whether the picture shows the frequency chart rather than the chart
    // of a tab.
    bool m_frequencyShown = false;

    GridStats m_grid;
    // zq_zs: the gaps count from the range's first draw.
    StateFigures<PositionGap> m_gaps{
        [](const LoadedHistory &state) { return computePositionGap(state.table(), state.range()); }};
};
