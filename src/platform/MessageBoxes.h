#pragma once

#include <QString>

class QWidget;

// The program's message boxes. Tests put their own in place to answer
// questions and to see what would have been shown.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // A question with the buttons Yes and No; true for Yes.
    virtual bool askYesNo(QWidget *parent, const QString &title, const QString &text);
    // A message with the button OK; an empty title shows the program's title.
    virtual void inform(QWidget *parent, const QString &title, const QString &text);
    // The same with a warning sign, for something that went wrong.
    virtual void warn(QWidget *parent, const QString &title, const QString &text);

    static MessageBoxes &current();
    // Puts boxes in place of the real ones; nullptr brings the real ones back.
    static void replace(MessageBoxes *boxes);
};
