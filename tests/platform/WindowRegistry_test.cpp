#include "platform/Dialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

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
        else
            MessageBoxes::current().inform(window, QString(), QStringLiteral("text"));

        QVERIFY(window);
        QVERIFY(!window->isVisible());
        QVERIFY(!registry.loaded(QStringLiteral("Owner")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(registry.show(QStringLiteral("Owner")));
        registry.unload(QStringLiteral("Owner"));
    }
};

QTEST_MAIN(WindowRegistryTest)
#include "WindowRegistry_test.moc"
