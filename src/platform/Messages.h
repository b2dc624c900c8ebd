#pragma once

#include <QString>
#include <functional>

class QWidget;

// The message box with an OK button that a window shows to tell the user
// something. Tests replace the box by a recorder, so nothing waits for a click.
namespace Messages {

enum class Icon { None, Information, Warning };

// Shows the text and waits for OK.
void show(QWidget *parent, const QString &text, const QString &title, Icon icon = Icon::None);

using Provider = std::function<void(QWidget *parent, const QString &text, const QString &title)>;
// Replaces the box; an empty function restores it.
void setProvider(Provider provider);

}
