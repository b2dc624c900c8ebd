#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <initializer_list>

// The attributes of a number and of a draw that the workbench, the trend
// windows and the probe tools count, chart and test. Pure functions over
// one number or the five front / two back numbers of one draw or ticket.
//
// An empty cell reads 0 and a bad ticket text reads 0, so a "draw" may hold
// numbers outside the game. Such a number belongs to no class: counts,
// splits, lists, the largest and smallest number, the span and the neighbour
// differences leave it out, and class functions answer 0 ("none") where a
// class is a table index (zones), so a row of empty cells gives zero counts
// and no letter instead of a class nobody drew. Sums and the AC value are
// plain arithmetic over the five values as they stand; in the AC value a
// difference of 0 (a repeated or empty number) is no difference, so a
// malformed draw falls below 0 and callers that tabulate AC values leave it
// out of their counts.
namespace NumberAttributes {

using FrontNumbers = std::array<int, 5>;
using BackNumbers = std::array<int, 2>;

constexpr int FrontLowest = 1;
constexpr int FrontHighest = 35;
constexpr int BackLowest = 1;
constexpr int BackHighest = 12;

constexpr bool isFrontNumber(int n) { return n >= FrontLowest && n <= FrontHighest; }
constexpr bool isBackNumber(int n) { return n >= BackLowest && n <= BackHighest; }

// Up to five numbers, kept in the order they were added; no allocation.
struct NumberList
{
    std::array<int, 5> values{};
    int size = 0;

    void append(int n)
    {
        if (size < int(values.size()))
            values[size_t(size++)] = n;
    }
    bool isEmpty() const { return size == 0; }
    bool contains(int n) const;
    const int *begin() const { return values.data(); }
    const int *end() const { return values.data() + size; }
    bool operator==(const NumberList &other) const;
};

// The valid numbers of a draw, ascending, each once.
NumberList sortedFront(const FrontNumbers &front);

// A draw's numbers split into a first kind (prime, odd, big) and the rest;
// numbers and sums of each kind in stored order.
struct Split
{
    int count = 0;
    int otherCount = 0;
    int sum = 0;
    int otherSum = 0;
    NumberList numbers;
    NumberList others;
};

// Two or more counts joined by a separator: "3:2", "1:0:2:1:1".
QString countText(std::initializer_list<int> counts, QStringView separator = u":");

// --- Prime and composite -------------------------------------------------

constexpr std::array<int, 11> PrimeSet{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31};
// Every front number outside PrimeSet, 1 included, is composite.
bool isPrime(int n);
Split primeSplit(const FrontNumbers &front);
// "1" for a prime and "0" for anything else, in stored order: "10010".
QString primePattern(const FrontNumbers &front);

// --- Big and small, odd and even -----------------------------------------

constexpr bool isBigFront(int n) { return n >= 17; }
constexpr bool isBigBack(int n) { return n >= 7; }
// Tail digits and the last digits of sums.
constexpr bool isBigTail(int t) { return t >= 5; }
Split bigSplit(const FrontNumbers &front);
Split bigSplit(const BackNumbers &back);

constexpr bool isOdd(int n) { return n % 2 == 1; }
Split oddSplit(const FrontNumbers &front);
Split oddSplit(const BackNumbers &back);
// The words of the back zone: 单 for odd, 双 for even.
QString oddEvenWord(int n);

// --- Letters of splits ---------------------------------------------------

// The letter of a split first:second of the five front numbers: A 5:0 ..
// F 0:5; empty when the counts do not make five.
QString countLetter(int first, int second);
// The letter of a split of the two back numbers: A 0:2, B 1:1, C 2:0.
QString backLetter(int first, int second);

// --- Sums, span, AC value ------------------------------------------------

int frontSum(const FrontNumbers &front);
int backSum(const BackNumbers &back);
constexpr int sumTail(int sum) { return (sum % 10 + 10) % 10; }

// Largest and smallest front number, found by looking at all five; 0 for a
// draw without a valid number.
int largest(const FrontNumbers &front);
int smallest(const FrontNumbers &front);
int span(const FrontNumbers &front);

// Absolute: |a - b| of the ten pairs (the system's AC value). AsListed: the
// signed differences later minus earlier in the given order, as the
// workbench counts a ticket of distinct numbers; both agree for an ascending
// ticket.
enum class Differences { Absolute, AsListed };
// Distinct differences other than 0, minus 4: 0..6 for five distinct
// numbers, below 0 for a malformed draw (five equal numbers give -4).
int acValue(const FrontNumbers &front, Differences differences = Differences::Absolute);

// --- 2/0/1 classes -------------------------------------------------------

// The last digit.
constexpr int tail(int n) { return (n % 10 + 10) % 10; }

// The class by the last digit, (n mod 10) mod 3: 10 is 0路 although
// 10 mod 3 = 1.
constexpr int road201(int n) { return tail(n) % 3; }

// Counts in the order the system names them: 2路, 0路, 1路.
struct Road201Counts
{
    int two = 0;
    int zero = 0;
    int one = 0;
    bool operator==(const Road201Counts &) const = default;
};
Road201Counts road201Counts(const FrontNumbers &front);

// Splits of letters A..P, in letter order.
using LetterSplits = std::array<std::array<int, 3>, 16>;
constexpr LetterSplits Pattern201Splits{{{1, 2, 2}, {2, 1, 2}, {1, 3, 1}, {2, 2, 1},
                                         {0, 3, 2}, {1, 0, 4}, {0, 2, 3}, {3, 1, 1},
                                         {3, 2, 0}, {0, 4, 1}, {4, 0, 1}, {1, 4, 0},
                                         {0, 1, 4}, {1, 1, 3}, {2, 3, 0}, {2, 0, 3}}};
// 1..16 for A..P, 0 for the splits without a letter.
int pattern201Index(const Road201Counts &counts);
QString pattern201Letter(const Road201Counts &counts);

// --- Cold, warm, hot -----------------------------------------------------

struct HeatCounts
{
    int cold = 0;
    int warm = 0;
    int hot = 0;
    bool operator==(const HeatCounts &) const = default;
};
constexpr LetterSplits HeatPatternSplits{{{2, 2, 1}, {3, 1, 1}, {1, 2, 2}, {2, 1, 2},
                                          {3, 0, 2}, {1, 3, 1}, {1, 1, 3}, {2, 3, 0},
                                          {3, 2, 0}, {4, 0, 1}, {1, 0, 4}, {2, 0, 3},
                                          {4, 1, 0}, {1, 4, 0}, {0, 3, 2}, {0, 4, 1}}};
int heatPatternIndex(const HeatCounts &counts);
QString heatPatternLetter(const HeatCounts &counts);

// The split of letter 1..16 as its three digits in the order of the
// splits ("221" for A of the heat patterns); empty for another index.
QString splitText(const LetterSplits &splits, int index);

// "A" for 1 .. "P" for 16; empty otherwise.
QString letterOfIndex(int index);

// --- Zones ---------------------------------------------------------------

// Each returns 0 for a number outside 1..35.
int fiveZone(int n);   // 1-7, 8-14, 15-21, 22-28, 29-35
int elevenZone(int n); // z, z + 11, z + 22, z + 33
int columnZone(int n); // 1-11, 12-22, 23-35
// The numbers of eleven-zone z, ascending (four in zones 1 and 2).
NumberList elevenZoneNumbers(int zone);

// Counts per zone of a draw's front numbers, index = zone (index 0 unused).
std::array<int, 6> fiveZoneCounts(const FrontNumbers &front);
std::array<int, 12> elevenZoneCounts(const FrontNumbers &front);
std::array<int, 4> columnZoneCounts(const FrontNumbers &front);

// --- Tails ---------------------------------------------------------------

struct TailMeasures
{
    std::array<int, 10> counts{}; // front numbers per tail
    NumberList sameTails;         // tails carried by two or more numbers, ascending
    NumberList distinctTails;     // every tail once, ascending
    int distinctSum = 0;

    int sameTailGroupCount() const { return sameTails.size; }
    int distinctCount() const { return distinctTails.size; }
};
TailMeasures tailMeasures(const FrontNumbers &front);

// --- Omission class, repeats, pairs, neighbour differences ---------------

// The omission itself, 0..9, or 10 for ten and more.
constexpr int omissionClass(int omission)
{
    return omission < 0 ? 0 : (omission > 10 ? 10 : omission);
}

// The front numbers of a draw (in its stored order) that the other draw also
// holds.
NumberList repeats(const FrontNumbers &front, const FrontNumbers &previous);

// Pairs of numbers differing by exactly 1; a run of three counts two.
int consecutivePairs(const FrontNumbers &front);
// Neighbours in ascending order differing by exactly 2.
int intervalPairs(const FrontNumbers &front);

// |f(k+1) - f(k)| for positions 1-2 .. 4-5 in the stored order, their sum and
// their maximum. A difference with an empty cell on either side counts 0.
struct NeighbourDiffs
{
    std::array<int, 4> differences{};
    int sum = 0;
    int maximum = 0;
};
NeighbourDiffs neighbourDiffs(const FrontNumbers &front);

// --- Remainders ----------------------------------------------------------

constexpr int FirstDivisor = 3;
constexpr int LastDivisor = 9;
// Front numbers per remainder 0..d-1 of divisor d (3..9); all zero for
// another divisor.
std::array<int, LastDivisor> remainderCounts(const FrontNumbers &front, int divisor);

// --- Back-zone animal signs ----------------------------------------------

struct AnimalSign
{
    char16_t sign;
    int number;
};
// In the system's order: the six odd numbers ascending, then the six even
// numbers descending.
constexpr std::array<AnimalSign, 12> AnimalTable{{{u'鼠', 1}, {u'牛', 3}, {u'虎', 5},
                                                  {u'兔', 7}, {u'龙', 9}, {u'蛇', 11},
                                                  {u'马', 12}, {u'羊', 10}, {u'猴', 8},
                                                  {u'鸡', 6}, {u'狗', 4}, {u'猪', 2}}};
// The sign of a back number; empty outside 1..12.
QString animalSign(int backNumber);

} // namespace NumberAttributes
