/*
 * Tests the main window Form1, which the tests mostly open through the window registry: its start
 * on folders with and without database or history, its removal of unfinished files, its network
 * fetches, its menu actions, tool-bar buttons and exit, and its clock and ticker. Each test builds
 * a TestProgramFolder before calling start(), because the start reads that folder, its settings
 * and its database. Message boxes and program starts go to the recording objects that a test
 * creates, and the test then reads what they hold. After every test, cleanup clears the connection
 * provider and the maker server, unloads each loaded window, runs deferred deletes and closes the
 * database, so no window or connection carries over into the next test.
 */
#include "history/Form19.h"
#include "platform/BuildInfo.h"
#include "platform/ConnectionCheck.h"
#include "platform/Database.h"
#include "platform/FlexGrid.h"
#include "platform/MakerSite.h"
#include "platform/MsgScroller.h"
#include "platform/QtTranslation.h"
#include "platform/SettingsStore.h"
#include "shell/Form1.h"
#include "shell/WindowCatalog.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingDesktop.h"
#include "support/TestProgramFolder.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// This is the one registry that every test here shares; windows stay loaded in it until cleanup
// unloads them.
WindowRegistry &registry()
{
    return WindowRegistry::instance();
}

// qobject_cast yields null if the registry returns no widget, or a widget that is not a Form1,
// which startUp checks with QVERIFY.
Form1 *start()
{
    return qobject_cast<Form1 *>(registry().show(QStringLiteral("Form1")));
}

// Builds the expected version as major.minor.patch from BuildInfo, for example 1.2.3 from 1, 2 and
// 3; startUp expects it in the state, in the window title and in the settings.
QString versionText()
{
    return QStringLiteral("%1.%2.%3").arg(BuildInfo::versionMajor).arg(BuildInfo::versionMinor).arg(BuildInfo::versionPatch);
}

// Collects the text of each element from index 1 on and leaves index 0 out, so every expected list
// begins with the list's second element; auto lets the one helper take each of the state's lists.
QStringList texts(const auto &list)
{
    QStringList result;
    for (size_t i = 1; i < list.size(); ++i)
        result << list[i].text();
    return result;
}

// Closes the main window as soon as a dialog runs, as the desktop's
// session end does.
void closeOnceADialogRuns(QTimer &closer, QWidget *form)
{
    // Polls every 10 ms because a modal dialog's exec() does not return while the dialog runs; the
    // timer still fires inside that dialog's own event loop.
    closer.setInterval(10);
    // The form is the context object, so the connection ends when the form is deleted; closer is
    // captured by reference, so it must stay alive while it runs, and both callers keep it on
    // their stack.
    QObject::connect(&closer, &QTimer::timeout, form, [&closer, form] {
        // Nothing happens until a modal widget is active, so the close comes while the dialog runs
        // and not before it opens.
        if (QApplication::activeModalWidget()) {
            // The timer stops before the close, so the form is closed only once even if closing
            // starts further event loops.
            closer.stop();
            form->close();
        }
    });
    closer.start();
}

void deleteClosedWindows()
{
    // Runs every pending deferred delete now, so windows scheduled for deletion are destroyed
    // before the next checks look at their QPointers or at the registry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}

class Form1Test : public QObject
{
    Q_OBJECT
private slots:
    // Registers the windows once for the whole run; start() and the tool-bar tests find windows by
    // these names.
    void initTestCase() { WindowCatalog::registerWindows(); }

    void cleanup()
    {
        // Resets the provider and the server that startDownloads and
        // menuStartsUpdaterAndOpensHomePage set, so no later test inherits them.
        ConnectionCheck::setProvider({});
        MakerSite::setServer(QString());
        // Unloads each window the test left loaded; the deferred deletes run next, so these
        // objects are gone before the database closes.
        for (const QString &name : registry().loadedNames())
            registry().unload(name);
        deleteClosedWindows();
        Database::close();
    }

    // Without the database, the draws still read 499 but the nine weights and the three periods
    // and KDJ values stay empty. Without history, the caption has empty period numbers and the
    // count is 0, while the parameters are still read from the database.
    void startUp_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("draws");
        QTest::addColumn<QStringList>("weights");
        QTest::addColumn<QStringList>("periods");
        QTest::addColumn<QStringList>("kdj");
        QTest::newRow("shipped folder")
            << int(TestProgramFolder::Complete) << "第2020003期(总第499期)" << 499
            << QStringList{"5", "5", "1", "5", "5", "-5", "5", "5", "5"} << QStringList{"3", "6", "13"}
            << QStringList{"9", "3", "3"};
        QTest::newRow("without database")
            << int(TestProgramFolder::WithoutDatabase) << "第2020003期(总第499期)" << 499 << QStringList(9, QString())
            << QStringList(3, QString()) << QStringList(3, QString());
        QTest::newRow("without history")
            << int(TestProgramFolder::WithoutHistory) << "第期(总第0期)" << 0
            << QStringList{"5", "5", "1", "5", "5", "-5", "5", "5", "5"} << QStringList{"3", "6", "13"}
            << QStringList{"9", "3", "3"};
    }
    void startUp()
    {
        QFETCH(int, option);
        QFETCH(QString, caption);
        QFETCH(int, draws);
        QFETCH(QStringList, weights);
        QFETCH(QStringList, periods);
        QFETCH(QStringList, kdj);
        // The folder is made before start(), because the start reads it; it is removed when the
        // object leaves the test's scope.
        TestProgramFolder folder{TestProgramFolder::Option(option)};
        Form1 *form = start();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        const AppState &state = appState();

        QCOMPARE(state.VersionText, versionText());
        // The title is the caption, ten spaces, the application title and the version, all joined
        // with nothing between them.
        QCOMPARE(form->windowTitle(), caption + QString(10, u' ') + state.AppTitle + versionText());
        QCOMPARE(state.DrawCount, draws);
        QCOMPARE(texts(state.ScoreWeights), weights);
        QCOMPARE(texts(state.RsiPeriods), periods);
        QCOMPARE(texts(state.KdjParams), kdj);
        // The start records the folder path and the version in the settings under qvnr_dlt,
        // section Startup.
        QCOMPARE(SettingsStore::get("qvnr_dlt", "Startup", "path"), folder.path());
        QCOMPARE(SettingsStore::get("qvnr_dlt", "Startup", "ver"), versionText());
        QCOMPARE(state.WorkPath, folder.path());
        QVERIFY(form->findChild<QLabel *>("AniGif1")->movie());
        QVERIFY(form->findChild<QWidget *>("MsgScroller1"));

        // The manager window is loaded, hidden, with its grid filled.
        auto *manager = qobject_cast<Form19 *>(registry().loaded("Form19"));
        QVERIFY(manager);
        QVERIFY(!manager->isVisible());
        // The grid has one row more than there are draws: 500 rows for the complete folder and 1
        // row for the folder without history.
        QCOMPARE(manager->findChild<FlexGrid *>("MSFlexGrid1")->rows(), draws + 1);
        // Opening the database never makes one.
        QCOMPARE(QFile::exists(folder.file("data/fnc.db")), option != TestProgramFolder::WithoutDatabase);
    }

    // A workbook export, a generation or a filter run killed half way left
    // its unfinished file; the next start removes it and nothing else.
    void startRemovesUnfinishedFiles()
    {
        // The unfinished list holds exact names only; the kept list holds the finished files and
        // two .part names that are not in that list, so the start must not remove every .part
        // file.
        TestProgramFolder folder;
        const char *unfinished[] = {"投注结果.xlsx.part", "历史开奖号码.xlsx.part", "TEMP.RND.part",
                                    "FLT.RND.part",       "TEMP1.RND.part",        "FLT_H.RND.part"};
        const char *kept[] = {"投注结果.xlsx", "TEMP.RND", "FLT.RND", "other.xlsx.part", "TEMP_hm.RND.part"};
        for (const char *name : unfinished)
            folder.write(QString::fromUtf8(name), "x");
        for (const char *name : kept)
            folder.write(QString::fromUtf8(name), "x");
        // The returned window is not used here; only the start's effect on the folder is checked.
        start();
        for (const char *name : unfinished)
            QVERIFY2(!QFile::exists(folder.file(QString::fromUtf8(name))), name);
        for (const char *name : kept)
            QVERIFY2(QFile::exists(folder.file(QString::fromUtf8(name))), name);
    }

    void startUpWithoutLogo()
    {
        TestProgramFolder folder;
        // Without the logo file the label gets no movie, yet the history still loads all 499
        // draws.
        QFile::remove(folder.file("picture/qvnr.gif"));
        Form1 *form = start();
        QVERIFY(!form->findChild<QLabel *>("AniGif1")->movie());
        QCOMPARE(appState().DrawCount, 499);
    }

    // Online with a server set, the start fetches the ticker text (shown
    // data/pmd.txt replaced) and the version file (a newer one is offered);
    // offline, or without a server, nothing is asked of the network and
    // temp/pmd.txt stays.
    void startDownloads_data()
    {
        QTest::addColumn<bool>("serverSet");
        QTest::addColumn<bool>("platformOnline");
        QTest::addColumn<bool>("fetched");
        // Only the row with both a server and a connection fetches; if either one is missing, the
        // server receives no request.
        QTest::newRow("online") << true << true << true;
        QTest::newRow("offline") << true << false << false;
        QTest::newRow("no server") << false << true << false;
    }
    void startDownloads()
    {
        QFETCH(bool, serverSet);
        QFETCH(bool, platformOnline);
        QFETCH(bool, fetched);
        TestProgramFolder folder;
        folder.write("temp/pmd.txt", "old ticker");
        const QByteArray shownTicker = fileBytes(folder.file("data/pmd.txt"));
        // The loopback server serves both paths, but MakerSite gets its address only when
        // serverSet is true.
        LoopbackHttpServer server;
        server.serve("/dlt/pmd.txt", "\xD0\xC2\xCF\xFB\xCF\xA2"); // 新消息
        server.serve("/dlt/ver.txt", "9.9.9");
        MakerSite::setServer(serverSet ? server.address() : QString());
        // The provider decides whether the start counts as online in this row.
        ConnectionCheck::setProvider([platformOnline] { return platformOnline; });
        RecordingMessageBoxes boxes(true);
        RecordingProgramStarter starter;

        Form1 *form = start();
        auto *ticker = form->findChild<MsgScroller *>("MsgScroller1");
        // Whether or not a fetch happens, the ticker runs with keys 0 and 1 straight after the
        // start.
        QVERIFY(ticker->isRunning());
        QCOMPARE(ticker->keys(), (QStringList{"0", "1"}));
        if (fetched) {
            // QTRY_ retries while the event loop runs, because the fetched data arrive after
            // start() has returned; the single question is the offer of version 9.9.9.
            QTRY_COMPARE(boxes.questions.size(), 1);
            QTRY_COMPARE(fileBytes(folder.file("data/pmd.txt")), QByteArray("\xD0\xC2\xCF\xFB\xCF\xA2"));
            // Two requests were made: one for the ticker text and one for the version file.
            QCOMPARE(server.requestedPaths().size(), 2);
            // No updater in the folder: nothing starts, the program goes on.
            QVERIFY(starter.started.isEmpty());
            QCOMPARE(starter.ended, 0);
            // Copied before the first refresh, the new text shows in this run.
            form->tickerRefreshTick();
            QCOMPARE(ticker->message("2"), QStringLiteral("新消息"));
        } else {
            // The short wait gives a request, if one were sent, time to reach the server before
            // the test checks that none came.
            QTest::qWait(100);
            QVERIFY(server.requestedPaths().isEmpty());
            QCOMPARE(fileBytes(folder.file("temp/pmd.txt")), QByteArray("old ticker"));
            QCOMPARE(fileBytes(folder.file("data/pmd.txt")), shownTicker);
            QVERIFY(boxes.questions.isEmpty());
        }
    }

    void menuStartsUpdaterAndOpensHomePage()
    {
        TestProgramFolder folder;
        // The home page action hands this address to the program starter.
        MakerSite::setServer("http://127.0.0.1:8080");
        RecordingProgramStarter starter;
        Form1 *form = start();
        // The first trigger comes before there is any sj file, so nothing starts.
        form->findChild<QAction *>("zxsj")->trigger();
        QVERIFY(starter.started.isEmpty()); // no updater in the folder
        // Once sj is written, the next trigger starts it by its full path in the folder, and ended
        // stays 0, so the program does not end.
        folder.write("sj", "#!/bin/sh\n");
        form->findChild<QAction *>("zxsj")->trigger();
        QCOMPARE(starter.started, QStringList{folder.file("sj")});
        QCOMPARE(starter.ended, 0);
        form->findChild<QAction *>("fwwz")->trigger();
        QCOMPARE(starter.opened, QStringList{"http://127.0.0.1:8080"});
    }

    void toolBarButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QColor>("color");
        // These are the expected text colours of the buttons; a row with QColor() is invalid, so
        // its colour compare is skipped.
        const QColor darkRed(192, 0, 0);
        const QColor brown(192, 64, 0);
        const QColor blue(0, 0, 255);
        const QList<std::tuple<const char *, const char *, const char *, QColor>> buttons{
            {"数据管理", "数据管理", "Form19", darkRed},
            {"Plorix曲线", "PlorixK线", "Form25", darkRed},
            {"Plorix评级", "Plorix评分", "Form7", darkRed},
            {"Plorix生克", "Plorix生克", "Form5", darkRed},
            {"红球11区间", "Plorix11区间", "Form34", brown},
            {"Plorix组号", "Plorix缩水", "Form33", QColor()},
            {"蓝球分布图", "生肖号码分布图", "Form11", blue},
            {"生肖号码全息图", "生肖号码全息图", "Form_z", blue},
            {"生肖K线", "生肖K线", "Form8", brown},
            {"点状图", "分布图", "Form27", darkRed},
            {"冷热分析", "冷温热", "Form23", darkRed},
            {"余数分析", "余数", "Form17", darkRed},
            {"最值分析", "跨度", "Form13", darkRed},
            {"周期分析", "遗漏", "form4", darkRed},
            {"重号分析", "重号", "Form15", darkRed},
            {"连号分析", "连号", "Form16", darkRed},
            {"奇偶分析", "奇偶", "Form18", darkRed},
            {"区间分析", "区间", "Form9", darkRed},
            {"和值分析", "和值", "Form21", darkRed},
            {"AC值分析", "AC值", "Form6", darkRed},
            {"同尾分析", "尾数", "Form24", darkRed},
            {"大小号分析", "大小", "Form26", darkRed},
            {"位差走势", "邻位差", "Form28", darkRed},
            {"质数", "质合", "Form10", darkRed},
            {"e201", "201(阵容)", "Form2", blue},
            {"间隔", "间隔", "Form3", darkRed},
        };
        // The button's object name also serves as the name of the test row.
        for (const auto &[button, caption, window, color] : buttons)
            QTest::newRow(button) << QString::fromUtf8(button) << QString::fromUtf8(caption)
                                  << QString::fromUtf8(window) << color;
    }
    void toolBarButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, window);
        QFETCH(QColor, color);
        TestProgramFolder folder;
        Form1 *form = start();
        auto *pressed = form->findChild<QToolButton *>(button);
        QVERIFY(pressed);
        QCOMPARE(pressed->text(), caption);
        if (color.isValid())
            QCOMPARE(pressed->palette().color(QPalette::ButtonText), color);

        // The first click loads and shows the window, and the window's object name must match its
        // registry name.
        pressed->click();
        QWidget *shown = registry().loaded(window);
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->objectName(), window);
        // A second click must give back the same window, so the registry still holds only one
        // entry of that name.
        pressed->click();
        QCOMPARE(registry().loaded(window), shown);
        QCOMPARE(registry().loadedNames().count(window), 1);
    }

    void buttonsThatDoNothing()
    {
        TestProgramFolder folder;
        Form1 *form = start();
        const QStringList before = registry().loadedNames();
        // Neither the Plorix杀码 button nor the hidden button may load a window, so the list of
        // loaded names stays as it was.
        form->findChild<QToolButton *>("Plorix杀码")->click();
        auto *hidden = form->findChild<QToolButton *>("TolvekCoolButton1");
        // isVisibleTo(form) is false, so the button is hidden inside the form, yet click() still
        // reaches it.
        QVERIFY(!hidden->isVisibleTo(form));
        hidden->click();
        QCOMPARE(registry().loadedNames(), before);
    }

    void exitUnloadsTheListedWindows()
    {
        TestProgramFolder folder;
        Form1 *form = start();
        // Each click loads its window; together with the about box, these are the windows the quit
        // must unload, apart from the two noted below.
        for (const char *button :
             {"数据管理", "和值分析", "e201", "生肖K线", "生肖号码全息图", "Plorix评级", "Plorix生克", "Plorix曲线",
              "蓝球分布图"})
            form->findChild<QToolButton *>(button)->click();
        form->findChild<QAction *>("关于")->trigger();
        QVERIFY(registry().loaded("frmAbout"));

        // The quit closes Form1; the deferred deletes then remove the closed windows, so loaded()
        // finds them gone.
        form->findChild<QAction *>("quit")->trigger();
        deleteClosedWindows();
        QVERIFY(!registry().loaded("Form1"));
        for (const char *name : {"Form19", "Form21", "Form2", "frmAbout", "Form7", "Form5", "Form25", "Form11"})
            QVERIFY2(!registry().loaded(name), name);
        // These two end with the program, not with the main window.
        QVERIFY(registry().loaded("Form8"));
        QVERIFY(registry().loaded("Form_z"));
    }

    // The desktop ends the session while the workbench's import dialog
    // runs: the exit closes the dialog, and the workbench goes once the
    // import has returned from it.
    void exitWhileTheWorkbenchImportDialogRuns()
    {
        TestProgramFolder folder;
        Form1 *form = start();
        // Plorix组号 loads the workbench Form33, and QPointer turns null once the workbench is
        // deleted.
        form->findChild<QToolButton *>("Plorix组号")->click();
        QPointer<QWidget> workbench = registry().loaded("Form33");
        QVERIFY(workbench);
        QTimer closer;
        closeOnceADialogRuns(closer, form);
        // This click returns only after its dialog has closed; the closer closes Form1 while the
        // dialog runs, so no user input is needed.
        workbench->findChild<QPushButton *>("结果处理")->click();
        // The deferred deletes run only after the click has returned, so both windows can then be
        // checked as gone.
        deleteClosedWindows();
        QVERIFY(!workbench);
        QVERIFY(!registry().loaded("Form1"));
    }

    void clockText_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        // The two moments fall on a Sunday and on a Monday; each locale gives its own date order,
        // day name and clock, so 21:07:09 becomes 9:07:09 PM under en_US.
        const QDateTime sunday(QDate(2020, 1, 5), QTime(21, 7, 9));
        const QDateTime monday(QDate(2020, 1, 6), QTime(8, 0, 0));
        // zh_CN and en_US start the week on Sunday, de_DE on Monday.
        QTest::newRow("zh_CN Sunday") << sunday << "zh_CN" << "2020/1/5 星期日 21:07:09";
        QTest::newRow("zh_CN Monday") << monday << "zh_CN" << "2020/1/6 星期一 08:00:00";
        QTest::newRow("en_US Sunday") << sunday << "en_US" << "1/5/20 Sunday 9:07:09 PM";
        QTest::newRow("de_DE Sunday") << sunday << "de_DE" << "05.01.20 Sonntag 21:07:09";
        QTest::newRow("de_DE Monday") << monday << "de_DE" << "06.01.20 Montag 08:00:00";
    }
    void clockText()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        // clockText is static, so it is checked without any window.
        QCOMPARE(Form1::clockText(now, QLocale(locale)), text);
    }

    void clockTickWritesLabel4()
    {
        TestProgramFolder folder;
        Form1 *form = start();
        // Under the tests' C locale the clock reads as the program runs: in Chinese.
        runInChinese();
        // The tick is called directly rather than waiting for the timer.
        form->clockTick();
        const QString shown = form->findChild<QLabel *>("Label4")->text();
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        // The day name and the date prefix are built from the current date, so the check holds on
        // any day; the time of day is not compared.
        QVERIFY2(shown.contains(chinese.dayName(QDate::currentDate().dayOfWeek())), qPrintable(shown));
        QVERIFY2(shown.startsWith(chinese.toString(QDate::currentDate(), QLocale::ShortFormat)), qPrintable(shown));
    }

    void tickerReadsAtStartThenOnTicks1And30And60()
    {
        TestProgramFolder folder;
        // The form is built directly rather than through the registry, so the ticker reader can be
        // set before load() makes its first read.
        Form1 form;
        QList<int> ticks;
        QStringList keys;
        int tick = 0;
        // Records each read together with its key and the tick at which it happened.
        form.setTickerReader([&](const QString &key) {
            ticks << tick;
            keys << key;
        });
        // The load reads key 1 once, at tick 0.
        form.load();
        QCOMPARE(keys, QStringList{"1"});
        // Over ninety ticks the reads come at ticks 1, 30, 60 and 90, each of them with key 2.
        for (tick = 1; tick <= 90; ++tick)
            form.tickerRefreshTick();
        QCOMPARE(ticks, (QList<int>{0, 1, 30, 60, 90}));
        QCOMPARE(keys, (QStringList{"1", "2", "2", "2", "2"}));
    }

    // As exitWhileTheWorkbenchImportDialogRuns, inside the program's own
    // event loop: once the loop has ended no window is left. Runs the loop to
    // its end: kept last.
    void exitWhileTheImportDialogRunsInTheProgramLoop()
    {
        TestProgramFolder folder;
        // QPointer lets the check after the loop see whether Form1 was deleted.
        QPointer<Form1> form = start();
        form->findChild<QToolButton *>("Plorix组号")->click();
        QPointer<QWidget> workbench = registry().loaded("Form33");
        QVERIFY(workbench);
        QTimer closer;
        closeOnceADialogRuns(closer, form);
        // The click is queued, so it runs inside QCoreApplication::exec(), and the checks that
        // follow run only after that loop has ended.
        QTimer::singleShot(0, workbench, [&] { workbench->findChild<QPushButton *>("结果处理")->click(); });
        QCoreApplication::exec();
        QVERIFY(!workbench);
        QVERIFY(!form);
    }
};

// QTEST_MAIN creates the application object that the widgets and the event loop need.
QTEST_MAIN(Form1Test)
#include "Form1_test.moc"
