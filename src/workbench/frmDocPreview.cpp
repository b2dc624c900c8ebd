/*
 * The output window. It offers a text report of the ticket set and workbooks of the set and the
 * draw history. Gap and columns come from Combo2 and Combo3. The text report is written on the
 * calling thread, while workbooks run through BackgroundJob with ProgressBar1 showing their
 * progress. After each export, openWritten either opens the file or warns with the reason it could
 * not be written.
 */
#include "workbench/frmDocPreview.h"

#include "history/AppState.h"
#include "platform/BackgroundJob.h"
#include "platform/DefaultPrinter.h"
#include "platform/DropDownList.h"
#include "platform/ProgramStarter.h"
#include "platform/MessageBoxes.h"
#include "workbench/NumberGrid.h"
#include "workbench/Progress.h"
#include "workbench/ReportTexts.h"
#include "workbench/TicketReport.h"
#include "workbench/TicketSheets.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

frmDocPreview::frmDocPreview(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmDocPreview"));
    setWindowTitle(QStringLiteral("打印程序"));

    auto *frame = new QGroupBox(QStringLiteral("打印投注单"), this);
    // Combo1 starts with no entries; it shows only the default printer's name, set at the end of
    // the constructor.
    Combo1 = typedList(QStringLiteral("Combo1"), {}, {}, frame);
    auto *printButton = namedButton(QStringLiteral("打印到投注单"), QStringLiteral("打印到投注单"), frame);
    // The print button stays disabled and is never connected.
    printButton->setEnabled(false);
    auto *historyButton = namedButton(QStringLiteral("输出到彩票机"), QStringLiteral("输出历史开奖号码"), frame);
    auto *sheetButton = namedButton(QStringLiteral("输出到Excel"), QStringLiteral("输出到Excel"), frame);
    ProgressBar1 = new QProgressBar(frame);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);

    auto *format = new QGroupBox(QStringLiteral("文本输出格式"), frame);
    // Gap choices run up to 200, matching TicketReport::LargestGap, with 5 preselected.
    Combo2 = typedList(QStringLiteral("Combo2"),
                       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20", "50", "100", "200"},
                       QStringLiteral("5"), format);
    // Columns choices run 1..9 with 8 preselected; a typed text goes through columnsFromText.
    Combo3 = typedList(QStringLiteral("Combo3"), {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, QStringLiteral("8"), format);
    auto *textButton = namedButton(QStringLiteral("输出到文本文件"), QStringLiteral("输出到文本文件"), format);
    auto *formatLayout = new QGridLayout(format);
    formatLayout->addWidget(new QLabel(QStringLiteral("空行间隔："), format), 0, 0);
    formatLayout->addWidget(Combo2, 0, 1);
    formatLayout->addWidget(new QLabel(QStringLiteral("投注结果列数："), format), 1, 0);
    formatLayout->addWidget(Combo3, 1, 1);
    formatLayout->addWidget(textButton, 2, 0, 1, 2);

    auto *frameLayout = new QGridLayout(frame);
    frameLayout->addWidget(new QLabel(QStringLiteral("选择打印机："), frame), 0, 0);
    frameLayout->addWidget(Combo1, 0, 1, 1, 2);
    frameLayout->addWidget(printButton, 1, 0);
    frameLayout->addWidget(historyButton, 1, 1);
    frameLayout->addWidget(sheetButton, 1, 2);
    frameLayout->addWidget(ProgressBar1, 2, 0, 1, 3);
    frameLayout->addWidget(format, 3, 0, 1, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);

    connect(textButton, &QPushButton::clicked, this, &frmDocPreview::writeTextReport);
    // The writer is passed as a WorkbookWriter. writeHistorySheet takes a const WorkbenchState,
    // which the std::function signature still accepts.
    connect(sheetButton, &QPushButton::clicked, this,
            [this] { exportWorkbook(ReportTexts::ticketSheetPath(), TicketSheets::writeTicketSheet); });
    connect(historyButton, &QPushButton::clicked, this,
            [this] { exportWorkbook(ReportTexts::historySheetPath(), TicketSheets::writeHistorySheet); });

    // Only the name is shown: nothing is ever sent to the printer.
    const QString printer = DefaultPrinter::name();
    Combo1->showText(printer);
    // An empty printer name only raises a warning; the window still opens and the exports still
    // work.
    if (printer.isEmpty())
        MessageBoxes::current().warn(this, appState().AppTitle, QStringLiteral("没有找到默认打印机。"));
}

void frmDocPreview::openWritten(bool written, const QString &path, const QString &why)
{
    if (written) {
        ProgramStarter::showFile(this, path);
        return;
    }
    QString text = ReportTexts::cannotWriteMessage(path);
    // The reason, when there is one, goes on its own line under the standard message.
    if (!why.isEmpty())
        text += u'\n' + why;
    MessageBoxes::current().warn(this, appState().AppTitle, text);
}

void frmDocPreview::writeTextReport()
{
    const QString path = ReportTexts::ticketReportPath();
    const TicketReport::Outcome outcome =
        TicketReport::write(path, workbenchState(), appState(), TicketReport::gapFromText(Combo2->currentText()),
                            TicketReport::columnsFromText(Combo3->currentText()), QDateTime::currentDateTime());
    // An empty set shows nothing. Every other outcome either opens the report or warns.
    if (outcome != TicketReport::Outcome::EmptySet)
        openWritten(outcome == TicketReport::Outcome::Written, path);
}

// A full set takes seconds to write: the window shows its progress and
// keeps repainting meanwhile.
void frmDocPreview::exportWorkbook(const QString &path, const WorkbookWriter &write)
{
    QString why;
    bool written = false;
    // The time is taken once, so the title rows show the moment the export started.
    const QDateTime now = QDateTime::currentDateTime();
    // written and why are captured by reference and are read by openWritten after run returns.
    BackgroundJob::run(this, ProgressBar1, [&](BackgroundJob &job) {
        const Progress progress{[&job](qint64 maximum) { job.setMaximum(maximum); },
                                [&job](qint64 value) { job.setValue(value); }};
        written = write(path, workbenchState(), appState(), now, progress, &why);
    });
    openWritten(written, path, why);
}
