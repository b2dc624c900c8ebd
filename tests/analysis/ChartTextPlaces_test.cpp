// Where the charts' texts stand on the shipped history: every value a chart
// writes shows, nearer to its own point than to any other, also where the
// same value stands at the next point, the column is half outside the
// picture or the chart writes the value below the picture's lowest row; a
// value moved beside its point stands clear of the chart's lines; the scale
// numbers and notes stand where the chart puts them.
#include "analysis/neighbourdiff/Form28.h"
#include "analysis/oddeven/Form18.h"
#include "analysis/omission/form4.h"
#include "analysis/tail/Form24.h"
#include "analysis/zone/Form9.h"
#include "history/AppState.h"
#include "platform/PictureBox.h"
#include "platform/WindowRegistry.h"
#include "shell/WindowCatalog.h"
#include "support/AnalysisTestHelpers.h"
#include "support/OpenedHistory.h"
#include "support/PictureTextFit.h"
#include "support/ShippedHistory.h"
#include "support/TestProgramFolder.h"

#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Opener = std::function<std::unique_ptr<AnalysisWindow>()>;

template <class Window>
Opener opener()
{
    return [] { return std::make_unique<Window>(openedHistory()); };
}

// The window opened on the start's history, its range ending at the draw of
// an issue (0: the newest), with a tab chosen.
std::unique_ptr<AnalysisWindow> openAt(const Opener &open, int rangeEnd, int tab)
{
    useShippedHistory();
    if (rangeEnd)
        endRangeAt(rangeEnd);
    std::unique_ptr<AnalysisWindow> window = open();
    window->chooseTab(tab);
    return window;
}

// A chart of a window as the catalogue opens it: the window, the tab chosen
// (0: none), its picture and where a draw's point stands across it, in the
// picture's scale, given the draw's row and the current draw's.
struct Chart
{
    QString window;
    int tab = 0;
    QString picture;
    std::function<double(int row, int last)> pointX;
};

// The odd/even window's odd sums: 40 draws 3 apart from x = 0, the current
// one last; the back-pair chart: each draw at its row.
Chart oddSums()
{
    return {QStringLiteral("Form18"), 4, QStringLiteral("Picture1"),
            [](int row, int last) { return 3.0 * (row - (last - 40)); }};
}
Chart backPairs()
{
    return {QStringLiteral("Form_z"), 0, QStringLiteral("Picture5"), [](int row, int) { return double(row); }};
}

// The shown text of a label, or nothing.
std::optional<PictureText> shownLabel(const QList<PictureText> &texts, const QString &name)
{
    for (const PictureText &text : texts)
        if (text.name == name)
            return text;
    return std::nullopt;
}

}
Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(Chart)

class ChartTextPlacesTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { unloadAllWindows(); }

    // Every value shows, and one the placement moved stands nearer to its
    // own point than to any other; no text of the chart is cut, doubled or
    // run into another.
    void everyValueShowsNearestItsPoint_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("rangeEnd");
        // The hits, written without marks; the oldest column half outside
        // the picture holds the same number as the next.
        for (const int end : {0, 2018009, 2019095})
            QTest::addRow("omission hits to %d", end) << opener<form4>() << 8 << end;
        // Neighbouring draws with equal odd or even sums.
        for (const int end : {0, 2017042, 2018129}) {
            QTest::addRow("odd sums to %d", end) << opener<Form18>() << 4 << end;
            QTest::addRow("even sums to %d", end) << opener<Form18>() << 5 << end;
        }
        // Three equal largest differences in a row.
        QTest::addRow("largest differences") << opener<Form28>() << 4 << 0;
        // Points on the lowest row, whose values the chart writes below
        // them, past the picture's edge.
        for (const int end : {0, 2019104, 2018009, 2018129})
            QTest::addRow("tail sums to %d", end) << opener<Form24>() << 5 << end;
    }
    void everyValueShowsNearestItsPoint()
    {
        QFETCH(Opener, open);
        QFETCH(int, tab);
        QFETCH(int, rangeEnd);
        const TestProgramFolder folder;
        const std::unique_ptr<AnalysisWindow> window = openAt(open, rangeEnd, tab);
        const QList<TextCut> cut = cutPictureTexts(pictureNamed(*window));
        QStringList lines;
        for (const TextCut &found : cut)
            lines << found.line;
        QVERIFY2(cut.isEmpty(), qPrintable(lines.join(u'\n')));
    }

    // The value of a draw's point shows inside the picture beside the point
    // (within a line of it), and no other value stands as near to the
    // point: one on the picture's lowest row, and one among near or equal
    // values at its neighbours.
    void aDrawsValueStandsBesideItsPoint_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("rangeEnd");
        QTest::addColumn<int>("issue");
        QTest::addRow("lowest tail sum 8") << opener<Form24>() << 5 << 0 << 2019141;
        for (const int issue : {2019078, 2019096, 2019097})
            QTest::addRow("lowest tail sum 12 of %d", issue) << opener<Form24>() << 5 << 2019104 << issue;
        QTest::addRow("lowest tail sum 3") << opener<Form24>() << 5 << 2018009 << 2017136;
        QTest::addRow("lowest tail sum 7") << opener<Form24>() << 5 << 2018129 << 2018100;
        // 47 after a 48, then two more 48s.
        QTest::addRow("odd sum 47") << opener<Form18>() << 4 << 2017042 << 2017018;
        // The middle one of three equal largest differences.
        QTest::addRow("largest difference 13") << opener<Form28>() << 4 << 0 << 2019137;
    }
    void aDrawsValueStandsBesideItsPoint()
    {
        QFETCH(Opener, open);
        QFETCH(int, tab);
        QFETCH(int, rangeEnd);
        QFETCH(int, issue);
        const TestProgramFolder folder;
        const std::unique_ptr<AnalysisWindow> window = openAt(open, rangeEnd, tab);
        const PictureBox &picture = pictureNamed(*window);
        // The chart's 40 draws stand 3 apart from x = 0, the current one last.
        const AppState &state = appState();
        const double x = 3.0 * (issueRow(state.DrawTable, issue) - (state.RangeLast - 40));
        const QList<PictureText> texts = pictureTexts(picture);
        const auto own = std::find_if(texts.cbegin(), texts.cend(), [&](const PictureText &text) {
            return text.kind == TextKind::Value && std::abs(picture.toScale(text.point).x() - x) < 1e-6;
        });
        QVERIFY2(own != texts.cend(), "its value does not show");
        const QRectF surface(QPointF(0, 0), picture.scene().size());
        QVERIFY2(surface.adjusted(-0.5, -0.5, 0.5, 0.5).contains(own->ink), qPrintable(own->text));
        const double toOwn = distanceFrom(own->point, own->ink);
        QVERIFY2(toOwn <= own->ink.height(),
                 qPrintable(QStringLiteral("\"%1\" %2 px from its point").arg(own->text).arg(toOwn)));
        for (const PictureText &other : texts)
            if (other.kind == TextKind::Value && &other != &*own)
                QVERIFY2(distanceFrom(own->point, other.ink) > toOwn,
                         qPrintable(QStringLiteral("%1 \"%2\" stands %3 px from the point, its own \"%4\" %5 px")
                                        .arg(other.name, other.text)
                                        .arg(distanceFrom(own->point, other.ink))
                                        .arg(own->text)
                                        .arg(toOwn)));
    }

    // A value that the placement moves beside its own point stands clear of
    // the chart's solid lines and dots, within a line of its point, and reads
    // as its point's: no other point stands nearer to it, nor right over,
    // under or beside it within a line and nearer to its middle. The
    // back-pair chart's pairs at its span's draws (the first draw of a
    // picked span of few draws, whose dots are wide) and an odd sum under the
    // next draw's point.
    void aMovedValueStandsClearOfTheLines_data()
    {
        QTest::addColumn<Chart>("chart");
        QTest::addColumn<int>("rangeEnd");
        QTest::addColumn<int>("issue");
        QTest::addColumn<QStringList>("pickedSpan");
        QTest::addRow("pair 2 11") << backPairs() << 0 << 2019144 << QStringList();
        QTest::addRow("pair 3 12") << backPairs() << 2019104 << 2019089 << QStringList();
        QTest::addRow("pair 4 5") << backPairs() << 2018129 << 2018111 << QStringList();
        QTest::addRow("pair 3 9") << backPairs() << 2017042 << 2017038 << QStringList();
        QTest::addRow("pair 6 12") << backPairs() << 2017042 << 2017022 << QStringList();
        QTest::addRow("pair 1 6, span of 8") << backPairs() << 0 << 2019105
                                             << QStringList{QStringLiteral("2019105"), QStringLiteral("2019112")};
        QTest::addRow("odd sum 47") << oddSums() << 2017042 << 2017018 << QStringList();
    }
    void aMovedValueStandsClearOfTheLines()
    {
        QFETCH(Chart, chart);
        QFETCH(int, rangeEnd);
        QFETCH(int, issue);
        QFETCH(QStringList, pickedSpan);
        const TestProgramFolder folder;
        useShippedHistory();
        if (rangeEnd)
            endRangeAt(rangeEnd);
        WindowCatalog::registerWindows();
        QWidget *window = WindowRegistry::instance().show(chart.window);
        QVERIFY(window);
        if (chart.tab)
            qobject_cast<AnalysisWindow *>(window)->chooseTab(chart.tab);
        if (!pickedSpan.isEmpty()) {
            chooseInList(*window, QStringLiteral("Combo1"), pickedSpan.front());
            chooseInList(*window, QStringLiteral("Combo2"), pickedSpan.back());
            click(*window, QStringLiteral("开奖号码对应找点"));
            click(*window, QStringLiteral("显示数据"));
        }
        const PictureBox &picture = pictureNamed(*window, chart.picture);
        const AppState &state = appState();
        const double x = chart.pointX(issueRow(state.DrawTable, issue), state.RangeLast);
        const QList<PictureText> texts = pictureTexts(picture);
        const auto own = std::find_if(texts.cbegin(), texts.cend(), [&](const PictureText &text) {
            return text.kind == TextKind::Value && std::abs(picture.toScale(text.point).x() - x) < 1e-6;
        });
        QVERIFY2(own != texts.cend(), "its value does not show");
        const QString value = QStringLiteral("\"%1\" at %2,%3").arg(own->text).arg(own->ink.x()).arg(own->ink.y());
        for (const QLineF &line : linesInto(picture, own->ink))
            QFAIL(qPrintable(QStringLiteral("%1 crossed by the line %2,%3 - %4,%5")
                                 .arg(value)
                                 .arg(line.x1())
                                 .arg(line.y1())
                                 .arg(line.x2())
                                 .arg(line.y2())));
        for (const DrawItem &dot : picture.scene().items())
            if (dot.kind == DrawItem::Circle && dot.filled) {
                const double radius = dot.radius * picture.scene().pixelsPerUnitX() + dot.width / 2.0;
                const QPointF centre = picture.toPixel(dot.from);
                QVERIFY2(distanceFrom(centre, own->ink) >= radius - 0.5,
                         qPrintable(QStringLiteral("%1 under the dot at %2,%3").arg(value).arg(centre.x()).arg(centre.y())));
            }
        const double toOwn = distanceFrom(own->point, own->ink);
        QVERIFY2(toOwn <= own->ink.height(), qPrintable(QStringLiteral("%1 %2 px from its point").arg(value).arg(toOwn)));
        const double toOwnMiddle = QLineF(own->point, own->ink.center()).length();
        for (const PictureText &other : texts) {
            if (other.kind != TextKind::Value || &other == &*own)
                continue;
            const QPointF at = other.point;
            const double toTheirs = distanceFrom(at, own->ink);
            const bool facing = (at.x() >= own->ink.left() && at.x() <= own->ink.right())
                || (at.y() >= own->ink.top() && at.y() <= own->ink.bottom());
            QVERIFY2(toTheirs > toOwn
                         && !(facing && toTheirs < own->ink.height()
                              && QLineF(at, own->ink.center()).length() < toOwnMiddle),
                     qPrintable(QStringLiteral("%1 reads as the point of %2 \"%3\" (%4 px, its own %5 px)")
                                    .arg(value, other.name, other.text)
                                    .arg(toTheirs)
                                    .arg(toOwn)));
        }
    }

    // The omission band chart's "0" of class 0, at its point on the bottom
    // line, stands above the issues written under the columns, within a
    // line of its point: not under them, where it reads as part of the axis.
    void bandChartZerosStandAboveTheIssues_data()
    {
        QTest::addColumn<int>("rangeEnd");
        QTest::addColumn<QList<int>>("issues");
        QTest::addRow("to the newest") << 0 << QList<int>{2019144, 2019146, 2019148, 2020001};
        QTest::addRow("to 2019104") << 2019104 << QList<int>{2019097, 2019099, 2019100};
    }
    void bandChartZerosStandAboveTheIssues()
    {
        QFETCH(int, rangeEnd);
        QFETCH(QList<int>, issues);
        const TestProgramFolder folder;
        const std::unique_ptr<AnalysisWindow> window = openAt(opener<form4>(), rangeEnd, 6);
        const PictureBox &picture = pictureNamed(*window, QStringLiteral("Picture2"));
        const QList<PictureText> texts = pictureTexts(picture);
        double issuesTop = picture.height();
        for (const PictureText &text : texts)
            if (text.kind == TextKind::Axis)
                issuesTop = std::min(issuesTop, text.ink.top());
        const AppState &state = appState();
        for (const int issue : issues) {
            // Column c shows row RangeLast - 11 + c at x = 10 c - 5.
            const QPointF point(10.0 * (issueRow(state.DrawTable, issue) - state.RangeLast + 11) - 5, 1);
            const auto zero = std::find_if(texts.cbegin(), texts.cend(), [&](const PictureText &text) {
                return text.kind == TextKind::Value && QLineF(picture.toScale(text.point), point).length() < 1e-6;
            });
            QVERIFY2(zero != texts.cend(), qPrintable(QString::number(issue)));
            QCOMPARE(zero->text, QStringLiteral("0"));
            QVERIFY2(zero->ink.bottom() < issuesTop && distanceFrom(zero->point, zero->ink) <= zero->ink.height(),
                     qPrintable(QStringLiteral("%1: \"0\" at %2 .. %3 px, its point at %4 px, the issues from %5 px")
                                    .arg(issue)
                                    .arg(zero->ink.top())
                                    .arg(zero->ink.bottom())
                                    .arg(zero->point.y())
                                    .arg(issuesTop)));
        }
    }

    // The tail band chart's notes of distinct tails stand where the chart
    // puts them, above the top line of the bands; the zone map's scale
    // numbers each on its line.
    void fixedLabelsKeepTheirPlaces()
    {
        const TestProgramFolder folder;
        {
            const std::unique_ptr<AnalysisWindow> window = openAt(opener<Form24>(), 0, 6);
            const PictureBox &picture = pictureNamed(*window, QStringLiteral("Picture2"));
            const double topLine = picture.toPixel({0, 31}).y();
            const QList<PictureText> texts = pictureTexts(picture);
            for (int column = 1; column <= 11; ++column) {
                const QString name = QStringLiteral("Label1(%1)").arg(column);
                const auto note = shownLabel(texts, name);
                QVERIFY2(note, qPrintable(name));
                QCOMPARE(note->moved, QPointF());
                QVERIFY2(note->ink.bottom() < topLine,
                         qPrintable(QStringLiteral("%1 \"%2\" reaches down to %3 px, the top line at %4 px")
                                        .arg(name, note->text)
                                        .arg(note->ink.bottom())
                                        .arg(topLine)));
            }
        }
        {
            const std::unique_ptr<AnalysisWindow> window = openAt(opener<Form9>(), 0, 3);
            const PictureBox &picture = pictureNamed(*window, QStringLiteral("Picture2"));
            const QList<PictureText> texts = pictureTexts(picture);
            for (int n = 1; n <= 35; ++n) {
                const QString name = QStringLiteral("Label11(%1)").arg(n);
                const auto number = shownLabel(texts, name);
                QVERIFY2(number, qPrintable(name));
                const double line = picture.toPixel({0, double(n)}).y();
                QVERIFY2(number->moved.isNull() && number->ink.top() < line && line < number->ink.bottom(),
                         qPrintable(QStringLiteral("%1 at %2 .. %3 px (moved by %4), its line at %5 px")
                                        .arg(name)
                                        .arg(number->ink.top())
                                        .arg(number->ink.bottom())
                                        .arg(number->moved.y())
                                        .arg(line)));
            }
        }
    }
};

QTEST_MAIN(ChartTextPlacesTest)
#include "ChartTextPlaces_test.moc"
