#pragma once

#include "windowkit/AnalysisWindow.h"
#include "windowkit/StateFigures.h"
#include "analysis/prime/compute/PrimeFigures.h"

class FlexGrid;
class PictureBox;
class QLabel;

// The prime and composite window: the prime and composite front numbers of
// each draw, their counts, sums and pattern, as a data list, a table chart
// of the split, a grid of the prime count, a grid of the drawn numbers,
// line charts of the prime and the composite sums and a grid of prime and
// composite by position.
class Form10 : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit Form10(const HistorySource &source, QWidget *parent = nullptr);

    // The figures a step read last: the opening's until a step reads
    // another state.
    const PrimeFigures &figures() const { return m_figures.last(); }

    // Every step reads the figures of the state as it stands; the data list
    // keeps those of the opening.
    void jsgc();     // the current draw's prime count in Text1
    void sjlb();     // the data list
    void xb();       // the follow-up table of the prime counts
    void fbt();      // the prime-count grid
    void fbt1();     // the grid of the drawn numbers
    void zhfbt();    // prime and composite by position
    void TXxs();     // the table chart of the split
    void TXxs_zsh(); // the line chart of the prime sums
    void TXxs_hsh(); // the line chart of the composite sums
    void query();    // 查询: by the prime count

private:
    void sumChart(DrawSeries PrimeFigures::*sums);

    FlexGrid *MSFlexGrid1 = nullptr;
    FlexGrid *MSFlexGrid3 = nullptr;
    FlexGrid *MSFlexGrid4 = nullptr;
    FlexGrid *MSFlexGrid5 = nullptr;
    PictureBox *Picture1 = nullptr;
    PictureBox *Picture2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    StateFigures<PrimeFigures> m_figures{
        [](const LoadedHistory &state) { return computePrimeFigures(state.table(), state.range()); }};
};
