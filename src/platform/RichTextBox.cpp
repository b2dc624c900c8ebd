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
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(m_insertColor);
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    cursor.insertText(plain, format);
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
