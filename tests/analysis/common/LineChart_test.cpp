/*
 * Exercises chartExtent and drawLineChart on small series built by the fixture. A chart covers the
 * rows from the current row minus the span up to the current row. Each row in the range gets a
 * point three units right of the one before, and every point but the current one gets a circle.
 * Consecutive points are joined, and the label of row r shows the value of row r + 1. The scale
 * pads the extent by default or takes a fixed extent for flat series, and a redraw clears what the
 * last draw left.
 */
#include "analysis/common/LineChart.h"
#include "platform/PictureBox.h"

#include <QTest>

namespace {
struct Fixture
{
    DrawSeries series;
    AnalysisRange range;
};
// Sizes the series to the value count and fills only rows from first on, so earlier rows stay
// unset as before a narrowed range.
Fixture fixture(const std::vector<double> &values, int first = 1)
{
    const int last = int(values.size());
    Fixture f{DrawSeries(last), {first, last, last}};
    for (int r = first; r <= last; ++r)
        f.series.set(r, values[size_t(r - 1)]);
    return f;
}

LineChartStyle labelled()
{
    LineChartStyle style;
    style.labelSet = QStringLiteral("Values");
    return style;
}

// The dotted flag only sorts lines: dotted lines are guides, solid ones are segments or extras.
std::vector<const DrawItem *> itemsOf(const PictureBox &box, DrawItem::Kind kind, bool dotted)
{
    std::vector<const DrawItem *> found;
    for (const DrawItem &item : box.items())
        if (item.kind == kind && (kind != DrawItem::Line || item.dotted == dotted))
            found.push_back(&item);
    return found;
}
}

class LineChartTest : public QObject
{
    Q_OBJECT
private slots:
    void extent_data()
    {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<int>("first");
        QTest::addColumn<double>("floor");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("minimum");
        QTest::newRow("spread") << std::vector<double>{90, 60, 120} << 1 << 1.0 << 120.0 << 60.0;
        // The floor 2 lifts the maximum above every value, while the minimum follows the values
        // down to 0.
        QTest::newRow("floor above every value") << std::vector<double>{1, 0, 1} << 1 << 2.0 << 2.0 << 0.0;
        // Here the single value 90 leaves both bounds at the floor.
        QTest::newRow("a single row keeps the floor") << std::vector<double>{90} << 1 << 1.0 << 1.0 << 1.0;
        // Row 1's 200 lies before the range starting at row 2 and does not raise the maximum.
        QTest::newRow("rows before the range are not scanned") << std::vector<double>{200, 90, 95} << 2 << 1.0
                                                                << 95.0 << 90.0;
    }
    void extent()
    {
        QFETCH(std::vector<double>, values);
        QFETCH(int, first);
        QFETCH(double, floor);
        QFETCH(double, maximum);
        QFETCH(double, minimum);
        const Fixture f = fixture(values, first);
        const ChartExtent e = chartExtent(f.series, f.range, 1, int(values.size()), floor);
        QCOMPARE(e.maximum, maximum);
        QCOMPARE(e.minimum, minimum);
    }

    void pointsSegmentsAndLabels()
    {
        const Fixture f = fixture({50, 60, 80, 70});
        PictureBox box;
        box.labels(QStringLiteral("Values")).create(1, 4);
        const LineChartResult result = drawLineChart(box, f.series, f.range, 2, labelled());
        QVERIFY(result.drawn);
        // Rows 2 .. 4: scale from 80 + 1 down to 60 - 1.
        QCOMPARE(box.scaleRect(), QRectF(QPointF(1, 59), QPointF(149, 81)));
        QCOMPARE(itemsOf(box, DrawItem::Line, true).size(), size_t(3)); // a guide per value shown
        const auto circles = itemsOf(box, DrawItem::Circle, false);
        QCOMPARE(circles.size(), size_t(2)); // the last point has no circle
        // Row 2, the first of the span, sits at x = 0 and row 3 at x = 3.
        QCOMPARE(circles[0]->from, QPointF(0, 60));
        QCOMPARE(circles[1]->from, QPointF(3, 80));
        QCOMPARE(circles[0]->radius, 0.4);
        QCOMPARE(circles[0]->color, QColor(0, 100, 255));
        const auto segments = itemsOf(box, DrawItem::Line, false);
        QCOMPARE(segments.size(), size_t(2));
        QCOMPARE(segments[1]->from, QPointF(3, 80));
        // The last segment runs from row 3 to the current row 4 at x = 6.
        QCOMPARE(segments[1]->to, QPointF(6, 70));
        QCOMPARE(segments[1]->width, 2);
        QCOMPARE(segments[1]->color, PictureBox::palette(12));
        // The label of row r carries the value of row r + 1 at its point.
        const LabelSet *labels = box.findLabels(QStringLiteral("Values"));
        // Row 1 lies outside the span, and row 4 has no next value, so both labels stay hidden.
        QVERIFY(!labels->at(1)->visible);
        QCOMPARE(labels->at(2)->text, QStringLiteral("80"));
        QCOMPARE(labels->at(2)->position, QPointF(3, 80));
        QCOMPARE(labels->at(3)->text, QStringLiteral("70"));
        QVERIFY(labels->at(3)->visible);
        QVERIFY(!labels->at(4)->visible);
    }

    void redrawStartsFromAClearedPicture()
    {
        const Fixture f = fixture({50, 60, 80, 70});
        PictureBox box;
        box.labels(QStringLiteral("Values")).create(1, 4);
        drawLineChart(box, f.series, f.range, 3, labelled());
        drawLineChart(box, f.series, f.range, 1, labelled());
        // Only the single circle of span 1 remains, for row 3; the span-3 chart left nothing
        // behind.
        QCOMPARE(itemsOf(box, DrawItem::Circle, false).size(), size_t(1));
        // Label 2 was shown by the wider chart and is hidden again.
        QVERIFY(!box.findLabels(QStringLiteral("Values"))->at(2)->visible);
        QVERIFY(box.findLabels(QStringLiteral("Values"))->at(3)->visible);
    }

    void spansWithoutPoints_data()
    {
        QTest::addColumn<int>("chartSpan");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("span 0: no point, no label") << 0 << true;
        // Span 4 from the current row 4 would start at row 0, before the series.
        QTest::newRow("span reaching before row 1") << 4 << false;
        QTest::newRow("negative span") << -1 << false;
    }
    void spansWithoutPoints()
    {
        QFETCH(int, chartSpan);
        QFETCH(bool, drawn);
        const Fixture f = fixture({50, 60, 80, 70});
        PictureBox box;
        LineChartStyle style = labelled();
        style.hiddenWhileDrawing = true;
        box.show();
        const LineChartResult result = drawLineChart(box, f.series, f.range, chartSpan, style);
        QCOMPARE(result.drawn, drawn);
        // hiddenWhileDrawing hides the box during the draw, and it shows again only when something
        // was drawn.
        QCOMPARE(box.isVisible(), drawn);
        QVERIFY(itemsOf(box, DrawItem::Circle, false).empty());
    }

    void equalValuesGiveTwoUnitsAroundThem()
    {
        const Fixture f = fixture({90, 90, 90});
        PictureBox box;
        drawLineChart(box, f.series, f.range, 2, LineChartStyle());
        // Equal values get a margin of one unit on each side: 89 .. 91.
        QCOMPARE(box.scaleRect(), QRectF(QPointF(1, 89), QPointF(149, 91)));
    }

    void flatChartsMayTakeAFixedExtent()
    {
        const Fixture f = fixture({3, 3, 3});
        PictureBox box;
        LineChartStyle style;
        style.flatExtent = ChartExtent{100, 1};
        style.flatMargin = 0;
        style.guideAtCurrent = false;
        const LineChartResult result = drawLineChart(box, f.series, f.range, 2, style);
        QCOMPARE(result.extent.maximum, 100.0);
        // The fixed extent 1 .. 100 replaces the flat 3 .. 3, and flatMargin 0 adds nothing.
        QCOMPARE(box.scaleRect(), QRectF(QPointF(1, 1), QPointF(149, 100)));
        // With guideAtCurrent off, rows 1 and 2 get guides and the current row 3 gets none.
        QCOMPARE(itemsOf(box, DrawItem::Line, true).size(), size_t(2)); // none at the current draw
    }

    void wholeNumberGuidesAndExtras()
    {
        const Fixture f = fixture({1, 3, 2});
        PictureBox box;
        LineChartStyle style;
        style.guides = LineChartStyle::Guides::AtWholeNumbers;
        style.extras = [](PictureBox &picture, const ChartExtent &e) {
            // Draws a solid line across at the midpoint of the extent, here (3 + 1) / 2 = 2.
            picture.line({1, (e.maximum + e.minimum) / 2}, {149, (e.maximum + e.minimum) / 2});
        };
        drawLineChart(box, f.series, f.range, 2, style);
        const auto guides = itemsOf(box, DrawItem::Line, true);
        // The values run 1 .. 3, so whole-number guides fall at 1, 2 and 3.
        QCOMPARE(guides.size(), size_t(3)); // 1, 2, 3
        QCOMPARE(guides[0]->from.y(), 1.0);
        QCOMPARE(guides[2]->from.y(), 3.0);
        const auto solid = itemsOf(box, DrawItem::Line, false);
        QCOMPARE(solid.front()->from.y(), 2.0); // the extra line comes before the points
        QCOMPARE(solid.front()->width, 1);
    }

    void rowsBeforeANarrowedRangeHaveNoPoints()
    {
        const Fixture f = fixture({50, 60, 80, 70}, 3);
        PictureBox box;
        drawLineChart(box, f.series, f.range, 3, LineChartStyle());
        const auto circles = itemsOf(box, DrawItem::Circle, false);
        QCOMPARE(circles.size(), size_t(1)); // row 3 only; rows 1 and 2 are outside
        // Row 3 is the first row in range, two rows after row 1, so x = 6; row 4 is current and
        // has no circle.
        QCOMPARE(circles[0]->from, QPointF(6, 80));
    }
};

QTEST_MAIN(LineChartTest)
#include "LineChart_test.moc"
