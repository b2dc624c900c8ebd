/*
 * Shows a single-OK message box, or hands the text and title to a replacement function when one is
 * set. An empty std::function means the real box is shown.
 */
#include "platform/Messages.h"

#include <QMessageBox>

namespace {
Messages::Provider &provider()
{
    static Messages::Provider replaced;
    return replaced;
}

QMessageBox::Icon boxIcon(Messages::Icon icon)
{
    switch (icon) {
    case Messages::Icon::Information:
        return QMessageBox::Information;
    case Messages::Icon::Warning:
        return QMessageBox::Warning;
    // None leaves the switch and ends at NoIcon, as does any value outside the enum.
    case Messages::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
}

void Messages::show(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    if (provider()) {
        // The recorder gets no icon; tests see only the parent, text and title.
        provider()(parent, text, title);
        return;
    }
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

void Messages::setProvider(Provider replacement)
{
    provider() = std::move(replacement);
}
