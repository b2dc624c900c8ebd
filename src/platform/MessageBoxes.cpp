/*
 * Shows question, information and warning boxes through Qt's static dialogs, with current()
 * returning either a replacement or a static real instance. The replacement pointer is not owned
 * and must outlive its use; nullptr brings back the real boxes.
 */
#include "platform/MessageBoxes.h"

#include "platform/BuildInfo.h"
#include "platform/WindowRegistry.h"

#include <QMessageBox>

namespace {
MessageBoxes *&replacementBoxes()
{
    static MessageBoxes *boxes = nullptr;
    return boxes;
}

QString shownTitle(const QString &title)
{
    // An empty title is replaced by BuildInfo::appTitle.
    return title.isEmpty() ? QString::fromUtf8(BuildInfo::appTitle) : title;
}
}

bool MessageBoxes::askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    // The busy marker lasts until the modal box closes, because it is destroyed when the function
    // returns.
    const WindowBusy busy(parent);
    // The title is passed unchanged here, so unlike inform and warn an empty title stays empty.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

void MessageBoxes::inform(QWidget *parent, const QString &title, const QString &text)
{
    const WindowBusy busy(parent);
    QMessageBox::information(parent, shownTitle(title), text, QMessageBox::Ok);
}

void MessageBoxes::warn(QWidget *parent, const QString &title, const QString &text)
{
    const WindowBusy busy(parent);
    QMessageBox::warning(parent, shownTitle(title), text, QMessageBox::Ok);
}

MessageBoxes &MessageBoxes::current()
{
    static MessageBoxes real;
    return replacementBoxes() ? *replacementBoxes() : real;
}

void MessageBoxes::replace(MessageBoxes *boxes)
{
    replacementBoxes() = boxes;
}
