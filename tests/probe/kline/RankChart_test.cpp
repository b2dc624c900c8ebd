#include "probe/kline/RankChart.h"

#include "platform/PictureBox.h"
#include "probe/kline/KLineFixture.h"
#include "support/AnalysisTestHelpers.h"

#include <QTest>

using namespace KLine;

class RankChartTest : public QObject
{
    Q_OBJECT
private slots:
    void rankLineWithItsPointsHitsAndEndLabel()
    {
        // Ten draws, five shown: ranks 4 3 5 4 2 at rows 6..10, 7 drawn at
        // rows 7 and 10 (the newest).
        KLineFixture f(10, {2, 7, 10}, 4);
        f.state.ChartStep = 3;
        f.setRanks(6, {4, 3, 5, 4, 2});
        PictureBox chart;
        chart.resize(577, 273);
        Chart::drawRankChart(chart, f.context());

        const std::vector<DrawItem> line = drawnItems(chart, "rank");
        QCOMPARE(line.size(), size_t(4));
        QCOMPARE(line.front().from, QPointF(0, 4));
        QCOMPARE(line.front().to, QPointF(3, 3));
        QCOMPARE(line.back().to, QPointF(12, 2));
        QCOMPARE(line.front().color, QColor(255, 0, 0));
        QCOMPARE(line.front().width, 2);
        // A small circle at every row but the newest, which has one only
        // because the number was drawn there; cyan circles at the hits.
        QCOMPARE(xs(drawnItems(chart, "point")), (QList<double>{0, 3, 6, 9, 12}));
        QCOMPARE(xs(drawnItems(chart, "hit")), (QList<double>{3, 12}));
        QCOMPARE(drawnItems(chart, "hit").front().radius, 0.8);
        QCOMPARE(label(chart, "Label1").text, QStringLiteral("2"));
        QCOMPARE(label(chart, "Label1").position, QPointF(12, 2));

        // Bounds of the rows shown (6 .. 10): the grid runs over ranks 2 .. 5.
        QCOMPARE(text(chart, "Label3"), QStringLiteral("5"));
        QCOMPARE(text(chart, "Label4"), QStringLiteral("2"));
        QCOMPARE(ys(drawnItems(chart, "grid")), (QList<double>{2, 3, 4, 5}));
        QVERIFY(drawnItems(chart, "grid").front().dotted);
        QCOMPARE(chart.scene().scale().top, 2 - 0.3);
        QCOMPARE(chart.scene().scale().bottom, 5 + 0.3);
    }

    void equalBoundsShowEveryRank()
    {
        // Rank 1 at every row: the scale shows ranks 1 to 35 while the
        // bound labels keep the equal value.
        KLineFixture f(100, {});
        QList<int> ones;
        for (int r = 1; r <= 100; ++r)
            ones << 1;
        f.setRanks(1, ones);
        PictureBox chart;
        chart.resize(577, 273);
        Chart::drawRankChart(chart, f.context());
        QCOMPARE(chart.scene().scale().top, 0.9);
        QCOMPARE(chart.scene().scale().bottom, 38.5);
        QCOMPARE(drawnItems(chart, "grid").size(), size_t(35));
        QCOMPARE(text(chart, "Label3"), QStringLiteral("1"));
        QCOMPARE(text(chart, "Label4"), QStringLiteral("1"));
        QCOMPARE(label(chart, "Label3").position.y(), 35.0);
    }

    void rowsWithoutRankLieAtZero()
    {
        // A span reaching rows before the ranked ones: the top bound is an
        // empty 0, the grid starts at 0 and those rows lie on it.
        KLineFixture f(20, {}, 15);
        f.setRanks(11, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        PictureBox chart;
        chart.resize(577, 273);
        Chart::drawRankChart(chart, f.context());
        QCOMPARE(text(chart, "Label4"), QString());
        QCOMPARE(ys(drawnItems(chart, "grid")).front(), 0.0);
        QCOMPARE(drawnItems(chart, "rank").front().from, QPointF(0, 0));
        QCOMPARE(drawnItems(chart, "rank")[5].to, QPointF(18, 3));
    }

    void noSpanDrawsOnlyTheGrid()
    {
        KLineFixture f(10, {10}, 0);
        f.setRanks(1, {5, 4, 3, 2, 1, 2, 3, 4, 5, 6});
        PictureBox chart;
        chart.resize(577, 273);
        Chart::drawRankChart(chart, f.context());
        QVERIFY(drawnItems(chart, "rank").empty());
        QVERIFY(!drawnItems(chart, "grid").empty());
    }

    void averagesWithTheirLegends()
    {
        KLineFixture f(30, {}, 10);
        QList<int> ranks;
        for (int r = 1; r <= 30; ++r)
            ranks << 1 + r % 5;
        f.setRanks(1, ranks);
        f.state.Averages = Three_line({f.table, f.range, *f.zone, f.state.RankSeries, KLineFixture::Number});
        PictureBox chart;
        chart.resize(577, 273);
        Chart::drawRankChart(chart, f.context());
        QVERIFY(Chart::drawAverages(chart, f.context()));
        QCOMPARE(drawnItems(chart, "ma1").size(), size_t(10));
        QCOMPARE(drawnItems(chart, "ma3").front().color, QColor(0, 100, 255));
        QCOMPARE(drawnItems(chart, "ma3").front().width, 1);
        // Rows 26..30 rank 2 3 4 5 1: 均线1 = 3; rows 23..30: 4 5 1 2 3 4 5 1 = 25/8.
        QCOMPARE(text(chart, "Label24"), QStringLiteral("均线1(5期): 3.00"));
        QCOMPARE(text(chart, "Label23"), QStringLiteral("均线2(8期): 3.13"));
        QVERIFY(text(chart, "Label22").startsWith(QStringLiteral("均线3(13期): ")));
        QCOMPARE(label(chart, "Label22").color, QColor(0, 100, 255));

        // A span of the whole history draws nothing and keeps the legends.
        f.state.ChartSpan = 30;
        chart.clear();
        QVERIFY(!Chart::drawAverages(chart, f.context()));
        QVERIFY(drawnItems(chart, "ma1").empty());
        QCOMPARE(text(chart, "Label24"), QStringLiteral("均线1(5期): 3.00"));
    }
};

QTEST_MAIN(RankChartTest)
#include "RankChart_test.moc"
