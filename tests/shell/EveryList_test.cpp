// Every list of every window of the catalogue, on each of its views, on the
// shipped history: a list that shows one of its entries has it as its
// current entry, and a wheel turned over a list while the focus is elsewhere
// leaves it as it is.
#include "platform/WindowRegistry.h"
#include "support/AnalysisTestHelpers.h"
#include "support/CatalogueFolder.h"
#include "support/Controls.h"
#include "support/ShownOnShippedHistory.h"
#include "support/WindowViews.h"

#include <QComboBox>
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
    void initTestCase() { m_catalogue = std::make_unique<CatalogueFolder>(); }
    void cleanup() { CatalogueFolder::reset(); }
    void cleanupTestCase() { m_catalogue.reset(); }

    void aListChangesOnlyByAPick_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : WindowRegistry::instance().registeredNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void aListChangesOnlyByAPick()
    {
        QFETCH(QString, window);
        const ShownOnShippedHistory opened(window);
        QWidget *shown = opened.window;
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
    std::unique_ptr<CatalogueFolder> m_catalogue;
};

QTEST_MAIN(EveryListTest)
#include "EveryList_test.moc"
