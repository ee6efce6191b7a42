// Text boxes, the drop-down list and the rich-text preview.
#pragma once

#include "colours.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tavrel::platform {

// A single-line text box whose validate runs whenever the focus moves from it to another
// control of the window (Tab or mouse), changed or not; not when the window itself loses
// activation or a menu opens over it.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

signals:
    void validate(bool& cancel);

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

// A multi-line text box with a vertical scroll bar.
class CodeBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CodeBox(QWidget* parent = nullptr);
    QString text() const { return toPlainText(); }
    void setText(const QString& text) { setPlainText(text); }
};

// A drop-down list that offers its entries only; the user's choice raises clicked.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownList(QWidget* parent = nullptr);
    int listIndex() const { return currentIndex(); }
    // Selects without raising the click; callers run the handler where it is due.
    void setListIndex(int index) { setCurrentIndex(index); }

signals:
    void clicked();
};

// The rich-text preview: Text, SelStart, SelLength, SelColor, BackColor.
class RichPreview : public QTextEdit {
    Q_OBJECT
public:
    explicit RichPreview(QWidget* parent = nullptr);

    // The design content: one paragraph of text in its own font.
    void setDesignContent(const QString& text, const QFont& font);

    QString text() const;
    void setText(const QString& text);
    int selStart() const;
    void setSelStart(int position);
    int selLength() const;
    void setSelLength(int length);
    void setSelColor(ColorValue colour);
    ColorValue backColor() const { return back_; }
    void setBackColor(ColorValue colour);

private:
    ColorValue back_ = kWhite;
};

} // namespace tavrel::platform
