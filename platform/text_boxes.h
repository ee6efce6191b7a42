// Text boxes, the drop-down list and the rich-text preview.
//
// A "character" here is what the user sees as one (a grapheme cluster): an emoji with its
// modifiers or a letter with its combining marks counts once and is never split.
#pragma once

#include "colours.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <vector>

namespace tavrel::platform {

// Where the characters of text start, followed by text.size(): character i is
// [bounds[i], bounds[i + 1]).
std::vector<int> characterBounds(QStringView text);
int characterCount(QStringView text);

// A single-line text box without a length limit of its own, whose validate runs whenever
// the focus moves from it to another control of the window (Tab or mouse), changed or not;
// not when the window itself loses activation or a menu opens over it. When a mouse press
// moved the focus, the click does what it does after validate has returned, however long
// validate yields: the pointer events that come meanwhile wait for it.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    int characterCount() const;
    // Character i of the current text; empty past the end.
    QString characterAt(int i) const;

signals:
    void validate(bool& cancel);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void index() const;

    mutable QString indexed_;
    mutable std::vector<int> bounds_;
    mutable bool stale_ = true;
};

// The multi-line HTML text box with a vertical scroll bar.
//
// The box's text is a string of its own, so appending is cheap however long it grows; the
// editor widget shows it a frame later (at once when the user touches the box), and the
// user's edits go straight back into the string. The display wraps at words like the
// designed box. Up to kWordWrapLimit characters it is one paragraph; a longer text is
// shown cut into paragraphs of a few lines each, cut before an element, because the
// editor lays out a whole paragraph on every change and one paragraph of a million
// characters would make every append and keystroke cost that much. The cuts are display
// only: they are never part of the text, a copy or a paste. textChanged follows the
// text, not the display.
class CodeBox : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr qsizetype kWordWrapLimit = 32767;

    explicit CodeBox(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    // The same as setText(text() + more), in time that does not grow with text().
    void appendText(const QString& more);

    // Brings the display up to date now.
    void syncDisplay();
    bool cutIntoLines() const { return cut_; }

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void scheduleSync();
    void rebuild(bool cut);
    void appendTail();
    QString cutForDisplay(QStringView tail, int lineLength, QChar before) const;
    int cutLength() const;
    void documentEdited(int from, int removed, int added);

    QString text_;
    qsizetype shown_ = 0;  // how much of text_ the editor holds
    bool replaced_ = false; // the editor still holds a text that setText replaced
    bool cut_ = false;
    bool syncing_ = false;
    int cutLength_ = 0;
    int blocks_ = 1;
    QTimer sync_;
    qint64 lastSyncNs_ = 0;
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

// The rich-text preview: Text, SelStart, SelLength, SelColor, BackColor, with positions
// and lengths in characters. It shows its text, each character in its own colour, wrapped
// at words from the top, in the font of its content; it takes the focus but no typing.
// The selection is highlighted only while the box has the focus, so the colours show.
// Changes are painted at most once a frame, and only when they can be seen.
class RichPreview : public QFrame {
    Q_OBJECT
public:
    explicit RichPreview(QWidget* parent = nullptr);

    // The design content: text in its own font and the default text colour, nothing selected.
    void setDesignContent(const QString& text, const QFont& font);
    QFont contentFont() const { return contentFont_; }

    QString text() const { return text_; }
    // Replaces the whole content; the new text takes the colour of the old first character.
    void setText(const QString& text);
    int characterCount() const { return int(colours_.size()); }

    int selStart() const { return selStart_; }
    // Puts the caret at position (clamped to the text) and selects nothing.
    void setSelStart(int position);
    int selLength() const { return selLength_; }
    // Selects from selStart; clamped to the text.
    void setSelLength(int length);
    // Colours the selected characters; an empty selection colours nothing.
    void setSelColor(ColorValue colour);
    ColorValue colourAt(int character) const { return colours_.at(std::size_t(character)); }

    ColorValue backColor() const { return back_; }
    void setBackColor(ColorValue colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Repaint soon if anything from character `from` on is on view.
    void changed(int from);

    QString text_;
    std::vector<int> bounds_;
    std::vector<ColorValue> colours_;
    QFont contentFont_;
    ColorValue lead_ = kWindowText;
    ColorValue back_ = kWindowBackground; // a rich-text box's default
    int selStart_ = 0;
    int selLength_ = 0;
    int shownCharacters_ = -1; // characters on view at the last paint; -1 unknown
    QTimer refresh_;
};

} // namespace tavrel::platform
