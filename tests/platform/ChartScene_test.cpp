#include "platform/ChartScene.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(DrawStyle)

namespace {

ChartScene &sized(ChartScene &scene, int width, int height)
{
    scene.setSize(QSizeF(width, height));
    return scene;
}

void setScale(ChartScene &scene, const QRectF &scale)
{
    scene.setScale(scale.left(), scale.top(), scale.right(), scale.bottom());
}

// Columns of a row of the image in which every pixel of rows y - 2 .. y + 2
// is background (white).
int gapColumns(const QImage &image, int y, int fromX, int toX)
{
    int gaps = 0;
    for (int x = fromX; x < toX; ++x) {
        bool blank = true;
        for (int row = y - 2; row <= y + 2; ++row)
            blank = blank && qGray(image.pixel(x, row)) > 200;
        gaps += blank;
    }
    return gaps;
}

int pixelsOf(const QImage &image, QRgb color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == color;
    return count;
}

int darkPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) < 128;
    return count;
}

}

class ChartSceneTest : public QObject
{
    Q_OBJECT
private slots:
    // A dashed or dotted pen wider than one pixel is recorded and drawn solid.
    void penStyles_data()
    {
        QTest::addColumn<DrawStyle>("style");
        QTest::addColumn<int>("width");
        QTest::addColumn<DrawStyle>("drawn");
        QTest::newRow("dash, width 2: solid") << DrawStyle::Dash << 2 << DrawStyle::Solid;
        QTest::newRow("dot, width 3: solid") << DrawStyle::Dot << 3 << DrawStyle::Solid;
        QTest::newRow("dash, width 1") << DrawStyle::Dash << 1 << DrawStyle::Dash;
        QTest::newRow("dot, width 1") << DrawStyle::Dot << 1 << DrawStyle::Dot;
        QTest::newRow("dash-dot, width 1") << DrawStyle::DashDot << 1 << DrawStyle::DashDot;
        QTest::newRow("solid, width 2") << DrawStyle::Solid << 2 << DrawStyle::Solid;
    }
    void penStyles()
    {
        QFETCH(DrawStyle, style);
        QFETCH(int, width);
        QFETCH(DrawStyle, drawn);
        ChartScene scene;
        sized(scene, 200, 20);
        scene.setDrawStyle(style);
        scene.setDrawWidth(width);
        scene.line({0, 10}, {200, 10}).role = QStringLiteral("guide");
        const DrawItem &item = scene.items().front();
        QCOMPARE(item.style, drawn);
        QCOMPARE(item.dotted, drawn == DrawStyle::Dot);
        QCOMPARE(item.width, width);
        QCOMPARE(item.role, QStringLiteral("guide"));
        // The pen itself keeps its style for the next thin line.
        QCOMPARE(scene.drawStyle(), style);
        const int gaps = gapColumns(scene.image(), 10, 20, 180);
        QVERIFY2(drawn == DrawStyle::Solid ? gaps == 0 : gaps > 10, qPrintable(QString::number(gaps)));
    }

    // Labels in boxes of a fixed size: an opaque one shows its back colour,
    // a bordered one also a frame, a transparent one neither.
    void labelLooks_data()
    {
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<bool>("bordered");
        QTest::addColumn<QColor>("inside");
        QTest::addColumn<bool>("frame");
        QTest::newRow("opaque") << true << false << QColor(100, 255, 100) << false;
        QTest::newRow("bordered") << false << true << QColor(100, 255, 100) << true;
        QTest::newRow("transparent") << false << false << QColor(Qt::white) << false;
    }
    void labelLooks()
    {
        QFETCH(bool, opaque);
        QFETCH(bool, bordered);
        QFETCH(QColor, inside);
        QFETCH(bool, frame);
        ChartScene scene;
        sized(scene, 100, 60);
        scene.setScale(0, 0, 10, 6);
        LabelSet &set = scene.labels(QStringLiteral("Label14"));
        set.opaque = opaque;
        set.bordered = bordered;
        set.back = QColor(100, 255, 100);
        set.boxTwips = QSizeF(300, 300); // 20 x 20 pixels
        set.create(1, 1);
        set.show(1, LabelPlace::inTwips({150, 150}), QString());
        const QImage image = scene.image();
        QCOMPARE(image.pixelColor(20, 20), inside);
        QCOMPARE(image.pixelColor(35, 20), QColor(Qt::white)); // beside the box
        QCOMPARE(qGray(image.pixel(10, 20)) < 100, frame);
        // Hidden, nothing of it shows.
        set.hide(1);
        QCOMPARE(scene.image().pixelColor(20, 20), QColor(Qt::white));
    }

    // A label placed in the scale stays where it was put when a later
    // drawing sets another scale; one placed in twips ignores every scale.
    void labelPlaces_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("xTwips");
        QTest::addColumn<bool>("yTwips");
        QTest::addColumn<QRectF>("laterScale");
        QTest::addColumn<QPointF>("pixel");
        const QRectF same(QPointF(0, 100), QPointF(100, 0));
        const QRectF other(QPointF(0, 0), QPointF(50, 50));
        QTest::newRow("scale") << QPointF(10, 50) << false << false << same << QPointF(20, 50);
        QTest::newRow("scale, then another scale") << QPointF(10, 50) << false << false << other << QPointF(20, 50);
        QTest::newRow("twips") << QPointF(300, 150) << true << true << other << QPointF(20, 10);
        QTest::newRow("x in twips, y in the scale") << QPointF(300, 25) << true << false << other << QPointF(20, 75);
    }
    void labelPlaces()
    {
        QFETCH(QPointF, at);
        QFETCH(bool, xTwips);
        QFETCH(bool, yTwips);
        QFETCH(QRectF, laterScale);
        QFETCH(QPointF, pixel);
        using Unit = LabelPlace::Unit;
        ChartScene scene;
        sized(scene, 200, 100);
        scene.setScale(0, 100, 100, 0);
        LabelSet &set = scene.labels(QStringLiteral("Label3"));
        set.show(0, {at, xTwips ? Unit::Twips : Unit::Scale, yTwips ? Unit::Twips : Unit::Scale},
                 QStringLiteral("35"));
        // The next drawing clears the picture and sets its scale.
        scene.clear();
        setScale(scene, laterScale);
        QCOMPARE(scene.labelPixel(*set.at(0)), pixel);
        // Moving the top edge in the new scale keeps the left edge in place.
        set.placeTop(0, 10);
        const double top = (10 - laterScale.top()) / (laterScale.bottom() - laterScale.top()) * 100;
        QCOMPARE(scene.labelPixel(*set.at(0)), QPointF(pixel.x(), top));
        QCOMPARE(set.at(0)->text, QStringLiteral("35"));
        QVERIFY(set.at(0)->visible);
    }

    // A label or a written text placed by its middle stands with that middle
    // at the x it was given, however wide its text or box, and keeps it
    // when its top is moved.
    void textsPlacedByTheirMiddle()
    {
        ChartScene scene;
        sized(scene, 200, 100);
        scene.setScale(0, 100, 100, 0);
        LabelSet &set = scene.labels(QStringLiteral("Label13"));
        set.create(1, 2);
        set.show(1, LabelPlace::middleAt({50, 50}), QStringLiteral("2020003"));
        const auto widthOf = [](const QFont &font, const QString &text) {
            return QFontMetricsF(font).boundingRect(QRectF(0, 0, 1, 1), Qt::AlignLeft | Qt::AlignTop, text).width();
        };
        const double width = widthOf(set.at(1)->font, QStringLiteral("2020003"));
        QCOMPARE(scene.labelPixel(*set.at(1)), QPointF(100 - width / 2, 50));
        set.placeTop(1, 20);
        QCOMPARE(scene.labelPixel(*set.at(1)), QPointF(100 - width / 2, 80));
        set.at(2)->boxTwips = QSizeF(300, 255);
        set.show(2, LabelPlace::middleAt({50, 50}), QStringLiteral("7"));
        QCOMPARE(scene.labelPixel(*set.at(2)).x(), 100 - 10.0);

        DrawItem &written = scene.text({25, 50}, QStringLiteral("2020003"));
        written.anchor = LabelPlace::Anchor::Middle;
        QCOMPARE(scene.textPixel(written), QPointF(50 - widthOf(written.font, written.text) / 2, 50));
        // Laid out where nothing is in the way, each stays there.
        for (const PlacedText &placed : scene.placedTexts())
            QCOMPARE(placed.at, placed.item ? scene.textPixel(*placed.item) : scene.labelPixel(*placed.label));
    }

    // Print writes at the text cursor in the fore colour, which a line drawn
    // in a colour of its own and a clear leave as they were, and moves the
    // cursor to the next line at the scale's left edge or past the text.
    void textCursorAfterAPrint_data()
    {
        QTest::addColumn<QRectF>("scale");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("sameLine");
        QTest::addColumn<QString>("shown");
        const QRectF down(QPointF(10, 0), QPointF(210, 100));
        const QRectF up(QPointF(1, 101), QPointF(149, 49));
        QTest::newRow("new line, y downward") << down << QPointF(30, 10) << QVariant("ab") << false << "ab";
        QTest::newRow("new line, y upward") << up << QPointF(30, 90) << QVariant("ab") << false << "ab";
        QTest::newRow("same line") << up << QPointF(30, 90) << QVariant("ab") << true << "ab";
        QTest::newRow("a number with its leading blank") << up << QPointF(30, 90) << QVariant(7.0) << true << " 7";
        QTest::newRow("a negative number") << down << QPointF(30, 10) << QVariant(-3.5) << true << "-3.5";
    }
    void textCursorAfterAPrint()
    {
        QFETCH(QRectF, scale);
        QFETCH(QPointF, start);
        QFETCH(QVariant, value);
        QFETCH(bool, sameLine);
        QFETCH(QString, shown);
        ChartScene scene;
        sized(scene, 200, 100);
        setScale(scene, scale);
        QFont font;
        font.setPointSize(12);
        scene.setTextFont(font);
        scene.setForeColor(QColor(255, 0, 0));
        scene.clear();
        scene.line({0, 0}, start, Qt::blue);
        QCOMPARE(scene.currentPoint(), start);
        const auto end = sameLine ? ChartScene::PrintEnd::SameLine : ChartScene::PrintEnd::NewLine;
        const DrawItem &item = value.typeId() == QMetaType::Double ? scene.print(value.toDouble(), end)
                                                                   : scene.print(value.toString(), end);
        QCOMPARE(item.text, shown);
        QCOMPARE(item.from, start);
        QCOMPARE(item.color, QColor(255, 0, 0));
        const QFontMetricsF metrics(font);
        const double unitsX = scale.width() / 200, unitsY = scale.height() / 100;
        const QPointF expected = sameLine ? QPointF(start.x() + metrics.horizontalAdvance(shown) * unitsX, start.y())
                                          : QPointF(scale.left(), start.y() + metrics.height() * unitsY);
        QVERIFY2((scene.currentPoint() - expected).manhattanLength() < 1e-9,
                 qPrintable(QStringLiteral("%1,%2").arg(scene.currentPoint().x()).arg(scene.currentPoint().y())));
    }

    // A text whose origin lies left of the scale's edge, reaching into the
    // picture, shows there.
    void textFromOutsideTheScaleShows()
    {
        ChartScene scene;
        sized(scene, 300, 100);
        scene.setScale(1, 10, 149, 0);
        QFont font;
        font.setPixelSize(40);
        scene.text({-1.7, 8}, QStringLiteral("WWWW"), Qt::black, font);
        QVERIFY(darkPixels(scene.image(), QRect(0, 0, 100, 100)) > 50);
    }

    // Far-away points are clipped in floating point before anything becomes
    // an integer pixel; what cannot show leaves the background.
    void farAwayPointsAreClippedWithoutOverflow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QColor>("middle");
        QTest::newRow("line") << "line" << QColor(Qt::white);
        QTest::newRow("box") << "box" << QColor(Qt::white);
        QTest::newRow("circle far away") << "circle" << QColor(Qt::white);
        QTest::newRow("circle around the picture") << "huge circle" << QColor(0, 0, 255);
        QTest::newRow("text") << "text" << QColor(Qt::white);
        QTest::newRow("label") << "label" << QColor(Qt::white);
        QTest::newRow("mark") << "mark" << QColor(Qt::white);
    }
    void farAwayPointsAreClippedWithoutOverflow()
    {
        QFETCH(QString, kind);
        QFETCH(QColor, middle);
        ChartScene scene;
        sized(scene, 200, 100);
        scene.setScale(1, 101, 149, 99);
        constexpr double far = 1e300;
        if (kind == u"line")
            scene.line({-far, far}, {far, far}, Qt::red);
        else if (kind == u"box")
            scene.box({far, far}, {2 * far, -far}, Qt::red, true);
        else if (kind == u"circle")
            scene.circle({-far, 100}, 0.4, Qt::red);
        else if (kind == u"huge circle") {
            scene.setFillSolid(true);
            scene.setFillColor(QColor(0, 0, 255));
            scene.circle({75, 100}, 1e12, Qt::red);
        } else if (kind == u"text")
            scene.text({far, -far}, QStringLiteral("x"));
        else if (kind == u"label")
            scene.labels(QStringLiteral("Label16")).show(0, {far, -far}, QStringLiteral("far"));
        else {
            OverlayMark &dot = scene.mark(QStringLiteral("Shape1_0"));
            dot.kind = OverlayMark::Dot;
            dot.from = {far, far};
            dot.visible = true;
        }
        QCOMPARE(scene.image(true).pixelColor(100, 50), middle);
    }

    // The image and the saved bitmap hold the drawing and the labels, not
    // the overlay marks; clearing the drawing leaves the marks.
    void imageLeavesOutTheMarks()
    {
        ChartScene scene;
        sized(scene, 120, 80);
        scene.setScale(0, 0, 12, 8);
        scene.setDrawWidth(3);
        scene.line({0, 2}, {12, 2}, QColor(0, 0, 255));
        OverlayMark &pick = scene.mark(QStringLiteral("Line1"));
        pick.from = {6, 0};
        pick.to = {6, 8};
        pick.color = QColor(255, 0, 0);
        pick.width = 3;
        pick.visible = true;
        const QRgb red = qRgb(255, 0, 0);
        QCOMPARE(pixelsOf(scene.image(), red), 0);
        QVERIFY(pixelsOf(scene.image(true), red) > 50);
        QVERIFY(pixelsOf(scene.image(), qRgb(0, 0, 255)) > 50);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("1.bmp"));
        QVERIFY(scene.saveBitmap(path));
        const QImage saved(path);
        QCOMPARE(saved.size(), QSize(120, 80));
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), scene.image());

        scene.clear();
        QVERIFY(scene.findMark(QStringLiteral("Line1"))->visible);
        QVERIFY(pixelsOf(scene.image(true), red) > 50);
        scene.hideMarks();
        QCOMPARE(pixelsOf(scene.image(true), red), 0);
    }

    // Pixels map to the scale through its inverse, whichever way the scale
    // runs: a status bar's coordinates and a mouse tool's band.
    void pixelScaleRoundTrip_data()
    {
        QTest::addColumn<QRectF>("scale");
        QTest::addColumn<QPointF>("pixel");
        QTest::addColumn<QPointF>("point");
        QTest::newRow("rank 1 at the top") << QRectF(QPointF(1, 0.9), QPointF(149, 38.5)) << QPointF(0, 0)
                                           << QPointF(1, 0.9);
        QTest::newRow("y upward") << QRectF(QPointF(1, 115), QPointF(149, -15)) << QPointF(300, 200)
                                  << QPointF(149, -15);
        QTest::newRow("y upward, middle") << QRectF(QPointF(1, 115), QPointF(149, -15)) << QPointF(150, 100)
                                          << QPointF(75, 50);
        QTest::newRow("pair positions") << QRectF(QPointF(457, -1), QPointF(503.99, 68)) << QPointF(30, 60)
                                        << QPointF(457 + 30 * 46.99 / 300, -1 + 60 * 69 / 200.0);
        QTest::newRow("x leftward") << QRectF(QPointF(100, 0), QPointF(0, 10)) << QPointF(75, 20)
                                    << QPointF(75, 1);
    }
    void pixelScaleRoundTrip()
    {
        QFETCH(QRectF, scale);
        QFETCH(QPointF, pixel);
        QFETCH(QPointF, point);
        ChartScene scene;
        sized(scene, 300, 200);
        setScale(scene, scale);
        const QPointF mapped = scene.toScale(pixel);
        QVERIFY2((mapped - point).manhattanLength() < 1e-9,
                 qPrintable(QStringLiteral("%1,%2").arg(mapped.x()).arg(mapped.y())));
        QVERIFY((scene.toPixel(mapped) - pixel).manhattanLength() < 1e-9);
        // A scale without height maps nowhere, in either direction.
        scene.setScale(1, 5, 149, 5);
        QVERIFY(std::isnan(scene.toPixel(point).y()));
        scene.setSize(QSizeF(0, 0));
        setScale(scene, scale);
        QVERIFY(std::isnan(scene.toScale(pixel).x()));
    }

    // A thin level line drawn again and again is laid from one drawing of
    // it onto the scene's own image; the pixels must be those the painter
    // gives when it draws every line itself, whatever lies under the line
    // and wherever it starts and ends.
    void repeatedLinesPaintAsThePainterDraws_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<DrawStyle>("style");
        QTest::addColumn<bool>("wholeWidth");
        QTest::newRow("dotted guides over a chart") << QSize(641, 419) << DrawStyle::Dot << true;
        QTest::newRow("solid guides") << QSize(500, 300) << DrawStyle::Solid << true;
        QTest::newRow("dashed parts, either way") << QSize(333, 257) << DrawStyle::DashDot << false;
        QTest::newRow("dotted parts, either way") << QSize(400, 200) << DrawStyle::Dot << false;
    }
    void repeatedLinesPaintAsThePainterDraws()
    {
        QFETCH(QSize, pixels);
        QFETCH(DrawStyle, style);
        QFETCH(bool, wholeWidth);
        ChartScene scene;
        sized(scene, pixels.width(), pixels.height());
        // A pair chart's scale: 66 heights that fall between pixel rows.
        scene.setScale(-2, 68.3, 140, -1.7);
        QRandomGenerator random(7);
        for (int k = 0; k < 900; ++k) {
            const double height = random.bounded(70) - 1.5 + (k % 3) * 0.25;
            const double x0 = random.bounded(130.0);
            scene.setDrawWidth(1);
            scene.setDrawStyle(style);
            const QColor guide = k % 5 == 0 ? QColor(0, 0, 255) : QColor(235, 235, 235);
            if (wholeWidth)
                scene.line({-2, height}, {140, height}, guide);
            else if (k % 2)
                scene.line({x0, height}, {x0 / 2 + 0.37, height}, guide);
            else
                scene.line({x0 / 3 + 0.61, height}, {x0, height}, guide);
            scene.setDrawWidth(2);
            scene.setDrawStyle(DrawStyle::Solid);
            scene.line({x0, random.bounded(68.0)}, {x0 + 3, height}, QColor(255, 0, 0));
            if (k % 7 == 0) {
                scene.setDrawWidth(1);
                scene.setFillSolid(true);
                scene.setFillColor(QColor(0, 0, 255));
                scene.circle({x0, height}, 0.3, QColor(0, 0, 255));
                scene.setFillSolid(false);
                scene.text({x0 + 1.5, height}, QStringLiteral("%1 %2").arg(k % 12).arg(k % 9), Qt::black, QFont());
            }
        }
        QImage drawn(pixels, QImage::Format_RGB32);
        {
            QPainter painter(&drawn);
            scene.paint(painter);
        }
        const QImage laid = scene.image();
        QCOMPARE(laid.size(), drawn.size());
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                differing += drawn.pixel(x, y) != laid.pixel(x, y);
        QCOMPARE(differing, 0);
    }

    // Lines and texts in turns of colours, widths and fonts paint as a
    // painter told every item's pen and font does.
    void itemsInTurnsPaintAsEachToldItsPen_data()
    {
        QTest::addColumn<int>("turn");
        QTest::newRow("every item changes") << 1;
        QTest::newRow("runs of equal items") << 4;
    }
    void itemsInTurnsPaintAsEachToldItsPen()
    {
        QFETCH(int, turn);
        const QSize pixels(420, 300);
        ChartScene scene;
        sized(scene, pixels.width(), pixels.height());
        setScale(scene, QRectF(0, 0, pixels.width(), pixels.height()));
        QFont bold;
        bold.setBold(true);
        QFont large;
        large.setPointSize(14);
        const QFont fonts[] = {QFont(), bold, large};
        const QColor colors[] = {Qt::black, QColor(255, 0, 0), QColor(0, 0, 255)};
        const DrawStyle styles[] = {DrawStyle::Solid, DrawStyle::Dash, DrawStyle::Solid};
        QImage told(pixels, QImage::Format_RGB32);
        told.fill(scene.backColor());
        QPainter painter(&told);
        painter.setRenderHint(QPainter::Antialiasing);
        QRandomGenerator random(11);
        for (int k = 0; k < 120; ++k) {
            const int look = k / turn % 3;
            const QPointF from(random.bounded(400.0), random.bounded(280.0));
            const QPointF to(random.bounded(400.0), random.bounded(280.0));
            scene.setDrawWidth(1 + look / 2);
            scene.setDrawStyle(styles[look]);
            scene.line(from, to, colors[look]);
            painter.setPen(QPen(colors[look], 1 + look / 2, look == 1 ? Qt::DashLine : Qt::SolidLine));
            painter.drawLine(scene.toPixel(from), scene.toPixel(to));
            // The texts stand apart, in eight columns, so that each is
            // painted where it was written.
            const QString pair = QString::number(k % 12) + u' ' + QString::number(k % 9);
            const QPointF at(4 + k % 8 * 52, 2 + k / 8 * 19);
            scene.text(at, pair, colors[(look + 1) % 3], fonts[look]);
            painter.setPen(QPen(colors[(look + 1) % 3], 1 + look / 2));
            painter.setFont(fonts[look]);
            painter.drawText(QRectF(scene.toPixel(at), QSizeF(1, 1)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                             pair);
        }
        painter.end();
        QCOMPARE(scene.image(), told);
    }

    void heldChangesNotifyOnceAtTheOutermostEnd()
    {
        ChartScene scene;
        int notices = 0;
        scene.setChangeHandler([&notices] { ++notices; });
        {
            const ChartScene::HeldChanges outer(scene);
            {
                const ChartScene::HeldChanges inner(scene);
                scene.line({0, 0}, {1, 1});
                scene.clear();
                scene.line({0, 0}, {2, 2});
            }
            QCOMPARE(notices, 0);
        }
        QCOMPARE(notices, 1);
        QCOMPARE(scene.items().size(), size_t(1));
        // A hold without a change notifies nothing; later changes notify at once.
        { const ChartScene::HeldChanges idle(scene); }
        QCOMPARE(notices, 1);
        scene.line({0, 0}, {3, 3});
        QCOMPARE(notices, 2);
    }
};

QTEST_MAIN(ChartSceneTest)
#include "ChartScene_test.moc"
