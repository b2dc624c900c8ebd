// Every list of every window of the catalogue, on each of its views, on the
// shipped history: a list that shows one of its entries has it as its
// current entry, and a wheel turned over a list while the focus is elsewhere
// leaves it as it is.
#include "history/AppState.h"
#include "platform/WindowRegistry.h"
#include "shell/ParameterRows.h"
#include "shell/WindowCatalog.h"
#include "support/AnalysisTestHelpers.h"
#include "support/Controls.h"
#include "support/RecordingDesktop.h"
#include "support/TestProgramFolder.h"
#include "support/WindowViews.h"

#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <memory>

namespace {
QString listName(const QComboBox &list)
{
    return list.objectName().isEmpty() ? QStringLiteral("a list without a name") : list.objectName();
}

// What a list shows: its text and its current entry.
QString shownBy(const QComboBox &list)
{
    return QStringLiteral("%1 (entry %2)").arg(list.currentText()).arg(list.currentIndex());
}
}

class EveryListTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<TestProgramFolder>();
        WindowCatalog::registerWindows();
        ParameterRows::readDatabase(appState());
    }
    void cleanup()
    {
        unloadAllWindows();
        WindowCatalog::registerWindows();
    }
    void cleanupTestCase()
    {
        unloadAllWindows();
        m_folder.reset();
    }

    void aListChangesOnlyByAPick_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : WindowRegistry::instance().registeredNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void aListChangesOnlyByAPick()
    {
        QFETCH(QString, window);
        useShippedHistory();
        RecordingMessageBoxes boxes;
        RecordingProgramStarter starter;
        const QPointer<QWidget> shown = WindowRegistry::instance().show(window);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QStringList faults;
        visitEveryView(*shown, [&] {
            for (QComboBox *list : reachable<QComboBox>(*shown)) {
                const int entry = list->findText(list->currentText());
                if (entry >= 0 && list->itemText(list->currentIndex()) != list->currentText())
                    faults << QStringLiteral("%1 shows its entry %2 but stands at %3")
                                  .arg(listName(*list))
                                  .arg(entry)
                                  .arg(list->currentIndex());
                list->clearFocus();
                for (const WheelTurn turn : {WheelTurn::TowardsUser, WheelTurn::AwayFromUser}) {
                    const QString before = shownBy(*list);
                    turnWheel(*list, turn);
                    if (shownBy(*list) != before)
                        faults << QStringLiteral("%1 went from %2 to %3 under a passing wheel")
                                      .arg(listName(*list), before, shownBy(*list));
                }
            }
        });
        faults.removeDuplicates();
        if (!faults.isEmpty())
            QFAIL(qPrintable(QStringLiteral("in %1:\n  %2").arg(window, faults.join(QStringLiteral("\n  ")))));
    }

private:
    std::unique_ptr<TestProgramFolder> m_folder;
};

QTEST_MAIN(EveryListTest)
#include "EveryList_test.moc"
