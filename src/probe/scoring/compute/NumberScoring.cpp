#include "probe/scoring/compute/NumberScoring.h"

#include "common/HistoryAttributes.h"
#include "probe/kline/compute/Shapes.h"
#include "probe/kline/compute/StrengthRanks.h"

#include <algorithm>

namespace Scoring {

namespace {
// The rule rows reach before the history when it is short: row 0 holds no
// draw, so it and the rows below it take no part in a top, a bottom or a
// count.
constexpr int FirstDrawRow = 1;
double rank(const ScoreInput &input, int row, int n)
{
    return input.ranks.value(row, n);
}

int rowsWithRank(const ScoreInput &input, int n, int first, int last, int level)
{
    int rows = 0;
    for (int r = std::max(first, FirstDrawRow); r <= last; ++r)
        rows += rank(input, r, n) == level;
    return rows;
}

bool frontHolds(const HistoryTable &table, int row, int n)
{
    return NumberAttributes::holds(table.draw(row).front, n);
}

// The shape of n at draw t, or 0 when row t - 2 holds no draw.
int shapeAt(const ScoreInput &input, int n, int t)
{
    if (t - 2 < FirstDrawRow)
        return 0;
    return KLine::shapeClass(rank(input, t - 2, n), rank(input, t - 1, n), rank(input, t, n));
}

// The smallest rank of rows first .. last, from 35.
int recentTop(const ScoreInput &input, int n, int first, int last)
{
    double top = KLine::TableWidth;
    for (int r = std::max(first, FirstDrawRow); r <= last; ++r)
        top = std::min(top, rank(input, r, n));
    return int(top);
}
}

NumberCells Zqs_ps(const HistoryTable &table, const AnalysisRange &range)
{
    const NumberAttributes::CurrentOmissions current =
        NumberAttributes::currentOmissions(table, range.first + 1, range.last);
    NumberCells omission;
    for (int n = 1; n <= Numbers; ++n)
        if (current[size_t(n)])
            omission[size_t(n)] = Cell(*current[size_t(n)]);
    return omission;
}

KLine::NumberTable ScoreRankTable(const HistoryTable &table, const AnalysisRange &range)
{
    return KLine::strengthRanks(table, range, KLine::Zone::front()).RankOfNumber;
}

int scoreSpan(const AnalysisRange &range)
{
    return std::min(40, range.last - range.first);
}

int New_High(const ScoreInput &input, int number, int d)
{
    const int n = input.range.last;
    return recentTop(input, number, n - d - 2, n - 1);
}

int New_Low(const ScoreInput &input, int number, int d)
{
    const int n = input.range.last;
    double bottom = 1;
    for (int r = std::max(n - d, FirstDrawRow); r <= n + 1; ++r)
        bottom = std::max(bottom, rank(input, r, number));
    return int(bottom);
}

RuleCounts ruleCounts(const ScoreInput &input)
{
    RuleCounts result;
    const int N = input.range.last;
    const int W = scoreSpan(input.range);
    for (int n = 1; n <= Numbers; ++n) {
        std::array<int, Rules + 1> &c = result.counts[size_t(n)];
        const double omission = input.omission[size_t(n)].value();
        auto R = [&](int row) { return rank(input, row, n); };

        // Rule 1: the draws of the span with the current shape that the next
        // draw hit; a flat shape does not count for a number absent more than 8 draws.
        const int current = shapeAt(input, n, N);
        for (int t = N - W; t <= N - 2; ++t) {
            const int shape = shapeAt(input, n, t);
            if (shape == 0 || (shape == KLine::FlatShape && omission > 8))
                continue;
            if (shape == current && frontHolds(input.table, t + 1, n))
                ++c[1];
        }

        // Rule 2: gaps between hits of the span equal to the current omission.
        const std::vector<int> hits = NumberAttributes::hitRows(
            input.table, N - W, N, [n](const Draw &draw) { return NumberAttributes::holds(draw.front, n); });
        for (size_t i = 1; i < hits.size(); ++i)
            c[2] += NumberAttributes::omissionGap(hits[i - 1], hits[i]) == omission;

        // A rule that reads a row without a draw (row 0 or before) does not hold.
        auto since = [N](int back) { return N - back >= FirstDrawRow; };
        const int high = New_High(input, n, 10);
        const int low = New_Low(input, n, 10);
        const bool falls = since(1) && R(N) > R(N - 1);
        c[3] = since(1) && R(N) < high;
        // The previous draw against the top before it (rows N - 13 .. N - 2).
        c[4] = since(2) && R(N - 1) < recentTop(input, n, N - 13, N - 2);
        c[5] = falls && R(N - 1) < low;
        c[6] = since(1) && R(N) < R(N - 1) && rowsWithRank(input, n, N - 10, N, high) >= 2;
        c[7] = (since(4) && falls && R(N - 1) == R(N - 2) && R(N - 2) == R(N - 3) && R(N - 3) == R(N - 4))
               || (since(5) && R(N - 1) > R(N - 2) && R(N - 2) == R(N - 3) && R(N - 3) == R(N - 4)
                   && R(N - 4) == R(N - 5));
        c[8] = falls && rowsWithRank(input, n, N - 10, N, low) >= 2;
        c[9] = falls && rowsWithRank(input, n, N - 10, N, low - 1) >= 2;

        bool drawn = false;
        for (int r = std::max(N - 9, 1); r <= N && !drawn; ++r)
            drawn = frontHolds(input.table, r, n);
        result.absent[size_t(n)] = !drawn;
    }
    return result;
}

NumberValues GlFx(const RuleCounts &counts, const Weights &weights)
{
    NumberValues scores{};
    for (int n = 1; n <= Numbers; ++n) {
        double &score = scores[size_t(n)];
        for (int k = 1; k <= Rules; ++k)
            score += weights[size_t(k)].value() * counts.counts[size_t(n)][size_t(k)];
        if (counts.absent[size_t(n)])
            score += AbsenceBonus;
    }
    return scores;
}

}
