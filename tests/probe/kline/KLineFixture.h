#pragma once

// The working values of a K-line window over a small hand-made history,
// for the tests of its charts: number 7 is drawn (in the front and in the
// back zone) at the rows given, and its ranks are set by the test.

#include "platform/PictureBox.h"
#include "probe/kline/KLinePane.h"
#include "support/DrawRows.h"

#include <QList>
#include <vector>

struct KLineFixture
{
    static constexpr int Number = 7;

    HistoryTable table;
    AnalysisRange range;
    KLine::WindowState state;
    KLine::Chart::Variant variant{};
    const KLine::Zone *zone = &KLine::Zone::front();

    KLineFixture(int draws, const QList<int> &hitRows, int chartSpan = 40)
        : table(draws), range{1, draws, draws}, state(draws)
    {
        for (int r = 1; r <= draws; ++r) {
            const bool hit = hitRows.contains(r);
            table.set(r, 0, 2020000 + r);
            table.set(r, 1, hit ? Number : 30);
            for (int c = 2; c <= 5; ++c)
                table.set(r, c, 29 + c);
            table.set(r, 6, hit ? Number : 10);
            table.set(r, 7, 11);
        }
        state.CurrentNumber = Number;
        state.ChartSpan = chartSpan;
        state.RankSeries = DrawSeries(draws);
    }

    // Ranks of the rows from `first` on; 0 leaves a row without rank.
    void setRanks(int first, const QList<int> &ranks)
    {
        for (int i = 0; i < ranks.size(); ++i)
            if (ranks[i])
                state.RankSeries.set(first + i, ranks[i]);
        state.WindowRank = KLine::max_min_pos(state.RankSeries, range, state.ChartSpan);
    }

    void useBackZone()
    {
        zone = &KLine::Zone::back();
        variant = {.valueLabels = false, .biasToRangeLast = false, .omissionOfRange = true};
    }

    KLine::Chart::Context context() const { return {table, range, *zone, state, variant}; }
};

// An element of a label set over a pane; the set must exist.
inline ChartLabel label(const PictureBox &pane, const char *name, int index = 0)
{
    return *pane.findLabels(QString::fromLatin1(name))->at(index);
}

// The text of a label over a pane, shown or not ("" when the pane has no
// such label).
inline QString text(const PictureBox &pane, const char *name)
{
    const LabelSet *set = pane.findLabels(QString::fromLatin1(name));
    return set ? set->at(0)->text : QString();
}

// Draws 1 .. count of a hand-made history, each a different ticket with
// front and back numbers.
inline HistoryTable kLineDraws(int count)
{
    QList<QList<int>> rows;
    for (int r = 1; r <= count; ++r)
        rows << QList<int>{1 + r % 35, 1 + (r + 7) % 35, 1 + (r + 14) % 35, 1 + (r + 21) % 35,
                           1 + (r + 28) % 35, 1 + r % 12, 1 + (r + 5) % 12};
    return tableOfRows(rows);
}
