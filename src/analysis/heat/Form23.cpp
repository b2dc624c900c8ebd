#include "analysis/heat/Form23.h"

#include "windowkit/DataList.h"
#include "windowkit/LineChart.h"
#include "common/NumberAttributes.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <QLabel>

namespace {
// Columns 0 .. 4 of the data list: issue, draw and the three counts; the
// sixteen pattern columns follow.
constexpr int HeatCountColumns = 5;

const FrameConfig &heatFrame()
{
    // The design holds the controls in a frame standing at 120,0; they are
    // placed here in the window's own coordinates.
    static const FrameConfig config{
        .title = "Plorix冷温热分析",
        .queryBar = QueryBarLayout::none(),
        .selector = {.strip = {"TabStrip1", {240, 120, 8775, 6975}},
                     .tabs = {"数据分布表", "冷码走势", "温码走势", "热码走势"}},
        .sideTable = {"MSFlexGrid3", {9120, 600, 2655, 5055}},
        .hint = {"Label3", {9360, 240, 2295, 375}},
        .hintText = "本期冷、温、热分布:",
        .hintFont = {10.5, true},
        .arrowPad = {.frame = {"Frame3", {9120, 5760, 2655, 1335}}},
        .explanation = {"Label2", {240, 7200, 11415, 615}},
        .explanationText =
            "说明：冷温热是根据前15期的号码统计得来的，在前15期中出现次数大于2次的是热码，等于2次的是温码，"
            "小于2次的是冷码；在总体走势图，A为221即：2个冷码2个温码1个热码，B为311，C为122，D为212，E为302，"
            "F为131，G为113，H为230，I为320，J为401，K为104，L为203，M为410，N为140，O为032，P为041。",
        .explanationFont = {9, false},
        .sideTableSort = std::nullopt,
        .dataListSort = std::nullopt,
        // left counts down without a floor and right up without a cap; a
        // span below 0 or past DrawCount - 1 is kept but not drawn.
        .chartSpan = {.lowest = std::nullopt,
                      .upper = {},
                      .quietAbove = SpanBound{.of = SpanBound::DrawCount, .less = 1}},
        .upDown = UpDownSteps::None,
        .keys = {},
        // No view counts as chosen until a tab is: the arrows draw nothing.
        .initialViewMode = 0,
    };
    return config;
}

// The three count charts: 0 .. 5 on a fixed scale whose left edge stands at
// x = 10 while the points start at 0, so the first five draws of the span
// lie outside the picture. A span past DrawCount - 1 draws no point; draws
// without counts plot 0.
LineChartStyle heatCountStyle()
{
    using Style = LineChartStyle;
    Style style = Style::historyTrend();
    style.extent.fixed = ChartExtent{5, 0};
    style.scale = {.margin = 0.2, .left = 10, .right = 100};
    style.guides.left = 5;
    style.points = {.firstX = 0, .step = 2, .radius = 0.3, .color = QColor(0, 0, 0)};
    style.stop->fromDraws = std::nullopt;
    return style;
}

const QString LevelLabels = QStringLiteral("Label4");

struct ClassLook
{
    const char *word;
    QColor color;
};
// Cold, warm, hot: columns 1, 2, 3 of the class table.
const ClassLook ClassLooks[] = {{"冷", {0, 0, 255}}, {"温", {100, 100, 0}}, {"热", {255, 0, 0}}};
}

Form23::Form23(const HistorySource &source, QWidget *parent) : AnalysisWindow(source, heatFrame(), parent)
{
    setObjectName(QStringLiteral("Form23"));

    MSFlexGrid1 = addView<FlexGrid>(QStringLiteral("MSFlexGrid1"));
    Picture1 = addView<PictureBox>(QStringLiteral("Picture1"));
    Label14 = new QLabel(Picture1);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setFont(songtiFont(10.5, true));
    Label14->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); background: transparent;"));
    Label14->move(0, 0);
    LabelSet &levels = Picture1->labels(LevelLabels);
    applyLook(levels, {.font = songtiFont(12, true), .color = {0, 0, 255}, .kind = TextKind::Scale});
    levels.create(1, 5);

    setTabs({
        {.view = MSFlexGrid1},
        {.view = Picture1, .draw = [this] { lh_zs(); }, .redrawOn = RedrawOnSpan},
        {.view = Picture1, .draw = [this] { Wh_zs(); }, .redrawOn = RedrawOnSpan},
        {.view = Picture1, .draw = [this] { Rh_zs(); }, .redrawOn = RedrawOnSpan},
    });

    // Load.
    Picture1->hide();
    calculate();
    sjlb();
    xb();
    // The side table shows the classes of the state as it stands.
    followState([this](const LoadedHistory &) { xb(); });
    MSFlexGrid1->show();
}

void Form23::calculate()
{
    m_patterns = patternOmissions(m_figures.over(atLoad()), atLoad().range());
}

void Form23::sjlb()
{
    // Its bottom stops where the explanation under it begins.
    placeOnTabArea(MSFlexGrid1, {.left = 150, .top = 400, .heightLess = 300});
    const HeatFigures &f = m_figures.over(atLoad());
    DataListSpec layout;
    layout.scrollBars = FlexGrid::ScrollBars::Both;
    layout.rows = {DrawRows::Placement::ByDrawRow};
    layout.columns = {issueColumn(atLoad().table(), QStringLiteral("期数"), 1000),
                      drawTextColumn(atLoad().table(), 2500),
                      seriesColumn(QStringLiteral("冷码"), 600, f.ColdCounts),
                      seriesColumn(QStringLiteral("温码"), 600, f.WarmCounts),
                      seriesColumn(QStringLiteral(" 热码"), 600, f.HotCounts)};
    // A pattern's own draw shows its split white on blue; any other draw the
    // draws since the pattern last occurred, in grey.
    for (DataListColumn &column :
         omissionColumns(m_patterns, 450, [](int k) { return QString(QChar(u'A' + k - 1)); }, heatSplitText))
        layout.columns.push_back(std::move(column));
    FlexGrid &grid = *MSFlexGrid1;
    fillDataList(grid, layout, atLoad().range());

    // 统计 stands on row DrawCount + 1, under the newest draw's row.
    appendTotalsRow(grid, m_patterns, HeatCountColumns);
}

void Form23::xb()
{
    using namespace NumberAttributes;
    FlexGrid &grid = sideTableGrid();
    grid.clear();
    grid.setCols(4);
    grid.setRows(FrontHighest + 1);
    grid.setColumnWidth(0, 500);
    writeCentredCell(grid, 0, 0, QStringLiteral("号码"));
    for (int c = 1; c <= 3; ++c) {
        grid.setColumnWidth(c, 600);
        writeCentredCell(grid, 0, c, QString::fromUtf8(ClassLooks[c - 1].word));
    }
    const HeatFigures &figures = m_figures.over(now());
    for (int n = FrontLowest; n <= FrontHighest; ++n) {
        writeCentredCell(grid, n, 0, QString::number(n));
        const int column = 1 + int(figures.NumberClass[size_t(n)]);
        for (int c = 1; c <= 3; ++c)
            writeCentredCell(grid, n, c, c == column ? QString::fromUtf8(ClassLooks[c - 1].word) : QString());
        grid.setCellForeColor(n, column, ClassLooks[column - 1].color);
        grid.setCellFontBold(n, column, true);
    }
}

void Form23::lh_zs()
{
    drawCountChart(&HeatFigures::ColdCounts, QStringLiteral("冷码走势"));
}

void Form23::Wh_zs()
{
    drawCountChart(&HeatFigures::WarmCounts, QStringLiteral("温码走势"));
}

void Form23::Rh_zs()
{
    drawCountChart(&HeatFigures::HotCounts, QStringLiteral("热码走势"));
}

void Form23::drawCountChart(DrawSeries HeatFigures::*counts, const QString &title)
{
    const LoadedHistory state = now();
    placeOnTabArea(Picture1);
    Label14->setText(title);
    Label14->adjustSize();
    drawLineChart(*Picture1, m_figures.over(state).*counts, state.range(), ChartSpan, heatCountStyle());
    LabelSet &levels = Picture1->labels(LevelLabels);
    for (int k = 5; k >= 0; --k)
        levels.show(k, QPointF(98, k + 0.11), QString::number(k));
}
