/*
 * A window that checks the workbench's current ticket set against one draw. The draw is taken from
 * the issue list or set through seven number lists; either way Text1 ends up holding the text "f1
 * f2 f3 f4 f5 + b1 b2", and that text is what runCheck parses. The prize amounts of levels 1 to 3
 * are edited through the floating box Text2, which copies its text into the prize table. runCheck
 * passes the draw and amounts to Prize::check, hands the shared result to the table model and
 * fills the totals. saveReport writes the kept result to a report file and opens it.
 */
#include "workbench/Form_zjcx.h"

#include "history/AppState.h"
#include "platform/DropDownList.h"
#include "platform/ProgramStarter.h"
#include "platform/FlexGrid.h"
#include "platform/MessageBoxes.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "workbench/PrizeResultModel.h"
#include "workbench/ProgressOnBar.h"
#include "workbench/NumberGrid.h"
#include "workbench/ReportTexts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

Form_zjcx::Form_zjcx(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Form_zjcx"));
    setWindowTitle(QStringLiteral("中奖查询"));
    const AppState &app = appState();

    // The draw: issue list, seven number lists and the draw text.
    auto *drawBox = new QGroupBox(QStringLiteral("开奖号码"), this);
    auto *drawLayout = new QGridLayout(drawBox);
    // The lists start empty; their items are added at the end of the constructor, once the layout
    // is built.
    Combo1 = typedList(QStringLiteral("Combo1"), {}, {}, drawBox);
    drawLayout->addWidget(new QLabel(QStringLiteral("开奖期数:"), drawBox), 0, 0);
    drawLayout->addWidget(Combo1, 0, 1, 1, 2);
    const QStringList captions{QStringLiteral("主区号码1"), QStringLiteral("主区号码2"), QStringLiteral("主区号码3"),
                               QStringLiteral("主区号码4"), QStringLiteral("主区号码5"), QStringLiteral("生肖号码1"),
                               QStringLiteral("生肖号码2")};
    // Lists 0 to 4 are the front numbers and lists 5 and 6 the back numbers; activating any of
    // them rebuilds Text1 from the current text of all seven.
    for (int i = 0; i < 7; ++i) {
        Combo2[size_t(i)] = typedList(QStringLiteral("Combo2_%1").arg(i), {}, {}, drawBox);
        drawLayout->addWidget(new QLabel(captions[i], drawBox), 1, i);
        drawLayout->addWidget(Combo2[size_t(i)], 2, i);
        connect(Combo2[size_t(i)], &QComboBox::activated, this, &Form_zjcx::rebuildDrawText);
    }
    Text1 = new TextBox(drawBox);
    Text1->setObjectName(QStringLiteral("Text1"));
    drawLayout->addWidget(Text1, 3, 0, 1, 7);
    // The issue is passed as text; takeIssue looks it up by that text among the analysed rows.
    connect(Combo1, &QComboBox::activated, this, [this](int index) { takeIssue(Combo1->itemText(index)); });

    // The prize table; amounts of levels 1 to 3 are edited in Text2.
    MSFlexGrid2 = new FlexGrid(this);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    // Row 0 holds the headers, so level l sits at row l, with its amount in column 2.
    MSFlexGrid2->setRows(Prize::LevelCount + 1);
    MSFlexGrid2->setCols(3);
    MSFlexGrid2->setFixedRows(1);
    MSFlexGrid2->setFixedCols(0);
    MSFlexGrid2->setColumnWidth(1, 1800);
    MSFlexGrid2->setColumnWidth(2, 1400);
    MSFlexGrid2->setScrollBars(FlexGrid::ScrollBars::None);
    const QStringList prizeHeaders{QStringLiteral("中奖级别"), QStringLiteral("号码个数"), QStringLiteral("中奖奖金(元)")};
    for (int col = 0; col < 3; ++col) {
        MSFlexGrid2->setText(0, col, prizeHeaders[col]);
        MSFlexGrid2->setCellAlignment(0, col, Qt::AlignCenter);
    }
    for (int l = 1; l <= Prize::LevelCount; ++l) {
        const Prize::Level &level = Prize::levels()[size_t(l - 1)];
        MSFlexGrid2->setText(l, 0, level.numeral);
        MSFlexGrid2->setText(l, 1, level.hits);
        MSFlexGrid2->setText(l, 2, QString::number(level.defaultAmount));
        MSFlexGrid2->setCellAlignment(l, 0, Qt::AlignCenter);
        MSFlexGrid2->setCellAlignment(l, 1, Qt::AlignCenter);
        MSFlexGrid2->setCellAlignment(l, 2, Qt::AlignLeft | Qt::AlignVCenter);
    }
    MSFlexGrid2->setMinimumWidth(Twips::toPixels(1200 + 1800 + 1400 + 120));
    // Every cell click is routed to NextPosition, which acts only on the amount cells of levels 1
    // to 3.
    connect(MSFlexGrid2, &FlexGrid::cellClicked, this, [this](int row, int col) { NextPosition(qint16(row), qint16(col)); });

    Text2 = new TextBox(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFrame(false);
    Text2->setStyleSheet(QStringLiteral("background: white;"));
    Text2->hide();
    // While m_editRow is -1 the edits are not copied anywhere; once it is set, each keystroke in
    // Text2 is mirrored into column 2 of that row.
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_editRow >= 1)
            MSFlexGrid2->setText(m_editRow, 2, text);
    });

    // The winners.
    m_results = new PrizeResultModel(this);
    MSFlexGrid1 = new QTableView(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setModel(m_results);
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(MSFlexGrid1->fontMetrics().height() + 6);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setTabKeyNavigation(false);
    MSFlexGrid1->setColumnWidth(1, Twips::toPixels(2500));
    MSFlexGrid1->setColumnWidth(2, Twips::toPixels(1500));
    MSFlexGrid1->setColumnWidth(3, Twips::toPixels(1200));
    MSFlexGrid1->setMinimumWidth(Twips::toPixels(900 + 2500 + 1500 + 1200 + 400));

    // Totals.
    auto *totals = new QGroupBox(QStringLiteral("中奖统计"), this);
    auto *totalsLayout = new QGridLayout(totals);
    const QStringList totalCaptions{QStringLiteral("一等奖："), QStringLiteral("二等奖："), QStringLiteral("三等奖："),
                                    QStringLiteral("总计中奖："), QStringLiteral("总中奖金额：")};
    for (int i = 0; i < 5; ++i) {
        // Labels 0 to 2 show the counts of levels 1 to 3, label 3 the total count and label 4 the
        // total money, which is set in a larger red font.
        Label5[size_t(i)] = new QLabel(QStringLiteral("0"), totals);
        Label5[size_t(i)]->setObjectName(QStringLiteral("Label5_%1").arg(i));
        totalsLayout->addWidget(new QLabel(totalCaptions[i], totals), i, 0);
        totalsLayout->addWidget(Label5[size_t(i)], i, 1);
    }
    Label5[4]->setFont(songtiFont(12, true));
    Label5[4]->setStyleSheet(QStringLiteral("color: red;"));

    // Commands.
    Combo3 = new DropDownList(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    for (const Prize::Level &level : Prize::levels())
        Combo3->addItem(level.name);
    Combo3->setPlaceholderText(QStringLiteral("所有奖项"));
    // With no item selected, the placeholder 所有奖项 shows; choosing a level passes its name to the
    // model so the model can highlight it.
    Combo3->setCurrentIndex(-1);
    connect(Combo3, &QComboBox::activated, this, [this] { m_results->highlight(Combo3->currentText()); });
    auto *checkButton = namedButton(QStringLiteral("中奖查询"), QStringLiteral("中奖查询"), this);
    auto *saveButton = namedButton(QStringLiteral("保存结果"), QStringLiteral("保存结果"), this);
    auto *helpButton = namedButton(QStringLiteral("Command2"), QStringLiteral("帮助"), this);
    auto *closeButton = namedButton(QStringLiteral("关闭"), QStringLiteral("关闭"), this);
    connect(checkButton, &QPushButton::clicked, this, &Form_zjcx::runCheck);
    connect(saveButton, &QPushButton::clicked, this, &Form_zjcx::saveReport);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    // Panel k later shows the status text of prize level k + 4, filled in by showTotals.
    for (int i = 0; i < 5; ++i) {
        m_statusPanels[size_t(i)] = new QLabel(status);
        m_statusPanels[size_t(i)]->setObjectName(QStringLiteral("StatusBar1_%1").arg(i + 1));
        status->addWidget(m_statusPanels[size_t(i)], 1);
    }

    auto *left = new QVBoxLayout;
    left->addWidget(drawBox);
    left->addWidget(MSFlexGrid2, 1);
    left->addWidget(totals);
    auto *commands = new QHBoxLayout;
    commands->addWidget(new QLabel(QStringLiteral("查询范围:"), this));
    commands->addWidget(Combo3);
    commands->addStretch(1);
    for (QPushButton *b : {checkButton, saveButton, helpButton, closeButton})
        commands->addWidget(b);
    auto *right = new QVBoxLayout;
    right->addWidget(MSFlexGrid1, 1);
    right->addLayout(commands);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(ProgressBar1);
    layout->addWidget(status);

    // Load: the number lists, the newest analysed draw, the issue list.
    for (int n = 1; n <= app.FrontMax; ++n) {
        for (int i = 0; i < 5; ++i)
            Combo2[size_t(i)]->addItem(QString::number(n));
        if (n <= 12) {
            Combo2[5]->addItem(QString::number(n));
            Combo2[6]->addItem(QString::number(n));
        }
    }
    // The newest analysed draw is shown first.
    showDraw(app.RangeLast);
    // The issue list runs newest first, from row DrawCount down to row 1, and its shown text is
    // set to the issue of RangeLast.
    for (int row = app.DrawCount; row >= 1; --row)
        Combo1->addItem(app.issueText(row));
    Combo1->showText(app.issueText(app.RangeLast));
}

Form_zjcx::~Form_zjcx() = default;

void Form_zjcx::showDraw(int row)
{
    // Columns 1 to 5 of the history row are the front numbers and columns 6 and 7 the back ones;
    // Text1 gets the same "a b c d e + f g" shape that rebuildDrawText writes.
    const HistoryTable &table = appState().DrawTable;
    for (int i = 0; i < 7; ++i)
        Combo2[size_t(i)]->showText(table.text(row, i + 1));
    QStringList front;
    for (int col = 1; col <= 5; ++col)
        front << table.text(row, col);
    Text1->setText(front.join(u' ') + QStringLiteral(" + ") + table.text(row, 6) + u' ' + table.text(row, 7));
}

void Form_zjcx::takeIssue(const QString &issue)
{
    // Only a draw of the analysed range can be taken.
    const AppState &app = appState();
    // The search starts at RangeFirst, but never below row 1. An issue outside the analysed range
    // matches nothing, so the shown draw stays as it was.
    for (int row = std::max(app.RangeFirst, 1); row <= app.RangeLast; ++row) {
        if (app.issueText(row) == issue) {
            showDraw(row);
            return;
        }
    }
}

void Form_zjcx::rebuildDrawText()
{
    QStringList front;
    for (int i = 0; i < 5; ++i)
        front << Combo2[size_t(i)]->currentText();
    // The same shape as showDraw's text, so that runCheck parses a draw set through the lists in
    // the same way.
    Text1->setText(front.join(u' ') + QStringLiteral(" + ") + Combo2[5]->currentText() + u' ' +
                   Combo2[6]->currentText());
}

void Form_zjcx::NextPosition(qint16 row, qint16 col)
{
    // Only column 2 of rows 1 to 3 can be edited; a click on row 4, or on any other column,
    // returns at once.
    if (col != 2 || row < 1 || row > 3)
        return;
    m_editRow = -1; // filling the box must not write into the previous cell
    const QRect cell = MSFlexGrid2->cellRect(row, col);
    // cellRect is in grid coordinates, while Text2 is a child of the form, so the top-left corner
    // is mapped into the form's coordinates.
    Text2->setGeometry(QRect(MSFlexGrid2->mapTo(this, cell.topLeft()), cell.size()));
    Text2->setText(MSFlexGrid2->text(row, col));
    // Set only after the box holds the cell's own text, so from here on typing writes into this
    // row.
    m_editRow = row;
    Text2->show();
    Text2->raise();
    Text2->setFocus();
}

void Form_zjcx::runCheck()
{
    // The set as it stands now: a filter run since the window was opened
    // has changed it.
    WorkbenchState &state = workbenchState();
    // With no set there is nothing to check: the message is shown and the previous result stays in
    // place.
    if (state.SetSize <= 0 || !state.currentSet()) {
        MessageBoxes::current().inform(this, appState().AppTitle, QStringLiteral("无投注结果!"));
        return;
    }
    // The old result is taken off the table before the new check runs.
    m_results->setResult(nullptr);
    Prize::Amounts amounts{};
    // Index l holds the amount of level l, and index 0 stays zero. The amounts are read from the
    // grid at check time, so edits made through Text2 count.
    for (int l = 1; l <= Prize::LevelCount; ++l)
        amounts[size_t(l)] = Prize::amountFromText(MSFlexGrid2->text(l, 2));
    // The draw is parsed from Text1, whether it was filled from an issue, from the lists or typed
    // in by hand.
    const Prize::Draw draw = Prize::parseDraw(Text1->text());

    // The result is shared between the table model and m_result; m_result keeps it for showTotals
    // and saveReport.
    m_result = std::make_shared<const Prize::CheckResult>(Prize::check(state, draw, amounts, progressOnBar(ProgressBar1)));
    m_results->setResult(m_result);
    showTotals();
}

void Form_zjcx::showTotals()
{
    // Relies on m_result having been set; runCheck calls this only right after setting it.
    const Prize::CheckResult &result = *m_result;
    for (int l = 1; l <= 3; ++l)
        Label5[size_t(l - 1)]->setText(Prize::countText(result.counts[size_t(l)]));
    Label5[3]->setText(Prize::countText(result.totalCount()));
    Label5[4]->setText(Prize::moneyText(result.totalMoney()));
    for (int l = 4; l <= Prize::LevelCount; ++l)
        m_statusPanels[size_t(l - 4)]->setText(Prize::statusText(result, l));
}

void Form_zjcx::saveReport()
{
    const QString path = ReportTexts::prizeReportPath();
    // If the report cannot be written, the path is named in a warning and nothing is opened;
    // otherwise the written file is shown.
    if (!Prize::writeReport(path, m_result.get())) {
        MessageBoxes::current().warn(this, appState().AppTitle, ReportTexts::cannotWriteMessage(path));
        return;
    }
    ProgramStarter::showFile(this, path);
}
