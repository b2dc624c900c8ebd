/*
 * Computes the omission figures in one pass over the scanned rows, keeping the row of each front
 * number's previous hit. That pass fills the per-row sums, gap texts, class counts and places, and
 * a second pass counts the distinct classes from the class counts. The accessors check their
 * indices and give an empty or zero value outside the stored rows. The free functions derive mixed
 * counts, class number lists and chart bounds from finished figures.
 */
#include "analysis/omission/compute/OmissionFigures.h"

#include "windowkit/compute/NumberTexts.h"

#include <algorithm>
#include <cmath>

using namespace NumberAttributes;

const DrawSeries &OmissionFigures::classCounts(int c) const
{
    // A single shared empty series, so the returned reference stays valid for any class, including
    // one outside 0..10.
    static const DrawSeries none;
    return isClass(c) ? ClassCounts[size_t(c)] : none;
}

QString OmissionFigures::gapText(int row) const
{
    return row >= 0 && size_t(row) < GapTexts.size() ? GapTexts[size_t(row)] : QString();
}

int OmissionFigures::positionClassNumber(int position, int row, int c) const
{
    if (position < 1 || position > 5 || row < 0 || size_t(row) >= m_places.size())
        return 0;
    const Place &place = m_places[size_t(row)][size_t(position - 1)];
    return place.gapClass >= 0 && place.gapClass == c ? place.number : 0;
}

OmissionFigures computeOmissionFigures(const HistoryTable &table, const AnalysisRange &range)
{
    OmissionFigures figures;
    // Row RangeFirst is skipped by every scan below; its gaps are never computed.
    const int scannedFirst = range.first + 1;
    figures.CurrentOmission = currentOmissions(table, scannedFirst, range.last);
    figures.OmissionSum = DrawSeries(range.drawCount);
    figures.GapTexts.assign(size_t(range.drawCount) + 1, QString());
    for (DrawSeries &counts : figures.ClassCounts)
        counts = DrawSeries(range.drawCount);
    figures.DistinctClasses = DrawSeries(range.drawCount);
    // m_places is indexed by absolute row, so it is sized by RangeLast rather than DrawCount;
    // std::max keeps a negative RangeLast from producing a huge size.
    figures.m_places.assign(size_t(std::max(range.last, 0)) + 1, {});

    // The row of each number's previous hit among the scanned rows; 0 before
    // its first.
    std::array<int, FrontHighest + 1> previousHit{};
    for (int r = scannedFirst; r <= range.last; ++r) {
        const Draw draw = table.draw(r);
        std::array<int, OmissionFigures::ClassCount> classCounts{};
        double sum = 0;
        bool hit = false;
        // Numbers are visited in ascending order, which is why GapTexts lists gaps by number. The
        // place found for each number keeps the draw's own order in m_places.
        for (int n = FrontLowest; n <= FrontHighest; ++n) {
            const auto place = std::find(draw.front.begin(), draw.front.end(), n);
            if (place == draw.front.end())
                continue;
            const int gap = omissionGap(previousHit[size_t(n)], r);
            const int c = omissionClass(gap);
            // The previous hit is updated only after the gap is computed, so the gap measures from
            // the earlier hit.
            previousHit[size_t(n)] = r;
            hit = true;
            ++classCounts[size_t(c)];
            sum += gap;
            figures.GapTexts[size_t(r)] += blankNumber(gap);
            figures.m_places[size_t(r)][size_t(place - draw.front.begin())] = {n, c};
        }
        // A row with no front number in 1..FrontHighest gets no sum and no counts, so those rows
        // stay without a value rather than holding 0.
        if (!hit)
            continue;
        figures.OmissionSum.set(r, sum);
        for (int c = 0; c < OmissionFigures::ClassCount; ++c) {
            if (classCounts[size_t(c)] > 0)
                figures.ClassCounts[size_t(c)].set(r, classCounts[size_t(c)]);
        }
    }
    // This loop starts at RangeFirst, so that row gets 0: none of its class counts has a value.
    for (int r = range.first; r <= range.last; ++r) {
        int distinct = 0;
        for (const DrawSeries &counts : figures.ClassCounts)
            distinct += counts.number(r) != 0;
        figures.DistinctClasses.set(r, distinct);
    }
    return figures;
}

DrawSeries mixedCounts(const OmissionFigures &figures, const AnalysisRange &range, int a, int b)
{
    // The window's own class table has rows for the classes 0..30.
    constexpr int LargestIndex = 30;
    DrawSeries mixed(range.drawCount);
    // Both classes must be within 0..30, or every row stays without a value. A class from 11 to 30
    // passes this check but counts 0 through the lambda below.
    if (a < 0 || a > LargestIndex || b < 0 || b > LargestIndex)
        return mixed;
    const auto count = [&](int c, int r) {
        return OmissionFigures::isClass(c) ? figures.ClassCounts[size_t(c)].number(r) : 0;
    };
    // Only the scanned rows are counted, the same rows that hold class counts.
    for (int r = range.first + 1; r <= range.last; ++r)
        mixed.set(r, count(a, r) + count(b, r));
    return mixed;
}

std::array<QString, OmissionFigures::ClassCount> classNumbers(const CurrentOmissions &omissions)
{
    std::array<QString, OmissionFigures::ClassCount> texts;
    for (int n = FrontLowest; n <= FrontHighest; ++n)
        texts[size_t(omissionClass(omissions[size_t(n)].value_or(0)))] += blankNumber(n);
    return texts;
}

OmissionSumBounds omissionSumBounds(const DrawSeries &omissionSums, int rangeLast, int chartSpan)
{
    OmissionSumBounds bounds;
    bounds.maximum = 1;
    bounds.minimum = FrontHighest;
    // The window starts at row 0 at the earliest; rows without a sum read 0 and so pull the
    // minimum down to 0.
    for (int r = std::max(rangeLast - chartSpan, 0); r <= rangeLast; ++r) {
        const int sum = omissionSums.number(r);
        bounds.maximum = std::max(bounds.maximum, sum);
        bounds.minimum = std::min(bounds.minimum, sum);
    }
    const double extent = bounds.maximum - bounds.minimum;
    bounds.middleLine = int(std::floor(extent / 2));
    bounds.goldenLine = bounds.minimum + int(std::floor(0.618 * extent));
    return bounds;
}
