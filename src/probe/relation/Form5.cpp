/*
 * Shows two matrices of counts between numbers, one from nextDrawCounts and one from
 * sameDrawCounts, in grids placed on the same spot that the option buttons swap. Loading and every
 * change of the draw state count both grids over the whole range. The query button recounts only
 * the next-draw grid, between the issues the lists show. After each count, the rows of the current
 * draw's front numbers are coloured in the next-draw grid.
 */
#include "probe/relation/Form5.h"

#include "windowkit/IssueLists.h"
#include "windowkit/compute/Query.h"
#include "common/NumberAttributes.h"
#include "platform/DropDownList.h"
#include "platform/FlexGrid.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString RelationHelpText = QStringLiteral(
    "使用说明：'Plorix生克'是指号码间的相生和相克关系。其原理是对当期号码对应位在下一期的出现号码情况做以统计。"
    "相生号码是指出现最多的号码，在使用中可当作胆码看待。相克号码为出现最少的号码，在使用中可当作杀码看待。"
    "例如上期开奖号码为03 11 24 26 34 下期开奖号码为11 12 17 18 19 则 号码11 12 17 18 19 均为上期03的相生号码，"
    "其它号码都是03的相克号码");
const QColor RelationMarkColor(255, 100, 100);
constexpr Qt::Alignment RelationCellAlignment = Qt::AlignHCenter | Qt::AlignTop;

// Places a bold label on the query bar at the bar's shared top and height, taking only the left
// edge and width.
QLabel *barLabel(QWidget *parent, const QString &text, double left, double width)
{
    auto *label = new QLabel(text, parent);
    label->setFont(songtiFont(10.5, true));
    Twips::place(label, left, 270, width, 300);
    return label;
}

FlexGrid *matrixGrid(QWidget *parent, const QString &name)
{
    // Row and column 0 are fixed headers, so each number n from 1 to Relation::Numbers has row n
    // and column n. Both grids take the same rectangle.
    auto *grid = new FlexGrid(parent);
    grid->setObjectName(name);
    grid->setScrollBars(FlexGrid::ScrollBars::Both);
    grid->setRows(Relation::Numbers + 1);
    grid->setCols(Relation::Numbers + 1);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setColumnWidth(0, 700);
    for (int c = 1; c <= Relation::Numbers; ++c)
        grid->setColumnWidth(c, 320);
    Twips::place(grid, 120, 840, 11775, 6135);
    return grid;
}
}

Form5::Form5(const HistorySource &source, QWidget *parent)
    : ProbeGridWindow(source, QStringLiteral("Form5"), QStringLiteral("Plorix生克"), parent)
{
    // The query bar must be built first because it creates Combo1 and Combo2, which the issue
    // lists are given below.
    buildQueryBar();
    MSFlexGrid1 = matrixGrid(this, QStringLiteral("MSFlexGrid1"));
    MSFlexGrid2 = matrixGrid(this, QStringLiteral("MSFlexGrid2"));
    Label2 = helpLabel(QStringLiteral("Label2"), RelationHelpText);
    Twips::place(Label2, 120, 7080, 11655, 855);
    // The next-draw option starts checked, so only its grid shows.
    MSFlexGrid2->hide();

    // The start list shows the history's first issue.
    m_issueLists = std::make_unique<IssueListPair>(*Combo1, *Combo2, [](const LoadedHistory &) { return 1; },
                                                   [this] { now(); });
    // Both lists are filled and both grids counted from the state at load, before any later state
    // is followed.
    m_issueLists->fill(atLoad());
    countTheRange(atLoad());

    // A step after a change of the state finds the lists the user left
    // showing the span of the state, and the grids counted over its range.
    followState([this](const LoadedHistory &state) {
        m_issueLists->follow(state);
        countTheRange(state);
    });
}

void Form5::countTheRange(const LoadedHistory &state)
{
    const AnalysisRange &range = state.range();
    // Both grids are cleared and refilled here, unlike a query, which touches only the next-draw
    // grid.
    for (FlexGrid *grid : {MSFlexGrid1, MSFlexGrid2})
        grid->clear();
    fillGrid(*MSFlexGrid1, Relation::nextDrawCounts(state.table(), range.first, range.last));
    fillGrid(*MSFlexGrid2, Relation::sameDrawCounts(state.table(), range.first, range.last));
    MarkLastDraw(state);
}

void Form5::buildQueryBar()
{
    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("Frame2"));
    bar->setFrameShape(QFrame::StyledPanel);
    Twips::place(bar, 120, 120, 8415, 615);
    auto *queryButton = new QPushButton(QStringLiteral("查询"), bar);
    queryButton->setObjectName(QStringLiteral("查询"));
    queryButton->setFont(songtiFont(10.5, true));
    Twips::place(queryButton, 120, 120, 855, 375);
    connect(queryButton, &QPushButton::clicked, this, &Form5::query);

    // The lists accept typed text but never add it as an item.
    auto issueList = [bar](const char *name, double left) {
        auto *list = new DropDownList(bar);
        list->setObjectName(QString::fromLatin1(name));
        makeTypeable(*list);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setFont(songtiFont(10.5, true));
        list->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
        Twips::place(list, left, 180, 1455, 375);
        return list;
    };
    barLabel(bar, QStringLiteral("从"), 1200, 400);
    Combo1 = issueList("Combo1", 1680);
    barLabel(bar, QStringLiteral("期到"), 3180, 600);
    Combo2 = issueList("Combo2", 3840);
    barLabel(bar, QStringLiteral("期出现的相生相克情况"), 5340, 3000);

    auto *options = new QFrame(this);
    options->setObjectName(QStringLiteral("Frame1"));
    options->setFrameShape(QFrame::StyledPanel);
    Twips::place(options, 8640, 120, 3135, 615);
    Option1 = new QRadioButton(QStringLiteral("下期生克"), options);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setChecked(true);
    Twips::place(Option1, 120, 240, 1455, 300);
    Option2 = new QRadioButton(QStringLiteral("同期生克"), options);
    Option2->setObjectName(QStringLiteral("Option2"));
    Twips::place(Option2, 1680, 240, 1335, 300);
    // Switching the option swaps the visible grid without recounting.
    connect(Option1, &QRadioButton::clicked, this, [this] {
        now();
        MSFlexGrid1->show();
        MSFlexGrid2->hide();
    });
    connect(Option2, &QRadioButton::clicked, this, [this] {
        now();
        MSFlexGrid2->show();
        MSFlexGrid1->hide();
    });
}

void Form5::fillGrid(FlexGrid &grid, const Relation::CountMatrix &counts)
{
    grid.setText(0, 0, QStringLiteral("号码"));
    grid.setCellAlignment(0, 0, RelationCellAlignment);
    // Every cell is written, with zero counts as blank text, so a refill leaves no stale count
    // behind.
    for (int n = 1; n <= Relation::Numbers; ++n) {
        const QString number = QString::number(n);
        grid.setText(0, n, number);
        grid.setText(n, 0, number);
        grid.setCellAlignment(0, n, RelationCellAlignment);
        grid.setCellAlignment(n, 0, RelationCellAlignment);
        for (int m = 1; m <= Relation::Numbers; ++m) {
            // The matrix is read transposed: row n, column m shows counts[m][n].
            const int count = counts[size_t(m)][size_t(n)];
            grid.setText(n, m, count ? QString::number(count) : QString());
            grid.setCellAlignment(n, m, RelationCellAlignment);
        }
    }
}

void Form5::MarkLastDraw(const LoadedHistory &state)
{
    // Only the next-draw grid is marked, across the header column too; numbers outside
    // 1..Relation::Numbers are skipped.
    for (int n : NumberAttributes::sortedFront(state.table().draw(state.range().last).front))
        if (n >= 1 && n <= Relation::Numbers)
            for (int c = 0; c <= Relation::Numbers; ++c)
                MSFlexGrid1->setCellBackColor(n, c, RelationMarkColor);
}

void Form5::query()
{
    // The query counts over the draw state as it stands: the issues the
    // lists show are found in the range of the moment, and its current draw
    // is marked; earlier marks stay. An end issue the user set outside the
    // range is told and counts nothing.
    const LoadedHistory state = now();
    // A true result means the span was reported to the user and nothing is counted.
    if (m_issueLists->tellSpanOutside(this, state, MissingStart::RowZero))
        return;
    // An unmatched start issue leaves no start row: the count then starts
    // before the range, whose rows hold nothing to count.
    const QueryRows rows = findQueryRows(state.table(), state.range(), Combo1->currentText(), Combo2->currentText(),
                                         MissingStart::RowZero)
                               .value_or(QueryRows{});
    // The same-draw grid keeps the counts of the last load or state change.
    fillGrid(*MSFlexGrid1, Relation::nextDrawCounts(state.table(), rows.start, rows.end));
    MarkLastDraw(state);
}
