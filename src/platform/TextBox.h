#pragma once

#include <QLineEdit>

class QComboBox;

// The program's one-line text box: it holds whatever it is given, typed,
// pasted or set from a file or a dialog, whatever the length. A plain line
// edit keeps only the first 32,767 characters and drops the rest unseen.
class TextBox : public QLineEdit
{
public:
    explicit TextBox(QWidget *parent = nullptr);
    explicit TextBox(const QString &text, QWidget *parent = nullptr);
};

// Lets a line edit that the program does not make itself (a list's typing
// box, the box of a Qt dialog) hold a text of any length.
void holdAnyLength(QLineEdit &box);

// Makes a list's text typeable in a box that holds any length.
void makeTypeable(QComboBox &list);
