#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>

// The condition controls of the filter workbench as data: every switch,
// bound box, option button, bound list and condition list box with its
// objectName, kind, design value and caption, and the range conditions
// grouped in the order their tests take them. The window builds its pages
// from these tables, the scheme file reads and writes controls by these
// names, and the filter tests are prepared from a ControlValues filled by
// name.

enum class ControlKind {
    CheckBox,     // a switch: "1" ticked, "0" not
    OptionButton, // "1" selected, "0" not; the buttons of one group exclude each other
    TextBox,      // a bound box or a condition list box: its text as typed
    BoundList,    // a drop-down list of whole numbers whose text is a bound
};

struct ConditionControl
{
    QString name;    // objectName; an array element as name_index ("Text5_0")
    ControlKind kind;
    QString design;  // the value when the window opens
    QString caption; // check boxes and option buttons
    int page;        // tab of the condition tab strip (1..10); 0: the back-zone frame
    QString group;   // option buttons of one group share it
    int firstItem = 0; // bound lists: the numbers listed
    int lastItem = 0;
};

// A switch with its lower and upper bound box.
struct RangeRow
{
    QString switchName;
    QString lower;
    QString upper;
};

// One position of the positional parity or prime/composite test: its check
// box and the two option buttons, the first being "奇数" / "质数".
struct PositionChoice
{
    QString switchName;
    QString firstOption;
    QString secondOption;
};

// The range conditions of each test, in the order the test takes them.
struct ConditionRows
{
    QList<RangeRow> common;          // sum .. composite sum
    QList<RangeRow> zones;           // zones 1..5
    QList<RangeRow> tails;           // tail sum, then tail counts 0..9
    RangeRow sameTailGroups;
    QList<RangeRow> omissions;       // omission sum, then class counts 0..10
    QList<RangeRow> positions;       // positions 1..5
    QList<PositionChoice> parity;    // positions 1..5
    QList<PositionChoice> prime;     // positions 1..5
    QList<RangeRow> neighbourDiffs;  // d1..d4, then their sum
    // remainders[d][r] for divisors 3..9.
    std::array<QList<RangeRow>, 10> remainders;
    QList<RangeRow> roads201;        // 2路, 0路, 1路
    QList<RangeRow> heat;            // cold, warm, hot
    QList<RangeRow> backZone;        // odd count, sum, sum tail, big count
    std::array<QString, 16> patterns201; // Check18_0..15, letters A..P
    std::array<QString, 16> heatPatterns; // Check17_0..15
    QString and201, or201, andHeat, orHeat;
    QString groupList, relationList, tailGroupList; // Text39, Text21, Text40
};

// The sixteen tests of the front filter run in their fixed order.
enum class FrontTest {
    Common,         // sh
    Zones,          // 区间缩号_pd
    Tails,          // Ws
    SameTailGroups, // Twzs
    Omissions,      // Ylzh
    PositionRanges, // Awqjpd
    PositionParity, // AwjoPd
    PositionPrime,  // AwzhPd
    NeighbourDiffs, // WcPd
    Remainders,     // Ys_pd
    Roads201,       // e201_pd
    Heat,           // Lwr_sh
    Groups,         // fzgl_ss
    Relations,      // Xsxk_ss
    History,        // Cqls_ss
    TailGroups,     // Wsgl_ss
};
constexpr int FrontTestCount = 16;

struct FrontTestSwitch
{
    QString switchName;
    QString caption;
};
// Index: int(FrontTest).
const std::array<FrontTestSwitch, FrontTestCount> &frontTestSwitches();

const QList<ConditionControl> &conditionControls();

// The objectName of element `index` of a control array: "Text5_0".
QString elementName(const QString &array, int index);
const ConditionRows &conditionRows();

// The state of the condition controls by name: check boxes and option
// buttons hold "1" or "0", boxes and lists their text. A name never set
// reads as unticked and empty.
class ControlValues
{
public:
    // Every condition control at its design value.
    static ControlValues design();

    bool checked(const QString &name) const { return m_values.value(name) == u"1"; }
    QString text(const QString &name) const { return m_values.value(name); }
    void setChecked(const QString &name, bool checked)
    {
        m_values.insert(name, checked ? QStringLiteral("1") : QStringLiteral("0"));
    }
    void setText(const QString &name, const QString &text) { m_values.insert(name, text); }
    // Selects one option button and clears the others of its group.
    void select(const QString &optionName);

    const QHash<QString, QString> &values() const { return m_values; }
    bool operator==(const ControlValues &) const = default;

private:
    QHash<QString, QString> m_values;
};
