#include "analysis/omission/OmissionViews.h"
#include "platform/PictureBox.h"
#include "support/AnalysisTestHelpers.h"
#include "support/DrawRows.h"

#include <QTest>

namespace {
using namespace OmissionViews;

// A series holding the values on rows 1, 2, ..., the range the whole of it.
DrawSeries seriesOf(const QList<int> &values)
{
    DrawSeries series(int(values.size()));
    for (int r = 1; r <= values.size(); ++r)
        series.set(r, values[r - 1]);
    return series;
}

AnalysisRange rangeOver(const QList<int> &values)
{
    return {.first = 1, .last = int(values.size()), .drawCount = int(values.size())};
}

QList<double> wholeNumbers(int from, int to)
{
    QList<double> values;
    for (int y = from; y <= to; ++y)
        values << y;
    return values;
}
}

class OmissionViewsTest : public QObject
{
    Q_OBJECT
private slots:
    // Sums 18 .. 47 over the chart's 30 draws: the minimum at the top, the
    // middle line at the whole part of half the extent (above the drawn
    // sums), the golden line at 18 + Int(0.618 x 29) with its value.
    void omissionSumChartOnSums18To47()
    {
        QList<int> sums{0}; // row 1, the range's first draw, has no sum
        for (int s = 18; s <= 47; ++s)
            sums << s;
        PictureBox picture;
        prepareChartLabels(picture);
        const OmissionSumBounds bounds = drawOmissionSumChart(picture, seriesOf(sums), rangeOver(sums), 29);
        QCOMPARE((QList<int>{bounds.minimum, bounds.maximum, bounds.middleLine, bounds.goldenLine}),
                 (QList<int>{18, 47, 14, 35}));
        QCOMPARE(picture.scene().scale(), ChartScale::of(1, 17.5, 149, 47.5));
        QCOMPARE(shownLabel(picture, TopLabel, 0), QStringLiteral("18"));
        QCOMPARE(shownLabel(picture, BottomLabel, 0), QStringLiteral("47"));
        QCOMPARE(shownLabel(picture, GoldenLabel, 0), QStringLiteral("35"));
        QCOMPARE(picture.findLabels(GoldenLabel)->at(0)->position, QPointF(143, 34));

        const auto guides = drawnItems(picture, QStringLiteral("guide"));
        QCOMPARE(ys(guides), wholeNumbers(18, 47));
        QVERIFY(guides.front().dotted);
        QCOMPARE(guides.front().color, QColor(0, 100, 0));
        const auto lines = drawnItems(picture, QStringLiteral("extra"));
        QCOMPARE(ys(lines), (QList<double>{14, 35}));
        QVERIFY(!lines.front().dotted);
        QCOMPARE(lines.front().to.x(), 149.0);

        const auto points = drawnItems(picture, QStringLiteral("point"));
        const auto segments = drawnItems(picture, QStringLiteral("segment"));
        QCOMPARE(points.size(), size_t(29));
        QCOMPARE(points.front().from, QPointF(0, 18));
        QCOMPARE(points.front().radius, 0.5);
        QCOMPARE(points.front().color, QColor(0, 255, 255));
        QCOMPARE(segments.back().to, QPointF(87, 47));
        QCOMPARE(segments.back().color, QColor(255, 0, 0));
        QCOMPARE(segments.back().width, 2);
    }

    void omissionSumChartBounds_data()
    {
        QTest::addColumn<QList<int>>("sums");
        QTest::addColumn<int>("span");
        QTest::addColumn<double>("top");
        QTest::addColumn<int>("points");
        // The minimum starts at 35: sums above it leave it there.
        QTest::newRow("all above 35") << QList<int>{0, 40, 45, 50} << 2 << 34.5 << 2;
        // A span of 0 draws the guides and both lines, and no point.
        QTest::newRow("span 0") << QList<int>{0, 40, 45, 50} << 0 << 34.5 << 0;
        // The range's first draw has no sum: it reads 0.
        QTest::newRow("over the first draw") << QList<int>{0, 40, 45, 50} << 3 << -0.5 << 3;
    }
    void omissionSumChartBounds()
    {
        QFETCH(QList<int>, sums);
        QFETCH(int, span);
        PictureBox picture;
        drawOmissionSumChart(picture, seriesOf(sums), rangeOver(sums), span);
        QTEST(picture.scene().scale().top, "top");
        QTEST(int(drawnItems(picture, QStringLiteral("point")).size()), "points");
        QCOMPARE(drawnItems(picture, QStringLiteral("extra")).size(), size_t(2));
    }

    // Class 10 over draws without a gap of ten: a flat line on 0 between
    // 0.15 and -0.1.
    void countChartOfAClassNeverMet()
    {
        const QList<int> none(6, 0);
        DrawSeries empty(6);
        PictureBox picture;
        prepareChartLabels(picture);
        QCOMPARE(drawCountChart(picture, CountChart::OneClass, empty, rangeOver(none), 5,
                                QStringLiteral("遗漏为10线性走势图")),
                 0.0);
        QCOMPARE(picture.scene().scale(), ChartScale::of(1, 0.15, 149, -0.1));
        QCOMPARE(ys(drawnItems(picture, QStringLiteral("guide"))), QList<double>{0});
        QCOMPARE(ys(drawnItems(picture, QStringLiteral("segment"))), QList<double>(5, 0));
        QCOMPARE(shownLabel(picture, TitleLabel, 0), QStringLiteral("遗漏为10线性走势图"));
        QCOMPARE(shownLabel(picture, TopLabel, 0), QStringLiteral("0"));
        QCOMPARE(shownLabel(picture, BottomLabel, 0), QStringLiteral("0"));
    }

    void countAndDistinctScales_data()
    {
        QTest::addColumn<int>("kind"); // 0 one class, 1 mixed, 2 distinct classes
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QList<double>>("scale"); // top, bottom
        QTest::addColumn<QStringList>("bounds");  // top label, bottom label
        const QList<int> values{0, 3, 2, 4, 3};
        QTest::newRow("one class from 0") << 0 << values << QList<double>{4.15, -0.1} << QStringList{"4", "0"};
        QTest::newRow("mixed from 0") << 1 << values << QList<double>{4.2, -0.2} << QStringList{"4", "0"};
        QTest::newRow("distinct classes from the least") << 2 << QList<int>{0, 3, 2, 4, 3} << QList<double>{4.1, -0.1}
                                                         << QStringList{"4", "0"};
        QTest::newRow("distinct classes past the first draw")
            << 2 << QList<int>{0, 0, 3, 2, 4, 3} << QList<double>{4.1, 1.9} << QStringList{"4", "2"};
    }
    void countAndDistinctScales()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, values);
        QFETCH(QList<double>, scale);
        QFETCH(QStringList, bounds);
        PictureBox picture;
        prepareChartLabels(picture);
        // The chart covers the last four draws (five rows).
        const AnalysisRange range = rangeOver(values);
        if (kind == 2)
            drawDistinctClassesChart(picture, seriesOf(values), range, range.last == 6 ? 3 : 4);
        else
            drawCountChart(picture, kind == 0 ? CountChart::OneClass : CountChart::Mixed, seriesOf(values), range, 4,
                           QString());
        QCOMPARE(picture.scene().scale().top, scale[0]);
        QCOMPARE(picture.scene().scale().bottom, scale[1]);
        QCOMPARE(shownLabel(picture, TopLabel, 0), bounds[0]);
        QCOMPARE(shownLabel(picture, BottomLabel, 0), bounds[1]);
    }

    // The 40-draw stop: a span past DrawCount - 1 of a history of 40 draws
    // shows the guides without points.
    void noPointsPastTheFortiethDraw()
    {
        const QList<int> values(40, 3);
        PictureBox picture;
        drawCountChart(picture, CountChart::Mixed, seriesOf(values), rangeOver(values), 40, QString());
        QVERIFY(drawnItems(picture, QStringLiteral("point")).empty());
        QVERIFY(!drawnItems(picture, QStringLiteral("guide")).empty());
        drawCountChart(picture, CountChart::Mixed, seriesOf(values), rangeOver(values), 39, QString());
        QCOMPARE(drawnItems(picture, QStringLiteral("point")).size(), size_t(39));
    }
};

QTEST_MAIN(OmissionViewsTest)
#include "OmissionViews_test.moc"
