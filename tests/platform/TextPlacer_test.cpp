#include "platform/ChartScene.h"
#include "platform/TextPlacer.h"

#include <QTest>

namespace {
const QRectF Surface(0, 0, 100, 50);

bool apart(const QRectF &a, const QRectF &b)
{
    return !(a & b).isValid() || (a & b).isEmpty();
}

// A scene of 300 x 100 pixels, its scale the same but y upward, labels in a
// 14-pixel font.
void prepareScene(ChartScene &scene, QFont &font)
{
    scene.setSize(QSizeF(300, 100));
    scene.setScale(0, 100, 300, 0);
    font.setPixelSize(14);
    scene.setLabelFont(font);
}
}

class TextPlacerTest : public QObject
{
    Q_OBJECT
private slots:
    // A text kept in its place moves only as far as the surface's edge asks.
    void keptTextsMoveInsideOnly_data()
    {
        QTest::addColumn<QRectF>("painted");
        QTest::addColumn<QPointF>("move");
        QTest::newRow("inside") << QRectF(10, 10, 20, 8) << QPointF(0, 0);
        QTest::newRow("past the right edge") << QRectF(90, 10, 20, 8) << QPointF(-10, 0);
        QTest::newRow("above the top") << QRectF(10, -3, 20, 8) << QPointF(0, 3);
        QTest::newRow("past the bottom-left corner") << QRectF(-4, 45, 20, 8) << QPointF(4, -3);
        QTest::newRow("wider than the surface: from its left") << QRectF(-5, 10, 120, 8) << QPointF(5, 0);
    }
    void keptTextsMoveInsideOnly()
    {
        QFETCH(QRectF, painted);
        QFETCH(QPointF, move);
        TextPlacer placer(Surface);
        placer.keep(QRectF(10, 10, 20, 8)); // a kept text does not move for another
        QCOMPARE(placer.keep(painted), move);
    }

    // A text that may move takes the nearest free place: above or below what
    // is in its way, or beside it, and never out of the surface.
    void movableTextsTakeTheNearestFreePlace_data()
    {
        QTest::addColumn<QRectF>("painted");
        QTest::addColumn<QPointF>("move");
        // In the way: a text at 40, 20 .. 60, 28.
        QTest::newRow("free") << QRectF(10, 20, 20, 8) << QPointF(0, 0);
        QTest::newRow("touching is free") << QRectF(60, 20, 20, 8) << QPointF(0, 0);
        QTest::newRow("lower half over it: below") << QRectF(45, 25, 10, 8) << QPointF(0, 3);
        QTest::newRow("upper half over it: above") << QRectF(45, 15, 10, 8) << QPointF(0, -3);
        QTest::newRow("mostly beside it: beside") << QRectF(58, 20, 10, 8) << QPointF(2, 0);
    }
    void movableTextsTakeTheNearestFreePlace()
    {
        QFETCH(QRectF, painted);
        QFETCH(QPointF, move);
        TextPlacer placer(Surface);
        placer.keep(QRectF(40, 20, 20, 8));
        const std::optional<QPointF> found = placer.fit(painted);
        QVERIFY(found);
        QCOMPARE(*found, move);
    }

    // Equal texts at one place stack up clear of each other; when the
    // surface has no room left, a text is left out.
    void crowdedTextsStackThenAreLeftOut()
    {
        const QRectF small(0, 0, 30, 30);
        TextPlacer placer(small);
        std::vector<QRectF> laid;
        for (int k = 0; k < 4; ++k) {
            const QRectF text(5, 12, 20, 8);
            const std::optional<QPointF> move = placer.fit(text);
            if (k == 3) {
                QVERIFY(!move);
                break;
            }
            QVERIFY(move);
            const QRectF at = text.translated(*move);
            QVERIFY(small.contains(at));
            for (const QRectF &other : laid)
                QVERIFY(apart(at, other));
            laid.push_back(at);
        }
    }

    // A value moves only to a place where no other value's point lies nearer
    // to it than its own, the shortest way of those; with none such within
    // reach it is left out.
    void valuesStayNearestTheirPoints_data()
    {
        QTest::addColumn<QList<QPointF>>("otherPoints");
        QTest::addColumn<bool>("laid");
        QTest::addColumn<QPointF>("move");
        // In the way: a text at 40, 20 .. 60, 28. The value, its point at its
        // top-left corner 45, 25, is 3 from a free place below, 13 from one
        // above and 15 from those beside.
        QTest::newRow("no point near: below") << QList<QPointF>{{90, 45}} << true << QPointF(0, 3);
        QTest::newRow("a point below: above") << QList<QPointF>{{50, 34}} << true << QPointF(0, -13);
        QTest::newRow("points below and above: left")
            << QList<QPointF>{{50, 34}, {50, 12}} << true << QPointF(-15, 0);
        QTest::newRow("points on every side: left out")
            << QList<QPointF>{{50, 34}, {50, 12}, {35, 30}, {65, 30}} << false << QPointF();
    }
    void valuesStayNearestTheirPoints()
    {
        QFETCH(QList<QPointF>, otherPoints);
        QFETCH(bool, laid);
        QFETCH(QPointF, move);
        TextPlacer placer(Surface);
        placer.keep(QRectF(40, 20, 20, 8));
        placer.addPoint(QPointF(45, 25));
        for (const QPointF &point : otherPoints)
            placer.addPoint(point);
        const std::optional<QPointF> found = placer.fit(QRectF(45, 25, 10, 8), QPointF(45, 25));
        QCOMPARE(found.has_value(), laid);
        if (laid)
            QCOMPARE(*found, move);
    }

    // In a scene, the same text asked at the same place shows once; scale
    // labels, notes and axis labels keep their places where a value would
    // run into them, and the value moves instead.
    void sceneKeepsFixedTextsAndShowsATextOnce()
    {
        ChartScene scene;
        QFont font;
        prepareScene(scene, font);
        LabelSet &values = scene.labels(QStringLiteral("values"));
        values.create(1, 2);
        values.showValue(1, {100, 90}, {0, 0}, QStringLiteral("23"));
        values.showValue(2, {100, 90}, {0, 0}, QStringLiteral("23"));
        for (const TextKind kind : {TextKind::Scale, TextKind::Note, TextKind::Axis}) {
            const QString name = QStringLiteral("fixed %1").arg(int(kind));
            scene.labels(name).kind = kind;
            scene.labels(name).show(0, QPointF(100, 90), QStringLiteral("kept"));
            const std::vector<PlacedText> &placed = scene.placedTexts();
            QCOMPARE(placed.size(), size_t(2));
            for (const PlacedText &text : placed) {
                QCOMPARE(text.kind, text.label->text == u"kept" ? kind : TextKind::Value);
                QCOMPARE(text.at == text.asked, text.kind == kind);
            }
            scene.labels(name).hide(0);
        }
    }

    // Of a line of axis labels too dense for its room every other label
    // shows, from its first; of one denser still, every third. Labels a
    // blank apart have room.
    void denseAxisLinesShowEveryOtherLabel_data()
    {
        QTest::addColumn<double>("pitch"); // in the labels' widths
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("room enough") << 2.0 << QList<int>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("touching") << 1.0 << QList<int>{1, 3, 5, 7};
        QTest::newRow("overlapping by almost half") << 0.6 << QList<int>{1, 4, 7};
    }
    void denseAxisLinesShowEveryOtherLabel()
    {
        QFETCH(double, pitch);
        QFETCH(QList<int>, shown);
        ChartScene scene;
        scene.setSize(QSizeF(400, 100));
        scene.setScale(0, 0, 400, 100);
        QFont font;
        font.setPixelSize(14);
        LabelSet &axis = scene.labels(QStringLiteral("issues"));
        axis.font = font;
        axis.kind = TextKind::Axis;
        axis.create(1, 7);
        const double width = QFontMetricsF(font).tightBoundingRect(QStringLiteral("128")).width();
        for (int i = 1; i <= 7; ++i)
            axis.show(i, QPointF(10 + (i - 1) * pitch * width, 50), QString::number(127 + i));
        QList<int> found;
        for (const PlacedText &text : scene.placedTexts()) {
            QCOMPARE(text.at, text.asked);
            found << text.label->text.toInt() - 127;
        }
        QCOMPARE(found, shown);
    }

    // The texts are laid once per drawing: painting and asking for tool
    // tips find them laid, and a change lays them anew.
    void textsAreLaidOncePerDrawing()
    {
        ChartScene scene;
        scene.setSize(QSizeF(200, 100));
        scene.setScale(0, 100, 200, 0);
        LabelSet &values = scene.labels(QStringLiteral("values"));
        values.show(0, QPointF(50, 50), QStringLiteral("12"));
        const PlacedText *laid = scene.placedTexts().data();
        (void)scene.image();
        QCOMPARE(scene.toolTipAt({0, 0}), QString());
        QCOMPARE(scene.placedTexts().data(), laid);
        values.show(0, QPointF(50, 50), QStringLiteral("13"));
        QCOMPARE(scene.placedTexts().size(), size_t(1));
        QCOMPARE(scene.placedTexts().front().label->text, QStringLiteral("13"));
        scene.setSize(QSizeF(100, 100));
        QCOMPARE(scene.placedTexts().front().at, QPointF(25, 50));
    }

    // In a scene the labels placed in twips keep their place; a label placed
    // by the scale moves off them, and a text written into the drawing off
    // both; their recorded places stay as given.
    void sceneLaysDesignPlacesFirst()
    {
        ChartScene scene;
        QFont font;
        prepareScene(scene, font);
        LabelSet &title = scene.labels(QStringLiteral("title"));
        title.show(0, LabelPlace::inTwips({1500, 600}), QStringLiteral("title"));
        LabelSet &values = scene.labels(QStringLiteral("a values"));
        values.show(0, QPointF(100, 90), QStringLiteral("1234"));
        scene.text({100, 90}, QStringLiteral("5678"), Qt::black, font);

        const std::vector<PlacedText> placed = scene.placedTexts();
        QCOMPARE(placed.size(), size_t(3));
        QCOMPARE(placed[0].label, title.at(0));
        QCOMPARE(placed[0].at, QPointF(100, 40));
        QCOMPARE(placed[1].item, &scene.items().front());
        QCOMPARE(placed[2].label, values.at(0));
        QCOMPARE(values.at(0)->position, QPointF(100, 90));
        // Each moved up or down only, each clear of the others.
        const QFontMetricsF metrics(font);
        QList<QRectF> boxes;
        for (const PlacedText &text : placed) {
            QCOMPARE(text.at.x(), 100.0);
            boxes << metrics.tightBoundingRect(text.label ? text.label->text : text.item->text)
                         .translated(text.at + QPointF(0, metrics.ascent()));
        }
        QVERIFY(apart(boxes[0], boxes[1]) && apart(boxes[0], boxes[2]) && apart(boxes[1], boxes[2]));
    }
};

QTEST_MAIN(TextPlacerTest)
#include "TextPlacer_test.moc"
