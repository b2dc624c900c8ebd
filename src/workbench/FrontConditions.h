#pragma once

#include "common/HistoryAttributes.h"
#include "common/HistoryTable.h"
#include "workbench/Bounds.h"
#include "workbench/ConditionControls.h"
#include "workbench/ConditionList.h"
#include "workbench/TicketNumbers.h"
#include "workbench/WorkbenchReference.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

// What the tests read besides their controls, as the workbench holds it
// when a run starts.
struct FilterContext
{
    Draw ReferenceDraw;
    WorkbenchReference::OmissionTable CurrentOmission{};
    NumberAttributes::HeatClasses HeatClassTable{};
    // The history test compares with rows RangeFirst..ReferenceRow.
    const HistoryTable *DrawTable = nullptr;
    int RangeFirst = 0;
    int ReferenceRow = 0;
};

// The context of the window's working values over the shared draw state.
FilterContext filterContext(const AppState &state, int referenceRow,
                            const WorkbenchReference::OmissionTable &omission,
                            const NumberAttributes::HeatClasses &heat);

// The sixteen tests of the front filter run, prepared once per run from the
// control values: bounds read, lists parsed, the past draws gathered, so a
// ticket costs only arithmetic and table look-ups. Every test looks at the
// five front numbers as the record lists them; a number outside 1..35 lies
// in no zone, has no omission and no heat class, but counts by plain
// arithmetic everywhere else (an empty text reads 0, which has tail 0).
class FrontConditions
{
public:
    FrontConditions(const ControlValues &values, const FilterContext &context);

    // Whether the test's switch is ticked.
    bool isOn(FrontTest test) const { return m_on[size_t(test)]; }
    // One test by itself, whether its switch is ticked or not.
    bool test(FrontTest test, const TicketNumbers &ticket) const;
    // The first test of the run that fails the ticket, in the fixed order
    // and among the switched-on tests; -1 when the ticket survives.
    int firstFailure(const TicketNumbers &ticket) const;
    bool passes(const TicketNumbers &ticket) const { return firstFailure(ticket) < 0; }

    // What the tests know of one number, looked up once per ticket.
    struct NumberFacts
    {
        bool odd, big, prime, hasOmission;
        int tail, zone, road, heat, omission;
        int repeats; // how often the number repeats the reference draw
        // One count per remainder class (divisor 3..9, remainder), 4 bits each.
        std::array<quint64, 3> remainderClasses;
        // The number's share of the common sums and counts, 16 bits each;
        // kept for the numbers of the table only.
        std::array<quint64, 3> shares;
        // One count per zone, tail, omission class, road and heat class, 4
        // bits each (CountLane), so the counts of a ticket are three
        // additions.
        std::array<quint64, 3> classes;
    };

private:
    struct Ticket;
    struct Check
    {
        int what;
        Bounds bounds;
    };
    // Counts that many checks bound are checked together: the five numbers'
    // counts are added lane by lane (Bits bits a lane, up to 3 words), then
    // one addition per word moves a count above its upper bound, or at or
    // above its lower bound, into the lane's top bit. A count must stay
    // below half of what its lane holds.
    template<int Bits>
    struct LaneBounds
    {
        static constexpr int PerWord = 64 / Bits;
        static constexpr quint64 Mask = (quint64(1) << Bits) - 1;
        static constexpr int Top = 1 << (Bits - 1);
        static constexpr quint64 TopBits = ~quint64(0) / Mask * quint64(Top);

        // Unbounded lanes admit every count.
        std::array<quint64, 3> aboveUpper{};
        std::array<quint64, 3> atLower{TopBits, TopBits, TopBits};
        // No lane's bounds exclude any count a lane can hold.
        bool admitsAll = true;

        // Narrows the lane to the bounds as well; `most` is the largest
        // count the lane can reach.
        void add(int lane, const Bounds &bounds, int most)
        {
            const size_t word = size_t(lane / PerWord);
            const int shift = Bits * (lane % PerWord);
            const int upper = std::min(Top - 1 - int(aboveUpper[word] >> shift & Mask), std::clamp(bounds.upper, -1, Top - 1));
            const int lower = std::max(Top - int(atLower[word] >> shift & Mask), std::clamp(bounds.lower, 0, Top));
            aboveUpper[word] = (aboveUpper[word] & ~(Mask << shift)) | quint64(Top - 1 - upper) << shift;
            atLower[word] = (atLower[word] & ~(Mask << shift)) | quint64(Top - lower) << shift;
            admitsAll = admitsAll && lower == 0 && upper >= std::min(most, Top - 1);
        }
        bool holds(const std::array<quint64, 3> &counts) const
        {
            for (size_t word = 0; word < 3; ++word)
                if (((counts[word] + aboveUpper[word]) & TopBits) != 0
                    || ((counts[word] + atLower[word]) & TopBits) != TopBits)
                    return false;
            return true;
        }
    };
    struct PositionRule
    {
        int position;
        bool first; // 奇数 / 质数 selected
        bool second;
    };
    // Pass or fail of a pattern part for every split (a * 36 + b * 6 + c).
    using PatternVerdicts = std::array<bool, 216>;

    NumberFacts factsOf(int n) const;
    // The class counts, tails and omission sum only with `counts`.
    void lookUp(Ticket &t, bool counts) const;
    bool run(FrontTest test, const Ticket &ticket) const;
    template<size_t... Test>
    int firstFailureOf(const Ticket &ticket, std::index_sequence<Test...>) const;
    bool common(const Ticket &t) const;
    bool commonOfRising(const Ticket &t) const;
    bool tails(const Ticket &t) const;
    bool sameTailGroups(const Ticket &t) const;
    bool omissions(const Ticket &t) const;
    bool history(const Ticket &t) const;
    bool canFail(FrontTest test) const;

    std::array<bool, FrontTestCount> m_on{};
    // Switched on, and with bounds or lists that can fail some ticket: a
    // test that fails none is never the first to fail, so the run skips it.
    std::array<bool, FrontTestCount> m_canFail{};
    // The same for a ticket whose numbers rise within 0..63.
    std::array<bool, FrontTestCount> m_canFailRising{};
    bool m_anyCanFail = false;
    // Some test the run calls reads the class counts.
    bool m_runCounts = false;

    std::array<NumberFacts, 64> m_facts{}; // numbers 0..63
    std::array<int, 5> m_reference{};

    std::vector<Check> m_common, m_commonOther, m_positions, m_diffs;
    bool m_hasAdditive = false;
    // The bounds of the tail sum and of the omission sum, when ticked.
    std::vector<Bounds> m_tailSum, m_omissionSum;
    // The checks that can fail a ticket whose numbers rise within 0..63
    // (common values besides the sums), or lie within 0..63 (positions and
    // neighbour differences).
    std::vector<Check> m_risingOther, m_tablePositions, m_tableDiffs;
    Bounds m_sameTails;
    std::vector<PositionRule> m_parity, m_prime;
    // Bounds of the common sums of a ticket of table numbers (16-bit lanes),
    // and of the class counts of each counting test (4-bit lanes).
    LaneBounds<16> m_additive;
    LaneBounds<4> m_zoneCounts, m_tailCounts, m_omissionCounts, m_roadCounts, m_heatCounts, m_remainders;
    PatternVerdicts m_roadPatterns{}, m_heatPatterns{};
    ConditionList::GroupTest m_groups, m_tailGroups;
    ConditionList::RelationTest m_relations;

    // Past draws as five numbers packed in 12 bits each, in an open-address
    // table (EmptySlot where none); draws with a number that does not pack
    // are kept apart.
    static constexpr quint64 EmptySlot = ~quint64(0);
    std::vector<quint64> m_pastDraws;
    int m_pastDrawShift = 63;
    // Marks of the past draws, one bit each (see the constructor).
    std::vector<quint64> m_pastDrawMarks;
    int m_pastDrawMarkShift = 58;
    std::vector<std::array<int, 5>> m_oddPastDraws;
};
