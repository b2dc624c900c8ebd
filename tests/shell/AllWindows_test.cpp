// Every analysis and probe window of the catalogue, opened on histories of
// every shape and worked through all its controls: a net for reads outside
// the history, its rows and its numbers. Run it in the sanitizer build too.
#include "history/AppState.h"
#include "platform/WindowRegistry.h"
#include "support/AnalysisTestHelpers.h"
#include "support/CatalogueFolder.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/RecordingDesktop.h"
#include "support/ShippedHistory.h"
#include "support/WindowViews.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>
#include <memory>

namespace {

enum class Shape { Made, ShippedNarrowed, ShippedWhole, Malformed };

}

Q_DECLARE_METATYPE(Shape)

namespace {

// Varied draws with rows a damaged history file or an import can hold:
// all zeros, repeated numbers, front numbers above 35 and back numbers
// above 12, negative, fractional and huge numbers, empty rows; the newest
// draw too is out of range.
HistoryTable malformedHistory()
{
    QList<QList<int>> rows;
    for (int r = 1; r <= 45; ++r)
        rows << QList<int>{1 + r % 7, 8 + r % 5, 15 + r % 4, 22 + r % 3, 30 + r % 6, 1 + r % 12, 12};
    rows[1] = {0, 0, 0, 0, 0, 0, 0};
    rows[9] = {5, 5, 5, 5, 5, 3, 3};
    rows[19] = {36, 40, 99, 1, 2, 13, 99};
    rows[29] = {};
    rows[43] = {};
    rows[44] = {7, 12, 35, 41, 60, 12, 15};
    HistoryTable table = tableOfRows(rows);
    const double odd[] = {-5, 2.5, -1, 17, 35.4, -12, 0.5};
    const double huge[] = {99999999999, 1e300, 99999999999, -99999999999, 3, 99999999999, -1e300};
    for (int c = 1; c < HistoryTable::Columns; ++c) {
        table.set(25, c, odd[c - 1]);
        table.set(40, c, odd[c - 1]);
        table.set(35, c, huge[c - 1]);
        table.set(42, c, huge[c - 1]);
    }
    table.set(45, 5, 99999999999);
    return table;
}

void useShape(Shape shape, int draws)
{
    switch (shape) {
    case Shape::Made:
        useHistoryOfSize(draws);
        break;
    case Shape::ShippedNarrowed:
        useShippedHistory(101, 480);
        break;
    case Shape::ShippedWhole:
        useHistory(shippedHistory().table);
        break;
    case Shape::Malformed:
        useHistory(malformedHistory());
        break;
    }
}

}

class AllWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_catalogue = std::make_unique<CatalogueFolder>();
        QVERIFY(!analysisAndProbeWindows().isEmpty());
    }
    void cleanup() { unloadAllWindows(); }
    void cleanupTestCase() { m_catalogue.reset(); }

    void everyControlOnEveryHistory_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("presses");
        struct History
        {
            const char *name;
            Shape shape;
            int draws;
        };
        const History histories[] = {
            {"empty", Shape::Made, 0},           {"one draw", Shape::Made, 1},
            {"21 draws", Shape::Made, 21},       {"39 draws", Shape::Made, 39},
            {"40 draws", Shape::Made, 40},       {"41 draws", Shape::Made, 41},
            {"malformed", Shape::Malformed, 0},  {"shipped 101..480", Shape::ShippedNarrowed, 0},
            {"shipped whole", Shape::ShippedWhole, 0},
        };
        for (const QString &window : analysisAndProbeWindows())
            for (const History &history : histories) {
                // The arrows pass every bound of the short histories; on the
                // long ones a few presses each way do.
                const int presses = history.shape == Shape::Made || history.shape == Shape::Malformed ? 45 : 4;
                QTest::addRow("%s %s", qPrintable(window), history.name)
                    << window << history.shape << history.draws << presses;
            }
    }
    void everyControlOnEveryHistory()
    {
        QFETCH(QString, window);
        QFETCH(Shape, shape);
        QFETCH(int, draws);
        QFETCH(int, presses);
        useShape(shape, draws);
        RecordingMessageBoxes boxes;
        RecordingProgramStarter starter;
        WindowRegistry &registry = WindowRegistry::instance();
        const QPointer<QWidget> shown = registry.show(window);
        QVERIFY(shown);

        exerciseEveryControl(*shown, presses);
        QVERIFY(shown);
        QCOMPARE(registry.loaded(window), shown.data());

        // Last, its close button, where it has one.
        for (QAbstractButton *button : shown->findChildren<QAbstractButton *>())
            if (button->text() == QStringLiteral("关闭") && button->isVisible()) {
                button->click();
                break;
            }
    }

private:
    std::unique_ptr<CatalogueFolder> m_catalogue;
};

QTEST_MAIN(AllWindowsTest)
#include "AllWindows_test.moc"
