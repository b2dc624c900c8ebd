// The K-line window's menus: the list menus, the picks and their file, the
// help text.
#include "probe/kline/KLineWindow.h"

#include "platform/MessageBoxes.h"
#include "platform/PictureBox.h"
#include "platform/ProgramFolder.h"
#include "platform/RichTextBox.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFrame>

using namespace KLine;

namespace {
// Whether the steps draw the bottom pane.
bool drawsBottomPane(const Steps &steps)
{
    for (Step step : steps)
        if (step == Step::KDJ_TX || step == Step::BIAS_TX || step == Step::Tz_tx || step == Step::ZQ_TX)
            return true;
    return false;
}

// The help text: points 3, 4 and 5 run on in one paragraph.
const std::pair<const char *, bool> HelpPoints[] = {
    {"1.最上面的窗口是该号码的走势图，大点表示该号码在该期出现，小点则表示没有出现。三条细线是5期、8期和13期移动平均线。"
     "曲线上数字是该号码的强弱排名位次。",
     true},
    {"2.中间的窗口是该号码的强弱指标，下面的窗口是其他指标，按字母'z'可实现指标变换", true},
    {"3.按向上箭头可放大曲线，按向下箭头可缩小曲线.", false},
    {"4.按向左箭头可查看期数和开奖号码.", false},
    {"5.按字母'A'或向左箭头可向左移动曲线,按字母'D'或向右箭头可向右移动曲线", true},
    {"6.按字母'PageUp'、'PageDown'或向上、向下箭头可查看其他号码.", true},
    {"7.按小键盘上数字键可直接查看该数字的走势。", true},
    {"8.强弱指标RSI 是根据该号码3期、6期和13期出现的次数来计算得来的,当RSI向上走的则表明该号码走强，"
     "当指标超过80时号码过强则不应继关注。当RSI1或RSI2或RSI3向下触底时，该号码有可能出现反弹!",
     true},
};
}

void KLineWindow::connectMenus()
{
    const auto on = [this](const char *name, auto handler) {
        connect(findChild<QAction *>(QString::fromUtf8(name)), &QAction::triggered, this, handler);
    };
    on("save", [this] { save_Click(); });
    on("search", [this] { search_Click(); });
    on("说明", [this] { showHelp(); });
    const std::pair<const char *, ScanMenu> scans[] = {
        {"冷码推荐", ScanMenu::Cold},           {"温码推荐", ScanMenu::Warm},
        {"热码推荐", ScanMenu::Hot},            {"KDJ多头排列", ScanMenu::KdjRising},
        {"jxjc", ScanMenu::GoldenCross},        {"均线与K线相交", ScanMenu::RankOnAverage},
        {"强弱1触底", ScanMenu::StrengthFloor}, {"BIAS1为零", ScanMenu::BiasZero}};
    for (const auto &[name, menu] : scans)
        on(name, [this, menu = menu] { scan(menu); });
    // "近期周期为0" has no action.
}

void KLineWindow::scan(ScanMenu menu)
{
    const ScanSpec &rule = scanSpec(menu);
    NumberAttributes::HeatClasses classes{};
    if (rule.heat)
        classes = calculate(m_table, m_range, m_zone, m_state.HeatWindow);
    const int saved = m_state.CurrentNumber;
    const int paneMode = m_state.PaneMode;
    LabelSet &paneTitle = Picture2->labels(QStringLiteral("Label21"));
    const QString title = paneTitle.at(0)->text;
    RichTextBox1->clear();

    std::vector<int> passing;
    for (int m = m_zone.low; m <= m_zone.high; ++m) {
        if (rule.heat && classes[size_t(m)] != *rule.heat)
            continue;
        m_state.CurrentNumber = m;
        run(rule.perNumber);
        const ScanValues values{m_table,          m_range,          m_zone,           m,          m_state.RankSeries,
                                m_state.Averages, m_state.KdjSeries, m_state.Strength, m_state.Bias};
        if (!passes(menu, values))
            continue;
        passing.push_back(m);
        if (rule.marksPicks)
            m_state.PickFlags[size_t(m)] = 1;
    }

    m_state.CurrentNumber = saved;
    run(rule.restore);
    // A restore that computes KDJ without drawing its pane leaves the bottom
    // pane as it was: its mode and title go back with it.
    if (!drawsBottomPane(rule.restore)) {
        m_state.PaneMode = paneMode;
        paneTitle.setText(0, title);
    }
    RichTextBox1->insert(scanListText(passing, rule.title));
}

void KLineWindow::pick(bool picked)
{
    m_state.PickFlags[size_t(m_state.CurrentNumber)] = picked ? 1 : 0;
    RebuildPickList();
}

void KLineWindow::RebuildPickList()
{
    const PickList list = KLine::RebuildPickList(m_state.PickFlags, m_zone);
    m_state.PickCount = list.count;
    RichTextBox1->clear();
    RichTextBox1->insert(list.text);
}

void KLineWindow::save_Click()
{
    // The picks are saved for the draw after the window's current draw, the
    // one its charts end at: a range or history changed later shows in a
    // window opened afterwards.
    const QString &title = m_history.appTitle();
    const QString name = pickFileName(title, m_table.cell(m_range.last, HistoryTable::IssueColumn));
    const QString folderPath = ProgramFolder::file({QStringLiteral("ycsz")});
    const QString folder = QDir::toNativeSeparators(folderPath + u'/');
    // Written through a temporary file: a file saved earlier stays whole
    // when this one cannot be written.
    const PickFileContents file = pickFile(title, m_state.PickFlags);
    const QString path = ProgramFolder::file({QStringLiteral("ycsz"), name});
    if (!TextFile::write(path, file.text)) {
        // The folder is blamed only where it is missing or closed to
        // writing; in a folder that takes files, it is the disk.
        const QFileInfo where(folderPath);
        const QString text = where.isDir() && where.isWritable()
                                 ? QStringLiteral("无法写入文件 ") + QDir::toNativeSeparators(path)
                                       + QStringLiteral("，磁盘空间可能不足，选号结果没有保存。")
                                 : QStringLiteral("无法写入文件夹 ") + folder + QStringLiteral("，选号结果没有保存。");
        MessageBoxes::current().warn(this, title, text);
        return;
    }
    MessageBoxes::current().inform(this, title,
                                   QStringLiteral("成功导出到 ") + folder + u' ' + name + QStringLiteral("共导出")
                                       + QString::number(file.count) + QStringLiteral("个记录。"));
}

void KLineWindow::showHelp()
{
    Picture4->show();
    Picture4->raise();
    RichTextBox3->clear();
    for (const auto &[point, lineBreak] : HelpPoints)
        RichTextBox3->insert(QString::fromUtf8(point) + (lineBreak ? QStringLiteral("\r\n") : QString(60, u' ')));
}
