/*
 * Runs Downloader against a loopback HTTP server and a temporary target folder that already holds
 * a "live" file. EventLog records every signal except progress, in order, and counts the ending
 * ones. Each test waits for an end, waits a little longer, and then checks four things: the
 * sequence, that exactly one end came, what the live file holds, and that no other file is left in
 * the folder. A last test checks the failure texts.
 */
#include "platform/Downloader.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The events of one download, in order, without the progress reports.
struct EventLog
{
    // Every ending signal goes through end(), so the tests can wait on the count and then check
    // that it stays at one.
    explicit EventLog(Downloader &dl)
    {
        QObject::connect(&dl, &Downloader::DownloadStarted, [this] { events << "started"; });
        QObject::connect(&dl, &Downloader::DownloadConnected, [this] { events << "connected"; });
        QObject::connect(&dl, &Downloader::DownloadSize, [this](qint64 n) { events << QStringLiteral("size %1").arg(n); });
        // Progress is kept only as its latest fraction. The tests need only the final value, and
        // the full stream would make the event list depend on chunk timing.
        QObject::connect(&dl, &Downloader::DownloadProgress, [this](double fraction, qint64, qint64) { lastFraction = fraction; });
        QObject::connect(&dl, &Downloader::DownloadComplete, [this](qint64 n) { end(QStringLiteral("complete %1").arg(n)); });
        QObject::connect(&dl, &Downloader::DownloadFailed, [this](int code) { end(QStringLiteral("failed %1").arg(code)); });
        QObject::connect(&dl, &Downloader::DownloadCancelled, [this] { end(QStringLiteral("cancelled")); });
    }
    void end(const QString &event)
    {
        events << event;
        ++ends;
    }
    QStringList events;
    // -1 stays when no progress report ever arrives.
    double lastFraction = -1;
    int ends = 0;
};

// What the target file holds before a download; comparing against it afterwards shows whether the
// file was replaced.
const QByteArray liveText = "the draw history in use\r\n";

// The file in use in the target folder before the download.
QString writeLiveFile(const QTemporaryDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    // If the file cannot be opened the path is still returned, and the later byte comparison fails
    // instead.
    if (file.open(QIODevice::WriteOnly))
        file.write(liveText);
    return path;
}
}

class DownloaderTest : public QObject
{
    Q_OBJECT
private slots:
    // Only a whole body with a success status replaces the live file; every
    // failure leaves it as it was and leaves no temporary file behind.
    void replacesTheFileOnlyAfterAWholeSuccessfulTransfer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // -1 in every row that sends the whole body; the cut row gives 10.
        QTest::addColumn<int>("sentBytes");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("replaced");
        const QByteArray body = "<xml>\r\n<row expect=\"2020004\"/>\r\n";
        // The size event carries the body length, so the expected text is built from it.
        const QString size = QStringLiteral("size %1").arg(body.size());
        QTest::newRow("good file") << 200 << body << -1
                                   << QStringList{"started", "connected", size, QStringLiteral("complete %1").arg(body.size())}
                                   << true;
        // An error status ends right after "started" with code 1: no "connected" and no size.
        QTest::newRow("not found page") << 404 << QByteArray("<html>404</html>") << -1
                                        << QStringList{"started", "failed 1"} << false;
        QTest::newRow("server error") << 500 << QByteArray("oops") << -1
                                      << QStringList{"started", "failed 1"} << false;
        // An empty 200 response still connects and reports size 0, then fails with code 3.
        QTest::newRow("empty body") << 200 << QByteArray() << -1
                                    << QStringList{"started", "connected", "size 0", "failed 3"} << false;
        // The size is announced in full before the transfer breaks, and the failure code is 99.
        QTest::newRow("cut mid-body") << 200 << body << 10
                                      << QStringList{"started", "connected", size, "failed 99"} << false;
    }
    void replacesTheFileOnlyAfterAWholeSuccessfulTransfer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, sentBytes);
        QFETCH(QStringList, events);
        QFETCH(bool, replaced);

        LoopbackHttpServer server;
        server.answer(QStringLiteral("/ssc/ht/lottery/history_dlt.xml"), {status, body, sentBytes});
        QTemporaryDir folder;
        const QString live = writeLiveFile(folder, QStringLiteral("history_dlt.xml"));

        Downloader dl;
        EventLog log(dl);
        dl.DownloadUrl = server.url(QStringLiteral("/ssc/ht/lottery/history_dlt.xml"));
        dl.DownloadFolder = folder.path();
        dl.StartDownload();
        // Waits up to 10 s for the first end report.
        QTRY_COMPARE_WITH_TIMEOUT(log.ends, 1, 10000);
        // The short pause gives a late second end signal time to arrive before ends is checked.
        QTest::qWait(50); // no second end report follows

        QCOMPARE(log.events, events);
        QCOMPARE(log.ends, 1);
        QVERIFY(!dl.isBusy());
        // Only the good row changes the file; every failure must leave liveText byte for byte.
        QCOMPARE(fileBytes(live), replaced ? body : liveText);
        if (replaced)
            QCOMPARE(log.lastFraction, 1.0);
        // QDir::Hidden makes hidden temporary files count too, so a leftover partial download
        // would show up here.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("history_dlt.xml")});
    }

    void cancelKeepsTheLiveFile()
    {
        LoopbackHttpServer server;
        server.answer(QStringLiteral("/dlt/pmd.txt"), {200, QByteArray(4000, 'x'), 1000, true});
        QTemporaryDir folder;
        const QString live = writeLiveFile(folder, QStringLiteral("pmd.txt"));

        Downloader dl;
        EventLog log(dl);
        // Cancels from inside the progress signal once 1000 bytes have arrived. dl is the
        // connection's context, so the connection goes away with the downloader.
        connect(&dl, &Downloader::DownloadProgress, &dl, [&dl](double, qint64 received, qint64) {
            if (received >= 1000)
                dl.CancelDownload();
        });
        dl.DownloadUrl = server.url(QStringLiteral("/dlt/pmd.txt"));
        dl.DownloadFolder = folder.path();
        dl.StartDownload();
        QTRY_COMPARE_WITH_TIMEOUT(log.ends, 1, 10000);
        QTest::qWait(50);

        QCOMPARE(log.events, (QStringList{"started", "connected", "size 4000", "cancelled"}));
        QCOMPARE(log.ends, 1);
        // 1000 of 4000 bytes gives 0.25; a larger value would mean progress kept arriving after
        // the cancel.
        QCOMPARE(log.lastFraction, 0.25);
        QCOMPARE(fileBytes(live), liveText);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("pmd.txt")});
    }

    void failsWithoutServerOrWritableFolder()
    {
        QTemporaryDir folder;
        QUrl refused;
        {
            // The inner scope destroys the server, so the URL points at a port no one listens on
            // and the connection is refused.
            LoopbackHttpServer closed; // its port is free again once it is gone
            refused = closed.url(QStringLiteral("/dlt/ver.txt"));
        }
        Downloader dl;
        EventLog log(dl);
        dl.DownloadUrl = refused;
        dl.DownloadFolder = folder.path();
        dl.StartDownload();
        QTRY_COMPARE_WITH_TIMEOUT(log.ends, 1, 10000);
        // A refused connection fails with code 1 before any "connected".
        QCOMPARE(log.events, (QStringList{"started", "failed 1"}));

        // A target folder that is a file cannot take the download.
        LoopbackHttpServer server;
        server.serve(QStringLiteral("/dlt/ver.txt"), "1.2.1");
        const QString notAFolder = folder.filePath(QStringLiteral("plain"));
        QFile plain(notAFolder);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // Only the event list is cleared; ends keeps counting, so the second download's end makes
        // it 2.
        log.events.clear();
        dl.DownloadUrl = server.url(QStringLiteral("/dlt/ver.txt"));
        dl.DownloadFolder = notAFolder;
        dl.StartDownload();
        QTRY_COMPARE_WITH_TIMEOUT(log.ends, 2, 10000);
        QCOMPARE(log.events, (QStringList{"started", "failed 4"}));
        // The folder check fails before any request reaches the server.
        QVERIFY(server.requestedPaths().isEmpty());
    }

    void failureTexts()
    {
        QCOMPARE(Downloader::failureText(Downloader::NotDownloadable), QStringLiteral("不可下载文件"));
        QCOMPARE(Downloader::failureText(Downloader::Redirected), QStringLiteral("重定向"));
        QCOMPARE(Downloader::failureText(Downloader::NoBytes), QStringLiteral("没有字节返回"));
        QCOMPARE(Downloader::failureText(Downloader::SaveError), QStringLiteral("文件保存错误"));
        QCOMPARE(Downloader::failureText(Downloader::Unknown), QStringLiteral("不明错误"));
        // A code outside the named set gives an empty text.
        QCOMPARE(Downloader::failureText(5), QString());
    }
};

QTEST_GUILESS_MAIN(DownloaderTest)
#include "Downloader_test.moc"
