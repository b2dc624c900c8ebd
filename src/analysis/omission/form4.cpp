/*
 * The omission window. It builds its frame from omissionFrame and creates the data list, the
 * distribution grid and two pictures, then binds eight tabs to the views and to what each fills,
 * draws and updates afterwards. Figures come from m_figures.over(state). At load the issue lists,
 * mixed counts, data list, grid and side table are filled from the opening state, while tab
 * handlers and buttons read now(). LastChart records the chart drawn last, so a span change
 * redraws it and the arrows step the span and policy that belong to it. ViewMode and SelectedClass
 * decide what xb puts in the side table.
 */
#include "analysis/omission/form4.h"

#include "windowkit/BandChart.h"
#include "windowkit/DataList.h"
#include "windowkit/DistributionGrid.h"
#include "windowkit/SideTables.h"
#include "analysis/omission/OmissionViews.h"
#include "common/HistoryAttributes.h"
#include "common/NumberAttributes.h"
#include "common/NumberText.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/RichTextBox.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using NumberAttributes::FrontHighest;
using NumberAttributes::FrontLowest;

namespace {
// The omission-sum, class and distinct-classes charts: left goes down to 0
// and from there to 1; right stops at DrawCount - 1 once the history has 40
// draws, and never passes RangeLast, so that no chart starts before row 0.
const SpanPolicy LineSpan{.lowest = 0,
                          .jumpTo = 1,
                          .upper = {{.of = SpanBound::DrawCount, .less = 1, .from = 40}, {.of = SpanBound::RangeLast}},
                          .upperClamps = true};
// The mixed chart's span and the hit chart's: right stops at RangeLast.
const SpanPolicy RangeLastSpan{.lowest = 0, .jumpTo = 1, .upper = {{.of = SpanBound::RangeLast}}, .upperClamps = true};

using Kind = ExtraControl::Kind;

// A class box: a number in red, in a box of the side frames.
ExtraControl classBox(const char *name, QRect twips, const char *text, const char *within)
{
    return {.kind = Kind::TextBox,
            .place = {name, twips},
            .text = text,
            .font = {12, true},
            .color = {255, 0, 0},
            .within = within};
}

const FrameConfig &omissionFrame()
{
    // Built once on the first call and shared afterwards. The control names given here are the
    // ones buildSideControls and the tabs look up later, so a name changed here must change there
    // too.
    static const FrameConfig config{
        .title = "遗漏分析",
        .queryBar = {.frame = {"Frame2", {240, 0, 8415, 615}},
                     .label = {"Label8", {120, 240, 900, 375}},
                     .labelText = "遗漏和",
                     .valueBoxes = {{{"Text1", {1080, 120, 615, 345}}}},
                     .valueFont = {12, true},
                     .fromLabel = {"Label6", {1770, 240, 375, 375}},
                     .startList = {"Combo1", {2160, 240, 1215, 330}},
                     .toLabel = {"Label7", {3420, 240, 660, 375}},
                     .endList = {"Combo2", {4080, 240, 1215, 330}},
                     .appearedLabel = {"Label10", {5340, 240, 1095, 375}},
                     .counter = {"Digital1", {6480, 120, 540, 360}},
                     .timesLabel = {"Label5", {7050, 240, 375, 375}},
                     .button = {"查询", {7440, 120, 855, 375}}},
        .selector = {.strip = {"TabStrip1", {120, 720, 8415, 6855}},
                     .tabs = {"列表分析", "分布图", "遗漏和分析", "各遗漏频率分析", "遗漏相异个数分析", "综合走势",
                              "遗漏混合分析", "遗漏中奖"}},
        .sideTable = {"MSFlexGrid1", {8760, 2400, 3015, 2295}},
        .hint = {},
        .arrowPad = {.frame = {"Frame3", {8760, 6240, 3015, 1335}},
                     .up = {{"up", {1080, 240, 735, 495}}},
                     .down = {{"down", {1080, 720, 735, 495}}},
                     .left = {{"left", {120, 480, 735, 615}}},
                     .right = {{"right", {2040, 480, 735, 615}}}},
        .explanation = {"Label25", {0, 7680, 11655, 855}},
        .explanationText = "说明：遗漏值是指当前距上次该号码出现的期数;遗漏值为10是指遗漏值大于或等于10的所有遗漏值",
        .explanationFont = {10.5, true},
        .extraControls = {{.kind = Kind::GroupBox, .place = {"Frame4", {8760, 0, 3135, 975}}, .text = "遗漏值混合分析"},
                          {.place = {"Label27", {120, 400, 960, 345}}, .text = "遗漏值为：", .within = "Frame4"},
                          classBox("Text4", {1080, 360, 375, 345}, "0", "Frame4"),
                          {.place = {"Label29", {1560, 400, 300, 345}}, .text = "和", .within = "Frame4"},
                          classBox("Text5", {1920, 360, 375, 345}, "1", "Frame4"),
                          {.kind = Kind::Button,
                           .place = {"遗漏层次混合分析", {2400, 360, 615, 375}},
                           .text = "分析",
                           .font = {10.5, true},
                           .within = "Frame4"},
                          {.kind = Kind::GroupBox, .place = {"Frame1", {8760, 1080, 3015, 1215}}, .text = "遗漏中奖分析"},
                          {.place = {"Label30", {120, 280, 1200, 345}},
                           .text = "遗漏值为:",
                           .font = {12, true},
                           .within = "Frame1"},
                          classBox("Text2", {1320, 240, 615, 345}, "0", "Frame1"),
                          {.place = {"Label28", {2040, 280, 900, 345}}, .text = "的号码", .font = {12, true}, .within = "Frame1"},
                          {.kind = Kind::Button,
                           .place = {"查询遗漏中奖", {1320, 720, 615, 375}},
                           .text = "中奖",
                           .font = {10.5, true},
                           .within = "Frame1"},
                          {.place = {"Label26", {2040, 760, 960, 345}},
                           .text = "出现情况",
                           .font = {12, true},
                           .within = "Frame1"},
                          {.place = {"Label17", {8760, 4800, 1080, 345}}, .text = "遗漏值为："},
                          {.place = {"Label18", {9840, 4800, 840, 345}},
                           .text = "0",
                           .font = {12, true},
                           .color = {255, 0, 0}},
                          {.place = {"Label19", {10680, 4800, 1200, 345}}, .text = "出现的数字"}},
        // The side grid sorts on a double click (set up by the window).
        .sideTableSort = std::nullopt,
        .dataListSortTrigger = FlexGrid::SortTrigger::HeaderClick,
        .chartSpan = LineSpan,
        .upDown = UpDownSteps::SubSeries,
        .subSeries = {.first = 0, .last = OmissionFigures::LargestClass, .atLoad = 0, .wrap = true, .in = {4, 8}},
        .keys = {{Qt::Key_A, FrameKey::Left},
                 {Qt::Key_D, FrameKey::Right},
                 {Qt::Key_PageUp, FrameKey::Up},
                 {Qt::Key_PageDown, FrameKey::Down},
                 {Qt::Key_PageUp, FrameKey::Up, true},
                 {Qt::Key_PageDown, FrameKey::Down, true}},
        .query = {.missingStart = MissingStart::RowZero, .markedColumns = 5, .zeroNextValue = ZeroNextValue::Unlisted},
        // No view counts as chosen until a tab is clicked.
        .initialViewMode = 0,
    };
    return config;
}

}

// The side controls are built first because the load steps below read the class boxes and Label18.
form4::form4(const HistorySource &source, QWidget *parent) : AnalysisWindow(source, omissionFrame(), parent)
{
    setObjectName(QStringLiteral("form4"));
    buildSideControls();

    MSFlexGrid2 = addView<FlexGrid>(QStringLiteral("MSFlexGrid2"));
    setDataList(MSFlexGrid2);
    MSFlexGrid3 = addView<FlexGrid>(QStringLiteral("MSFlexGrid3"));
    // The distribution grid sorts descending on a header click. The side grid's renumbering lambda
    // reads NextTableRows when the sort happens, and query() updates that count.
    sortOnClick(*MSFlexGrid3, FlexGrid::SortOrder::GenericDescending, FlexGrid::SortTrigger::HeaderClick);
    // After a sort the running numbers of a next-value table read from the
    // top again; a number list or follow-up table gets as many renumbered.
    sideTableGrid().setClickSort(FlexGrid::SortTrigger::DoubleClick, FlexGrid::SortOrder::GenericDescending,
                            FlexGrid::Renumbering{0, [this] { return NextTableRows; }});
    Picture1 = addView<PictureBox>(QStringLiteral("Picture1"));
    OmissionViews::prepareChartLabels(*Picture1);
    Picture2 = addView<PictureBox>(QStringLiteral("Picture2"));

    // The chart tabs but the omission sum's disable the query.
    auto chartTab = [this](bool title, void (form4::*chart)(const LoadedHistory &)) {
        // The chart member is called on the state at click time. Its title label is shown only
        // when asked, and the golden label is always hidden.
        return [this, title, chart] {
            showChartLabels(title, false);
            setQueryEnabled(false);
            (this->*chart)(now());
        };
    };
    // The entries follow the eight tabs named in omissionFrame, one each and in the same order.
    setTabs({
        {.view = MSFlexGrid2,
         .then = [this] {
             // The list tab turns the query back on, since the chart tabs turn it off.
             showChartLabels(false, false);
             setQueryEnabled(true);
             ms4(now());
         }},
        {.view = MSFlexGrid3, .fill = [this] { fbt(); }, .then = [this] { showChartLabels(false, false); }},
        {.view = Picture1,
         .draw = [this] {
             // Only the omission-sum chart shows the golden label.
             showChartLabels(false, true);
             Zzq_tx(now());
         },
         .then = [this] { ms4(now()); }},
        {.view = Picture1, .draw = chartTab(true, &form4::G_tx), .then = [this] { xb(now()); }},
        {.view = Picture1, .draw = chartTab(false, &form4::ZQxy_Tx), .then = [this] { xb(now()); }},
        // Drawn on the first visit and then only shown, until the range or
        // the history changes.
        {.view = Picture2,
         .fill = [this] { Zh_zs(now()); },
         .draw = [this] { Picture1->labels(OmissionViews::GoldenLabel).hide(0); },
         .then = [this] { ms4(now()); },
         .builtAtLoad = false},
        {.view = Picture1, .draw = chartTab(true, &form4::G_tx_hh)},
        {.view = Picture1, .draw = chartTab(true, &form4::Ylzj_Tx)},
    });
    setActions({.query = [this] { query(); },
                .chartSpanChanged = [this] { redrawLastChart(); },
                .subSeriesChanged = [this] { classStepped(); },
                .steppedSpan = [this] { return steppedSpan(); }});

    // Load.
    Picture1->hide();
    // At load every view but the data list stays hidden until a tab is clicked.
    MSFlexGrid3->hide();
    Picture2->hide();
    fillIssueLists();
    followHitChartSpan();
    // The figures of the opening state, which the data list, the grid and the side table filled
    // below all read.
    m_figures.over(atLoad()); // Zqs_ps, zq_zs, ZQxy
    // This reads the class boxes, so it has to come after buildSideControls.
    zq_zs_hh(atLoad());
    zzq_xb();
    fbt();
    ms4(atLoad());
    MSFlexGrid2->show();
}

void form4::buildSideControls()
{
    mixFirstBox = extraControl<QLineEdit>(QStringLiteral("Text4"));
    mixSecondBox = extraControl<QLineEdit>(QStringLiteral("Text5"));
    hitClassBox = extraControl<QLineEdit>(QStringLiteral("Text2"));
    Label18 = extraControl<QLabel>(QStringLiteral("Label18"));
    connect(extraControl<QPushButton>(QStringLiteral("遗漏层次混合分析")), &QPushButton::clicked, this,
            &form4::mixedAnalysis);
    connect(extraControl<QPushButton>(QStringLiteral("查询遗漏中奖")), &QPushButton::clicked, this,
            &form4::hitAnalysis);
    // The text box lists the numbers of the shown class, placed in twips under the side grid.
    RichTextBox1 = new RichTextBox(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    Twips::place(RichTextBox1, 8760, 5160, 3015, 735);
}

void form4::followHitChartSpan()
{
    // The span the state gives, until the arrows step it.
    const auto spanOf = [](const LoadedHistory &state) { return std::min(25, state.range().last); };
    // The span is the opening range's last row, capped at 25: last row 10 gives 10, and last row
    // 100 gives 25.
    HitChartSpan = m_stateHitChartSpan = spanOf(atLoad());
    // The span follows each new state only while it still equals the state's span. Once the arrows
    // step it to another value, for example 30, later states leave it alone, until it happens to
    // equal the state's span again.
    followState([this, spanOf](const LoadedHistory &state) {
        if (HitChartSpan == m_stateHitChartSpan)
            HitChartSpan = m_stateHitChartSpan = spanOf(state);
    });
}

void form4::zq_zs_hh(const LoadedHistory &state)
{
    // The pair stores the second box first, so countMixed passes Text5 as a and Text4 as b. The
    // count adds both classes, so the order does not change it.
    m_mixedClasses = {intFromText(mixSecondBox->text()), intFromText(mixFirstBox->text())};
    countMixed(state);
}

void form4::countMixed(const LoadedHistory &state)
{
    // The free function is called here, not a member; the result replaces MixedCounts for this
    // state.
    MixedCounts = ::mixedCounts(m_figures.over(state), state.range(), m_mixedClasses.first, m_mixedClasses.second);
}

void form4::zzq_xb()
{
    // The columns are, in order: issue, draw, omission sum, gap text and distinct-class count, all
    // read from the opening state.
    placeOnTabArea(MSFlexGrid2);
    const OmissionFigures &f = m_figures.over(atLoad());
    DataListSpec layout;
    layout.columns = {issueColumn(atLoad().table(), QStringLiteral("期数"), 1000),
                      drawTextColumn(atLoad().table()),
                      seriesColumn(QStringLiteral("遗漏和"), 800, f.OmissionSum),
                      {QStringLiteral("各数字遗漏数"), 2500, [&f](int row) { return f.gapText(row); }},
                      seriesColumn(QStringLiteral("相异个数"), 1300, f.DistinctClasses)};
    fillDataList(*MSFlexGrid2, layout, atLoad().range());
    // The current draw's omission sum is the query's value until the user
    // changes it.
    followValueBox(1, [this](const LoadedHistory &state) {
        return m_figures.over(state).OmissionSum.text(state.range().last);
    });
}

void form4::fbt()
{
    placeOnTabArea(MSFlexGrid3, {.extraWidth = 100});
    const LoadedHistory state = now();
    const HistoryTable &history = state.table();
    // A row's numbers are read once, for its first column.
    DistributionGridSpec layout = frontNumberGridSpec(
        FrontHighest,
        [&history, row = 0, draw = Draw{}](int drawRow, int n) mutable {
            // The grid asks once per number for each row, so the draw is read only when the row
            // changes.
            if (drawRow != row) {
                row = drawRow;
                draw = history.draw(row);
            }
            return NumberAttributes::holds(draw.front, n);
        },
        {});
    // Every hit is marked; a miss shows the draws since the number came.
    layout.countMisses = true;
    // Unlike the data list, the grid uses the state as it stands now.
    fillDistributionGrid(*MSFlexGrid3, layout, history, state.range());
}

void form4::ms4(const LoadedHistory &state)
{
    const OmissionFigures &figures = m_figures.over(state);
    FlexGrid &side = sideTableGrid();
    // The grid is cleared and rebuilt with a header row and one row per front number, so each
    // row's index equals its number.
    side.clear();
    side.setCols(3);
    side.setRows(FrontHighest + 1);
    const int widths[] = {500, 1000, 1000};
    const QString headers[] = {QStringLiteral("位置"), QStringLiteral("数字"), QStringLiteral("当期遗漏数")};
    for (int c = 0; c < 3; ++c) {
        side.setColumnWidth(c, widths[c]);
        writeCentredCell(side, 0, c, headers[c]);
    }
    for (int n = FrontLowest; n <= FrontHighest; ++n) {
        const auto omission = figures.CurrentOmission[size_t(n)];
        writeCentredCell(side, n, 0, QString::number(n));
        writeCentredCell(side, n, 1, QString::number(n));
        side.setCellForeColor(n, 1, QColor(255, 0, 0));
        side.setCellFontBold(n, 1, true);
        // A number that has not been hit in the scanned rows gets an empty cell.
        writeCentredCell(side, n, 2, omission ? QString::number(*omission) : QString());
    }
    // ClassNumbers is refreshed here, and xb and numbersOfClass read it later.
    ClassNumbers = classNumbers(figures.CurrentOmission);
}

QString form4::numbersOfClass(int c) const
{
    // A class outside 0..10 lists no numbers.
    return OmissionFigures::isClass(c) ? ClassNumbers[size_t(c)] : QString();
}

FollowUp form4::classFollowUp(const OmissionFigures &figures, int c, const AnalysisRange &range) const
{
    // A class outside 0 .. 10 has no counts to compare: nothing is counted.
    return OmissionFigures::isClass(c) ? followUp(figures.ClassCounts[size_t(c)], range) : FollowUp{};
}

void form4::xb(const LoadedHistory &state)
{
    const AnalysisRange &range = state.range();
    const OmissionFigures &figures = m_figures.over(state);
    ClassNumbers = classNumbers(figures.CurrentOmission);
    // Outside the views that count, the table has its header and the row of
    // the follow-up value 0 alone.
    FollowUp shown;
    switch (ViewMode) {
    case 4:
    case 8:
        // The class comes from SelectedClass. An unknown class leaves the FollowUp empty, but the
        // text box still gets emptied.
        shown = classFollowUp(figures, SelectedClass, range);
        RichTextBox1->setPlainText(numbersOfClass(SelectedClass));
        break;
    case 5:
        // This case resets SelectedClass to 0, so the next class chart starts from class 0.
        SelectedClass = 0;
        shown = followUp(figures.DistinctClasses, range);
        break;
    case MixedAnalysis: {
        // Each class is counted in turn; the table shows the second.
        const int first = intFromText(mixFirstBox->text());
        const int second = intFromText(mixSecondBox->text());
        // Label18 shows both boxes' texts exactly as typed, separated by a space.
        Label18->setText(mixFirstBox->text() + QLatin1Char(' ') + mixSecondBox->text());
        SelectedClass = second;
        shown = classFollowUp(figures, second, range);
        RichTextBox1->setPlainText(numbersOfClass(first) + QLatin1Char(' ') + numbersOfClass(second));
        break;
    }
    default:
        break;
    }
    // In any other view, shown stays default-constructed, so the table gets only its header and
    // its zero row.
    showFollowUpTable(sideTableGrid(), {QStringLiteral("遗漏种类"), 1000, 2000}, shown);
}

void form4::query()
{
    // Cx_Gl. The range's first draw and the rows before the range have no
    // omission sum, so they never match.
    const DrawSeries &sums = m_figures.over(now()).OmissionSum;
    // When the query does not run, NextTableRows keeps its earlier count.
    if (!runValueBoxQuery(sums, {{QStringLiteral("下期种类"), QStringLiteral("总遗漏值"), QStringLiteral("出现次数"),
                                  QStringLiteral("出现概率")},
                                 {800, 500, 800, 870},
                                 true}))
        return;
    // The header row is not counted; a later double-click sort renumbers this many rows.
    NextTableRows = sideTableGrid().rows() - 1;
}

void form4::showChartLabels(bool title, bool golden)
{
    LabelSet &titleLabel = Picture1->labels(OmissionViews::TitleLabel);
    LabelSet &goldenLabel = Picture1->labels(OmissionViews::GoldenLabel);
    title ? titleLabel.show(0) : titleLabel.hide(0);
    golden ? goldenLabel.show(0) : goldenLabel.hide(0);
}

void form4::Zzq_tx(const LoadedHistory &state)
{
    placeOnTabArea(Picture1);
    // LastChart is set before drawing, so steppedSpan and redrawLastChart act on this chart.
    LastChart = Chart::OmissionSum;
    OmissionViews::drawOmissionSumChart(*Picture1, m_figures.over(state).OmissionSum, state.range(), ChartSpan);
}

void form4::G_tx(const LoadedHistory &state)
{
    placeOnTabArea(Picture1);
    LastChart = Chart::Class;
    // classCounts gives an empty series for a class outside 0..10. The chart then plots no counts,
    // while the title still shows the class.
    OmissionViews::drawCountChart(*Picture1, OmissionViews::CountChart::OneClass,
                                  m_figures.over(state).classCounts(SelectedClass), state.range(), ChartSpan,
                                  QStringLiteral("遗漏为%1线性走势图").arg(SelectedClass));
    Label18->setText(QString::number(SelectedClass));
}

void form4::ZQxy_Tx(const LoadedHistory &state)
{
    placeOnTabArea(Picture1);
    LastChart = Chart::DistinctClasses;
    OmissionViews::drawDistinctClassesChart(*Picture1, m_figures.over(state).DistinctClasses, state.range(),
                                            ChartSpan);
}

void form4::G_tx_hh(const LoadedHistory &state)
{
    placeOnTabArea(Picture1);
    LastChart = Chart::Mixed;
    // The counts are redone for this state with the class pair zq_zs_hh last read. The title,
    // though, takes the boxes' current text.
    countMixed(state);
    OmissionViews::drawCountChart(*Picture1, OmissionViews::CountChart::Mixed, MixedCounts, state.range(), ChartSpan,
                                  QStringLiteral("遗漏为") + mixFirstBox->text() + QStringLiteral("同遗漏为")
                                      + mixSecondBox->text() + QStringLiteral("总线性走势图"));
    Label18->setText(QString::number(SelectedClass));
}

void form4::Ylzj_Tx(const LoadedHistory &state)
{
    LastChart = Chart::Hit;
    placeOnTabArea(Picture1);
    // The class is read from the hit box itself, not from SelectedClass.
    OmissionViews::drawHitChart(*Picture1, m_figures.over(state), state.table(), state.range(), HitChartSpan,
                                intFromText(hitClassBox->text()));
}

void form4::Zh_zs(const LoadedHistory &state)
{
    // The flag is set before drawing.
    BandChartDrawn = true;
    placeOnTabArea(Picture2);
    const OmissionFigures &figures = m_figures.over(state);
    // The layout holds a reference to the table, and the state keeps the table alive through this
    // call. A class outside 0..10 counts 0 in every band.
    drawBandChart(*Picture2, OmissionViews::bandChartLayout(state.table()), state.range().last,
                  [&figures](int cls, int row) { return figures.classCounts(cls).number(row); });
}

void form4::hitAnalysis()
{
    const LoadedHistory state = now();
    // The chart reads the hit box first; SelectedClass and Label18 are set from the same box
    // afterwards, before xb.
    Ylzj_Tx(state);
    SelectedClass = intFromText(hitClassBox->text());
    Label18->setText(QString::number(SelectedClass));
    xb(state);
}

void form4::mixedAnalysis()
{
    // The mixed counts of the classes over the range as it stands.
    const LoadedHistory state = now();
    // zq_zs_hh runs first so the chart counts the pair just typed. ViewMode is set before xb so
    // that xb takes the mixed branch.
    zq_zs_hh(state);
    G_tx_hh(state);
    ViewMode = MixedAnalysis;
    xb(state);
}

void form4::classStepped()
{
    const LoadedHistory state = now();
    // Ylzj_Tx reads the hit box, not SelectedClass, so the stepped class is written into the box
    // before the chart is redrawn.
    if (ViewMode == 8) {
        hitClassBox->setText(QString::number(SelectedClass));
        Label18->setText(QString::number(SelectedClass));
        Ylzj_Tx(state);
    } else {
        G_tx(state);
    }
    xb(state);
}

AnalysisWindow::SpanChoice form4::steppedSpan()
{
    // The hit chart steps its own HitChartSpan. The hit and mixed charts both stop at RangeLast,
    // while the line charts use LineSpan.
    switch (LastChart) {
    case Chart::None:
        // Before any chart has been drawn, the arrows have no span to step.
        return {};
    case Chart::Hit:
        return {&HitChartSpan, &RangeLastSpan};
    case Chart::Mixed:
        return {&ChartSpan, &RangeLastSpan};
    case Chart::OmissionSum:
    case Chart::Class:
    case Chart::DistinctClasses:
        break;
    }
    return {&ChartSpan, &LineSpan};
}

void form4::redrawLastChart()
{
    const LoadedHistory state = now();
    // Each chart is redrawn from the state as it stands now; with no chart drawn yet nothing
    // happens.
    switch (LastChart) {
    case Chart::None:
        break;
    case Chart::OmissionSum:
        Zzq_tx(state);
        break;
    case Chart::Class:
        G_tx(state);
        break;
    case Chart::DistinctClasses:
        ZQxy_Tx(state);
        break;
    case Chart::Mixed:
        G_tx_hh(state);
        break;
    case Chart::Hit:
        Ylzj_Tx(state);
        break;
    }
}
