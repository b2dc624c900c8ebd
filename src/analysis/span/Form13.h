#pragma once

#include "windowkit/AnalysisWindow.h"
#include "windowkit/StateFigures.h"
#include "analysis/span/compute/SpanFigures.h"

class FlexGrid;
class PictureBox;

// The largest, smallest and span window: the largest and the smallest front
// number of each draw and their difference, as a data list and a line chart
// of each, with option buttons choosing which of them the query counts.
class Form13 : public AnalysisWindow
{
    Q_OBJECT
public:
    // In the order of the option buttons.
    enum class Series { Largest, Smallest, Span };

    explicit Form13(const HistorySource &source, QWidget *parent = nullptr);

    // The figures a step read last: the opening's until a step reads
    // another state.
    const SpanFigures &figures() const { return m_figures.last(); }
    Series querySeries() const { return m_series; }

    // Every step reads the figures of the state as it stands; the data list
    // keeps those of the opening.
    void fc();   // Text1 follows the current draw's value of the query series
    void sjlb(); // the data list
    // The chart of a series; it selects the series' option first.
    void drawChart(Series series);
    // The option's click: the query counts the series, Text1 gets the
    // current draw's value of it.
    void chooseSeries(Series series);
    void query(); // 查询

private:
    // The series' values of a state.
    const DrawSeries &seriesOf(Series series, const LoadedHistory &state);
    // The current draw is the one of `state`.
    void chooseSeries(Series series, const LoadedHistory &state);

    FlexGrid *MSFlexGrid1 = nullptr;
    PictureBox *Picture1 = nullptr;
    StateFigures<SpanFigures> m_figures{
        [](const LoadedHistory &state) { return computeSpanFigures(state.table(), state.range()); }};
    Series m_series = Series::Span;
};
