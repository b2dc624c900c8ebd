#pragma once

#include "windowkit/AnalysisWindow.h"
#include "analysis/distribution/compute/GridStats.h"
#include "analysis/distribution/compute/PositionGap.h"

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
    // Rows of the table the period was chosen on; a step on a table loaded
    // since finds its draws there by their issues first.
    int PeriodFirst = 1;
    int PeriodLast = 0;
    int ChosenPosition = 0; // the column the position views chart; 0 none

    const GridStats &gridStats() const { return m_grid; }
    const PositionGap &positionGap() const { return m_gaps; }

    // The load builds the grid and PositionGap from the state at load; a
    // new period and every chart read the draw state as it stands (the
    // omission chart computes PositionGap from it again).
    void Displayrecord(const LoadedHistory &state); // the grid of the period
    void zq_zs(const LoadedHistory &state);         // PositionGap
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
    // The period's rows in the state's table.
    void keepPeriodOver(const LoadedHistory &state);
    void showPicture();
    // The start of a view of the chosen position: its mode, its explanation
    // and the grid hidden; the column, or 0 when no position is chosen.
    int startPositionView(int viewMode, const QString &explanation);
    void drawTrend();

    FlexGrid *MSFlexGrid1 = nullptr;
    PictureBox *Picture1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QComboBox *Combo2 = nullptr;
    QLabel *Label25 = nullptr;

    HistoryTable m_periodTable; // the table PeriodFirst and PeriodLast are rows of
    GridStats m_grid;
    PositionGap m_gaps;
};
