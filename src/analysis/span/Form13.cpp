/*
 * Builds the largest, smallest and span window: a data list of the three series and three chart
 * tabs that share Picture1. m_series records which series the option buttons or the last chart
 * chose. The value box and the query read it, and drawChart sets it before drawing, so a chart
 * tab's follow-up query counts the series on show.
 */
#include "analysis/span/Form13.h"

#include "windowkit/LineChart.h"
#include "windowkit/SideTables.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"

#include <cmath>

namespace {
// Shared by setRowLabels in the constructor and by the chart style's value labels, so both name
// the same set.
const QString SpanValueLabels = QStringLiteral("values");

const FrameConfig &spanFrame()
{
    // The option buttons stand in the order of Form13::Series, because queryOptionClicked casts
    // the clicked option's index straight to it.
    static const FrameConfig config{
        .title = "跨度分析",
        .queryBar = {.frame = {"Frame2", {120, 0, 11655, 615}},
                     .label = {},
                     .options = {{{"最大值_0", {120, 240, 975, 255}}, "最大值"},
                                 {{"最小值_1", {1080, 240, 975, 255}}, "最小值"},
                                 {{"极差", {2040, 240, 855, 255}}, "跨度"}},
                     .valueBoxes = {{{"Text1", {2880, 120, 615, 375}}}},
                     .fromLabel = {"fromLabel", {3840, 240, 495, 375}},
                     .startList = {"Combo1", {4200, 180, 1455, 375}},
                     .toLabel = {"toLabel", {5640, 240, 615, 375}},
                     .endList = {"Combo2", {6240, 180, 1455, 375}},
                     .appearedLabel = {"appearedLabel", {7800, 240, 1095, 375}},
                     .counter = {"Digital1", {8880, 120, 570, 360}},
                     .timesLabel = {"timesLabel", {9480, 240, 375, 375}},
                     .button = {"查询", {9825, 120, 855, 375}}},
        .selector = {.strip = {"TabStrip1", {120, 720, 8775, 6735}}, .tabs = {"数据表", "最大值", "最小值", "跨度走势图"}},
        .sideTable = {"MSFlexGrid2", {9000, 960, 2775, 4215}},
        .hint = {"Label1", {9000, 5280, 2775, 495}},
        .hintText = "说明：上表为下期分布情况:(点击表头可进行排序)",
        .explanation = {"Label2", {120, 7560, 8775, 495}},
        .explanationText = "说明：跨度为最大值与最小值之差",
        .explanationFont = {10.5, false},
        // right: at most DrawCount - 1; left on a chart: below 1 the span
        // becomes 10 and the chart stays empty until it is drawn again.
        .chartSpan = {.lowest = 1,
                      .jumpTo = 10,
                      .jumpClears = true,
                      .upper = {{SpanBound::DrawCount, 1}},
                      .upperClamps = true,
                      .leftIn = {2, 3, 4}},
        .upDown = UpDownSteps::None,
    };
    return config;
}

// The three charts: x from 10 to 140, the margins a twentieth of the
// opposite end of the extent, a blue middle line and dotted guides at the
// whole numbers from x = 5, the rows before row 1 without points.
LineChartStyle chartStyle(Form13::Series series, int frontMax)
{
    using Series = Form13::Series;
    static const QColor blue(0, 0, 255), black(0, 0, 0);
    using Style = LineChartStyle;
    Style style;
    style.extent.loneRowCompared = true;
    // Only the smallest series takes {frontMax, 1} as its extent when all its values are equal.
    if (series == Series::Smallest)
        style.whenFlat = Style::FlatExtent{.extent = {double(frontMax), 1}};
    // Example: an extent of 3 .. 33 gives margins of 0.15 and 1.65.
    style.scale = {.margins = [](const ChartExtent &e) { return ChartMargins{e.minimum / 20, e.maximum / 20}; },
                   .left = 10,
                   .right = 140};
    style.guides = {.at = Style::Guides::At::WholeNumbers, .left = 5};
    style.points = {.firstX = 10, .color = series == Series::Largest ? blue : black};
    style.labels = Style::ValueLabels{.set = SpanValueLabels, .offset = {-1, 0}, .look = {.font = songtiFont(12, true)}};
    style.rows.beforeRow1 = Style::Rows::BeforeRow1::GuidesOnly;
    style.middleLine = Style::MiddleLine{.from = 5, .to = style.scale.right, .width = 2, .color = blue};
    // The extras draw dotted lines and turn dotting off again afterwards. With frontMax 35, the
    // largest series gets 20 dotted black lines at y = 34 down to 15; with frontMax at 15 or below
    // it gets none. The other two series get one dotted line across the vertical middle of the
    // scale area.
    style.extras = [series, frontMax, left = style.scale.left, right = style.scale.right](PictureBox &picture,
                                                                                           const ChartExtent &) {
        picture.setDrawWidth(1);
        picture.setDotted(true);
        if (series == Series::Largest) {
            for (int y = frontMax - 1; y >= 15; --y)
                picture.line({5, double(y)}, {right, double(y)}, black);
        } else {
            const double half = picture.scaleRect().center().y();
            picture.line({left, half}, {right, half}, PictureBox::palette(9));
        }
        picture.setDotted(false);
    };
    return style;
}
}

Form13::Form13(const HistorySource &source, QWidget *parent) : AnalysisWindow(source, spanFrame(), parent)
{
    setObjectName(QStringLiteral("Form13"));

    MSFlexGrid1 = addView<FlexGrid>(QStringLiteral("MSFlexGrid1"));
    setDataList(MSFlexGrid1);
    Picture1 = addView<PictureBox>(QStringLiteral("Picture1"));
    // Each chart tab draws its series, which also makes it the query series, and then runs the
    // query on it.
    auto chartTab = [this](Series series) {
        return Tab{.view = Picture1,
                   .draw = [this, series] { drawChart(series); },
                   .then = [this] { query(); },
                   .redrawOn = RedrawOnSpan};
    };
    setTabs({{.view = MSFlexGrid1}, chartTab(Series::Largest), chartTab(Series::Smallest), chartTab(Series::Span)});
    setActions({.query = [this] { query(); },
                .queryOptionClicked = [this](int option) { chooseSeries(Series(option)); }});

    // Load.
    fillIssueLists();
    // Load order: fc makes the value box follow the query series, the span chart is drawn (which
    // selects the span option), and sjlb then shows the data list and hides the picture.
    setRowLabels(*Picture1, {SpanValueLabels});
    MSFlexGrid1->hide();
    fc();
    drawChart(Series::Span);
    sjlb();
}

const DrawSeries &Form13::seriesOf(Series series, const LoadedHistory &state)
{
    const SpanFigures &f = m_figures.over(state);
    // Span breaks out of the switch, so every other value, including one outside the enum, ends
    // with the spans.
    switch (series) {
    case Series::Largest:
        return f.Largest;
    case Series::Smallest:
        return f.Smallest;
    case Series::Span:
        break;
    }
    return f.Spans;
}

void Form13::fc()
{
    // m_series is read when the callback runs, not when it is registered, so a later chooseSeries
    // changes what the box follows.
    followValueBox(1, [this](const LoadedHistory &state) {
        return seriesOf(m_series, state).text(state.range().last);
    });
}

void Form13::sjlb()
{
    // Filled once from the figures at load; unlike the other steps, it also shows the list and
    // hides the picture.
    placeOnTabArea(MSFlexGrid1);
    const SpanFigures &f = m_figures.over(atLoad());
    DataListSpec layout;
    layout.columns = {issueColumn(atLoad().table()),
                      drawTextColumn(atLoad().table()),
                      {QStringLiteral("最小值"), 1200, [&f](int row) { return f.Smallest.text(row); }},
                      {QStringLiteral("最大值"), 1200, [&f](int row) { return f.Largest.text(row); }},
                      {QStringLiteral("跨度"), 1200, [&f](int row) { return f.Spans.text(row); }}};
    fillDataList(*MSFlexGrid1, layout, atLoad().range());
    MSFlexGrid1->show();
    Picture1->hide();
}

void Form13::chooseSeries(Series series)
{
    chooseSeries(series, now());
}

void Form13::chooseSeries(Series series, const LoadedHistory &state)
{
    m_series = series;
    checkQueryOption(int(series));
    // Text1 gets the value of the range's last row; only the largest and smallest options move
    // focus to the box.
    setValueBoxText(1, seriesOf(series, state).text(state.range().last));
    if (series != Series::Span)
        focusValueBox(1);
}

void Form13::drawChart(Series series)
{
    placeOnTabArea(Picture1);
    const LoadedHistory state = now();
    // The series is chosen before drawing, so the option, the box and later queries match the
    // chart.
    chooseSeries(series, state);
    drawLineChart(*Picture1, seriesOf(series, state), state.range(), ChartSpan, chartStyle(series, state.frontMax()));
}

void Form13::query()
{
    // Counts against the value box in the series m_series names, with a next-value table labelled
    // 数字.
    runValueBoxQuery(seriesOf(m_series, now()), NextValueTableStyle::forQuery(QStringLiteral("数字")));
}
