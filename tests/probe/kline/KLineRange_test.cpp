// The K-line windows on an analysed range that ends before the newest draw,
// and after the range changes while they are open.

#include "probe/kline/KLineWindows.h"

#include "platform/RichTextBox.h"
#include "support/HandMadeHistory.h"
#include "support/RecordingDesktop.h"
#include "support/ShippedHistory.h"
#include "support/TestProgramFolder.h"
#include "support/WindowComparison.h"

#include <QAction>
#include <QTest>
#include <memory>

using namespace KLine;

namespace {
// A draw state of its own: the table with rows first .. last analysed.
AppState stateOf(const HistoryTable &table, int first, int last)
{
    AppState state;
    state.DrawTable = table;
    state.DrawCount = table.lastRow();
    state.RangeFirst = first;
    state.RangeLast = last;
    state.setGameDefinition();
    state.RsiPeriods = {Cell(), Cell(6), Cell(12), Cell(24)};
    state.KdjParams = {Cell(), Cell(9), Cell(3), Cell(3)};
    state.AppTitle = QStringLiteral("大乐透");
    return state;
}

// Rows 1 .. last of a table: a history whose newest draw is that row.
HistoryTable cutAt(const HistoryTable &table, int last)
{
    HistoryTable cut(last);
    for (int r = 1; r <= last; ++r)
        for (int c = 0; c < HistoryTable::Columns; ++c)
            cut.set(r, c, table.value(r, c));
    return cut;
}

std::unique_ptr<KLineWindow> openOn(const QString &name, AppState &state)
{
    if (name == QStringLiteral("Form8"))
        return std::make_unique<Form8>(HistorySource(state));
    return std::make_unique<Form25>(HistorySource(state));
}

// Everything the window's charts, report and stars show.
struct Shown
{
    QImage rankChart, strengthPane, bottomPane;
    QString report, number;
    int stars = 0;

    static Shown of(const KLineWindow &window)
    {
        return {picture(window, "Picture1").scene().image(), picture(window, "Picture3").scene().image(),
                picture(window, "Picture2").scene().image(), child<RichTextBox>(window, "RichTextBox2")->text(),
                numberShown(window), shownStars(window)};
    }
    bool operator==(const Shown &) const = default;
};
}

class KLineRangeTest : public QObject
{
    Q_OBJECT
private slots:
    // A window on a range ending before the newest draw shows the range's
    // last draws exactly as a window on a history ending with them shows its
    // newest draws: every pane, line, legend and label, the report and the
    // stars, through the pane options and the arrows.
    void aNarrowedRangeShowsItsLastDrawsAsTheNewest_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("draws"); // 0: the shipped history
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last"); // an issue of the shipped history
        for (const char *window : {"Form25", "Form8"}) {
            const QString name = QString::fromLatin1(window);
            QTest::addRow("%s shipped to 2019104", window) << name << 0 << 1 << 2019104;
            QTest::addRow("%s 200 .. 300 of 400", window) << name << 400 << 200 << 300;
        }
    }
    void aNarrowedRangeShowsItsLastDrawsAsTheNewest()
    {
        QFETCH(QString, window);
        QFETCH(int, draws);
        QFETCH(int, first);
        QFETCH(int, last);
        const HistoryTable table = draws ? kLineDraws(draws) : shippedHistory().table;
        if (!draws)
            last = issueRow(table, last);
        QVERIFY(last > 100 && last < table.lastRow());
        AppState narrowed = stateOf(table, first, last);
        AppState newest = stateOf(cutAt(table, last), first, last);
        const std::unique_ptr<KLineWindow> form = openOn(window, narrowed);
        const std::unique_ptr<KLineWindow> twin = openOn(window, newest);

        QCOMPARE(Shown::of(*form), Shown::of(*twin));
        for (const char *control : {"Option4", "Option5", "Option6", "up", "right", "Option3", "down", "left"}) {
            click(*form, QString::fromLatin1(control));
            click(*twin, QString::fromLatin1(control));
            QVERIFY2(Shown::of(*form) == Shown::of(*twin), control);
        }
    }

    // On a narrowed range the back window's omission line stays inside its
    // pane; on the shipped history ended at 2019104 the front window draws
    // its rank line to the range's last draw, the averages and the BIAS
    // lines have legends of their own, and the omission pane agrees with the
    // report (number 1 was last drawn ten draws before).
    void theFiguresOfANarrowedRange()
    {
        AppState range = stateOf(kLineDraws(400), 200, 300);
        Form8 back{HistorySource(range)};
        const PictureBox &pane = picture(back, "Picture2");
        const std::vector<DrawItem> gaps = drawnItems(pane, "gap");
        QVERIFY(!gaps.empty());
        const QRectF scale = pane.scaleRect();
        for (const DrawItem &gap : gaps)
            for (double y : {gap.from.y(), gap.to.y()})
                QVERIFY(y <= std::max(scale.top(), scale.bottom()) && y >= std::min(scale.top(), scale.bottom()));

        const HistoryTable table = shippedHistory().table;
        const int last = issueRow(table, 2019104);
        AppState state = stateOf(table, 1, last);
        Form25 front{HistorySource(state)};
        const StrengthRanks ranks = strengthRanks(table, {1, last, table.lastRow()}, Zone::front());
        QCOMPARE(shownLabel(picture(front, "Picture1"), QStringLiteral("Label1"), 0),
                 ranks.RankOfNumber.at(last, 1).text());
        QCOMPARE(drawnItems(picture(front, "Picture1"), "rank").back().to.y(), ranks.RankOfNumber.value(last, 1));
        QVERIFY(text(picture(front, "Picture1"), "Label24").startsWith(QStringLiteral("均线1(5期): ")));
        QVERIFY(!text(picture(front, "Picture1"), "Label24").endsWith(QStringLiteral(" 0.00")));
        QCOMPARE(text(picture(front, "Picture2"), "Label5"), QStringLiteral("当前: 10.00"));
        QVERIFY(child<RichTextBox>(front, "RichTextBox2")->text().contains(QStringLiteral("从上一次出现到当前的遗漏数为：10")));
        click(front, QStringLiteral("Option5"));
        QVERIFY(text(picture(front, "Picture2"), "Label2").startsWith(QStringLiteral("BIAS1: ")));
    }

    // The ranks hold for the range of the load only: after the range changes
    // or another history loads, every redraw keeps to the draws the window
    // opened on, and the picks are saved for the draw after the one its
    // charts end at.
    void afterTheRangeChanges()
    {
        TestProgramFolder folder;
        AppState state = stateOf(kLineDraws(150), 1, 150);
        Form25 form{HistorySource(state)};
        const QString report = child<RichTextBox>(form, "RichTextBox2")->text();
        QVERIFY(report.startsWith(QStringLiteral("从50到150期")));

        state.RangeLast = 120;
        click(form, QStringLiteral("up"));
        click(form, QStringLiteral("down"));
        QCOMPARE(child<RichTextBox>(form, "RichTextBox2")->text(), report);
        QCOMPARE(form.state().Gaps.GapAtRow.lastRow(), 150);

        click(form, QStringLiteral("Option1"));
        RecordingMessageBoxes boxes;
        form.findChild<QAction *>(QStringLiteral("save"))->trigger();
        QVERIFY(QFile::exists(folder.file(QStringLiteral("ycsz/大乐透第 2020151 期选号数据.txt"))));
        QVERIFY(boxes.texts().constFirst().endsWith(QStringLiteral(" 大乐透第 2020151 期选号数据.txt共导出1个记录。")));

        useHistory(state, kLineDraws(160));
        form.findChild<QAction *>(QStringLiteral("save"))->trigger();
        QVERIFY(boxes.texts().constLast().endsWith(QStringLiteral(" 大乐透第 2020151 期选号数据.txt共导出1个记录。")));
    }

    // Whatever changes under an open window (a narrowing, a widening, a
    // reload to more or fewer draws, older draws imported, one draw, none),
    // every later step shows what the same step shows in a window that
    // opened on the state before the change and saw none.
    void aChangeUnderTheOpenWindowChangesNothingItShows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("change");
        for (const char *window : {"Form25", "Form8"})
            for (const auto &[what, change] : stateChanges())
                QTest::addRow("%s %s", window, what) << QString::fromLatin1(window) << int(change);
    }
    void aChangeUnderTheOpenWindowChangesNothingItShows()
    {
        QFETCH(QString, window);
        QFETCH(int, change);
        const TestProgramFolder folder;
        prepareForChange(StateChange(change));
        useKLineParameters();
        AppState before = appState();
        const std::unique_ptr<KLineWindow> open = openOn(window, appState());
        makeChange(StateChange(change));
        const std::unique_ptr<KLineWindow> unchanged = openOn(window, before);
        const QString difference = firstDifferentStep(*open, *unchanged);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(KLineRangeTest)
#include "KLineRange_test.moc"
