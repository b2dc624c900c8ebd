#pragma once

#include "windowkit/AnalysisWindow.h"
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

    const OddEvenFigures &figures() const { return m_figures; }

    void JxGc();          // the per-draw computation
    void Displayrecord(); // the data list
    void fbt();           // the odd/even grid by position
    void WmZs();          // the number grid by position
    void xxzs_jx();       // the table chart of the split
    void Js_sum();        // the line chart of the odd sums
    void Os_sum();        // the line chart of the even sums
    void xb();            // the follow-up table of the odd counts
    void query();         // 查询: by the exact ratio text

private:
    void sumChart(const DrawSeries &sums, const QString &title, bool flatTo100);

    FlexGrid *MSFlexGrid1 = nullptr;
    FlexGrid *MSFlexGrid3 = nullptr;
    FlexGrid *MSFlexGrid4 = nullptr;
    PictureBox *Picture1 = nullptr;
    PictureBox *Picture2 = nullptr;
    QLabel *Label6 = nullptr;
    OddEvenFigures m_figures;
};
