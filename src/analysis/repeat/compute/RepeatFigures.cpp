/*
 * For each pair of neighbouring draws in a range, finds the front numbers they share and keeps
 * them with their text and count, plus how often each number repeated. RepeatNumbers is indexed by
 * the later draw, while RepeatTexts and RepeatCounts sit at the earlier draw, so readers use
 * textBefore(row) or the count at row - 1. The accessors return an empty value or 0 for a row or
 * number out of range.
 */
#include "analysis/repeat/compute/RepeatFigures.h"

#include "common/NumberText.h"

#include <algorithm>
#include <numeric>

namespace {
// At most five repeats are held per pair of draws, however many columns match.
constexpr size_t MostRepeats = 5;
}

const std::vector<int> &RepeatFigures::repeatsOf(int row) const
{
    static const std::vector<int> none;
    // Rows out of range share one empty static vector, so callers can always take a reference.
    return row >= 0 && row < int(RepeatNumbers.size()) ? RepeatNumbers[size_t(row)] : none;
}

bool RepeatFigures::repeats(int row, int n) const
{
    const std::vector<int> &numbers = repeatsOf(row);
    return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

QString RepeatFigures::textBefore(int row) const
{
    const int before = row - 1;
    return before >= 0 && before < int(RepeatTexts.size()) ? RepeatTexts[size_t(before)] : QString();
}

int RepeatFigures::frequencyOf(int n) const
{
    return n >= 0 && n < int(RepeatFrequency.size()) ? RepeatFrequency[size_t(n)] : 0;
}

int RepeatFigures::repeatTotal() const
{
    return std::accumulate(RepeatFrequency.begin(), RepeatFrequency.end(), 0);
}

bool drawHolds(const HistoryTable &table, int row, int n, int frontCount)
{
    // Never reads past column Columns - 1, whatever frontCount is.
    for (int c = 1; c <= frontCount && c < HistoryTable::Columns; ++c)
        if (table.number(row, c) == n)
            return true;
    return false;
}

RepeatFigures computeRepeatFigures(const HistoryTable &table, const AnalysisRange &range, int frontCount,
                                   int frontMax)
{
    RepeatFigures figures;
    // Holds rows 0 .. drawCount, so index drawCount is valid.
    const size_t rows = size_t(std::max(range.drawCount, 0)) + 1;
    figures.RepeatNumbers.assign(rows, {});
    figures.RepeatCounts = DrawSeries(range.drawCount);
    figures.RepeatTexts.assign(rows, QString());
    figures.RepeatFrequency.assign(size_t(std::max(frontMax, 0)) + 1, 0);
    frontCount = std::min(frontCount, HistoryTable::Columns - 3);
    // r stops before range.last because each r is paired with r + 1. Example: draw 7 of 03 08 15
    // 22 30 and draw 8 of 08 11 22 27 33 put [8, 22] at RepeatNumbers[8], the text at
    // RepeatTexts[7] and a count of 2 at row 7.
    for (int r = range.first; r < range.last; ++r) {
        std::vector<int> &held = figures.RepeatNumbers[size_t(r + 1)];
        // A number outside 1 .. frontMax (a blank cell) is no front number
        // and never repeats.
        for (int a = 1; a <= frontCount; ++a) {
            const int n = table.number(r, a);
            if (n < 1 || n > frontMax)
                continue;
            for (int b = 1; b <= frontCount && held.size() < MostRepeats; ++b)
                if (table.number(r + 1, b) == n)
                    held.push_back(n);
        }
        QString text;
        for (int n : held) {
            text += blankNumber(n) + u' ';
            // Each held number adds one to its frequency; index 0 is never raised because only 1
            // .. frontMax are held.
            ++figures.RepeatFrequency[size_t(n)];
        }
        figures.RepeatTexts[size_t(r)] = text;
        figures.RepeatCounts.set(r, double(held.size()));
    }
    return figures;
}
