#pragma once

#include "windowkit/AnalysisWindow.h"
#include "analysis/remainder/compute/RemainderFigures.h"

#include <array>

class FlexGrid;
class PictureBox;
class QCheckBox;
class QComboBox;

// The remainder window: for a divisor of 3 .. 9 and a remainder, how many
// front numbers of each draw fall into the class, as a data list and a line
// chart; the band chart of every class of the divisor over the newest
// draws; and one distribution grid of the class counts per divisor.
class Form17 : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit Form17(const HistorySource &source, QWidget *parent = nullptr);

    int divisor() const { return m_divisor; }
    int remainder() const { return m_remainder; }
    const RemainderSeries &series() const { return m_series; }
    // How many count labels the last band chart placed.
    int countLabelTotal() const { return m_countLabels; }

    // The per-draw counts of the chosen class over the range of `state`.
    void JxGc(const LoadedHistory &state);
    // The data list of the counts, every column over the draws they were
    // computed from.
    void Displayrecord();
    void classList(int frontMax); // the side table: the classes of the divisor
    // The line chart of the counts, ending at the current draw as the range
    // stands (over the draws the counts were computed from).
    void txzs();
    // The band chart of every class, from the draw state as it stands.
    void Zh_zs();
    void fillRemainderGrid(int divisor); // y3fbt .. y9fbt

    // The user's choices in the two lists and the check box.
    void divisorChosen();
    void remainderChosen();
    void countsToggled();

private:
    void txzs(const LoadedHistory &state);
    void Zh_zs(const LoadedHistory &state);

    QComboBox *Combo1 = nullptr;
    QComboBox *Combo2 = nullptr;
    QCheckBox *showCountsBox = nullptr;
    FlexGrid *MSFlexGrid1 = nullptr;
    PictureBox *Picture1 = nullptr;
    PictureBox *Picture2 = nullptr;
    std::array<FlexGrid *, Remainders::LastDivisor - Remainders::FirstDivisor + 1> remainderGrids{};

    int m_divisor = Remainders::FirstDivisor;
    int m_remainder = 0;
    RemainderSeries m_series;
    LoadedHistory m_seriesState; // the state the series was computed from
    int m_countLabels = 0;
    RowTexts m_frontTexts; // the grids' draw texts
};
