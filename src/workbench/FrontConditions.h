#pragma once

#include "common/HistoryAttributes.h"
#include "common/HistoryTable.h"
#include "workbench/Bounds.h"
#include "workbench/ConditionControls.h"
#include "workbench/ConditionList.h"
#include "workbench/TicketNumbers.h"
#include "workbench/WorkbenchReference.h"

#include <array>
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

    // Whether the run calls the test: its switch is ticked.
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
    };

private:
    struct Ticket;
    struct Check
    {
        int what;
        Bounds bounds;
    };
    // The 42 remainder classes are checked together: the five numbers'
    // class counts are added lane by lane (4 bits a class), then one addition
    // per word moves a count above its upper bound, or at or above its lower
    // bound, into the lane's top bit.
    struct LaneBounds
    {
        std::array<quint64, 3> aboveUpper{};
        std::array<quint64, 3> atLower{};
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
    void lookUp(Ticket &t) const;
    bool run(FrontTest test, const Ticket &ticket) const;
    bool common(const Ticket &t) const;
    bool tails(const Ticket &t) const;
    bool sameTailGroups(const Ticket &t) const;
    bool omissions(const Ticket &t) const;
    bool history(const int *a) const;

    std::array<bool, FrontTestCount> m_on{};
    std::vector<FrontTest> m_order;

    std::array<NumberFacts, 64> m_facts{};
    std::array<int, 5> m_reference{};

    std::vector<Check> m_common, m_zones, m_tails, m_omissions, m_positions, m_diffs, m_roads, m_heat;
    Bounds m_sameTails;
    std::vector<PositionRule> m_parity, m_prime;
    LaneBounds m_remainders;
    PatternVerdicts m_roadPatterns{}, m_heatPatterns{};
    ConditionList::GroupTest m_groups, m_tailGroups;
    ConditionList::RelationTest m_relations;

    // Past draws as five numbers packed in 12 bits each, sorted; draws with
    // a number that does not pack are kept apart.
    std::vector<quint64> m_pastDraws;
    std::vector<std::array<int, 5>> m_oddPastDraws;
};
