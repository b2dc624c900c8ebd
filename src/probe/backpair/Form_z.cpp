/*
 * Runs the back-pair chart window, which stacks a pair-list grid, a text list and the chart in one
 * frame. Step buttons write every pair of back numbers into a record file, then place each draw of
 * the chosen span at its pair's record in an index file, then plot that index as red segments.
 * Each click first calls now(), which reads the live draw state and hands it to m_follower; its
 * callback follow() refreshes the issue lists and the span, rewrites the index and redraws the
 * plot. The pair count is kept in the settings so that later steps and runs read it again. Mouse
 * tools go through ChartTools, whose effects apply() turns into cursors, marks, zoom and redraws.
 */
#include "probe/backpair/Form_z.h"

#include "common/NumberText.h"
#include "history/AppState.h"
#include "platform/DropDownList.h"
#include "platform/FlexGrid.h"
#include "platform/MessageBoxes.h"
#include "platform/NamedControl.h"
#include "platform/PictureBox.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramStarter.h"
#include "platform/SettingsStore.h"
#include "platform/StepPreview.h"
#include "platform/TextBox.h"
#include "platform/TextReport.h"
#include "platform/ThrottledProgress.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"
#include "probe/backpair/FrmInfo.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

const QString Caption = QStringLiteral("生肖号码全息图-Quenvar超级大乐透版");
const QString PictureName = QStringLiteral("1.bmp");

// The chart's design size, which 全图显示 gives back.
constexpr double BackPairDesignWidth = 9615;
constexpr double BackPairDesignHeight = 6855;
// Zoom levels run from 0 to 3, and the picture's size is the frame times 1.5 to the level: 1, 1.5,
// 2.25 and 3.375.
constexpr int MaxZoomLevel = 3;
constexpr double ZoomFactor = 1.5;

// Unlike the other windows, the back-pair chart is handed no history: each
// of its steps reads the shared draw state (the table and the range) as it
// stands at that moment, so a reload or a new range shows at the next click.
const AppState &liveDrawState()
{
    return appState();
}

// The span a window opened on the state starts at: the current draw's row
// less the span of the load.
int backPairLoadStart(const LoadedHistory &state)
{
    // With a last row of 100 and a load span S, the start row is 100 - S. That is one row before
    // the span's first draw, so showDrawInfo's rows 100 - S + 1 to 100 still count S draws.
    return state.range().last - PairChart::SpanAtLoad;
}

QString pathSetting()
{
    return SettingsStore::get(QStringLiteral("qvnr_dlt"), QStringLiteral("Startup"), QStringLiteral("path"));
}

// index names the button Toolbar1_<index> and is the number handed to the tools; a null tip marks
// a separator.
struct ToolButton
{
    int index;
    const char *tip;
    const char *glyph;
};

// The tool bar's picture buttons; the text is the tooltip. 4 and 18 are
// separators.
const ToolButton ToolButtons[] = {
    {1, "打开地图", "开"},  {2, "保存地图", "存"},    {3, "打印", "印"},     {4, nullptr, nullptr},
    {5, "平移", "移"},      {6, "放大", "＋"},        {7, "缩小", "－"},     {8, "全图显示", "全"},
    {9, "选取号码", "选"},  {10, "框选", "框"},       {11, "圆选", "圆"},    {12, "多边形选择", "多"},
    {13, "取消选择", "消"}, {14, "信息查询", "信"},   {15, "测量距离", "测"}, {16, "测量面积", "面"},
    {17, "图层控制", "层"}, {18, nullptr, nullptr},  {19, "关于", "？"},
};

QIcon glyphIcon(const QString &glyph)
{
    // A 24-pixel transparent square with the glyph centred in navy serves as the button picture.
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(songtiFont(11, true));
    painter.setPen(QColor(0, 0, 128));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
    return QIcon(pixmap);
}

QPushButton *columnButton(QWidget *parent, const QString &name, const QString &text, double top)
{
    // The column buttons share left 9780 and width 1935, and their tops step by 420.
    return namedControl<QPushButton>(parent, name, QRectF(9780, top, 1935, 375).toRect(), text);
}

QLabel *columnLabel(QWidget *parent, const QString &text, double left, double top, double width)
{
    auto *label = new QLabel(text, parent);
    Twips::place(label, left, top, width, 300);
    return label;
}

}

QString Form_z::pairListName()
{
    return QStringLiteral("TEMP_hm.RND");
}

QString Form_z::indexName()
{
    return QStringLiteral("TEMP_dy.RND");
}

// The follower starts from the live state before any control is built.
Form_z::Form_z(QWidget *parent)
    : QMainWindow(parent), m_follower(LoadedHistory::fromState(liveDrawState()))
{
    setObjectName(QStringLiteral("Form_z"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(Caption);

    buildToolBar();
    auto *client = new QWidget(this);
    setCentralWidget(client);

    auto *frame = new QFrame(client);
    frame->setObjectName(QStringLiteral("Frame1"));
    Twips::place(frame, 60, 60, BackPairDesignWidth, BackPairDesignHeight);
    Picture3 = new QFrame(frame);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Twips::place(Picture3, 0, 0, BackPairDesignWidth, BackPairDesignHeight);
    // Picture5 sits inside Picture3, which clips it: zoom enlarges Picture5 and the pan tool moves
    // it within this frame.
    Picture5 = new PictureBox(Picture3);
    Picture5->setObjectName(QStringLiteral("Picture5"));
    Picture5->setTextFont(songtiFont(9));
    connect(Picture5, &PictureBox::mousePressed, this, &Form_z::picturePressed);
    connect(Picture5, &PictureBox::mouseMoved, this, &Form_z::pictureMoved);
    connect(Picture5, &PictureBox::mouseReleased, this, &Form_z::pictureReleased);
    // The two lines and two dots are overlay marks whose ends and visibility showMarks copies from
    // the tools after each mouse event.
    Picture5->scene().mark(QStringLiteral("Line1")).color = QColor(255, 0, 0);
    Picture5->scene().mark(QStringLiteral("Line2")).color = QColor(0, 0, 255);
    for (const QString &name : {QStringLiteral("Shape1_0"), QStringLiteral("Shape1_1")}) {
        OverlayMark &circle = Picture5->scene().mark(name);
        circle.kind = OverlayMark::Dot;
        circle.color = QColor(255, 0, 0);
    }

    MSFlexGrid1 = new FlexGrid(frame);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setScrollBars(FlexGrid::ScrollBars::Both);
    // The grid and the list share Picture3's place, and showView makes one of them visible at a
    // time.
    Twips::place(MSFlexGrid1, 0, 0, BackPairDesignWidth, BackPairDesignHeight);
    List1 = new QListWidget(frame);
    List1->setObjectName(QStringLiteral("List1"));
    Twips::place(List1, 0, 0, BackPairDesignWidth, BackPairDesignHeight);

    buildRightColumn(client);
    keepRoomForPlacedControls(client);
    buildStatusBar();
    resize(Twips::toPixels(11880), Twips::toPixels(7785));
    centreOnScreen(this);

    // Load.
    m_span = PairChart::SpanAtLoad;
    Label4->setText(QString::number(m_span));
    SettingsStore::save(QStringLiteral("qvnr_dlt"), QStringLiteral("Startup"), QStringLiteral("path"),
                        ProgramFolder::root());
    // The chart folder is read back from the setting saved just above.
    m_chartFolder = pathSetting();
    Picture5->setBackColor(Qt::white);
    // Picture5 starts at the frame's size, which is zoom level 0.
    Picture5->setGeometry(0, 0, Picture3->width(), Picture3->height());
    // qhxz must run before follow is registered, because follow dereferences m_issueLists and qhxz
    // is what emplaces it.
    qhxz(m_follower.last());
    m_follower.add([this](const LoadedHistory &state) { follow(state); });
    // As in the analysis windows: an input follows the state before a
    // control takes it.
    new StepPreview(this, [this] { now(); });
    // Opening runs steps 1 to 3 in order, so the index exists before plot reads it, and the chart
    // is the view left shown.
    buildPairList();
    placeDraws();
    plot();
}

Form_z::~Form_z() = default;

void Form_z::buildToolBar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    for (const ToolButton &tool : ToolButtons) {
        if (!tool.tip) {
            Toolbar1->addSeparator();
            continue;
        }
        auto *button = new QToolButton(Toolbar1);
        button->setObjectName(QStringLiteral("Toolbar1_%1").arg(tool.index));
        button->setToolTip(QString::fromUtf8(tool.tip));
        button->setIcon(glyphIcon(QString::fromUtf8(tool.glyph)));
        // Only buttons in the ChartTools toggle range stay pressed, and toolClicked keeps at most
        // one of them checked.
        button->setCheckable(tool.index >= ChartTools::FirstToggle && tool.index <= ChartTools::LastToggle);
        const int index = tool.index;
        connect(button, &QToolButton::clicked, this, [this, index] {
            // The state is read before the tool acts, as it is for the step buttons.
            now();
            toolClicked(index);
        });
        Toolbar1->addWidget(button);
    }
}

void Form_z::buildRightColumn(QWidget *client)
{
    connectStep(columnButton(client, QStringLiteral("开始排列号码"), QStringLiteral("1:开始排列号码"), 60),
                &Form_z::buildPairList);
    connectStep(columnButton(client, QStringLiteral("开奖号码对应找点"), QStringLiteral("2:开奖号码对应找点"), 480),
                &Form_z::placeDraws);
    connectStep(columnButton(client, QStringLiteral("显示数据"), QStringLiteral("3:显示图形"), 900), &Form_z::plot);
    connectStep(columnButton(client, QStringLiteral("生成图片"), QStringLiteral("4.生成图片"), 1320),
                &Form_z::savePicture);
    connectStep(columnButton(client, QStringLiteral("显示排列号码"), QStringLiteral("显示排列号码"), 1740),
                &Form_z::showPairList);
    connectStep(columnButton(client, QStringLiteral("Command2"), QStringLiteral("显示号码对应信息"), 2160),
                &Form_z::showDrawInfo);
    connectStep(columnButton(client, QStringLiteral("Command1"), QStringLiteral("显示生成的图片"), 2580),
                &Form_z::openPicture);

    auto issueList = [client](const QString &name, double top) {
        auto *list = new DropDownList(client);
        list->setObjectName(name);
        makeTypeable(*list);
        // A typed issue picks an entry without being added to the list.
        list->setInsertPolicy(QComboBox::NoInsert);
        Twips::place(list, 9780, top, 1935, 315);
        return list;
    };
    columnLabel(client, QStringLiteral("开始期数："), 9780, 3060, 1935);
    Combo1 = issueList(QStringLiteral("Combo1"), 3360);
    Label4 = columnLabel(client, QString(), 9780, 3720, 1935);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    columnLabel(client, QStringLiteral("结束期数："), 9780, 4020, 1935);
    Combo2 = issueList(QStringLiteral("Combo2"), 4320);
    // Both lists share one handler, which reads both issues again.
    connect(Combo1, &QComboBox::activated, this, &Form_z::pickIssues);
    connect(Combo2, &QComboBox::activated, this, &Form_z::pickIssues);

    auto *previous = new QPushButton(QStringLiteral("<<上页"), client);
    previous->setObjectName(QStringLiteral("上一页"));
    Twips::place(previous, 9780, 4860, 930, 375);
    connectStep(previous, &Form_z::previousPage);
    auto *next = new QPushButton(QStringLiteral("下页>>"), client);
    next->setObjectName(QStringLiteral("下一页"));
    Twips::place(next, 10785, 4860, 930, 375);
    connectStep(next, &Form_z::nextPage);

    auto *goTo = new QPushButton(QStringLiteral("跳到第"), client);
    goTo->setObjectName(QStringLiteral("转到"));
    Twips::place(goTo, 9780, 5340, 735, 315);
    connectStep(goTo, &Form_z::goToPage);
    Text38 = new TextBox(client);
    Text38->setObjectName(QStringLiteral("Text38"));
    Twips::place(Text38, 10560, 5340, 435, 315);
    columnLabel(client, QStringLiteral("页/"), 11025, 5355, 300);
    Label12 = columnLabel(client, QString(), 11340, 5355, 540);
    Label12->setObjectName(QStringLiteral("Label12"));

    columnLabel(client, QStringLiteral("共产生:"), 9780, 5820, 735);
    Label7 = columnLabel(client, QStringLiteral("0"), 10560, 5820, 735);
    Label7->setObjectName(QStringLiteral("Label7"));
    columnLabel(client, QStringLiteral("注"), 11340, 5820, 300);
}

void Form_z::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    positionPanel = new QLabel(bar);
    positionPanel->setObjectName(QStringLiteral("StatusBar1_1"));
    positionPanel->setMinimumWidth(Twips::toPixels(3600));
    distancePanel = new QLabel(bar);
    distancePanel->setObjectName(QStringLiteral("StatusBar1_2"));
    distancePanel->setMinimumWidth(Twips::toPixels(2400));
    ProgressBar1 = new QProgressBar(bar);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    bar->addWidget(positionPanel);
    bar->addWidget(distancePanel);
    // The progress bar takes the remaining width of the status bar.
    bar->addPermanentWidget(ProgressBar1, 1);
}

// --- Files ---------------------------------------------------------------

QString Form_z::chartFile(const QString &name) const
{
    return ProgramFolder::fileIn(m_chartFolder, {name});
}

void Form_z::reportFailedWrite(const QString &name)
{
    MessageBoxes::current().warn(this, Caption, QStringLiteral("号码文件写入失败：") + chartFile(name));
}

void Form_z::reopen(TicketFile &file, const QString &name)
{
    file.close();
    file.open(chartFile(name), PairChart::RecordLength);
}

int Form_z::storedPairCount() const
{
    return intFromText(SettingsStore::get(QStringLiteral("mirel_dlt"), QStringLiteral("Startup"), QStringLiteral("zhs")));
}

std::vector<PairChart::Pair> Form_z::pairRecords()
{
    // Records beyond the end of the file read empty and match no pair: a
    // count stored larger than the list reads no further than the file.
    const qint64 onDisk = QFileInfo(m_pairList.path()).size() / PairChart::RecordLength;
    const qint64 count = std::min<qint64>(m_pairCount, onDisk);
    std::vector<PairChart::Pair> records;
    for (qint64 k = 1; k <= count; ++k)
        records.push_back(PairChart::pairOf(m_pairList.readText(k)));
    return records;
}

// --- Views and progress ----------------------------------------------------

void Form_z::showView(View view)
{
    MSFlexGrid1->setVisible(view == View::Grid);
    List1->setVisible(view == View::List);
    // The chart view shows both the frame and the picture inside it.
    Picture3->setVisible(view == View::Chart);
    Picture5->setVisible(view == View::Chart);
}

ThrottledProgress Form_z::progress(int maximum)
{
    // The bar repaints at once on a change: stepping it row by row would
    // cost more than the rows themselves.
    ThrottledProgress bar(ProgressBar1);
    bar.setMaximum(maximum);
    // Reset to 0 and flushed before the work starts, so the bar shows empty at once.
    bar.setValue(0);
    bar.flush();
    return bar;
}

// --- The state as it stands, the issue lists and the span --------------------

void Form_z::connectStep(QAbstractButton *button, void (Form_z::*step)())
{
    // Every step button reads the state first, so a changed range reaches follow() before the step
    // runs.
    connect(button, &QAbstractButton::clicked, this, [this, step] {
        now();
        (this->*step)();
    });
}

LoadedHistory Form_z::now()
{
    const LoadedHistory state = LoadedHistory::fromState(liveDrawState());
    // Each call builds a fresh LoadedHistory and hands it to the follower, which runs follow()
    // with it.
    m_follower.read(state);
    return state;
}

void Form_z::follow(const LoadedHistory &state)
{
    m_issueLists->follow(state);
    // Start and end go back to the load defaults first. A pick in either issue list then overrides
    // them through readSpan; with no pick, the span returns to the load span.
    m_startRow = backPairLoadStart(state);
    m_endRow = state.range().last;
    using List = IssueListPair::List;
    const std::optional<QString> start = m_issueLists->pickedIssue(List::Start);
    const std::optional<QString> end = m_issueLists->pickedIssue(List::End);
    if (start || end) {
        readSpan(state, start.value_or(QString()), end.value_or(QString()));
    } else {
        m_span = PairChart::SpanAtLoad;
        Label4->setText(QString::number(m_span));
    }
    // The index is rewritten for the new rows before the plot reads it.
    writeIndex(state);
    // The picture is what 4.生成图片 saves, shown or not.
    drawPlot(state);
}

void Form_z::qhxz(const LoadedHistory &state)
{
    // The list pair is given backPairLoadStart and a callback that reads the state.
    m_issueLists.emplace(*Combo1, *Combo2, backPairLoadStart, [this] { now(); });
    m_issueLists->fill(state);
    m_startRow = backPairLoadStart(state);
    m_endRow = state.range().last;
}

void Form_z::pickIssues()
{
    // A pick in either list reads the issues of both, the one the user left
    // as it follows the state.
    const LoadedHistory state = now();
    readSpan(state, Combo1->currentText(), Combo2->currentText());
}

void Form_z::readSpan(const LoadedHistory &state, const QString &startIssue, const QString &endIssue)
{
    const AnalysisRange &range = state.range();
    const auto rowOf = [&](const QString &issue, int row) {
        // An empty issue keeps the row as it was. Otherwise rowOfIssue looks the issue up between
        // the range's first and last rows, with the current row passed along.
        return issue.isEmpty() ? row : PairChart::rowOfIssue(state.table(), range.first, range.last, issue, row);
    };
    m_startRow = rowOf(startIssue, m_startRow);
    m_endRow = rowOf(endIssue, m_endRow);
    // The count is inclusive: start 61 and end 100 give a span of 40.
    m_span = m_endRow - m_startRow + 1;
    Label4->setText(QString::number(m_span));
}

// --- The pair list and its pages -------------------------------------------

void Form_z::buildPairList()
{
    showView(View::Grid);
    m_pairList.create(chartFile(pairListName()), PairChart::RecordLength);
    const AppState &state = liveDrawState();
    // The bar's maximum is BackHigh and it steps with the outer number.
    ThrottledProgress bar = progress(state.BackHigh);
    int written = 0;
    // Only pairs with i < j are written, numbered from record 1. With BackLow 1 and BackHigh 12,
    // the loops write 11 + 10 + … + 1 = 66 records.
    for (int i = state.BackLow; i <= state.BackHigh; ++i) {
        bar.setValue(i);
        for (int j = i + 1; j <= state.BackHigh; ++j)
            m_pairList.writeText(++written, PairChart::pairText(i, j));
    }
    bar.flush();
    // A list that did not reach the disk has no pairs to show or place.
    const bool stored = m_pairList.flush();
    // The count is saved even when it is 0, so showPairList and later runs read no pairs from a
    // list that failed to write.
    m_pairCount = stored ? written : 0;
    SettingsStore::save(QStringLiteral("mirel_dlt"), QStringLiteral("Startup"), QStringLiteral("zhs"),
                        QString::number(m_pairCount));
    if (!stored)
        reportFailedWrite(pairListName());
    showPage();
}

void Form_z::showPairList()
{
    showView(View::Grid);
    reopen(m_pairList, pairListName());
    // Takes the count saved by the last build rather than counting the file's records.
    m_pairCount = storedPairCount();
    showPage();
}

void Form_z::showPage()
{
    // Every build or reopen starts again at page 1, with the page count and the total refreshed.
    m_pages = PairChart::Pages::of(m_pairCount);
    Text38->setText(QStringLiteral("1"));
    Label12->setText(QString::number(m_pages.count) + QStringLiteral("页"));
    Label7->setText(QString::number(m_pairCount));
    Display();
}

void Form_z::Display()
{
    const int shown = int(m_pages.recordsShown(m_pairCount));
    MSFlexGrid1->clear();
    MSFlexGrid1->setCols(2);
    // One header row sits above the shown records, and column 0 numbers each record from the
    // page's first record.
    MSFlexGrid1->setRows(shown + 1);
    MSFlexGrid1->setFixedRows(1);
    MSFlexGrid1->setFixedCols(1);
    MSFlexGrid1->setColumnWidth(1, 4000);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    MSFlexGrid1->setText(0, 0, QStringLiteral("注号"));
    MSFlexGrid1->setText(0, 1, QStringLiteral("投注结果"));
    MSFlexGrid1->setCellAlignment(0, 0, centred);
    MSFlexGrid1->setCellAlignment(0, 1, centred);
    const qint64 first = m_pages.firstRecord();
    for (int n = 1; n <= shown; ++n) {
        const qint64 record = first + n - 1;
        MSFlexGrid1->setText(n, 0, QString::number(record));
        MSFlexGrid1->setCellAlignment(n, 0, centred);
        MSFlexGrid1->setText(n, 1, m_pairList.readText(record));
        MSFlexGrid1->setCellAlignment(n, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void Form_z::previousPage()
{
    m_pages.previous();
    Display();
}

void Form_z::nextPage()
{
    m_pages.next();
    Display();
}

void Form_z::goToPage()
{
    // Nothing changes when the typed page is not accepted.
    if (m_pages.goTo(Text38->text()))
        Display();
}

// --- The position index and the lists ----------------------------------------

void Form_z::placeDraws()
{
    List1->clear();
    // writeIndex places the draws with the current span and returns them for the list text.
    const PairChart::Placement placement = writeIndex(now());
    QStringList lines;
    for (const PairChart::PlacedDraw &draw : placement.draws)
        lines << PairChart::placedLine(draw);
    // The list is shown by the first draw placed; without one the view stays.
    // Shown before it is filled, a long list is laid out when it is next
    // painted, not at once: the plot that follows at opening hides it again.
    if (!placement.draws.empty())
        showView(View::List);
    // The block lines are added after the placed draws, even when no draw was placed.
    List1->addItems(lines + PairChart::blockLines(placement.blockCounts));
}

PairChart::Placement Form_z::writeIndex(const LoadedHistory &state)
{
    // The index is closed before it is created again, and the pair list is reopened to read the
    // records the last build wrote.
    m_index.close();
    reopen(m_pairList, pairListName());
    m_index.create(chartFile(indexName()), PairChart::RecordLength);
    ThrottledProgress bar = progress(m_span);
    // A count of 0 is taken from the settings instead.
    if (m_pairCount == 0)
        m_pairCount = storedPairCount();
    const PairChart::Placement placement =
        PairChart::placeDraws(state.table(), m_startRow, m_endRow, pairRecords());
    int step = 0;
    for (const PairChart::PlacedDraw &draw : placement.draws) {
        bar.setValue(++step);
        // Each draw's position goes to the record numbered by its row, so showDrawInfo and the
        // plot can read the index by row.
        m_index.writeText(draw.row, QString::number(draw.position));
    }
    bar.flush();
    // A failed write is reported, but the placement is still returned for the list.
    if (!m_index.flush())
        reportFailedWrite(indexName());
    return placement;
}

void Form_z::showDrawInfo()
{
    const LoadedHistory state = now();
    showView(View::List);
    List1->clear();
    reopen(m_index, indexName());
    // The span's draws, from its start to its end row; the span of the
    // load, counted 40, lists the 40 draws after its start row.
    QStringList lines;
    // End 100 and span 40 list rows 61 to 100. The lower bound of 1 keeps a span longer than the
    // end row from reading row 0 or below.
    for (int r = std::max(m_endRow - m_span + 1, 1); r <= m_endRow; ++r)
        lines << PairChart::drawInfoLine(state.table(), r, m_index.readText(r));
    List1->addItems(lines);
}

// --- The plot ----------------------------------------------------------------

void Form_z::plot()
{
    const LoadedHistory state = now();
    showView(View::Chart);
    drawPlot(state);
}

void Form_z::drawPlot(const LoadedHistory &state)
{
    // The progress bar repaints during the plot; the chart is painted once, at its end.
    const ChartScene::HeldChanges held(Picture5->scene());
    Picture5->clear();
    Picture5->setForeColor(Qt::black);
    // Falls back to the saved count when none is held yet.
    if (m_pairCount == 0)
        m_pairCount = storedPairCount();
    // The scale depends on the end row, the span and the number of pairs, so a new span or a new
    // list rescales the chart.
    const PairChart::PlotScale scale = PairChart::plotScale(m_endRow, m_span, m_pairCount);
    Picture5->setScale(scale.left, scale.top, scale.right, scale.bottom);
    reopen(m_index, indexName());
    ThrottledProgress bar = progress(m_span);

    // Each row's index record gives its pair position, read as an integer.
    const std::vector<PairChart::Segment> segments = PairChart::plotSegments(
        state.table(), m_startRow, m_endRow, m_span, [this](int row) { return intFromText(m_index.readText(row)); });
    const QColor guide(235, 235, 235), red(255, 0, 0), blue(0, 0, 255);
    int step = 0;
    for (const PairChart::Segment &segment : segments) {
        bar.setValue(++step);
        Picture5->setDrawWidth(1);
        Picture5->setDrawStyle(DrawStyle::Dot);
        // A light dotted guide crosses the whole width at the segment's end position.
        Picture5->line({scale.left, double(segment.to)}, {scale.right, double(segment.to)}, guide).role =
            QStringLiteral("guide");
        Picture5->setDrawWidth(2);
        Picture5->setDrawStyle(DrawStyle::Solid);
        // The red segment, 2 wide, runs from x0 at its start position to row + 1 at its end
        // position.
        Picture5->line({segment.x0, double(segment.from)}, {segment.row + 1.0, double(segment.to)}, red).role =
            QStringLiteral("segment");
        Picture5->setForeColor(Qt::black);
        // The pair names the segment's end.
        DrawItem &pair = Picture5->text({segment.x0 + 1.5, double(segment.to)},
                                        QString::number(segment.first) + u' ' + QString::number(segment.second));
        pair.role = QStringLiteral("pair");
        // The label is written 1.5 units to the right of the start but keeps the segment's end as
        // its anchor point.
        pair.point = QPointF(segment.row + 1.0, double(segment.to));
        Picture5->setDrawWidth(1);
        Picture5->setFillSolid(true);
        Picture5->setFillColor(blue);
        // A solid blue dot of radius 0.1 marks each segment's start; solid fill is turned off
        // again before the next guide line.
        Picture5->circle({segment.x0, double(segment.from)}, 0.1, blue).role = QStringLiteral("point");
        Picture5->setFillSolid(false);
    }
    bar.flush();
}

// --- The saved picture ---------------------------------------------------------

void Form_z::savePicture()
{
    const QString path = chartFile(PictureName);
    // After a save the file is opened for viewing; on failure, a warning names the path.
    if (Picture5->saveBitmap(path))
        ProgramStarter::showFile(this, path);
    else
        MessageBoxes::current().warn(this, Caption, TextReport::cannotWriteMessage(path));
}

void Form_z::openPicture()
{
    const QString path = chartFile(PictureName);
    // With no saved picture, the click does nothing.
    if (QFileInfo::exists(path))
        ProgramStarter::showFile(this, path);
}

// --- Mouse tools ---------------------------------------------------------------

void Form_z::toolClicked(int button)
{
    const ChartTools::Effects effects = m_tools.click(button);
    // Checks the pressed toggle and clears the others.
    for (int b = ChartTools::FirstToggle; b <= ChartTools::LastToggle; ++b)
        if (auto *shown = Toolbar1->findChild<QToolButton *>(QStringLiteral("Toolbar1_%1").arg(b)))
            shown->setChecked(b == m_tools.pressedButton());
    apply(effects);
}

void Form_z::picturePressed(QPointF point, Qt::MouseButton button)
{
    // The pixel grabbed with the left button anchors the pan drag in pictureMoved.
    if (button == Qt::LeftButton)
        m_grabbed = Picture5->toPixel(point);
    apply(m_tools.press(point, button == Qt::LeftButton));
}

void Form_z::pictureMoved(QPointF point, Qt::MouseButtons buttons)
{
    const bool leftHeld = buttons & Qt::LeftButton;
    if (m_tools.tool() == ChartTools::Pan && leftHeld) {
        // While the pan tool is active and the left button is held, the picture moves by the drag
        // from the grabbed pixel, placed by pannedPlace against the frame's size.
        const QPointF place = pannedPlace(Picture5->pos(), m_grabbed, Picture5->toPixel(point),
                                          QSizeF(Picture5->size()), QSizeF(Picture3->size()));
        Picture5->move(place.toPoint());
    }
    apply(m_tools.move(point, leftHeld));
}

void Form_z::pictureReleased(QPointF point, Qt::MouseButton button)
{
    apply(m_tools.release(point, button == Qt::LeftButton));
}

void Form_z::apply(const ChartTools::Effects &effects)
{
    // The panels and marks refresh on every event. The design size is restored before any zoom in
    // the same effects, and a redraw runs the whole plot step, which also shows the chart.
    positionPanel->setText(m_tools.positionText());
    distancePanel->setText(m_tools.distanceText());
    switch (effects.pointer) {
    case ChartTools::Pointer::Normal:
        Picture5->unsetCursor();
        break;
    case ChartTools::Pointer::Move:
        Picture5->setCursor(Qt::SizeAllCursor);
        break;
    case ChartTools::Pointer::Icon:
        Picture5->setCursor(Qt::CrossCursor);
        break;
    case ChartTools::Pointer::Unchanged:
        break;
    }
    showMarks();
    if (effects.designSize) {
        // The level returns to 0, so the next zoom starts from the 1.5 step.
        m_zoomLevel = 0;
        Picture5->setGeometry(0, 0, Twips::toPixels(BackPairDesignWidth), Twips::toPixels(BackPairDesignHeight));
    }
    if (effects.zoom)
        zoom(effects.zoom);
    if (effects.redraw)
        plot();
    if (effects.showInfo)
        infoWindow(true);
    if (effects.listBand)
        showdata();
}

void Form_z::showMarks()
{
    ChartScene &scene = Picture5->scene();
    auto copy = [&scene](const QString &name, const ChartTools::Mark &mark) {
        OverlayMark &shown = scene.mark(name);
        shown.from = mark.from;
        shown.to = mark.to;
        shown.visible = mark.visible;
    };
    copy(QStringLiteral("Line1"), m_tools.line1());
    copy(QStringLiteral("Line2"), m_tools.line2());
    copy(QStringLiteral("Shape1_0"), m_tools.circle(0));
    copy(QStringLiteral("Shape1_1"), m_tools.circle(1));
    scene.notifyChanged();
}

void Form_z::zoom(int step)
{
    // Zooming enlarges the picture in its frame; the scale stays, so the
    // chart shows larger and the pan tool moves over it.
    m_zoomLevel = std::clamp(m_zoomLevel + step, 0, MaxZoomLevel);
    const double factor = std::pow(ZoomFactor, m_zoomLevel);
    const QSize size(int(std::lround(Picture3->width() * factor)), int(std::lround(Picture3->height() * factor)));
    // With no drag passed, pannedPlace fits the current position to the new size within the frame.
    const QPointF place = pannedPlace(Picture5->pos(), {}, {}, QSizeF(size), QSizeF(Picture3->size()));
    Picture5->setGeometry(QRect(place.toPoint(), size));
}

// --- The list window ------------------------------------------------------------

FrmInfo *Form_z::infoWindow(bool show)
{
    WindowRegistry &registry = WindowRegistry::instance();
    QWidget *window = registry.load(QStringLiteral("FrmInfo"));
    // The window is shown only on request and only when hidden. The cast gives null when the
    // loaded window is not an FrmInfo.
    if (show && window && !window->isVisible())
        registry.show(QStringLiteral("FrmInfo"));
    return qobject_cast<FrmInfo *>(window);
}

void Form_z::showdata()
{
    FrmInfo *info = infoWindow(false);
    // The band runs between the press point's y and the band end's y, bounded by the pair count.
    // Each record number in it is read from the reopened pair list.
    const PairChart::Band band = PairChart::bandRecords(m_tools.pressPoint().y(), m_tools.bandEnd().y(), m_pairCount);
    reopen(m_pairList, pairListName());
    QStringList lines;
    for (int record : band.records)
        lines << m_pairList.readText(record);
    // The lines are dropped when the info window could not be loaded.
    if (info)
        info->showList(lines, band.steps);
}
