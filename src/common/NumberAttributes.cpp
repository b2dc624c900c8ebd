/*
 * Derives the attributes of a draw's numbers: prime, big and odd splits, sums, extremes and span,
 * and the AC value. It also covers 012-road and heat patterns with their letters, five-, eleven-
 * and three-zone counts, tails, repeats, neighbour pairs and differences, remainders and animal
 * signs. Most functions skip values outside the valid range, such as the 0 of an empty cell, so
 * counts can add to less than five. splitBy and countByClass do most of the partitioning and
 * counting, and splitIndex with letterOfIndex turns a count triple into a pattern number and
 * letter.
 */
#include "common/NumberAttributes.h"

#include "common/NumberText.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace NumberAttributes {

namespace {

template <size_t N, class Valid, class Kind>
Split splitBy(const std::array<int, N> &numbers, Valid valid, Kind firstKind)
{
    Split split;
    for (int n : numbers) {
        if (!valid(n))
            continue;
        if (firstKind(n)) {
            ++split.count;
            split.sum += n;
            split.numbers.append(n);
        } else {
            ++split.otherCount;
            split.otherSum += n;
            split.others.append(n);
        }
    }
    return split;
}

// Counts the valid front numbers per class; a class outside 0..Size-1 (the
// zone 0 of a number in no zone) is not counted.
template <size_t Size, class Classify>
std::array<int, Size> countByClass(const FrontNumbers &front, Classify classify)
{
    std::array<int, Size> counts{};
    for (int n : front) {
        if (!isFrontNumber(n))
            continue;
        const int c = classify(n);
        if (c >= 0 && c < int(Size))
            ++counts[size_t(c)];
    }
    return counts;
}

// Returns the 1-based position of the exact triple in the table, or 0 when it is not listed.
int splitIndex(const LetterSplits &splits, int a, int b, int c)
{
    for (size_t k = 0; k < splits.size(); ++k) {
        if (splits[k][0] == a && splits[k][1] == b && splits[k][2] == c)
            return int(k) + 1;
    }
    return 0;
}

QString splitLetter(int first, int second, int total)
{
    // Counts that are negative or do not add up to total, as when invalid numbers were skipped,
    // give no letter.
    if (first < 0 || second < 0 || first + second != total)
        return {};
    // The letter steps with the second count: countLetter(5, 0) is A and countLetter(3, 2) is C.
    return QString(QChar(u'A' + (total - first)));
}

} // namespace

bool NumberList::contains(int n) const
{
    return std::find(begin(), end(), n) != end();
}

bool NumberList::operator==(const NumberList &other) const
{
    // Comparing both ranges also compares their sizes.
    return std::equal(begin(), end(), other.begin(), other.end());
}

NumberList sortedFront(const FrontNumbers &front)
{
    FrontNumbers sorted = front;
    std::sort(sorted.begin(), sorted.end());
    NumberList list;
    for (int n : sorted) {
        // Sorting brings duplicates together, so checking the last appended value is enough: {5,
        // 0, 5, 3, 12} gives 3, 5, 12.
        if (isFrontNumber(n) && (list.isEmpty() || list.values[size_t(list.size - 1)] != n))
            list.append(n);
    }
    return list;
}

QString countText(std::initializer_list<int> counts, QStringView separator)
{
    QString text;
    for (int c : counts) {
        // The separator goes only between counts, never before the first.
        if (!text.isEmpty())
            text += separator;
        text += QString::number(c);
    }
    return text;
}

bool isPrime(int n)
{
    return std::find(PrimeSet.begin(), PrimeSet.end(), n) != PrimeSet.end();
}

Split primeSplit(const FrontNumbers &front)
{
    return splitBy(front, isFrontNumber, isPrime);
}

QString primePattern(const FrontNumbers &front)
{
    QString pattern;
    for (int n : front)
        pattern += isPrime(n) ? u'1' : u'0';
    return pattern;
}

Split bigSplit(const FrontNumbers &front)
{
    return splitBy(front, isFrontNumber, isBigFront);
}

Split bigSplit(const BackNumbers &back)
{
    return splitBy(back, isBackNumber, isBigBack);
}

Split oddSplit(const FrontNumbers &front)
{
    return splitBy(front, isFrontNumber, isOdd);
}

Split oddSplit(const BackNumbers &back)
{
    return splitBy(back, isBackNumber, isOdd);
}

QString oddEvenWord(int n)
{
    return isOdd(n) ? QStringLiteral("单") : QStringLiteral("双");
}

QString countLetter(int first, int second)
{
    return splitLetter(first, second, 5);
}

QString backLetter(int first, int second)
{
    // A is 0:2, so the letter follows the second count.
    return splitLetter(second, first, 2);
}

// Sums are added up exactly as doubles, so that outsized values of a bad
// file cannot overflow them.
int frontSum(const FrontNumbers &front)
{
    // Every stored value is added, numbers outside the front range included.
    return roundedToInt(std::accumulate(front.begin(), front.end(), 0.0));
}

int backSum(const BackNumbers &back)
{
    return roundedToInt(std::accumulate(back.begin(), back.end(), 0.0));
}

int largest(const FrontNumbers &front)
{
    const NumberList sorted = sortedFront(front);
    // largest and smallest both read the sorted list, so a draw without a valid number gives 0 for
    // each and a span of 0.
    return sorted.isEmpty() ? 0 : sorted.values[size_t(sorted.size - 1)];
}

int smallest(const FrontNumbers &front)
{
    const NumberList sorted = sortedFront(front);
    return sorted.isEmpty() ? 0 : sorted.values[0];
}

int span(const FrontNumbers &front)
{
    return largest(front) - smallest(front);
}

int acValue(const FrontNumbers &front, Differences differences)
{
    // Differences of outsized values need more room than an int.
    std::array<long long, 10> found{};
    int distinct = 0;
    // Five numbers form ten pairs, so there are at most ten distinct nonzero differences; the
    // result is their number minus 4, and 01 02 03 04 05 (differences 1..4) has AC 0.
    for (size_t i = 0; i < front.size(); ++i) {
        for (size_t j = i + 1; j < front.size(); ++j) {
            long long d = static_cast<long long>(front[j]) - front[i];
            // Without Absolute the signed difference is kept, so d and -d count as two values when
            // the numbers are not ascending.
            if (differences == Differences::Absolute)
                d = std::abs(d);
            if (d != 0 && std::find(found.begin(), found.begin() + distinct, d) == found.begin() + distinct)
                found[size_t(distinct++)] = d;
        }
    }
    return distinct - 4;
}

Road201Counts road201Counts(const FrontNumbers &front)
{
    const auto counts = countByClass<3>(front, road201);
    // road201 classes fall in 0..2; the result lists class 2's count first, then 0 and 1, the
    // order in which pattern201Index passes them as two, zero, one.
    return {counts[2], counts[0], counts[1]};
}

int pattern201Index(const Road201Counts &counts)
{
    return splitIndex(Pattern201Splits, counts.two, counts.zero, counts.one);
}

QString pattern201Letter(const Road201Counts &counts)
{
    return letterOfIndex(pattern201Index(counts));
}

int heatPatternIndex(const HeatCounts &counts)
{
    return splitIndex(HeatPatternSplits, counts.cold, counts.warm, counts.hot);
}

QString heatPatternLetter(const HeatCounts &counts)
{
    return letterOfIndex(heatPatternIndex(counts));
}

QString splitText(const LetterSplits &splits, int index)
{
    // index is 1-based, as splitIndex returns it.
    if (index < 1 || index > int(splits.size()))
        return {};
    const auto &split = splits[size_t(index - 1)];
    return QString::number(split[0]) + QString::number(split[1]) + QString::number(split[2]);
}

QString letterOfIndex(int index)
{
    // Indexes 1..16 map to A..P.
    if (index < 1 || index > 16)
        return {};
    return QString(QChar(u'A' + index - 1));
}

int fiveZone(int n)
{
    // Seven numbers per zone: 7 is zone 1, 8 is zone 2 and 35 is zone 5.
    return isFrontNumber(n) ? (n - 1) / 7 + 1 : 0;
}

int elevenZone(int n)
{
    // Numbers 11 apart share a zone: 1, 12, 23 and 34 are zone 1, and 35 is zone 2.
    return isFrontNumber(n) ? (n - 1) % 11 + 1 : 0;
}

int columnZone(int n)
{
    if (!isFrontNumber(n))
        return 0;
    return n <= 11 ? 1 : (n <= 22 ? 2 : 3);
}

NumberList elevenZoneNumbers(int zone)
{
    NumberList numbers;
    if (zone < 1 || zone > 11)
        return numbers;
    // Zone 2 gives 2, 13, 24 and 35; zone 3 gives 3, 14 and 25.
    for (int n = zone; n <= FrontHighest; n += 11)
        numbers.append(n);
    return numbers;
}

std::array<int, 6> fiveZoneCounts(const FrontNumbers &front)
{
    return countByClass<6>(front, fiveZone);
}

std::array<int, 12> elevenZoneCounts(const FrontNumbers &front)
{
    return countByClass<12>(front, elevenZone);
}

std::array<int, 4> columnZoneCounts(const FrontNumbers &front)
{
    return countByClass<4>(front, columnZone);
}

TailMeasures tailMeasures(const FrontNumbers &front)
{
    TailMeasures m;
    m.counts = countByClass<10>(front, tail);
    // A tail present once or more goes into distinctTails and distinctSum, and one present twice
    // or more also goes into sameTails, both ascending.
    for (int t = 0; t < 10; ++t) {
        const int count = m.counts[size_t(t)];
        if (count >= 1) {
            m.distinctTails.append(t);
            m.distinctSum += t;
        }
        if (count >= 2)
            m.sameTails.append(t);
    }
    return m;
}

NumberList repeats(const FrontNumbers &front, const FrontNumbers &previous)
{
    NumberList found;
    // Each shared number is listed once, in the order of front; only valid front numbers are
    // taken.
    for (int n : front) {
        if (isFrontNumber(n) && !found.contains(n)
            && std::find(previous.begin(), previous.end(), n) != previous.end())
            found.append(n);
    }
    return found;
}

namespace {

// Neighbours in ascending order (each number once) that differ by step.
int neighbourPairs(const FrontNumbers &front, int step)
{
    const NumberList sorted = sortedFront(front);
    int pairs = 0;
    // Only neighbours in the sorted distinct list are compared: 3 4 5 9 11 has two pairs at step 1
    // and one, 9 and 11, at step 2, since 4 lies between 3 and 5.
    for (int k = 1; k < sorted.size; ++k) {
        if (sorted.values[size_t(k)] - sorted.values[size_t(k - 1)] == step)
            ++pairs;
    }
    return pairs;
}

} // namespace

int consecutivePairs(const FrontNumbers &front)
{
    // Distinct numbers that differ by 1 are always neighbours once sorted.
    return neighbourPairs(front, 1);
}

int intervalPairs(const FrontNumbers &front)
{
    return neighbourPairs(front, 2);
}

NeighbourDiffs neighbourDiffs(const FrontNumbers &front)
{
    NeighbourDiffs result;
    for (size_t k = 0; k + 1 < front.size(); ++k) {
        const int a = front[k];
        const int b = front[k + 1];
        // Uses the stored order, not sorted; a pair with an invalid number gives 0, and sum and
        // maximum cover the four differences.
        const int d = isFrontNumber(a) && isFrontNumber(b) ? std::abs(b - a) : 0;
        result.differences[k] = d;
        result.sum += d;
        result.maximum = std::max(result.maximum, d);
    }
    return result;
}

std::array<int, LastDivisor> remainderCounts(const FrontNumbers &front, int divisor)
{
    // A divisor outside FirstDivisor..LastDivisor gives all zeros; inside, every remainder is
    // below the divisor and so fits the LastDivisor slots.
    if (divisor < FirstDivisor || divisor > LastDivisor)
        return {};
    return countByClass<LastDivisor>(front, [divisor](int n) { return n % divisor; });
}

QString animalSign(int backNumber)
{
    // A number the table does not list gives an empty string.
    for (const AnimalSign &animal : AnimalTable) {
        if (animal.number == backNumber)
            return QString(QChar(animal.sign));
    }
    return {};
}

} // namespace NumberAttributes
