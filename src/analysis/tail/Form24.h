#pragma once

#include "windowkit/AnalysisWindow.h"
#include "windowkit/DataList.h"
#include "windowkit/LineChart.h"
#include "windowkit/StateFigures.h"
#include "analysis/tail/compute/TailFigures.h"

#include <array>

class FlexGrid;
class ImageBar;
class PictureBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The tail-digit window: the tails (n mod 10) of the front numbers of each
// draw as a data list, six line charts, a band chart of all ten tails and a
// distribution grid; the follow-up tables of the last two draws, the query
// of a tail carried twice by a draw's seven numbers and the query of the
// current draw's tail sum.
class Form24 : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit Form24(const HistorySource &source, QWidget *parent = nullptr);

    // The figures a step read last: the opening's until a step reads
    // another state.
    const TailFigures &figures() const { return m_figures.last(); }
    // The tail 各尾数走势 charts; up and down step it.
    int SelectedTail() const { return SubSeries; }
    // The tail of the last 查询; 10 when none.
    int LastQueryTail = 10;
    // The count boxes the last band chart placed.
    int ValueLabelCount = 0;

    void jsgc(); // the per-draw tail statistics of the state at load
    void sjlb(); // the data list, built at load from the state at load and kept
    // The distribution grid of the state as it stands: built at load, and
    // again when its tab is chosen after a change.
    void fbt();

    // The later steps read the state as it stands, with the statistics of
    // its range.
    void xb1(); // the follow-up table of the view shown
    void TXxs(const LoadedHistory &state);    // 同尾组数
    void Wszs(const LoadedHistory &state);    // 各尾数走势 with the three recent-rate bars
    void TXxs_yw(const LoadedHistory &state); // 异尾个数
    void Wsh_zx(const LoadedHistory &state);  // 尾数和
    void CW_zs(const LoadedHistory &state);   // 重尾走势
    void Zh_zs(const LoadedHistory &state);   // 综合走势
    // 尾数组合分析 of the tails in Text2, counted afresh at each drawing.
    void combinationChart();

    void tailQuery();   // 查询
    void QueryLatest(); // the current draw's tail sum, then Cx_Gl1
    void countsToggled(); // 显示号码

private:
    void Cx_Gl1(const QueryResult &result);
    // Text2: the current draw's tails of the state as it stands, until the
    // user types others.
    void followTailList();
    void drawLine(const DrawSeries &series, const AnalysisRange &range, int chartSpan, const LineChartStyle &style);

    FlexGrid *MSFlexGrid1 = nullptr;
    FlexGrid *MSFlexGrid3 = nullptr;
    PictureBox *Picture1 = nullptr;
    PictureBox *Picture2 = nullptr;
    QLineEdit *tailList = nullptr; // Text2
    QString m_writtenTailList;
    QCheckBox *showCountsBox = nullptr;
    // The recent-rate bars over 30, 20 and 10 draws and their labels.
    std::array<ImageBar *, 3> rateBars{};
    std::array<QLabel *, 3> rateLabels{};

    // The range's first draw has no tail sum, pattern or repeated tails: each
    // range has statistics of its own.
    StateFigures<TailFigures> m_figures{
        [](const LoadedHistory &state) { return computeTailFigures(state.table(), state.range()); }};
    // The rows 查询 highlighted; the query of the tail sums keeps its own.
    QueryMarks m_tailQueryMarks;
};
