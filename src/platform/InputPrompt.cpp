/*
 * A set hook answers the prompt in place of the dialog; otherwise a modal text dialog asks, its
 * line edit passed to holdAnyLength, and Cancel gives nothing.
 */
#include "platform/InputPrompt.h"

#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"

#include <QInputDialog>
#include <QLineEdit>

namespace InputPrompt {

namespace {
Hook &hook()
{
    // Function-local static, so it exists on first use from anywhere; empty until setHook.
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
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    if (auto *box = dialog.findChild<QLineEdit *>())
        holdAnyLength(*box);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

}
