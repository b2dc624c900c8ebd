#include "platform/ChartScene.h"
#include "platform/LineClip.h"
#include "platform/TextPlacer.h"
#include "platform/Twips.h"

#include <QLineF>
#include <QTest>
#include <cmath>
#include <optional>

namespace {
const QRectF Surface(0, 0, 100, 50);

bool apart(const QRectF &a, const QRectF &b)
{
    return !(a & b).isValid() || (a & b).isEmpty();
}

// The letters of a laid text where it is painted in a font.
QRectF lettersOf(const PlacedText &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    const QString &shown = text.label ? text.label->text : text.item->text;
    return metrics.tightBoundingRect(shown).translated(text.at + QPointF(0, metrics.ascent()));
}

// Lines 2 pixels wide.
constexpr double LineWidth = 2;

// Whether one of the lines runs into a rectangle (its stroke, not only its
// edge).
bool crossedBy(const QList<QLineF> &lines, const QRectF &rect)
{
    const double within = LineWidth / 2 - 0.01;
    for (const QLineF &line : lines)
        if (clipLine(line, rect.adjusted(-within, -within, within, within)))
            return true;
    return false;
}

// Lines through a point, across, up and down and slanting both ways.
QList<QLineF> linesThrough(QPointF point)
{
    QList<QLineF> lines;
    for (const QPointF way : {QPointF(1, 0), QPointF(0, 1), QPointF(1, 1), QPointF(1, -1)})
        lines << QLineF(point - 60 * way, point + 60 * way);
    return lines;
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

    // A value moves the shortest way off what is in its way to a place
    // clearly nearer to its own point than to any other.
    void valuesStayNearestTheirPoints_data()
    {
        QTest::addColumn<QList<QPointF>>("otherPoints");
        QTest::addColumn<QList<QLineF>>("lines");
        QTest::addColumn<QPointF>("move");
        // In the way: a text at 40, 20 .. 60, 28. The value, its point at its
        // top-left corner 45, 25, is 3 from a free place below, 13 from one
        // above and 15 from those beside.
        const QList<QLineF> none;
        QTest::newRow("no point near: below") << QList<QPointF>{{90, 45}} << none << QPointF(0, 3);
        QTest::newRow("a point below: above") << QList<QPointF>{{50, 34}} << none << QPointF(0, -13);
        QTest::newRow("points below and above: left")
            << QList<QPointF>{{50, 34}, {50, 12}} << none << QPointF(-15, 0);
        // Above, a point as near to the value's letters as its own, and
        // nearer to their middle.
        QTest::newRow("points below and as near above: left")
            << QList<QPointF>{{50, 34}, {50, 25}} << none << QPointF(-15, 0);
        // A line across the places below and beside.
        QTest::newRow("no point near, a line below: above")
            << QList<QPointF>{{90, 45}} << QList<QLineF>{{0, 31, 100, 31}} << QPointF(0, -13);
    }
    void valuesStayNearestTheirPoints()
    {
        QFETCH(QList<QPointF>, otherPoints);
        QFETCH(QList<QLineF>, lines);
        QFETCH(QPointF, move);
        TextPlacer placer(Surface);
        placer.keep(QRectF(40, 20, 20, 8));
        placer.addPoint(QPointF(45, 25));
        for (const QPointF &point : otherPoints)
            placer.addPoint(point);
        for (const QLineF &line : lines)
            placer.addLine(line, LineWidth);
        const std::optional<QPointF> found = placer.fit(QRectF(45, 25, 10, 8), QPointF(45, 25));
        QVERIFY(found);
        QCOMPARE(*found, move);
    }

    // Where no way leads to such a place, the value stands beside its point
    // (beside()), clear of what was in its way and nearer to its point than
    // to any other; a point past the edge counts where it meets the edge.
    void hemmedInValuesStandBesideTheirPoints_data()
    {
        QTest::addColumn<QPointF>("own");
        QTest::addColumn<QList<QPointF>>("otherPoints");
        QTest::addColumn<QRectF>("painted");
        QTest::newRow("points on every side")
            << QPointF(45, 25) << QList<QPointF>{{50, 34}, {50, 12}, {35, 30}, {65, 30}} << QRectF(45, 25, 10, 8);
        // The value of a point past the left edge, pushed in over the text
        // of the next point's equal value.
        QTest::newRow("a column half outside")
            << QPointF(-4, 30) << QList<QPointF>{{17, 30}} << QRectF(-12, 31, 12, 8);
    }
    void hemmedInValuesStandBesideTheirPoints()
    {
        QFETCH(QPointF, own);
        QFETCH(QList<QPointF>, otherPoints);
        QFETCH(QRectF, painted);
        TextPlacer placer(Surface);
        const QRectF inTheWay = painted.left() < 0 ? QRectF(11, 31, 12, 8) : QRectF(40, 20, 20, 8);
        placer.keep(inTheWay);
        placer.addPoint(own);
        for (const QPointF &point : otherPoints)
            placer.addPoint(point);
        std::optional<QPointF> found = placer.fit(painted, own, 2 * painted.width());
        if (!found)
            found = placer.beside(painted, own, 2 * painted.width());
        QVERIFY(found);
        const QRectF at = painted.translated(*found);
        QVERIFY(Surface.contains(at));
        QVERIFY(apart(at, inTheWay));
        const QPointF seen(std::max(own.x(), 0.0), own.y());
        const double toOwn = QLineF(seen, at.center()).length();
        for (const QPointF &other : otherPoints)
            QVERIFY2(QLineF(other, at.center()).length() > toOwn,
                     qPrintable(QStringLiteral("at %1,%2").arg(at.x()).arg(at.y())));
    }

    // A value put where another point reads as nearer to it moves right
    // beside its own point to a place that no line crosses and that reads
    // as its own; where no such place is free, it stays where it was put,
    // unless another point lies as near to it there as its own: then it
    // stands beside its own point all the same.
    void movedValuesStandClearOfTheLines_data()
    {
        QTest::addColumn<QPointF>("other");
        QTest::addColumn<QList<QLineF>>("lines");
        QTest::addColumn<QString>("place");
        // The value's point at 40, 25, its letters put 2 to the right of it
        // and 1 below, at 42, 26 .. 54, 34: a point 2.5 under their middle
        // reads as nearer, one within them lies as near.
        const QPointF under(48, 36.5), within(48, 33);
        const QPointF own(40, 25);
        QTest::newRow("lines across and down through its point: beside it")
            << under << QList<QLineF>{{0, 25, 100, 25}, {40, 0, 40, 50}} << QStringLiteral("beside");
        QTest::newRow("lines every way through its point: where put")
            << under << linesThrough(own) << QStringLiteral("put");
        QTest::newRow("lines every way, a point within: beside it all the same")
            << within << linesThrough(own) << QStringLiteral("beside");
    }
    void movedValuesStandClearOfTheLines()
    {
        QFETCH(QPointF, other);
        QFETCH(QList<QLineF>, lines);
        QFETCH(QString, place);
        const QPointF own(40, 25);
        const QRectF put(42, 26, 12, 8);
        TextPlacer placer(Surface);
        placer.addPoint(own);
        placer.addPoint(other);
        for (const QLineF &line : lines)
            placer.addLine(line, LineWidth);
        const std::optional<QPointF> found = placer.fit(put, own, 24, TextPlacer::AskedPlace::ReadsAsOwn);
        QVERIFY(found);
        const QRectF at = put.translated(*found);
        if (place == u"put") {
            QCOMPARE(at, put);
            return;
        }
        const auto distance = [&at](QPointF point) {
            const double dx = std::max({at.left() - point.x(), 0.0, point.x() - at.right()});
            const double dy = std::max({at.top() - point.y(), 0.0, point.y() - at.bottom()});
            return std::hypot(dx, dy);
        };
        QVERIFY2(distance(own) <= 1.5 && distance(other) > distance(own),
                 qPrintable(QStringLiteral("at %1,%2").arg(at.x()).arg(at.y())));
        QCOMPARE(crossedBy(lines, at), other == QPointF(48, 33));
    }

    // A scene counts its solid lines, not its dotted guides: a value put
    // where another value's point reads as nearer, with solid lines every
    // way through its point, stays where it was put; with dotted ones it
    // moves beside its point.
    void sceneValuesKeepClearOfSolidLinesOnly_data()
    {
        QTest::addColumn<bool>("dotted");
        QTest::newRow("solid") << false;
        QTest::newRow("dotted") << true;
    }
    void sceneValuesKeepClearOfSolidLinesOnly()
    {
        QFETCH(bool, dotted);
        ChartScene scene;
        QFont font;
        prepareScene(scene, font);
        LabelSet &values = scene.labels(QStringLiteral("values"));
        values.create(1, 2);
        const QPointF own(100, 50);
        values.showValue(1, own, {2, 0}, QStringLiteral("12"));
        // A point under the middle of its letters, its own value far off.
        const QFontMetricsF metrics(font);
        const QRectF letters = metrics.tightBoundingRect(QStringLiteral("12"))
                                   .translated(scene.toPixel(own) + QPointF(2, metrics.ascent()));
        values.showValue(2, scene.toScale({letters.center().x(), letters.bottom() + 5}), {40, 20},
                         QStringLiteral("3"));
        scene.setDrawWidth(dotted ? 1 : 2);
        scene.setDrawStyle(dotted ? DrawStyle::Dot : DrawStyle::Solid);
        for (const QLineF &line : linesThrough(own))
            scene.line(line.p1(), line.p2());
        const PlacedText &placed = scene.placedTexts().front();
        QCOMPARE(placed.label, values.at(1));
        QCOMPARE(placed.at != placed.asked, dotted);
    }

    // In a scene every value shows inside it, also in runs of values at
    // neighbouring points closer together than a value is wide: equal values
    // with another above them, and values a step apart with equal ones among
    // them (where laid in their order one would find no place), and values of
    // points on the lowest row written below it, past the edge. None runs
    // into another, and each stands nearer to its own point than to the
    // others that are not so near its own that nothing could tell them
    // apart, also where the chart put it.
    void sceneShowsEveryValueOfACrowdedRun_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("equal values under another")
            << QList<QPointF>{{89, 32}, {100, 50}, {111.3, 50}, {122.6, 50}}
            << QStringList{"14", "13", "13", "13"};
        QTest::newRow("a staircase")
            << QList<QPointF>{{136.5, 76.7}, {148.1, 20.5}, {159.8, 40.6}, {171.5, 44.6}, {183.2, 48.6},
                              {194.9, 44.6}, {206.6, 44.6}, {218.3, 94.7}}
            << QStringList{"40", "54", "49", "48", "47", "48", "48", "33"};
        // Points nearer together than a value is wide, at the picture's
        // edge: no place tells them apart, but both show, clear of each
        // other.
        QTest::newRow("points nearer than a value is wide") << QList<QPointF>{{-3.9, 50}, {3.9, 50}, {11.7, 50}}
                                                           << QStringList{"0", "0", "0"};
        QTest::newRow("points on the lowest row") << QList<QPointF>{{50, 80}, {61.7, 100}, {73.4, 100}}
                                                  << QStringList{"13", "8", "12"};
    }
    void sceneShowsEveryValueOfACrowdedRun()
    {
        QFETCH(QList<QPointF>, points);
        QFETCH(QStringList, texts);
        ChartScene scene;
        scene.setSize(QSizeF(300, 100));
        scene.setScale(0, 0, 300, 100);
        // The charts' value font.
        const QFont font = songtiFont(12, true);
        LabelSet &values = scene.labels(QStringLiteral("values"));
        values.font = font;
        const int count = int(points.size());
        values.create(1, count);
        for (int i = 1; i <= count; ++i)
            values.showValue(i, points[i - 1], {1, 2}, texts[i - 1]);
        QList<QRectF> letters;
        for (const PlacedText &text : scene.placedTexts())
            letters << lettersOf(text, font);
        QCOMPARE(letters.size(), count);
        for (int i = 0; i < count; ++i) {
            const PlacedText &text = scene.placedTexts()[size_t(i)];
            QVERIFY2(QRectF(0, 0, 300, 100).contains(letters[i]), qPrintable(text.label->text));
            for (int j = i + 1; j < count; ++j)
                QVERIFY(apart(letters[i], letters[j]));
            // A value of a point past the edge moves inside as it can.
            if (text.point.x() < 0)
                continue;
            const auto near = [&](QPointF point) {
                // A point past the edge counts where it meets the edge.
                point = {std::clamp(point.x(), 0.0, 300.0), std::clamp(point.y(), 0.0, 100.0)};
                const double dx = std::max({letters[i].left() - point.x(), 0.0, point.x() - letters[i].right()});
                const double dy = std::max({letters[i].top() - point.y(), 0.0, point.y() - letters[i].bottom()});
                return std::pair(std::hypot(dx, dy), QLineF(point, letters[i].center()).length());
            };
            const auto [toOwn, toOwnMiddle] = near(text.point);
            for (const QPointF &other : points)
                if (QLineF(other, text.point).length() >= letters[i].width() / 2 + 2) {
                    const auto [toOther, toOtherMiddle] = near(other);
                    QVERIFY2(toOther > toOwn || (toOther == toOwn && toOtherMiddle > toOwnMiddle),
                             qPrintable(text.label->text + QStringLiteral(" of %1").arg(text.point.x())));
                }
        }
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

    // In a scene a value never stands under or among a line of axis labels
    // along the x axis, where it would read as one more label of the axis:
    // a value put over its point on the bottom line, running into the
    // labels under it, moves above them, beside or over its point, though
    // the bottom line and its segments cross the places nearest it there
    // and the place under the labels is clear. Where no place is free
    // there, it stays where the chart puts it, over its point.
    void sceneValuesStandAboveTheAxisLabels_data()
    {
        QTest::addColumn<bool>("hemmedIn");
        QTest::newRow("room above") << false;
        QTest::newRow("no room above") << true;
    }
    void sceneValuesStandAboveTheAxisLabels()
    {
        QFETCH(bool, hemmedIn);
        ChartScene scene;
        QFont font;
        prepareScene(scene, font);
        const QPointF own(100, 30);
        scene.setDrawWidth(1);
        scene.line({0, 30}, {300, 30});
        scene.setDrawWidth(2);
        scene.line({50, 38}, own);
        scene.line(own, {150, 38});
        scene.setFillSolid(true);
        scene.circle(own, 4, Qt::red);
        LabelSet &issues = scene.labels(QStringLiteral("issues"));
        issues.kind = TextKind::Axis;
        // Small enough that the way under them is the shorter.
        issues.font.setPixelSize(7);
        issues.create(1, 5);
        for (int i = 1; i <= 5; ++i)
            issues.show(i, LabelPlace::middleAt({50.0 * i, 28}), QString::number(140 + i));
        LabelSet &notes = scene.labels(QStringLiteral("notes"));
        notes.kind = TextKind::Note;
        if (hemmedIn) {
            notes.create(1, 4);
            for (int i = 1; i <= 4; ++i)
                notes.show(i, QPointF(40, 32 + 15.0 * i), QStringLiteral("XXXXXXXXXXXXXXXXX"));
        }
        LabelSet &values = scene.labels(QStringLiteral("values"));
        values.showValue(0, own, {-2, 3}, QStringLiteral("0"));

        const auto letters = [](const PlacedText &text) { return lettersOf(text, text.label->font); };
        double axisTop = 100;
        std::optional<PlacedText> value;
        for (const PlacedText &text : scene.placedTexts()) {
            if (text.kind == TextKind::Axis)
                axisTop = std::min(axisTop, letters(text).top());
            else if (text.kind == TextKind::Value)
                value = text;
        }
        QVERIFY(value);
        if (hemmedIn) {
            QCOMPARE(value->at, value->asked);
            return;
        }
        const QRectF at = letters(*value);
        const QPointF point = scene.toPixel(own);
        QVERIFY2(at.bottom() < axisTop && at.bottom() < point.y() && std::abs(at.center().x() - point.x()) < at.width(),
                 qPrintable(QStringLiteral("at %1,%2, its point at %3,%4, the axis labels from %5")
                                .arg(at.x())
                                .arg(at.y())
                                .arg(point.x())
                                .arg(point.y())
                                .arg(axisTop)));
    }

    // A line of axis labels thins only where its labels would run
    // together, less than a third of a blank apart, and counts from its
    // last label, the newest draw's, which always shows: of a part too
    // dense every other label shows (every third, ...). A label that the
    // picture's edge pushes in does not thin the rest; blanks are not ink.
    void denseAxisLinesThinOnlyWhereTheyRunTogether_data()
    {
        QTest::addColumn<QList<double>>("lefts"); // in the labels' widths
        QTest::addColumn<QString>("blanks");      // before each label's number
        QTest::addColumn<QList<int>>("shown");
        const auto evenly = [](double first, double pitch) {
            QList<double> lefts;
            for (int i = 0; i < 7; ++i)
                lefts << first + i * pitch;
            return lefts;
        };
        const QList<int> all{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("room enough") << evenly(1, 2) << QString() << all;
        QTest::newRow("a fifth of their width apart") << evenly(1, 1.2) << QString() << all;
        QTest::newRow("touching") << evenly(1, 1) << QString() << QList<int>{1, 3, 5, 7};
        QTest::newRow("overlapping by almost half") << evenly(1, 0.6) << QString() << QList<int>{1, 3, 5, 7};
        QTest::newRow("overlapping by more than half") << evenly(1, 0.45) << QString() << QList<int>{1, 4, 7};
        QTest::newRow("dense at the old end only")
            << QList<double>{1, 1.6, 2.2, 4.2, 6.2, 8.2, 10.2} << QString() << QList<int>{1, 3, 4, 5, 6, 7};
        QTest::newRow("the first pushed in by the edge")
            << QList<double>{-0.5, 0.8, 2.1, 3.4, 4.7, 6.0, 7.3} << QString() << QList<int>{2, 3, 4, 5, 6, 7};
        QTest::newRow("leading blanks") << evenly(1, 1.2) << QStringLiteral("  ") << all;
    }
    void denseAxisLinesThinOnlyWhereTheyRunTogether()
    {
        QFETCH(QList<double>, lefts);
        QFETCH(QString, blanks);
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
        const QFontMetricsF metrics(font);
        const QRectF ink = metrics.tightBoundingRect(QStringLiteral("128"));
        // Each label's letters at its left, whatever blanks lead them.
        const double lead = metrics.horizontalAdvance(blanks) + ink.left();
        for (int i = 1; i <= 7; ++i)
            axis.show(i, QPointF(lefts[i - 1] * ink.width() - lead, 50), blanks + QString::number(127 + i));
        QList<int> found;
        for (const PlacedText &text : scene.placedTexts()) {
            if (text.asked.x() + lead >= 1)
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
        QList<QRectF> boxes;
        for (const PlacedText &text : placed) {
            QCOMPARE(text.at.x(), 100.0);
            boxes << lettersOf(text, font);
        }
        QVERIFY(apart(boxes[0], boxes[1]) && apart(boxes[0], boxes[2]) && apart(boxes[1], boxes[2]));
    }
};

QTEST_MAIN(TextPlacerTest)
#include "TextPlacer_test.moc"
