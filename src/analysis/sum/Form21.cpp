#include "analysis/sum/Form21.h"

#include "analysis/sum/SumViews.h"
#include "analysis/common/DistributionGrid.h"
#include "analysis/common/compute/Query.h"
#include "analysis/common/SideTables.h"
#include "common/NumberText.h"
#include "history/AppState.h"
#include "platform/DigitDisplay.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QLineEdit>
#include <climits>

namespace {
// The sums 50 .. 149 have a row in the count table.
constexpr int CountedFrom = 50, CountedTo = 149;

// Sum-range columns of the distribution grid; no column takes 128 .. 136.
struct SumColumn
{
    const char *header;
    int lo, hi;
};
constexpr SumColumn SumColumns[] = {{"50以下", INT_MIN, 50}, {"51-61", 51, 61},     {"62-72", 62, 72},
                                    {"73-83", 73, 83},       {"84-94", 84, 94},     {"95-105", 95, 105},
                                    {"106-116", 106, 116},   {"117-127", 117, 127}, {"137-147", 137, 147},
                                    {"148以上", 148, INT_MAX}};

AnalysisWindow::Setup sumSetup()
{
    AnalysisWindow::Setup setup;
    setup.title = QStringLiteral("和值分析");
    setup.attributeName = QStringLiteral("和值");
    setup.tabs = {QStringLiteral("数据列表"), QStringLiteral("和值线形走势"), QStringLiteral("和值尾走势"),
                  QStringLiteral("分布图")};
    setup.explanation = QStringLiteral("说明：和值为各位号码之和");
    setup.closeButton = true;
    return setup;
}
}

Form21::Form21(QWidget *parent) : AnalysisWindow(sumSetup(), parent)
{
    setObjectName(QStringLiteral("Form21"));

    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    sortOnClick(*MSFlexGrid1, FlexGrid::SortOrder::GenericDescending);
    MSFlexGrid3 = new FlexGrid(this);
    MSFlexGrid3->setObjectName(QStringLiteral("MSFlexGrid3"));
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    setTabView(1, MSFlexGrid1);
    setTabView(2, Picture1);
    setTabView(3, Picture1);
    setTabView(4, MSFlexGrid3);

    // Load.
    Picture1->hide();
    MSFlexGrid3->hide();
    fillIssueLists();
    MSFlexGrid2->show();

    const QFont labelFont = songtiFont(10.5, true);
    for (const QString &name : SumViews::chartLabelSets()) {
        LabelSet &set = Picture1->labels(name);
        set.font = labelFont;
        set.color = name == QStringLiteral("Label1") ? QColor(192, 64, 0)
                    : name == QStringLiteral("Label16") || name == QStringLiteral("Label12") || name == QStringLiteral("Label9")
                        ? QColor(Qt::black)
                        : QColor(Qt::white);
        set.create(range().first, range().last);
    }

    jsgc();
    sjlb();
    xb();
    fbt();
    MSFlexGrid1->show();
}

void Form21::jsgc()
{
    m_figures = computeSumFigures(table(), range(), appState().FrontCount);
    Text1->setText(m_figures.DrawSums.text(range().last));
}

void Form21::sjlb()
{
    placeOnTabArea(MSFlexGrid1);
    const SumFigures &f = m_figures;
    DataListSpec layout;
    layout.columns = {issueColumn(table()),
                    drawTextColumn(table()),
                    {QStringLiteral("和值"), 1000, [&f](int row) { return f.DrawSums.text(row); }},
                    {QStringLiteral("出现次数"), 1000,
                     [&f](int row) { return QString::number(f.frequencyOf(f.DrawSums.number(row))); }},
                    {QStringLiteral("和值尾"), 1000, [&f](int row) { return f.SumTails.text(row); }}};
    fillDataList(*MSFlexGrid1, layout, range());
}

void Form21::xb()
{
    if (ViewMode == 1) {
        // Emptied first, so that no red value cell of a next-value table is
        // left over among the counts.
        showCountTable(*MSFlexGrid2, {QStringLiteral("和值"), QStringLiteral("出现次数"), 1000, 1500, true},
                       CountedFrom, CountedTo, [this](int sum) { return m_figures.frequencyOf(sum); });
    } else if (ViewMode == 3) {
        showFollowUpTable(*MSFlexGrid2, {QStringLiteral("以往和数尾出现种类"), 1700, 1000},
                          followUp(m_figures.SumTails, range()));
    }
}

void Form21::fbt()
{
    placeOnTabArea(MSFlexGrid3);
    DistributionGridSpec layout;
    layout.headers << QStringLiteral("期数");
    for (const SumColumn &column : SumColumns)
        layout.headers << QString::fromUtf8(column.header);
    layout.valueWidth = 700;
    layout.hit = [this](int row, int column) -> std::optional<QString> {
        const int sum = m_figures.DrawSums.number(row);
        const SumColumn &c = SumColumns[column - 1];
        if (sum < c.lo || sum > c.hi)
            return std::nullopt;
        return QString::number(sum);
    };
    fillDistributionGrid(*MSFlexGrid3, layout, table(), range());
}

void Form21::TXxs()
{
    placeOnTabArea(Picture1);
    drawLineChart(*Picture1, m_figures.DrawSums, range(), ChartSpan, SumViews::lineChartStyle(m_figures));
}

void Form21::hsw()
{
    placeOnTabArea(Picture1, 0, 400);
    Text1->setText(m_figures.SumTails.text(range().last));
    const HistoryTable &history = table();
    drawTableChart(*Picture1, SumViews::tailChartLayout(history, appState().FrontCount), range().last, TableRows,
                   [&history](int row) { return history.issueText(row); });
}

void Form21::query()
{
    // While the tail chart is shown the value box holds a tail, so the query
    // then counts tails; everywhere else it counts sums.
    const bool tails = ViewMode == 3;
    const DrawSeries &series = tails ? m_figures.SumTails : m_figures.DrawSums;
    const QueryRows rows = findQueryRows(table(), range(), Combo1->currentText(), Combo2->currentText());
    const QueryResult result = runQuery(rows, range(), numberFromText(Text1->text()),
                                        [&series](int row) { return QueryValue(series.value(row)); });
    m_marks.mark(*MSFlexGrid1, result.hitRows);
    Digital1->setValue(int(result.hitRows.size()));
    showNextValueTable(*MSFlexGrid2,
                       NextValueTableStyle::forQuery(tails ? QStringLiteral("和值尾") : QStringLiteral("和值")),
                       nextValueRows(result.nextValues));
}

void Form21::tabChosen(int tab)
{
    switch (tab) {
    case 1:
        xb();
        break;
    case 2:
        TXxs();
        query();
        break;
    case 3:
        hsw();
        xb();
        break;
    default:
        break;
    }
}

void Form21::chartSpanChanged()
{
    if (ViewMode == 2)
        TXxs();
    else if (ViewMode == 3)
        hsw();
}

void Form21::tableRowsChanged()
{
    if (ViewMode == 3)
        hsw();
}
