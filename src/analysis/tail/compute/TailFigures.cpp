/*
 * Splits the front numbers of each draw by tail digit and derives the tail figures of a range from
 * that split. computeTailFigures runs drawTails over every row of the range and fills per-row
 * series and text vectors. The row accessors read those vectors, giving an empty value for a row
 * outside them. The other free functions answer single queries: recentTailHits reads the computed
 * counts, while the pair rows, the repeat test and the combination counts go back to the history
 * table. The row vectors are sized drawCount + 1 and indexed by the draw's row number itself.
 */
#include "analysis/tail/compute/TailFigures.h"

#include "windowkit/compute/NumberTexts.h"
#include "common/HistoryAttributes.h"

#include <QStringList>
#include <algorithm>

using namespace NumberAttributes;

// For front numbers 03 13 25 35 07, tails 3 and 5 each have two numbers and tail 7 has one, so the
// result is 2.
int DrawTails::sameTailGroups() const
{
    return int(std::count_if(counts.begin(), counts.end(), [](int count) { return count >= 2; }));
}

QString DrawTails::sameTailText() const
{
    QString text;
    // Walking t upward gives the ascending tail order; tails with fewer than two numbers add
    // nothing, so a draw without a repeated tail yields an empty string.
    for (size_t t = 0; t < counts.size(); ++t) {
        if (counts[t] < 2)
            continue;
        text += QStringLiteral(" [");
        for (int n : numbers[t])
            text += blankNumber(n) + u' ';
        text += QStringLiteral("] ");
    }
    return text;
}

DrawTails drawTails(const FrontNumbers &front)
{
    // counts and distinctTails come from tailMeasures, while numbers is built here from the front
    // numbers that pass isFrontNumber, kept in their place order.
    DrawTails tails;
    const TailMeasures measures = tailMeasures(front);
    tails.counts = measures.counts;
    tails.distinctTails = measures.distinctTails;
    for (int n : front) {
        if (isFrontNumber(n))
            tails.numbers[size_t(tail(n))].append(n);
    }
    return tails;
}

namespace {

// Returns a default-constructed T for a negative row or a row past the vector, so a query outside
// the computed rows reads an empty text or list.
template <class T>
T rowOf(const std::vector<T> &rows, int row)
{
    return row >= 0 && size_t(row) < rows.size() ? rows[size_t(row)] : T();
}

} // namespace

QString TailFigures::sameTailText(int row) const
{
    return rowOf(SameTailText, row);
}

QString TailFigures::distinctTailText(int row) const
{
    return rowOf(DistinctTailText, row);
}

NumberList TailFigures::distinctTails(int row) const
{
    return rowOf(DistinctTails, row);
}

const DrawSeries &TailFigures::tailCounts(int tail) const
{
    // A function-local static lets an out-of-range tail still return a reference that stays valid.
    static const DrawSeries none;
    return tail >= 0 && tail < Tails ? TailCounts[size_t(tail)] : none;
}

TailFigures computeTailFigures(const HistoryTable &table, const AnalysisRange &range)
{
    TailFigures figures;
    const int lastRow = range.drawCount;
    for (DrawSeries &counts : figures.TailCounts)
        counts = DrawSeries(lastRow);
    figures.SameTailGroups = DrawSeries(lastRow);
    figures.DistinctTailCount = DrawSeries(lastRow);
    figures.TailSum = DrawSeries(lastRow);
    figures.RepeatedTails = DrawSeries(lastRow);
    // These three vectors get drawCount + 1 entries, so index r is draw row r.
    figures.SameTailText.assign(size_t(lastRow) + 1, QString());
    figures.DistinctTails.assign(size_t(lastRow) + 1, NumberList());
    figures.DistinctTailText.assign(size_t(lastRow) + 1, QString());

    for (int r = range.first; r <= range.last; ++r) {
        const DrawTails tails = drawTails(table.draw(r).front);
        for (int t = 0; t < TailFigures::Tails; ++t) {
            // A zero count is left unset, and the cell stays empty.
            if (tails.counts[size_t(t)] > 0)
                figures.TailCounts[size_t(t)].set(r, tails.counts[size_t(t)]);
        }
        if (const int groups = tails.sameTailGroups())
            figures.SameTailGroups.set(r, groups);
        figures.SameTailText[size_t(r)] = tails.sameTailText();
        figures.DistinctTailCount.set(r, tails.distinctTails.size);
        figures.DistinctTails[size_t(r)] = tails.distinctTails;
        // The first row of the range has no previous row inside the range, and a draw without
        // tails has nothing to sum, so neither gets text, a sum or a repeat count.
        if (r == range.first || tails.distinctTails.isEmpty())
            continue;
        // Rows run upward, so row r - 1 was filled on the previous pass. For previous {1,3,7} and
        // current {3,5,7}, sum is 15 and repeated is 2.
        const NumberList &previous = figures.DistinctTails[size_t(r - 1)];
        int sum = 0;
        int repeated = 0;
        for (int t : tails.distinctTails) {
            sum += t;
            repeated += previous.contains(t);
        }
        figures.DistinctTailText[size_t(r)] = blankNumbers(tails.distinctTails);
        figures.TailSum.set(r, sum);
        if (repeated > 0)
            figures.RepeatedTails.set(r, repeated);
    }
    return figures;
}

int recentTailHits(const TailFigures &figures, const AnalysisRange &range, int tail, int span)
{
    const DrawSeries &counts = figures.tailCounts(tail);
    int hits = 0;
    // Starts at the latest of last - span + 1, the range's first row and row 1. With last 100 and
    // span 10, rows 91..100 are read; a span of 0 or less leaves the loop empty and gives 0.
    for (int r = std::max({range.last - span + 1, range.first, 1}); r <= range.last; ++r)
        hits += counts.number(r);
    return hits;
}

QString tailListText(const TailFigures &figures, int row)
{
    QString text;
    for (int t : figures.distinctTails(row))
        text += QString::number(t) + u',';
    return text;
}

namespace {

// A value-initialised {} entry has a null label and first 0; tailPairRows turns the null into an
// empty label, and first 0 keeps it from ever matching.
struct TailPair
{
    const char16_t *label;
    int first;
    int second;
};

// The pair rows of each tail; {} is an empty row.
const std::array<std::array<TailPair, 3>, TailFigures::Tails> TailPairs{{
    {{{u"[10 20]", 10, 20}, {}, {}}},
    {{{u"[01 11]", 1, 11}, {u"[01 21]", 1, 21}, {u"[11 21]", 11, 21}}},
    {{{u"[02 12]", 2, 12}, {u"[02 22]", 2, 22}, {u"[12 22]", 12, 22}}},
    {{{u"[03 13]", 3, 13}, {}, {}}},
    {{{u"[04 14]", 4, 14}, {u"", 14, 24}, {}}},
    {{{u"[05 15]", 5, 15}, {}, {}}},
    {{{u"[06 16]", 6, 16}, {}, {}}},
    {{{u"[07 17]", 7, 17}, {}, {}}},
    {{{u"[08 18]", 8, 18}, {}, {}}},
    {{{u"[09 19]", 9, 19}, {}, {}}},
}};

} // namespace

std::vector<TailPairRow> tailPairRows(const HistoryTable &table, const AnalysisRange &range, int tail)
{
    if (tail < 0 || tail >= TailFigures::Tails)
        return {};
    // Only the first three rows can receive a label or a count; rows 3..5 of the tails 1..5 stay
    // empty.
    const bool sixRows = tail >= 1 && tail <= 5;
    std::vector<TailPairRow> rows(sixRows ? 6 : 3);
    const std::array<TailPair, 3> &pairs = TailPairs[size_t(tail)];
    for (size_t k = 0; k < pairs.size(); ++k)
        rows[k].label = QString::fromUtf16(pairs[k].label ? pairs[k].label : u"");
    for (int r = range.first; r <= range.last; ++r) {
        const NumberList numbers = drawTails(table.draw(r).front).numbers[size_t(tail)];
        // Only neighbours in place order are compared, in either order. For 01 11 21 in a draw,
        // [01 11] and [11 21] each gain 1, and [01 21] gains nothing.
        for (int k = 0; k + 1 < numbers.size; ++k) {
            const int a = numbers.values[size_t(k)];
            const int b = numbers.values[size_t(k + 1)];
            for (size_t p = 0; p < pairs.size(); ++p) {
                if (pairs[p].first > 0
                    && ((a == pairs[p].first && b == pairs[p].second) || (a == pairs[p].second && b == pairs[p].first)))
                    ++rows[p].count;
            }
        }
    }
    return rows;
}

bool tailRepeatsInDraw(const Draw &draw, int t)
{
    // Every number written counts, a back number above 12 too; only empty
    // cells are left out.
    int count = 0;
    for (int n : draw.front)
        count += n > 0 && tail(n) == t;
    for (int n : draw.back)
        count += n > 0 && tail(n) == t;
    return count >= 2;
}

DrawSeries tailCombinationCounts(const HistoryTable &table, const AnalysisRange &range, QStringView tails)
{
    // Only the whole text is trimmed, so a part such as " 3" has two characters and never matches;
    // an empty text splits into one empty part, which counts 0 for every draw.
    const QStringList parts = tails.trimmed().toString().split(u',');
    DrawSeries counts(range.drawCount);
    for (int r = range.first; r <= range.last; ++r) {
        const DrawTails drawn = drawTails(table.draw(r).front);
        int count = 0;
        for (const QString &part : parts) {
            const bool digit = part.size() == 1 && part[0] >= u'0' && part[0] <= u'9';
            count += digit && drawn.counts[size_t(part[0].unicode() - u'0')] > 0;
        }
        counts.set(r, count);
    }
    return counts;
}
