/*
 * Shows the front numbers by zone on four tabs. Tab 1 holds six zone grids for a block of
 * consecutive draws. Tab 2 holds one zone's count and omission charts, recent-rate bars, and zone
 * and number tick boxes. Tab 3 holds one column's count chart, and tab 4 a grid and a chart of
 * zone kinds per draw. chooseTab records the shown tab in ViewMode; the zone, column and span
 * arrows act only while their own tab is the one recorded. BlockStart, CurrentZone, CurrentColumn
 * and ChartSpan are shared by the drawing methods, and m_boxes holds the ticks that showZoneBoxes
 * copies onto the boxes. A change of the state first moves the block and clears the rate bars,
 * then, at the views stage, redraws the tab shown.
 */
#include "probe/zone11/Form34.h"

#include "windowkit/AnalysisWindow.h"
#include "windowkit/compute/ArrowSteps.h"
#include "common/HistoryAttributes.h"
#include "platform/FlexGrid.h"
#include "platform/ImageBar.h"
#include "platform/NamedControl.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "platform/WidgetColours.h"
#include "probe/zone11/ZoneCharts.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <optional>

using namespace ZoneStatistics;

namespace {

// The tab strip is placed from this rectangle, and so is the area that all four frames share below
// it.
const QRect TabStripTwips{120, 120, 11640, 7845};
const QColor HitBack(255, 0, 0);
const QColor ZoneNameBack(0, 255, 0);
constexpr Qt::Alignment ZoneCentred = Qt::AlignCenter;
constexpr int RateSpanCount = 3;
// One name for each rate bar, left to right.
const char *const RateBarNames[RateSpanCount] = {"Image1_5", "Image1_4", "Image1_0"};
const QString RateExplanation = QStringLiteral(
    "说明：上面柱状图从左向右依次为该区间30天出现的个数/30，20天出现的个数/20，10天出现的个数/10的百分数");

QLabel *label(QWidget *parent, const QString &name, const QRect &twips, const QString &text = {},
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *shown = namedControl<QLabel>(parent, name, twips, text, songtiFont(10.5, true));
    shown->setAlignment(alignment);
    return shown;
}

QToolButton *arrow(QWidget *parent, const QString &name, const QRect &twips, Qt::ArrowType type)
{
    auto *button = new QToolButton(parent);
    placeNamed(button, name, twips);
    button->setArrowType(type);
    return button;
}

PictureBox *picture(QWidget *parent, const QString &name, const QRect &twips)
{
    auto *box = new PictureBox(parent);
    placeNamed(box, name, twips);
    box->setFont(songtiFont(9));
    return box;
}

// The latest block start: the six grids end at the current draw, or start
// at row 1 where the range holds fewer draws.
int lastBlockStart(const LoadedHistory &state)
{
    // With last = 100 the block is rows 95..100; with last = 3 it starts at row 1.
    return std::max(1, state.range().last - 5);
}

// The row of the history that holds the issue; none where it holds none.
std::optional<int> blockRowOfIssue(const LoadedHistory &state, double issue)
{
    // Searches rows 1..drawCount for an exact match on the issue value; the first match wins.
    for (int r = 1; r <= state.range().drawCount; ++r)
        if (state.table().value(r, HistoryTable::IssueColumn) == issue)
            return r;
    return std::nullopt;
}

// The labels under a chart as wide as `width`: its first issue at the left,
// "----" in the middle, the current issue at the right.
std::array<QLabel *, 3> issueRow(QWidget *parent, const std::array<const char *, 3> &names, int top, int width)
{
    const Qt::Alignment sides[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    // The middle label is 840 twips wide and centred on the chart: for a width of 8400 it spans
    // 3900..4740, centred at 4320 = 120 + 4200.
    const QRect places[] = {{120, top, 3000, 300}, {120 + width / 2 - 420, top, 840, 300},
                            {120 + width - 3000, top, 3000, 300}};
    std::array<QLabel *, 3> labels{};
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i] = label(parent, QString::fromLatin1(names[i]), places[i], {}, sides[i] | Qt::AlignVCenter);
    return labels;
}

// A zone grid's fixed texts: the column heads and the zones' names and numbers.
void writeZoneLayout(FlexGrid &grid)
{
    for (int c = 1; c <= 4; ++c) {
        grid.setText(0, c, QStringLiteral("列%1").arg(c));
        grid.setCellAlignment(0, c, ZoneCentred);
    }
    // Row z names zone z and lists its numbers in columns 1 onward, one column per number in the
    // order elevenZoneNumbers gives.
    for (int z = 1; z <= Zones; ++z) {
        grid.setText(z, 0, zoneName(z));
        grid.setCellAlignment(z, 0, ZoneCentred);
        int c = 0;
        for (int n : NumberAttributes::elevenZoneNumbers(z)) {
            grid.setText(z, ++c, QString::number(n));
            grid.setCellAlignment(z, c, ZoneCentred);
        }
    }
}

}

Form34::Form34(const HistorySource &source, QWidget *parent)
    : ProbeGridWindow(source, QStringLiteral("Form34"), QStringLiteral("Plorix11区间"), parent)
{
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setExpanding(false);
    // Tab index i is tab number i + 1, which chooseTab and ViewMode use.
    for (const char *caption : {"分布图", "行区间线性走势", "列区间线性走势", "区间种类线性图"})
        TabStrip1->addTab(QString::fromUtf8(caption));
    TabStrip1->setGeometry(
        Twips::rect(TabStripTwips.x(), TabStripTwips.y(), TabStripTwips.width(), 350));

    const QRect area = TabAreaPlace{}.on(TabStripTwips);
    // Frame i belongs to tab i + 1, so the column tab uses Frame6.
    const char *const frameNames[] = {"Frame1", "Frame2", "Frame6", "Frame3"};
    for (size_t i = 0; i < m_frames.size(); ++i) {
        m_frames[i] = new QFrame(this);
        m_frames[i]->setFrameShape(QFrame::StyledPanel);
        placeNamed(m_frames[i], QString::fromLatin1(frameNames[i]), area);
        m_frames[i]->setVisible(i == 0);
    }
    buildGridTab();
    buildZoneTab();
    buildColumnTab();
    buildKindTab();

    // Every click of a tab runs it, the shown one too.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int index) { chooseTab(index + 1); });
    // currentChanged already covers a click on another tab; a click on the tab already shown emits
    // only tabBarClicked, so this catches that case without running the tab twice.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == TabStrip1->currentIndex())
            chooseTab(index + 1);
    });

    // The block would start at RangeLast - 6 and step down once onto the
    // last six draws; it never starts before row 1, so a short history
    // shows its draws from row 1.
    BlockStart = std::max(1, atLoad().range().last - 6);
    // Filled before the step, because blockDownOver redraws nothing when the block cannot move,
    // for example when last is 5 and both starts are row 1.
    fillZoneGrids(atLoad());
    // With last = 100 the start goes from 94 to 95, the block of the last six draws.
    blockDownOver(atLoad());
    // Records the latest start of the loaded state, so followBlock can tell whether the user has
    // moved the block since.
    m_stateBlockStart = BlockStart;
    followState([this](const LoadedHistory &state) {
        followBlock(state);
        clearRateBars();
    });
    // Whatever the first step after a change, the tab shown shows what its
    // click shows in a window opened then.
    followState([this](const LoadedHistory &) {
        // While ViewMode is 0 nothing is redrawn here; otherwise the tab shown runs exactly as if
        // it had been clicked.
        if (ViewMode != 0)
            chooseTab(ViewMode);
    }, StateFollower::Stage::Views);
}

void Form34::buildGridTab()
{
    QFrame *frame = m_frames[0];
    for (int i = 0; i < 6; ++i) {
        auto *grid = new FlexGrid(frame);
        // Three grids per row: grid 4 goes to column 1 of row 1, at left 3930 and top 3360.
        placeNamed(grid, QStringLiteral("MSFlexGrid3_%1").arg(i),
                   {60 + (i % 3) * 3870, 120 + (i / 3) * 3240, 3780, 3000});
        grid->setScrollBars(FlexGrid::ScrollBars::None);
        // Twelve rows hold the header and the zones; five columns hold the zone name and up to
        // four numbers.
        grid->setRows(12);
        grid->setCols(5);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        for (int c = 1; c <= 4; ++c)
            grid->setColumnWidth(c, 700);
        MSFlexGrid3[size_t(i)] = grid;
    }
    connect(arrow(frame, QStringLiteral("Command_up"), {4800, 6660, 735, 495}, Qt::UpArrow), &QToolButton::clicked,
            this, &Form34::blockUp);
    connect(arrow(frame, QStringLiteral("Command_down"), {6120, 6660, 735, 495}, Qt::DownArrow),
            &QToolButton::clicked, this, &Form34::blockDown);
}

void Form34::buildZoneTab()
{
    QFrame *frame = m_frames[1];
    Label2 = label(frame, QStringLiteral("Label2"), {120, 60, 8400, 300}, zoneTitle(CurrentZone));
    Picture1 = picture(frame, QStringLiteral("Picture1"), {120, 360, 8400, 2340});
    m_zoneIssueLabels = issueRow(frame, {"Label5", "Label6", "Label4"}, 2730, 8400);
    Picture2 = picture(frame, QStringLiteral("Picture2"), {120, 3060, 8400, 2880});

    buildRateBars(frame);
    connect(namedControl<QPushButton>(frame, QStringLiteral("智能推荐"), {8760, 4200, 2760, 420},
                                      QStringLiteral("11区间智能推荐"), songtiFont(10.5, true)),
            &QPushButton::clicked, this, &Form34::recommendZones);
    connect(namedControl<QPushButton>(frame, QStringLiteral("qjxm"), {8760, 4680, 2760, 420},
                                      QStringLiteral("11区间智能杀码"), songtiFont(10.5, true)),
            &QPushButton::clicked, this, &Form34::killZones);
    connect(namedControl<QPushButton>(frame, QStringLiteral("重置"), {8760, 5160, 2760, 420}, QStringLiteral("重置"),
                                      songtiFont(10.5, true)),
            &QPushButton::clicked, this, &Form34::resetZones);
    connect(arrow(frame, QStringLiteral("up"), {9120, 5700, 735, 330}, Qt::UpArrow), &QToolButton::clicked, this,
            &Form34::zoneUp);
    QToolButton *down = arrow(frame, QStringLiteral("down"), {10320, 5700, 735, 330}, Qt::DownArrow);
    down->setToolTip(QStringLiteral("可按PageDown"));
    connect(down, &QToolButton::clicked, this, &Form34::zoneDown);
    buildZoneBoxes(frame);
}

void Form34::buildRateBars(QFrame *frame)
{
    auto *bars = new QFrame(frame);
    placeNamed(bars, QStringLiteral("rateFrame"), {8760, 60, 2760, 2700});
    bars->setFrameShape(QFrame::Box);
    setBackColour(*bars, Qt::white);
    for (int i = 0; i < RateSpanCount; ++i) {
        Label3[size_t(i)] = label(bars, QStringLiteral("Label3_%1").arg(i), {120 + i * 900, 60, 780, 300}, {},
                                  Qt::AlignCenter);
        auto *bar = new ImageBar(bars, 20);
        bar->setObjectName(QString::fromLatin1(RateBarNames[i]));
        bar->place(240 + i * 900, 420, 540, 0);
        m_rateBars[size_t(i)] = bar;
    }
    auto *explanation = label(frame, QStringLiteral("rateExplanation"), {8760, 2820, 2760, 1260}, RateExplanation,
                              Qt::AlignLeft | Qt::AlignTop);
    explanation->setFont(songtiFont(9));
    explanation->setWordWrap(true);
}

void Form34::buildZoneBoxes(QFrame *frame)
{
    // Each zone's box heads a column of its numbers.
    constexpr int ColumnTwips = 1040, BoxTwips = 270, Top = 6000;
    for (int z = 1; z <= Zones; ++z) {
        auto *box = new QCheckBox(zoneName(z), frame);
        placeNamed(box, QStringLiteral("Check1_%1").arg(z - 1),
                   {120 + (z - 1) * ColumnTwips, Top, ColumnTwips, BoxTwips});
        box->setFont(songtiFont(9));
        connect(box, &QCheckBox::clicked, this, [this, z](bool ticked) {
            // Every box is then reset from m_boxes, so a zone tick shows on the number boxes as
            // m_boxes sets them.
            m_boxes.setZone(z, ticked);
            showZoneBoxes();
        });
        Check1[size_t(z - 1)] = box;
    }
    for (int n = 1; n <= 35; ++n) {
        // Dereferenced without a check, so every number from 1 to 35 needs a zone cell.
        const ZoneGridCell cell = *zoneGridCell(n);
        auto *box = new QCheckBox(QString::number(n), frame);
        placeNamed(box, QStringLiteral("Check2_%1").arg(n),
                   {120 + (cell.row - 1) * ColumnTwips, Top + cell.col * BoxTwips, ColumnTwips, BoxTwips});
        box->setFont(songtiFont(9));
        Check2[size_t(n)] = box;
    }
}

void Form34::buildColumnTab()
{
    QFrame *frame = m_frames[2];
    label(frame, QStringLiteral("Label11"), {120, 60, 1800, 300}, QStringLiteral("列走势图"));
    Label7 = label(frame, QStringLiteral("Label7"), {3600, 60, 3000, 300});
    Picture3 = picture(frame, QStringLiteral("Picture3"), {120, 420, 10200, 6540});
    m_columnIssueLabels = issueRow(frame, {"Label9", "Label10", "Label8"}, 7020, 10200);
    connect(arrow(frame, QStringLiteral("l_up"), {10560, 2880, 735, 495}, Qt::UpArrow), &QToolButton::clicked, this,
            &Form34::columnUp);
    connect(arrow(frame, QStringLiteral("l_down"), {10560, 3480, 735, 495}, Qt::DownArrow), &QToolButton::clicked,
            this, &Form34::columnDown);
}

void Form34::buildKindTab()
{
    QFrame *frame = m_frames[3];
    MSFlexGrid2 = new FlexGrid(frame);
    placeNamed(MSFlexGrid2, QStringLiteral("MSFlexGrid2"), {60, 60, 6780, 7380});
    MSFlexGrid2->setCols(6);
    MSFlexGrid2->setColumnWidth(1, 1700);
    MSFlexGrid2->setColumnWidth(2, 1000);
    label(frame, QStringLiteral("Label16"), {6960, 60, 3000, 300}, QStringLiteral("区间种类曲线图"));
    Picture4 = picture(frame, QStringLiteral("Picture4"), {6960, 420, 4560, 6000});
    m_kindIssueLabels[0] = label(frame, QStringLiteral("Label15"), {6960, 6480, 2160, 300});
    m_kindIssueLabels[1] = label(frame, QStringLiteral("Label17"), {9360, 6480, 2160, 300}, {},
                                 Qt::AlignRight | Qt::AlignVCenter);
    connect(arrow(frame, QStringLiteral("left"), {7920, 6900, 735, 495}, Qt::LeftArrow), &QToolButton::clicked, this,
            &Form34::spanLess);
    connect(arrow(frame, QStringLiteral("right"), {9600, 6900, 735, 495}, Qt::RightArrow), &QToolButton::clicked,
            this, &Form34::spanMore);
}

void Form34::chooseTab(int tab)
{
    now();
    // Calls outside 1..4 change nothing after now().
    if (tab < 1 || tab > int(m_frames.size()))
        return;
    {
        // Blocked so that setting the index does not emit currentChanged and run chooseTab a
        // second time.
        const QSignalBlocker blocker(TabStrip1);
        TabStrip1->setCurrentIndex(tab - 1);
    }
    ViewMode = tab;
    for (size_t i = 0; i < m_frames.size(); ++i)
        m_frames[i]->setVisible(int(i) == tab - 1);
    // Tab 1 draws nothing here; its grids are filled by the block steps and by followBlock.
    switch (tab) {
    case 2:
        showZone();
        break;
    case 3:
        showColumn();
        break;
    case 4: {
        const LoadedHistory state = now();
        // Kinds are counted over the whole history and then shared by the grid and the chart.
        const ZoneKinds kinds = zoneKinds(state.table(), state.range().drawCount);
        fillKindGrid(state, kinds);
        Display_lzlqx(state, kinds);
        break;
    }
    default:
        break;
    }
}

void Form34::fillZoneGrids(const LoadedHistory &state)
{
    for (int i = 0; i < 6; ++i) {
        FlexGrid &grid = *MSFlexGrid3[size_t(i)];
        const int row = BlockStart + i;
        grid.clear();
        // Every grid is cleared and gets its layout, even a grid whose row is skipped below.
        writeZoneLayout(grid);
        // Rows past the current draw hold no draw of this window.
        if (row < 1 || row > state.range().last)
            continue;
        grid.setText(0, 0, state.table().issueText(row));
        grid.setCellAlignment(0, 0, ZoneCentred);
        // Each front number in a zone cell turns that cell red and its zone's name cell green; a
        // value with no cell is passed over.
        for (int v : state.table().draw(row).front) {
            if (const auto cell = zoneGridCell(v)) {
                grid.setCellBackColor(cell->row, cell->col, HitBack);
                grid.setCellBackColor(cell->row, 0, ZoneNameBack);
            }
        }
    }
}

void Form34::setBlockStart(const LoadedHistory &state, int start)
{
    // Kept within 1..lastBlockStart: with last = 100, a start of 97 becomes 95.
    BlockStart = std::max(1, std::min(start, lastBlockStart(state)));
    // The block's first issue is kept, so the same draws can be found again after the range
    // changes.
    m_blockIssue = state.table().value(BlockStart, HistoryTable::IssueColumn);
}

void Form34::followBlock(const LoadedHistory &state)
{
    const int latest = lastBlockStart(state);
    // If the block still sits where the last follow put it, it moves to the new latest start;
    // otherwise it looks for its remembered issue, and falls back to the latest start when the
    // issue is gone.
    const std::optional<int> stepped =
        BlockStart == m_stateBlockStart ? std::nullopt : blockRowOfIssue(state, m_blockIssue);
    setBlockStart(state, stepped.value_or(latest));
    // Recorded so that the next follow can tell whether the user moved the block in between.
    m_stateBlockStart = latest;
    fillZoneGrids(state);
}

void Form34::blockUp()
{
    const LoadedHistory state = now();
    // Clamped at row 1, so the up arrow stops at the first draw.
    setBlockStart(state, BlockStart - 1);
    fillZoneGrids(state);
}

void Form34::blockDown()
{
    blockDownOver(now());
}

void Form34::blockDownOver(const LoadedHistory &state)
{
    const int start = std::max(1, std::min(BlockStart + 1, lastBlockStart(state)));
    // At the latest start nothing is redrawn.
    if (start == BlockStart)
        return;
    setBlockStart(state, start);
    fillZoneGrids(state);
}

void Form34::showZone()
{
    const LoadedHistory state = now();
    Display_hzst(state);
    Display_ylz(state);
}

void Form34::showColumn()
{
    Display_Lzst(now());
}

// The charts end at the current draw, the draw their issue labels name;
// the series are the whole history's, so a row reads the same whatever the
// range.
void Form34::Display_hzst(const LoadedHistory &state)
{
    const int last = state.range().last;
    // The counts cover every draw of the history; only the span drawn ends at the range's last
    // row.
    const ZoneCounts counts = zoneCounts(state.table(), state.range().drawCount);
    Label2->setText(zoneTitle(CurrentZone));
    showIssues(state, m_zoneIssueLabels);
    ZoneCharts::drawZoneCounts(*Picture1, counts[size_t(CurrentZone)], last, ChartSpan);
    // A span reaching before the history leaves the bars as they were.
    if (ChartSpan > last - 1)
        return;
    // The bars count the range's last 30, 20 and 10 draws.
    const RecentZoneHits hits = recentZoneHits(state.table(), last)[size_t(CurrentZone)];
    for (int i = 0; i < RateSpanCount; ++i) {
        const int span = NumberAttributes::RecentSpans[size_t(i)];
        // The bar's height comes from hits over span, for example 6 hits over a span of 30 give
        // 20; the label shows the rate that recentZoneHits gives.
        m_rateBars[size_t(i)]->setPercent(100.0 * hits.hits[size_t(i)] / span);
        Label3[size_t(i)]->setText(QString::number(hits.rates[size_t(i)]) + u'%');
    }
}

void Form34::clearRateBars()
{
    // After a change of the state the bars and labels stay empty until Display_hzst fills them
    // again.
    for (int i = 0; i < RateSpanCount; ++i) {
        m_rateBars[size_t(i)]->setPercent(0);
        Label3[size_t(i)]->clear();
    }
}

void Form34::Display_ylz(const LoadedHistory &state)
{
    const int last = state.range().last;
    const RunningOmission omissions = zoneOmissions(state.table(), state.range().drawCount);
    // The chart's top comes from the omissions within the span drawn for the current zone.
    ZoneCharts::drawZoneOmissions(*Picture2, zoneOmissionSeries(omissions, CurrentZone),
                                  omissionChartTop(omissions, CurrentZone, last, ChartSpan), last, ChartSpan);
}

void Form34::Display_Lzst(const LoadedHistory &state)
{
    static const char *const titles[] = {"列1（1-11）", "列2（12-22）", "列3（23-35）"};
    // CurrentColumn is 1-based, so column 1 takes the first title.
    Label7->setText(QString::fromUtf8(titles[CurrentColumn - 1]));
    showIssues(state, m_columnIssueLabels);
    ZoneCharts::drawColumnCounts(*Picture3,
                                 columnCounts(state.table(), state.range().drawCount)[size_t(CurrentColumn)],
                                 state.range().last, ChartSpan);
}

void Form34::Display_lzlqx(const LoadedHistory &state, const ZoneKinds &kinds)
{
    m_kindIssueLabels[0]->setText(issueLabel(state, ZoneCharts::firstDrawInView(state.range().last, ChartSpan)));
    m_kindIssueLabels[1]->setText(issueLabel(state, state.range().last));
    ZoneCharts::drawZoneKinds(*Picture4, kindsAboveThree(kinds), state.range().last, ChartSpan);
}

void Form34::fillKindGrid(const LoadedHistory &state, const ZoneKinds &kinds)
{
    FlexGrid &grid = *MSFlexGrid2;
    const int drawCount = state.range().drawCount;
    grid.clear();
    // Row 0 is the header and row r holds draw r.
    grid.setRows(drawCount + 1);
    const char *const heads[] = {"期数", "区间分布情况", "种类为3", "种类为4", "种类为5", "种类为6"};
    for (int c = 0; c < 6; ++c) {
        grid.setText(0, c, QString::fromUtf8(heads[c]));
        grid.setCellAlignment(0, c, ZoneCentred);
    }
    for (int r = 1; r <= drawCount; ++r) {
        grid.setText(r, 0, state.table().issueText(r));
        grid.setText(r, 1, kinds.text(r));
        grid.setCellAlignment(r, 0, ZoneCentred);
        grid.setCellAlignment(r, 1, ZoneCentred);
        const int count = kinds.count(r);
        // A kind count goes into column count - 1: 3 goes under 种类为3 in column 2 and 6 under 种类为6
        // in column 5; other counts leave those columns blank.
        if (count >= 3 && count <= 6) {
            grid.setText(r, count - 1, QString::number(count));
            grid.setCellAlignment(r, count - 1, ZoneCentred);
        }
    }
}

void Form34::stepOnTab(int tab, int &value, int last, int delta, void (Form34::*redraw)())
{
    now();
    // Clicked on another tab, the arrow does nothing after now().
    if (ViewMode != tab)
        return;
    // The step is handed to ArrowSteps::step with bounds 1 and last; the tab is then redrawn
    // through the member pointer.
    ArrowSteps::step(value, 1, last, true, delta);
    (this->*redraw)();
}

void Form34::zoneUp() { stepOnTab(2, CurrentZone, Zones, -1, &Form34::showZone); }
void Form34::zoneDown() { stepOnTab(2, CurrentZone, Zones, +1, &Form34::showZone); }
void Form34::columnUp() { stepOnTab(3, CurrentColumn, Columns, -1, &Form34::showColumn); }
void Form34::columnDown() { stepOnTab(3, CurrentColumn, Columns, +1, &Form34::showColumn); }

void Form34::spanLess()
{
    now();
    // ChartSpan changes on every click, whichever tab is shown; only tab 4 redraws, and only while
    // the span is 0 or more.
    --ChartSpan;
    if (ChartSpan < 0 || ViewMode != 4)
        return;
    redrawKinds(now());
}

void Form34::spanMore()
{
    ++ChartSpan;
    const LoadedHistory state = now();
    // With last = 50, a span of 51 is kept but not drawn.
    if (ChartSpan > state.range().last || ViewMode != 4)
        return;
    redrawKinds(state);
}

void Form34::redrawKinds(const LoadedHistory &state)
{
    Display_lzlqx(state, zoneKinds(state.table(), state.range().drawCount));
}

// The zone rules judge the whole history as it stands, whatever the range.
void Form34::killZones()
{
    const LoadedHistory state = now();
    // m_boxes decides the ticks from the recent hits of the whole history; the boxes then show
    // them.
    m_boxes.kill(recentZoneHits(state.table(), state.range().drawCount));
    showZoneBoxes();
}

void Form34::recommendZones()
{
    const LoadedHistory state = now();
    m_boxes.recommend(recentZoneHits(state.table(), state.range().drawCount));
    showZoneBoxes();
}

void Form34::resetZones()
{
    now();
    // m_boxes is cleared, and the boxes follow it.
    m_boxes.reset();
    showZoneBoxes();
}

void Form34::showZoneBoxes()
{
    for (int z = 1; z <= Zones; ++z)
        Check1[size_t(z - 1)]->setChecked(m_boxes.zoneTicked(z));
    for (int n = 1; n <= 35; ++n)
        Check2[size_t(n)]->setChecked(m_boxes.numberTicked(n));
}

QString Form34::issueLabel(const LoadedHistory &state, int row)
{
    // The issue of row `row`, written between 第 and 期.
    return QStringLiteral("第") + state.table().issueText(row) + QStringLiteral("期");
}

void Form34::showIssues(const LoadedHistory &state, const std::array<QLabel *, 3> &labels) const
{
    // The left label names the first draw in view and the right label names the current draw, as
    // on the kinds chart.
    labels[0]->setText(issueLabel(state, ZoneCharts::firstDrawInView(state.range().last, ChartSpan)));
    labels[1]->setText(QStringLiteral("----"));
    labels[2]->setText(issueLabel(state, state.range().last));
}
