#include "workbench/FrontConditions.h"

#include "common/BitCount.h"
#include "common/NumberAttributes.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

namespace NA = NumberAttributes;

FilterContext filterContext(const AppState &state, int referenceRow,
                            const WorkbenchReference::OmissionTable &omission,
                            const NumberAttributes::HeatClasses &heat)
{
    FilterContext context;
    context.ReferenceDraw = state.DrawTable.draw(referenceRow);
    context.CurrentOmission = omission;
    context.HeatClassTable = heat;
    context.DrawTable = &state.DrawTable;
    context.RangeFirst = state.RangeFirst;
    context.ReferenceRow = referenceRow;
    return context;
}

// The five numbers of a ticket with their facts, and what several tests
// read, gathered once.
struct FrontConditions::Ticket
{
    const int *a;
    std::array<const NumberFacts *, 5> f;
    NumberFacts spare[5]; // facts of numbers outside the table, filled only for them
    bool inTable;         // all five numbers have facts in the table
    // The numbers rise strictly and lie in 0..63; then `numbers` holds one
    // bit per number.
    bool rising;
    quint64 numbers;
    std::array<quint64, 3> classes; // the five numbers' class counts, lane by lane
    unsigned tails;                 // bit t set when a number has tail t
    int omissionSum;                // over the numbers that have an omission
};

namespace {

// Lanes of NumberFacts::classes: word 0 zones 0..5 and tails 0..9, word 1
// omission classes 0..10 and roads 0..2, word 2 heat classes 0..2.
enum CountLane { ZoneLane = 0, TailLane = 6, OmissionLane = 16, RoadLane = 27, HeatLane = 32 };

int laneCount(const std::array<quint64, 3> &words, unsigned lane)
{
    return int(words[lane / 16] >> (4 * (lane % 16)) & 0xf);
}

enum CommonValue { Sum, Repeats, IntervalPairs, ConsecutivePairs, OddCount, OddSum, EvenSum, BigCount,
                   BigSum, SmallSum, AcValue, LargestNeighbourDiff, Span, PrimeCount, PrimeSum, CompositeSum };

// The sum of the tails present, for each set of tails (bit t for tail t).
constexpr std::array<unsigned char, 1024> TailSums = [] {
    std::array<unsigned char, 1024> sums{};
    for (unsigned set = 0; set < sums.size(); ++set)
        for (unsigned tail = 0; tail < 10; ++tail)
            if (set >> tail & 1)
                sums[set] = (unsigned char)(sums[set] + tail);
    return sums;
}();

// The numbers that have facts in the table: 0..LargestTableNumber.
constexpr int LargestTableNumber = 63;

// The values a tested value can take, both ends included.
struct ValueRange
{
    int least, most;
};

// Bounds that hold for every value of the range exclude nothing.
bool admitsAll(const Bounds &bounds, ValueRange range)
{
    return bounds.lower <= range.least && bounds.upper >= range.most;
}

// Slot of a packed draw in the open-address table of past draws.
size_t pastDrawSlot(quint64 key, int shift)
{
    return size_t((key * 0x9e3779b97f4a7c15ull) >> shift);
}

// The range of a common value besides the sums over tickets whose numbers
// rise within 0..LargestTableNumber.
ValueRange risingRange(int value)
{
    switch (value) {
    case IntervalPairs:
    case ConsecutivePairs:
        return {0, 4};
    case AcValue:
        // From four distinct differences (a1-a0 .. a4-a0) to ten.
        return {0, 6};
    case LargestNeighbourDiff:
    case Span:
        return {0, LargestTableNumber};
    default:
        return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    }
}

// The common values that are sums over the five numbers of a value per number.
constexpr std::array<CommonValue, 11> Additive{Sum, Repeats, OddCount, OddSum, EvenSum, BigCount,
                                               BigSum, SmallSum, PrimeCount, PrimeSum, CompositeSum};
// Position of a common value in Additive, or -1.
constexpr int additiveIndex(int value)
{
    for (size_t k = 0; k < Additive.size(); ++k)
        if (Additive[k] == value)
            return int(k);
    return -1;
}

// The common checks of an additive value carry AdditiveBase + its index.
constexpr int AdditiveBase = 100;

// One number's share of each additive value.
std::array<int, 11> shareOf(const FrontConditions::NumberFacts &f, int n)
{
    return {n, f.repeats, f.odd, f.odd ? n : 0, f.odd ? 0 : n, f.big, f.big ? n : 0, f.big ? 0 : n,
            f.prime, f.prime ? n : 0, f.prime ? 0 : n};
}

// The ticked rows of a list, each with its bounds.
template<class Row>
std::vector<std::pair<int, Bounds>> tickedRows(const ControlValues &values, const QList<Row> &rows)
{
    std::vector<std::pair<int, Bounds>> ticked;
    for (int k = 0; k < rows.size(); ++k) {
        if (values.checked(rows[k].switchName))
            ticked.push_back({k, boundsOf(values.text(rows[k].lower), values.text(rows[k].upper))});
    }
    return ticked;
}

bool packs(int n)
{
    return n >= 0 && n < 4096;
}

quint64 pack(const int *a)
{
    quint64 key = 0;
    for (int i = 0; i < 5; ++i)
        key = key << 12 | quint64(a[i]);
    return key;
}

// Index of a split of five numbers into three counts, each 0..5.
int countsIndex(int a, int b, int c)
{
    return a * 36 + b * 6 + c;
}

// Pass or fail of the pattern part for each split: with 与 the ticked
// splits are excluded, with 或 only they pass; with neither the part passes.
std::array<bool, 216> patternVerdicts(const ControlValues &values, const std::array<QString, 16> &boxes,
                                      const QString &andOption, const QString &orOption,
                                      int (*letter)(int, int, int))
{
    std::array<bool, 216> verdicts;
    const bool andMode = values.checked(andOption);
    const bool orMode = !andMode && values.checked(orOption);
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b)
            for (int c = 0; c < 6; ++c) {
                const int index = letter(a, b, c);
                const bool ticked = index > 0 && values.checked(boxes[size_t(index - 1)]);
                verdicts[size_t(countsIndex(a, b, c))] = andMode ? !ticked : (orMode ? ticked : true);
            }
    return verdicts;
}

// Lane of remainder class (d, r): the classes of divisor 3 first, then 4 ...
int remainderLane(int divisor, int remainder)
{
    int lane = 0;
    for (int d = NA::FirstDivisor; d < divisor; ++d)
        lane += d;
    return lane + remainder;
}

quint64 laneValue(int lane, quint64 value)
{
    return value << (4 * (lane % 16));
}

std::array<quint64, 3> remainderClasses(int n)
{
    std::array<quint64, 3> lanes{};
    for (int d = NA::FirstDivisor; d <= NA::LastDivisor; ++d) {
        const int r = n % d; // negative for a negative number: no class
        if (r >= 0) {
            const int lane = remainderLane(d, r);
            lanes[size_t(lane / 16)] |= laneValue(lane, 1);
        }
    }
    return lanes;
}

// Omission and heat class come from the workbench's tables, for front
// numbers only.
FrontConditions::NumberFacts numberFacts(int n, const std::array<int, 5> &reference, const FilterContext *context)
{
    FrontConditions::NumberFacts f{};
    // The number walks the reference numbers in their stored order: each
    // equal one is a repeat, the first greater one ends the walk.
    for (int r : reference) {
        if (r == n)
            ++f.repeats;
        if (r > n)
            break;
    }
    f.odd = NA::isOdd(n);
    f.big = NA::isBigFront(n);
    f.prime = NA::isPrime(n);
    f.tail = NA::tail(n);
    f.zone = NA::fiveZone(n);
    f.road = NA::road201(n);
    f.remainderClasses = remainderClasses(n);
    f.hasOmission = context && NA::isFrontNumber(n);
    f.omission = f.hasOmission ? context->CurrentOmission[size_t(n)] : 0;
    f.heat = f.hasOmission ? int(context->HeatClassTable[size_t(n)]) : -1;
    const auto count = [&f](int lane) { f.classes[size_t(lane / 16)] |= laneValue(lane, 1); };
    count(ZoneLane + f.zone);
    count(TailLane + f.tail);
    count(RoadLane + f.road);
    if (f.hasOmission)
        count(OmissionLane + NA::omissionClass(f.omission));
    if (f.heat >= 0)
        count(HeatLane + f.heat);
    return f;
}
}

FrontConditions::FrontConditions(const ControlValues &values, const FilterContext &context)
    : m_groups(values.text(conditionRows().groupList), ConditionList::GroupTest::Match::Number),
      m_tailGroups(values.text(conditionRows().tailGroupList), ConditionList::GroupTest::Match::Tail),
      m_relations(values.text(conditionRows().relationList))
{
    const ConditionRows &rows = conditionRows();
    for (int t = 0; t < FrontTestCount; ++t)
        m_on[size_t(t)] = values.checked(frontTestSwitches()[size_t(t)].switchName);

    for (size_t i = 0; i < 5; ++i)
        m_reference[i] = context.ReferenceDraw.front[i];
    // The largest sum of each additive value over five table numbers, and
    // the range of the omission sum.
    std::array<int, 11> largestShare{};
    int leastOmission = 0, mostOmission = 0;
    for (int n = 0; n < int(m_facts.size()); ++n) {
        NumberFacts f = numberFacts(n, m_reference, &context);
        const std::array<int, 11> share = shareOf(f, n);
        for (size_t k = 0; k < share.size(); ++k) {
            f.shares[k / 4] |= quint64(share[k]) << (16 * (k % 4));
            largestShare[k] = std::max(largestShare[k], 5 * share[k]);
        }
        leastOmission = std::min(leastOmission, 5 * f.omission);
        mostOmission = std::max(mostOmission, 5 * f.omission);
        m_facts[size_t(n)] = f;
    }
    // Five numbers add at most 5 to a class count.
    constexpr int MostCount = 5;

    const auto checks = [&](const auto &list) {
        std::vector<Check> result;
        for (const auto &[what, bounds] : tickedRows(values, list))
            result.push_back({what, bounds});
        return result;
    };
    m_common = checks(rows.common);
    for (Check &check : m_common) {
        if (const int k = additiveIndex(check.what); k >= 0) {
            check.what = AdditiveBase + k;
            m_additive.add(k, check.bounds, largestShare[size_t(k)]);
            m_hasAdditive = true;
        } else {
            m_commonOther.push_back(check);
            if (!admitsAll(check.bounds, risingRange(check.what)))
                m_risingOther.push_back(check);
        }
    }
    for (const Check &check : checks(rows.zones))
        m_zoneCounts.add(ZoneLane + check.what + 1, check.bounds, MostCount);
    // The tail sum comes first in the list (what = 0), then tails 0..9.
    for (const Check &check : checks(rows.tails)) {
        if (check.what > 0)
            m_tailCounts.add(TailLane + check.what - 1, check.bounds, MostCount);
        else if (!admitsAll(check.bounds, {0, TailSums.back()}))
            m_tailSum.push_back(check.bounds);
    }
    m_sameTails = boundsOf(values.text(rows.sameTailGroups.lower), values.text(rows.sameTailGroups.upper));
    // The omission sum first (what = 0), then classes 0..10.
    for (const Check &check : checks(rows.omissions)) {
        if (check.what > 0)
            m_omissionCounts.add(OmissionLane + check.what - 1, check.bounds, MostCount);
        else if (!admitsAll(check.bounds, {leastOmission, mostOmission}))
            m_omissionSum.push_back(check.bounds);
    }
    m_positions = checks(rows.positions);
    for (const Check &check : m_positions)
        if (!admitsAll(check.bounds, {0, LargestTableNumber}))
            m_tablePositions.push_back(check);
    m_diffs = checks(rows.neighbourDiffs);
    // Four differences of table numbers, then their sum.
    for (const Check &check : m_diffs)
        if (!admitsAll(check.bounds, {0, check.what < 4 ? LargestTableNumber : 4 * LargestTableNumber}))
            m_tableDiffs.push_back(check);
    // Roads in the order 2路, 0路, 1路.
    for (const Check &check : checks(rows.roads201))
        m_roadCounts.add(RoadLane + (check.what + 2) % 3, check.bounds, MostCount);
    for (const Check &check : checks(rows.heat))
        m_heatCounts.add(HeatLane + check.what, check.bounds, MostCount);

    for (int p = 0; p < 5; ++p) {
        const PositionChoice &parity = rows.parity[p];
        if (values.checked(parity.switchName))
            m_parity.push_back({p, values.checked(parity.firstOption), values.checked(parity.secondOption)});
        const PositionChoice &prime = rows.prime[p];
        if (values.checked(prime.switchName))
            m_prime.push_back({p, values.checked(prime.firstOption), values.checked(prime.secondOption)});
    }

    // Within a test the order of the checks cannot change the result, so
    // every class count is checked at once.
    for (int d = NA::FirstDivisor; d <= NA::LastDivisor; ++d)
        for (int r = 0; r < d; ++r) {
            const RangeRow &row = rows.remainders[size_t(d)][r];
            if (values.checked(row.switchName))
                m_remainders.add(remainderLane(d, r), boundsOf(values.text(row.lower), values.text(row.upper)),
                                 MostCount);
        }

    m_roadPatterns = patternVerdicts(values, rows.patterns201, rows.and201, rows.or201, [](int a, int b, int c) {
        return NA::pattern201Index({a, b, c});
    });
    m_heatPatterns = patternVerdicts(values, rows.heatPatterns, rows.andHeat, rows.orHeat, [](int a, int b, int c) {
        return NA::heatPatternIndex({a, b, c});
    });

    // Past draws compared position by position, gathered once per run.
    std::vector<quint64> pastDraws;
    if (context.DrawTable) {
        const NA::RowStretch stretch = NA::tableRows(*context.DrawTable, context.RangeFirst, context.ReferenceRow);
        for (int r = stretch.first; r <= stretch.last; ++r) {
            const Draw draw = context.DrawTable->draw(r);
            if (std::all_of(draw.front.begin(), draw.front.end(), packs))
                pastDraws.push_back(pack(draw.front.data()));
            else
                m_oddPastDraws.push_back(draw.front);
        }
    }
    // At most a quarter of the slots taken, so a look-up meets an empty
    // slot after a step or two. Before that, eight marks per slot, one set
    // for each past draw: at most one in 32 is set, so nearly every ticket
    // is let through by one clear mark, without a search.
    size_t slotCount = 2;
    while (slotCount < 4 * pastDraws.size())
        slotCount *= 2;
    m_pastDrawShift = 64 - std::countr_zero(slotCount);
    m_pastDraws.assign(slotCount, EmptySlot);
    m_pastDrawMarks.assign(std::max<size_t>(1, slotCount / 8), 0);
    m_pastDrawMarkShift = 64 - std::countr_zero(64 * m_pastDrawMarks.size());
    for (quint64 key : pastDraws) {
        size_t slot = pastDrawSlot(key, m_pastDrawShift);
        while (m_pastDraws[slot] != EmptySlot && m_pastDraws[slot] != key)
            slot = (slot + 1) & (slotCount - 1);
        m_pastDraws[slot] = key;
        const size_t mark = pastDrawSlot(key, m_pastDrawMarkShift);
        m_pastDrawMarks[mark / 64] |= quint64(1) << (mark % 64);
    }

    for (int t = 0; t < FrontTestCount; ++t) {
        m_canFail[size_t(t)] = m_on[size_t(t)] && canFail(FrontTest(t));
        m_anyCanFail = m_anyCanFail || m_canFail[size_t(t)];
    }
    m_canFailRising = m_canFail;
    m_canFailRising[size_t(FrontTest::Common)] =
        m_canFail[size_t(FrontTest::Common)] && (!m_additive.admitsAll || !m_risingOther.empty());
    m_canFailRising[size_t(FrontTest::PositionRanges)] =
        m_canFail[size_t(FrontTest::PositionRanges)] && !m_tablePositions.empty();
    m_canFailRising[size_t(FrontTest::NeighbourDiffs)] =
        m_canFail[size_t(FrontTest::NeighbourDiffs)] && !m_tableDiffs.empty();
    for (FrontTest test : {FrontTest::Zones, FrontTest::Tails, FrontTest::SameTailGroups, FrontTest::Omissions,
                           FrontTest::Roads201, FrontTest::Heat, FrontTest::Groups, FrontTest::TailGroups})
        m_runCounts = m_runCounts || m_canFail[size_t(test)];
}

bool FrontConditions::canFail(FrontTest test) const
{
    const auto excludes = [](const PatternVerdicts &verdicts) {
        return std::find(verdicts.begin(), verdicts.end(), false) != verdicts.end();
    };
    switch (test) {
    case FrontTest::Common:
        return m_hasAdditive || !m_commonOther.empty();
    case FrontTest::Zones:
        return !m_zoneCounts.admitsAll;
    case FrontTest::SameTailGroups:
        // Five numbers make at most two groups of a shared tail.
        return !admitsAll(m_sameTails, {0, 2});
    case FrontTest::PositionRanges:
        return !m_positions.empty();
    case FrontTest::PositionParity:
        return !m_parity.empty();
    case FrontTest::PositionPrime:
        return !m_prime.empty();
    case FrontTest::NeighbourDiffs:
        return !m_diffs.empty();
    case FrontTest::Tails:
        return !m_tailCounts.admitsAll || !m_tailSum.empty();
    case FrontTest::Omissions:
        return !m_omissionCounts.admitsAll || !m_omissionSum.empty();
    case FrontTest::Remainders:
        return !m_remainders.admitsAll;
    case FrontTest::Roads201:
        return !m_roadCounts.admitsAll || excludes(m_roadPatterns);
    case FrontTest::Heat:
        return !m_heatCounts.admitsAll || excludes(m_heatPatterns);
    case FrontTest::Groups:
        return m_groups.canFail();
    case FrontTest::TailGroups:
        return m_tailGroups.canFail();
    case FrontTest::Relations:
        return m_relations.canFail();
    case FrontTest::History:
        return !m_oddPastDraws.empty()
            || std::find_if(m_pastDraws.begin(), m_pastDraws.end(), [](quint64 key) { return key != EmptySlot; })
                   != m_pastDraws.end();
    }
    return true;
}

FrontConditions::NumberFacts FrontConditions::factsOf(int n) const
{
    if (n >= 0 && n < int(m_facts.size()))
        return m_facts[size_t(n)];
    // Not a front number: no omission and no heat class to look up.
    return numberFacts(n, m_reference, nullptr);
}

bool FrontConditions::common(const Ticket &t) const
{
    const int *a = t.a;
    if (t.inTable ? !m_additive.admitsAll : m_hasAdditive) {
        // The additive values: for table numbers in lanes, all checked at once.
        if (t.inTable) {
            std::array<quint64, 3> lanes{};
            for (int i = 0; i < 5; ++i)
                for (size_t w = 0; w < 3; ++w)
                    lanes[w] += t.f[size_t(i)]->shares[w];
            if (!m_additive.holds(lanes))
                return false;
        } else {
            std::array<int, 11> sums{};
            for (int i = 0; i < 5; ++i) {
                const std::array<int, 11> share = shareOf(*t.f[size_t(i)], a[i]);
                for (size_t j = 0; j < sums.size(); ++j)
                    sums[j] += share[j];
            }
            for (const Check &check : m_common)
                if (check.what >= AdditiveBase && !check.bounds.holds(sums[size_t(check.what - AdditiveBase)]))
                    return false;
        }
    }
    if (t.rising)
        return commonOfRising(t);
    for (const Check &check : m_commonOther) {
        int value = 0;
        switch (check.what) {
        case IntervalPairs:
            // Position k counts when it is 2 above k-1 but not 1 above k-2
            // (a0 reads 0).
            for (int k = 1; k < 5; ++k)
                if (a[k] - a[k - 1] == 2 && a[k] - (k >= 2 ? a[k - 2] : 0) != 1)
                    ++value;
            break;
        case ConsecutivePairs:
            for (int i = 0; i < 5; ++i)
                for (int j = i + 1; j < 5; ++j)
                    value += a[j] - a[i] == 1;
            break;
        case AcValue: {
            // Signed differences, later minus earlier as the ticket lists them.
            quint64 low = 0, high = 0;
            int distinct = 0;
            std::array<int, 10> seen{};
            for (int i = 0; i < 5; ++i)
                for (int j = i + 1; j < 5; ++j) {
                    const int d = a[j] - a[i] + 64;
                    if (d >= 0 && d < 64)
                        low |= quint64(1) << d;
                    else if (d >= 64 && d < 128)
                        high |= quint64(1) << (d - 64);
                    else if (std::find(seen.begin(), seen.begin() + distinct, d) == seen.begin() + distinct)
                        seen[size_t(distinct++)] = d;
                }
            value = bitCount(low) + bitCount(high) + distinct - 4;
            break;
        }
        case LargestNeighbourDiff:
            for (int k = 0; k < 4; ++k)
                value = std::max(value, std::abs(a[k + 1] - a[k]));
            break;
        case Span:
            value = std::abs(a[4] - a[0]);
            break;
        default:
            break;
        }
        if (!check.bounds.holds(value))
            return false;
    }
    return true;
}

bool FrontConditions::commonOfRising(const Ticket &t) const
{
    // Rising numbers: every difference later minus earlier is positive, and
    // pairs of numbers are pairs of bits of the set. The values are cheap
    // enough to take all of them and check the ticked ones after.
    if (m_risingOther.empty())
        return true;
    const quint64 m = t.numbers;
    const int *a = t.a;
    std::array<int, 16> value{};
    // n with n-2 but not n-1 beside it.
    value[IntervalPairs] = bitCount(m & m << 2 & ~(m << 1));
    value[ConsecutivePairs] = bitCount(m & m << 1);
    value[AcValue] = bitCount((m >> a[0] | m >> a[1] | m >> a[2] | m >> a[3]) & ~quint64(1)) - 4;
    value[LargestNeighbourDiff] = std::max(std::max(a[1] - a[0], a[2] - a[1]), std::max(a[3] - a[2], a[4] - a[3]));
    value[Span] = a[4] - a[0];
    for (const Check &check : m_risingOther)
        if (!check.bounds.holds(value[size_t(check.what)]))
            return false;
    return true;
}

bool FrontConditions::tails(const Ticket &t) const
{
    if (!m_tailCounts.holds(t.classes))
        return false;
    for (const Bounds &bounds : m_tailSum)
        if (!bounds.holds(TailSums[t.tails]))
            return false;
    return true;
}

bool FrontConditions::sameTailGroups(const Ticket &t) const
{
    // The ten tail lanes; a count of 2 or more reaches the lane's top bit
    // when 6 is added, and the multiplication adds up those bits.
    const quint64 tails = t.classes[0] >> (4 * TailLane);
    const quint64 shared = ((tails + 0x6666666666ull) & 0x8888888888ull) >> 3;
    return m_sameTails.holds(int((shared * 0x1111111111ull) >> 36 & 0xf));
}

bool FrontConditions::omissions(const Ticket &t) const
{
    if (!m_omissionCounts.holds(t.classes))
        return false;
    for (const Bounds &bounds : m_omissionSum)
        if (!bounds.holds(t.omissionSum))
            return false;
    return true;
}

bool FrontConditions::history(const Ticket &t) const
{
    const int *a = t.a;
    if (t.rising || std::all_of(a, a + 5, packs)) {
        const quint64 key = pack(a);
        const size_t mark = pastDrawSlot(key, m_pastDrawMarkShift);
        if ((m_pastDrawMarks[mark / 64] >> (mark % 64) & 1) == 0)
            return true;
        const size_t last = m_pastDraws.size() - 1;
        for (size_t slot = pastDrawSlot(key, m_pastDrawShift);; slot = (slot + 1) & last) {
            if (m_pastDraws[slot] == key)
                return false;
            if (m_pastDraws[slot] == EmptySlot)
                return true;
        }
    }
    return std::none_of(m_oddPastDraws.begin(), m_oddPastDraws.end(),
                        [a](const std::array<int, 5> &draw) { return std::equal(draw.begin(), draw.end(), a); });
}

inline bool FrontConditions::run(FrontTest test, const Ticket &t) const
{
    const int *a = t.a;
    switch (test) {
    case FrontTest::Common:
        return common(t);
    case FrontTest::Zones:
        return m_zoneCounts.holds(t.classes);
    case FrontTest::Tails:
        return tails(t);
    case FrontTest::SameTailGroups:
        return sameTailGroups(t);
    case FrontTest::Omissions:
        return omissions(t);
    case FrontTest::PositionRanges:
        for (const Check &check : t.inTable ? m_tablePositions : m_positions)
            if (!check.bounds.holds(a[check.what]))
                return false;
        return true;
    case FrontTest::PositionParity:
        for (const PositionRule &rule : m_parity) {
            const bool odd = t.f[size_t(rule.position)]->odd;
            if ((rule.first && !odd) || (!rule.first && rule.second && odd))
                return false;
        }
        return true;
    case FrontTest::PositionPrime:
        for (const PositionRule &rule : m_prime)
            if (t.f[size_t(rule.position)]->prime != rule.first)
                return false;
        return true;
    case FrontTest::NeighbourDiffs:
        for (const Check &check : t.inTable ? m_tableDiffs : m_diffs) {
            int value = 0;
            if (check.what < 4)
                value = std::abs(a[check.what + 1] - a[check.what]);
            else
                for (int k = 0; k < 4; ++k)
                    value += std::abs(a[k + 1] - a[k]);
            if (!check.bounds.holds(value))
                return false;
        }
        return true;
    case FrontTest::Remainders: {
        std::array<quint64, 3> counts{};
        for (int i = 0; i < 5; ++i)
            for (size_t word = 0; word < 3; ++word)
                counts[word] += t.f[size_t(i)]->remainderClasses[word];
        return m_remainders.holds(counts);
    }
    case FrontTest::Roads201: {
        // Counts in the order 2路, 0路, 1路.
        if (!m_roadCounts.holds(t.classes))
            return false;
        return m_roadPatterns[size_t(countsIndex(laneCount(t.classes, RoadLane + 2), laneCount(t.classes, RoadLane),
                                                 laneCount(t.classes, RoadLane + 1)))];
    }
    case FrontTest::Heat: {
        if (!m_heatCounts.holds(t.classes))
            return false;
        return m_heatPatterns[size_t(countsIndex(laneCount(t.classes, HeatLane), laneCount(t.classes, HeatLane + 1),
                                                 laneCount(t.classes, HeatLane + 2)))];
    }
    case FrontTest::Groups:
        return t.rising ? m_groups.passesDistinct(a, t.numbers, t.classes[0] >> (4 * TailLane)) : m_groups.passes(a);
    case FrontTest::Relations:
        return t.rising ? m_relations.passesDistinct(a, t.numbers) : m_relations.passes(a);
    case FrontTest::History:
        return history(t);
    case FrontTest::TailGroups:
        return t.rising ? m_tailGroups.passesDistinct(a, t.numbers, t.classes[0] >> (4 * TailLane))
                        : m_tailGroups.passes(a);
    }
    return true;
}

void FrontConditions::lookUp(Ticket &t, bool counts) const
{
    static_assert(std::tuple_size_v<decltype(m_facts)> == 64);
    const int *a = t.a;
    t.rising = a[0] >= 0 && a[0] < a[1] && a[1] < a[2] && a[2] < a[3] && a[3] < a[4] && a[4] < 64;
    t.numbers = 0;
    if (t.rising) {
        // Rising within 0..63: every number is in the table.
        t.inTable = true;
        for (int i = 0; i < 5; ++i) {
            t.numbers |= quint64(1) << a[i];
            t.f[size_t(i)] = &m_facts[size_t(a[i])];
        }
    } else {
        t.inTable = true;
        for (int i = 0; i < 5; ++i) {
            const int n = a[i];
            if (n >= 0 && n < int(m_facts.size())) {
                t.f[size_t(i)] = &m_facts[size_t(n)];
            } else {
                t.spare[i] = factsOf(n);
                t.f[size_t(i)] = &t.spare[i];
                t.inTable = false;
            }
        }
    }
    if (!counts)
        return;
    t.classes = {};
    t.tails = 0;
    t.omissionSum = 0;
    for (const NumberFacts *f : t.f) {
        for (size_t w = 0; w < 3; ++w)
            t.classes[w] += f->classes[w];
        t.tails |= 1u << f->tail;
        t.omissionSum += f->omission;
    }
}

bool FrontConditions::test(FrontTest test, const TicketNumbers &ticket) const
{
    Ticket t;
    t.a = ticket.front();
    lookUp(t, true);
    return run(test, t);
}

int FrontConditions::firstFailure(const TicketNumbers &ticket) const
{
    if (!m_anyCanFail)
        return -1;
    Ticket t;
    t.a = ticket.front();
    lookUp(t, m_runCounts);
    return firstFailureOf(t, std::make_index_sequence<FrontTestCount>());
}

template<size_t... Test>
int FrontConditions::firstFailureOf(const Ticket &t, std::index_sequence<Test...>) const
{
    // The tests written out one after the other in their fixed order, each
    // with its own branch, instead of one jump that changes target with
    // every test.
    int failed = -1;
    const std::array<bool, FrontTestCount> &canFail = t.rising ? m_canFailRising : m_canFail;
    (void)((canFail[Test] && !run(FrontTest(Test), t) && (failed = int(Test), true)) || ...);
    return failed;
}
