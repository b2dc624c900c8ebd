/*
 * Checks what StartupDownloads does at start against a loopback server set through
 * MakerSite::setServer: it fetches the ticker text and the version file through its two
 * downloaders, DL and DL1, which sit as named children of the window. A newer version brings a
 * question and then the start of the sj file, while failed fetches and an empty server address
 * leave the data files as they were.
 */
#include "platform/Downloader.h"
#include "platform/MakerSite.h"
#include "shell/StartupDownloads.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingDesktop.h"
#include "support/TestProgramFolder.h"

#include <QFile>
#include <QTest>
#include <QWidget>

class StartupDownloadsTest : public QObject
{
    Q_OBJECT
private slots:
    // The ticker text replaces data/pmd.txt and a newer version is offered.
    void fetchesTickerTextAndVersion()
    {
        TestProgramFolder folder;
        // A stale temp copy, so the test shows that data/pmd.txt gets the served bytes instead.
        folder.write(QStringLiteral("temp/pmd.txt"), "left from the last run");
        LoopbackHttpServer server;
        server.serve(QStringLiteral("/dlt/pmd.txt"), "\xD0\xC2\xCF\xFB\xCF\xA2"); // 新消息
        server.serve(QStringLiteral("/dlt/ver.txt"), "9.9.9");
        MakerSite::setServer(server.address());
        RecordingMessageBoxes boxes(true);
        RecordingProgramStarter starter;
        // The sj file must exist for the starter to record it being started.
        folder.write(QStringLiteral("sj"), "#!/bin/sh\n");

        QWidget window;
        StartupDownloads downloads(&window);
        downloads.start();
        QCOMPARE(window.findChild<QObject *>(QStringLiteral("DL")), downloads.DL);
        QCOMPARE(window.findChild<QObject *>(QStringLiteral("DL1")), downloads.DL1);
        // The downloads run asynchronously, so QTRY waits for the question and the file.
        QTRY_COMPARE(boxes.questions.size(), 1);
        QTRY_COMPARE(fileBytes(folder.file(QStringLiteral("data/pmd.txt"))), QByteArray("\xD0\xC2\xCF\xFB\xCF\xA2"));

        // Exactly two requests, one for each downloader.
        QCOMPARE(server.requestedPaths().size(), 2);
        QVERIFY(server.requestedPaths().contains(QStringLiteral("/dlt/pmd.txt")));
        QCOMPARE(fileBytes(folder.file(QStringLiteral("data/ver.txt"))), QByteArray("9.9.9"));
        QCOMPARE(starter.started, QStringList{folder.file(QStringLiteral("sj"))});
        QCOMPARE(starter.ended, 0);
    }

    // Failed downloads change nothing the program shows or checks.
    void failedDownloadsKeepTheFiles()
    {
        TestProgramFolder folder;
        // The files' contents before start, to compare against once both downloads have failed.
        const QByteArray shownTicker = fileBytes(folder.file(QStringLiteral("data/pmd.txt")));
        const QByteArray version = fileBytes(folder.file(QStringLiteral("data/ver.txt")));
        LoopbackHttpServer server;
        server.answer(QStringLiteral("/dlt/ver.txt"), {200, "9.9.9", 2});
        MakerSite::setServer(server.address());
        RecordingMessageBoxes boxes;

        QWidget window;
        StartupDownloads downloads(&window);
        int failures = 0;
        // Both downloaders report failure; the wait below needs both of them.
        for (auto *dl : {downloads.DL, downloads.DL1})
            connect(dl, &Downloader::DownloadFailed, this, [&failures] { ++failures; });
        downloads.start();
        QTRY_COMPARE(failures, 2);

        QCOMPARE(fileBytes(folder.file(QStringLiteral("data/pmd.txt"))), shownTicker);
        QCOMPARE(fileBytes(folder.file(QStringLiteral("data/ver.txt"))), version);
        QVERIFY(boxes.questions.isEmpty());
    }

    void nothingWithoutServer()
    {
        TestProgramFolder folder;
        folder.write(QStringLiteral("temp/pmd.txt"), "kept");
        // An empty address: start must not set either downloader going.
        MakerSite::setServer(QString());
        QWidget window;
        StartupDownloads downloads(&window);
        downloads.start();
        QVERIFY(!downloads.DL->isBusy());
        QVERIFY(!downloads.DL1->isBusy());
        QCOMPARE(fileBytes(folder.file(QStringLiteral("temp/pmd.txt"))), QByteArray("kept"));
    }
};

QTEST_MAIN(StartupDownloadsTest)
#include "StartupDownloads_test.moc"
