/*
 * Checks that drawTableChart takes its label looks and label-set names from the layout. It also
 * checks that the layout's resetLabelSets list limits which label sets are cleared before drawing.
 * The oneGroup layout has one title, one issue set and a single column group whose position,
 * colour, text and label set are functions of the row.
 */
#include "analysis/common/TableChart.h"
#include "support/AnalysisTestHelpers.h"

#include <QTest>

namespace {
// One column group over 30 draws: the disc stands in column row % 3.
TableChartLayout oneGroup()
{
    // Builds a fresh layout on each call, so a test can change its copy freely.
    TableChartLayout layout;
    layout.titleSet = QStringLiteral("Titles");
    layout.titles = {{QStringLiteral("期号"), 1, 1.1}};
    layout.titleLook = {.color = {192, 64, 0}};
    layout.issueSet = QStringLiteral("Issues");
    layout.groups.push_back({[](int row) { return std::optional(5.5 + row % 3); }, [](int) { return QColor(0, 0, 255); },
                             [](int row) { return QString::number(row % 3); },
                             [](int) { return QStringLiteral("Discs"); }});
    return layout;
}
}

class TableChartTest : public QObject
{
    Q_OBJECT
private slots:
    void looksAndRolesComeFromTheLayout()
    {
        PictureBox box;
        // The issue set exists before the draw, yet its labels come out with a default LabelLook's
        // font.
        box.labels(QStringLiteral("Issues")).create(1, 30); // created by the window with its own look
        // Returns true when the chart was drawn.
        QVERIFY(drawTableChart(box, oneGroup(), 30, 21, [](int row) { return QString::number(row); }));
        QCOMPARE(box.findLabels(QStringLiteral("Titles"))->at(1)->color, QColor(192, 64, 0));
        QCOMPARE(box.findLabels(QStringLiteral("Discs"))->at(1)->color, QColor(255, 255, 255));
        QCOMPARE(box.findLabels(QStringLiteral("Issues"))->at(30)->font, LabelLook().font);
        QCOMPARE(drawnItems(box, QStringLiteral("point")).size(), size_t(22));
        QCOMPARE(drawnItems(box, QStringLiteral("join")).size(), size_t(21));
        QCOMPARE(drawnItems(box, QStringLiteral("rule")).size(), size_t(26));
    }

    void resetsOnlyItsOwnSetsWhereTold()
    {
        PictureBox box;
        box.labels(QStringLiteral("Bounds")).create(1, 1);
        box.labels(QStringLiteral("Bounds")).show(1, {0, 0}, QStringLiteral("35"));
        TableChartLayout layout = oneGroup();
        // The list names only the chart's own sets, so the Bounds set made outside it survives the
        // draw.
        layout.resetLabelSets = {QStringLiteral("Titles"), QStringLiteral("Issues"), QStringLiteral("Discs")};
        drawTableChart(box, layout, 30, 21, [](int row) { return QString::number(row); });
        QCOMPARE(shownLabel(box, QStringLiteral("Bounds"), 1), QStringLiteral("35"));
        // Without the list every label set is reset, Bounds included.
        drawTableChart(box, oneGroup(), 30, 21, [](int row) { return QString::number(row); });
        QCOMPARE(shownLabel(box, QStringLiteral("Bounds"), 1), QStringLiteral("<hidden>"));
    }
};

QTEST_MAIN(TableChartTest)
#include "TableChart_test.moc"
