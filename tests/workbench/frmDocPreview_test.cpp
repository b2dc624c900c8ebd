/*
 * Tests the print window: its combo defaults with and without a default printer, the text report
 * in tzh/Temp_data.txt, and the two workbooks it saves and opens. They also cover the message and
 * the kept earlier file when a workbook write fails, and the progress shown for a large set. init
 * resets the history, the app title, the recorded desktop, the printer name and the workbench set
 * before each case. Each case builds its ticket set before it constructs the window.
 * DesktopRecorder collects the messages and the opened files that the cases compare.
 */
#include "workbench/frmDocPreview.h"

#include "platform/DefaultPrinter.h"
#include "platform/TextFile.h"
#include "support/DesktopRecorder.h"
#include "support/FileSizeLimit.h"
#include "support/HandMadeHistory.h"
#include "support/TestProgramFolder.h"
#include "support/XlsxReader.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <QTest>
#include <optional>

#include "WorkbenchTestHelpers.h"


class frmDocPreviewTest : public QObject
{
    Q_OBJECT
    TestProgramFolder m_folder;
    // Held in an optional so emplace can replace it with a fresh recorder, which drops earlier
    // messages and opened files.
    std::optional<DesktopRecorder> m_desktop;

private slots:
    void init()
    {
        // Two draws; the second, issue 2020002, is the one looked for later in the history
        // workbook.
        useHistory(tableOf({{2020001, 1, 2, 3, 4, 5, 1, 2}, {2020002, 6, 7, 8, 9, 10, 3, 4}}));
        appState().AppTitle = QStringLiteral("测试彩票");
        m_desktop.emplace();
        // A fixed printer name keeps the first combo's text the same on every machine.
        DefaultPrinter::setProvider([] { return QStringLiteral("办公室打印机"); });
        workbenchState().closeFiles();
        // The set from an earlier case is closed and forgotten, so each case starts with an empty
        // set.
        workbenchState().SetSize = 0;
        workbenchState().FrontSelection = {};
        // The text report is written into tzh; missingReportFolder removes it again.
        QDir().mkpath(m_folder.file("tzh"));
    }

    void opens()
    {
        frmDocPreview window;
        QCOMPARE(window.windowTitle(), QStringLiteral("打印程序"));
        QCOMPARE(child<QComboBox>(window, "Combo1")->currentText(), QStringLiteral("办公室打印机"));
        QCOMPARE(child<QComboBox>(window, "Combo2")->currentText(), QStringLiteral("5"));
        QCOMPARE(child<QComboBox>(window, "Combo2")->itemText(13), QStringLiteral("200"));
        QCOMPARE(child<QComboBox>(window, "Combo3")->currentText(), QStringLiteral("8"));
        QCOMPARE(child<QComboBox>(window, "Combo3")->count(), 9);
        QVERIFY(!child<QPushButton>(window, "打印到投注单")->isEnabled());
        QVERIFY(m_desktop->messages().isEmpty());
    }

    void opensWithoutPrinter()
    {
        // An empty printer name leads to exactly one message and an empty printer combo.
        DefaultPrinter::setProvider([] { return QString(); });
        frmDocPreview window;
        QCOMPARE(m_desktop->messages().size(), 1);
        QCOMPARE(child<QComboBox>(window, "Combo1")->currentText(), QString());
    }

    void textReport()
    {
        WorkbenchState &state = workbenchState();
        // Numbers 3 and 11 are marked, so the report's selection line reads "3 11 ".
        state.FrontSelection[3] = state.FrontSelection[11] = true;
        QVERIFY(makeSet(state, m_folder.file("set.rnd"), {"03 11 18 25 31 + 04 12", "03 11 19 25 31 + 04 12", "03 11 20 25 31 + 04 12"}));
        frmDocPreview window;
        child<QComboBox>(window, "Combo2")->setEditText("0");
        child<QComboBox>(window, "Combo3")->setEditText("2");
        child<QPushButton>(window, "输出到文本文件")->click();
        const QString report = m_folder.file("tzh/Temp_data.txt");
        QCOMPARE(m_desktop->opened(), QStringList{report});
        const QStringList lines = TextFile::readLines(report);
        QCOMPARE(lines.value(8), QStringLiteral("所选号码:3 11 "));
        QCOMPARE(lines.mid(16, 3), (QStringList{"1 : 03 11 18 25 31 + 04 12 2 : 03 11 19 25 31 + 04 12 ",
                                                "3 : 03 11 20 25 31 + 04 12 ", "<END>"}));
    }

    void emptySetOpensNothing()
    {
        frmDocPreview window;
        child<QPushButton>(window, "输出到文本文件")->click();
        QVERIFY(m_desktop->opened().isEmpty());
        QVERIFY(m_desktop->messages().isEmpty());
        // The size of 0 holds whether the report is left empty or never written.
        QCOMPARE(QFileInfo(m_folder.file("tzh/Temp_data.txt")).size(), 0);
    }

    void missingReportFolder()
    {
        QVERIFY(makeSet(workbenchState(), m_folder.file("set.rnd"), {"03 11 18 25 31 + 04 12"}));
        QVERIFY(QDir(m_folder.file("tzh")).removeRecursively());
        frmDocPreview window;
        child<QPushButton>(window, "输出到文本文件")->click();
        QVERIFY(m_desktop->opened().isEmpty());
        // With tzh gone the report cannot be written: nothing opens and one message is shown.
        QCOMPARE(m_desktop->messages().size(), 1);
    }

    void workbooksAreSavedAndOpened()
    {
        QVERIFY(makeSet(workbenchState(), m_folder.file("set.rnd"), {"03 11 18 25 31 + 04 12"}));
        frmDocPreview window;
        child<QPushButton>(window, "输出到Excel")->click();
        child<QPushButton>(window, "输出到彩票机")->click();
        const QString tickets = m_folder.file("投注结果.xlsx"), history = m_folder.file("历史开奖号码.xlsx");
        QCOMPARE(m_desktop->opened(), (QStringList{tickets, history}));
        // Row 9 of the ticket workbook starts with the record number 1 and its first two numbers;
        // row 10 of the history workbook holds the second draw.
        QCOMPARE(readXlsx(tickets).row(9, 3), (QStringList{"1", "03", "11"}));
        QCOMPARE(readXlsx(history).row(10, 3), (QStringList{"2020002", "6", "7"}));
        QVERIFY(m_desktop->messages().isEmpty());

        // Where no program opens the workbook, the user learns where it lies.
        m_desktop->starter.succeed = false;
        child<QPushButton>(window, "输出到Excel")->click();
        QCOMPARE(m_desktop->messages().size(), 1);
        QVERIFY(m_desktop->messages()[0].contains(QDir::toNativeSeparators(tickets)));
    }

    // A disk that fills while a workbook is written: the user reads why in
    // Chinese, with the workbook's path, and the earlier workbook stays.
    // The ticket set's sheet is cut under a library that does not notice;
    // the small history workbook fails in the library's own packing.
    void workbookOnAFullDisk_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tickets");
        QTest::addColumn<int>("limit");
        // The 3000-ticket set makes a sheet far larger than 200000 bytes, while one ticket's
        // history workbook overflows a 2000-byte limit.
        QTest::newRow("输出到Excel") << "输出到Excel" << "投注结果.xlsx" << 3000 << 200'000;
        QTest::newRow("输出历史开奖号码") << "输出到彩票机" << "历史开奖号码.xlsx" << 1 << 2000;
    }
    void workbookOnAFullDisk()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(int, tickets);
        QFETCH(int, limit);
        QStringList records;
        for (int k = 0; k < tickets; ++k)
            records << QStringLiteral("%1 11 18 25 31 + 04 %2").arg(k % 9 + 1, 2, 10, QChar(u'0')).arg(k % 12 + 1, 2, 10, QChar(u'0'));
        QVERIFY(makeSet(workbenchState(), m_folder.file("set.rnd"), records));
        const QString path = m_folder.file(name);
        frmDocPreview window;
        // The first click writes a complete workbook, which the failing write must leave
        // unchanged.
        child<QPushButton>(window, button)->click();
        const QByteArray before = fileBytes(path);
        QVERIFY(!before.isEmpty());
        // A fresh recorder keeps the first click's opened workbook out of the later checks.
        m_desktop.emplace();
        {
            // The limit is held in its own block, so it lasts only for the second click.
            const FileSizeLimit full(limit);
            child<QPushButton>(window, button)->click();
        }
        QCOMPARE(m_desktop->messages(),
                 QStringList{QStringLiteral("无法写入文件 %1。\n磁盘空间不足或文件无法写入，工作簿没有完整写入。")
                                 .arg(QDir::toNativeSeparators(path))});
        QVERIFY(m_desktop->opened().isEmpty());
        QCOMPARE(fileBytes(path), before);
        // No partial ".part" file is left beside the workbook.
        QVERIFY(!QFileInfo::exists(path + ".part"));
    }

    // While a large set's workbook is written the program goes on (its
    // timers run, its windows repaint), the wait cursor shows, and so does
    // the window's progress bar; input waits for the end.
    void workbookOfALargeSetShowsItsProgress()
    {
        auto file = std::make_unique<TicketFile>();
        QVERIFY(file->create(m_folder.file("set.rnd"), TicketFile::WorkbenchRecordLength));
        constexpr int Tickets = 40000;
        for (int k = 1; k <= Tickets; ++k)
            file->write(k, "03 11 18 25 31 + 04 12");
        workbenchState().adopt(std::move(file), Tickets);
        frmDocPreview window;
        window.show();
        // The window must be on screen for its progress bar to repaint during the write.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *bar = child<QProgressBar>(window, "ProgressBar1");
        auto *button = child<QPushButton>(window, "输出到Excel");

        struct Sample { bool waitCursor; int value, maximum; };
        QList<Sample> samples;
        QTimer sampler;
        // The click runs to its end before returning, so the 5 ms timer fires only if the write
        // lets events run; the check below asks for more than two samples.
        sampler.setInterval(5);
        connect(&sampler, &QTimer::timeout, this, [&] {
            const QCursor *cursor = QApplication::overrideCursor();
            samples.append({cursor && cursor->shape() == Qt::WaitCursor, bar->value(), bar->maximum()});
        });
        sampler.start();
        button->click();
        sampler.stop();

        QVERIFY(samples.size() > 2);
        QVERIFY(std::all_of(samples.cbegin(), samples.cend(), [](const Sample &s) { return s.waitCursor; }));
        QVERIFY(std::any_of(samples.cbegin(), samples.cend(),
                            [](const Sample &s) { return s.maximum == 0 || (s.value > 0 && s.value < s.maximum); }));
        // At the end the bar is full: maximum and value are both 40000.
        QCOMPARE(bar->maximum(), Tickets);
        QCOMPARE(bar->value(), Tickets);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(m_desktop->opened(), QStringList{m_folder.file("投注结果.xlsx")});
    }
};

QTEST_MAIN(frmDocPreviewTest)
#include "frmDocPreview_test.moc"
