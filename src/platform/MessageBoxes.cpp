#include "platform/MessageBoxes.h"

#include "platform/BuildInfo.h"

#include <QMessageBox>

namespace {
MessageBoxes *&replacement()
{
    static MessageBoxes *boxes = nullptr;
    return boxes;
}
}

bool MessageBoxes::askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

void MessageBoxes::inform(QWidget *parent, const QString &title, const QString &text)
{
    const QString shown = title.isEmpty() ? QString::fromUtf8(BuildInfo::appTitle) : title;
    QMessageBox::information(parent, shown, text, QMessageBox::Ok);
}

MessageBoxes &MessageBoxes::current()
{
    static MessageBoxes real;
    return replacement() ? *replacement() : real;
}

void MessageBoxes::replace(MessageBoxes *boxes)
{
    replacement() = boxes;
}
