/*
 * Counts each row's 2路, 0路 and 1路 numbers over all rows 1 .. drawCount, but tallies the splits
 * only for rows inside the range, and runs the letter omissions only from range.first to
 * range.last.
 */
#include "analysis/road201/compute/Road201Figures.h"

#include "common/NumberAttributes.h"

namespace {
// Guards every index into the 6 × 6 × 6 table: counts outside 0 .. 5 are neither tallied nor
// looked up.
bool inTable(int count)
{
    return count >= 0 && count <= 5;
}
}

int Road201Figures::tripleFrequency(int two, int zero, int one) const
{
    if (!inTable(two) || !inTable(zero) || !inTable(one))
        return 0;
    return TripleFrequency[size_t(two)][size_t(zero)][size_t(one)];
}

QString Road201Figures::tripleText(int two, int zero, int one)
{
    return QString::number(two) + QString::number(zero) + QString::number(one);
}

QString letterColumnText(int letter)
{
    // Letter 1 gives "A" and 18 gives "R"; any value outside that range gives an empty string.
    if (letter < 1 || letter > Road201Figures::LetterColumns)
        return {};
    return QString(QChar(u'A' + letter - 1));
}

Road201Figures computeRoad201Figures(const HistoryTable &table, const AnalysisRange &range)
{
    Road201Figures f;
    f.Road2Counts = DrawSeries(range.drawCount);
    f.Road0Counts = DrawSeries(range.drawCount);
    f.Road1Counts = DrawSeries(range.drawCount);
    f.PatternLetters = DrawSeries(range.drawCount);
    for (int r = 1; r <= range.drawCount; ++r) {
        const NumberAttributes::Road201Counts counts = NumberAttributes::road201Counts(table.draw(r).front);
        f.Road2Counts.set(r, counts.two);
        f.Road0Counts.set(r, counts.zero);
        f.Road1Counts.set(r, counts.one);
        if (range.contains(r) && inTable(counts.two) && inTable(counts.zero) && inTable(counts.one))
            ++f.TripleFrequency[size_t(counts.two)][size_t(counts.zero)][size_t(counts.one)];
        // When pattern201Index returns 0, the row gets no letter, so no letter column matches it.
        if (const int letter = NumberAttributes::pattern201Index(counts))
            f.PatternLetters.set(r, letter);
    }
    const DrawSeries &letters = f.PatternLetters;
    f.letterRuns = RunningOmission(range.first, range.last, Road201Figures::LetterColumns,
                                   [&letters](int row, int letter) { return letters.number(row) == letter; });
    return f;
}
