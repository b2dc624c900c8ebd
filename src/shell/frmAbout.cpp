/*
 * Builds a fixed-width about dialog from BuildInfo's title and version numbers. It lays out an
 * icon, a title, the version, a description, two separators, a disclaimer and two buttons on one
 * grid. OK accepts the dialog. The system-information button reads a program path from
 * SettingsStore and starts it through ProgramStarter, with the program folder as its folder. When
 * the setting is empty or the start fails, a message box through MessageBoxes shows
 * unavailableText().
 */
#include "shell/frmAbout.h"

#include "platform/BuildInfo.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramStarter.h"
#include "platform/SettingsStore.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
// A sunken horizontal line. It is used twice to draw a double rule across the dialog.
QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Gives the label an object name so it can be found by name, and turns on wrapping so long texts
// break within the fixed width.
QLabel *wrappedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}
}

// Static, so the text is available without building a dialog.
QString frmAbout::unavailableText()
{
    return QStringLiteral("此时系统信息不可用");
}

// These flags give a title bar with a system menu and a close button only, with no minimise or
// maximise box. The last flag asks Windows for a dialog that cannot be resized.
frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    const QString title = QString::fromUtf8(BuildInfo::appTitle);
    setWindowTitle(QStringLiteral("关于 ") + title);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    // Falls back to the style's standard information icon when the application has no window icon.
    // The icon is drawn at 32 by 32 pixels.
    const QIcon appIcon = QApplication::windowIcon().isNull()
                              ? style()->standardIcon(QStyle::SP_MessageBoxInformation)
                              : QApplication::windowIcon();
    icon->setPixmap(appIcon.pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);

    auto *lblTitle = wrappedLabel(QStringLiteral("lblTitle"), title, this);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    // Scales the title to one and a half times the inherited size: for example, 9 points becomes
    // 13.5.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    lblTitle->setFont(titleFont);
    // The three arg() calls fill %1, %2 and %3 in turn. Numbers 1, 2 and 3 give the version as
    // 1.2.3 after the leading word.
    auto *lblVersion = wrappedLabel(
        QStringLiteral("lblVersion"),
        QStringLiteral("版本 %1.%2.%3").arg(BuildInfo::versionMajor).arg(BuildInfo::versionMinor).arg(BuildInfo::versionPatch),
        this);
    auto *lblDescription = wrappedLabel(
        QStringLiteral("lblDescription"),
        QStringLiteral("本程序是为体彩超级大乐透量身定制的，本程序除具有强大的常规分析功能，"
                       "更有多种独创技术以及智能选号功能让您尽享中奖的快乐。"),
        this);
    auto *lblDisclaimer = wrappedLabel(
        QStringLiteral("lblDisclaimer"),
        QStringLiteral("警告：本程序的分析结果仅供参考，不保证中奖，购彩请量力而行。"
                       "未经许可，不得复制或传播本程序的全部或任何部分。"),
        this);

    auto *cmdOK = new QPushButton(QStringLiteral("确定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK takes the Enter key.
    cmdOK->setDefault(true);
    auto *cmdSysInfo = new QPushButton(QStringLiteral("系统信息(&S)..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // With auto-default off, focusing this button does not take Enter away from OK.
    cmdSysInfo->setAutoDefault(false);
    // Esc rejects the dialog, which closes it like the OK button.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    auto *layout = new QGridLayout(this);
    // The icon spans rows 0 and 1 of column 0. The texts take columns 1 and 2. Both separators
    // span all three columns. The disclaimer fills rows 5 and 6 of columns 0 and 1, beside the two
    // buttons stacked in column 2.
    layout->addWidget(icon, 0, 0, 2, 1);
    layout->addWidget(lblTitle, 0, 1, 1, 2);
    layout->addWidget(lblVersion, 1, 1, 1, 2);
    layout->addWidget(lblDescription, 2, 1, 1, 2);
    layout->addWidget(separator(this), 3, 0, 1, 3);
    layout->addWidget(separator(this), 4, 0, 1, 3);
    layout->addWidget(lblDisclaimer, 5, 0, 2, 2);
    layout->addWidget(cmdOK, 5, 2);
    layout->addWidget(cmdSysInfo, 6, 2);
    // Only column 1 stretches, so any extra width goes to the texts and not to the icon or the
    // buttons.
    layout->setColumnStretch(1, 1);

    // The texts may need more height than the design in the fonts at hand.
    setFixedWidth(Twips::toPixels(5730));
    setMinimumHeight(Twips::toPixels(3555));
}

void frmAbout::StartSysInfo()
{
    // Trimming makes a setting of only spaces count as empty.
    const QString program = SettingsStore::get(QStringLiteral("qvnr_dlt"), QStringLiteral("Tools"),
                                               QStringLiteral("sysinfo"))
                                .trimmed();
    // The || stops an empty program from ever reaching startProgram. Either an empty setting or a
    // start that returns false leads to the same message.
    if (program.isEmpty() || !ProgramStarter::current().startProgram(program, ProgramFolder::root()))
        MessageBoxes::current().inform(this, QString::fromUtf8(BuildInfo::appTitle), unavailableText());
}
