#include "platform/RichTextBox.h"

#include <QTextBlock>
#include <QTextCursor>

RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_insertColor = palette().color(QPalette::Text);
}

void RichTextBox::insert(const QString &text)
{
    // The panel's own cursor marks what the reader sees: left where it is,
    // it would ride along with text written at its place (the end of an
    // empty panel) and the first showing would scroll to the end.
    const int readerAt = textCursor().position();
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(m_insertColor);
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    cursor.insertText(plain, format);
    if (textCursor().position() != readerAt) {
        QTextCursor reader = textCursor();
        reader.setPosition(readerAt);
        setTextCursor(reader);
    }
}

QColor RichTextBox::colorAt(int position) const
{
    if (position < 0 || position >= document()->characterCount() - 1)
        return {};
    QTextCursor cursor(document());
    // A cursor's format is that of the character before it.
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
}

void RichTextBox::setBackColor(const QColor &color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, color);
    setPalette(colors);
}
