/*
 * Builds the back-pair chart's list window: an export button, the list and a red count label, each
 * placed in twips. showList fills the list and the count, lines reads the list back, and
 * exportList passes those lines to TextReport, which writes Temp_data.txt and opens it.
 * resizeEvent keeps the list's width tied to the window's.
 */
#include "probe/backpair/FrmInfo.h"

#include "platform/ProgramFolder.h"
#include "platform/TextReport.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
const QString Title = QStringLiteral("信息");
constexpr int ListMargin = 300; // twips between the list's width and the window's
}

FrmInfo::FrmInfo(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(Title);
    resize(Twips::toPixels(3120), Twips::toPixels(5850));

    exportButton = new QPushButton(QStringLiteral("导出"), this);
    exportButton->setObjectName(QStringLiteral("导出"));
    Twips::place(exportButton, 0, 0, 1095, 375);
    connect(exportButton, &QPushButton::clicked, this, &FrmInfo::exportList);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    // 3120 − 300 = 2820 twips, the same width resizeEvent gives a 3120-twip window, so the first
    // layout and later resizes agree.
    Twips::place(List1, 0, 420, 3120 - ListMargin, 4860);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    Twips::place(Label1, 120, 5400, 2760, 300);
}

void FrmInfo::showList(const QStringList &lines, int count)
{
    List1->clear();
    List1->addItems(lines);
    Label1->setText(QStringLiteral("共 %1 注").arg(count));
}

QStringList FrmInfo::lines() const
{
    QStringList lines;
    for (int i = 0; i < List1->count(); ++i)
        lines << List1->item(i)->text();
    return lines;
}

void FrmInfo::exportList()
{
    QString text;
    // Every line, the last included, ends in CRLF; an empty list exports an empty text.
    for (const QString &line : lines())
        text += line + QStringLiteral("\r\n");
    TextReport::writeAndOpen(this, Title, ProgramFolder::file({QStringLiteral("Temp_data.txt")}), text);
}

void FrmInfo::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The width follows the window only while it is not minimized; std::max keeps a window
    // narrower than the margin from asking for a negative width.
    if (!isMinimized())
        List1->resize(std::max(width() - Twips::toPixels(ListMargin), 0), List1->height());
}
