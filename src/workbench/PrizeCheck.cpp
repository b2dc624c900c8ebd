/*
 * Scores the current ticket set against one draw and reports the winners. parseDraw turns the
 * typed draw into numbers. check then reads each record, counts its hits with the same
 * blank-and-plus splitting, maps the hits to a level through a fixed table and keeps only the
 * winners, storing their record bytes back to back. The CheckResult it returns feeds the totals,
 * the status texts and writeReport, which writes a GBK report through a QSaveFile.
 */
#include "workbench/PrizeCheck.h"

#include "common/NumberText.h"
#include "platform/TextFile.h"
#include "workbench/ReportTexts.h"
#include "workbench/TicketNumbers.h"

#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace Prize {

const std::array<Level, LevelCount> &levels()
{
    // Built once on the first call and shared afterwards. Level l lives at index l − 1.
    static const std::array<Level, LevelCount> table{{
        {QStringLiteral("一等奖"), QStringLiteral("一"), QStringLiteral("5+2"), 5000000, true},
        {QStringLiteral("二等奖"), QStringLiteral("二"), QStringLiteral("5+1"), 100000, true},
        {QStringLiteral("三等奖"), QStringLiteral("三"), QStringLiteral("5+0"), 10000, true},
        {QStringLiteral("四等奖"), QStringLiteral("四"), QStringLiteral("4+2"), 3000, false},
        {QStringLiteral("五等奖"), QStringLiteral("五"), QStringLiteral("4+1"), 500, false},
        {QStringLiteral("六等奖"), QStringLiteral("六"), QStringLiteral("3+2或4+0"), 200, false},
        {QStringLiteral("七等奖"), QStringLiteral("七"), QStringLiteral("3+1或2+2"), 10, false},
        {QStringLiteral("八等奖"), QStringLiteral("八"), QStringLiteral("3+0或1+2或2+1或0+2"), 5, false},
    }};
    return table;
}

int level(int frontHits, int backHits)
{
    // Rows: front hits 0..5; columns: back hits 0..2.
    static constexpr int table[6][3] = {
        {0, 0, 8}, {0, 0, 8}, {0, 8, 7}, {8, 7, 6}, {6, 5, 4}, {3, 2, 1},
    };
    if (frontHits < 0 || frontHits > 5 || backHits < 0 || backHits > 2)
        return 0;
    // Example: 4 front hits and 1 back hit give table[4][1] = 5, the fifth level. 2 front hits
    // with 0 back hits give 0, no prize.
    return table[frontHits][backHits];
}

QString levelText(int level, int frontHits, int backHits)
{
    // A level outside 1..8, including 0 for a losing ticket, gives an empty text.
    if (level < 1 || level > LevelCount)
        return QString();
    return QStringLiteral("%1(%2+%3)").arg(levels()[size_t(level - 1)].name).arg(frontHits).arg(backHits);
}

Amounts defaultAmounts()
{
    Amounts amounts{};
    for (int l = 1; l <= LevelCount; ++l)
        amounts[size_t(l)] = levels()[size_t(l - 1)].defaultAmount;
    return amounts;
}

qint64 amountFromText(QStringView text)
{
    constexpr double Limit = 99999999999.0;
    // Clamping before rounding keeps llround inside the qint64 range. A negative text stays
    // negative.
    return qint64(std::llround(std::clamp(numberFromText(text), -Limit, Limit)));
}

namespace {
// Calls take(piece) for the first `count` pieces of text split at single
// blanks (a text has at least one piece, perhaps empty).
template<typename Text, typename Take>
void forPieces(Text text, int count, Take take)
{
    // A double blank yields an empty piece that still counts toward count. A trailing blank yields
    // a final empty piece: "1 2 " gives "1", "2" and "". The loop stops once the text runs out, so
    // "1 2" with count 5 takes two pieces.
    qsizetype start = 0;
    for (int piece = 0; piece < count; ++piece) {
        qsizetype end = text.indexOf(' ', start);
        if (end < 0)
            end = text.size();
        take(text.sliced(start, end - start));
        if (end >= text.size())
            return;
        start = end + 1;
    }
}

// The text between the first "+" and the next one; empty without a "+".
template<typename Text>
bool backPart(Text text, Text &back)
{
    const qsizetype plus = text.indexOf('+');
    if (plus < 0)
        return false;
    back = text.sliced(plus + 1);
    // Anything after a second "+" is ignored.
    const qsizetype next = back.indexOf('+');
    if (next >= 0)
        back = back.first(next);
    return true;
}

template<typename Text>
Text frontPart(Text text)
{
    const qsizetype plus = text.indexOf('+');
    return plus < 0 ? text : text.first(plus);
}

bool holds(const int *numbers, int count, int value)
{
    // A value of 0 or below never matches. The zeroed slots of a partly filled Draw and unreadable
    // ticket pieces therefore count as misses.
    return value > 0 && std::find(numbers, numbers + count, value) != numbers + count;
}
}

Draw parseDraw(QStringView text)
{
    Draw draw;
    int index = 0;
    // At most five pieces are taken, so index stays within front. A slot with no piece stays 0.
    forPieces(frontPart(text), 5, [&](QStringView piece) { draw.front[size_t(index++)] = intFromText(piece); });
    QStringView back;
    if (backPart(text, back)) {
        // Example: "01 02 03 04 05 + 06 07" gives the back text " 06 07", with pieces "", "06" and
        // "07", so backCount is 2. Taking at most three pieces keeps backCount within back.
        forPieces(back, 3, [&](QStringView piece) {
            if (!piece.isEmpty())
                draw.back[size_t(draw.backCount++)] = intFromText(piece);
        });
    }
    return draw;
}

Hits hits(QByteArrayView record, const Draw &draw)
{
    Hits result;
    forPieces(frontPart(record), 5, [&](QByteArrayView piece) {
        if (holds(draw.front.data(), 5, ticketNumber(piece)))
            ++result.front;
    });
    QByteArrayView back;
    if (backPart(record, back)) {
        forPieces(back, 3, [&](QByteArrayView piece) {
            if (!piece.isEmpty() && holds(draw.back.data(), draw.backCount, ticketNumber(piece)))
                ++result.back;
        });
    }
    return result;
}

qint64 CheckResult::totalCount() const
{
    qint64 total = 0;
    for (int l = 1; l <= LevelCount; ++l)
        total += counts[size_t(l)];
    return total;
}

qint64 CheckResult::totalMoney() const
{
    qint64 total = 0;
    // Index 0 is skipped. money(l) is that level's amount times its count.
    for (int l = 1; l <= LevelCount; ++l)
        total += money(l);
    return total;
}

CheckResult check(WorkbenchState &state, const Draw &draw, const Amounts &amounts, const Progress &progress)
{
    CheckResult result;
    result.amounts = amounts;
    // Without a current set the loop runs zero times, and the result is empty apart from the
    // amounts.
    const qint64 size = state.currentSet() ? state.SetSize : 0;
    progress.maximum(size);
    // Room for every ticket to win, taken up front: a large block is only
    // address space until written, and the lists never move while they grow.
    if (size > 0) {
        result.winners.reserve(size_t(size));
        result.texts.reserve(size * state.currentSet()->capacity());
    }
    for (qint64 k = 1; k <= size; ++k) {
        progress.value(k);
        const QByteArrayView record = state.currentSet()->read(k);
        const Hits h = hits(record, draw);
        const int l = level(h.front, h.back);
        if (l == 0)
            continue;
        // textStart is taken before the append, so it is the offset where this record's bytes
        // begin in texts.
        result.winners.push_back({k, result.texts.size(), int(record.size()), quint8(l), quint8(h.front), quint8(h.back)});
        result.texts.append(record);
        ++result.counts[size_t(l)];
    }
    return result;
}

QString countText(qint64 count)
{
    return QString::number(count) + QStringLiteral("注");
}

QString moneyText(qint64 money)
{
    return QString::number(money) + QStringLiteral(" 元");
}

QString statusText(const CheckResult &result, int level)
{
    // level indexes levels() without a check, so callers must pass 1..8.
    return QStringLiteral("%1:%2注，%3元")
        .arg(levels()[size_t(level - 1)].name)
        .arg(result.counts[size_t(level)])
        .arg(result.money(level));
}

bool writeReport(const QString &path, const CheckResult *result)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray blanks5(5, ' '), lineEnd("\r\n");
    const QString blanks10(10, u' ');
    // Every text line is encoded to GBK and ended with CR LF. Winner lines reuse the stored record
    // bytes as they are.
    const auto line = [&](const QString &text) { file.write(TextFile::encodeGbk(text) + lineEnd); };

    line(QStringLiteral("注号") + blanks10 + QStringLiteral("投注结果") + blanks10 + QStringLiteral("中奖级别") + blanks10 +
         QStringLiteral("中奖金额"));
    line(QString());
    if (result) {
        // Each level name is encoded once here rather than once per winner line.
        std::array<QByteArray, LevelCount + 1> names;
        for (int l = 1; l <= LevelCount; ++l)
            names[size_t(l)] = TextFile::encodeGbk(levels()[size_t(l - 1)].name);
        QByteArray chunk;
        for (const Winner &winner : result->winners) {
            // A winner line holds the record number padded to ten characters, the ticket text,
            // five blanks, the level name with its hits, five blanks and the level's amount.
            chunk += QByteArray::number(winner.record).leftJustified(10, ' ');
            chunk += result->text(winner);
            chunk += blanks5;
            chunk += names[winner.level];
            chunk += '(' + QByteArray::number(winner.frontHits) + '+' + QByteArray::number(winner.backHits) + ')';
            chunk += blanks5;
            chunk += QByteArray::number(result->amounts[winner.level]);
            chunk += lineEnd;
            // Lines are gathered and written in blocks of about 1 MiB, so memory stays bounded
            // however many winners there are.
            if (chunk.size() >= (1 << 20)) {
                file.write(chunk);
                chunk.clear();
            }
        }
        file.write(chunk);
    }
    line(QString());
    const QString count = result ? QString::number(result->totalCount()) : QString();
    const QString money = result ? moneyText(result->totalMoney()) : QStringLiteral("0");
    line(QStringLiteral("合计") + blanks10 + count + QStringLiteral("注") + blanks10 + money);
    line(QStringLiteral("<END>"));
    line(QString());
    for (const QString &contact : ReportTexts::contactLines())
        line(contact);
    // Nothing reaches path until the QSaveFile is committed. The early return on a failed open
    // leaves any existing file untouched.
    return TextFile::commitWhole(file);
}

}
