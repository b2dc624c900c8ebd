/*
 * Shows each front number's score for the coming draw in a four-column grid, beside nine rule
 * weights, five number lists and the report buttons. Scoring runs through rescoreOver: strength
 * ranks and omissions of the state, the rule counts, then GlFx with the live weights held by
 * source(). ms4 then writes the grid from the stored scores and omissions. The spinners and 恢复默认参数
 * write those live weights, and every later scoring reads them. Most user actions first call now()
 * for the draw state as it stands, and a change of the state rescores and refreshes the number
 * lists the user left alone.
 */
#include "probe/scoring/Form7.h"

#include "common/NumberText.h"
#include "platform/DropDownList.h"
#include "platform/FlexGrid.h"
#include "platform/NamedControl.h"
#include "platform/ProgramFolder.h"
#include "platform/TextBox.h"
#include "platform/TextReport.h"
#include "platform/Twips.h"
#include "platform/UpDown.h"
#include "probe/scoring/compute/ScoreReport.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Grid width in twips; ms4 splits it into two columns of width / 6 and two of width / 5, 822 and
// 987 each.
constexpr int ScoringGridWidth = 4935;
constexpr Qt::Alignment ScoringCentred = Qt::AlignCenter;
// Back colour that markNumbers gives the rows of the queried numbers.
const QColor ScoringMarkColor(200, 200, 255);

// The rule rows: label, caption and weight box by rule 1..9.
struct RuleRow
{
    const char *label;
    const char *caption;
    const char *box;
};
// Rule k uses entry k - 1, so there is one entry for each of the Scoring::Rules rules.
constexpr RuleRow RuleRows[Scoring::Rules] = {
    {"Label12", "1、与其邻近的形出现加", "Text12"},
    {"Label11", "2、在40个周期内，出现相同遗漏值的则每次加", "Text11"},
    {"Label3", "3、超过近期顶部加", "Text10"},
    {"Label4", "4、上期超过近期顶部加", "Text4"},
    {"Label5", "5、创出新底后加", "Text5"},
    {"Label6", "6、上涨到近期顶部，且必须为双顶则加", "Text6"},
    {"Label7", "7、久盘后下跌加", "Text7"},
    {"Label8", "8、下跌到近期底部加", "Text8"},
    {"Label9", "9、下跌到近期次底部加", "Text9"},
};

const QString ScoringHelpText = QStringLiteral(
    "说明：‘Plorix评分’根据Plorix曲线的走势情况，把每个号码按其征进行评分。在这里每个号码有9个参数给其打分，"
    "调整每个参数的值所得到的评分结果不同。每个参数可在-10-10之间变化,大家在使用时可根据具体情况调整参数。"
    "在具体选号时可单击表头‘分数’处让分数按降序排列，分数高的号码是重点关注的号码，分数低的号码可删去。"
    "但并不是绝对的。单击‘保存本期评分数据’按钮可将本期的号码分数保存下来可作盘后分析之用。"
    "‘Plorix评分’终级目标是让中奖号码都出现在分数值高的号码上。");

// Every button shares a height of 420 and the same bold font; only the place, width and caption
// differ.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption, double left, double top,
                    double width)
{
    return namedControl<QPushButton>(parent, name, QRectF(left, top, width, 420).toRect(), caption,
                                     songtiFont(10.5, true));
}
}

Form7::Form7(const HistorySource &source, QWidget *parent)
    : ProbeGridWindow(source, QStringLiteral("Form7"), QStringLiteral("Plorix评分"), parent)
{
    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    Twips::place(MSFlexGrid1, 360, 120, ScoringGridWidth, 7815);
    // A click on any cell sorts on that cell's column; the row is ignored.
    connect(MSFlexGrid1, &FlexGrid::cellClicked, this, [this](int, int col) { sortOn(col); });

    buildWeightRows();
    buildButtons();

    Label1 = helpLabel(QStringLiteral("Label1"), ScoringHelpText);
    Twips::place(Label1, 5520, 6360, 6255, 1575);

    // Scored before following the state, so the grid holds values from the moment the window
    // opens.
    rescoreOver(atLoad());
    followState([this](const LoadedHistory &state) { followTheState(state); });
}

void Form7::followTheState(const LoadedHistory &state)
{
    // Rescored first, so the grid and m_scoredIssue already match the new state when the lists are
    // refreshed.
    rescoreOver(state);
    showCurrentDraw(state);
}

void Form7::showCurrentDraw(const LoadedHistory &state)
{
    // A list is overwritten only while it still shows what the window last wrote into it. If the
    // window wrote 7 and the user then picked 12, the list keeps 12 across later changes of the
    // state.
    for (size_t k = 0; k < Combo1.size(); ++k) {
        DropDownList &list = *Combo1[k];
        // A number the user picked or typed stays.
        if (list.currentText() != m_shownNumbers[k])
            continue;
        // List k takes the text of column k + 1 of the current draw's row.
        list.showText(state.table().text(state.range().last, int(k) + 1));
        // Recorded so that the next change of the state can tell an untouched list from one the
        // user changed.
        m_shownNumbers[k] = list.currentText();
    }
}

void Form7::buildWeightRows()
{
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    Twips::place(frame, 5520, 600, 6255, 4095);
    // The live weights: what this window set when it was last open still holds.
    const Scoring::Weights &weights = source().scoreWeights();
    for (int k = 1; k <= Scoring::Rules; ++k) {
        const RuleRow &row = RuleRows[k - 1];
        // Rows are 435 twips apart, so rule 3 starts at 120 + 2 × 435 = 990.
        const double top = 120 + (k - 1) * 435;
        auto *caption = new QLabel(QString::fromUtf8(row.caption), frame);
        caption->setObjectName(QString::fromLatin1(row.label));
        caption->setFont(songtiFont(10.5, true));
        caption->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
        Twips::place(caption, 120, top + 45, 4575, 330);

        // Slot k holds rule k, and slot 0 stays empty, matching the layout of Weights.
        QLineEdit *box = m_boxes[size_t(k)] = new TextBox(weights[size_t(k)].text(), frame);
        box->setObjectName(QString::fromLatin1(row.box));
        box->setFont(songtiFont(12, true));
        Twips::place(box, 4740, top, 615, 375);

        UpDown *spinner = m_spinners[size_t(k)] = new UpDown(frame);
        spinner->setObjectName(QStringLiteral("UpDown%1").arg(k));
        // The same -10..10 range the help text gives for each parameter.
        spinner->setRange(-10, 10);
        spinner->setValue(weights[size_t(k)].number());
        Twips::place(spinner, 5355, top, 255, 375);
        // A step after a change of the state finds the scores of the state
        // with the weights in force before it, as a window opened then has.
        connect(spinner, &UpDown::stepping, this, [this] { now(); });
        // The box and the live weight change at once, but the grid is not rescored until 调整参数后重新评分
        // is clicked.
        connect(spinner, &UpDown::changed, this, [this, k](int value) { spinnerChanged(k, value); });

        auto *unit = new QLabel(QStringLiteral("分"), frame);
        unit->setFont(songtiFont(10.5, true));
        Twips::place(unit, 5700, top + 45, 375, 330);
    }
}

void Form7::buildButtons()
{
    const double left = 5520;
    connect(button(this, QStringLiteral("调整参数后重新评分"), QStringLiteral("调整参数后重新评分"), left, 4800, 3015),
            &QPushButton::clicked, this, &Form7::rescore);
    connect(button(this, QStringLiteral("恢复默认参数"), QStringLiteral("恢复默认参数"), left + 3240, 4800, 3015),
            &QPushButton::clicked, this, &Form7::restoreDefaults);
    // Changes nothing: the weights stay for this run only. Like every step,
    // it shows the scores of the state as it stands.
    connect(button(this, QStringLiteral("设为默认参数"), QStringLiteral("设为默认参数"), left, 5280, 3015),
            &QPushButton::clicked, this, [this] { now(); });
    connect(button(this, QStringLiteral("保存本期评分数据"), QStringLiteral("保存本期评分数据"), left + 3240, 5280, 3015),
            &QPushButton::clicked, this, &Form7::saveReport);

    // One list per front position, each offering 1..35 and accepting a typed number but never
    // adding it as an item.
    for (int k = 0; k < 5; ++k) {
        DropDownList *list = Combo1[size_t(k)] = new DropDownList(this);
        list->setObjectName(QStringLiteral("Combo1_%1").arg(k));
        makeTypeable(*list);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setFont(songtiFont(10.5, true));
        list->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        for (int n = 1; n <= Scoring::Numbers; ++n)
            list->addItem(QString::number(n));
        Twips::place(list, left + k * 735, 5820, 700, 375);
        // Recorded before showCurrentDraw runs, so each list counts as untouched and receives the
        // current draw.
        m_shownNumbers[size_t(k)] = list->currentText();
        // A pick is a step: the grid shows the scores of the state as it stands.
        connect(list, &QComboBox::activated, this, [this] { now(); });
    }
    // The numbers of the current draw.
    showCurrentDraw(atLoad());
    connect(button(this, QStringLiteral("查询分数情况"), QStringLiteral("查询号码的分数"), left + 3720, 5800, 2535),
            &QPushButton::clicked, this, &Form7::markNumbers);

    QPushButton *closeButton = button(this, QStringLiteral("close"), QStringLiteral("关闭"), 10920, 120, 855);
    closeButton->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 255);"));
    connect(closeButton, &QPushButton::clicked, this, &Form7::closeToMainWindow);
}

void Form7::rescore()
{
    // A rescore scores the current draw of the draw state as it stands.
    rescoreOver(now());
}

void Form7::rescoreOver(const LoadedHistory &state)
{
    // The ranks are held for the draws up to the current one, so they are
    // ranked again with it.
    const KLine::NumberTable ranks = Scoring::ScoreRankTable(state.table(), state.range());
    // Kept as a member because ms4 prints it in the 遗漏值 column.
    m_omission = Scoring::Zqs_ps(state.table(), state.range());
    const Scoring::ScoreInput input{state.table(), state.range(), ranks, m_omission};
    // The live weights, as the spinners and the defaults set them.
    m_scores = Scoring::GlFx(Scoring::ruleCounts(input), source().scoreWeights());
    // The report's heading and file name use this issue, not the issue of whatever state is
    // current when the report is saved.
    m_scoredIssue = state.table().issueText(state.range().last);
    // The grid is rewritten in number order 1..35, so any earlier sort is undone.
    ms4();
}

void Form7::ms4()
{
    FlexGrid &grid = *MSFlexGrid1;
    grid.clear();
    grid.setCols(4);
    // Row 0 is the header and row n holds number n, so the rows are 1..35.
    grid.setRows(Scoring::Numbers + 1);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    const QStringList heads{QStringLiteral("位置"), QStringLiteral("号码"), QStringLiteral("分数"),
                            QStringLiteral("遗漏值")};
    for (int c = 0; c < 4; ++c) {
        // Columns 0 and 1 get 4935 / 6 = 822 twips each; the score and omission columns get 4935 /
        // 5 = 987 each.
        grid.setColumnWidth(c, c < 2 ? ScoringGridWidth / 6 : ScoringGridWidth / 5);
        grid.setText(0, c, heads[c]);
        grid.setCellAlignment(0, c, ScoringCentred);
    }
    for (int n = 1; n <= Scoring::Numbers; ++n) {
        // At first 位置 equals the number; renumber replaces it after a sort.
        grid.setText(n, 0, QString::number(n));
        grid.setText(n, 1, QString::number(n));
        grid.setCellForeColor(n, 1, Qt::red);
        grid.setText(n, 2, numberToText(m_scores[size_t(n)]));
        grid.setText(n, 3, m_omission[size_t(n)].text());
        for (int c = 0; c < 4; ++c)
            grid.setCellAlignment(n, c, ScoringCentred);
    }
}

void Form7::sortOn(int col)
{
    now();
    // Only rows 1..Scoring::Numbers are sorted, so the header row stays on top.
    MSFlexGrid1->sort(col, FlexGrid::SortOrder::GenericDescending, 1, Scoring::Numbers);
    // After the sort, 位置 becomes each row's place from the top: the highest score gets 1 when
    // sorting on 分数.
    renumber();
}

void Form7::renumber()
{
    for (int r = 1; r <= Scoring::Numbers; ++r)
        MSFlexGrid1->setText(r, 0, QString::number(r));
}

void Form7::spinnerChanged(int rule, int value)
{
    QLineEdit *box = m_boxes[size_t(rule)];
    // The box shows the spinner's value; the weight is then parsed back from the box's text.
    box->setText(QString::number(value));
    // Written into the live weights: they stay in force for the rest of the run.
    source().scoreWeights()[size_t(rule)] = Cell(numberFromText(box->text()));
}

void Form7::restoreDefaults()
{
    now();
    // Written into the live weights: they stay in force for the rest of the run.
    Scoring::Weights &weights = source().scoreWeights();
    // Every weight is replaced, including the unused slot 0.
    weights = Scoring::DefaultWeights;
    for (int k = 1; k <= Scoring::Rules; ++k)
        m_boxes[size_t(k)]->setText(weights[size_t(k)].text());
    // The grid is rescored at once, with the defaults now in force.
    rescore();
}

void Form7::markNumbers()
{
    now();
    FlexGrid &grid = *MSFlexGrid1;
    // Every mark is cleared first, so only the numbers of this query stay marked.
    for (int r = 1; r <= Scoring::Numbers; ++r)
        for (int c = 0; c < 4; ++c)
            grid.setCellBackColor(r, c, QColor());
    for (const DropDownList *list : Combo1) {
        const double wanted = numberFromText(list->currentText());
        for (int r = 1; r <= Scoring::Numbers; ++r) {
            // Rows are matched by their 号码 text, not by row index, so marking still finds the
            // right rows after a sort.
            if (numberFromText(grid.text(r, 1)) != wanted)
                continue;
            for (int c = 0; c < 4; ++c)
                grid.setCellBackColor(r, c, ScoringMarkColor);
        }
    }
}

void Form7::saveReport()
{
    // The scores are those of the state as it stands.
    const QString title = now().appTitle();
    std::vector<QStringList> rows;
    // Rows are read in the order shown, so the report follows the grid's current sort.
    for (int r = 1; r <= Scoring::Numbers; ++r)
        rows.push_back({MSFlexGrid1->text(r, 0), MSFlexGrid1->text(r, 1), MSFlexGrid1->text(r, 2),
                        MSFlexGrid1->text(r, 3)});
    // The file goes into the pf folder under the program folder, named by the title and
    // m_scoredIssue.
    const QString path = ProgramFolder::file({QStringLiteral("pf"), Scoring::reportFileName(title, m_scoredIssue)});
    TextReport::writeAndOpen(this, title, path, Scoring::reportText(m_scoredIssue, rows));
}
