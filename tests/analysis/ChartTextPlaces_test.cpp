// Where the charts' texts stand on the shipped history: every value a chart
// writes shows, nearer to its own point than to any other, also where the
// same value stands at the next point or the column is half outside the
// picture; the scale numbers and notes stand where the chart puts them.
#include "analysis/neighbourdiff/Form28.h"
#include "analysis/oddeven/Form18.h"
#include "analysis/omission/form4.h"
#include "analysis/tail/Form24.h"
#include "analysis/zone/Form9.h"
#include "history/AppState.h"
#include "platform/PictureBox.h"
#include "support/AnalysisTestHelpers.h"
#include "support/OpenedHistory.h"
#include "support/PictureTextFit.h"
#include "support/ShippedHistory.h"
#include "support/TestProgramFolder.h"

#include <QTest>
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
