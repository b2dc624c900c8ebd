/*
 * Tests `Chart::drawOmissionPane` on a `FrontPane`: a `KLineFixture` with chosen hit rows, plus a
 * 577 by 121 `PictureBox` whose `Label29` value labels are created for the last 100 draws and the
 * newest, as a front window does at load. `FrontPane::draw` first fills `state.Gaps` with `Zqs_ps`
 * and then draws, because the pane reads those gaps. Each test checks the scale, the items tagged
 * `gap`, `hit`, `grid` and `value`, and the texts of the pane labels.
 */
#include "probe/kline/OmissionPane.h"

#include "platform/PictureBox.h"
#include "probe/kline/KLineFixture.h"
#include "support/AnalysisTestHelpers.h"

#include <QTest>

using namespace KLine;

namespace {
// The pane of a front window, its value labels created as at load.
struct FrontPane
{
    // The fixture holds the table, the zone, the range and the state, built from the draw count,
    // the rows where the fixture's number is drawn, and the span.
    KLineFixture fixture;
    PictureBox picture;

    FrontPane(int draws, const QList<int> &hits, int span = 40) : fixture(draws, hits, span)
    {
        picture.resize(577, 121);
        // For 310 draws this creates value labels for rows 210 to 310.
        picture.labels(QStringLiteral("Label29")).create(draws - 100, draws);
    }
    void draw()
    {
        KLineFixture &f = fixture;
        // The gaps must be computed first, because `drawOmissionPane` draws from `state.Gaps`
        // through `context()`.
        f.state.Gaps = Zqs_ps(f.table, *f.zone, f.range, f.state.ChartSpan, KLineFixture::Number);
        Chart::drawOmissionPane(picture, f.context());
    }
};
}

class OmissionPaneTest : public QObject
{
    Q_OBJECT
private slots:
    // The span covers rows 271 to 310, so the hit at 250 lies before it: row 271 gets an empty
    // value and row 269 stays hidden. Each gap is the number of rows between two hits, so 280 -
    // 250 - 1 = 29.
    void gapsWithTheirValuesAndTheLatestGaps()
    {
        // Hits at 250, 280, 290, 300 and 304 of 310 draws: gaps 29, 9, 9 and
        // 3 inside the span (rows 270 on), the current omission 6.
        FrontPane pane(310, {250, 280, 290, 300, 304});
        pane.draw();
        const PictureBox &p = pane.picture;
        // The scale runs from the largest gap plus a fifth of it down to minus that fifth: 29 +
        // 5.8 at the top and -5.8 at the bottom.
        QCOMPARE(p.scene().scale().top, 29 + 29 / 5.0);
        QCOMPARE(p.scene().scale().bottom, -29 / 5.0);

        const std::vector<DrawItem> line = drawnItems(p, "gap");
        QCOMPARE(line.size(), size_t(40));
        // Each row moves 3 units right from row 270, so row 304 lies at 34 × 3 = 102 and the
        // newest row, 310, at 120.
        QCOMPARE(line[33].to, QPointF(102, 3));
        QCOMPARE(line.back().to, QPointF(120, 6));
        QCOMPARE(xs(drawnItems(p, "hit")), (QList<double>{30, 60, 90, 102}));
        QCOMPARE(drawnItems(p, "hit").front().color, QColor(255, 0, 0));

        // A value above each point; rows without a gap show an empty text.
        QCOMPARE(shownLabel(p, "Label29", 304), QStringLiteral("3"));
        // The value is drawn 2.9 above its point.
        QCOMPARE(label(p, "Label29", 304).position, QPointF(102, 3 + 2.9));
        QCOMPARE(shownLabel(p, "Label29", 271), QString());
        QCOMPARE(shownLabel(p, "Label29", 269), QStringLiteral("<hidden>"));
        // The current omission just left of the newest point.
        QCOMPARE(shownLabel(p, "Label29", 310), QStringLiteral("6"));
        // The current omission's label sits at 119, one unit left of the newest point at 120.
        QCOMPARE(label(p, "Label29", 310).position, QPointF(119, 6 + 2.9));

        // A guide at the gap of every row of the 100 draws before the current.
        const std::vector<DrawItem> guides = drawnItems(p, "grid");
        QCOMPARE(guides.size(), size_t(100));
        // Exactly one of the 100 guides lies at height 249.
        QCOMPARE(std::count_if(guides.begin(), guides.end(), [](const DrawItem &g) { return g.from.y() == 249; }), 1);

        QCOMPARE(text(p, "Label21"), QStringLiteral("遗漏"));
        QCOMPARE(text(p, "Label5"), QStringLiteral("当前: 6.00"));
        QCOMPARE(text(p, "Label2"), QStringLiteral("前一: 3.00"));
        QCOMPARE(text(p, "Label6"), QStringLiteral("前二: 9.00"));
        QCOMPARE(shownLabel(p, "Label7", 0), QStringLiteral("<hidden>"));
    }

    // With a hit in the newest row, 310, the current omission is 0. The previous gap is 310 - 300
    // - 1 = 9, and the last gap segment drops from row 309 (x 117, height 9) to the hit at 120.
    void aHitInTheNewestDraw()
    {
        FrontPane pane(310, {300, 310});
        pane.draw();
        const PictureBox &p = pane.picture;
        QCOMPARE(text(p, "Label5"), QStringLiteral("当前: 0.00"));
        QCOMPARE(text(p, "Label2"), QStringLiteral("前一: 9.00"));
        QCOMPARE(drawnItems(p, "gap").back().from, QPointF(117, 9));
        QCOMPARE(drawnItems(p, "hit").back().from, QPointF(120, 0));
    }

    // 60 draws with one hit at row 5: rows 21 to 60 hold no hit, so the scale falls back to ±0.3.
    // The newest value is 60 - 5 = 55, and the previous-gap labels show nothing after their
    // colons.
    void noHitInTheSpan()
    {
        FrontPane pane(60, {5});
        pane.draw();
        const PictureBox &p = pane.picture;
        QCOMPARE(p.scene().scale().top, 0.3);
        QCOMPARE(p.scene().scale().bottom, -0.3);
        QVERIFY(drawnItems(p, "hit").empty());
        QCOMPARE(shownLabel(p, "Label29", 60), QStringLiteral("55"));
        QCOMPARE(text(p, "Label2"), QStringLiteral("前一: "));
        QCOMPARE(text(p, "Label6"), QStringLiteral("前二: "));
    }

    // The back zone adds one row before the span, so there are 41 segments and every x moves 3 to
    // the right (280 goes to 33). The values become drawn `value` items instead of `Label29`
    // labels, which stay hidden, and the last value lands at 123.
    void backWindowPrintsOneRowMoreEndingAtTheRange()
    {
        FrontPane pane(310, {250, 280, 290, 300, 304});
        pane.fixture.useBackZone();
        pane.draw();
        const PictureBox &p = pane.picture;
        QCOMPARE(drawnItems(p, "gap").size(), size_t(41));
        QCOMPARE(xs(drawnItems(p, "hit")), (QList<double>{33, 63, 93, 105}));
        QList<QString> printed;
        for (const DrawItem &item : drawnItems(p, "value"))
            printed << item.text;
        QCOMPARE(printed, (QList<QString>{"29", "9", "9", "3", "6"}));
        QCOMPARE(drawnItems(p, "value").back().from, QPointF(123, 6 + 2.9));
        QCOMPARE(shownLabel(p, "Label29", 304), QStringLiteral("<hidden>"));
        QCOMPARE(text(p, "Label6"), QStringLiteral("前二: 9.00"));
    }
};

QTEST_MAIN(OmissionPaneTest)
#include "OmissionPane_test.moc"
