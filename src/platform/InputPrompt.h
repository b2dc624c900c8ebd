#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The one-line input prompt: a title, a question and a text box with OK and
// Cancel. Replaceable so that tests answer it without a blocking dialog.
namespace InputPrompt {

// The text typed, or nothing when the user cancels.
std::optional<QString> ask(QWidget *parent, const QString &title, const QString &prompt);

// Answers the prompt instead of showing it; an empty function restores it.
using Hook = std::function<std::optional<QString>(const QString &title, const QString &prompt)>;
void setHook(Hook hook);

}
