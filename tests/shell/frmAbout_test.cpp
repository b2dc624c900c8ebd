/*
 * Tests the About box: its fixed caption, labels and button texts, and closing by keyboard. It
 * also covers the system-information button, which reads a program name from the settings store
 * and asks the program starter to run it. The settings value is written before each box is built.
 * The recording desktop catches message boxes and program starts instead of showing or running
 * them.
 */
#include "platform/SettingsStore.h"
#include "shell/frmAbout.h"
#include "support/RecordingDesktop.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
void setSysInfoProgram(const QString &program)
{
    // The settings key is the application name qvnr_dlt, section Tools, entry sysinfo. An empty
    // QString here stands for "no program set".
    SettingsStore::save(QStringLiteral("qvnr_dlt"), QStringLiteral("Tools"), QStringLiteral("sysinfo"), program);
}

QString labelText(const QWidget &box, const char *name)
{
    const auto *label = box.findChild<QLabel *>(QString::fromLatin1(name));
    // A missing label yields a marker text rather than a null dereference, so a failing comparison
    // names the absent label.
    return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}
}

class frmAboutTest : public QObject
{
    Q_OBJECT
private slots:
    void showsTitleVersionAndDescription()
    {
        frmAbout box;
        QCOMPARE(box.windowTitle(), QStringLiteral("关于 Quenvar超级大乐透"));
        QCOMPARE(labelText(box, "lblTitle"), QStringLiteral("Quenvar超级大乐透"));
        QCOMPARE(labelText(box, "lblVersion"), QStringLiteral("版本 1.2.0"));
        QCOMPARE(labelText(box, "lblDescription"),
                 QStringLiteral("本程序是为体彩超级大乐透量身定制的，本程序除具有强大的常规分析功能，"
                                "更有多种独创技术以及智能选号功能让您尽享中奖的快乐。"));
        QVERIFY(!labelText(box, "lblDisclaimer").isEmpty());
        QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("cmdOK"))->text(), QStringLiteral("确定"));
        QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("cmdSysInfo"))->text(),
                 QStringLiteral("系统信息(&S)..."));
    }

    // Enter presses the default OK button, Esc cancels: either closes the
    // box, and a box loaded to close on it is gone.
    void enterAndEscCloseTheBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("esc") << int(Qt::Key_Escape);
    }
    void enterAndEscCloseTheBox()
    {
        QFETCH(int, key);
        // QPointer becomes null when the box is deleted, which lets the test see that
        // WA_DeleteOnClose removed it.
        QPointer<frmAbout> box = new frmAbout;
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        // The key press must reach a shown, exposed window, or the default button and Esc handling
        // would not run.
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTest::keyClick(box, Qt::Key(key));
        // Closing and deleting may happen through queued events, so QTRY_VERIFY polls until the
        // pointer is null.
        QTRY_VERIFY(box.isNull());
    }

    void systemInformation_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QStringList>("started");
        QTest::addColumn<bool>("unavailable");
        // With no program set nothing is started and the "unavailable" message appears. With a
        // program whose start fails, the start is attempted and the message still appears.
        QTest::newRow("no program set") << QString() << true << QStringList{} << true;
        QTest::newRow("program starts") << "hardinfo" << true << QStringList{"hardinfo"} << false;
        QTest::newRow("program fails") << "missing-tool" << false << QStringList{"missing-tool"} << true;
    }
    void systemInformation()
    {
        QFETCH(QString, program);
        QFETCH(bool, starts);
        QFETCH(QStringList, started);
        QFETCH(bool, unavailable);
        setSysInfoProgram(program);
        RecordingMessageBoxes boxes;
        // The starter's argument decides whether a start attempt reports success.
        RecordingProgramStarter starter(starts);
        frmAbout box;
        QTest::mouseClick(box.findChild<QPushButton *>(QStringLiteral("cmdSysInfo")), Qt::LeftButton);
        QCOMPARE(starter.started, started);
        QCOMPARE(boxes.messages.size(), unavailable ? 1 : 0);
        if (unavailable)
            QCOMPARE(boxes.messages.first().text, QStringLiteral("此时系统信息不可用"));
    }
};

QTEST_MAIN(frmAboutTest)
#include "frmAbout_test.moc"
