#include "platform/Dialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Unloads the window as soon as a dialog runs, as the main window's exit
// does when the desktop ends the session.
void unloadOnceADialogRuns(const QString &name)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, name] {
        if (!QApplication::activeModalWidget())
            return;
        timer->stop();
        timer->deleteLater();
        WindowRegistry::instance().unload(name);
    });
    timer->start();
}
}

class WindowRegistryTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        WindowRegistry::instance().registerWindow(QStringLiteral("Owner"), [] { return new QWidget; });
    }

    // Every window opens centred on the screen, within its available area:
    // content larger than that scrolls. Content that grows later scrolls
    // too; the window keeps its size.
    void windowsOpenCentredWithinTheScreen_data()
    {
        QTest::addColumn<QSize>("content");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("small") << QSize(300, 200) << false;
        QTest::newRow("larger than the screen") << QSize(3000, 2000) << true;
    }
    void windowsOpenCentredWithinTheScreen()
    {
        QFETCH(QSize, content);
        QFETCH(bool, scrolls);
        WindowRegistry &registry = WindowRegistry::instance();
        registry.registerWindow(QStringLiteral("Sized"), [content] {
            auto *window = new QWidget;
            auto *box = new QLabel(QStringLiteral("box"));
            box->setObjectName(QStringLiteral("box"));
            box->setMinimumSize(content);
            (new QVBoxLayout(window))->addWidget(box);
            return window;
        });
        QWidget *window = registry.show(QStringLiteral("Sized"));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect available = window->screen()->availableGeometry();
        QVERIFY(available.contains(window->frameGeometry()));
        QVERIFY((window->frameGeometry().center() - available.center()).manhattanLength() <= 1);
        auto *area = window->findChild<QScrollArea *>();
        QVERIFY(area);
        QCOMPARE(area->horizontalScrollBar()->maximum() > 0, scrolls);
        QCOMPARE(area->verticalScrollBar()->maximum() > 0, scrolls);
        QVERIFY(window->findChild<QLabel *>(QStringLiteral("box"))->isVisible());

        const QSize size = window->size();
        window->findChild<QLabel *>(QStringLiteral("box"))->setMinimumSize(content + QSize(500, 500));
        QTest::qWait(20);
        QCOMPARE(window->size(), size);
        QVERIFY(area->horizontalScrollBar()->maximum() > 0);
        registry.unload(QStringLiteral("Sized"));
    }

    // A name that no window registered is a programming error: the test
    // programs stop there (run in a child, which it ends); where it is not
    // fatal it is logged and no window opens.
    void unknownNameStopsTheTests()
    {
        if (qEnvironmentVariableIsSet("OPEN_UNKNOWN_WINDOW")) {
            WindowRegistry::instance().show(QStringLiteral("NoSuchWindow"));
            QFAIL("went on past an unknown window name");
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("OPEN_UNKNOWN_WINDOW"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("platform_WindowRegistry_test"), QStringLiteral("unknownNameStopsTheTests")});
        QVERIFY(child.waitForFinished(30'000));
        const QByteArray output = child.readAll();
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(output.contains("No window is registered as \"NoSuchWindow\""), output.constData());
    }
    void unknownNameOpensNothingInARelease()
    {
        WindowRegistry &registry = WindowRegistry::instance();
        const QWidgetList before = QApplication::topLevelWidgets();
        WindowRegistry::setUnknownNamesFatal(false);
        QTest::ignoreMessage(QtWarningMsg, "No window is registered as \"NoSuchWindow\": nothing opens");
        QWidget *shown = registry.show(QStringLiteral("NoSuchWindow"));
        WindowRegistry::setUnknownNamesFatal(true);
        QVERIFY(!shown);
        QVERIFY(!registry.loadedNames().contains(QStringLiteral("NoSuchWindow")));
        QCOMPARE(QApplication::topLevelWidgets(), before);
    }

    // The dialog lies on the stack of the code that waits for it: the
    // unload closes it, and the window stays until that code has returned.
    void unloadUnderARunningDialog_data()
    {
        QTest::addColumn<bool>("fileDialog");
        QTest::newRow("open-file dialog") << true;
        QTest::newRow("message box") << false;
    }
    void unloadUnderARunningDialog()
    {
        QFETCH(bool, fileDialog);
        WindowRegistry &registry = WindowRegistry::instance();
        QPointer<QWidget> window = registry.show(QStringLiteral("Owner"));
        unloadOnceADialogRuns(QStringLiteral("Owner"));
        if (fileDialog)
            QCOMPARE(Dialogs::openFileName(window, {QStringLiteral("导入"), QStringLiteral("All Files|*.txt"), {}}),
                     QString());
        else {
            // The real box, which the unload closes.
            MessageBoxes &testBoxes = MessageBoxes::current();
            MessageBoxes::replace(nullptr);
            MessageBoxes::current().inform(window, QString(), QStringLiteral("text"));
            MessageBoxes::replace(&testBoxes);
        }

        QVERIFY(window);
        QVERIFY(!window->isVisible());
        QVERIFY(!registry.loaded(QStringLiteral("Owner")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(registry.show(QStringLiteral("Owner")));
        registry.unload(QStringLiteral("Owner"));
    }

    // The main window's exit unloads a window whose code waits in a dialog
    // and quits at once: the window is freed after the loop, not leaked.
    void quitWhileAWindowWaitsInADialog()
    {
        WindowRegistry &registry = WindowRegistry::instance();
        QPointer<QWidget> window;
        QTimer::singleShot(0, [&] {
            window = registry.show(QStringLiteral("Owner"));
            auto *closer = new QTimer;
            closer->setInterval(10);
            QObject::connect(closer, &QTimer::timeout, [closer, &registry] {
                if (!QApplication::activeModalWidget())
                    return;
                closer->stop();
                closer->deleteLater();
                registry.unload(QStringLiteral("Owner"));
                QCoreApplication::quit();
            });
            closer->start();
            Dialogs::openFileName(window, {QStringLiteral("导入"), QStringLiteral("All Files|*.txt"), {}});
        });
        QCOMPARE(runProgramLoop(), 0);
        QVERIFY(!window);
        QVERIFY(!registry.loaded(QStringLiteral("Owner")));
    }
};

QTEST_MAIN(WindowRegistryTest)
#include "WindowRegistry_test.moc"
