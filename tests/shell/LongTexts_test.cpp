// Every window of the catalogue, on each of its views: every one-line text
// box, the typing boxes of its lists included, holds a text of 40,000
// characters whole, set by the program or pasted in by the user.
#include "history/AppState.h"
#include "platform/WindowRegistry.h"
#include "shell/ParameterRows.h"
#include "shell/WindowCatalog.h"
#include "support/AnalysisTestHelpers.h"
#include "support/RecordingDesktop.h"
#include "support/TestProgramFolder.h"
#include "support/WindowViews.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTest>
#include <memory>

namespace {

const QString LongText = QStringLiteral("01 02 03:0-3;").repeated(3077).left(40000);

// How the box keeps the long text when it is set and when it is pasted; the
// box gets its own text back after, and the window sees none of it.
QStringList cuts(QLineEdit &box)
{
    const QSignalBlocker quiet(&box);
    const QString before = box.text();
    QStringList found;
    box.setText(LongText);
    if (box.text() != LongText)
        found << QStringLiteral("set: %1 characters kept").arg(box.text().size());
    box.clear();
    box.insert(LongText);
    if (box.text() != LongText)
        found << QStringLiteral("pasted: %1 characters kept").arg(box.text().size());
    box.setText(before);
    return found;
}

QString boxName(const QLineEdit &box)
{
    if (!box.objectName().isEmpty())
        return box.objectName();
    // A list's typing box goes by the list's name.
    return box.parentWidget() ? box.parentWidget()->objectName() + QStringLiteral(" (its box)") : QString();
}

}

class LongTextsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<TestProgramFolder>();
        WindowCatalog::registerWindows();
        ParameterRows::readDatabase(appState());
    }
    void cleanup() { unloadAllWindows(); }
    void cleanupTestCase()
    {
        unloadAllWindows();
        m_folder.reset();
    }

    void everyBoxHoldsALongText_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : WindowRegistry::instance().registeredNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyBoxHoldsALongText()
    {
        QFETCH(QString, window);
        useShippedHistory();
        RecordingMessageBoxes boxes;
        RecordingProgramStarter starter;
        const QPointer<QWidget> shown = WindowRegistry::instance().show(window);
        QVERIFY(shown);
        QList<const QLineEdit *> seen;
        QStringList faults;
        visitEveryView(*shown, [&] {
            for (QLineEdit *box : shown->findChildren<QLineEdit *>()) {
                if (seen.contains(box))
                    continue;
                seen << box;
                for (const QString &cut : cuts(*box))
                    faults << boxName(*box) + QStringLiteral(": ") + cut;
            }
        });
        if (!faults.isEmpty())
            QFAIL(qPrintable(QStringLiteral("cut in %1:\n  %2").arg(window, faults.join(QStringLiteral("\n  ")))));
    }

private:
    std::unique_ptr<TestProgramFolder> m_folder;
};

QTEST_MAIN(LongTextsTest)
#include "LongTexts_test.moc"
