/*
 * Tests TicketSheets, which writes xlsx workbooks: a ticket sheet of the set's records and a
 * history sheet of draws. Both have seven title rows merged across A to M, a header row 8, data
 * from row 9 and every cell aligned left. Each workbook is read back with readXlsx. Writing goes
 * first to a ".part" file beside the target, so the tests check that every failed save, whether
 * from a blocked ".part" path, a missing folder or a size limit during streaming, leaves the
 * earlier workbook byte for byte and no ".part" behind.
 */
#include "workbench/TicketSheets.h"

#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/TestProgramFolder.h"
#include "support/XlsxReader.h"
#include "workbench/ReportTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "WorkbenchTestHelpers.h"

namespace {
const QDateTime Now(QDate(2024, 5, 3), QTime(14, 7, 9));
// Headers of columns B to H; column A's header is 序号 on the ticket sheet and 期数 on the history
// sheet.
const QStringList NumberHeaders{"第1位", "第2位", "第3位", "第4位", "第5位", "生肖码1", "生肖码2"};

QStringList mergedTitleRows()
{
    QStringList ranges;
    for (int row = 1; row <= 7; ++row)
        ranges << QStringLiteral("A%1:M%1").arg(row);
    return ranges;
}
}

class TicketSheetsTest : public QObject
{
    Q_OBJECT
    TestProgramFolder m_folder;

    QString sheetPath() const { return m_folder.file("sheet.xlsx"); }

    // Every written cell and the empty ones aligned left.
    static void verifyAllLeft(const XlsxSheet &sheet)
    {
        // columnAlignment covers the empty cells, and the loop checks each written cell, naming it
        // in a failure.
        QCOMPARE(sheet.columnAlignment, QStringLiteral("left"));
        for (auto it = sheet.cells.cbegin(); it != sheet.cells.cend(); ++it)
            QVERIFY2(it.value().alignment == u"left", qPrintable(it.key()));
    }

private slots:
    void init()
    {
        // Three draws, the latest being 2020003, so the ticket sheet's title names 2020004.
        useHistory(tableOf({{2020001, 1, 2, 3, 4, 5, 1, 2}, {2020002, 6, 7, 8, 9, 10, 3, 4}, {2020003, 3, 12, 20, 25, 33, 4, 11}}));
        appState().AppTitle = QStringLiteral("测试彩票");
    }

    void ticketSheet()
    {
        WorkbenchState state;
        // Record 2 is empty, record 3 has no back part and record 4 ends in a one-digit "0".
        QVERIFY(makeSet(state, m_folder.file("set.rnd"), {"03 11 18 25 31 + 04 12", "", "01 02 03 04 05", "01 02 03 04 05 + 07 0"}));
        QList<qint64> progress;
        QString error;
        // The progress callback collects the record numbers it is given, one per record, including
        // the empty one.
        QVERIFY(TicketSheets::writeTicketSheet(sheetPath(), state, appState(), Now, {{}, [&](qint64 k) { progress << k; }},
                                               &error));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const XlsxSheet sheet = readXlsx(sheetPath());
        QVERIFY(sheet.ok);
        QCOMPARE(sheet.merged, mergedTitleRows());
        const QStringList titles{"以下投注结果由《测试彩票》软件提供", ReportTexts::companyName(), ReportTexts::telephoneAndWeb(),
                                 "彩票名称 期号：测试彩票 2020004 期", "投注注数：4注，8元", "投注时间：2024-05-03 14:07:09", " "};
        for (int row = 1; row <= 7; ++row)
            QCOMPARE(sheet.text(QStringLiteral("A%1").arg(row)), titles[row - 1]);
        QCOMPARE(sheet.row(8, 8), QStringList{"序号"} + NumberHeaders);
        QCOMPARE(sheet.row(9, 8), (QStringList{"1", "03", "11", "18", "25", "31", "04", "12"}));
        // The empty record gives a wholly empty row, even its number cell, while row 11 still
        // carries its record number 3.
        QCOMPARE(sheet.row(10, 8), QStringList(8)); // the empty record
        QCOMPARE(sheet.row(11, 8), (QStringList{"3", "01", "02", "03", "04", "05", "", ""}));
        QCOMPARE(sheet.row(12, 8), (QStringList{"4", "01", "02", "03", "04", "05", "07", "0"}));
        QCOMPARE(sheet.lastRow, 12);
        QVERIFY(sheet.cells["A9"].isNumber);
        // The ordinal in A is a number, while B keeps the record's text "03" with its leading
        // zero.
        QVERIFY(!sheet.cells["B9"].isNumber); // numbers as the record writes them
        verifyAllLeft(sheet);
        QCOMPARE(progress, (QList<qint64>{1, 2, 3, 4}));
        // A successful save leaves no ".part" file.
        QVERIFY(!QFileInfo::exists(sheetPath() + ".part"));
    }

    void emptySetGivesTitleAndHeaderRows()
    {
        WorkbenchState state;
        QVERIFY(TicketSheets::writeTicketSheet(sheetPath(), state, appState(), Now));
        const XlsxSheet sheet = readXlsx(sheetPath());
        QCOMPARE(sheet.text("A5"), QStringLiteral("投注注数：0注，0元"));
        // Without records the sheet ends at header row 8, and the count line reads 0注，0元.
        QCOMPARE(sheet.lastRow, 8);
    }

    // Rows 1 to RangeLast, even when the analysed range starts later.
    void historySheet()
    {
        appState().RangeFirst = 2;
        // Only row 2 is in range, yet the history rows run from 1 to RangeLast, and A4's issue
        // 2020003 is one past row 2's 2020002.
        appState().RangeLast = 2;
        WorkbenchState state;
        QVERIFY(makeSet(state, m_folder.file("set.rnd"), {"03 11 18 25 31 + 04 12"}));
        QVERIFY(TicketSheets::writeHistorySheet(sheetPath(), state, appState(), Now));
        const XlsxSheet sheet = readXlsx(sheetPath());
        QCOMPARE(sheet.merged, mergedTitleRows());
        QCOMPARE(sheet.text("A4"), QStringLiteral("彩票名称 期号：测试彩票 2020003 期"));
        QCOMPARE(sheet.text("A5"), QStringLiteral("投注注数：1注，2元"));
        QCOMPARE(sheet.row(8, 8), QStringList{"期数"} + NumberHeaders);
        // History numbers are written unpadded and stored as numbers, unlike the ticket sheet's
        // texts.
        QCOMPARE(sheet.row(9, 8), (QStringList{"2020001", "1", "2", "3", "4", "5", "1", "2"}));
        QCOMPARE(sheet.row(10, 8), (QStringList{"2020002", "6", "7", "8", "9", "10", "3", "4"}));
        QCOMPARE(sheet.lastRow, 10);
        QVERIFY(sheet.cells["B9"].isNumber);
        verifyAllLeft(sheet);
    }

    // A workbook that cannot be written leaves an earlier one of that name.
    void failedSaveKeepsEarlierFile()
    {
        WorkbenchState state;
        QVERIFY(TicketSheets::writeTicketSheet(sheetPath(), state, appState(), Now));
        const QByteArray before = fileBytes(sheetPath());
        // The workbook is written beside its place first: block that place.
        QVERIFY(QDir().mkpath(sheetPath() + ".part"));
        QVERIFY(makeSet(state, m_folder.file("set.rnd"), {"03 11 18 25 31 + 04 12"}));
        QString error;
        QVERIFY(!TicketSheets::writeTicketSheet(sheetPath(), state, appState(), Now, {}, &error));
        QVERIFY(!error.isEmpty());
        // The earlier workbook is unchanged byte for byte.
        QCOMPARE(fileBytes(sheetPath()), before);
        QVERIFY(QDir(sheetPath() + ".part").removeRecursively());

        QVERIFY(!TicketSheets::writeTicketSheet(m_folder.file("gone/sheet.xlsx"), state, appState(), Now));
        // The missing folder is not created by a failed save.
        QVERIFY(!QFileInfo::exists(m_folder.file("gone")));
    }

    // A disk that fills while the rows are streamed out: the packed workbook
    // would be small enough to write, but its sheet would be cut.
    void fullDiskKeepsEarlierWorkbook_data()
    {
        QTest::addColumn<bool>("tickets");
        QTest::newRow("投注结果") << true;
        QTest::newRow("历史开奖号码") << false;
    }
    void fullDiskKeepsEarlierWorkbook()
    {
        QFETCH(bool, tickets);
        // 3000 draws and 3000 records make the streamed sheet data large while the packed workbook
        // stays small.
        useHistory(tableOfVariedDraws(3000));
        WorkbenchState state;
        QStringList records;
        // The residues give front numbers within 01–07, 10–14, 17–27, 29–31 and 32–35 and back
        // numbers within 01–06 and 07–11, so the rows vary.
        for (int k = 0; k < 3000; ++k)
            records << QStringLiteral("%1 %2 %3 %4 %5 + %6 %7")
                           .arg(k % 7 + 1, 2, 10, QChar(u'0'))
                           .arg(k % 5 + 10)
                           .arg(k % 11 + 17)
                           .arg(k % 3 + 29)
                           .arg(k % 4 + 32)
                           .arg(k % 6 + 1, 2, 10, QChar(u'0'))
                           .arg(k % 5 + 7, 2, 10, QChar(u'0'));
        QVERIFY(makeSet(state, m_folder.file("set.rnd"), records));
        // Writes the sheet chosen by the data row, passing error through.
        const auto write = [&](QString *error) {
            return tickets ? TicketSheets::writeTicketSheet(sheetPath(), state, appState(), Now, {}, error)
                           : TicketSheets::writeHistorySheet(sheetPath(), state, appState(), Now, {}, error);
        };
        QVERIFY(write(nullptr));
        const QByteArray before = fileBytes(sheetPath());
        // The workbook is known to fit under the limit, so a failure below can only come from the
        // rows streamed before packing.
        QVERIFY(before.size() < 200'000); // the packed workbook fits under the limit
        QString error;
        {
            // The limit holds only for the second write and ends with the block.
            const FileSizeLimit limit(200'000);
            QVERIFY(!write(&error));
        }
        QVERIFY(!error.isEmpty());
        QCOMPARE(fileBytes(sheetPath()), before);
        // The failed write also removed its ".part" file.
        QVERIFY(!QFileInfo::exists(sheetPath() + ".part"));
    }
};

QTEST_GUILESS_MAIN(TicketSheetsTest)
#include "TicketSheets_test.moc"
