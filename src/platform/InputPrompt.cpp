#include "platform/InputPrompt.h"

#include "platform/WindowRegistry.h"

#include <QInputDialog>

namespace InputPrompt {

namespace {
Hook &hook()
{
    static Hook current;
    return current;
}
}

void setHook(Hook replacement)
{
    hook() = std::move(replacement);
}

std::optional<QString> ask(QWidget *parent, const QString &title, const QString &prompt)
{
    const WindowBusy busy(parent);
    if (hook())
        return hook()(title, prompt);
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

}
