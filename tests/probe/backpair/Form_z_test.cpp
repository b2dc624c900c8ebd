/*
 * Tests the pair chart window Form_z against small hand-made draw histories and the shipped one,
 * driving it the way a user would: it clicks named buttons and tool-bar buttons, picks issues in
 * the span lists, and sends mouse drags in chart coordinates. Each test then checks what the form
 * leaves behind: the 50-byte record files for the pair list and the position index, the list and
 * grid lines, the items drawn on Picture5 with their scale, the saved bitmap, settings values,
 * message boxes, and the files it holds open. Helpers in the anonymous namespace read those
 * results back. After each test, cleanup unloads every window, so each test opens its own chart.
 * The test that runs the event loop to its end has to come last.
 */
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/SettingsStore.h"
#include "platform/WindowRegistry.h"
#include "probe/backpair/FrmInfo.h"
#include "probe/backpair/Form_z.h"
#include "shell/WindowCatalog.h"
#include "support/AnalysisTestHelpers.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingDesktop.h"
#include "support/DrawRows.h"
#include "support/HandMadeHistory.h"
#include "support/PictureTextFit.h"
#include "support/ShippedHistory.h"
#include "support/TestProgramFolder.h"
#include "workbench/WorkbenchState.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {

// Message boxes and files handed to the desktop, recorded while it lives.
struct Desktop
{
    // Texts of the message boxes shown while the test runs; several tests require this list to be
    // empty, which shows that no error was reported.
    RecordingMessageBoxes boxes;
    // Files handed to the desktop to open; files stays empty until a picture is saved or opened.
    RecordingProgramStarter starter;
};

// 45 draws; the back pairs of rows 1..42 are (n, 12), then (1, 2), a pair
// stored larger first (11, 3), and (3, 11).
HistoryTable backPairHistory()
{
    // Worked back pairs: r = 1 gives 1 + 1 % 11 = 2, so (2, 12); r = 5 gives (6, 12), the first
    // row the index places; r = 11 wraps to (1, 12); r = 42 gives 1 + 9, so (10, 12).
    QList<QList<int>> rows;
    for (int r = 1; r <= 42; ++r)
        rows << QList<int>{1, 2, 3, 4, 5, 1 + r % 11, 12};
    // Row 43 (1, 2) is pair 1 of the list, row 44 stores 11 before 3, and row 45 (3, 11) is pair
    // 29.
    rows << QList<int>{1, 2, 3, 4, 5, 1, 2} << QList<int>{6, 7, 8, 9, 10, 11, 3} << QList<int>{6, 7, 8, 9, 10, 3, 11};
    return tableOfRows(rows);
}

// The text of record k of a record file of 50 bytes a record.
QString storedText(const QString &path, int k)
{
    const QByteArray bytes = fileBytes(path);
    // Records start at zero-based multiples of 50; for example record 29 starts at byte 28 * 50 =
    // 1400.
    const qsizetype at = qsizetype(k - 1) * 50;
    // A record past the end of the file reads as an empty string, the same as an unplaced row such
    // as index record 4.
    if (at + 2 > bytes.size())
        return QString();
    // The first two bytes hold the text length, low byte first: the bytes 5, 0 mean the five
    // characters of "01 02".
    const int length = uchar(bytes[at]) | uchar(bytes[at + 1]) << 8;
    return QString::fromLatin1(bytes.mid(at + 2, length));
}

QStringList listLines(const QWidget &window)
{
    // Lines are read in list order, so tests can index them by row.
    const auto *list = child<QListWidget>(window, QStringLiteral("List1"));
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

void mouse(PictureBox &picture, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    // Callers give points in chart units (draw row, pair position), which toPixel turns into the
    // widget pixel the event carries.
    const QPointF pixel = picture.toPixel(at);
    QMouseEvent event(type, pixel, picture.mapToGlobal(pixel), button, held, Qt::NoModifier);
    // sendEvent delivers the event synchronously, so its effects can be checked as soon as the
    // call returns.
    QApplication::sendEvent(&picture, &event);
}

// A left-button drag over the chart between two chart points.
void drag(PictureBox &picture, QPointF from, QPointF to)
{
    // The press and the release carry the same button, and the move in between reports it as held,
    // so the chart sees a complete drag with a single move.
    mouse(picture, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    mouse(picture, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(picture, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void clickTool(const QWidget &window, int index)
{
    // Tool-bar buttons are found by the name Toolbar1_ followed by their index; the tests use 9
    // for the band pick, 15 to measure, 6 to zoom, 5 to pan and 8 for the whole view.
    click(window, QStringLiteral("Toolbar1_%1").arg(index));
}

bool toolShownPressed(const QWidget &window, int index)
{
    return child<QToolButton>(window, QStringLiteral("Toolbar1_%1").arg(index))->isChecked();
}

void pickIssue(QWidget &window, const QString &list, int index)
{
    auto *combo = child<QComboBox>(window, list);
    // setCurrentIndex alone does not emit activated, which QComboBox emits only on user action, so
    // the signal is emitted by hand to run the form's pick handling.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Which of the files this process holds open.
QStringList openFilesAmong(const QStringList &paths)
{
    QStringList open;
    // On Linux each entry in this per-process directory is a symbolic link to a file the process
    // holds open.
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo &link : descriptors.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (paths.contains(link.symLinkTarget()) && !open.contains(link.symLinkTarget()))
            open << link.symLinkTarget();
    // Sorting by position in paths makes the result comparable to paths itself, whatever the
    // descriptor numbers are.
    std::sort(open.begin(), open.end(), [&paths](const QString &a, const QString &b) {
        return paths.indexOf(a) < paths.indexOf(b);
    });
    return open;
}

// What the chart shows of the draws: the span lists, Label4, and each
// plotted segment with the pair it names.
QStringList spanAndPlot(const QWidget &form)
{
    // The first three entries are the span's start issue, its end issue and Label4's count; tests
    // compare these with mid(0, 3).
    QStringList seen{child<QComboBox>(form, QStringLiteral("Combo1"))->currentText(),
                     child<QComboBox>(form, QStringLiteral("Combo2"))->currentText(),
                     child<QLabel>(form, QStringLiteral("Label4"))->text()};
    const PictureBox &chart = pictureNamed(form, QStringLiteral("Picture5"));
    // Each segment becomes "x1,y1 - x2,y2", so two charts match only if every endpoint matches.
    for (const DrawItem &segment : drawnItems(chart, QStringLiteral("segment")))
        seen << QStringLiteral("%1,%2 - %3,%4")
                    .arg(segment.from.x())
                    .arg(segment.from.y())
                    .arg(segment.to.x())
                    .arg(segment.to.y());
    for (const DrawItem &pair : drawnItems(chart, QStringLiteral("pair")))
        seen << pair.text;
    return seen;
}

// Whether a plotted point stands at position 0, the top edge: a draw the
// index holds no position for.
bool plotsAPointAtZero(const QWidget &form)
{
    // Only segment ends are checked; any end at y 0 counts, whichever row it is on.
    for (const DrawItem &segment : drawnItems(pictureNamed(form, QStringLiteral("Picture5")), QStringLiteral("segment")))
        if (segment.from.y() == 0 || segment.to.y() == 0)
            return true;
    return false;
}

Form_z &openChart()
{
    // Windows are registered before show, so the registry can create Form_z by name or return the
    // one already loaded.
    WindowCatalog::registerWindows();
    return *qobject_cast<Form_z *>(WindowRegistry::instance().show(QStringLiteral("Form_z")));
}

}

// Each private slot is a QtTest test function; they run in declaration order, which the last test
// relies on.
class Form_zTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function, so no chart, FrmInfo or main window is carried into the next
    // test.
    void cleanup() { unloadAllWindows(); }

    void loadBuildsThePairListTheIndexAndThePlot()
    {
        TestProgramFolder folder;
        useHistory(backPairHistory());
        Form_z &form = openChart();
        QCOMPARE(form.windowTitle(), QStringLiteral("生肖号码全息图-Quenvar超级大乐透版"));
        QCOMPARE(child<QLabel>(form, QStringLiteral("Label4"))->text(), QStringLiteral("40"));
        QCOMPARE(SettingsStore::get("qvnr_dlt", "Startup", "path"), folder.path());
        // zhs keeps the count of pairs in the list: 66, the number of unordered pairs from 12 back
        // numbers.
        QCOMPARE(SettingsStore::get("mirel_dlt", "Startup", "zhs"), QStringLiteral("66"));

        const QString pairs = folder.file(Form_z::pairListName());
        // 66 records of 50 bytes each, 3300 bytes.
        QCOMPARE(fileBytes(pairs).size(), 66 * 50);
        // Pairs are listed in ascending order with two-digit numbers, so the first is 01 02,
        // record 29 is 03 11 and the last is 11 12.
        QCOMPARE(storedText(pairs, 1), QStringLiteral("01 02"));
        QCOMPARE(storedText(pairs, 29), QStringLiteral("03 11"));
        QCOMPARE(storedText(pairs, 66), QStringLiteral("11 12"));

        // Rows 5..45 are placed; the reversed pair of row 44 keeps row 43's.
        const QString index = folder.file(QStringLiteral("TEMP_dy.RND"));
        // One record for each of the 45 draws, 2250 bytes, although rows 1..4 stay empty.
        QCOMPARE(fileBytes(index).size(), 45 * 50);
        QCOMPARE(storedText(index, 4), QString());
        // Row 5's pair (6, 12) is the first one placed; PairChart::pairNumber gives its record
        // number in the list.
        QCOMPARE(storedText(index, 5), QString::number(PairChart::pairNumber(6, 12)));
        QCOMPARE(storedText(index, 43), QStringLiteral("1"));
        QCOMPARE(storedText(index, 44), QStringLiteral("1"));
        // Row 45 (3, 11) is placed at 29, the record that holds 03 11.
        QCOMPARE(storedText(index, 45), QStringLiteral("29"));

        PictureBox &chart = pictureNamed(form, QStringLiteral("Picture5"));
        QVERIFY(chart.isVisible());
        QVERIFY(!child<QListWidget>(form, QStringLiteral("List1"))->isVisible());
        QVERIFY(!gridNamed(form, QStringLiteral("MSFlexGrid1")).isVisible());
        // The right edge is the end row plus one hundredth of it, 45 + 0.45, and the top is 68.
        QCOMPARE(chart.scene().scale(), ChartScale::of(3, -1, 45.45, 68));
        const std::vector<DrawItem> segments = drawnItems(chart, QStringLiteral("segment"));
        // Forty segments join the 41 placed rows 5..45.
        QCOMPARE(int(segments.size()), 40);
        QCOMPARE(segments.front().from, QPointF(5, PairChart::pairNumber(6, 12)));
        QCOMPARE(segments.back().from, QPointF(44, 1));
        QCOMPARE(segments.back().to, QPointF(45, 29));
        // Only the expected last segment is checked for the red colour and width 2.
        QCOMPARE(segments.back().color, QColor(255, 0, 0));
        QCOMPARE(segments.back().width, 2);
        const DrawItem guide = drawnItems(chart, QStringLiteral("guide")).back();
        // A dotted guide crosses the chart at the last position, 29, from the left edge 3 to the
        // right edge 45.45.
        QCOMPARE(guide.from, QPointF(3, 29));
        QCOMPARE(guide.to, QPointF(45.45, 29));
        QCOMPARE(guide.style, DrawStyle::Dot);
        QCOMPARE(guide.color, QColor(235, 235, 235));
        const DrawItem pair = drawnItems(chart, QStringLiteral("pair")).back();
        QCOMPARE(pair.text, QStringLiteral("3 11"));
        // The label for the last pair stands at 45.5, just right of row 45.
        QCOMPARE(pair.from, QPointF(45.5, 29));
        const DrawItem dot = drawnItems(chart, QStringLiteral("point")).back();
        // The last filled blue point is on row 44, at position 1.
        QCOMPARE(dot.from, QPointF(44, 1));
        QVERIFY(dot.filled);
        QCOMPARE(dot.fill, QColor(0, 0, 255));
    }

    void listsShowThePositionsAndTheDrawsOfTheSpan()
    {
        TestProgramFolder folder;
        useHistory(backPairHistory());
        Form_z &form = openChart();
        click(form, QStringLiteral("开奖号码对应找点"));
        const QStringList placed = listLines(form);
        // The 41 placed rows are followed by 27 count lines, one for each block of 1000 positions
        // from 1-1000 to 26001-27000.
        QCOMPARE(placed.size(), 41 + 27);
        QCOMPARE(placed[0], QStringLiteral("6 12  位置：%1").arg(PairChart::pairNumber(6, 12)));
        // Row 44 is listed as stored, 11 before 3, with the position of 1 3's pair... of (3, 11)'s
        // reverse counterpart read as 1.
        QCOMPARE(placed[39], QStringLiteral("11 3  位置：1"));
        QCOMPARE(placed[40], QStringLiteral("3 11  位置：29"));
        // All 41 positions fall in the first block because none is above 66.
        QCOMPARE(placed[41], QStringLiteral("    1- 1000: 41"));
        QCOMPARE(placed.last(), QStringLiteral("26001-27000: "));

        click(form, QStringLiteral("Command2"));
        const QStringList draws = listLines(form);
        // The draw list shows the span Label4 counts, 40 draws, from 2020006 to 2020045.
        QCOMPARE(draws.size(), 40);
        QCOMPARE(draws.last(), QStringLiteral("2020045 6 7 8 9 10  位置：29"));
        QVERIFY(draws.first().startsWith(QStringLiteral("2020006 1 2 3 4 5  位置：")));
    }

    void pageGridShowsTheWholeListOnOnePage()
    {
        TestProgramFolder folder;
        useHistory(backPairHistory());
        Form_z &form = openChart();
        click(form, QStringLiteral("显示排列号码"));
        const FlexGrid &grid = gridNamed(form, QStringLiteral("MSFlexGrid1"));
        QVERIFY(grid.isVisible());
        // 67 rows: a header row and one row for each of the 66 pairs.
        QCOMPARE(grid.rows(), 67);
        QCOMPARE(gridRow(grid, 0), (QStringList{"注号", "投注结果"}));
        QCOMPARE(gridRow(grid, 1), (QStringList{"1", "01 02"}));
        QCOMPARE(gridRow(grid, 66), (QStringList{"66", "11 12"}));
        QCOMPARE(child<QLabel>(form, QStringLiteral("Label12"))->text(), QStringLiteral("1页"));
        QCOMPARE(child<QLineEdit>(form, QStringLiteral("Text38"))->text(), QStringLiteral("1"));

        // With every pair on one page, paging forward and back or going to page 2 leaves the grid
        // with the same 66 rows.
        click(form, QStringLiteral("下一页"));
        click(form, QStringLiteral("上一页"));
        child<QLineEdit>(form, QStringLiteral("Text38"))->setText(QStringLiteral("2"));
        click(form, QStringLiteral("转到"));
        QCOMPARE(grid.rows(), 67);
        QCOMPARE(gridRow(grid, 29), (QStringList{"29", "03 11"}));
    }

    void pickingTheIssuesOfTheLoadSpans41()
    {
        TestProgramFolder folder;
        useHistory(backPairHistory());
        Form_z &form = openChart();
        // The start list opens at row 5's issue, the first row the load places.
        QCOMPARE(child<QComboBox>(form, QStringLiteral("Combo1"))->currentText(), QStringLiteral("2020005"));
        // Index 4 is 2020005 and index 44 is 2020045, a span of 45 - 5 + 1 = 41 draws.
        pickIssue(form, QStringLiteral("Combo1"), 4);
        pickIssue(form, QStringLiteral("Combo2"), 44);
        QCOMPARE(child<QLabel>(form, QStringLiteral("Label4"))->text(), QStringLiteral("41"));
        QCOMPARE(form.span(), 41);
        click(form, QStringLiteral("开奖号码对应找点"));
        click(form, QStringLiteral("显示数据"));
        // The plot starts a row earlier, at row 4, which has no position.
        const std::vector<DrawItem> segments = drawnItems(pictureNamed(form, QStringLiteral("Picture5")),
                                                          QStringLiteral("segment"));
        QCOMPARE(int(segments.size()), 41);
        QCOMPARE(segments.front().from, QPointF(5, PairChart::pairNumber(6, 12)));
        // The plot's first two segments both start at row 5's position.
        QCOMPARE(segments[1].from, QPointF(5, PairChart::pairNumber(6, 12)));

        // An end issue before the current draw ends the plot and its scale
        // at the end row, 40, whose pair (8, 12) has its position.
        pickIssue(form, QStringLiteral("Combo2"), 39);
        // Index 39 is 2020040, so the span is 40 - 5 + 1 = 36.
        QCOMPARE(form.span(), 36);
        click(form, QStringLiteral("开奖号码对应找点"));
        click(form, QStringLiteral("显示数据"));
        const PictureBox &chart = pictureNamed(form, QStringLiteral("Picture5"));
        const std::vector<DrawItem> shorter = drawnItems(chart, QStringLiteral("segment"));
        QCOMPARE(int(shorter.size()), 36);
        QCOMPARE(shorter.front().from, QPointF(5, PairChart::pairNumber(6, 12)));
        // Row 40's pair is 1 + 40 % 11 = 8 with 12, so (8, 12).
        QCOMPARE(shorter.back().to, QPointF(40, PairChart::pairNumber(8, 12)));
        // The scale now ends at the end row: 40 + 40 / 100 = 40.4.
        QCOMPARE(chart.scene().scale(), ChartScale::of(2, -1, 40 + 40 / 100.0, 68));

        // A pick in one list reads the issues of both: an end issue typed
        // into Combo2 counts when Combo1 is picked.
        child<QComboBox>(form, QStringLiteral("Combo2"))->setEditText(QStringLiteral(" 2020030"));
        // Index 9 is 2020010, and the typed end reads as 2020030 despite its leading space: 30 -
        // 10 + 1 = 21.
        pickIssue(form, QStringLiteral("Combo1"), 9);
        QCOMPARE(form.span(), 21);
        QCOMPARE(child<QLabel>(form, QStringLiteral("Label4"))->text(), QStringLiteral("21"));
    }

    // After a reload the draws stand on other rows: the plot and the draw
    // list show the draws of the range as it stands, here the draws of the
    // load, each at its own position, before and after they are placed
    // again.
    void aReloadKeepsEachPositionWithItsDraw()
    {
        TestProgramFolder folder;
        useHistory(backPairHistory());
        Form_z &form = openChart();
        const PictureBox &chart = pictureNamed(form, QStringLiteral("Picture5"));
        // Lists each pair label with the position it stands at, so a pair drawn at another height
        // counts as a difference.
        const auto plotted = [&chart] {
            QStringList pairs;
            for (const DrawItem &pair : drawnItems(chart, QStringLiteral("pair")))
                pairs << pair.text + QStringLiteral(" at ") + QString::number(pair.from.y());
            return pairs;
        };
        const QStringList plottedAtLoad = plotted();
        click(form, QStringLiteral("Command2"));
        const QStringList drawsAtLoad = listLines(form);
        click(form, QStringLiteral("开奖号码对应找点"));
        const QStringList placedAtLoad = listLines(form);

        // Reloads with fewer draws, so the same draws sit on other rows than at the load.
        useHistory(newestDraws(backPairHistory(), 43));
        click(form, QStringLiteral("显示数据"));
        QCOMPARE(plotted(), plottedAtLoad);
        click(form, QStringLiteral("Command2"));
        QCOMPARE(listLines(form), drawsAtLoad);
        click(form, QStringLiteral("开奖号码对应找点"));
        QCOMPARE(listLines(form), placedAtLoad);
        click(form, QStringLiteral("显示数据"));
        QCOMPARE(plotted(), plottedAtLoad);
    }

    // A range widened under the open chart: the plot and the draw list end
    // at the current draw of the range as it stands, its draws placed.
    void aWiderRangeEndsAtTheCurrentDraw()
    {
        TestProgramFolder folder;
        useHistory(backPairHistory());
        // The chart opens on a range ending at row 42; the range is widened to 45 before the chart
        // redraws.
        appState().RangeLast = 42;
        Form_z &form = openChart();
        appState().RangeLast = 45;
        click(form, QStringLiteral("显示数据"));
        const std::vector<DrawItem> segments =
            drawnItems(pictureNamed(form, QStringLiteral("Picture5")), QStringLiteral("segment"));
        QCOMPARE(int(segments.size()), 40);
        // The last segment reaches row 45 at position 29, row 45's placed pair.
        QCOMPARE(segments.back().to, QPointF(45, 29));
        click(form, QStringLiteral("Command2"));
        QCOMPARE(listLines(form).constLast(), QStringLiteral("2020045 6 7 8 9 10  位置：29"));
    }

    // A range narrowed under the open chart: 3:显示图形, before and after
    // 2:开奖号码对应找点, plots the draws of the range as it stands, the span
    // lists show its span and 显示号码对应信息 lists its draws with their
    // positions, as a chart opened after the narrowing shows them.
    void aNarrowingShowsWhatAChartOpenedThenShows()
    {
        TestProgramFolder folder;
        useShippedHistory();
        // The chart is built directly, not through the registry, and stays open while the range is
        // narrowed.
        const auto open = std::make_unique<Form_z>();
        endRangeAt(2019104);
        click(*open, QStringLiteral("显示数据"));
        const QStringList plotted = spanAndPlot(*open);
        click(*open, QStringLiteral("Command2"));
        const QStringList draws = listLines(*open);
        click(*open, QStringLiteral("开奖号码对应找点"));
        click(*open, QStringLiteral("显示数据"));
        const QStringList placedAndPlotted = spanAndPlot(*open);
        QVERIFY(!plotsAPointAtZero(*open));

        // A chart built after the narrowing is the reference that the open chart must match.
        const auto opened = std::make_unique<Form_z>();
        QCOMPARE(plotted, spanAndPlot(*opened));
        QCOMPARE(placedAndPlotted, spanAndPlot(*opened));
        QCOMPARE(plotted.mid(0, 3), (QStringList{"2019064", "2019104", "40"}));
        click(*opened, QStringLiteral("Command2"));
        QCOMPARE(draws, listLines(*opened));
        QVERIFY(draws.constLast().startsWith(QStringLiteral("2019104 ")));
        QVERIFY(!draws.constLast().endsWith(QStringLiteral("位置：")));
    }

    // A range narrowed under the open chart, then a tool-bar button as the
    // first step: the span lists, Label4 and the plot show the span of a
    // chart opened then (2019064 .. 2019104), and 4.生成图片 saves that plot.
    void aToolButtonAfterANarrowingPlotsTheSpanOfTheState()
    {
        TestProgramFolder folder;
        Desktop desktop;
        useShippedHistory();
        const auto open = std::make_unique<Form_z>();
        endRangeAt(2019104);
        // Tool 5 is the first action after the narrowing.
        clickTool(*open, 5);
        const auto opened = std::make_unique<Form_z>();
        QCOMPARE(spanAndPlot(*open).mid(0, 3), (QStringList{"2019064", "2019104", "40"}));
        QCOMPARE(spanAndPlot(*open), spanAndPlot(*opened));

        const QString bitmap = folder.file(QStringLiteral("1.bmp"));
        click(*open, QStringLiteral("生成图片"));
        const QByteArray saved = fileBytes(bitmap);
        click(*opened, QStringLiteral("生成图片"));
        // The two saved bitmaps must be byte for byte equal.
        QCOMPARE(saved, fileBytes(bitmap));
    }

    // A span the user picked keeps its issues after a narrowing that holds
    // them: its draws are placed again and listed with their positions.
    void aPickedSpanIsFoundAgainByItsIssues()
    {
        TestProgramFolder folder;
        useHistory(backPairHistory());
        Form_z &form = openChart();
        // Index 9 is 2020010 and index 29 is 2020030, 21 draws.
        pickIssue(form, QStringLiteral("Combo1"), 9);
        pickIssue(form, QStringLiteral("Combo2"), 29);
        QCOMPARE(form.span(), 21);
        click(form, QStringLiteral("开奖号码对应找点"));

        // Narrowing the range to row 40 still holds both picked issues.
        appState().RangeLast = 40;
        click(form, QStringLiteral("Command2"));
        QCOMPARE(child<QComboBox>(form, QStringLiteral("Combo1"))->currentText(), QStringLiteral("2020010"));
        QCOMPARE(child<QComboBox>(form, QStringLiteral("Combo2"))->currentText(), QStringLiteral("2020030"));
        QCOMPARE(child<QLabel>(form, QStringLiteral("Label4"))->text(), QStringLiteral("21"));
        const QStringList draws = listLines(form);
        QCOMPARE(draws.size(), 21);
        // Worked pairs: row 10 gives 1 + 10 % 11 = 11, row 20 gives 1 + 9 = 10, row 30 gives 1 + 8
        // = 9, each with 12.
        QCOMPARE(draws.first(), QStringLiteral("2020010 1 2 3 4 5  位置：%1").arg(PairChart::pairNumber(11, 12)));
        QCOMPARE(draws[10], QStringLiteral("2020020 1 2 3 4 5  位置：%1").arg(PairChart::pairNumber(10, 12)));
        QCOMPARE(draws.last(), QStringLiteral("2020030 1 2 3 4 5  位置：%1").arg(PairChart::pairNumber(9, 12)));
        click(form, QStringLiteral("显示数据"));
        const std::vector<DrawItem> segments =
            drawnItems(pictureNamed(form, QStringLiteral("Picture5")), QStringLiteral("segment"));
        // The plot runs from row 10 to row 30, the rows of the picked issues.
        QCOMPARE(segments.front().from, QPointF(10, PairChart::pairNumber(11, 12)));
        QCOMPARE(segments.back().to, QPointF(30, PairChart::pairNumber(9, 12)));
    }

    // A span picked inside the range, 2019105 .. 2019112, before its current
    // draw 2020003: the plot with its scale, 显示号码对应信息 and the picture
    // 4.生成图片 saves cover the span's eight draws, each at its position.
    void aPickedSpanIsPlottedAndListedFromItsStartToItsEnd()
    {
        TestProgramFolder folder;
        Desktop desktop;
        useShippedHistory();
        Form_z &form = openChart();
        // chooseInList picks the item by its issue text rather than by index.
        chooseInList(form, QStringLiteral("Combo1"), QStringLiteral("2019105"));
        chooseInList(form, QStringLiteral("Combo2"), QStringLiteral("2019112"));
        QCOMPARE(child<QLabel>(form, QStringLiteral("Label4"))->text(), QStringLiteral("8"));
        // Expected positions of the eight shipped draws 2019105..2019112, in order.
        const QList<int> positions{5, 19, 12, 34, 66, 31, 58, 39};
        click(form, QStringLiteral("开奖号码对应找点"));
        const QStringList placed = listLines(form);
        for (int k = 0; k < positions.size(); ++k)
            QVERIFY(placed[k].endsWith(QStringLiteral("  位置：%1").arg(positions[k])));

        click(form, QStringLiteral("显示数据"));
        const int start = form.startRow();
        const int end = form.endRow();
        // Eight draws on consecutive rows are seven rows apart from first to last.
        QCOMPARE(end - start, 7);
        const PictureBox &chart = pictureNamed(form, QStringLiteral("Picture5"));
        // The left edge is three rows before the start, and the right edge is end + end / 100.
        QCOMPARE(chart.scene().scale(), ChartScale::of(start - 3, -1, end + end / 100.0, 68));
        QList<QPointF> named;
        for (const DrawItem &pair : drawnItems(chart, QStringLiteral("pair")))
            named << pair.point.value_or(QPointF());
        QList<QPointF> expected;
        for (int k = 0; k < positions.size(); ++k)
            expected << QPointF(start + k, positions[k]);
        QCOMPARE(named, expected);
        const std::vector<DrawItem> segments = drawnItems(chart, QStringLiteral("segment"));
        QCOMPARE(segments.front().from, QPointF(start, 5));
        QCOMPARE(segments.back().to, QPointF(end, 39));
        QVERIFY(!plotsAPointAtZero(form));

        click(form, QStringLiteral("Command2"));
        const QStringList draws = listLines(form);
        QCOMPARE(draws.size(), 8);
        for (int k = 0; k < positions.size(); ++k) {
            QVERIFY(draws[k].startsWith(QString::number(2019105 + k) + u' '));
            QVERIFY(draws[k].endsWith(QStringLiteral("  位置：%1").arg(positions[k])));
        }

        // The saved picture is the one a chart shows whose range ends at
        // the span's end.
        const QString bitmap = folder.file(QStringLiteral("1.bmp"));
        click(form, QStringLiteral("生成图片"));
        const QByteArray saved = fileBytes(bitmap);
        // The reference chart opens on a range ending at 2019112, with the same start picked and
        // the same steps taken before saving.
        endRangeAt(2019112);
        const auto ending = std::make_unique<Form_z>();
        chooseInList(*ending, QStringLiteral("Combo1"), QStringLiteral("2019105"));
        click(*ending, QStringLiteral("开奖号码对应找点"));
        click(*ending, QStringLiteral("显示数据"));
        click(*ending, QStringLiteral("生成图片"));
        QCOMPARE(saved, fileBytes(bitmap));
    }

    // A reload to one draw, its draw placed, then a reload back to 499 under
    // the open chart: the span Label4 counts is the one plotted, every draw
    // at its own position, before and after the draws are placed again.
    void aReloadToOneDrawAndBackPlotsTheSpanLabel4Counts()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form_z &form = openChart();
        const auto segments = [&form] {
            return int(drawnItems(pictureNamed(form, QStringLiteral("Picture5")), QStringLiteral("segment")).size());
        };
        // Reloads the shipped history down to a single draw while the chart stays open.
        useShippedHistory(0, 0, QStringLiteral("2"));
        click(form, QStringLiteral("开奖号码对应找点"));
        click(form, QStringLiteral("显示数据"));
        QCOMPARE(child<QLabel>(form, QStringLiteral("Label4"))->text(), QStringLiteral("40"));
        // Label4 still reads 40 with a single draw, and the plot has a single segment.
        QCOMPARE(segments(), 1);

        useShippedHistory();
        // Each step of the sequence is checked after it runs, so a wrong plot at any one of them
        // fails the test.
        for (const char *step : {"显示数据", "开奖号码对应找点", "显示数据"}) {
            click(form, QString::fromUtf8(step));
            QCOMPARE(child<QLabel>(form, QStringLiteral("Label4"))->text(), QStringLiteral("40"));
            QCOMPARE(segments(), 40);
            QVERIFY(!plotsAPointAtZero(form));
        }
    }

    // Columns: the number of draws, the range's first and last rows, and the expected segment
    // count; the empty case has last 0, below first.
    void opensOnShortHistories_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("segments");
        QTest::newRow("empty") << 0 << 1 << 0 << 0;
        QTest::newRow("one draw") << 1 << 1 << 1 << 1;
        QTest::newRow("40 draws") << 40 << 1 << 40 << 40;
        QTest::newRow("narrowed to 10 .. 25") << 30 << 10 << 25 << 25;
    }
    void opensOnShortHistories()
    {
        QFETCH(int, draws);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, segments);
        TestProgramFolder folder;
        Desktop desktop;
        useHistoryOfSize(draws, first, last);
        Form_z &form = openChart();
        // The span count stays 40 whatever the history size.
        QCOMPARE(form.span(), 40);
        PictureBox &chart = pictureNamed(form, QStringLiteral("Picture5"));
        QCOMPARE(int(drawnItems(chart, QStringLiteral("segment")).size()), segments);
        // No record before 1 is written: the index ends at the last row placed.
        QCOMPARE(fileBytes(folder.file(QStringLiteral("TEMP_dy.RND"))).size(), qsizetype(last) * 50);

        // Every button is pressed in turn on the short history; the test passes only if no message
        // box is shown.
        for (const char *button : {"开奖号码对应找点", "Command2", "显示排列号码", "下一页", "转到", "显示数据",
                                   "生成图片", "Command1"})
            click(form, QString::fromUtf8(button));
        pickIssue(form, QStringLiteral("Combo1"), 0);
        click(form, QStringLiteral("开奖号码对应找点"));
        click(form, QStringLiteral("显示数据"));
        for (int tool : {9, 15, 5, 6, 7, 8})
            clickTool(form, tool), drag(chart, {double(last), 1}, {double(last), 3});
        QVERIFY(desktop.boxes.texts().isEmpty());
    }

    void pickListsTheBandAndCancelKeepsThePickTool()
    {
        TestProgramFolder folder;
        useHistory(backPairHistory());
        Form_z &form = openChart();
        PictureBox &chart = pictureNamed(form, QStringLiteral("Picture5"));
        // Before a tool is chosen a drag lists nothing.
        drag(chart, {30, 5}, {40, 9});
        QVERIFY(!WindowRegistry::instance().loaded(QStringLiteral("FrmInfo")));
        // The status bar still follows the pointer, showing X 40 where the drag ended.
        QVERIFY(child<QLabel>(form, QStringLiteral("StatusBar1_1"))->text().startsWith(QStringLiteral("X: 40")));

        clickTool(form, 9);
        // A band at position 5 alone lists the fifth pair, 01 06.
        drag(chart, {30, 5}, {40, 5});
        auto *info = qobject_cast<FrmInfo *>(WindowRegistry::instance().loaded(QStringLiteral("FrmInfo")));
        QVERIFY(info && info->isVisible());
        QCOMPARE(info->lines(), QStringList{QStringLiteral("01 06")});
        QCOMPARE(child<QLabel>(*info, QStringLiteral("Label1"))->text(), QStringLiteral("共 1 注"));
        // The band mark Line1 is shown while the pick tool is active.
        QVERIFY(chart.scene().findMark(QStringLiteral("Line1"))->visible);

        // A band from 13.2 down to 11 covers positions 11..13: 01 12, 02 03 and 02 04 in list
        // order.
        drag(chart, {30, 13.2}, {40, 11});
        QCOMPARE(info->lines(), (QStringList{"01 12", "02 03", "02 04"}));
        QCOMPARE(child<QLabel>(*info, QStringLiteral("Label1"))->text(), QStringLiteral("共 3 注"));

        clickTool(form, 13);
        QVERIFY(!chart.scene().findMark(QStringLiteral("Line1"))->visible);
        QVERIFY(toolShownPressed(form, 13));
        QVERIFY(!toolShownPressed(form, 9));
        QCOMPARE(form.tools().tool(), 9);
    }

    void measureShowsTheDistanceInTheStatusBar()
    {
        TestProgramFolder folder;
        useHistory(backPairHistory());
        Form_z &form = openChart();
        PictureBox &chart = pictureNamed(form, QStringLiteral("Picture5"));
        clickTool(form, 15);
        mouse(chart, QEvent::MouseButtonPress, {20, 12.5}, Qt::LeftButton, Qt::LeftButton);
        mouse(chart, QEvent::MouseMove, {25, 40}, Qt::NoButton, Qt::LeftButton);
        // 27.5 is the vertical distance 40 - 12.5; the change of 5 rows does not enter it.
        QCOMPARE(child<QLabel>(form, QStringLiteral("StatusBar1_2"))->text(), QStringLiteral("距离:27.5"));
        QVERIFY(chart.scene().findMark(QStringLiteral("Line2"))->visible);
    }

    void zoomPanAndWholeView()
    {
        TestProgramFolder folder;
        useHistory(backPairHistory());
        Form_z &form = openChart();
        PictureBox &chart = pictureNamed(form, QStringLiteral("Picture5"));
        const QSize design = chart.size();
        clickTool(form, 6);
        // A zoom drag of zero length still enlarges the picture beyond its design size.
        drag(chart, {20, 20}, {20, 20});
        QVERIFY(chart.width() > design.width() && chart.height() > design.height());

        clickTool(form, 5);
        // The pan points are chosen as pixels and turned into chart units, so the expected offset
        // is exact.
        const QPointF grab = chart.toScale({300, 200});
        const QPointF further = chart.toScale({200, 120});
        drag(chart, grab, further);
        // The picture moves by (200 - 300, 120 - 200) = (-100, -80).
        QCOMPARE(chart.pos(), QPoint(-100, -80));
        // Dragged right and down it stops at the frame's corner.
        drag(chart, chart.toScale({100, 100}), chart.toScale({400, 400}));
        QCOMPARE(chart.pos(), QPoint(0, 0));
        // The picture is panned again so that it is off its origin before the whole view is
        // restored.
        drag(chart, grab, further);

        clickTool(form, 8);
        // Tool 8 restores the design size at the frame's corner, and the 40 segments are drawn
        // again.
        QCOMPARE(chart.geometry(), QRect(QPoint(0, 0), design));
        QCOMPARE(int(drawnItems(chart, QStringLiteral("segment")).size()), 40);
    }

    // The status bar covers no part of the picture, so a pair written on
    // its lowest line (11 12, the last of the 66) shows whole.
    void pictureStandsClearOfTheStatusBar()
    {
        TestProgramFolder folder;
        useShippedHistory();
        Form_z &form = openChart();
        // Waits until the window is exposed, so the geometry compared below is the real layout.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *start = child<QComboBox>(form, QStringLiteral("Combo1"));
        pickIssue(form, QStringLiteral("Combo1"), start->findText(QStringLiteral("2019100")));
        click(form, QStringLiteral("开奖号码对应找点"));
        click(form, QStringLiteral("显示数据"));
        const PictureBox &chart = pictureNamed(form, QStringLiteral("Picture5"));
        // The pattern requires a pair item for 11 12 whose written form ends with position 66, the
        // top row.
        QVERIFY(written(chart, QStringLiteral("pair")).filter(QRegularExpression(QStringLiteral("^11 12@.*,66$"))).size() > 0);
        // The picture's rectangle in form coordinates, compared with the status bar's top edge.
        const QRect picture(chart.mapTo(&form, QPoint(0, 0)), chart.size());
        QVERIFY2(picture.bottom() < form.statusBar()->geometry().top(),
                 qPrintable(QStringLiteral("picture down to %1 px, status bar from %2 px")
                                .arg(picture.bottom())
                                .arg(form.statusBar()->geometry().top())));
        QStringList cut;
        // Collects each text cut off by the picture's bounds; any such text fails the test.
        for (const TextCut &found : cutPictureTexts(form))
            cut << found.line;
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    void pictureIsSavedWithoutTheMarksAndOpened()
    {
        TestProgramFolder folder;
        Desktop desktop;
        useHistory(backPairHistory());
        Form_z &form = openChart();
        const QString bitmap = folder.file(QStringLiteral("1.bmp"));
        // Before any picture is saved, Command1 opens nothing.
        click(form, QStringLiteral("Command1"));
        QVERIFY(desktop.starter.files.isEmpty());

        PictureBox &chart = pictureNamed(form, QStringLiteral("Picture5"));
        clickTool(form, 9);
        // A band is drawn so that the marks are present when the picture is saved.
        drag(chart, {10, 5}, {40, 50});
        click(form, QStringLiteral("生成图片"));
        QCOMPARE(desktop.starter.files, QStringList{bitmap});
        const QImage saved(bitmap);
        QVERIFY(!saved.isNull());
        QCOMPARE(saved.size(), chart.size());
        const QImage drawn = chart.scene().image(false).convertToFormat(saved.format());
        QCOMPARE(saved, drawn);
        QVERIFY(chart.scene().image(true).convertToFormat(saved.format()) != saved);

        click(form, QStringLiteral("Command1"));
        // A second Command1 opens the same saved file again.
        QCOMPARE(desktop.starter.files, (QStringList{bitmap, bitmap}));
        QVERIFY(desktop.boxes.texts().isEmpty());
    }

    // A full disk: the earlier picture stays, nothing is opened, and the
    // failure is said.
    void failedPictureKeepsTheEarlierFile()
    {
        TestProgramFolder folder;
        Desktop desktop;
        useHistory(backPairHistory());
        Form_z &form = openChart();
        folder.write(QStringLiteral("1.bmp"), "earlier");
        {
            // Writes are limited to 1000 bytes only within this block; the limit ends with the
            // block.
            const FileSizeLimit limit(1000);
            click(form, QStringLiteral("生成图片"));
        }
        QCOMPARE(fileBytes(folder.file(QStringLiteral("1.bmp"))), QByteArray("earlier"));
        QVERIFY(desktop.starter.files.isEmpty());
        QCOMPARE(desktop.boxes.texts().size(), 1);
        // No partial or side file such as 1.bmp followed by a suffix is left next to the earlier
        // file.
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("1.bmp*")}, QDir::Files),
                 QStringList{QStringLiteral("1.bmp")});
    }

    // Pair list and position index that do not reach the disk: the failure is
    // said, and no count is kept for the unwritten list.
    void failedListWritesAreReported()
    {
        TestProgramFolder folder;
        Desktop desktop;
        useHistory(backPairHistory());
        Form_z &form = openChart();
        // Label7 shows the pair count written at load.
        QCOMPARE(child<QLabel>(form, QStringLiteral("Label7"))->text(), QStringLiteral("66"));
        const QString failed = QStringLiteral("号码文件写入失败：");
        {
            const FileSizeLimit limit(1000);
            click(form, QStringLiteral("开始排列号码"));
            // The message is the prefix followed by the full path of the file that failed.
            QCOMPARE(desktop.boxes.texts(), QStringList{failed + folder.file(Form_z::pairListName())});
            click(form, QStringLiteral("开奖号码对应找点"));
        }
        QCOMPARE(desktop.boxes.texts(), (QStringList{failed + folder.file(Form_z::pairListName()),
                                                     failed + folder.file(Form_z::indexName())}));
        // After the failure, both the label and the stored zhs value fall to 0.
        QCOMPARE(child<QLabel>(form, QStringLiteral("Label7"))->text(), QStringLiteral("0"));
        QCOMPARE(SettingsStore::get("mirel_dlt", "Startup", "zhs"), QStringLiteral("0"));
        click(form, QStringLiteral("显示排列号码"));
        QCOMPARE(child<QLabel>(form, QStringLiteral("Label7"))->text(), QStringLiteral("0"));
        // The grid shows only its header, since no pairs are counted.
        QCOMPARE(gridNamed(form, QStringLiteral("MSFlexGrid1")).rows(), 1);

        // With room again both lists are written and no further message comes.
        click(form, QStringLiteral("开始排列号码"));
        click(form, QStringLiteral("开奖号码对应找点"));
        // Only the two earlier messages remain, so the writes that succeed report nothing.
        QCOMPARE(desktop.boxes.texts().size(), 2);
        QCOMPARE(child<QLabel>(form, QStringLiteral("Label7"))->text(), QStringLiteral("66"));
        // Record 45 holds 29 again, as at load.
        QCOMPARE(storedText(folder.file(Form_z::indexName()), 45), QStringLiteral("29"));
    }

    void workbenchFilesAndSetSizeStayAsTheyWere()
    {
        TestProgramFolder folder;
        Desktop desktop;
        const QStringList workFiles{"TEMP.RND", "FLT.RND", "TEMP1.RND", "FLT_H.RND"};
        // Each work file is filled with 30 copies of its own name, so any write to it shows.
        for (const QString &name : workFiles)
            folder.write(name, name.toLatin1().repeated(30));
        WorkbenchState &workbench = workbenchState();
        auto current = std::make_unique<TicketFile>();
        QVERIFY(current->open(folder.file(QStringLiteral("FLT.RND")), TicketFile::WorkbenchRecordLength));
        // The workbench takes ownership of the open set file with set size 7.
        workbench.adopt(std::move(current), 7);
        const TicketFile *set = workbench.currentSet();

        // Opens the chart through the button on Form1, as a user would.
        QWidget *opened = showThroughButton(QStringLiteral("Form1"), QStringLiteral("生肖号码全息图"),
                                            QStringLiteral("Form_z"));
        QVERIFY(qobject_cast<Form_z *>(opened));
        const Form_z &form = *qobject_cast<Form_z *>(opened);
        QCOMPARE(form.windowTitle(), QStringLiteral("生肖号码全息图-Quenvar超级大乐透版"));
        for (const char *button : {"显示排列号码", "下一页", "上一页", "转到", "开始排列号码", "开奖号码对应找点",
                                   "Command2", "显示数据", "生成图片"})
            click(form, QString::fromUtf8(button));
        clickTool(form, 9);
        drag(pictureNamed(form, QStringLiteral("Picture5")), {400, 3}, {450, 30});
        // Unloads the chart, so anything it changes on close is included in the checks below.
        WindowRegistry::instance().unload(QStringLiteral("Form_z"));

        for (const QString &name : workFiles)
            QCOMPARE(fileBytes(folder.file(name)), name.toLatin1().repeated(30));
        QCOMPARE(workbench.SetSize, 7);
        QCOMPARE(workbench.SetFileNo, QStringLiteral("1"));
        // The workbench still holds the very same set object, open on FLT.RND.
        QCOMPARE(workbench.currentSet(), set);
        QVERIFY(set->isOpen());
        QCOMPARE(set->path(), folder.file(QStringLiteral("FLT.RND")));
        for (const QString &name : workFiles)
            QVERIFY(name != Form_z::pairListName() && name != Form_z::indexName());
        // Releases the adopted set, so later tests start without one.
        workbench.adopt(nullptr, 0);
    }

    void toolBarButtonOpensTheChartOnce()
    {
        const QStringList shown = windowsShownByOpeners(QStringLiteral("Form_z"), QStringLiteral("生肖号码全息图"), {});
        // Opening twice shows the same instance, numbered 1, visible and modeless.
        QCOMPARE(shown, (QStringList{"Form_z visible modeless #1", "Form_z visible modeless #1"}));
    }

    // Runs the event loop to its end: kept last.
    void exitOfTheMainWindowEndsTheChartAndClosesItsFiles()
    {
        TestProgramFolder folder;
        QPointer<QWidget> form =
            showThroughButton(QStringLiteral("Form1"), QStringLiteral("生肖号码全息图"), QStringLiteral("Form_z"));
        QVERIFY(qobject_cast<Form_z *>(form));
        // Tool 14 loads and shows FrmInfo.
        clickTool(*form, 14);
        QPointer<QWidget> info = WindowRegistry::instance().loaded(QStringLiteral("FrmInfo"));
        QVERIFY(info && info->isVisible());
        const QStringList chartFiles{folder.file(Form_z::pairListName()), folder.file(Form_z::indexName())};
        // While the chart is open, it holds both its pair list and its index open.
        QCOMPARE(openFilesAmong(chartFiles), chartFiles);

        QWidget *main = WindowRegistry::instance().loaded(QStringLiteral("Form1"));
        // The zero-delay timer triggers the quit action once exec has started the event loop.
        QTimer::singleShot(0, main, [main] { main->findChild<QAction *>(QStringLiteral("quit"))->trigger(); });
        // exec returns only when the quit ends the loop, which is why this test comes last.
        QCoreApplication::exec();
        // The QPointer values become null when the chart and FrmInfo are deleted.
        QVERIFY(!form);
        QVERIFY(!info);
        QCOMPARE(openFilesAmong(chartFiles), QStringList());
    }
};

// QTEST_MAIN creates the application object and runs every test slot.
QTEST_MAIN(Form_zTest)
#include "Form_z_test.moc"
