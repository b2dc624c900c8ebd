/*
 * A window for managing the draw history. Nine boxes show the newest draw, a two-column grid lists
 * the analysed range, and two lists pick the range's first and last issue. It can also reload or
 * import a history file, open the data file for editing and fetch a new history online. Each load
 * goes through HistoryLoader::apply, which writes the shared appState(), then showLoaded, which
 * fills the boxes and captions; sjlb rebuilds the grid from the range in appState. The
 * Downloader's signals write the progress log, and a finished download reloads the file and the
 * grid.
 */
#include "history/Form19.h"

#include "common/DrawText.h"
#include "common/NumberText.h"
#include "platform/BuildInfo.h"
#include "platform/Downloader.h"
#include "platform/Dialogs.h"
#include "platform/DropDownList.h"
#include "platform/FlexGrid.h"
#include "platform/MakerSite.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramStarter.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/WebPage.h"
#include "platform/WidgetColours.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Takes the palette by value and returns the changed copy, so the widget's own palette changes
// only when the result is set on it.
QPalette coloured(QPalette palette, QPalette::ColorRole role, const QColor &color)
{
    palette.setColor(role, color);
    return palette;
}

// A download's byte count in the log's short form.
QString downloadSize(qint64 bytes)
{
    // Byte counts above INT32_MAX are clamped, so SizeText's qint32 parameter never receives a
    // wrapped, negative value.
    return Form19::SizeText(qint32(std::min<qint64>(bytes, INT32_MAX)));
}

// The object name is set so that the button can be found by name.
QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

}

Form19::Form19(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setBackColour(*this, Qt::black);
    resize(Twips::toPixels(9915), Twips::toPixels(6585));

    // Left: the latest draw, the line-count box and the history grid.
    auto *left = new QFrame(this);
    setBackColour(*left, palette().color(QPalette::Button));
    auto *latest = new QHBoxLayout;
    latest->setSpacing(2);
    // Widths are in twips and become pixels through Twips::toPixels. The first two boxes are wider
    // and use the larger font.
    const int widths[9] = {735, 615, 375, 375, 375, 375, 375, 375, 375};
    for (int i = 0; i < 9; ++i) {
        auto *box = new TextBox(left);
        box->setObjectName(QStringLiteral("Text5_%1").arg(i));
        box->setFixedWidth(Twips::toPixels(widths[i]));
        box->setAlignment(Qt::AlignCenter);
        box->setFont(songtiFont(i < 2 ? 12 : 10.5, true));
        QPalette p = box->palette();
        if (i < 2) {
            p.setColor(QPalette::Base, Qt::red);
            p.setColor(QPalette::Text, Qt::white);
        } else if (i == 7) {
            p.setColor(QPalette::Base, p.color(QPalette::Highlight));
            p.setColor(QPalette::Text, p.color(QPalette::HighlightedText));
        } else if (i == 8) {
            p.setColor(QPalette::Base, Qt::blue);
            p.setColor(QPalette::Text, Qt::white);
        }
        box->setPalette(p);
        latest->addWidget(box);
        m_text5[size_t(i)] = box;
    }
    m_text1 = new TextBox(QStringLiteral("500"), left);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setFixedWidth(Twips::toPixels(735));
    latest->addWidget(m_text1);
    latest->addStretch();

    m_grid = new FlexGrid(left);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    // The loader's line buffer; it lies behind the grid and is never shown.
    m_list1 = new QListWidget(left);
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->hide();

    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->addLayout(latest);
    leftLayout->addWidget(m_grid, 1);

    // Right: the range, reload and import, and the online update.
    auto *right = new QFrame(this);
    setBackColour(*right, palette().color(QPalette::ToolTipBase));
    // Both range lists are built alike: typeable, with no entries added from typing, and with red
    // text.
    auto makeList = [right](const QString &name) {
        auto *list = new DropDownList(right);
        list->setObjectName(name);
        makeTypeable(*list);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setFont(songtiFont(10.5, true));
        list->setPalette(coloured(list->palette(), QPalette::Text, Qt::red));
        return list;
    };
    m_combo1 = makeList(QStringLiteral("Combo1"));
    m_combo2 = makeList(QStringLiteral("Combo2"));
    auto *joint = new QFrame(right);
    joint->setFrameShape(QFrame::HLine);
    joint->setFixedWidth(Twips::toPixels(240));
    auto *range = new QHBoxLayout;
    range->addWidget(m_combo1);
    range->addWidget(joint);
    range->addWidget(m_combo2);

    QPushButton *modify = button(QStringLiteral("modifydata"), QStringLiteral("修改数据"), right);
    QPushButton *import = button(QStringLiteral("daoru"), QStringLiteral("导入数据"), right);
    import->setToolTip(QStringLiteral("从文本文件导入"));
    QPushButton *reload = button(QStringLiteral("刷新"), QStringLiteral("刷新"), right);
    auto *files = new QHBoxLayout;
    files->addWidget(modify);
    files->addWidget(import);

    m_lblProg = new QLabel(right);
    m_lblProg->setObjectName(QStringLiteral("lblProg"));
    m_cmdBegin = button(QStringLiteral("cmdBegin"), QStringLiteral("开始在线更新数据"), right);
    m_cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("取消更新"), right);
    m_lstOut = new QListWidget(right);
    m_lstOut->setObjectName(QStringLiteral("lstOut"));
    auto *update = new QHBoxLayout;
    update->addWidget(m_cmdBegin);
    update->addWidget(m_cmdCancel);

    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->addLayout(range);
    rightLayout->addLayout(files);
    rightLayout->addWidget(reload);
    rightLayout->addSpacing(Twips::toPixels(240));
    rightLayout->addWidget(m_lblProg);
    rightLayout->addLayout(update);
    rightLayout->addWidget(m_lstOut, 1);

    auto *menu = new QMenuBar(this);
    // The menu keeps the usual colours on the black window.
    QPalette menuColours = menu->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        menuColours.setColor(role, QApplication::palette().color(role));
    menu->setPalette(menuColours);
    menu->setAutoFillBackground(true);
    QAction *results = menu->addAction(QStringLiteral("Quenvar网开奖数据"));
    results->setObjectName(QStringLiteral("Quenvar网开奖数据"));
    connect(results, &QAction::triggered, this,
            [this] { OpenWebPage(this, MakerSite::url(MakerSite::resultsPagePath)); });

    auto *layout = new QHBoxLayout(this);
    layout->setMenuBar(menu);
    // The left part gets three shares of the width and the right part two.
    layout->addWidget(left, 3);
    layout->addWidget(right, 2);

    // One handler serves both ends of the range, through a pointer to the AppState field it
    // writes.
    connect(m_combo1, &QComboBox::activated, this, [this] { pickRangeEnd(m_combo1, &AppState::RangeFirst); });
    connect(m_combo2, &QComboBox::activated, this, [this] { pickRangeEnd(m_combo2, &AppState::RangeLast); });
    connect(reload, &QPushButton::clicked, this, &Form19::refresh);
    connect(import, &QPushButton::clicked, this, &Form19::importDraws);
    connect(modify, &QPushButton::clicked, this, &Form19::modifyData);

    m_dl = new Downloader(this);
    m_dl->setObjectName(QStringLiteral("DL"));
    connectDownload();
    connect(m_cmdBegin, &QPushButton::clicked, this, &Form19::beginUpdate);
    // Cancelling goes straight to the downloader, without passing through this window.
    connect(m_cmdCancel, &QPushButton::clicked, m_dl, &Downloader::CancelDownload);
}

void Form19::beginUpdate()
{
    // The source address and the target folder are set before the download starts.
    m_dl->DownloadUrl = MakerSite::url(MakerSite::historyPath);
    m_dl->DownloadFolder = ProgramFolder::file({QStringLiteral("temp")});
    WriteLog(QString::fromUtf8(BuildInfo::appTitle) + QStringLiteral("版数据文件") + QStringLiteral("下载"));
    m_dl->StartDownload();
}

void Form19::connectDownload()
{
    connect(m_dl, &Downloader::DownloadStarted, this, [this] { WriteLog(QStringLiteral("开始下载")); });
    connect(m_dl, &Downloader::DownloadConnected, this, [this] { WriteLog(QStringLiteral("连接成功")); });
    // The log shows the short size followed by the exact byte count, for example "1.5M (1572864
    // bytes)".
    connect(m_dl, &Downloader::DownloadSize, this, [this](qint64 bytes) {
        WriteLog(QStringLiteral("文件大小为") + downloadSize(bytes) + QStringLiteral(" (")
                 + QString::number(bytes) + QStringLiteral(" bytes)"));
    });
    connect(m_dl, &Downloader::DownloadCancelled, this, [this] { WriteLog(QStringLiteral("取消下载")); });
    connect(m_dl, &Downloader::DownloadProgress, this, [this](double fraction, qint64 received, qint64 total) {
        // If the total is not known (0 or less), the bytes received so far stand in for the size.
        m_lblProg->setText(QString::number(qRound(fraction * 100)) + QStringLiteral("% of ")
                           + downloadSize(total > 0 ? total : received));
    });
    connect(m_dl, &Downloader::DownloadComplete, this, [this](qint64 bytes) {
        m_cmdCancel->setEnabled(false);
        // A download that brought no bytes only disables cancelling; the history and the grid stay
        // as they were.
        if (bytes <= 0)
            return;
        WriteLog(QStringLiteral("完成") + downloadSize(bytes));
        // The new file is read first, so that sjlb lists the range that the reload has just set.
        loaddata();
        sjlb();
    });
    // The history file in use stays as it was; the log says why.
    connect(m_dl, &Downloader::DownloadFailed, this, [this](int code) {
        const QString text = Downloader::failureText(code);
        if (!text.isEmpty())
            WriteLog(text);
    });
}

void Form19::load()
{
    // Only the first six of the nine boxes are cleared here.
    for (int i = 0; i <= 5; ++i)
        m_text5[size_t(i)]->clear();
    // The order matters: loaddata sets the range that sjlb shows and that qhxz puts into the two
    // lists.
    loaddata();
    sjlb();
    qhxz();
}

void Form19::loaddata()
{
    // The text of m_text1 goes to the reader with the path.
    HistoryLoader::Loaded loaded =
        HistoryLoader::readHistoryFile(HistoryLoader::historyFilePath(), m_text1->text());
    // The lines the reader kept replace the contents of the hidden list.
    m_list1->clear();
    m_list1->addItems(loaded.keptLines);
    showLoaded(HistoryLoader::apply(appState(), std::move(loaded), HistoryLoader::BlanksAfterLoad));
}

void Form19::showLoaded(const HistoryLoader::Shown &shown)
{
    for (size_t i = 0; i < m_text5.size(); ++i)
        m_text5[i]->setText(shown.latestDraw.value(qsizetype(i)));
    setWindowTitle(shown.managerCaption);
    // The main window's title changes only if that window is already loaded.
    if (QWidget *main = WindowRegistry::instance().loaded(QStringLiteral("Form1")))
        main->setWindowTitle(shown.mainCaption);
}

void Form19::sjlb()
{
    const AppState &state = appState();
    m_grid->clear();
    m_grid->setScrollBars(FlexGrid::ScrollBars::Both);
    m_grid->setCols(2);
    // A range whose start lies after its end shows the header alone.
    m_grid->setRows(std::max(state.RangeLast - state.RangeFirst + 2, 1));
    m_grid->setColumnWidth(0, 1000);
    m_grid->setColumnWidth(1, 3000);
    m_grid->setText(0, 0, QStringLiteral("期数"));
    m_grid->setText(0, 1, QStringLiteral("开奖号码"));
    for (int col = 0; col < 2; ++col)
        m_grid->setCellAlignment(0, col, Qt::AlignHCenter | Qt::AlignTop);
    for (int row = state.RangeFirst; row <= state.RangeLast; ++row) {
        const int gridRow = row - state.RangeFirst + 1;
        m_grid->setText(gridRow, 0, state.issueText(row));
        m_grid->setText(gridRow, 1, drawText(state.DrawTable.draw(row), DrawTextEnd::NoBlank));
    }
}

void Form19::qhxz()
{
    AppState &state = appState();
    for (int row = state.RangeFirst; row <= state.RangeLast; ++row) {
        // Every issue in the range is added to both lists, in row order.
        m_combo1->addItem(state.issueText(row));
        m_combo2->addItem(state.issueText(row));
    }
    m_combo1->showText(state.issueText(1));
    // The range starts at the last row that carries the issue of row 1.
    const double first = numberFromText(m_combo1->currentText());
    const int last = state.RangeLast;
    for (int row = state.RangeFirst; row <= last; ++row)
        if (first == state.DrawTable.value(row, HistoryTable::IssueColumn))
            state.RangeFirst = row;
    m_combo2->showText(state.issueText(state.RangeLast));
}

void Form19::pickRangeEnd(DropDownList *list, int AppState::*end)
{
    AppState &state = appState();
    const QString picked = list->currentText();
    // The picked text is matched against every history row, not only the rows in the range, and
    // the first match wins.
    for (int row = 1; row <= state.DrawCount; ++row) {
        if (state.issueText(row) == picked) {
            state.*end = row;
            break;
        }
    }
    // If no row matches the typed text, the end keeps its old row, and the list shows that row's
    // issue again.
    list->showText(state.issueText(state.*end));
    sjlb();
}

void Form19::refresh()
{
    loaddata();
    // The boxes that showLoaded has just filled are emptied again, so after a reload only the grid
    // and the captions show the new data.
    for (QLineEdit *box : m_text5)
        box->clear();
    sjlb();
}

void Form19::importDraws()
{
    const QString path = Dialogs::openFileName(
        this, {QStringLiteral("Quenvar数据导入,只能从文本文件导入。例如： 2005001 1 2 3 4 5 6 7 中间只能有一个空格"),
               QStringLiteral("All Files(*.txt)|*.txt"), QString()});
    // An empty path, as when the dialog is cancelled, leaves the history untouched.
    if (path.isEmpty())
        return;
    showLoaded(HistoryLoader::apply(appState(), HistoryLoader::readImportFile(path), HistoryLoader::BlanksAfterImport));
}

void Form19::modifyData()
{
    // Handed to the desktop as a file, never through a command line.
    ProgramStarter::current().openFile(ProgramFolder::file({QStringLiteral("temp"), QStringLiteral("data_dlt.txt")}));
}

void Form19::WriteLog(const QString &text)
{
    m_lstOut->addItem(QStringLiteral("> ") + text);
    // The list scrolls to the entry just added, so the newest message stays in view.
    m_lstOut->scrollToItem(m_lstOut->item(m_lstOut->count() - 1));
}

QString Form19::SizeText(qint32 bytes)
{
    // The fraction is rounded to one place and ".0" dropped: 5M, 1.5M.
    const auto fraction = [](double value) {
        // Any ".0" is removed, so "5.0" becomes "5" and "1.5" stays as it is.
        return QString::number(value, 'f', 1).remove(QStringLiteral(".0"));
    };
    if (bytes < 1024)
        return QString::number(bytes) + u'b';
    // Kilobytes are whole numbers by integer division: 1500 bytes give "1k".
    if (bytes < 1048576)
        return QString::number(bytes / 1024) + u'k';
    // Whole kilobytes are divided by 1024.0: 1572864 bytes give 1536k, that is "1.5M".
    if (bytes < 536870912)
        return fraction((bytes / 1024) / 1024.0) + u'M';
    // Sizes from 512 MiB upward are shown in G from whole megabytes. For example, 600000000 bytes
    // are 572 whole megabytes, 572 / 1024 is 0.56, and the text is "0.6G".
    return fraction((bytes / 1048576) / 1024.0) + u'G';
}
