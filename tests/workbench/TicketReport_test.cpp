/*
 * Tests TicketReport::write, which writes the current ticket set as a GBK text report to
 * tzh/Temp_data.txt: 16 heading lines, the ticket lines, "<END>", an empty line and the contact
 * lines, each ending in CRLF. Before each test, init installs a two-draw history and an app title,
 * and makeSet loads ticket texts into a WorkbenchState. The ticket-line cases set the gap and
 * column count through gapFromText and columnsFromText, which are also tested on their own. The
 * remaining cases check the EmptySet and CannotWrite outcomes.
 */
#include "workbench/TicketReport.h"

#include "platform/TextFile.h"
#include "support/HandMadeHistory.h"
#include "support/TestProgramFolder.h"
#include "workbench/ReportTexts.h"

#include <QFileInfo>
#include <QTest>

#include "WorkbenchTestHelpers.h"

namespace {
// A fixed time keeps the report's 投注时间 line predictable.
const QDateTime Now(QDate(2024, 5, 3), QTime(14, 7, 9));

QStringList tickets(int count)
{
    QStringList texts;
    for (int k = 1; k <= count; ++k)
        texts << QStringLiteral("01 05 12 23 %1 + 03 11").arg(k % 100, 2, 10, QLatin1Char('0'));
    return texts;
}
}

class TicketReportTest : public QObject
{
    Q_OBJECT
    TestProgramFolder m_folder;

    QString report() const { return m_folder.file("tzh/Temp_data.txt"); }

    // The ticket lines: everything between the heading's 16 lines and "<END>".
    QStringList ticketLines(WorkbenchState &state, int gap, int columns)
    {
        // On failure a one-line list is returned, so the comparison that follows fails and shows
        // the reason.
        if (TicketReport::write(report(), state, appState(), gap, columns, Now) != TicketReport::Outcome::Written)
            return {QStringLiteral("not written")};
        const QStringList lines = TextFile::readLines(report());
        return lines.mid(16, lines.indexOf(QStringLiteral("<END>")) - 16);
    }

private slots:
    void init()
    {
        // The latest issue is 2020003, so the report names 2020004 as its issue.
        useHistory(tableOf({{2020002, 1, 2, 3, 4, 5, 1, 2}, {2020003, 3, 12, 20, 25, 33, 4, 11}}));
        appState().AppTitle = QStringLiteral("测试彩票");
    }

    void twelveTicketsInTwoLines()
    {
        WorkbenchState state;
        // These three selected front numbers appear in the heading as "所选号码:1 5 12 ".
        state.FrontSelection[1] = state.FrontSelection[5] = state.FrontSelection[12] = true;
        const QStringList set = tickets(12);
        QVERIFY(makeSet(state, m_folder.file("set.rnd"), set));
        QCOMPARE(TicketReport::write(report(), state, appState(), 5, 8, Now), TicketReport::Outcome::Written);

        QString first, second;
        for (int k = 1; k <= 12; ++k)
            (k <= 8 ? first : second) += QStringLiteral("%1 : %2 ").arg(k).arg(set[k - 1]) + QString(5, u' ');
        // The amount of 24 元 is 12 tickets at 2 元 each.
        QStringList expected{QString(30, u' ') + "测试彩票 投注结果 ", "", "彩票名称:测试彩票", "", "投注期号:2020004 期", "",
                             "投注时间:2024-05-03 14:07:09", "", "所选号码:1 5 12 ", "", "投注数量:12 注,投注金额:24 元",
                             "", "", "投注清单", "", "", first, second, "<END>", ""};
        expected += ReportTexts::contactLines();
        // The whole file is decoded from GBK and compared, including the trailing CRLF after the
        // last contact line.
        QCOMPARE(TextFile::decodeGbk(fileBytes(report())), expected.join("\r\n") + "\r\n");
    }

    void ticketLines_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("probe");      // a line of the ticket lines
        QTest::addColumn<QString>("begins"); // and how it begins
        QTest::addColumn<int>("length");     // and its length
        // Entry lengths below add "k : " (4 characters for one digit, 5 for two), any padding
        // blanks, this ticket length, one space and the gap.
        const int ticket = 22;
        // Three tickets: no blanks after " : "; the line closes after the third.
        QTest::newRow("3 tickets") << 3 << 5 << 8 << 1 << 0 << "1 : 01" << 3 * (4 + ticket + 6);
        // A complete line is followed by the closing line end: an empty line.
        QTest::newRow("a full last line") << 16 << 0 << 8 << 3 << 2 << "" << 0;
        // 1000 tickets: two blanks after " : ", an empty line after every fifth line.
        QTest::newRow("1000 tickets") << 1000 << 5 << 8 << 125 + 25 + 1 << 6 << "41 :   01" << 8 * (5 + 2 + ticket + 6);
        QTest::newRow("1000 tickets, fifth line") << 1000 << 5 << 8 << 151 << 5 << "" << 0;
        // With 0 columns all 20 entries share one line: 9 × (4 + 22 + 2) + 11 × (5 + 22 + 2) = 252
        // + 319 = 571.
        QTest::newRow("0 columns: one line") << 20 << 1 << 0 << 1 << 0 << "1 : 01" << 9 * (4 + ticket + 2) + 11 * (5 + ticket + 2);
        // A gap beyond the list's largest entry is held to it.
        QTest::newRow("huge gap") << 2 << 1000000 << 8 << 1 << 0 << "1 : 01" << (4 + ticket + 201) + (4 + ticket + 201);
    }
    void ticketLines()
    {
        QFETCH(int, count);
        QFETCH(int, gap);
        QFETCH(int, columns);
        QFETCH(int, probe);
        WorkbenchState state;
        QVERIFY(makeSet(state, m_folder.file("set.rnd"), tickets(count)));
        // The numbers pass through gapFromText and columnsFromText, so the huge-gap row's 1000000
        // becomes 200 and each entry is 4 + 22 + 1 + 200 = 227 characters.
        const QStringList lines =
            ticketLines(state, TicketReport::gapFromText(QString::number(gap)), TicketReport::columnsFromText(QString::number(columns)));
        QTEST(int(lines.size()), "lineCount");
        QFETCH(QString, begins);
        // value() gives an empty string for a probe past the end, and the probed line is printed
        // on failure.
        QVERIFY2(lines.value(probe).startsWith(begins), qPrintable(lines.value(probe)));
        QTEST(int(lines.value(probe).size()), "length");
    }

    void typedListTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("columns");
        QTest::newRow("listed") << "20" << 20 << 20;
        QTest::newRow("no number") << "多" << 0 << 0;
        QTest::newRow("negative") << "-3" << 0 << 0;
        // A number above the list's largest entry is cut to 200 as a gap but kept as a column
        // count; no number or a negative number gives 0 for both.
        QTest::newRow("beyond the list") << "5000" << 200 << 5000;
    }
    void typedListTexts()
    {
        QFETCH(QString, text);
        QTEST(TicketReport::gapFromText(text), "gap");
        QTEST(TicketReport::columnsFromText(text), "columns");
    }

    void emptySetLeavesEmptyFile()
    {
        WorkbenchState state;
        m_folder.write("tzh/Temp_data.txt", "an older report");
        // An empty set still truncates the report file to zero bytes, so the older report is not
        // left behind.
        QCOMPARE(TicketReport::write(report(), state, appState(), 5, 8, Now), TicketReport::Outcome::EmptySet);
        QVERIFY(QFileInfo::exists(report()));
        QCOMPARE(QFileInfo(report()).size(), 0);
    }

    void missingReportFolder()
    {
        WorkbenchState state;
        QVERIFY(makeSet(state, m_folder.file("set.rnd"), tickets(3)));
        // The folder "gone" does not exist and write does not create it, so the outcome is
        // CannotWrite.
        QCOMPARE(TicketReport::write(m_folder.file("gone/Temp_data.txt"), state, appState(), 5, 8, Now),
                 TicketReport::Outcome::CannotWrite);
    }
};

QTEST_GUILESS_MAIN(TicketReportTest)
#include "TicketReport_test.moc"
