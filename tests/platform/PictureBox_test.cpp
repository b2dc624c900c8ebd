/*
 * Tests PictureBox, a chart surface whose drawing calls record items in scale units and whose
 * scene paints them, with labels and overlay marks, into the widget. setScale maps a scale
 * rectangle onto the widget's pixels with y growing either way, and each drawing call copies the
 * pen settings in force into its item. Named LabelSets hold numbered text elements, the scene
 * answers tool-tip queries for them, and mouse signals report the pointer in scale units. clipLine
 * and the palette are checked on their own.
 */
#include "platform/PictureBox.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QToolTip>
#include <QTest>

// addColumn and QFETCH need the optional line registered as a metatype.
Q_DECLARE_METATYPE(std::optional<QLineF>)

class PictureBoxTest : public QObject
{
    Q_OBJECT
private slots:
    void scaleMapsCornersBothWays_data()
    {
        QTest::addColumn<QRectF>("scale"); // left, top as x/y; right, bottom as the opposite corner
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("pixel");
        // y grows downward: a table chart's scale.
        const QRectF down(QPointF(0, 0), QPointF(25, 24));
        QTest::newRow("down top-left") << down << QPointF(0, 0) << QPointF(0, 0);
        // 25 x units over 300 pixels gives 12 per unit, and 24 y units over 200 gives about 8.33,
        // so 12.5, 12 lands at 150, 100.
        QTest::newRow("down bottom-right") << down << QPointF(25, 24) << QPointF(300, 200);
        QTest::newRow("down middle") << down << QPointF(12.5, 12) << QPointF(150, 100);
        // y grows upward: a line chart from 101 at the top to 49 at the bottom.
        const QRectF up(QPointF(1, 101), QPointF(149, 49));
        QTest::newRow("up top-left") << up << QPointF(1, 101) << QPointF(0, 0);
        QTest::newRow("up bottom-right") << up << QPointF(149, 49) << QPointF(300, 200);
        // x 75 is 74 of the 148 units from 1, half of 300; y 75 is 26 of the 52 units down from
        // 101, half of 200.
        QTest::newRow("up middle") << up << QPointF(75, 75) << QPointF(150, 100);
        // Points outside the scale map outside the widget rather than being clamped: y 36 is 65
        // units below 101, and 65 / 52 * 200 = 250.
        QTest::newRow("up below the bottom") << up << QPointF(1, 36) << QPointF(0, 250);
    }
    void scaleMapsCornersBothWays()
    {
        QFETCH(QRectF, scale);
        QFETCH(QPointF, point);
        QFETCH(QPointF, pixel);
        PictureBox box;
        box.resize(300, 200);
        box.setScale(scale.left(), scale.top(), scale.right(), scale.bottom());
        const QPointF mapped = box.toPixel(point);
        QVERIFY2(qAbs(mapped.x() - pixel.x()) < 1e-9 && qAbs(mapped.y() - pixel.y()) < 1e-9,
                 qPrintable(QStringLiteral("%1,%2").arg(mapped.x()).arg(mapped.y())));
    }

    void circlesStayRoundInHorizontalUnits()
    {
        PictureBox box;
        box.resize(300, 200);
        box.setScale(0, 0, 25, 24); // 12 px per x unit, 8.33 px per y unit
        box.setFillSolid(true);
        box.setFillColor(Qt::blue);
        // The item keeps the radius in x units, 0.4, not in pixels; pixelsPerUnitX reports the 12
        // pixels each of those units spans.
        box.circle({5.6, 3.5}, 0.4, Qt::blue);
        QCOMPARE(box.items().size(), size_t(1));
        QCOMPARE(box.items()[0].radius, 0.4);
        QVERIFY(box.items()[0].filled);
        QCOMPARE(box.pixelsPerUnitX(), 12.0);
    }

    void drawingRecordsThePenOfItsMoment()
    {
        PictureBox box;
        box.setScale(1, 10, 149, 0);
        box.setDotted(true);
        // Dotted, width 1 and black are in force here, so this line records them.
        box.line({1, 5}, {149, 5});
        box.setDotted(false);
        box.setDrawWidth(2);
        // An explicit colour overrides the pen colour for this item only; palette index 12 is red.
        box.line({0, 1}, {3, 2}, PictureBox::palette(12));
        box.box({5, 0}, {5.1, 25}, QColor(200, 200, 200), true);
        box.setForeColor(Qt::red);
        // Text without a colour takes the fore colour set just before it.
        box.text({2, 3}, QStringLiteral("和值"));
        const auto &items = box.items();
        QCOMPARE(items.size(), size_t(4));
        QVERIFY(items[0].dotted);
        QCOMPARE(items[0].width, 1);
        QCOMPARE(items[0].color, QColor(Qt::black));
        QVERIFY(!items[1].dotted);
        QCOMPARE(items[1].width, 2);
        QCOMPARE(items[1].color, QColor(255, 0, 0));
        QCOMPARE(items[2].kind, DrawItem::Box);
        QVERIFY(items[2].filled);
        QCOMPARE(items[3].text, QStringLiteral("和值"));
        QCOMPARE(items[3].color, QColor(Qt::red));
        box.clear();
        QVERIFY(box.items().empty());
    }

    void palette()
    {
        QCOMPARE(PictureBox::palette(0), QColor(0, 0, 0));
        QCOMPARE(PictureBox::palette(9), QColor(0, 0, 255));
        QCOMPARE(PictureBox::palette(12), QColor(255, 0, 0));
        QCOMPARE(PictureBox::palette(15), QColor(255, 255, 255));
        // Index 16, past the last entry 15, gives black, as index 0 does.
        QCOMPARE(PictureBox::palette(16), QColor(0, 0, 0));
    }

    void clipping_data()
    {
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<std::optional<QLineF>>("visible");
        QTest::newRow("inside") << QLineF(2, 2, 5, 5) << std::optional(QLineF(2, 2, 5, 5));
        QTest::newRow("crosses the left edge") << QLineF(-5, 5, 5, 5) << std::optional(QLineF(0, 5, 5, 5));
        QTest::newRow("crosses both edges") << QLineF(-10, 2, 20, 2) << std::optional(QLineF(0, 2, 10, 2));
        QTest::newRow("diagonal through a corner") << QLineF(-5, -5, 5, 5) << std::optional(QLineF(0, 0, 5, 5));
        // Both ends lie beyond x 10, so nothing is left.
        QTest::newRow("wholly outside") << QLineF(11, 0, 20, 9) << std::optional<QLineF>();
        QTest::newRow("far outside") << QLineF(0, 1e12, 10, 1e12) << std::optional<QLineF>();
        // A zero-length line inside is kept, not dropped.
        QTest::newRow("a point inside") << QLineF(3, 3, 3, 3) << std::optional(QLineF(3, 3, 3, 3));
    }
    void clipping()
    {
        QFETCH(QLineF, line);
        QFETCH(std::optional<QLineF>, visible);
        // The rectangle of a scale whose y grows upward comes in reversed.
        const auto clipped = clipLine(line, QRectF(QPointF(0, 10), QPointF(10, 0)));
        QCOMPARE(clipped.has_value(), visible.has_value());
        if (visible) {
            QVERIFY((clipped->p1() - visible->p1()).manhattanLength() < 1e-9);
            QVERIFY((clipped->p2() - visible->p2()).manhattanLength() < 1e-9);
        }
    }

    void pointsOutsideTheScaleAreKeptAndPaintSafely()
    {
        PictureBox box;
        box.resize(200, 100);
        box.setScale(1, 101, 149, 99);
        // This line reaches y 1e15, far outside a scale spanning 101 to 99. The item keeps that
        // value unchanged, and painting must still give an image.
        box.line({0, 100}, {3, 1e15});
        box.circle({-1e9, 5}, 0.4, Qt::blue);
        box.text({500, 500}, QStringLiteral("x"));
        box.labels(QStringLiteral("Label16")).create(1, 1);
        box.labels(QStringLiteral("Label16")).show(1, {1e300, -1e300}, QStringLiteral("far"));
        // Labels are not drawing items, so only the line, circle and text count.
        QCOMPARE(box.items().size(), size_t(3));
        QCOMPARE(box.items()[0].to, QPointF(3, 1e15));
        QVERIFY(!box.grab().isNull());
        // A scale without height maps nowhere and paints only the background.
        box.setScale(1, 5, 149, 5);
        QVERIFY(std::isnan(box.toPixel({1, 5}).x()));
        QVERIFY(!box.grab().isNull());
    }

    // The box shows the scene's picture pixel for pixel: drawing, labels
    // and marks, with the repeated guides laid rather than drawn.
    void showsTheScenesPicture()
    {
        PictureBox box;
        box.resize(321, 203);
        box.setScale(0, 30.4, 100, -0.6);
        for (int k = 0; k < 60; ++k) {
            box.setDrawWidth(1);
            box.setDotted(true);
            // k % 29 repeats guide rows, so the 60 passes lay several guides on the same rows,
            // between red segments at draw width 2.
            box.line({0, k % 29 + 0.4}, {100, k % 29 + 0.4}, QColor(235, 235, 235));
            box.setDrawWidth(2);
            box.setDotted(false);
            box.line({k * 1.5, double(k % 17)}, {k * 1.5 + 2, k % 29 + 0.4}, Qt::red);
        }
        box.labels(QStringLiteral("Label3")).create(1, 1);
        box.labels(QStringLiteral("Label3")).show(1, {40, 20}, QStringLiteral("12"));
        // The mark named Line1 is set to a visible vertical line at x 50 over the whole scale
        // height.
        OverlayMark &pick = box.scene().mark(QStringLiteral("Line1"));
        pick.from = {50, 0};
        pick.to = {50, 30};
        pick.visible = true;
        QImage drawn(box.size(), QImage::Format_RGB32);
        {
            QPainter painter(&drawn);
            box.scene().paint(painter);
        }
        // The scene painted into an image of the widget's size must equal the widget's own grab.
        QCOMPARE(box.grab().toImage().convertToFormat(QImage::Format_RGB32), drawn);
    }

    void labelSetsAddressElementsSafely()
    {
        PictureBox box;
        LabelSet &set = box.labels(QStringLiteral("Label12"));
        QVERIFY(set.has(0)); // the design element
        QVERIFY(!set.has(5));
        set.create(5, 7);
        QVERIFY(set.has(5) && set.has(7) && !set.has(8));
        // Showing an existing element sets its text and scale position and makes it visible.
        set.show(6, {3.4, 2.1}, QStringLiteral("92"));
        set.show(8, {3.4, 3.1}, QStringLiteral("skipped")); // no such element
        QVERIFY(!set.has(8));
        QCOMPARE(set.at(6)->text, QStringLiteral("92"));
        QCOMPARE(set.at(6)->position, QPointF(3.4, 2.1));
        QVERIFY(set.at(6)->visible);
        QVERIFY(!set.at(5)->visible);
        set.showRange(5, 7);
        // hideRange past the last element hides 6 and 7 and ignores the rest, while 5 stays shown
        // from showRange.
        set.hideRange(6, 100);
        QVERIFY(set.at(5)->visible && !set.at(6)->visible && !set.at(7)->visible);
        QCOMPARE(box.findLabels(QStringLiteral("Label12")), &set);
        // findLabels only looks sets up and gives nullptr for an unknown name, while labels gives
        // a set for any name.
        QCOMPARE(box.findLabels(QStringLiteral("Label13")), nullptr);
        box.hideAllLabels();
        QVERIFY(!set.at(5)->visible);
    }

    // A status bar reads the pointer in chart units.
    void mouseReportsScalePoints()
    {
        PictureBox box;
        box.resize(300, 200);
        box.setScale(1, 115, 149, -15);
        // The scale runs 1 to 149 across and 115 down to -15. Pixel 150, 100 is halfway both ways,
        // giving 75 and 50; pixel 0, 200 is the bottom-left corner, giving 1 and -15.
        QSignalSpy presses(&box, &PictureBox::mousePressed);
        QSignalSpy releases(&box, &PictureBox::mouseReleased);
        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(150, 100));
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(0, 200));
        QCOMPARE(presses.size(), 1);
        QCOMPARE(presses[0][0].toPointF(), QPointF(75, 50));
        QCOMPARE(presses[0][1].value<Qt::MouseButton>(), Qt::LeftButton);
        QCOMPARE(releases[0][0].toPointF(), QPointF(1, -15));
    }

    void aLabelShowsItsToolTipWhereItStands()
    {
        PictureBox box;
        box.resize(300, 200);
        box.setScale(0, 0, 300, 200);
        LabelSet &set = box.labels(QStringLiteral("Label19"));
        set.show(0, LabelPlace::inTwips({300, 150}), QStringLiteral("强弱(6,12,24)")); // pixel 20, 10
        set.at(0)->toolTip = QStringLiteral("RSI为强弱指标");
        // The label's area covers 24,14 but not 10,14 to its left or 24,60 below it.
        QCOMPARE(box.scene().toolTipAt({24, 14}), QStringLiteral("RSI为强弱指标"));
        QCOMPARE(box.scene().toolTipAt({10, 14}), QString());
        QCOMPARE(box.scene().toolTipAt({24, 60}), QString());

        // The pointer at rest over the label shows the tip.
        QHelpEvent rest(QEvent::ToolTip, QPoint(24, 14), box.mapToGlobal(QPoint(24, 14)));
        // A ToolTip help event at that point shows the tip through QToolTip.
        QApplication::sendEvent(&box, &rest);
        QCOMPARE(QToolTip::text(), QStringLiteral("RSI为强弱指标"));

        // A hidden label shows none.
        set.hide(0);
        QCOMPARE(box.scene().toolTipAt({24, 14}), QString());
    }

    void newElementsTakeTheSetsLook()
    {
        PictureBox box;
        LabelSet &set = box.labels(QStringLiteral("Label14"));
        set.bordered = true;
        set.color = QColor(192, 0, 192);
        set.create(1, 2);
        // Elements created after the set's bordered flag and colour are set take both.
        QVERIFY(set.at(1)->bordered);
        QCOMPARE(set.at(2)->color, QColor(192, 0, 192));
        // The design element, too, takes the look the window gives the set
        // after creating it, the font included.
        LabelSet &tail = box.labels(QStringLiteral("Label13"));
        QFont bold = box.font();
        bold.setBold(true);
        tail.font = bold;
        tail.color = Qt::white;
        tail.show(0, {5.6, 2.1}, QStringLiteral("2"));
        QCOMPARE(tail.at(0)->color, QColor(Qt::white));
        QVERIFY(tail.at(0)->font.bold());
    }
};

QTEST_MAIN(PictureBoxTest)
#include "PictureBox_test.moc"
