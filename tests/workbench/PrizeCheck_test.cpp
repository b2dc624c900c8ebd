/*
 * Checks prize levels, hit counting, amounts and the winners report. Prize::hits compares a
 * ticket's record text with a parsed draw. Prize::level turns front and back hits into a level
 * from 1 to 8, or 0 for none. Prize::check runs over the current set and collects winners in
 * record order, with a count per level and the total money. writeReport lays the result out as a
 * GBK text with CRLF line ends, and the sets come from Generation::front or makeSet in a test
 * program folder.
 */
#include "workbench/PrizeCheck.h"

#include "workbench/Generation.h"
#include "platform/TextFile.h"
#include "workbench/ReportTexts.h"
#include "support/TestProgramFolder.h"

#include <QTest>

#include "WorkbenchTestHelpers.h"

namespace {
// After step i the result is C(n-k+i, i), so each division is exact; choose(5,2) gives 4 at i = 1,
// then 4*5/2 = 10.
qint64 choose(int n, int k)
{
    qint64 result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

Prize::CheckResult checkSet(WorkbenchState &state, const QString &draw, const Prize::Amounts &amounts = Prize::defaultAmounts())
{
    return Prize::check(state, Prize::parseDraw(draw), amounts);
}
}

class PrizeCheckTest : public QObject
{
    Q_OBJECT
    TestProgramFolder m_folder;

    QString setFile() const { return m_folder.file("set.rnd"); }

private slots:
    // Every split of front and back hits, with the level it reaches.
    void levelOfEveryHitSplit_data()
    {
        QTest::addColumn<int>("front");
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        // levels[f][b] is the level for f front and b back hits, with 0 for no prize; e.g. 4+1
        // gives 5, shown as "五等奖(4+1)", and 0+2 gives 8.
        const int levels[6][3] = {{0, 0, 8}, {0, 0, 8}, {0, 8, 7}, {8, 7, 6}, {6, 5, 4}, {3, 2, 1}};
        const char *names[] = {"", "一等奖", "二等奖", "三等奖", "四等奖", "五等奖", "六等奖", "七等奖", "八等奖"};
        for (int f = 0; f <= 5; ++f)
            for (int b = 0; b <= 2; ++b) {
                const int l = levels[f][b];
                const QString text = l ? QStringLiteral("%1(%2+%3)").arg(QString::fromUtf8(names[l])).arg(f).arg(b) : QString();
                QTest::addRow("%d+%d", f, b) << f << b << l << text;
            }
    }
    void levelOfEveryHitSplit()
    {
        QFETCH(int, front);
        QFETCH(int, back);
        QFETCH(int, level);
        QFETCH(QString, text);
        QCOMPARE(Prize::level(front, back), level);
        QCOMPARE(Prize::levelText(Prize::level(front, back), front, back), text);
        // Tickets built to have exactly those hits against 1 2 3 4 5 + 1 2.
        QStringList fronts;
        for (int i = 0; i < 5; ++i)
            fronts << QString::asprintf("%02d", i < front ? i + 1 : 20 + i);
        const QString ticket = fronts.join(u' ') + QStringLiteral(" + ") +
                               (back >= 1 ? QStringLiteral("01") : QStringLiteral("0")) + u' ' +
                               (back >= 2 ? QStringLiteral("02") : QStringLiteral("0"));
        const Prize::Hits hits = Prize::hits(ticket.toLatin1(), Prize::parseDraw(u"1 2 3 4 5 + 1 2"));
        QCOMPARE(hits.front, front);
        QCOMPARE(hits.back, back);
    }

    void hitsCompareNumbersByValue_data()
    {
        QTest::addColumn<QString>("ticket");
        QTest::addColumn<QString>("draw");
        QTest::addColumn<int>("front");
        QTest::addColumn<int>("back");
        QTest::newRow("leading zeros in the draw") << "03 12 20 25 33 + 04 11" << "03 12 20 25 33 + 04 11" << 5 << 2;
        QTest::newRow("plain draw") << "03 12 20 25 33 + 04 11" << "3 12 20 25 33 + 4 11" << 5 << 2;
        // Placeholders count as no number, even against a 0 in the draw, and without a '+' on
        // either side there is no back part to count.
        QTest::newRow("placeholders never hit") << "03 12 20 25 33 + 0 0" << "3 12 20 25 33 + 4 11" << 5 << 0;
        QTest::newRow("a 0 in the draw matches no placeholder") << "01 02 03 04 05 + 0 0" << "1 2 3 4 5 + 0 0" << 5 << 0;
        QTest::newRow("front part alone") << "03 12 20 25 33" << "3 12 20 25 33 + 4 11" << 5 << 0;
        QTest::newRow("draw without +") << "03 12 20 25 33 + 04 11" << "3 12 20 25 33" << 5 << 0;
        QTest::newRow("draw with four numbers") << "01 02 03 04 05 + 04 11" << "1 2 3 4 + 4 11" << 4 << 2;
        // The ticket's 05 counts once though the draw repeats 5 five times, and its 11 counts once
        // though the draw repeats 11.
        QTest::newRow("ticket number counts once") << "05 06 07 08 09 + 04 11" << "5 5 5 5 5 + 11 11" << 1 << 1;
        // "+4" without a blank still yields the back number 4.
        QTest::newRow("back numbers are found among three pieces") << "01 02 03 04 05 + 04 11" << "1 2 3 4 5 +4 11" << 5 << 2;
        QTest::newRow("front numbers are not back numbers") << "04 11 20 25 33 + 01 02" << "1 2 3 5 6 + 4 11" << 0 << 0;
    }
    void hitsCompareNumbersByValue()
    {
        QFETCH(QString, ticket);
        QFETCH(QString, draw);
        const Prize::Hits hits = Prize::hits(ticket.toLatin1(), Prize::parseDraw(draw));
        QTEST(hits.front, "front");
        QTEST(hits.back, "back");
    }

    void amountFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("amount");
        QTest::newRow("plain") << "5000000" << qint64(5000000);
        // Only the leading digits count, so "800万" gives 800. Text without digits gives 0, and a
        // value that is too large is held at 99,999,999,999.
        QTest::newRow("leading number") << "800万" << qint64(800);
        QTest::newRow("no number") << "很多" << qint64(0);
        QTest::newRow("held to a hundred billion") << "1e20" << qint64(99999999999);
    }
    void amountFromText()
    {
        QFETCH(QString, text);
        QTEST(Prize::amountFromText(text), "amount");
    }

    void checksSmallSetInRecordOrder()
    {
        WorkbenchState state;
        // Record 5 is empty and record 2 shares no number with the draw, so five of the seven
        // records win, each reported by its 1-based record number.
        QVERIFY(makeSet(state, setFile(),
                        {"03 12 20 25 33 + 04 11", "01 02 05 06 07 + 08 09", "03 12 20 25 34 + 04 01",
                         "01 02 06 07 08 + 04 11", "", "03 12 20 25 33 + 0 0", "03 12 20 25 33 + 04 11"}));
        const Prize::CheckResult result = checkSet(state, "3 12 20 25 33 + 4 11");
        QCOMPARE(result.winners.size(), size_t(5));
        QStringList rows;
        for (const Prize::Winner &w : result.winners)
            rows << QStringLiteral("%1|%2|%3").arg(w.record).arg(QString::fromLatin1(result.text(w)),
                                                                Prize::levelText(w.level, w.frontHits, w.backHits));
        QCOMPARE(rows, (QStringList{"1|03 12 20 25 33 + 04 11|一等奖(5+2)", "3|03 12 20 25 34 + 04 01|五等奖(4+1)",
                                    "4|01 02 06 07 08 + 04 11|八等奖(0+2)", "6|03 12 20 25 33 + 0 0|三等奖(5+0)",
                                    "7|03 12 20 25 33 + 04 11|一等奖(5+2)"}));
        QCOMPARE(result.counts[1], 2);
        QCOMPARE(result.totalCount(), 5);
        // Two first-level tickets at 5,000,000, a fifth level at 500, an eighth at 5 and a third
        // at 10,000 make 10,010,505.
        QCOMPARE(result.totalMoney(), 2 * 5000000 + 500 + 5 + 10000);
        QCOMPARE(Prize::countText(result.counts[1]), QStringLiteral("2注"));
        QCOMPARE(Prize::moneyText(result.totalMoney()), QStringLiteral("10010505 元"));
        // statusText reports one level's count and money, with 0 for a level no ticket reached.
        QCOMPARE(Prize::statusText(result, 5), QStringLiteral("五等奖:1注，500元"));
        QCOMPARE(Prize::statusText(result, 4), QStringLiteral("四等奖:0注，0元"));

        // Raising the first level's amount raises the total by the rise per ticket.
        Prize::Amounts amounts = Prize::defaultAmounts();
        amounts[1] = 6000000;
        // Each of the two first-level winners gains 1,000,000.
        QCOMPARE(checkSet(state, "3 12 20 25 33 + 4 11", amounts).totalMoney(), result.totalMoney() + 2 * 1000000);

        // No winner at all.
        const Prize::CheckResult none = checkSet(state, "10 11 13 14 15 + 5 6");
        QVERIFY(none.winners.empty());
        QCOMPARE(Prize::countText(none.totalCount()), QStringLiteral("0注"));
        QCOMPARE(Prize::moneyText(none.totalMoney()), QStringLiteral("0 元"));
    }

    // The set of every front combination with the draw's two back numbers:
    // every ticket wins; the count per level follows from how many tickets
    // share f of the draw's five front numbers, C(5, f) * C(30, 5 - f).
    void everyTicketOfFullSetWins()
    {
        WorkbenchState state;
        for (int n = 1; n <= 35; ++n)
            state.FrontSelection[size_t(n)] = true;
        // 04 and 11 are the draw's back numbers, so every ticket has 2 back hits and its level
        // follows from its front hits alone.
        state.BackSelection[4] = state.BackSelection[11] = true;
        QVERIFY(Generation::front(state, false, QString()).written);
        QCOMPARE(state.SetSize, 324632);

        const Prize::CheckResult result = checkSet(state, "3 12 20 25 33 + 4 11");
        qint64 byFront[6];
        for (int f = 0; f <= 5; ++f)
            byFront[f] = choose(5, f) * choose(30, 5 - f);
        const Prize::Amounts amounts = Prize::defaultAmounts();
        QCOMPARE(result.counts[1], byFront[5]);
        QCOMPARE(result.counts[4], byFront[4]);
        QCOMPARE(result.counts[6], byFront[3]);
        QCOMPARE(result.counts[7], byFront[2]);
        // With two back hits, both 1 and 0 front hits reach level 8, so those two counts add.
        QCOMPARE(result.counts[8], byFront[1] + byFront[0]);
        qint64 expected = 0;
        for (int f = 0; f <= 5; ++f)
            expected += byFront[f] * amounts[size_t(Prize::level(f, 2))];
        QCOMPARE(result.totalCount(), 324632);
        QCOMPARE(result.totalMoney(), expected);
        QCOMPARE(result.totalMoney(), 8123655);
        // The last record wins too, so the check reached the end of the set.
        QCOMPARE(result.winners.back().record, 324632);
    }

    void reportLayout()
    {
        WorkbenchState state;
        // The third ticket shares no number with the draw and is left out of the report.
        QVERIFY(makeSet(state, setFile(), {"01 02 06 07 08 + 04 11", "03 12 20 25 33 + 04 11", "09 10 13 14 15 + 01 02"}));
        const Prize::CheckResult result = checkSet(state, "3 12 20 25 33 + 4 11");
        const QString path = m_folder.file("tzh/zj_data.txt");
        QVERIFY(Prize::writeReport(path, &result));
        const QString blanks10(10, u' ');
        const QStringList contact = ReportTexts::contactLines();
        // Header columns are split by ten blanks, and rows give record number, ticket, level and
        // money. A blank line follows the header and the rows, and "<END>" plus a blank line come
        // before the contact lines.
        QStringList expected{"注号" + blanks10 + "投注结果" + blanks10 + "中奖级别" + blanks10 + "中奖金额", "",
                             "1         01 02 06 07 08 + 04 11     八等奖(0+2)     5",
                             "2         03 12 20 25 33 + 04 11     一等奖(5+2)     5000000", "",
                             "合计" + blanks10 + "2注" + blanks10 + "5000005 元", "<END>", ""};
        expected += contact;
        QCOMPARE(TextFile::decodeGbk(fileBytes(path)), expected.join("\r\n") + "\r\n");

        // Before any check: no result lines, no count, the money label's "0".
        QVERIFY(Prize::writeReport(path, nullptr));
        const QStringList lines = TextFile::readLines(path);
        QCOMPARE(lines.mid(0, 5), (QStringList{expected[0], "", "", "合计" + blanks10 + "注" + blanks10 + "0", "<END>"}));

        // A folder that does not exist makes writeReport fail.
        QVERIFY(!Prize::writeReport(m_folder.file("missing/zj_data.txt"), &result));
    }
};

QTEST_GUILESS_MAIN(PrizeCheckTest)
#include "PrizeCheck_test.moc"
