#include "text_boxes.h"

#include <QFocusEvent>
#include <QTextBlock>
#include <QTextCursor>

namespace tavrel::platform {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return;
    default:
        break;
    }
    bool cancel = false;
    emit validate(cancel);
}

CodeBox::CodeBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::activated, this, [this](int) { emit clicked(); });
}

RichPreview::RichPreview(QWidget* parent) : QTextEdit(parent)
{
    setTabChangesFocus(true);
    setAcceptRichText(false);
}

void RichPreview::setDesignContent(const QString& text, const QFont& font)
{
    clear();
    QTextCursor cursor(document());
    QTextCharFormat format;
    format.setFont(font);
    cursor.insertText(text, format);
    setTextCursor(QTextCursor(document()));
}

QString RichPreview::text() const
{
    return toPlainText();
}

void RichPreview::setText(const QString& text)
{
    // Keep the character format of the start of the content for the new text.
    QTextCursor cursor(document());
    const QTextCharFormat format = cursor.charFormat();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text, format);
    QTextCursor start(document());
    setTextCursor(start);
}

int RichPreview::selStart() const
{
    return textCursor().selectionStart();
}

void RichPreview::setSelStart(int position)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(qBound(0, position, document()->characterCount() - 1));
    setTextCursor(cursor);
}

int RichPreview::selLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichPreview::setSelLength(int length)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.setPosition(qBound(start, start + length, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void RichPreview::setSelColor(ColorValue colour)
{
    QTextCursor cursor = textCursor();
    QTextCharFormat format;
    format.setForeground(toQColor(colour, palette(), ColourRole::Fore));
    cursor.mergeCharFormat(format);
}

void RichPreview::setBackColor(ColorValue colour)
{
    back_ = colour;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, toQColor(colour, pal, ColourRole::Back));
    setPalette(pal);
}

} // namespace tavrel::platform
