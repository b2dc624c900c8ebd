/*
 * Builds the remainder window: a data list and a line chart of how many front numbers of each draw
 * fall in the chosen class (divisor, remainder), a band chart of every class of the divisor over
 * the newest draws, and one distribution grid of class counts for each divisor 3 .. 9. Combo1 and
 * Combo2 hold the divisor and the remainder, and m_divisor and m_remainder follow them. JxGc
 * copies that pair into the counted pair that the m_series function reads, so JxGc must run before
 * any step that reads the counts. At load the grids are filled from the opening state, while the
 * data list, the charts and the side table refilled by divisorChosen read the state as it stands.
 */
#include "analysis/remainder/Form17.h"

#include "windowkit/BandChart.h"
#include "windowkit/DataList.h"
#include "windowkit/DistributionGrid.h"
#include "windowkit/LineChart.h"
#include "common/DrawText.h"
#include "common/NumberText.h"
#include "platform/DropDownList.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"

#include <QCheckBox>

namespace {
// Label-set names: the line chart's maximum and minimum, and the band chart's captions and
// per-cell counts.
const QString ChartMaxLabel = QStringLiteral("Label5");
const QString ChartMinLabel = QStringLiteral("Label6");
const QString BandCaptions = QStringLiteral("Label12");
const QString BandCounts = QStringLiteral("Label14");
// Enough band captions and count labels for the largest divisor.
constexpr int CaptionLabels = Remainders::LastDivisor;
// BandColumns count labels for each of the LastDivisor classes, so the largest divisor has enough
// labels.
constexpr int RemainderCountLabels = BandColumns * Remainders::LastDivisor;

using Kind = ExtraControl::Kind;

// "除" and "余" before the lists of the divisor and the remainder.
ExtraControl frameCaption(const char *text, int left)
{
    // The place has no name, only a rectangle inside Frame2, and the text is red, bold and 12
    // points.
    return {.place = {{}, {left, 240, 375, 375}}, .text = text, .font = {12, true}, .color = {255, 0, 0}, .within = "Frame2"};
}

ExtraControl numberList(const char *name, int left)
{
    return {.kind = Kind::List, .place = {name, {left, 240, 855, 315}}, .within = "Frame2"};
}

const FrameConfig &remainderFrame()
{
    // Built once and shared by every Form17. The sub-series starts as 0 .. FirstDivisor - 1, the
    // remainders of the divisor shown at load; divisorChosen later resets it to 0 .. d - 1 through
    // setSubSeriesBounds.
    static const FrameConfig config{
        .title = "余数走势图",
        .queryBar = QueryBarLayout::none(),
        .selector = {.strip = {"TabStrip1", {120, 0, 8295, 7215}},
                     .tabs = {"数据列表", "线性走势", "综合走势", "除3分布图", "除4分布图", "除5分布图", "除6分布图",
                              "除7分布图", "除8分布图", "除9分布图"},
                     .toolTips = {"", "此图为号码出现个数的线性走势"}},
        .sideTable = {"MSFlexGrid2", {8520, 1080, 3375, 4215}},
        .hint = {},
        .arrowPad = {.frame = {"Frame3", {8760, 5880, 2775, 1335}}},
        .explanation = {"Label3", {120, 7320, 8775, 615}},
        .explanationText = "说明：点击右上角的选择框可看其它余数走势.",
        // The divisor and the remainder: "除" Combo1 "余" Combo2.
        .extraControls = {{.kind = Kind::Frame, .place = {"Frame2", {8520, 240, 3255, 735}}},
                          frameCaption("除", 120),
                          numberList("Combo1", 480),
                          frameCaption("余", 1800),
                          numberList("Combo2", 2280),
                          {.kind = Kind::CheckBox,
                           .place = {"显示号码", {9120, 5520, 2175, 255}},
                           .text = "显示综合走势个数",
                           .font = {9, true}}},
        .sideTableSort = std::nullopt,
        .dataListSort = std::nullopt,
        // right stops at RangeLast - 1 and brings a larger span down to it.
        .chartSpan = {.upper = {{SpanBound::RangeLast, 1}}, .upperClamps = true},
        .upDown = UpDownSteps::SubSeries,
        .subSeries = {.first = 0, .last = Remainders::FirstDivisor - 1, .atLoad = 0, .wrap = true},
    };
    return config;
}

// txzs: the counts from x = 10 in steps of 2, black points, red segments,
// dotted light-blue guides at the whole numbers; a lone row is compared, so
// ChartMax is the largest of 1 and the counts and ChartMin their smallest.
LineChartStyle remainderCountStyle()
{
    using Style = LineChartStyle;
    Style style;
    style.extent.loneRowCompared = true;
    style.scale = {.margin = 0.1, .left = 10, .right = 100};
    style.guides = {.at = Style::Guides::At::WholeNumbers, .color = PictureBox::palette(9)};
    style.points = {.firstX = 10, .step = 2, .radius = 0.3, .color = PictureBox::palette(0)};
    style.rows = {.beforeRow1 = Style::Rows::BeforeRow1::GuidesOnly, .outsideRange = Style::Rows::OutsideRange::Plotted};
    style.visibility.showsPicture = false;
    return style;
}

// The grids show the front numbers only: "01 05 12 23 35 ".
RowTexts frontTexts(const HistoryTable &table, const AnalysisRange &range)
{
    RowTexts texts(range.drawCount);
    // The texts are sized for drawCount, but only the range's rows first .. last are set.
    for (int row = range.first; row <= range.last; ++row)
        texts.set(row, frontNumbersText(table.draw(row)));
    return texts;
}

}

Form17::Form17(const HistorySource &source, QWidget *parent) : AnalysisWindow(source, remainderFrame(), parent)
{
    setObjectName(QStringLiteral("Form17"));

    Combo1 = extraControl<DropDownList>(QStringLiteral("Combo1"));
    Combo2 = extraControl<DropDownList>(QStringLiteral("Combo2"));
    connect(Combo1, &QComboBox::activated, this, [this] { divisorChosen(); });
    connect(Combo2, &QComboBox::activated, this, [this] { remainderChosen(); });

    showCountsBox = extraControl<QCheckBox>(QStringLiteral("显示号码"));
    connect(showCountsBox, &QCheckBox::clicked, this, [this] { countsToggled(); });

    MSFlexGrid1 = addView<FlexGrid>(QStringLiteral("MSFlexGrid1"));
    setDataList(MSFlexGrid1);
    Picture1 = addView<PictureBox>(QStringLiteral("Picture1"));
    Picture2 = addView<PictureBox>(QStringLiteral("Picture2"));
    std::vector<Tab> tabs{
        {.view = MSFlexGrid1},
        {.view = Picture1, .draw = [this] { txzs(); }},
        {.view = Picture2, .draw = [this] { Zh_zs(); }},
    };
    // Creates grids MSFlexGrid3 .. MSFlexGrid9 and stores each at d - FirstDivisor, so
    // remainderGrids[0] is the grid of 3 and fillRemainderGrid finds a grid by its divisor.
    for (int d = Remainders::FirstDivisor; d <= Remainders::LastDivisor; ++d) {
        auto *grid = addView<FlexGrid>(QStringLiteral("MSFlexGrid%1").arg(d));
        remainderGrids[size_t(d - Remainders::FirstDivisor)] = grid;
        // A grid tab chooses its divisor without recomputing the counts.
        tabs.push_back({.view = grid, .then = [this, d] {
                            // Index d - FirstDivisor is the item for d because Combo1 lists 3 .. 9
                            // in order; divisorChosen then reads the divisor back from the item's
                            // text.
                            Combo1->setCurrentIndex(d - Remainders::FirstDivisor);
                            divisorChosen();
                        }});
    }
    setTabs(std::move(tabs));
    // left and right redraw the line chart whatever view is shown; up and
    // down step the remainder.
    setActions({.chartSpanChanged = [this] { txzs(); },
                .subSeriesChanged = [this] {
                    // SubSeries can index Combo2 directly because its items are the remainders 0
                    // .. d - 1 in order.
                    Combo2->setCurrentIndex(SubSeries);
                    remainderChosen();
                }});

    // Load.
    Picture1->hide();
    Picture2->hide();
    for (FlexGrid *grid : remainderGrids)
        grid->hide();
    // The band chart's captions and counts exist whatever the range is.
    Picture2->labels(BandCaptions).create(1, CaptionLabels);
    Picture2->labels(BandCounts).create(1, RemainderCountLabels);

    // Combo1 gets 3 .. 9 and Combo2 gets the remainders of 3 (0, 1, 2), matching m_divisor and
    // m_remainder, so the first JxGc counts the class 除3余0.
    for (int d = Remainders::FirstDivisor; d <= Remainders::LastDivisor; ++d)
        Combo1->addItem(QString::number(d));
    Combo1->setCurrentIndex(0);
    m_divisor = Remainders::FirstDivisor;
    for (int r = 0; r < m_divisor; ++r)
        Combo2->addItem(QString::number(r));
    Combo2->setCurrentIndex(0);
    m_remainder = 0;

    JxGc();
    Displayrecord();
    // At load the side table uses the opening state's frontMax; divisorChosen later uses the
    // current state's frontMax.
    classList(atLoad().frontMax());
    // The seven grids share one text per draw.
    m_frontTexts = frontTexts(atLoad().table(), atLoad().range());
    for (int d = Remainders::FirstDivisor; d <= Remainders::LastDivisor; ++d)
        fillRemainderGrid(d);
    MSFlexGrid1->show();
}

void Form17::JxGc()
{
    // The counted pair is set before over because the function behind m_series reads
    // m_countedDivisor and m_countedRemainder when it computes. After forget and over, m_series
    // holds the counts of this class over now().
    m_countedDivisor = m_divisor;
    m_countedRemainder = m_remainder;
    m_series.forget();
    m_series.over(now());
}

void Form17::Displayrecord()
{
    placeOnTabArea(MSFlexGrid1);
    // Filled again by a recount after the range changed or the history was
    // reloaded: it lists the draws as they stand, the issues included.
    const LoadedHistory state = now();
    const RemainderSeries &s = m_series.over(state);
    DataListSpec layout;
    layout.scrollBars = FlexGrid::ScrollBars::Both;
    // The third column's heading comes from the two lists' texts, e.g. 除4余1 for divisor 4 and
    // remainder 1.
    layout.columns = {issueColumn(state.table(), QStringLiteral("期号"), std::nullopt),
                      drawTextColumn(state.table()),
                      {QStringLiteral("除%1余%2号码分布").arg(Combo1->currentText(), Combo2->currentText()), 2000,
                       [&s](int row) { return s.numbers.text(row); }},
                      {QStringLiteral("出现个数"), 2000, [&s](int row) { return s.counts.text(row); }}};
    fillDataList(*MSFlexGrid1, layout, state.range());
}

void Form17::classList(int frontMax)
{
    FlexGrid &side = sideTableGrid();
    side.setCols(2);
    // One header row plus one row per class: divisor 3 gives 4 rows, with class c in row c + 1.
    side.setRows(m_divisor + 1);
    side.setColumnWidth(1, 2500);
    writeCentredCell(side, 0, 0, QStringLiteral("类型"));
    writeCentredCell(side, 0, 1, QStringLiteral("号码"));
    for (int c = 0; c < m_divisor; ++c) {
        writeCentredCell(side, c + 1, 0, Remainders::className(m_divisor, c));
        writeCentredCell(side, c + 1, 1, Remainders::classNumbers(m_divisor, c, frontMax),
                         Qt::AlignLeft | Qt::AlignTop);
    }
    // The twelve numbers of a class of 3 need more than the column's width:
    // they go on in a second line.
    side.setWordWrap(true);
    side.fitRowsToTexts(1);
}

void Form17::txzs()
{
    const LoadedHistory state = now();
    // Its bottom stops where the explanation under it begins.
    placeOnTabArea(Picture1, {.top = 310, .heightLess = 210});
    const LineChartResult chart =
        drawLineChart(*Picture1, m_series.over(state).counts, state.range(), ChartSpan, remainderCountStyle());
    const LabelLook look{.font = songtiFont(12, true), .color = {0, 0, 255}};
    LabelSet &top = Picture1->labels(ChartMaxLabel);
    LabelSet &bottom = Picture1->labels(ChartMinLabel);
    applyLook(top, look);
    applyLook(bottom, look);
    // The maximum label sits at the picture's top left and the minimum label 6600 twips below it;
    // both show the extent that drawLineChart returned.
    top.show(0, LabelPlace::inTwips({0, 0}), numberToText(chart.extent.maximum));
    bottom.show(0, LabelPlace::inTwips({0, 6600}), numberToText(chart.extent.minimum));
}

void Form17::Zh_zs()
{
    const LoadedHistory state = now();
    // Covers at most RemainderClassTable::Rows of the newest draws, ending at the range's last
    // row. The band chart asks it for a count by class and row and gets 0 outside that stretch.
    const RemainderClassTable classes(state.table(), state.range().last, m_divisor); // ysjs
    placeOnTabArea(Picture2);
    BandChartLayout layout;
    layout.classes = m_divisor;
    // drawBandChart returns how many count labels it placed; countsToggled switches labels 1 ..
    // m_countLabels.
    m_countLabels = drawBandChart(*Picture2, layout, state.range().last,
                                  [&classes](int cls, int row) { return classes.count(cls, row); });
    // Label 0 of the count set is kept hidden, here and in countsToggled.
    Picture2->labels(BandCounts).hide(0);
}

void Form17::fillRemainderGrid(int divisor)
{
    // A divisor outside 3 .. 9 has no grid, and indexing remainderGrids with it would go out of
    // range.
    if (!Remainders::isDivisor(divisor))
        return;
    FlexGrid &grid = *remainderGrids[size_t(divisor - Remainders::FirstDivisor)];
    placeOnTabArea(&grid, {.extraWidth = 100});
    const HistoryTable &history = atLoad().table();
    DistributionGridSpec layout;
    layout.headers << QStringLiteral("期数");
    for (int c = 0; c < divisor; ++c)
        layout.headers << Remainders::className(divisor, c);
    layout.placement = DrawRows::Placement::Compact;
    layout.historyRows = true;
    layout.totalsRow = false;
    layout.textColumns = {{QStringLiteral("开奖号码"), 2000, [this](int row) { return m_frontTexts.text(row); }}};
    layout.valueWidth = 800;
    // Value column c + 2 is the class c; a row's counts are taken once.
    layout.hit = [&history, divisor, row = 0, counts = std::array<int, Remainders::LastDivisor>{}](
                     int drawRow, int column) mutable -> std::optional<QString> {
        if (drawRow != row) {
            row = drawRow;
            counts = Remainders::classCounts(history, row, divisor);
        }
        const int count = counts[size_t(column - 2)];
        // A class with no number in the draw is a miss: the cell has no text and is drawn white
        // and bold.
        if (count <= 0)
            return std::nullopt;
        return intText(count);
    };
    layout.hitBack = [divisor](int, int column) {
        // Example: for divisor 9, column 10 is class 8 and is blue; for divisor 7, column 8 is
        // class 6, which is even and so red.
        return Remainders::hitIsBlue(divisor, column - 2) ? QColor(0, 0, 255) : QColor(255, 0, 0);
    };
    layout.missBack = [](int, int) { return QColor(255, 255, 255); };
    layout.missBold = true;
    fillDistributionGrid(grid, layout, history, atLoad().range());
}

void Form17::divisorChosen()
{
    const LoadedHistory state = now();
    // The divisor is read from the list's text, not its index; a text outside 3 .. 9 leaves
    // everything as it was.
    const int d = intFromText(Combo1->currentText());
    if (!Remainders::isDivisor(d))
        return;
    m_divisor = d;
    // Combo2, the remainder, SubSeries and the up/down bounds are reset together so up and down
    // step through 0 .. d - 1; divisor 5 gives 0 .. 4.
    Combo2->clear();
    for (int r = 0; r < d; ++r)
        Combo2->addItem(QString::number(r));
    Combo2->setCurrentIndex(0);
    m_remainder = 0;
    SubSeries = 0;
    setSubSeriesBounds(0, d - 1);
    // Only ViewMode 1, 2 or 3 recounts and redraws its own view; in any other mode the counted
    // class stays as it was.
    switch (ViewMode) {
    case 1:
        JxGc();
        Displayrecord();
        break;
    case 2:
        JxGc();
        txzs();
        break;
    case 3:
        JxGc();
        Zh_zs();
        break;
    default:
        break;
    }
    // The side table is rebuilt in every mode, using the current state's frontMax.
    classList(state.frontMax());
}

void Form17::remainderChosen()
{
    const int d = intFromText(Combo1->currentText());
    const int r = intFromText(Combo2->currentText());
    // Both texts must form a class with r in 0 .. d - 1, so remainder 5 with divisor 4 is ignored.
    if (!Remainders::isDivisor(d) || r < 0 || r >= d)
        return;
    m_divisor = d;
    m_remainder = r;
    SubSeries = r;
    // Unlike divisorChosen, this recounts and refreshes both the data list and the line chart,
    // whatever view is shown.
    JxGc();
    Displayrecord();
    txzs();
}

void Form17::countsToggled()
{
    LabelSet &counts = Picture2->labels(BandCounts);
    // Labels 1 .. m_countLabels follow the check box only in ViewMode 3; in other modes the box
    // only hides label 0 again.
    if (ViewMode == 3) {
        if (showCountsBox->isChecked())
            counts.showRange(1, m_countLabels);
        else
            counts.hideRange(1, m_countLabels);
    }
    counts.hide(0);
}
