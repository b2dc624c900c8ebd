/*
 * Builds the main window and runs the program's start-up and exit. The two tool bars come from the
 * button tables below: a button with a window name calls WindowRegistry::show with that name when
 * clicked. The status strip holds the logo, the ticker and the clock, and the menu holds quit,
 * upgrade, site and about. load() must run after construction; it fills AppState, clears leftover
 * work files, starts the ticker and the downloads, reads the parameters and the history, and only
 * then starts Timer1 (clock) and Timer2 (ticker refresh). Closing unloads the listed windows in a
 * fixed order and quits the application.
 */
#include "shell/Form1.h"

#include "history/AppState.h"
#include "history/Form19.h"
#include "platform/BuildInfo.h"
#include "platform/ConnectionCheck.h"
#include "platform/MakerSite.h"
#include "platform/MsgScroller.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "platform/Twips.h"
#include "platform/WebPage.h"
#include "platform/WidgetColours.h"
#include "shell/ParameterRows.h"
#include "shell/StartupDownloads.h"
#include "shell/TickerFeed.h"
#include "shell/VersionCheck.h"
#include "workbench/TicketSheets.h"
#include "workbench/WorkbenchState.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMovie>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Caption colours used by the button tables; an entry with QColor() keeps the control's own
// colour.
const QColor DarkRed(192, 0, 0);
const QColor Brown(192, 64, 0);
const QColor Blue(0, 0, 255);

// One tool button: object name, caption, caption colour, and the registry name of the window it
// shows.
struct ToolButton
{
    const char *name;
    const char *caption;
    QColor color;      // invalid: the control's own
    const char *shows; // empty: the button does nothing
    bool hidden = false;
};

// Top tool bar, left to right.
const ToolButton TopButtons[] = {
    {"数据管理", "数据管理", DarkRed, "Form19"},
    {"Plorix曲线", "PlorixK线", DarkRed, "Form25"},
    {"Plorix评级", "Plorix评分", DarkRed, "Form7"},
    {"Plorix生克", "Plorix生克", DarkRed, "Form5"},
    {"红球11区间", "Plorix11区间", Brown, "Form34"},
    {"Plorix组号", "Plorix缩水", QColor(), "Form33"},
    {"蓝球分布图", "生肖号码分布图", Blue, "Form11"},
    {"生肖号码全息图", "生肖号码全息图", Blue, "Form_z"},
    {"生肖K线", "生肖K线", Brown, "Form8"},
    {"Plorix杀码", "Plorix公式", Brown, ""},
    {"TolvekCoolButton1", "Plorix排序", Brown, "", true},
};

// Bottom tool bar, left to right.
const ToolButton BottomButtons[] = {
    {"点状图", "分布图", DarkRed, "Form27"},
    {"冷热分析", "冷温热", DarkRed, "Form23"},
    {"余数分析", "余数", DarkRed, "Form17"},
    {"最值分析", "跨度", DarkRed, "Form13"},
    {"周期分析", "遗漏", DarkRed, "form4"},
    {"重号分析", "重号", DarkRed, "Form15"},
    {"连号分析", "连号", DarkRed, "Form16"},
    {"奇偶分析", "奇偶", DarkRed, "Form18"},
    {"区间分析", "区间", DarkRed, "Form9"},
    {"和值分析", "和值", DarkRed, "Form21"},
    {"AC值分析", "AC值", DarkRed, "Form6"},
    {"同尾分析", "尾数", DarkRed, "Form24"},
    {"大小号分析", "大小", DarkRed, "Form26"},
    {"位差走势", "邻位差", DarkRed, "Form28"},
    {"质数", "质合", DarkRed, "Form10"},
    {"e201", "201(阵容)", Blue, "Form2"},
    {"间隔", "间隔", DarkRed, "Form3"},
};

// Builds a fixed tool bar with one button per entry, in table order, each with the given font and,
// when valid, its ButtonText colour.
template<size_t N>
QToolBar *toolBar(const QString &name, const ToolButton (&buttons)[N], const QFont &font, QWidget *parent)
{
    auto *bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setMovable(false);
    for (const ToolButton &entry : buttons) {
        auto *button = new QToolButton(bar);
        button->setObjectName(QString::fromUtf8(entry.name));
        button->setText(QString::fromUtf8(entry.caption));
        button->setFont(font);
        if (entry.color.isValid()) {
            QPalette palette = button->palette();
            palette.setColor(QPalette::ButtonText, entry.color);
            button->setPalette(palette);
        }
        const QString window = QString::fromUtf8(entry.shows);
        if (!window.isEmpty())
            QObject::connect(button, &QToolButton::clicked, bar, [window] { WindowRegistry::instance().show(window); });
        // A widget put on a tool bar is hidden through the action addWidget returns, not through
        // the widget; a hidden entry keeps its place in the bar.
        bar->addWidget(button)->setVisible(!entry.hidden);
    }
    return bar;
}

// Takes the locale's long time format without its time-zone field. Each run of "t" with no letter
// or apostrophe right beside it is removed, together with the blanks around it, and the rest is
// trimmed; "HH:mm:ss t" becomes "HH:mm:ss".
QString timeFormatWithoutZone(const QLocale &locale)
{
    // Static, so the pattern is compiled once for all clock ticks.
    static const QRegularExpression zone(QStringLiteral("\\s*(?<![A-Za-z'])t+(?![A-Za-z'])\\s*"));
    return locale.timeFormat(QLocale::LongFormat).replace(zone, QStringLiteral(" ")).trimmed();
}

}

Form1::Form1(QWidget *parent) : QMainWindow(parent)
{
    // The sizes are given in twips and turned into pixels.
    resize(Twips::toPixels(15345), Twips::toPixels(8760));

    // The top bar is kept in a member because load() sets its minimum height later.
    m_toolbar2 = toolBar(QStringLiteral("Toolbar2"), TopButtons, songtiFont(10.5, true), this);
    addToolBar(Qt::TopToolBarArea, m_toolbar2);
    // The bottom bar is not a main-window tool bar. It goes into the central layout, so it sits
    // between the client area and the status strip.
    QToolBar *bottom = toolBar(QStringLiteral("Toolbar1"), BottomButtons, songtiFont(9, true), this);
    bottom->setFixedHeight(Twips::toPixels(525));

    // The client area with the bottom tool bar and the status strip below it.
    auto *central = new QWidget(this);
    auto *client = new QWidget(central);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Stretch 1 gives the client area all spare height; the bar and the strip keep their own
    // heights.
    layout->addWidget(client, 1);
    layout->addWidget(bottom);
    layout->addWidget(buildStatusStrip());
    setCentralWidget(central);
    buildMenu();

    // Both timers are created stopped; load() starts them as its last step.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, &Form1::clockTick);
    m_downloads = new StartupDownloads(this);
    // The default reader. It passes m_tickerErrorShown, so across all reads of the run the error
    // box appears at most once; setTickerReader can replace it.
    m_readTicker = [this](const QString &key) {
        TickerFeed::ReadTickerFile(*m_ticker, key, this, &m_tickerErrorShown);
    };

    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(1000);
    connect(m_timer2, &QTimer::timeout, this, &Form1::tickerRefreshTick);
}

QWidget *Form1::buildStatusStrip()
{
    // A fixed-height strip holding logo, ticker and clock from left to right; the constructor
    // places it below the bottom bar.
    auto *strip = new QToolBar(this);
    strip->setObjectName(QStringLiteral("Toolbar3"));
    strip->setMovable(false);
    strip->setFixedHeight(Twips::toPixels(525));

    m_logo = new QLabel(strip);
    m_logo->setObjectName(QStringLiteral("AniGif1"));
    m_logo->setFixedWidth(Twips::toPixels(1455));
    m_logo->setAlignment(Qt::AlignCenter);
    strip->addWidget(m_logo);

    auto *tickerBox = new QFrame(strip);
    tickerBox->setFixedWidth(Twips::toPixels(6975));
    // The ticker is centred in a frame that is 360 twips wider than itself (6975 against 6615).
    m_ticker = new MsgScroller(tickerBox);
    m_ticker->setObjectName(QStringLiteral("MsgScroller1"));
    m_ticker->setFixedSize(Twips::toPixels(6615), Twips::toPixels(495));
    m_ticker->setBackColor(m_ticker->palette().color(QPalette::Shadow));
    m_ticker->setForeColor(QColor(0xFF, 0xE0, 0xC0));
    m_ticker->setFont(songtiFont(10.5, true));
    m_ticker->setScrollSpeed(10);
    auto *tickerLayout = new QHBoxLayout(tickerBox);
    tickerLayout->setContentsMargins(0, 0, 0, 0);
    tickerLayout->addWidget(m_ticker, 0, Qt::AlignCenter);
    strip->addWidget(tickerBox);

    auto *clockFrame = new QFrame(strip);
    clockFrame->setFixedWidth(Twips::toPixels(3975));
    clockFrame->setFrameShape(QFrame::StyledPanel);
    m_clock = new QLabel(clockFrame);
    m_clock->setObjectName(QStringLiteral("Label4"));
    m_clock->setFont(songtiFont(10.5, true));
    // A tool bar's children take its button colours unless told otherwise.
    m_clock->setBackgroundRole(QPalette::Window);
    m_clock->setForegroundRole(QPalette::WindowText);
    // The clock's background takes its palette's ButtonText colour and its text is white.
    setBackColour(*m_clock, m_clock->palette().color(QPalette::ButtonText));
    setForeColour(*m_clock, Qt::white);
    auto *clockLayout = new QHBoxLayout(clockFrame);
    clockLayout->setContentsMargins(2, 2, 2, 2);
    clockLayout->addWidget(m_clock);
    strip->addWidget(clockFrame);
    return strip;
}

void Form1::buildMenu()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("文件&F"));
    QAction *quit = file->addAction(QStringLiteral("退出&Q"));
    quit->setObjectName(QStringLiteral("quit"));
    // Quit closes the window, so it goes through closeEvent and its unloading.
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QAction *upgrade = menuBar()->addAction(QStringLiteral("在线升级"));
    upgrade->setObjectName(QStringLiteral("zxsj"));
    // Starts the updater straight away, with no version check; whether it started is not looked
    // at.
    connect(upgrade, &QAction::triggered, this, [] { VersionCheck::startUpdater(); });
    QAction *site = menuBar()->addAction(QStringLiteral("Quenvar网"));
    site->setObjectName(QStringLiteral("fwwz"));
    connect(site, &QAction::triggered, this, [this] { OpenWebPage(this, MakerSite::homePage()); });
    QAction *about = menuBar()->addAction(QStringLiteral("关于Quenvar"));
    about->setObjectName(QStringLiteral("关于"));
    connect(about, &QAction::triggered, this, [] { WindowRegistry::instance().show(QStringLiteral("frmAbout")); });
}

void Form1::load()
{
    // Cleared so the first Timer2 tick reads the ticker file again.
    m_tickerRefreshed = false;
    AppState &state = appState();
    // For example 1, 2 and 0 from BuildInfo give "1.2.0". The same text is then saved to the
    // settings.
    state.VersionText = QStringLiteral("%1.%2.%3")
                            .arg(BuildInfo::versionMajor)
                            .arg(BuildInfo::versionMinor)
                            .arg(BuildInfo::versionPatch);

    auto *movie = new QMovie(ProgramFolder::file({QStringLiteral("picture"), QStringLiteral("qvnr.gif")}),
                             QByteArray(), m_logo);
    // A missing or unreadable picture leaves the label empty; the movie is owned by the logo only
    // when it is used.
    if (movie->isValid()) {
        m_logo->setMovie(movie);
        movie->start();
    } else {
        delete movie;
    }

    const QString app = QStringLiteral("qvnr_dlt");
    const QString section = QStringLiteral("Startup");
    // The program folder is saved, and WorkPath is read back from that same entry.
    SettingsStore::save(app, section, QStringLiteral("path"), ProgramFolder::root());
    SettingsStore::save(app, section, QStringLiteral("ver"), state.VersionText);
    state.WorkPath = SettingsStore::get(app, section, QStringLiteral("path"));
    // Cleared at the start rather than when the workbench opens: only a run
    // that ended mid-export, mid-generation or mid-filter leaves such a file,
    // the next run is the first to see it, and none of this run can be under
    // way yet.
    TicketSheets::removeUnfinishedWorkbooks();
    WorkbenchState::removeUnfinishedWorkFiles();

    // The built-in message under "0" is shown before anything else. The downloads run only when
    // online; start() itself also needs a server.
    TickerFeed::startTicker(*m_ticker);
    if (ConnectionCheck::isOnline())
        m_downloads->start();
    // The read ends with a Scroll, which pauses the ticker; this one runs it.
    readTicker(QStringLiteral("1"));
    m_ticker->Scroll();

    ParameterRows::readDatabase(state);

    // Set only here, after the start-up has filled the window.
    m_toolbar2->setMinimumHeight(Twips::toPixels(300));

    // The first reference loads the manager hidden, and its load already
    // reads the history; the history is then read once more.
    if (auto *manager = qobject_cast<Form19 *>(WindowRegistry::instance().load(QStringLiteral("Form19"))))
        manager->loaddata();

    // The timers start last, so their first ticks come after every start-up step has run.
    m_timer1->start();
    m_timer2->start();
}

void Form1::setTickerReader(std::function<void(const QString &key)> reader)
{
    m_readTicker = std::move(reader);
}

void Form1::readTicker(const QString &key)
{
    // With no reader set, a read does nothing.
    if (m_readTicker)
        m_readTicker(key);
}

void Form1::clockTick()
{
    // Uses the default locale at each tick, so a locale change shows at the next second.
    m_clock->setText(clockText(QDateTime::currentDateTime(), QLocale()));
}

QString Form1::clockText(const QDateTime &now, const QLocale &locale)
{
    // dayOfWeek() counts from Monday whatever the locale's first day is.
    return locale.toString(now.date(), QLocale::ShortFormat) + u' '
        + locale.dayName(now.date().dayOfWeek(), QLocale::LongFormat) + u' '
        + locale.toString(now.time(), timeFormatWithoutZone(locale));
}

void Form1::tickerRefreshTick()
{
    // Each read ends with a Scroll; the second Scroll leaves the ticker
    // running or paused as it was.
    if (!m_tickerRefreshed) {
        readTicker(QStringLiteral("2"));
        m_ticker->Scroll();
    }
    m_tickerRefreshed = true;
    // The count includes the first tick. With the 1000 ms interval, the file is read on tick 1 and
    // then on ticks 30, 60 and so on.
    if (++m_tickerTicks == 30) {
        readTicker(QStringLiteral("2"));
        m_ticker->Scroll();
        m_tickerTicks = 0;
    }
}

// Built once on first use; the same list is returned on every call.
const QStringList &Form1::exitUnloadOrder()
{
    // The main window itself heads the list but is already unloading.
    static const QStringList names{
        "Form2",  "Form3",  "form4",  "Form5",  "Form6",  "Form7",        "Form9",  "Form10",    "Form11",
        "Form13", "Form15", "Form16", "Form17", "Form18", "Form19",       "Form21", "Form23",    "Form24",
        "Form25", "Form26", "Form27", "Form28", "xsgl",   "Form33",       "Form34", "frmDocPreview", "wsgl",
        "Form_xh", "Form_zjcx", "fzgl", "xzdm", "frmAbout"};
    return names;
}

void Form1::closeEvent(QCloseEvent *event)
{
    WindowRegistry &registry = WindowRegistry::instance();
    // Each name is unloaded in list order before the event is accepted.
    for (const QString &name : exitUnloadOrder())
        registry.unload(name);
    event->accept();
    // Quits the whole application, so windows missing from the list end with it.
    QCoreApplication::quit();
}
