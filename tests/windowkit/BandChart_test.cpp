/*
 * Checks drawBandChart, which draws one band per class into a PictureBox, with eleven columns of
 * history rows. It covers the scale, the frame, the dotted grid, the points, the segments, and the
 * caption, count and note texts, placed either in label sets or as drawn text. Each test builds a
 * layout and calls drawBandChart with a history length and a count function of (class, row). It
 * then reads the drawn items by kind and the label sets by name. The return value is the number of
 * count labels placed, and a redraw hides labels left in the picture by earlier charts.
 */
#include "windowkit/BandChart.h"
#include "support/AnalysisTestHelpers.h"

#include <QTest>
#include <algorithm>

namespace {
// Class k of row r counts (r + k) % 4, so neighbouring columns differ.
int stepping(int cls, int row)
{
    // Example: row 20 gives class 0 a count of 0 and class 2 a count of 2. Every count stays
    // within 0 .. 3, so a point stays inside its five-unit band.
    return (row + cls) % 4;
}

// Everything else is left at the defaults. The tests read these as bands five units high, a scale
// top two units above the frame, and count labels going hidden into Label14.
BandChartLayout bands(int classes)
{
    BandChartLayout layout;
    layout.classes = classes;
    return layout;
}
}

class BandChartTest : public QObject
{
    Q_OBJECT
private slots:
    void scaleFrameAndCaptionsFollowTheClasses_data()
    {
        QTest::addColumn<int>("classes");
        QTest::addColumn<double>("top");
        QTest::addColumn<std::vector<double>>("baseLines");
        QTest::newRow("three classes") << 3 << 17.0 << std::vector<double>{1, 6, 11};
        // The frame top is 5·classes and the scale top two units higher, so three classes give 15
        // and 17. Base line k lies at 1 + 5k.
        QTest::newRow("nine classes") << 9 << 47.0 << std::vector<double>{1, 6, 11, 16, 21, 26, 31, 36, 41};
    }
    void scaleFrameAndCaptionsFollowTheClasses()
    {
        QFETCH(int, classes);
        QFETCH(double, top);
        QFETCH(std::vector<double>, baseLines);
        PictureBox box;
        // A chart of nine classes before: its captions and counts go hidden.
        box.labels(QStringLiteral("Label12")).create(1, 9);
        box.labels(QStringLiteral("Label12")).showRange(1, 9);
        box.labels(QStringLiteral("Label14")).create(1, 99);
        box.labels(QStringLiteral("Label14")).showRange(1, 99);

        // One count label per class in each of the eleven columns: 33 for three classes, 99 for
        // nine.
        const int placed = drawBandChart(box, bands(classes), 30, stepping);
        const double frameTop = 5.0 * classes;
        QCOMPARE(placed, 11 * classes);
        // y runs from -1 at the bottom to 5·classes + 2 at the top, and x from 1 to 110.
        QCOMPARE(box.scene().scale(), ChartScale::of(1, top, 110, -1));

        // The line at y = 1 from the axis, the base lines, the axis, the top line.
        const auto frame = drawnItems(box, QStringLiteral("frame"));
        QCOMPARE(frame.size(), size_t(classes + 3));
        QCOMPARE(frame.front().from, QPointF(5, 1));
        for (size_t i = 0; i < baseLines.size(); ++i) {
            QCOMPARE(frame[i + 1].from, QPointF(1, baseLines[i]));
            QCOMPARE(frame[i + 1].to, QPointF(110, baseLines[i]));
        }
        // The axis starts at x 5 on the frame top (15 for three classes), while the blue top line
        // ends at x 110.
        QCOMPARE(frame[size_t(classes + 1)].from, QPointF(5, frameTop));
        QCOMPARE(frame.back().to, QPointF(110, frameTop));
        QCOMPARE(frame.back().color, QColor(0, 0, 255));

        const auto grid = drawnItems(box, QStringLiteral("grid"));
        // The grid count is 5·classes + 11, which is 26 for three classes. Item 5·classes reaches
        // the frame top, and the last item starts at (105, frame top).
        QCOMPARE(grid.size(), size_t(5 * classes + 11));
        QVERIFY(std::all_of(grid.begin(), grid.end(), [](const DrawItem &item) { return item.dotted; }));
        QCOMPARE(grid[size_t(5 * classes - 1)].from.y(), frameTop);
        QCOMPARE(grid.back().from, QPointF(105, frameTop));

        for (int b = 1; b <= 9; ++b) {
            // Captions are numbered from 0, so label b shows 余 b-1. Labels past the class count
            // stay hidden.
            const QString expected = b <= classes ? QStringLiteral("余 %1").arg(b - 1) : QStringLiteral("<hidden>");
            QCOMPARE(shownLabel(box, QStringLiteral("Label12"), b), expected);
        }
        // The top caption stands at x 2 on the frame top, in a bold size 9 Songti font.
        QCOMPARE(box.findLabels(QStringLiteral("Label12"))->at(classes)->position, QPointF(2, frameTop));
        QCOMPARE(box.findLabels(QStringLiteral("Label12"))->at(1)->font, songtiFont(9, true));
        // None of the 99 count labels shown before stays visible, because count labels start
        // hidden.
        for (int n = 1; n <= 99; ++n)
            QCOMPARE(shownLabel(box, QStringLiteral("Label14"), n), QStringLiteral("<hidden>"));
    }

    void pointsSegmentsAndCountsRunColumnByColumn()
    {
        PictureBox box;
        drawBandChart(box, bands(3), 30, stepping);
        // Column c shows row 19 + c; class k of row r stands at 1 + 5k + (r + k) % 4.
        const auto points = drawnItems(box, QStringLiteral("point"));
        // There are 33 points, one per class in each column, ordered column by column. Within a
        // column they run class by class, and column c has x = 5 + 10(c - 1).
        QCOMPARE(points.size(), size_t(33));
        QCOMPARE(points[0].from, QPointF(5, 1 + 0 + 0));  // row 20, class 0: count 0
        QCOMPARE(points[2].from, QPointF(5, 1 + 10 + 2)); // row 20, class 2: count 2
        QCOMPARE(points[3].from, QPointF(15, 1 + 0 + 1)); // row 21, class 0
        QCOMPARE(points[32].from, QPointF(105, 1 + 10 + 0)); // row 30, class 2
        QCOMPARE(points[0].radius, 0.3);
        QCOMPARE(points[0].color, QColor(255, 0, 0));
        QVERIFY(!points[0].filled);
        QCOMPARE(points[0].width, 3);
        QCOMPARE(points[30].width, 2); // the newest column keeps the segments' pen

        const auto segments = drawnItems(box, QStringLiteral("segment"));
        // Ten gaps between eleven columns, times three classes, give 30 segments. They are ordered
        // class by class within each gap, and each class has its own colour.
        QCOMPARE(segments.size(), size_t(30));
        QCOMPARE(segments[1].from, QPointF(5, 1 + 5 + 1));
        QCOMPARE(segments[1].to, QPointF(15, 1 + 5 + 2));
        QCOMPARE(segments[1].color, QColor(0, 0, 128));
        QCOMPARE(segments[2].color, QColor(0, 128, 0));
        QCOMPARE(segments[1].width, 2);

        // Count labels in drawing order, hidden, captioned with the count.
        const LabelSet &counts = *box.findLabels(QStringLiteral("Label14"));
        // Label 3 is row 20, class 2, count 2. It stands half a unit left of and above its point
        // (5, 13).
        QCOMPARE(counts.at(3)->text, QStringLiteral("2"));
        QCOMPARE(counts.at(3)->position, QPointF(4.5, 13.5));
        // Label 31 is the newest column's class 0: row 30, count 2, point (105, 3). It stands a
        // whole unit left of the point instead of half a unit.
        QCOMPARE(counts.at(31)->position, QPointF(104, 3.5));
        // Label 33 is row 30, class 2, count 0. Its text is set but the label stays hidden.
        QCOMPARE(counts.at(33)->text, QStringLiteral("0"));
        QVERIFY(!counts.at(33)->visible);
        QVERIFY(counts.at(1)->bordered);
        QCOMPARE(counts.at(1)->color, QColor(192, 0, 192));
        QCOMPARE(counts.at(1)->boxTwips, QSizeF(255, 255));
    }

    // With a history of 4, the eleven columns show rows -6 .. 4. Rows up to 0 are drawn as count 0
    // without calling the count function, so the lowest row asked is 1.
    void rowsBeforeTheHistoryCountNothingAndAreNotAsked()
    {
        PictureBox box;
        int lowestAsked = 100;
        const int placed = drawBandChart(box, bands(3), 4, [&](int cls, int row) {
            lowestAsked = std::min(lowestAsked, row);
            return cls + 1;
        });
        QCOMPARE(lowestAsked, 1);
        QCOMPARE(placed, 33);
        // Columns 1 .. 7 (rows -6 .. 0) sit on the base lines; column 8 holds row 1.
        const auto points = drawnItems(box, QStringLiteral("point"));
        QCOMPARE(ys({points.begin() + 18, points.begin() + 24}), (QList<double>{1, 6, 11, 2, 8, 14}));
        // Label 19 is column 7, class 0, count 0. Label 22 is column 8, class 0, count 1.
        QCOMPARE(box.findLabels(QStringLiteral("Label14"))->at(19)->text, QStringLiteral("0"));
        QCOMPARE(box.findLabels(QStringLiteral("Label14"))->at(22)->text, QStringLiteral("1"));
    }

    // Eleven classes three units apart, captions and counts written into the
    // drawing, a grey frame and the issues under the columns.
    void writtenTextsAndNotes()
    {
        // The frame top is 3·11 + frameTopAbove 1 = 34 and the scale top is 3·11 + scaleTopAbove 3
        // = 36.
        BandChartLayout layout{
            .classes = 11,
            .bandHeight = 3,
            .scaleTopAbove = 3,
            .frameTopAbove = 1,
            .frameColor = {200, 200, 200},
            .captionMode = BandText::Written,
            .captionText = [](int cls) { return QStringLiteral(" %1").arg(cls); },
            .captionLeft = 1,
            .captionAbove = 0.5,
            .countMode = BandText::Written,
            .countLook = {.color = {0, 0, 0}},
            .notes = {{.mode = BandText::Written,
                       .offsetX = 5,
                       .top = 1,
                       .inNewestColumn = false,
                       .text = [](int, int row) { return QString::number(2020000 + row); }}},
        };
        PictureBox box;
        // Written captions and counts place no labels, so the result is 0 and neither label set is
        // created.
        QCOMPARE(drawBandChart(box, layout, 30, stepping), 0);
        QVERIFY(!box.findLabels(QStringLiteral("Label12")));
        QVERIFY(!box.findLabels(QStringLiteral("Label14")));
        QCOMPARE(box.scene().scale(), ChartScale::of(1, 36, 110, -1));
        QCOMPARE(drawnItems(box, QStringLiteral("frame")).size(), size_t(1 + 12 + 2));
        QCOMPARE(drawnItems(box, QStringLiteral("frame")).back().from, QPointF(5, 34));
        // The grid count again follows the frame top plus 11: 34 + 11 here, compared with 15 + 11
        // for three default classes.
        QCOMPARE(drawnItems(box, QStringLiteral("grid")).size(), size_t(34 + 11));

        const auto captions = drawnItems(box, QStringLiteral("caption"));
        QCOMPARE(captions.size(), size_t(11));
        QCOMPARE(captions[10].text, QStringLiteral(" 10"));
        // The caption of class k stands at bandHeight·(k + 1) + captionAbove, so class 10 gives
        // 3·11 + 0.5 = 33.5, at x captionLeft 1.
        QCOMPARE(captions[10].from, QPointF(1, 33.5));

        const auto counts = drawnItems(box, QStringLiteral("count"));
        // 121 drawn counts: 11 columns by 11 classes. As drawn text, none of them is hidden.
        QCOMPARE(counts.size(), size_t(121));
        QCOMPARE(counts[1].text, QStringLiteral("1")); // row 20, class 1
        QCOMPARE(counts[1].from, QPointF(4.5, 1 + 3 + 1 + 0.5));
        QCOMPARE(counts[1].color, QColor(0, 0, 0));
        QCOMPARE(drawnItems(box, QStringLiteral("segment"))[10].color, QColor(0, 255, 0));

        const auto notes = drawnItems(box, QStringLiteral("note"));
        // With inNewestColumn false the notes skip column 11, leaving 10. The first stands at
        // column x 5 plus offsetX 5 on note top 1, and it prints 2020000 + row 20.
        QCOMPARE(notes.size(), size_t(10));
        QCOMPARE(notes.front().from, QPointF(10, 1));
        QCOMPARE(notes.front().text, QStringLiteral("2020020"));
    }

    // Ten classes with notes on labels; shown count labels stay shown and
    // take the new counts.
    void noteLabelsAndCountsThatKeepTheirVisibility()
    {
        // The scale top is 3·10 + 3 = 33. Captions go to Label11 and notes to Label1, while counts
        // still go to Label14.
        BandChartLayout layout{
            .classes = 10,
            .bandHeight = 3,
            .scaleTopAbove = 3,
            .frameTopAbove = 1,
            .captionSet = QStringLiteral("Label11"),
            .captionText = [](int cls) { return QStringLiteral("尾 %1").arg(cls); },
            .captionAbove = 0.5,
            .countsStartHidden = false,
            .notes = {{.set = QStringLiteral("Label1"),
                       .offsetX = -2,
                       .top = 32,
                       .text = [](int, int row) { return QStringLiteral(" %1种").arg(row % 7); }}},
        };
        PictureBox box;
        // 110 count labels: 11 columns by 10 classes. Captions and notes are not counted.
        QCOMPARE(drawBandChart(box, layout, 30, stepping), 110);
        QCOMPARE(box.scene().scale(), ChartScale::of(1, 33, 110, -1));
        QCOMPARE(shownLabel(box, QStringLiteral("Label11"), 10), QStringLiteral("尾 9"));
        // The caption of class 9 stands at 3·10 + 0.5 = 30.5.
        QCOMPARE(box.findLabels(QStringLiteral("Label11"))->at(10)->position, QPointF(2, 30.5));
        // Note 1 is row 20, and 20 % 7 = 6. Note 11, in the newest column, stands at 105 - 2 = 103
        // on note top 32.
        QCOMPARE(shownLabel(box, QStringLiteral("Label1"), 1), QStringLiteral(" 6种"));
        QCOMPARE(box.findLabels(QStringLiteral("Label1"))->at(11)->position, QPointF(103, 32));
        // With countsStartHidden false, a count label keeps the visibility it already had. Label 1
        // was never shown, so it stays hidden.
        QCOMPARE(shownLabel(box, QStringLiteral("Label14"), 1), QStringLiteral("<hidden>"));

        box.labels(QStringLiteral("Label14")).showRange(1, 110);
        // A history of 31 shifts every column by one row. Label 1 now holds row 21, class 0, count
        // 1, and note 1 holds 21 % 7 = 0.
        drawBandChart(box, layout, 31, stepping);
        QCOMPARE(shownLabel(box, QStringLiteral("Label14"), 1), QStringLiteral("1")); // row 21, class 0
        QCOMPARE(shownLabel(box, QStringLiteral("Label1"), 1), QStringLiteral(" 0种"));

        // The only labels of the chart: other labels of the picture go hidden.
        layout.captionMode = BandText::Written;
        layout.notes.clear();
        box.labels(QStringLiteral("Other")).create(1, 1);
        box.labels(QStringLiteral("Other")).showRange(1, 1);
        // Written captions and no notes leave Label14 as the chart's only label set. Other goes
        // hidden, while the shown count label 1 takes row 20's count of 0.
        drawBandChart(box, layout, 30, stepping);
        QCOMPARE(shownLabel(box, QStringLiteral("Label14"), 1), QStringLiteral("0"));
        QCOMPARE(shownLabel(box, QStringLiteral("Other"), 1), QStringLiteral("<hidden>"));
    }
};

QTEST_MAIN(BandChartTest)
#include "BandChart_test.moc"
