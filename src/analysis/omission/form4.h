#pragma once

#include "windowkit/AnalysisWindow.h"
#include "analysis/omission/compute/OmissionFigures.h"

#include <array>

class FlexGrid;
class PictureBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RichTextBox;

// The omission window: how many draws each front number of a draw was
// missing before it came (its gap) and the gap's class 0 .. 10, as a data
// list, a distribution grid of the 35 numbers, five charts on one picture
// and the band chart of the classes; the side grid lists the numbers with
// their current omission, the follow-up table of a class or the next-value
// table of a query on the omission sum.
class form4 : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit form4(const HistorySource &source, QWidget *parent = nullptr);

    // The chart drawn last on Picture1, which left and right redraw.
    enum class Chart { None, OmissionSum, Class, DistinctClasses, Mixed, Hit };

    // ViewMode after "分析": no tab's, the follow-up table of the mixed classes.
    static constexpr int MixedAnalysis = 10;

    // The class the class chart, the follow-up table and the number list in
    // RichTextBox1 show; up and down step it (the frame's sub-series).
    int &SelectedClass = SubSeries;
    int HitChartSpan = 0;
    Chart LastChart = Chart::None;
    bool BandChartDrawn = false;
    int NextTableRows = 0;

    const OmissionFigures &figures() const { return m_figures; }
    const DrawSeries &mixedCounts() const { return MixedCounts; }

    void zq_zs_hh(); // the mixed counts of the classes in Text4 and Text5
    void zzq_xb();   // the data list
    void fbt();      // the distribution grid
    void ms4();      // the number list and the numbers of each class
    void xb();       // the follow-up table and the class's numbers
    void query();    // 查询, then Cx_Gl

    void Zzq_tx();   // the omission-sum chart
    void G_tx();     // the class chart
    void ZQxy_Tx();  // the distinct-classes chart
    void G_tx_hh();  // the mixed chart
    void Ylzj_Tx();  // the hit chart of the class in Text2
    void Zh_zs();    // the band chart

    void hitAnalysis();   // "中奖"
    void mixedAnalysis(); // "分析"

private:
    void buildSideControls();
    void redrawLastChart();
    void classStepped();
    SpanChoice steppedSpan();
    // The title and the golden-section value inside Picture1, as a tab shows
    // or hides them.
    void showChartLabels(bool title, bool golden);
    QString numbersOfClass(int c) const;
    FollowUp classFollowUp(int c) const;

    FlexGrid *MSFlexGrid2 = nullptr;
    FlexGrid *MSFlexGrid3 = nullptr;
    PictureBox *Picture1 = nullptr;
    PictureBox *Picture2 = nullptr;
    // The class boxes Text4, Text5 and Text2 (the frame's names stand for
    // its query bar's boxes).
    QLineEdit *mixFirstBox = nullptr;
    QLineEdit *mixSecondBox = nullptr;
    QLineEdit *hitClassBox = nullptr;
    QLabel *Label18 = nullptr;
    RichTextBox *RichTextBox1 = nullptr;

    OmissionFigures m_figures;
    DrawSeries MixedCounts;
    std::array<QString, OmissionFigures::ClassCount> ClassNumbers;
};
