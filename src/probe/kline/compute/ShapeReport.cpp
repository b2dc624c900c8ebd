/*
 * Builds the text lines and figures of one number's shape report in a single pass. It takes the
 * hit rows of the 100 newest draws, then the shape at the current draw and how that shape was
 * followed before, then the gaps between hits measured against the current omission. The figures
 * fill ShapeReport, markRows collects rows for the caller's feature marks, and the omission
 * repeats end as rating points.
 */
#include "probe/kline/compute/ShapeReport.h"

#include "windowkit/compute/NumberTexts.h"
#include "probe/kline/compute/Rating.h"
#include "probe/kline/compute/Shapes.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace KLine {

namespace {
const QString Rule = QStringLiteral("-----------------------");

QString n(long long value)
{
    return QString::number(value);
}

// The rows among first .. last holding the number, oldest first.
std::vector<int> hitRows(const ShapeReportInput &input, int first, int last)
{
    std::vector<int> rows;
    // Starting at row 1 skips the rows before the first draw, which hold no draw.
    for (int r = std::max(first, 1); r <= last; ++r)
        if (input.zone.drawn(input.table, r, input.number))
            rows.push_back(r);
    return rows;
}

int shapeAt(const ShapeReportInput &input, int t)
{
    // Rows t - 2 and t - 1 may fall below the ranked rows and then read 0.
    const auto rank = [&input](int row) { return input.ranks.value(row, input.number); };
    return shapeClass(rank(t - 2), rank(t - 1), rank(t));
}
}

int truncatedPercent(int part, int whole)
{
    if (whole == 0)
        return 0;
    return int(std::trunc(100.0 * (double(part) / double(whole))));
}

ShapeReport shapeReport(const ShapeReportInput &input)
{
    ShapeReport report;
    QStringList &lines = report.lines;
    const int R = input.range.last;
    const int D = input.range.drawCount;
    const int W = input.chartSpan;
    const auto drawn = [&input](int row) { return input.zone.drawn(input.table, row, input.number); };

    const std::vector<int> rows = hitRows(input, R - 99, R);
    report.hits = int(rows.size());
    // The heading names row R - 100, one row before the first counted row, floored at 0.
    lines << QStringLiteral("从") + n(std::max(R - 100, 0)) + QStringLiteral("到") + n(R)
                 + QStringLiteral("期共成功出现了") + n(report.hits) + QStringLiteral("次  ");
    lines << Rule + QStringLiteral("当前形:");

    // The shape of the current draw and how the same shape fared before.
    const int k = shapeAt(input, R);
    report.ShapeIndex = k;
    lines << shapeName(k);
    // Only draws before R qualify, so row t + 1 never passes R.
    for (int t = std::max(R - 99, 1); t <= R - 1; ++t) {
        if (shapeAt(input, t) != k)
            continue;
        const bool inSpan = t >= R - W;
        ++report.occurrences;
        report.spanOccurrences += inSpan;
        if (drawn(t + 1)) {
            ++report.successes;
            report.spanSuccesses += inSpan;
        }
        // Once an in-span success has been counted, this row and every later row of shape k is
        // marked.
        if (report.spanSuccesses != 0)
            report.markRows.push_back(t);
    }
    if (report.occurrences == 0) {
        lines << QStringLiteral("出现零次　");
    } else {
        // Keeps the share of all hits from dividing by zero. With no hits there can be no
        // successes, so the share reads 0.
        const int hitsOrOne = std::max(report.hits, 1);
        lines << shapeName(k) + QStringLiteral("共出现") + n(report.occurrences) + QStringLiteral("次,成功了")
                     + n(report.successes) + QStringLiteral("次,占")
                     + n(truncatedPercent(report.successes, report.occurrences))
                     + QStringLiteral("%;占总成功次数 ") + n(truncatedPercent(report.successes, hitsOrOne))
                     + QStringLiteral("%。");
    }
    lines << QStringLiteral("近") + n(W) + QStringLiteral("期共出现：") + n(report.spanOccurrences)
                 + QStringLiteral("次,共成功出现：") + n(report.spanSuccesses) + QStringLiteral("次，占")
                 + n(truncatedPercent(report.spanSuccesses, report.spanOccurrences)) + u'%';
    // The newest row D is marked once when the shape occurred at all within the span.
    if (report.spanOccurrences != 0)
        report.markRows.push_back(D);

    // The gaps between the hits of the 100 draws; a gap g stands for g - 1
    // draws without the number.
    const int lastHit = rows.empty() ? 0 : rows.back();
    // With no hit in the 100 draws the omission is R itself.
    report.omission = R - lastHit;
    std::map<int, int> gapTally;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const int gap = rows[i + 1] - rows[i];
        report.LongestGap = std::max(report.LongestGap, gap);
        // Of lengths with equal counts the first to reach the count stays.
        if (++gapTally[gap] > report.modalGapCount) {
            report.modalGapCount = gapTally[gap];
            report.modalGap = gap;
        }
        // A gap of O + 1 repeats the current omission. With hits at rows 10 and 14 and O = 3, this
        // counts one repeat, sets repeatRow to 14 and marks row 11.
        if (gap == report.omission + 1) {
            ++report.GapRepeatCount;
            report.repeatRow = rows[i + 1];
            report.markRows.push_back(rows[i] + 1);
        }
    }
    lines << Rule;
    lines << QStringLiteral("从上一次出现到当前的遗漏数为：") + n(report.omission);
    // With no repeat, repeatRow stays 0 and the distance printed is R.
    lines << QStringLiteral("遗漏") + n(report.omission) + QStringLiteral("共成功出现") + n(report.GapRepeatCount)
                 + QStringLiteral("次,平均每隔") + n(D / std::max(report.GapRepeatCount, 1))
                 + QStringLiteral("出现1次,从上次出现到现在的遗漏数为：") + n(R - report.repeatRow);

    // The span rows R - W .. R are counted separately from the 100 draws, using the same gap test.
    const std::vector<int> spanRows = hitRows(input, R - W, R);
    for (size_t i = 0; i + 1 < spanRows.size(); ++i)
        report.SpanRepeatCount += spanRows[i + 1] - spanRows[i] == report.omission + 1;
    if (report.SpanRepeatCount == 0) {
        lines << QStringLiteral("近") + n(W) + QStringLiteral("遗漏共成功出现0次，占0%");
    } else {
        // The raised count also feeds the percentage below and repeatPoints.
        report.GapRepeatCount = std::max(report.GapRepeatCount, 1);
        lines << QStringLiteral("近") + n(W) + QStringLiteral("遗漏共成功出现") + n(report.SpanRepeatCount)
                     + QStringLiteral("次，占") + n(truncatedPercent(report.SpanRepeatCount, report.GapRepeatCount))
                     + u'%';
    }
    lines << QStringLiteral("最大遗漏数为：") + n(report.LongestGap - 1);
    lines << QStringLiteral("当前遗漏数与最大遗漏数相差：") + n(report.omission - (report.LongestGap - 1));
    lines << QStringLiteral("出现最多遗漏数为") + n(report.modalGap - 1) + QStringLiteral(",共出现了")
                 + n(report.modalGapCount) + u'次';
    // This ratio is printed with hashPointText rather than truncated like the other percentages,
    // and it uses K100 after any raise.
    if (report.modalGapCount == 0)
        lines << QStringLiteral("占最大出现次数百分比为: 0%");
    else
        lines << QStringLiteral("占最大出现次数百分比为: ")
                     + hashPointText(100.0 * report.GapRepeatCount / report.modalGapCount) + u'%';

    report.ratingPoints = repeatPoints(report.SpanRepeatCount, report.GapRepeatCount);
    return report;
}

}
