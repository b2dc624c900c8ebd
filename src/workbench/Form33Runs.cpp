// The workbench's generations, filter runs and result list.
#include "workbench/Form33.h"

#include "history/AppState.h"
#include "platform/Dialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/FlexGrid.h"
#include "platform/ThrottledProgress.h"
#include "platform/WindowRegistry.h"
#include "workbench/ConditionPages.h"
#include "workbench/FileCommands.h"
#include "workbench/FilterRuns.h"
#include "workbench/FrontConditions.h"
#include "workbench/Generation.h"
#include "workbench/QuickFilters.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>

namespace {

// The window takes no input while a run goes on: the run holds the event
// loop, and the wait cursor says so.
class RunCursor
{
public:
    // The cursor is restored when the object goes out of scope, which also covers an early return.
    // Each run closes this scope before any message box, so no box shows under the wait cursor.
    RunCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~RunCursor() { QApplication::restoreOverrideCursor(); }
    RunCursor(const RunCursor &) = delete;
    RunCursor &operator=(const RunCursor &) = delete;
};

// One message for all the lines of an import that did not fit a record: a
// binary file may have thousands, and a box for each would hold the user
// for as long.
QString tooLongLinesMessage(const TicketListImport &result)
{
    // A single long line is named by its own number, the first kept entry.
    if (result.tooLong == 1)
        return QStringLiteral("第%1行超过28个字节，不能存入记录，该记录留空").arg(result.firstTooLong.value(0));
    QStringList lines;
    for (qint64 line : result.firstTooLong)
        lines << QString::number(line);
    // firstTooLong holds only the first lines found. For example, if 12 lines were too long and 10
    // were kept, the message lists those ten and adds 等.
    return QStringLiteral("共%1行超过28个字节，不能存入记录，这些记录留空：第%2行%3")
        .arg(result.tooLong)
        .arg(lines.join(u'、'), result.tooLong > result.firstTooLong.size() ? QStringLiteral("等") : QString());
}

}

// The names are those given in the build functions. A handler whose name matches no button is
// never reached.
void Form33::connectRuns()
{
    const auto command = [this](const QString &name, auto handler) {
        connect(findChild<QPushButton *>(name), &QPushButton::clicked, this, handler);
    };
    command(QStringLiteral("cshm"), [this] { generateFront(); });
    command(QStringLiteral("后区组号"), [this] { generatePairs(); });
    command(QStringLiteral("后缩号"), [this] { filterFront(); });
    command(QStringLiteral("过滤1"), [this] { filterQuick(1); });
    command(QStringLiteral("过滤2"), [this] { filterQuick(2); });
    command(QStringLiteral("后区过滤"), [this] { filterBack(); });
    command(QStringLiteral("上一页"), [this] { previousPage(); });
    command(QStringLiteral("下一页"), [this] { nextPage(); });
    command(QStringLiteral("转到"), [this] { goToPage(); });
    command(QStringLiteral("保存投注结果"), [this] { saveTickets(); });
    command(QStringLiteral("结果处理"), [this] { importTickets(); });
    command(QStringLiteral("保存方案"), [this] { saveScheme(); });
    command(QStringLiteral("导入方案"), [this] { importScheme(); });
}

Progress Form33::progress()
{
    ThrottledProgress *bar = m_progress.get();
    // The lambdas capture the raw pointer owned by m_progress, so the Progress is valid only while
    // this window lives.
    return {[bar](qint64 maximum) { bar->setMaximum(maximum); }, [bar](qint64 value) { bar->setValue(value); }};
}

// The last value the run reported goes onto the bar and the new set is
// shown. A run whose set could not be written changed nothing: the bar is
// emptied and the failure said once.
bool Form33::finishRun(bool written, const QString &workFile)
{
    if (!written) {
        // The value is set to zero before flush, so the emptied bar is what shows.
        m_progress->setValue(0);
        m_progress->flush();
        MessageBoxes::current().inform(this, QString(),
                                       QStringLiteral("号码文件写入失败：") + WorkbenchState::workFile(workFile));
        return false;
    }
    m_progress->flush();
    showNewSet();
    return true;
}

void Form33::generateFront()
{
    GenerationResult result;
    QString title = QStringLiteral("系统提示");
    {
        RunCursor cursor;
        // Tab 1 is the positional page, whose six lists are read in order. Any other tab generates
        // from the pools and the banker numbers.
        if (m_poolTabs->currentIndex() == 1) {
            std::array<QString, 6> lists;
            for (size_t p = 0; p < lists.size(); ++p)
                lists[p] = m_positionLists[qsizetype(p)]->text();
            result = Generation::positional(m_state, lists, progress());
            title = QStringLiteral("Plorix组号");
        } else {
            result = Generation::front(m_state, m_bankerOption->isChecked(), m_bankers->text(), progress());
        }
    }
    // On failure the mode is left as it was, matching the unchanged set.
    if (!finishRun(result.written, WorkFiles::Generated))
        return;
    setMode(WorkbenchMode::Front);
    MessageBoxes::current().inform(this, title, QStringLiteral("组号结束"));
}

void Form33::generatePairs()
{
    GenerationResult result;
    {
        RunCursor cursor;
        result = Generation::backPairs(m_state, progress());
    }
    if (!finishRun(result.written, WorkFiles::Pairs))
        return;
    // Pair mode shows the back-zone page and enables the back filter for the pairs just written.
    setMode(WorkbenchMode::Pair);
    MessageBoxes::current().inform(this, QStringLiteral("系统提示"), QStringLiteral("组号结束"));
}

void Form33::filterFront()
{
    RunResult result;
    {
        RunCursor cursor;
        // The reference draw is found again before the heat classes are counted, so Label4, the
        // classes and the conditions all read the history as it stands.
        const int reference = referenceRowNow();
        // This must come before m_heat is read: it counts the classes again for the heat draw kept
        // at the switch's last change.
        followHeatClasses();
        const FrontConditions conditions(conditionValues(), filterContext(appState(), reference, Zqs_ps(), m_heat));
        result = FilterRuns::front(m_state, conditions, progress());
    }
    finishRun(result.written, WorkFiles::Filtered);
}

void Form33::filterQuick(int which)
{
    RunResult result;
    {
        RunCursor cursor;
        const AppState &app = appState();
        // Quick filter 1 always tests against the current draw, row RangeLast, not the reference
        // draw of the issue list.
        result = which == 1 ? FilterRuns::sameConsecutiveTail(m_state, app.DrawTable.draw(app.RangeLast), progress())
                            : FilterRuns::outOfZoneOrder(m_state, progress());
    }
    finishRun(result.written, WorkFiles::Filtered);
}

void Form33::filterBack()
{
    RunResult result;
    {
        RunCursor cursor;
        result = FilterRuns::backZone(m_state, QuickFilters::BackZoneTest(conditionValues()), progress());
    }
    finishRun(result.written, WorkFiles::FilteredPairs);
}

// The result labels and page 1 of a new set.
void Form33::showNewSet()
{
    m_setSize->setText(QString::number(m_state.SetSize));
    m_pageBox->setText(QString::number(m_state.CurrentPage));
    m_pageCount->setText(QString::number(m_state.PageCount) + u'页');
    Display();
}

void Form33::Display()
{
    // The header row is fixed only when there are rows below it. Data rows start at index 1, after
    // the header.
    const QList<PageRow> rows = m_state.page();
    m_results->clear();
    m_results->setCols(2);
    m_results->setRows(int(rows.size()) + 1);
    m_results->setFixedRows(rows.isEmpty() ? 0 : 1);
    m_results->setText(0, 0, QStringLiteral("注号"));
    m_results->setText(0, 1, QStringLiteral("投注结果"));
    m_results->setCellAlignment(0, 0, Qt::AlignCenter);
    m_results->setCellAlignment(0, 1, Qt::AlignCenter);
    m_results->setColumnWidth(1, 4000);
    for (int j = 1; j <= rows.size(); ++j) {
        const PageRow &row = rows[j - 1];
        m_results->setText(j, 0, QString::number(row.number));
        m_results->setCellAlignment(j, 0, Qt::AlignCenter);
        m_results->setText(j, 1, row.text);
    }
}

void Form33::previousPage()
{
    // The page box and the grid change only when the state reports that it moved.
    if (m_state.previousPage()) {
        m_pageBox->setText(QString::number(m_state.CurrentPage));
        Display();
    }
}

void Form33::nextPage()
{
    if (m_state.nextPage()) {
        m_pageBox->setText(QString::number(m_state.CurrentPage));
        Display();
    }
}

void Form33::goToPage()
{
    // The state parses the typed page itself. The grid is redrawn only when that page is accepted.
    if (m_state.goToPage(m_pageBox->text()))
        Display();
}

void Form33::saveTickets()
{
    const AppState &app = appState();
    // The suggested file name carries the issue of the current draw, not the reference draw.
    const QString issue = app.issueText(app.RangeLast);
    const QString path = FileCommands::saveName(
        this, {app.AppTitle + issue + QStringLiteral("投注结果"), QStringLiteral("投注结果文件(*.txt)|*.txt"),
               app.AppTitle + issue + QStringLiteral("投注结果.txt")});
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    RunCursor cursor;
    // Only a file that cannot be written is reported; every other outcome is silent.
    if (m_state.saveTicketList(path) == TicketListSave::CannotWrite)
        MessageBoxes::current().inform(this, QString(), QStringLiteral("文件无法写入：") + path);
}

void Form33::importTickets()
{
    // PageStart is reset before the dialog opens, even when the import is then cancelled.
    m_state.PageStart = 0;
    const QString path
        = Dialogs::openFileName(this, {QStringLiteral("Quenvar投注结果导入"), QStringLiteral("All Files|*.txt"), {}});
    if (path.isEmpty())
        return;
    TicketListImport result;
    {
        RunCursor cursor;
        result = m_state.importTicketList(path);
    }
    // The checks run in order of the steps, and the first failure is the only one reported. After
    // any failure the set is not shown.
    if (!result.readable) {
        MessageBoxes::current().inform(this, QString(), QStringLiteral("文件无法读取：") + path);
        return;
    }
    if (!result.created) {
        MessageBoxes::current().inform(this, QString(), QStringLiteral("号码文件无法建立：") + WorkbenchState::workFile(WorkFiles::Generated));
        return;
    }
    if (!result.written) {
        MessageBoxes::current().inform(this, QString(), QStringLiteral("号码文件写入失败：") + WorkbenchState::workFile(WorkFiles::Generated));
        return;
    }
    // Lines that were too long still count as blank records, so the new set is shown after the
    // message.
    if (result.tooLong > 0)
        MessageBoxes::current().inform(this, QString(), tooLongLinesMessage(result));
    showNewSet();
}

void Form33::Drhm()
{
    WorkbenchState &state = workbenchState();
    // The caller has set SetSize; loading the window would reset it, so it
    // is taken before the window is shown.
    const qint64 size = state.SetSize;
    auto *workbench = qobject_cast<Form33 *>(WindowRegistry::instance().show(QStringLiteral("Form33")));
    state.PageStart = 0;
    // When the set cannot be taken over, or the shown window is not a Form33, nothing is shown and
    // the labels keep what load set.
    if (!state.takeOverTempSet(size) || !workbench)
        return;
    workbench->showNewSet();
}
