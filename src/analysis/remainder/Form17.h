#pragma once

#include "windowkit/AnalysisWindow.h"
#include "windowkit/StateFigures.h"
#include "analysis/remainder/compute/RemainderFigures.h"

#include <array>

class FlexGrid;
class PictureBox;
class QCheckBox;
class DropDownList;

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
    // The counts a step read last: those of the class last counted, over the
    // state the step read.
    const RemainderSeries &series() const { return m_series.last(); }
    // How many count labels the last band chart placed.
    int countLabelTotal() const { return m_countLabels; }

    // The recount: the class of the lists becomes the one counted; every
    // step counts it over the draw state as it stands.
    void JxGc();
    void Displayrecord(); // the data list of the counts
    void classList(int frontMax); // the side table: the classes of the divisor
    void txzs();  // the line chart of the counts
    void Zh_zs(); // the band chart of every class
    void fillRemainderGrid(int divisor); // y3fbt .. y9fbt

    // The user's choices in the two lists and the check box.
    void divisorChosen();
    void remainderChosen();
    void countsToggled();

private:
    DropDownList *Combo1 = nullptr;
    DropDownList *Combo2 = nullptr;
    QCheckBox *showCountsBox = nullptr;
    FlexGrid *MSFlexGrid1 = nullptr;
    PictureBox *Picture1 = nullptr;
    PictureBox *Picture2 = nullptr;
    std::array<FlexGrid *, Remainders::LastDivisor - Remainders::FirstDivisor + 1> remainderGrids{};

    int m_divisor = Remainders::FirstDivisor;
    int m_remainder = 0;
    // The class last counted; a grid tab chooses another divisor without
    // counting it.
    int m_countedDivisor = Remainders::FirstDivisor;
    int m_countedRemainder = 0;
    StateFigures<RemainderSeries> m_series{[this](const LoadedHistory &state) {
        return computeRemainderSeries(state.table(), state.range(), m_countedDivisor, m_countedRemainder);
    }};
    int m_countLabels = 0;
    RowTexts m_frontTexts; // the grids' draw texts
};
