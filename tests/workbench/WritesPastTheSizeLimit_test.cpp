// The program under a limit on the size of the files it writes (a shell's
// `ulimit -f`): a write past the limit fails as on a full disk, with its
// message, and the earlier file stays; the program goes on. Each case runs
// in a child test program that takes the system's default action for the
// limit's signal and then starts as the program does, so nothing of the test
// ignores the signal on the program's behalf.
#include "platform/WriteLimit.h"
#include "support/DesktopRecorder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <csignal>

#include "WorkbenchWindowHelpers.h"
#include "WorkbenchTestHelpers.h"

namespace {

constexpr char ChildCase[] = "WRITE_PAST_THE_SIZE_LIMIT";

void startAsTheProgram()
{
    std::signal(SIGXFSZ, SIG_DFL);
    failWritesPastTheFileSizeLimit();
}

}

class WritesPastTheSizeLimitTest : public WorkbenchTest
{
    Q_OBJECT

    // In the child: the workbench imports a ticket list too large for the
    // limit into TEMP.RND, whose earlier set stays.
    void importIntoTheSet()
    {
        Form33 *w = WorkbenchWindows::open();
        for (int n = 1; n <= 6; ++n)
            press(w, QStringLiteral("Check1_%1").arg(n));
        press(w, QStringLiteral("Check15_3"));
        press(w, QStringLiteral("Check15_7"));
        press(w, QStringLiteral("cshm"));
        const QString set = m_folder.file(QStringLiteral("TEMP.RND"));
        const QByteArray before = fileBytes(set);
        QVERIFY(!before.isEmpty());
        m_folder.write(QStringLiteral("list.txt"), QByteArray("01 02 03 04 05 + 06 07\r\n").repeated(200));
        m_windows.nextFile = m_folder.file(QStringLiteral("list.txt"));
        m_windows.messages.clear();
        {
            const FileSizeLimit limit(1000, FileSizeLimit::Signal::LeftAsItIs);
            press(w, QStringLiteral("结果处理"));
        }
        QCOMPARE(m_windows.messages, QStringList{QStringLiteral("|号码文件写入失败：") + set});
        QCOMPARE(fileBytes(set), before);
        QVERIFY(!QFileInfo::exists(set + QStringLiteral(".part")));
    }

    // In the child: the history workbook does not fit the limit.
    void historyWorkbook()
    {
        QDir().mkpath(m_folder.file(QStringLiteral("tzh")));
        const QString path = m_folder.file(QStringLiteral("历史开奖号码.xlsx"));
        QVERIFY(makeSet(workbenchState(), m_folder.file(QStringLiteral("set.rnd")), {"03 11 18 25 31 + 04 12"}));
        DesktopRecorder desktop;
        frmDocPreview window;
        child<QPushButton>(window, "输出到彩票机")->click();
        const QByteArray before = fileBytes(path);
        QVERIFY(!before.isEmpty());
        desktop.boxes.messages.clear();
        {
            const FileSizeLimit limit(2000, FileSizeLimit::Signal::LeftAsItIs);
            child<QPushButton>(window, "输出到彩票机")->click();
        }
        QCOMPARE(desktop.messages(),
                 QStringList{QStringLiteral("无法写入文件 %1。\n磁盘空间不足或文件无法写入，工作簿没有完整写入。")
                                 .arg(QDir::toNativeSeparators(path))});
        QCOMPARE(fileBytes(path), before);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".part")));
    }

private slots:
    void init() { startTest(); }
    void cleanup() { WorkbenchWindows::close(); }

    void writePastTheLimitIsReported_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("import") << QStringLiteral("import");
        QTest::newRow("workbook") << QStringLiteral("workbook");
    }
    void writePastTheLimitIsReported()
    {
        QFETCH(QString, action);
        if (qEnvironmentVariableIsSet(ChildCase)) {
            QCOMPARE(qEnvironmentVariable(ChildCase), action);
            startAsTheProgram();
            if (action == QStringLiteral("import"))
                importIntoTheSet();
            else
                historyWorkbook();
            return;
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildCase), action);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("workbench_WritesPastTheSizeLimit_test"),
                     QStringLiteral("writePastTheLimitIsReported:") + action});
        QVERIFY(child.waitForFinished(60'000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, output.constData());
        QVERIFY2(child.exitCode() == 0, output.constData());
    }
};

QTEST_MAIN(WritesPastTheSizeLimitTest)
#include "WritesPastTheSizeLimit_test.moc"
