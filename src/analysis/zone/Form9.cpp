/*
 * Builds the zone window on AnalysisWindow from the layout and behaviour that zoneFrame declares.
 * The constructor adds the views, tabs, actions and keys, then loads. Zone counts come from
 * m_zones, computed for whatever state a caller passes. The line chart counts the front numbers
 * between the values of Combo1 and Combo2 into ZoneCount, and it stores the range it counted over
 * in m_zoneCountRange. xb then reads both, so the follow-up table always matches the last chart
 * drawn. The data list is built once from the state at load; the grid, the charts and the query
 * read now().
 */
#include "analysis/zone/Form9.h"

#include "windowkit/DataList.h"
#include "windowkit/DistributionGrid.h"
#include "windowkit/LineChart.h"
#include "windowkit/SideTables.h"
#include "analysis/zone/ZoneMapChart.h"
#include "common/NumberAttributes.h"
#include "common/NumberText.h"
#include "platform/DropDownList.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using namespace ZoneFigures;

namespace {
// The data list: issue, the seven numbers, then the five zone counts.
constexpr int ZoneColumn = 8;
// The issue and seven numbers fill columns 0..7, and the five zones fill columns 8..12, giving 13
// columns. The query marks all of them.
constexpr int ListColumns = ZoneColumn + Zones;

const QString ZoneValueLabels = QStringLiteral("Label9");

using Kind = ExtraControl::Kind;

// The choices of the frame "选择区间": an option in red, a list of the front
// numbers (its items added at load).
ExtraControl rangeOption(const char *name, int left)
{
    // Both options share this row inside Frame1_0 and differ only by their left edge.
    return {.kind = Kind::Option,
            .place = {name, {left, 240, 1215, 375}},
            .text = name,
            .font = {10.5, true},
            .color = {255, 0, 0},
            .within = "Frame1_0"};
}

ExtraControl boundList(const char *name, int left)
{
    // The two bound lists start empty here; the constructor fills both with the front numbers.
    return {.kind = Kind::List, .place = {name, {left, 720, 735, 360}}, .font = {12, true}, .within = "Frame1_0"};
}

const FrameConfig &zoneFrame()
{
    // A function-local static builds the configuration once and hands the base class a reference
    // that outlives every window.
    static const FrameConfig config{
        .title = "区间分析",
        .queryBar = {.frame = {"Frame2", {120, 0, 10095, 615}},
                     .label = {"Label2", {120, 240, 600, 375}},
                     .labelText = "区间",
                     .labelColor = {255, 0, 255},
                     .valueBoxes = {{{"Text1", {720, 120, 375, 435}}, "1"},
                                    {{"Text2", {1200, 120, 375, 435}}, "2"},
                                    {{"Text3", {1680, 120, 375, 435}}, "3"},
                                    {{"Text4", {2160, 120, 375, 435}}, "3"},
                                    {{"Text5", {2640, 120, 375, 435}}, "3"}},
                     .valueFont = {15.75, true},
                     .fromLabel = {"Label6", {3120, 240, 375, 375}},
                     .startList = {"Combo5", {3480, 240, 1215, 330}},
                     .toLabel = {"Label7", {4740, 240, 615, 375}},
                     .endList = {"Combo6", {5400, 240, 1215, 330}},
                     .appearedLabel = {"Label10", {6660, 240, 1095, 375}},
                     .counter = {"Digital1", {7920, 150, 570, 360}},
                     .timesLabel = {"Label1", {8520, 240, 375, 375}},
                     .button = {"查询", {9000, 120, 855, 375}}},
        .selector = {.strip = {"TabStrip1", {120, 600, 8655, 6495}},
                     .tabs = {"数值列表", "线形走势", "综合走势", "区间分布图"}},
        .sideTable = {"MSFlexGrid2", {8880, 2880, 2895, 1935}},
        .hint = {"Label20_1", {8880, 4920, 2775, 615}},
        .hintText = "说明：上表中显示的是最近两期号码出现个数走势在历史上的下期分布情况，单击表头可排序",
        .arrowPad = {.frame = {"Frame3", {8880, 5880, 2895, 1335}},
                     .up = {{"up", {1080, 240, 735, 495}}},
                     .down = {{"down", {1080, 720, 735, 495}}},
                     .left = {{"left", {120, 480, 735, 615}}},
                     .right = {{"right", {1920, 480, 735, 615}}}},
        .explanation = {"Label19", {120, 7320, 11655, 615}},
        .explanationText =
            "说明：查询栏中五区间分别是1-7、8-14、15-21、22-28、29-35出现的个数。单击表头可实现排序。",
        .explanationFont = {10.5, false},
        .extraControls = {{.kind = Kind::GroupBox, .place = {"Frame1_0", {8880, 720, 2895, 2055}}, .text = "选择区间"},
                          rangeOption("单数字", 120),
                          rangeOption("多区间", 1440),
                          {.place = {"Label3", {120, 780, 840, 375}}, .text = "分析从", .within = "Frame1_0"},
                          boundList("Combo1", 960),
                          {.place = {"Label8", {1740, 780, 300, 375}}, .text = "到", .within = "Frame1_0"},
                          boundList("Combo2", 2040),
                          {.place = {"Label20_0", {120, 1200, 2655, 795}},
                           .text = "说明：选择“单数字”可查看单个数字走势；选择“多区间”可查看任意区间号码出现个数的走势",
                           .within = "Frame1_0",
                           .wraps = true},
                          {.kind = Kind::CheckBox,
                           .place = {"显示号码", {8880, 5640, 1935, 255}},
                           .text = "显示综合走势号码",
                           .font = {9, true},
                           .color = {255, 0, 0}}},
        .sideTableSort = std::nullopt,
        .dataListSortTrigger = FlexGrid::SortTrigger::HeaderClick,
        // left counts down without a floor (a span below 0 is kept but not
        // drawn); right stops at DrawCount - 1 and brings a span the zoom
        // keys took past it back down.
        .chartSpan = {.lowest = std::nullopt,
                      .upper = {SpanBound{.of = SpanBound::DrawCount, .less = 1}},
                      .upperClamps = true},
        .upDown = UpDownSteps::None,
        // A start issue that names no row tests from row 0; the end row is
        // tested too; the marks cover the whole list.
        .query = {.missingStart = MissingStart::RowZero, .endRow = EndRow::Included, .markedColumns = ListColumns},
    };
    return config;
}

// The line chart of the chosen range on the bounds max_min found: the
// points from x = 10 on, ChartStep apart, each count's label 2 units right
// of the point before it. Draws outside the range have no point.
LineChartStyle zoneCountStyle(int step, const ChartBounds &bounds)
{
    using Style = LineChartStyle;
    Style style;
    // The extent is fixed to the bounds that txzs found, in the order max then min.
    style.extent.fixed = ChartExtent{double(bounds.max), double(bounds.min)};
    style.scale = {.margin = 0.03, .left = 10, .right = 100};
    style.guides = {.at = Style::Guides::At::WholeNumbers, .left = 5, .color = PictureBox::palette(9)};
    style.points = {.firstX = 10, .step = double(step), .radius = 0.3, .color = QColor(0, 0, 0)};
    // The offset places each label relative to its own point. With step 2 it is 0, so the label
    // sits on the point's x; with step 5 it is -3, which puts it 2 units right of the previous
    // point.
    style.labels = Style::ValueLabels{.set = ZoneValueLabels,
                                      .offset = QPointF(2.0 - step, 0),
                                      .look = {.font = songtiFont(10.5, true), .color = {128, 64, 0}}};
    style.rows = {.beforeRow1 = Style::Rows::BeforeRow1::RowsSkipped, .outsideRange = Style::Rows::OutsideRange::Skipped};
    // The chart is drawn on every change of the range, span or zoom, into
    // the hidden picture while another tab is shown.
    style.visibility.showsPicture = false;
    return style;
}

QLabel *boundLabel(QWidget *parent, const char *name, const QColor &color)
{
    // The labels are children of Picture1, so they move and hide with the picture. A transparent
    // background keeps the chart visible behind the text.
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(songtiFont(12, true));
    label->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3); background: transparent;")
                             .arg(color.red())
                             .arg(color.green())
                             .arg(color.blue()));
    return label;
}

QColor zoneHitBack(int zone)
{
    // Odd zones get blue hits and even zones red, so neighbouring zones always differ. Zone 1 hits
    // are blue on a light pink miss background, and zone 2 hits are red on light cyan.
    return zone % 2 ? QColor(0, 0, 255) : QColor(255, 0, 0);
}

QColor zoneBack(int zone)
{
    return zone % 2 ? QColor(255, 204, 204) : QColor(204, 255, 255);
}
}

Form9::Form9(const HistorySource &source, QWidget *parent) : AnalysisWindow(source, zoneFrame(), parent)
{
    setObjectName(QStringLiteral("Form9"));

    // The data list is registered before any other view and then passed to setDataList.
    MSFlexGrid1 = addView<FlexGrid>(QStringLiteral("MSFlexGrid1"));
    setDataList(MSFlexGrid1);
    MSFlexGrid3 = addView<FlexGrid>(QStringLiteral("MSFlexGrid3"));
    Picture1 = addView<PictureBox>(QStringLiteral("Picture1"));
    Label4 = boundLabel(Picture1, "Label4", {192, 0, 0});
    Label5 = boundLabel(Picture1, "Label5", {128, 0, 0});
    Picture2 = addView<PictureBox>(QStringLiteral("Picture2"));

    // The frame "选择区间".
    singleNumber = extraControl<QRadioButton>(QStringLiteral("单数字"));
    zones = extraControl<QRadioButton>(QStringLiteral("多区间"));
    // The checked option matches the 1..1 range that the load sets below.
    singleNumber->setChecked(true);
    Combo1 = extraControl<DropDownList>(QStringLiteral("Combo1"));
    Combo2 = extraControl<DropDownList>(QStringLiteral("Combo2"));
    // Both lists hold the same items, FrontLowest through FrontHighest.
    for (QComboBox *list : {Combo1, Combo2})
        for (int n = NumberAttributes::FrontLowest; n <= NumberAttributes::FrontHighest; ++n)
            list->addItem(QString::number(n));
    showNumbers = extraControl<QCheckBox>(QStringLiteral("显示号码"));

    setTabs({
        {.view = MSFlexGrid1},
        {.view = Picture1, .draw = [this] { txzs(); }, .then = [this] { xb(); }},
        // Drawn on the first visit and then only shown, until the range or
        // the history changes.
        {.view = Picture2, .fill = [this] { txzs_Jh(); }, .builtAtLoad = false},
        {.view = MSFlexGrid3, .fill = [this] { fbt(); }},
    });
    // The arrows redraw the line chart whichever tab is shown.
    setActions({.query = [this] { query(); },
                .chartSpanChanged = [this] { txzs(); },
                .up = [this] { stepRange(Step::Up); },
                .down = [this] { stepRange(Step::Down); }});
    bindKey(Qt::Key_W, [this] { Fd(); });
    bindKey(Qt::Key_S, [this] { sx(); });

    connect(Combo1, &QComboBox::activated, this, [this] { txzs(); });
    // After redrawing, focus goes back to the chart if it is visible and to the data list
    // otherwise.
    connect(Combo2, &QComboBox::activated, this, [this] {
        txzs();
        if (Picture1->isVisible())
            Picture1->setFocus();
        else
            MSFlexGrid1->setFocus();
    });
    connect(singleNumber, &QRadioButton::clicked, this, [this] {
        // Choosing a mode resets the bounds: 1..1 for a single number and 1..7, the first zone,
        // for zones. The chart is then redrawn.
        setRange(1, 1);
        txzs();
    });
    connect(zones, &QRadioButton::clicked, this, [this] {
        setRange(1, 7);
        txzs();
    });
    connect(showNumbers, &QCheckBox::clicked, this, [this](bool checked) {
        // The check box acts only while ViewMode is 3; in any other mode a click changes just the
        // box itself.
        if (ViewMode == 3)
            showNumberLabels(checked);
    });

    // Load.
    ZoneCount = DrawSeries(atLoad().range().drawCount);
    m_zoneCountRange = atLoad().range();
    setRange(1, 1);
    Picture2->hide();
    MSFlexGrid3->hide();
    Label4->hide();
    Label5->hide();
    Picture1->hide();
    // Only the label look is taken from the style, so the empty bounds passed here have no effect.
    applyLook(Picture1->labels(ZoneValueLabels), zoneCountStyle(ChartStep, {}).labels->look);
    setRowLabels(*Picture1, {ZoneValueLabels});
    fillIssueLists();
    CountZones();
    Display();
    fbt();
    MSFlexGrid1->show();
}

void Form9::CountZones()
{
    // Value box z follows a function of the state: zone z's count on the last row of that state's
    // range.
    for (int z = 1; z <= Zones; ++z)
        followValueBox(z, [this, z](const LoadedHistory &state) {
            return QString::number(m_zones.over(state).at(z, state.range().last));
        });
}

void Form9::Display()
{
    placeOnTabArea(MSFlexGrid1);
    DataListSpec layout;
    layout.scrollBars = FlexGrid::ScrollBars::Both;
    layout.rows = {DrawRows::Placement::ByDrawRow};
    layout.columns.push_back(issueColumn(atLoad().table(), QStringLiteral("期数"), 1200));
    const QStringList numberHeaders{"第1位号码", "第2位号码", "第3位号码", "第4位号码",
                                    "第5位号码", "生肖号码第1位", "生肖号码第2位"};
    // Number columns 6 and 7 get width 1300; the first five keep the default width.
    for (int c = 1; c <= 7; ++c)
        layout.columns.push_back({numberHeaders[c - 1], c >= 6 ? std::optional(1300) : std::nullopt,
                                  [this, c](int row) { return atLoad().table().text(row, c); }});
    const QStringList zoneHeaders{"1-7", "8-14", "15-21", "22-28", "29-35"};
    const FiveZoneCounts &counts = m_zones.over(atLoad());
    // FiveZoneCounts::zones is indexed from 1, so zone z reads zones[z].
    for (int z = 1; z <= Zones; ++z)
        layout.columns.push_back(seriesColumn(zoneHeaders[z - 1], std::nullopt, counts.zones[size_t(z)]));
    fillDataList(*MSFlexGrid1, layout, atLoad().range());
}

void Form9::fbt()
{
    placeOnTabArea(MSFlexGrid3);
    DistributionGridSpec layout;
    layout.headers << QStringLiteral("区间-");
    layout.secondHeaders << QStringLiteral("个数-");
    // Each zone takes six columns: its low number, four "-" cells and its high number above the
    // counts 0..5. Zone 2, for example, reads "8", four "-", then "14".
    for (int z = 1; z <= Zones; ++z) {
        const int low = 7 * z - 6;
        layout.headers << QString::number(low);
        for (int k = 0; k < 4; ++k)
            layout.headers << QStringLiteral("-");
        layout.headers << QString::number(low + 6);
        for (int v = 0; v <= 5; ++v)
            layout.secondHeaders << QString::number(v);
    }
    // Draw r stands on grid row r + 1, under the two header rows.
    layout.placement = DrawRows::Placement::ByDrawRow;
    layout.valueWidth = 400;
    // Column 1..6 is zone 1, 7..12 is zone 2 and so on. Column 7 gives (7 - 1) / 6 + 1 = 2.
    auto zoneOf = [](int column) { return (column - 1) / 6 + 1; };
    const LoadedHistory state = now();
    const FiveZoneCounts &counts = m_zones.over(state);
    layout.hit = [&counts, zoneOf](int row, int column) -> std::optional<QString> {
        const int zone = zoneOf(column);
        const int count = counts.at(zone, row);
        // A zone's count is written only in the one column that zoneGridColumn gives for it, and
        // every other cell of that zone stays a miss.
        if (zoneGridColumn(zone, count) != column)
            return std::nullopt;
        return QString::number(count);
    };
    layout.hitBack = [zoneOf](int, int column) { return zoneHitBack(zoneOf(column)); };
    layout.countMisses = false;
    layout.missBack = [zoneOf](int, int column) { return zoneBack(zoneOf(column)); };
    layout.totalsRow = false;
    fillDistributionGrid(*MSFlexGrid3, layout, state.table(), state.range());
}

void Form9::setRange(int low, int high)
{
    // Only the shown text changes; txzs reads it back, and every caller redraws afterwards.
    Combo1->showText(QString::number(low));
    Combo2->showText(QString::number(high));
}

void Form9::stepRange(Step step)
{
    // In zone mode stepZone may return nothing, and then the bounds stay as they were. The chart
    // and the follow-up table are still redrawn below.
    if (zones->isChecked()) {
        if (const auto next = stepZone(Combo1->currentText(), step))
            setRange(next->low, next->high);
    } else {
        const NumberRange next = stepSingleNumber(roundedToInt(numberFromText(Combo1->currentText())), step);
        setRange(next.low, next.high);
    }
    txzs();
    xb();
}

void Form9::txzs()
{
    const LoadedHistory state = now();
    // The bounds are read back from the lists' text and rounded to whole numbers.
    const int low = roundedToInt(numberFromText(Combo1->currentText()));
    const int high = roundedToInt(numberFromText(Combo2->currentText()));
    ZoneCount = countInRange(state.table(), state.range(), low, high);
    // The range is stored together with the counts, so xb pairs them with the same rows.
    m_zoneCountRange = state.range();
    placeOnTabArea(Picture1);
    const ChartBounds bounds = chartBounds(ZoneCount, m_zoneCountRange, ChartSpan);
    Label4->setText(QString::number(bounds.max));
    Label4->adjustSize();
    Label4->move(0, 0);
    Label4->show();
    Label5->setText(QString::number(bounds.min));
    // adjustSize runs before the move, so the label is sized to its text and its height puts it on
    // the picture's bottom edge.
    Label5->adjustSize();
    Label5->move(0, Picture1->height() - Label5->height());
    Label5->show();
    drawLineChart(*Picture1, ZoneCount, m_zoneCountRange, ChartSpan, zoneCountStyle(ChartStep, bounds));
}

void Form9::xb()
{
    // Does nothing unless ViewMode is 2. It reads the series and range of the last txzs rather
    // than counting them again.
    if (ViewMode != 2)
        return;
    showFollowUpTable(sideTableGrid(), {QStringLiteral("下期区间出现种类"), 1600, 1000},
                      followUp(ZoneCount, m_zoneCountRange));
}

void Form9::txzs_Jh()
{
    placeOnTabArea(Picture2);
    const LoadedHistory state = now();
    // The number of labels that drawZoneMap returns is kept, so the check box can later show or
    // hide labels 1 through that count.
    m_numberLabels = drawZoneMap(*Picture2, state.table(), state.range());
}

void Form9::showNumberLabels(bool shown)
{
    LabelSet &numbers = Picture2->labels(QString::fromLatin1(ZoneMapLabels::Numbers));
    if (shown)
        numbers.showRange(1, m_numberLabels);
    else
        numbers.hideRange(1, m_numberLabels);
}

void Form9::Fd()
{
    // Zooming in always redraws; zooming out redraws only when zoomOut reports a change.
    zoomIn(ChartSpan, ChartStep);
    txzs();
}

void Form9::sx()
{
    if (zoomOut(ChartSpan, ChartStep))
        txzs();
}

void Form9::query()
{
    // Value box z + 1 fills key[z], so the key runs from zone 1 to zone 5.
    std::array<double, Zones> key{};
    for (int z = 0; z < Zones; ++z)
        key[size_t(z)] = valueBoxNumber(z + 1);
    // Each draw's own counts; row 0 holds no draw and never matches.
    const LoadedHistory state = now();
    const HistoryTable &history = state.table();
    runQuery([&history, &key](int row) {
        if (row < 1)
            return false;
        const auto counts = NumberAttributes::fiveZoneCounts(history.draw(row).front);
        // A row matches only if all five counts equal the key. Front numbers 03 10 12 25 33 give
        // the counts 1, 2, 0, 1, 1 over the zones 1-7 .. 29-35.
        for (int z = 1; z <= Zones; ++z)
            if (counts[size_t(z)] != key[size_t(z - 1)])
                return false;
        return true;
    });
}
