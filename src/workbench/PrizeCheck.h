#pragma once

#include "workbench/Progress.h"
#include "workbench/WorkbenchState.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <array>
#include <vector>

// Checking the ticket set against one draw: how many front and back numbers
// of each ticket the draw holds, the eight prize levels those hits give, the
// winning tickets with their amounts, and the totals. Money is counted in
// whole yuan in 64-bit integers.
namespace Prize {

constexpr int LevelCount = 8;

struct Level
{
    QString name;          // "一等奖"
    QString numeral;       // "一", the level's row in the prize table
    QString hits;          // "5+2", "3+2或4+0"
    qint64 defaultAmount;  // yuan
    bool amountEditable;   // levels 1 to 3 only
};

// Levels 1 to 8 at index 0 to 7.
const std::array<Level, LevelCount> &levels();

// The level (1 to 8) of a ticket with that many front and back hits; 0 when
// it wins nothing.
int level(int frontHits, int backHits);

// "一等奖(5+2)", "八等奖(0+2)".
QString levelText(int level, int frontHits, int backHits);

// Amounts per level at index 1 to 8 (index 0 unused).
using Amounts = std::array<qint64, LevelCount + 1>;
Amounts defaultAmounts();
// The leading number of the text, to the whole yuan; 0 when there is none.
// Held within a hundred billion, so that totals over any set stay exact.
qint64 amountFromText(QStringView text);

// The draw a set is checked against, read from its text: five front numbers
// separated by single blanks, "+", then the back numbers, the non-empty ones
// of the first three pieces after "+" (the blank after "+" makes the first
// piece empty). A number missing from the text, or one that is not above 0,
// matches no ticket; a text without "+" has no back numbers.
struct Draw
{
    std::array<int, 5> front{};
    std::array<int, 3> back{};
    int backCount = 0;
};
Draw parseDraw(QStringView text);

struct Hits
{
    int front = 0;
    int back = 0;
};
// The ticket's first five front pieces whose number the draw's front holds,
// and its non-empty back pieces (of the first three after "+") whose number
// is one of the draw's back numbers. Numbers compare by value ("05" is 5).
Hits hits(QByteArrayView record, const Draw &draw);

struct Winner
{
    qint64 record = 0;    // its number in the set
    qint64 textStart = 0; // where its text lies in CheckResult::texts
    int textLength = 0;
    quint8 level = 0;
    quint8 frontHits = 0;
    quint8 backHits = 0;
};

struct CheckResult
{
    // The winners in record order, their texts as stored (GBK) one after
    // the other; nothing of the losing tickets is kept.
    std::vector<Winner> winners;
    QByteArray texts;
    Amounts amounts{};
    std::array<qint64, LevelCount + 1> counts{}; // index 1 to 8

    QByteArrayView text(const Winner &winner) const
    {
        return QByteArrayView(texts).sliced(winner.textStart, winner.textLength);
    }
    qint64 totalCount() const;
    qint64 totalMoney() const;
    qint64 money(int level) const { return amounts[size_t(level)] * counts[size_t(level)]; }
};

// Every record of the current set as it stands now (records 1 to SetSize),
// read once in record order.
CheckResult check(WorkbenchState &state, const Draw &draw, const Amounts &amounts, const Progress &progress = {});

// The texts of the summary labels and the status panels.
QString countText(qint64 count);                      // "3注"
QString moneyText(qint64 money);                      // "25 元"
QString statusText(const CheckResult &result, int level); // "四等奖:2注，6000元"

// The prize report: a header line, one line per winner, the totals, "<END>"
// and the publisher's contact lines, each ended by CR LF, in GBK. Before any
// check (no result) it has no winner lines, an empty count and the money "0".
// False when the file cannot be written.
bool writeReport(const QString &path, const CheckResult *result);

}
