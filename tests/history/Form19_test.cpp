/*
 * Tests drive the Form19 history manager window through its real controls, found by object name.
 * They check the shared AppState, the grid, the two range lists, the captions and the log. Each
 * test makes a TestProgramFolder holding the program's files and loads or shows the window through
 * the WindowRegistry. cleanup unloads every window and clears the file-dialog hook and the server
 * address, so nothing carries into the next test. Network tests point MakerSite at a
 * LoopbackHttpServer with a canned reply, and file URLs opened through QDesktopServices are caught
 * by the openUrl slot.
 */
#include "history/Form19.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/MakerSite.h"
#include "support/LoopbackHttpServer.h"
#include "support/Controls.h"
#include "support/RecordingDesktop.h"
#include "support/TestProgramFolder.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QDesktopServices>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace {

// After a load both captions put ten blanks between the issue part and the app title. After an
// import the main caption uses thirty instead.
const QString Blanks10(10, u' ');

WindowRegistry &registry()
{
    return WindowRegistry::instance();
}

// The result is null once the Form19 window has been unloaded or deleted, because qobject_cast of
// a null pointer is null; the close test relies on this.
Form19 *manager()
{
    return qobject_cast<Form19 *>(registry().loaded(QStringLiteral("Form19")));
}

template<typename T>
T *control(const char *name)
{
    // qFatal stops the whole run when a control is missing, so a renamed control fails here by
    // name instead of as a null pointer in the caller.
    T *found = manager()->findChild<T *>(QString::fromUtf8(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

FlexGrid *grid()
{
    return control<FlexGrid>("MSFlexGrid1");
}

QStringList logLines()
{
    QStringList lines;
    auto *log = control<QListWidget>("lstOut");
    for (int i = 0; i < log->count(); ++i)
        lines << log->item(i)->text().mid(2); // past "> "
    return lines;
}

QStringList latestDraw()
{
    QStringList texts;
    // The nine boxes Text5_0 to Text5_8 show the newest draw split up. Issue 2020003 gives "2020"
    // and "003", then come five front numbers and two back numbers without leading zeros.
    for (int i = 0; i < 9; ++i)
        texts << control<QLineEdit>(qPrintable(QStringLiteral("Text5_%1").arg(i)))->text();
    return texts;
}

void pick(const char *listName, int index)
{
    auto *list = control<QComboBox>(listName);
    // setCurrentIndex does not emit activated, so emitting it by hand stands in for the signal a
    // user's pick sends.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

void click(const char *buttonName)
{
    QTest::mouseClick(control<QPushButton>(buttonName), Qt::LeftButton);
}

QString mainCaption()
{
    return registry().loaded(QStringLiteral("Form1"))->windowTitle();
}

}

class Form19Test : public QObject
{
    Q_OBJECT
public slots:
    // Because initTestCase registers this slot for file URLs, QDesktopServices::openUrl records
    // the URL here instead of starting an editor.
    void openUrl(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase()
    {
        // Windows are made on demand from these factories. A plain QWidget stands in for Form1 so
        // that the loader has a main caption to set.
        registry().registerWindow(QStringLiteral("Form19"), [] { return new Form19; });
        // A plain window stands for the main window.
        registry().registerWindow(QStringLiteral("Form1"), [] { return new QWidget; });
        appState().VersionText = QStringLiteral("1.2.0");
        // From here on every file: URL opened through QDesktopServices is handed to this object's
        // openUrl slot.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    }

    void init()
    {
        // The main window whose caption the loader sets.
        registry().load(QStringLiteral("Form1"));
    }

    void cleanup()
    {
        // The file hook and the server address outlive a single test, so both are reset before the
        // windows are unloaded.
        Dialogs::setFileHook({});
        MakerSite::setServer(QString());
        for (const QString &name : registry().loadedNames())
            registry().unload(name);
    }

    void loadShowsTheWholeHistoryHidden()
    {
        TestProgramFolder folder;
        registry().load(QStringLiteral("Form19"));
        QVERIFY(!manager()->isVisible());
        const AppState &state = appState();
        // After a load the range spans issue 1 to DrawCount. The box default of 500 keeps 500
        // lines, a header plus 499 draws, so the grid has 500 rows including its header.
        QCOMPARE(state.RangeFirst, 1);
        QCOMPARE(state.RangeLast, 499);

        QCOMPARE(grid()->rows(), 500);
        QCOMPARE(grid()->text(0, 0), QStringLiteral("期数"));
        QCOMPARE(grid()->text(0, 1), QStringLiteral("开奖号码"));
        QCOMPARE(grid()->cellAlignment(0, 1), Qt::AlignHCenter | Qt::AlignTop);
        // Row 1 holds the oldest kept issue and the last row the newest, 2020003. Its numbers are
        // written in two digits, and two blanks and "+ " come before the back pair.
        QCOMPARE(grid()->text(1, 0), state.issueText(1));
        QCOMPARE(grid()->text(499, 0), QStringLiteral("2020003"));
        QCOMPARE(grid()->text(499, 1), QStringLiteral("23 25 26 30 34  + 03 07"));
        QCOMPARE(grid()->text(498, 1), QStringLiteral("03 07 18 25 30  + 02 07"));
        QCOMPARE(grid()->cellAlignment(499, 1), Qt::AlignLeft | Qt::AlignVCenter);

        QCOMPARE(control<QComboBox>("Combo1")->count(), 499);
        QCOMPARE(control<QComboBox>("Combo1")->currentText(), state.issueText(1));
        QCOMPARE(control<QComboBox>("Combo2")->currentText(), QStringLiteral("2020003"));
        QCOMPARE(control<QListWidget>("List1")->count(), 500);
        QCOMPARE(latestDraw(), (QStringList{"2020", "003", "23", "25", "26", "30", "34", "3", "7"}));
        // The manager title is the main caption with its prefix in front. Both are built from the
        // newest issue, the draw count, ten blanks, AppTitle and VersionText.
        QCOMPARE(manager()->windowTitle(),
                 "彩票数据管理--第2020003期(总第499期)" + Blanks10 + state.AppTitle + "1.2.0");
        QCOMPARE(mainCaption(), "第2020003期(总第499期)" + Blanks10 + state.AppTitle + "1.2.0");
    }

    void rangePicks()
    {
        TestProgramFolder folder;
        registry().load(QStringLiteral("Form19"));
        const QString caption = mainCaption();
        const AppState &state = appState();

        // List indices count from 0, so index 9 picks issue 10 and index 19 picks issue 20. The
        // grid then shows 11 draws plus its header, 12 rows, and the main caption is left alone.
        pick("Combo1", 9);
        pick("Combo2", 19);
        QCOMPARE(state.RangeFirst, 10);
        QCOMPARE(state.RangeLast, 20);
        QCOMPARE(grid()->rows(), 12);
        QCOMPARE(grid()->text(1, 0), state.issueText(10));
        QCOMPARE(grid()->text(11, 0), state.issueText(20));
        QCOMPARE(control<QComboBox>("Combo1")->currentText(), state.issueText(10));
        QCOMPARE(mainCaption(), caption);

        // A start after the end is taken as picked; the grid keeps its header only.
        pick("Combo1", 29);
        QCOMPARE(state.RangeFirst, 30);
        QCOMPARE(grid()->rows(), 1);
        QCOMPARE(grid()->text(0, 1), QStringLiteral("开奖号码"));
        // Index 0 sets the end to 1, still before the start at 30, so the grid again keeps only
        // its header.
        pick("Combo2", 0);
        QCOMPARE(state.RangeLast, 1);
        QCOMPARE(grid()->rows(), 1);
    }

    // Only a pick changes the range: a wheel turned over a list while the
    // focus is in the grid leaves list and range as they are, and the
    // entries open at the issue shown, so Return keeps the range. A key in
    // the list that has the focus picks the entry beside the one shown.
    void theRangeChangesOnlyByAPick()
    {
        TestProgramFolder folder;
        registry().show(QStringLiteral("Form19"));
        // Focus moves and key clicks need an active window, so this test shows the window and
        // waits for it instead of only loading it.
        QVERIFY(QTest::qWaitForWindowActive(manager()));
        const AppState &state = appState();
        auto *start = control<QComboBox>("Combo1");
        auto *end = control<QComboBox>("Combo2");
        grid()->setFocus();
        for (QComboBox *list : {start, end})
            for (const WheelTurn turn : {WheelTurn::TowardsUser, WheelTurn::AwayFromUser})
                turnWheel(*list, turn);
        QCOMPARE(end->currentText(), QStringLiteral("2020003"));
        QCOMPARE(start->currentText(), state.issueText(1));
        QCOMPARE(state.RangeFirst, 1);
        QCOMPARE(state.RangeLast, 499);

        QTest::keyClick(end, Qt::Key_F4);
        QCOMPARE(end->view()->currentIndex().data().toString(), QStringLiteral("2020003"));
        QTest::keyClick(end->view(), Qt::Key_Return);
        QCOMPARE(state.RangeLast, 499);
        QCOMPARE(grid()->rows(), 500);

        // From the last entry, index 498, Up moves to index 497, issue 498, and RangeLast follows
        // at once.
        QTest::keyClick(end, Qt::Key_Up);
        QCOMPARE(end->currentText(), state.issueText(498));
        QCOMPARE(state.RangeLast, 498);
    }

    void refreshRereadsWithTheLineCount()
    {
        TestProgramFolder folder;
        registry().load(QStringLiteral("Form19"));
        pick("Combo1", 9);
        control<QLineEdit>("Text1")->setText(QStringLiteral("100"));
        // Refresh rereads the history with the line count in Text1. 100 lines give 99 draws and
        // 100 grid rows, the range starts again at 1 though 10 had been picked, and the nine
        // latest-draw boxes come out blank.
        click("刷新");
        const AppState &state = appState();
        QCOMPARE(state.DrawCount, 99);
        QCOMPARE(state.RangeFirst, 1);
        QCOMPARE(grid()->rows(), 100);
        QCOMPARE(latestDraw(), QStringList(9, QString()));
        // The range lists keep the issues of the load.
        QCOMPARE(control<QComboBox>("Combo1")->count(), 499);
    }

    void importReplacesTheTableButNotTheViews()
    {
        TestProgramFolder folder;
        folder.write(QStringLiteral("draws.txt"),
                     "2005001 1 2 3 4 5 6 7\r\n2005002 8 9 10 11 12 1 2\r\n2020003 31 32 33 34 35 11 12\r\n");
        registry().load(QStringLiteral("Form19"));
        QString title;
        QString filter;
        Dialogs::setFileHook([&](const Dialogs::FileRequest &request, bool) {
            title = request.title;
            filter = request.filter;
            return folder.file(QStringLiteral("draws.txt"));
        });
        // The hook takes the place of the open-file dialog. It records the title and filter the
        // form asks with and answers with the path of the draws file.
        click("daoru");
        QCOMPARE(title, QStringLiteral("Quenvar数据导入,只能从文本文件导入。例如： 2005001 1 2 3 4 5 6 7 中间只能有一个空格"));
        QCOMPARE(filter, QStringLiteral("All Files(*.txt)|*.txt"));

        const AppState &state = appState();
        QCOMPARE(state.DrawCount, 3);
        // After an import the main caption has thirty blanks before the title while the manager
        // caption keeps ten, matching BlanksAfterImport in the loader tests.
        QCOMPARE(mainCaption(), "第2020003期(总第3期)" + QString(30, u' ') + state.AppTitle + "1.2.0");
        QCOMPARE(manager()->windowTitle(), "彩票数据管理--第2020003期(总第3期)" + Blanks10 + state.AppTitle + "1.2.0");
        QCOMPARE(latestDraw(), (QStringList{"2020", "003", "31", "32", "33", "34", "35", "11", "12"}));
        // The grid and the lists still show the history file's draws.
        QCOMPARE(grid()->rows(), 500);
        QCOMPARE(control<QComboBox>("Combo1")->count(), 499);

        // An end whose issue is in the imported table shows the imported draws;
        // a start whose issue is not leaves the start where it was.
        pick("Combo2", 498);
        // Index 498 is issue 2020003, which is row 3 of the imported table. RangeLast therefore
        // becomes 3, and the grid shows the three imported draws with their numbers padded to two
        // digits.
        QCOMPARE(state.RangeLast, 3);
        QCOMPARE(grid()->rows(), 4);
        QCOMPARE(grid()->text(1, 1), QStringLiteral("01 02 03 04 05  + 06 07"));
        // Index 5 holds an issue that is not among the imported draws, so RangeFirst stays 1 and
        // Combo1 goes back to showing 2005001.
        pick("Combo1", 5);
        QCOMPARE(state.RangeFirst, 1);
        QCOMPARE(control<QComboBox>("Combo1")->currentText(), QStringLiteral("2005001"));

        // Closing and opening the window again reloads the history file.
        manager()->close();
        // Running the pending DeferredDelete events really deletes the closed window, so manager()
        // turns null and the next show builds a new window that reloads the history file.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!manager());
        registry().show(QStringLiteral("Form19"));
        QCOMPARE(state.DrawCount, 499);
        QCOMPARE(state.RangeLast, 499);
        QCOMPARE(mainCaption(), "第2020003期(总第499期)" + Blanks10 + state.AppTitle + "1.2.0");
    }

    void cancelledImportChangesNothing()
    {
        TestProgramFolder folder;
        registry().load(QStringLiteral("Form19"));
        AppState &state = appState();
        state.AppTitle = QStringLiteral("kept");
        const QString caption = mainCaption();
        // An empty path from the hook acts as a cancelled dialog: the draw count, AppTitle and
        // main caption all stay as they were.
        Dialogs::setFileHook([](const Dialogs::FileRequest &, bool) { return QString(); });
        click("daoru");
        QCOMPARE(state.AppTitle, QStringLiteral("kept"));
        QCOMPARE(state.DrawCount, 499);
        QCOMPARE(mainCaption(), caption);
    }

    void emptyHistory()
    {
        // Without a history file, loading gives zero draws, a header-only grid, empty range lists
        // and a caption with an empty issue. Refresh leaves it that way.
        TestProgramFolder folder(TestProgramFolder::WithoutHistory);
        registry().load(QStringLiteral("Form19"));
        QCOMPARE(appState().DrawCount, 0);
        QCOMPARE(appState().RangeLast, 0);
        QCOMPARE(grid()->rows(), 1);
        QCOMPARE(control<QComboBox>("Combo1")->count(), 0);
        QCOMPARE(control<QComboBox>("Combo1")->currentText(), QString());
        QCOMPARE(mainCaption(), "第期(总第0期)" + Blanks10 + appState().AppTitle + "1.2.0");
        click("刷新");
        QCOMPARE(grid()->rows(), 1);
    }

    void modifyDataOpensTheTextFile()
    {
        TestProgramFolder folder;
        registry().load(QStringLiteral("Form19"));
        m_opened.clear();
        click("modifydata");
        // modifydata asks the desktop to open temp/data_dlt.txt in the program folder as a file
        // URL, which openUrl records.
        QCOMPARE(m_opened, (QList<QUrl>{QUrl::fromLocalFile(folder.file(QStringLiteral("temp/data_dlt.txt")))}));
    }

    void sizeText_data()
    {
        // Sizes below 1024 are written in bytes with "b". From 1024 they are whole k rounded down,
        // so 2047 is 1k. From 1048576 they are M, and 536870911 bytes already shows 512M. From
        // 536870912 they are G, so half a GiB reads 0.5G.
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("1023") << 1023 << "1023b";
        QTest::newRow("1024") << 1024 << "1k";
        QTest::newRow("2047") << 2047 << "1k";
        QTest::newRow("1 MiB") << 1048576 << "1M";
        QTest::newRow("1.5 MiB") << 1572864 << "1.5M";
        QTest::newRow("5 MiB") << 5 * 1048576 << "5M";
        QTest::newRow("just below 512 MiB") << 536870911 << "512M";
        QTest::newRow("512 MiB") << 536870912 << "0.5G";
        QTest::newRow("1 GiB") << 1073741824 << "1G";
    }
    void sizeText()
    {
        QFETCH(int, bytes);
        QFETCH(QString, text);
        QCOMPARE(Form19::SizeText(bytes), text);
    }

    void writeLog()
    {
        TestProgramFolder folder;
        registry().load(QStringLiteral("Form19"));
        // Entry i records i*1000 bytes, so the last entry, 39000 bytes, reads 38k, and each entry
        // gets the "> " prefix.
        for (int i = 0; i < 40; ++i)
            manager()->WriteLog(QStringLiteral("完成") + Form19::SizeText(i * 1000));
        auto *log = control<QListWidget>("lstOut");
        QCOMPARE(log->count(), 40);
        QCOMPARE(log->item(0)->text(), QStringLiteral("> 完成0b"));
        QCOMPARE(log->item(39)->text(), QStringLiteral("> 完成38k"));
    }

    // The online update replaces the history file and reloads it only after
    // a whole successful download; otherwise the file and the draws stay
    // and the log says why.
    void onlineUpdate_data()
    {
        // The body lists draws newest first. After a replacement, grid row 1 shows the oldest of
        // them, 2020004.
        const QByteArray history = "<?xml version=\"1.0\"?><xml>\r\n"
                                   "<row expect=\"2020006\" opencode=\"01,02,03,04,05,06,07\"/>\r\n"
                                   "<row expect=\"2020005\" opencode=\"08,09,10,11,12,01,02\"/>\r\n"
                                   "<row expect=\"2020004\" opencode=\"13,14,15,16,17,03,04\"/>\r\n";
        const QString size = QStringLiteral("文件大小为%1b (%1 bytes)").arg(history.size());
        const QString title = QStringLiteral("Quenvar超级大乐透版数据文件下载");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("sentBytes");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<int>("draws");
        QTest::newRow("new history") << 200 << history << -1
                                     << QStringList{title, "开始下载", "连接成功", size,
                                                    QStringLiteral("完成%1b").arg(history.size())}
                                     << 3;
        // A 404 logs "not downloadable" right after the start line with no connection line, and an
        // empty 200 reply logs zero size and then "no bytes". In the cut-off row the server sends
        // only 40 bytes of the body. None of these three rows touches the file or the 499 draws.
        QTest::newRow("not found") << 404 << QByteArray("<html>404</html>") << -1
                                   << QStringList{title, "开始下载", "不可下载文件"} << 499;
        QTest::newRow("empty") << 200 << QByteArray() << -1
                               << QStringList{title, "开始下载", "连接成功", "文件大小为0b (0 bytes)", "没有字节返回"}
                               << 499;
        QTest::newRow("cut off") << 200 << history << 40
                                 << QStringList{title, "开始下载", "连接成功", size, "不明错误"} << 499;
    }
    void onlineUpdate()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, sentBytes);
        QFETCH(QStringList, log);
        QFETCH(int, draws);
        TestProgramFolder folder;
        const QByteArray before = fileBytes(folder.file(QStringLiteral("temp/history_dlt.xml")));
        LoopbackHttpServer server;
        server.answer(QStringLiteral("/ssc/ht/lottery/history_dlt.xml"), {status, body, sentBytes});
        MakerSite::setServer(server.address());
        registry().load(QStringLiteral("Form19"));

        click("cmdBegin");
        // The download runs through the event loop, so QTRY_COMPARE polls until the log reaches
        // the expected length. The 50 ms wait then gives any extra line time to arrive before the
        // exact comparison.
        QTRY_COMPARE(logLines().size(), log.size());
        QTest::qWait(50);
        QCOMPARE(logLines(), log);
        QCOMPARE(appState().DrawCount, draws);
        QCOMPARE(grid()->rows(), draws + 1);
        // 499 is the shipped draw count, so any other count means the file was replaced. Only then
        // must cmdCancel be disabled and the progress label read 100%.
        const bool replaced = draws != 499;
        QCOMPARE(fileBytes(folder.file(QStringLiteral("temp/history_dlt.xml"))), replaced ? body : before);
        QCOMPARE(control<QPushButton>("cmdCancel")->isEnabled(), !replaced);
        if (replaced) {
            QCOMPARE(control<QLabel>("lblProg")->text(), QStringLiteral("100% of %1b").arg(body.size()));
            QCOMPARE(grid()->text(1, 0), QStringLiteral("2020004"));
            QCOMPARE(latestDraw().first(), QStringLiteral("2020"));
        }
    }

    void cancelledUpdate()
    {
        TestProgramFolder folder;
        const QByteArray before = fileBytes(folder.file(QStringLiteral("temp/history_dlt.xml")));
        LoopbackHttpServer server;
        // The reply stops after 1500 of its 3000 bytes, so progress waits at 50%. SizeText rounds
        // 3000 bytes down to "2k".
        server.answer(QStringLiteral("/ssc/ht/lottery/history_dlt.xml"), {200, QByteArray(3000, 'x'), 1500, true});
        MakerSite::setServer(server.address());
        registry().load(QStringLiteral("Form19"));

        click("cmdBegin");
        QTRY_COMPARE(control<QLabel>("lblProg")->text(), QStringLiteral("50% of 2k"));
        click("cmdCancel");
        // Cancel logs its line at once. Five lines still stand after the wait, so no later error
        // line follows, and the file and draws are untouched.
        QCOMPARE(logLines().last(), QStringLiteral("取消下载"));
        QTest::qWait(50);
        QCOMPARE(logLines().size(), 5);
        QCOMPARE(fileBytes(folder.file(QStringLiteral("temp/history_dlt.xml"))), before);
        QCOMPARE(appState().DrawCount, 499);
    }

    void withoutServerNothingIsFetched()
    {
        TestProgramFolder folder;
        // With no server address the update logs its title and the not-downloadable line straight
        // away and sends no request.
        MakerSite::setServer(QString());
        registry().load(QStringLiteral("Form19"));
        click("cmdBegin");
        QCOMPARE(logLines(), (QStringList{QStringLiteral("Quenvar超级大乐透版数据文件下载"), QStringLiteral("不可下载文件")}));
        QCOMPARE(appState().DrawCount, 499);
    }

    void resultsPageOpensInTheBrowser()
    {
        TestProgramFolder folder;
        MakerSite::setServer(QStringLiteral("http://127.0.0.1:8080"));
        RecordingProgramStarter starter;
        registry().load(QStringLiteral("Form19"));
        // The action is found by its object name. Triggering it must start the browser on the
        // server address joined to the results page path, as RecordingProgramStarter records.
        manager()->findChild<QAction *>(QStringLiteral("Quenvar网开奖数据"))->trigger();
        QCOMPARE(starter.opened, QStringList{QStringLiteral("http://127.0.0.1:8080/DATA/dlt/showdata.asp")});
    }

private:
    // Filled by openUrl. A test clears it before clicking, since earlier work may already have
    // opened URLs.
    QList<QUrl> m_opened;
};

// QTEST_MAIN builds a QApplication, which the widgets in these tests need.
QTEST_MAIN(Form19Test)
#include "Form19_test.moc"
