#pragma once

#include "windowkit/AnalysisWindow.h"
#include "windowkit/StateFigures.h"
#include "analysis/oddeven/compute/OddEvenFigures.h"

class FlexGrid;
class PictureBox;
class QLabel;

// The odd and even window: the odd and even front numbers of each draw,
// their counts, sums, ratio and pattern, as a data list, a table chart of
// the split, a grid of the split by position, line charts of the odd and
// the even sums and a grid of the numbers by position.
class Form18 : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit Form18(const HistorySource &source, QWidget *parent = nullptr);

    // The figures a step read last: the opening's until a step reads
    // another state.
    const OddEvenFigures &figures() const { return m_figures.last(); }

    // Every step reads the figures of the state as it stands; the data list
    // keeps those of the opening.
    void JxGc();          // the current draw's ratio in Text1
    void Displayrecord(); // the data list
    void fbt();           // the odd/even grid by position
    void WmZs();          // the number grid by position
    void xxzs_jx();       // the table chart of the split
    void Js_sum();        // the line chart of the odd sums
    void Os_sum();        // the line chart of the even sums
    void xb();            // the follow-up table of the odd counts
    void query();         // 查询: by the exact ratio text

private:
    void sumChart(DrawSeries OddEvenFigures::*sums, const QString &title, bool flatTo100);

    FlexGrid *MSFlexGrid1 = nullptr;
    FlexGrid *MSFlexGrid3 = nullptr;
    FlexGrid *MSFlexGrid4 = nullptr;
    PictureBox *Picture1 = nullptr;
    PictureBox *Picture2 = nullptr;
    QLabel *Label6 = nullptr;
    StateFigures<OddEvenFigures> m_figures{
        [](const LoadedHistory &state) { return computeOddEvenFigures(state.table(), state.range()); }};
};
