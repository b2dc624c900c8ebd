#pragma once

#include "windowkit/AnalysisWindow.h"
#include "windowkit/StateFigures.h"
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
    // Whether the band chart was drawn since the opening.
    bool BandChartDrawn = false;
    int NextTableRows = 0;

    // The figures a step read last: the opening's until a step reads
    // another state.
    const OmissionFigures &figures() const { return m_figures.last(); }
    const DrawSeries &mixedCounts() const { return MixedCounts; }

    // The data list, built at load from the state at load and kept; Text1
    // shows the current draw's omission sum of the state as it stands.
    void zzq_xb();
    // The distribution grid of the state as it stands: built at load, and
    // again when its tab is chosen after a change.
    void fbt();

    void query();    // 查询, then Cx_Gl

    // The later steps read the state as it stands, with the figures of its
    // range: each action takes that state once and hands it to every step it
    // runs.
    void ms4(const LoadedHistory &state);      // the number list and the numbers of each class
    void zq_zs_hh(const LoadedHistory &state); // the mixed counts of the classes in Text4 and Text5
    void xb(const LoadedHistory &state);       // the follow-up table and the class's numbers
    void Zzq_tx(const LoadedHistory &state);   // the omission-sum chart
    void G_tx(const LoadedHistory &state);     // the class chart
    void ZQxy_Tx(const LoadedHistory &state);  // the distinct-classes chart
    void G_tx_hh(const LoadedHistory &state);  // the mixed chart
    void Ylzj_Tx(const LoadedHistory &state);  // the hit chart of the class in Text2
    void Zh_zs(const LoadedHistory &state);    // the band chart

    void hitAnalysis();   // "中奖"
    void mixedAnalysis(); // "分析"

private:
    void buildSideControls();
    // HitChartSpan: min(25, RangeLast) of the state as it stands, until the
    // arrows step it.
    void followHitChartSpan();
    // The mixed counts of the classes last analysed, over the range.
    void countMixed(const LoadedHistory &state);
    void redrawLastChart();
    void classStepped();
    SpanChoice steppedSpan();
    // The title and the golden-section value inside Picture1, as a tab shows
    // or hides them.
    void showChartLabels(bool title, bool golden);
    QString numbersOfClass(int c) const;
    FollowUp classFollowUp(const OmissionFigures &figures, int c, const AnalysisRange &range) const;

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

    // The gaps count from the range's first draw and the current omissions
    // up to its last: each range has figures of its own.
    StateFigures<OmissionFigures> m_figures{
        [](const LoadedHistory &state) { return computeOmissionFigures(state.table(), state.range()); }};
    DrawSeries MixedCounts;
    int m_stateHitChartSpan = 0;
    // The classes of Text5 and Text4 at the last "分析" (or the load), which
    // the mixed counts add up.
    std::pair<int, int> m_mixedClasses;
    std::array<QString, OmissionFigures::ClassCount> ClassNumbers;
};
