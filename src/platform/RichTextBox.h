#pragma once

#include <QColor>
#include <QTextEdit>

// A read-only text panel that reports are written into piece by piece:
// each insert goes to the end of the text in the insert colour of its
// moment, and the panel wraps words at its right edge.
class RichTextBox : public QTextEdit
{
    Q_OBJECT
public:
    explicit RichTextBox(QWidget *parent = nullptr);

    // The colour of the following inserts (the panel's text colour until
    // set); emptying the text keeps it.
    void setInsertColor(const QColor &color) { m_insertColor = color; }
    QColor insertColor() const { return m_insertColor; }
    // Appends text at the end; CR LF and LF start a new paragraph.
    void insert(const QString &text);

    QString text() const { return toPlainText(); }
    // The colour of the character at a position of the plain text.
    QColor colorAt(int position) const;

    void setBackColor(const QColor &color);

private:
    QColor m_insertColor;
};
