#include "probe/kline/IndicatorPanes.h"

#include "platform/PictureBox.h"
#include "probe/kline/KLineFixture.h"
#include "support/AnalysisTestHelpers.h"

#include <QTest>

using namespace KLine;

namespace {
// A series of rows 0 .. last holding `value` from row `from` on.
DrawSeries flat(int last, int from, double value)
{
    DrawSeries series(last);
    for (int r = from; r <= last; ++r)
        series.set(r, value);
    return series;
}

void fillKdj(KLineFixture &f)
{
    f.state.KdjSeries.KdjK = flat(f.range.drawCount, 1, 60);
    f.state.KdjSeries.KdjD = flat(f.range.drawCount, 1, 50);
    f.state.KdjSeries.KdjJ = flat(f.range.drawCount, 1, 80);
}
}

class IndicatorPanesTest : public QObject
{
    Q_OBJECT
private slots:
    void strengthPaneLinesLevelsAndLegends()
    {
        KLineFixture f(50, {45, 48}, 10);
        f.state.Strength.lines = {flat(50, 24, 30), flat(50, 24, 20), flat(50, 24, 12.5)};
        PictureBox pane;
        pane.resize(577, 105);
        QVERIFY(Chart::drawStrengthPane(pane, f.context(), true));
        QCOMPARE(ys(drawnItems(pane, "grid")), (QList<double>{0, 20, 50, 80, 100}));
        QCOMPARE(drawnItems(pane, "strength1").size(), size_t(10));
        QCOMPARE(drawnItems(pane, "strength3").front().color, QColor(255, 0, 255));
        // Hit marks on 强弱1 at the drawn rows shown before the newest.
        QCOMPARE(xs(drawnItems(pane, "hit")), (QList<double>{15, 24}));
        QCOMPARE(drawnItems(pane, "hit").front().color, QColor(255, 0, 0));
        QCOMPARE(text(pane, "Label20"), QStringLiteral("强弱1: 30.00"));
        QCOMPARE(text(pane, "Label17"), QStringLiteral("强弱3: 12.50"));
        QCOMPARE(shownLabel(pane, "Label16", 0), QStringLiteral("100"));
        QCOMPARE(label(pane, "Label16").position, QPointF(143, 110));
        QCOMPARE(label(pane, "Label18").position, QPointF(42, 115));

        // Lines left out (the longest period beyond the history): legends still set.
        f.state.Strength.lines[0] = flat(50, 24, 40);
        QVERIFY(Chart::drawStrengthPane(pane, f.context(), false));
        QVERIFY(drawnItems(pane, "strength1").empty());
        QCOMPARE(text(pane, "Label20"), QStringLiteral("强弱1: 40.00"));

        // The whole history as span: the grid only, the legends kept.
        f.state.ChartSpan = 50;
        f.state.Strength.lines[0] = flat(50, 24, 70);
        QVERIFY(!Chart::drawStrengthPane(pane, f.context(), true));
        QVERIFY(drawnItems(pane, "strength1").empty());
        QCOMPARE(drawnItems(pane, "grid").size(), size_t(5));
        QCOMPARE(text(pane, "Label20"), QStringLiteral("强弱1: 40.00"));
    }

    void kdjPaneOfShortAndLongHistories()
    {
        // Fewer than 40 draws: every draw from row 1, whatever the span.
        KLineFixture shortOne(30, {5}, 10);
        fillKdj(shortOne);
        PictureBox pane;
        pane.resize(577, 121);
        Chart::drawKdjPane(pane, shortOne.context());
        QCOMPARE(drawnItems(pane, "k").size(), size_t(29));
        QCOMPARE(xs(drawnItems(pane, "hit")), (QList<double>{12}));
        QCOMPARE(drawnItems(pane, "hit").front().radius, 0.4);
        QCOMPARE(text(pane, "Label2"), QStringLiteral("K: 60.00"));
        QCOMPARE(text(pane, "Label6"), QStringLiteral("J: 80.00"));
        QCOMPARE(shownLabel(pane, "Label10", 0), QStringLiteral("50"));
        QCOMPARE(label(pane, "Label8").position, QPointF(145, 10));

        // 40 draws or more with the whole history as span: only the grid.
        KLineFixture whole(40, {}, 40);
        PictureBox other;
        other.resize(577, 121);
        Chart::drawKdjPane(other, whole.context());
        QVERIFY(drawnItems(other, "k").empty());
        QCOMPARE(drawnItems(other, "grid").size(), size_t(5));
        QCOMPARE(text(other, "Label2"), QString());
    }

    void biasPaneScaleFromItsThirdLine()
    {
        // BIAS3 of the shown rows between -5 and 0: the pane runs from -7 at
        // the top to 3 at the bottom, with its grid lines at 5 and -9 out
        // of sight.
        KLineFixture f(60, {58}, 10);
        f.state.Bias.lines = {flat(60, 12, 2.26), flat(60, 12, -1), flat(60, 12, -2)};
        f.state.Bias.lines[2].set(55, -5);
        f.state.BiasRange = MAXMIN(f.state.Bias.lines[2], f.range, f.state.ChartSpan);
        PictureBox pane;
        pane.resize(577, 121);
        Chart::drawKdjPane(pane, f.context()); // places the level labels
        Chart::drawBiasPane(pane, f.context());
        QCOMPARE(pane.scene().scale().top, -7.0);
        QCOMPARE(pane.scene().scale().bottom, 3.0);
        QCOMPARE(ys(drawnItems(pane, "grid")), (QList<double>{5, -9}));
        QCOMPARE(drawnItems(pane, "zero").front().color, QColor(255, 0, 0));
        QVERIFY(drawnItems(pane, "zero").front().dotted);
        // The level labels take the new texts where the KDJ pane left them.
        QCOMPARE(shownLabel(pane, "Label7", 0), QStringLiteral("5.0"));
        QCOMPARE(shownLabel(pane, "Label8", 0), QStringLiteral("-9.0"));
        QCOMPARE(label(pane, "Label7").position, QPointF(143, 110));
        QCOMPARE(shownLabel(pane, "Label9", 0), QStringLiteral("<hidden>"));
        QCOMPARE(text(pane, "Label2"), QStringLiteral("BIAS1: 2.3"));
        QCOMPARE(text(pane, "Label6"), QStringLiteral("BIAS3: -2.0"));
        QCOMPARE(xs(drawnItems(pane, "hit")), (QList<double>{24}));
        QCOMPARE(drawnItems(pane, "hit").front().color, QColor(0, 255, 255));

        // Levels of ratios read with one decimal in their narrow box.
        f.state.Bias.lines[2].set(55, -24.6376811594203);
        f.state.Bias.lines[2].set(56, 7.99999999999999);
        f.state.BiasRange = MAXMIN(f.state.Bias.lines[2], f.range, f.state.ChartSpan);
        Chart::drawBiasPane(pane, f.context());
        QCOMPARE(shownLabel(pane, "Label7", 0), QStringLiteral("-14.6"));
        QCOMPARE(shownLabel(pane, "Label8", 0), QStringLiteral("-2.0"));
    }

    void biasRowsEndAtTheRangeInTheFrontWindowOnly()
    {
        // A range ending before the newest draw: the front window draws up
        // to RangeLast, the back window up to the newest draw.
        KLineFixture f(60, {}, 10);
        f.range.last = 55;
        f.state.Bias.lines = {flat(55, 12, 1), flat(55, 12, 1), flat(55, 12, 1)};
        PictureBox pane;
        pane.resize(577, 121);
        Chart::drawBiasPane(pane, f.context());
        QCOMPARE(drawnItems(pane, "bias1").size(), size_t(10));
        // The legends' row 60 lies outside the lines: they keep their text.
        QCOMPARE(text(pane, "Label2"), QString());
        f.useBackZone();
        Chart::drawBiasPane(pane, f.context());
        QCOMPARE(drawnItems(pane, "bias1").size(), size_t(5)); // rows 50 .. 55 of 50 .. 60
    }

    void featurePaneKeepsTheOtherLegends()
    {
        KLineFixture f(50, {49}, 10);
        fillKdj(f);
        f.state.FeatureMarks.add(KLineFixture::Number, 49, 2);
        f.state.FeatureMarks.add(KLineFixture::Number, 50, 3);
        PictureBox pane;
        pane.resize(577, 121);
        Chart::drawKdjPane(pane, f.context());
        Chart::drawFeaturePane(pane, f.context());
        QCOMPARE(pane.scene().scale().top, 5.3);
        QCOMPARE(pane.scene().scale().bottom, -0.3);
        QCOMPARE(ys(drawnItems(pane, "grid")), (QList<double>{1, 2, 3, 4, 5}));
        QCOMPARE(shownLabel(pane, "Label7", 0), QStringLiteral("4"));
        QCOMPARE(text(pane, "Label21"), QStringLiteral("特征"));
        QCOMPARE(text(pane, "Label5"), QStringLiteral("当前: 3.00"));
        QCOMPARE(text(pane, "Label2"), QStringLiteral("K: 60.00"));
        QCOMPARE(text(pane, "Label6"), QStringLiteral("J: 80.00"));
        const std::vector<DrawItem> line = drawnItems(pane, "feature");
        QCOMPARE(line.back().from, QPointF(27, 2));
        QCOMPARE(line.back().to, QPointF(30, 3));
        QCOMPARE(drawnItems(pane, "hit").front().from, QPointF(27, 2));
    }

    void bottomPanesHideTheOmissionValues()
    {
        KLineFixture f(150, {}, 10);
        PictureBox pane;
        pane.resize(577, 121);
        LabelSet &values = pane.labels(QStringLiteral("Label29"));
        values.create(50, 150);
        values.showRange(50, 150);
        Chart::drawKdjPane(pane, f.context());
        QCOMPARE(shownLabel(pane, "Label29", 50), QStringLiteral("<hidden>"));
        QCOMPARE(shownLabel(pane, "Label29", 149), QStringLiteral("<hidden>"));
        QCOMPARE(shownLabel(pane, "Label29", 150), QStringLiteral("<hidden>"));
    }
};

QTEST_MAIN(IndicatorPanesTest)
#include "IndicatorPanes_test.moc"
