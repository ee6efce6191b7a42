/*
 * Text controls that keep their own record of the text beside what Qt displays. The single-line
 * box indexes its text by user-perceived character and raises validate when focus moves to another
 * control of its window. The code box treats text_ as the truth and brings its document up to date
 * from a timer, while edits made in the document flow back through documentEdited. Past a size
 * limit it splits long text into display paragraphs, and typing, copying and pasting all have to
 * keep those splits out of the text. The preview stores one colour per character and lays out just
 * the part that fits.
 */
#include "text_boxes.h"

#include "pointer_hold.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>
#include <limits>
#include <optional>

namespace tavrel::platform {

namespace {

// While text streams in, the display is refreshed at most once a frame, and only ten
// times a second while the growth is off view and shows only in the scroll bar.
constexpr int kFrameMs = 16;
constexpr int kOffViewMs = 100;

constexpr QChar kParagraph = QChar::ParagraphSeparator;
constexpr QChar kLine = QChar::LineSeparator;

// A long text's display paragraphs hold about this many lines of the box.
constexpr int kLinesPerCut = 6;

} // namespace

// Gives the UTF-16 offset at which each grapheme starts, plus the end of the text, so n characters
// give n + 1 entries. For "a", then "e" with a combining accent, then "b", the result is 0, 1, 3,
// 4; an empty text gives a lone 0.
std::vector<int> characterBounds(QStringView text)
{
    std::vector<int> bounds{0};
    if (text.isEmpty())
        return bounds;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // The finder returns -1 once it is past the end, which ends the loop.
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        bounds.push_back(int(at));
    if (bounds.back() != int(text.size()))
        bounds.push_back(int(text.size()));
    return bounds;
}

int characterCount(QStringView text)
{
    return int(characterBounds(text).size()) - 1;
}

// ---------------------------------------------------------------------------------------

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    // The line edit's default limit cuts a longer paste at a UTF-16 unit, even inside a
    // character; the base text has no limit of its own.
    setMaxLength(std::numeric_limits<int>::max());
    // Editing just marks the index as old; it is rebuilt at the next query, so a run of edits
    // costs one rebuild.
    connect(this, &QLineEdit::textChanged, this, [this] { stale_ = true; });
}

void TextBox::index() const
{
    if (!stale_)
        return;
    indexed_ = text();
    bounds_ = characterBounds(indexed_);
    stale_ = false;
}

int TextBox::characterCount() const
{
    index();
    return int(bounds_.size()) - 1;
}

// Takes the slice between two neighbouring bounds: with bounds 0, 1, 3, character 1 is the two
// units from offset 1. An index outside the text gives an empty string.
QString TextBox::characterAt(int i) const
{
    index();
    if (i < 0 || i + 1 >= int(bounds_.size()))
        return QString();
    return indexed_.mid(bounds_[i], bounds_[i + 1] - bounds_[i]);
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Switching windows or opening a popup or menu does not count as leaving the box, so these
    // reasons raise no validate.
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return;
    default:
        break;
    }
    // By now the application's focus widget is the one taking over.
    const QWidget* next = QApplication::focusWidget();
    // Focus that went nowhere, or into another window, raises no validate either.
    if (!next || next->window() != window())
        return;
    // A press that moved the focus reaches its control only after this returns; what the
    // pointer does while validate yields waits for it.
    std::optional<PointerHold::Scope> hold;
    // Declared outside the condition so that the hold, once made, lasts until validate has
    // returned.
    if (event->reason() == Qt::MouseFocusReason)
        hold.emplace(this);
    bool cancel = false;
    emit validate(cancel);
}

// ---------------------------------------------------------------------------------------

CodeBox::CodeBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    sync_.setSingleShot(true);
    connect(&sync_, &QTimer::timeout, this, &CodeBox::syncDisplay);
    // The document reports edits here, so what the user types reaches text_.
    connect(document(), &QTextDocument::contentsChange, this, &CodeBox::documentEdited);
}

// Replaces the text at once and leaves the display to the timer; listeners to textChanged may
// therefore run while the document still shows the old text.
void CodeBox::setText(const QString& text)
{
    text_ = text;
    shown_ = 0;
    replaced_ = true;
    scheduleSync();
    emit textChanged();
}

void CodeBox::appendText(const QString& more)
{
    text_ += more;
    scheduleSync();
    emit textChanged();
}

void CodeBox::scheduleSync()
{
    const QScrollBar* bar = verticalScrollBar();
    // The view follows the growth when the bar stands at its maximum; a replacement counts as on
    // view wherever the bar is.
    const bool onView = replaced_ || bar->value() >= bar->maximum();
    // Keep the display's share of the time small when each refresh is itself costly.
    const int wait = int(std::max<qint64>(onView ? kFrameMs : kOffViewMs, 3 * lastSyncNs_ / 1'000'000));
    // An earlier deadline stands. Restarting the timer at each append would keep pushing the
    // refresh away while text streams in.
    if (sync_.isActive() && sync_.remainingTime() <= wait)
        return;
    sync_.start(wait);
}

void CodeBox::syncDisplay()
{
    // The function is also called directly by the event handlers, so a pending timer shot is no
    // longer needed.
    sync_.stop();
    if (!replaced_ && shown_ == text_.size())
        return;
    QElapsedTimer timer;
    timer.start();
    const bool cut = text_.size() > kWordWrapLimit;
    // textChanged tells of the text, which changed when it was set, not of its display.
    const QSignalBlocker quiet(this);
    // The blocker above silences the box but not its document, whose contentsChange still arrives;
    // this flag stops documentEdited from writing the refresh back into text_.
    syncing_ = true;
    // Crossing the size limit in either direction changes how newlines are stored in the document,
    // so appending would mix the two forms.
    if (replaced_ || cut != cut_)
        rebuild(cut);
    else
        appendTail();
    syncing_ = false;
    shown_ = text_.size();
    replaced_ = false;
    // The baseline from which documentEdited works out how many display cuts an edit removed.
    blocks_ = document()->blockCount();
    lastSyncNs_ = timer.nsecsElapsed();
}

void CodeBox::rebuild(bool cut)
{
    cut_ = cut;
    // Must be set before cutForDisplay runs, which divides by it. When cutting is on it is at
    // least 48, from 6 lines of 8 characters.
    cutLength_ = cut ? cutLength() : 0;
    // Like the designed box, a new text shows from its start with the caret there.
    setPlainText(cut ? cutForDisplay(text_, 0, QChar()) : text_);
}

void CodeBox::appendTail()
{
    QTextDocument* doc = document();
    QTextCursor end(doc);
    end.movePosition(QTextCursor::End);
    const QStringView tail = QStringView(text_).mid(shown_);
    const QChar before = shown_ > 0 ? text_.at(shown_ - 1) : QChar();
    // Block length includes the closing paragraph mark, hence the minus one. Passing the last
    // paragraph's fill and the character before the tail lets cutting go on across the seam as if
    // the text had come in one piece.
    const QString shown = cut_ ? cutForDisplay(tail, end.block().length() - 1, before) : tail.toString();

    // The caret and the view stay where the user left them.
    const QTextCursor caret = textCursor();
    const int anchor = caret.anchor();
    const int position = caret.position();
    // Streamed text must not become an undo step of the user. Turning undo off also discards the
    // history recorded so far.
    doc->setUndoRedoEnabled(false);
    end.insertText(shown);
    doc->setUndoRedoEnabled(true);
    const QTextCursor now = textCursor();
    // A caret standing at the end of the document is pushed along by the insertion; this puts it
    // back. Setting the anchor first keeps the direction of a selection.
    if (now.anchor() != anchor || now.position() != position) {
        QTextCursor back(doc);
        back.setPosition(anchor);
        back.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(back);
    }
}

int CodeBox::cutLength() const
{
    // A few lines of the box: long enough to keep the paragraphs few, short enough for
    // the editor to lay one out at every keystroke.
    const QFontMetricsF metrics(font());
    // The sample is 30 characters long, so this is the average width of one character in typical
    // tagged text.
    const double perCharacter =
        metrics.horizontalAdvance(QStringLiteral("<FONT COLOR=\"#8C8C8C\">x</FONT>")) / 30.0;
    int width = viewport()->width();
    // Falls back to the box's own width less the scroll bar while the viewport has none yet.
    if (width <= 0)
        width = this->width() - verticalScrollBar()->sizeHint().width();
    const double line = width - 2 * document()->documentMargin();
    // With 400 pixels of line and 8 per character, a line holds 50 characters and a cut falls due
    // after 300.
    return kLinesPerCut * std::max(8, int(line / std::max(1.0, perCharacter)));
}

QString CodeBox::cutForDisplay(QStringView tail, int blockLength, QChar before) const
{
    QString out;
    out.reserve(tail.size() + tail.size() / cutLength_ + 1);
    int length = blockLength;
    QChar previous = before;
    for (qsizetype k = 0; k < tail.size(); ++k) {
        const QChar c = tail[k];
        if (length >= cutLength_) {
            // Cut before an element, so none straddles two paragraphs; in a text without
            // elements between two ASCII characters, so no character is split.
            const bool element = c == u'<' && (k + 1 == tail.size() || tail[k + 1] != u'/');
            const bool ascii = c.unicode() < 0x80 && previous.unicode() < 0x80 && c != u'\n' && previous != u'\n';
            if (element || (ascii && length >= 2 * cutLength_)) {
                out += kParagraph;
                length = 0;
            }
        }
        // Newlines become line separators, which leaves the paragraph mark free to mean a display
        // cut and nothing else. The editing, copying and pasting code depends on this.
        out += c == u'\n' ? kLine : c;
        ++length;
        previous = c;
    }
    return out;
}

// Carries a user's edit of the document over to text_, translating document positions into text
// positions.
void CodeBox::documentEdited(int from, int removed, int added)
{
    if (syncing_)
        return;
    QTextDocument* doc = document();
    const int blocks = doc->blockCount();
    if (replaced_) {
        // The pending replacement overwrites whatever the user did to the old text.
        blocks_ = blocks;
        return;
    }
    // Qt may count the document's closing paragraph mark into both numbers.
    const int length = doc->characterCount() - 1;
    // Replacing all of "abc" with "x" may be reported as 4 removed and 2 added. The length is now
    // 1, the old length comes out as 1 - 2 + 4 = 3, and the clamps give 1 added and 3 removed.
    const int oldLength = length - added + removed;
    added = std::clamp(length - from, 0, added);
    removed = std::clamp(oldLength - from, 0, removed);

    QTextCursor range(doc);
    range.setPosition(from);
    range.setPosition(from + added, QTextCursor::KeepAnchor);
    QString inserted = range.selectedText();
    int at = from;
    if (cut_) {
        // Every paragraph mark is a display cut, not part of the text.
        const int newCuts = int(inserted.count(kParagraph));
        inserted.remove(kParagraph);
        // The block number equals the count of cuts before the position, none of which exist in
        // text_.
        at = from - doc->findBlock(from).blockNumber();
        // Takes the deleted cuts out of the count. If 5 blocks became 4 and nothing was inserted,
        // one cut went, so a removal of 1 leaves 0 characters to remove from the text.
        removed -= blocks_ + newCuts - blocks;
    } else {
        inserted.replace(kParagraph, u'\n');
    }
    inserted.replace(kLine, u'\n');
    text_.replace(at, removed, inserted);
    // Keeps shown_ at the border between text on display and text still waiting, so the next
    // append starts at the right character.
    shown_ += inserted.size() - removed;
    blocks_ = blocks;
}

bool CodeBox::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
    case QEvent::ContextMenu:
        syncDisplay(); // the user works on what the box holds now
        break;
    default:
        break;
    }
    return QPlainTextEdit::event(event);
}

bool CodeBox::viewportEvent(QEvent* event)
{
    // Mouse, wheel and drag events go to the viewport rather than to event(). Synchronising first
    // means the position is resolved against the current text, not an older display.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        syncDisplay();
        break;
    default:
        break;
    }
    return QPlainTextEdit::viewportEvent(event);
}

void CodeBox::keyPressEvent(QKeyEvent* event)
{
    if (cut_) {
        QTextCursor cursor = textCursor();
        // Shift alone still counts as plain; combinations with Ctrl, Alt or Meta, such as deleting
        // a word, go to the base class.
        const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A new line of the text, not a display cut.
            cursor.insertText(QString(kLine));
            setTextCursor(cursor);
            return;
        case Qt::Key_Backspace:
            // The mark before the caret is a display cut. The base class would delete just that,
            // and the text would not change; stepping over it first deletes the character the user
            // means.
            if (plain && !cursor.hasSelection() && cursor.atBlockStart() && !cursor.atStart()) {
                cursor.movePosition(QTextCursor::PreviousCharacter);
                cursor.deletePreviousChar();
                setTextCursor(cursor);
                return;
            }
            break;
        case Qt::Key_Delete:
            // The mirror case: the caret stands before a cut, so the character after the cut is
            // deleted.
            if (plain && !cursor.hasSelection() && cursor.atBlockEnd() && !cursor.atEnd()) {
                cursor.movePosition(QTextCursor::NextCharacter);
                cursor.deleteChar();
                setTextCursor(cursor);
                return;
            }
            break;
        default:
            break;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

QMimeData* CodeBox::createMimeDataFromSelection() const
{
    if (!cut_)
        return QPlainTextEdit::createMimeDataFromSelection();
    QString selected = textCursor().selectedText();
    // Drops the cuts and turns line separators back into newlines, so a copy holds the real text.
    selected.remove(kParagraph);
    selected.replace(kLine, u'\n');
    auto* data = new QMimeData;
    data->setText(selected);
    return data;
}

void CodeBox::insertFromMimeData(const QMimeData* source)
{
    if (!cut_ || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString pasted = source->text();
    // Pairs go first, so that "a\r\nb" yields one line break; handling the lone carriage return
    // before them would yield two. In the end no paragraph mark is left that could pass for a cut.
    pasted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    pasted.replace(u'\r', u'\n');
    pasted.replace(kParagraph, u'\n');
    pasted.replace(u'\n', kLine);
    QTextCursor cursor = textCursor();
    cursor.insertText(pasted);
    setTextCursor(cursor);
    ensureCursorVisible();
}

// ---------------------------------------------------------------------------------------

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    // activated comes when the user picks an entry, also the current one again, and not when code
    // changes the index.
    connect(this, &QComboBox::activated, this, [this](int) { emit clicked(); });
}

// ---------------------------------------------------------------------------------------

namespace {

constexpr int kPreviewMargin = 2;

} // namespace

// The bounds start as a lone 0, the form for an empty text, so painting can read the first entry
// before a text is set.
RichPreview::RichPreview(QWidget* parent) : QFrame(parent), bounds_{0}
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    contentFont_ = font();
    refresh_.setSingleShot(true);
    refresh_.setInterval(kFrameMs);
    connect(&refresh_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void RichPreview::setDesignContent(const QString& text, const QFont& font)
{
    contentFont_ = font;
    // Cleared before setText, which would otherwise take the old first character's colour as the
    // lead.
    colours_.clear();
    lead_ = kWindowText;
    setText(text);
}

// The whole new text takes the colour of the old first character; after an empty text the last
// lead colour stays in force.
void RichPreview::setText(const QString& text)
{
    if (!colours_.empty())
        lead_ = colours_.front();
    text_ = text;
    bounds_ = characterBounds(text_);
    colours_.assign(bounds_.size() - 1, lead_);
    selStart_ = 0;
    selLength_ = 0;
    // Means "not known". After an empty text the count is 0, and changed(0) would otherwise see
    // nothing on view and skip the repaint.
    shownCharacters_ = -1;
    changed(0);
}

void RichPreview::setSelStart(int position)
{
    const int old = selStart_;
    selStart_ = std::clamp(position, 0, characterCount());
    selLength_ = 0;
    // Caret and selection are painted just while the box has focus, so without it there is nothing
    // to refresh.
    if (hasFocus())
        changed(std::min(old, selStart_));
}

void RichPreview::setSelLength(int length)
{
    // With 10 characters and a start of 7, a length of 5 is cut to 3.
    selLength_ = std::clamp(length, 0, characterCount() - selStart_);
    if (hasFocus())
        changed(selStart_);
}

void RichPreview::setSelColor(ColorValue colour)
{
    if (selLength_ == 0)
        return;
    std::fill_n(colours_.begin() + selStart_, selLength_, colour);
    changed(selStart_);
}

void RichPreview::setBackColor(ColorValue colour)
{
    back_ = colour;
    // Bypasses changed(), because the background shows however little of the text is on view.
    if (!refresh_.isActive())
        refresh_.start();
}

// Asks for a repaint unless the change starts beyond what the last paint reached: with 400
// characters shown, a change from 900 on is skipped. Requests within one timer interval share one
// repaint.
void RichPreview::changed(int from)
{
    if (shownCharacters_ >= 0 && from >= shownCharacters_)
        return;
    if (!refresh_.isActive())
        refresh_.start();
}

void RichPreview::paintEvent(QPaintEvent* event)
{
    refresh_.stop();
    const QRect area = contentsRect();
    {
        // This painter has to end before the base class opens its own on the same widget, hence
        // the inner block.
        QPainter painter(this);
        painter.fillRect(area, toQColor(back_, palette(), ColourRole::Back));
    }
    QFrame::paintEvent(event);

    const QRectF box = QRectF(area).adjusted(kPreviewMargin, 1, -kPreviewMargin, 0);
    const int count = characterCount();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    // Lay out only as much of the text as the box can show: a growing prefix, until its
    // lines fill the box and end before the prefix does.
    int take = std::min(count, 256);
    QTextLayout layout;
    int lastEnd = 0;
    for (;;) {
        const int end = bounds_[std::size_t(take)];
        layout.clearLayout();
        layout.setText(text_.left(end));
        layout.setFont(contentFont_);
        layout.setTextOption(option);
        QList<QTextLayout::FormatRange> runs;
        // Joins neighbours of equal colour into one run: red, red, blue gives two runs. Starts and
        // lengths are converted from characters to UTF-16 units.
        for (int i = 0; i < take;) {
            int j = i + 1;
            while (j < take && colours_[std::size_t(j)] == colours_[std::size_t(i)])
                ++j;
            QTextLayout::FormatRange run;
            run.start = bounds_[std::size_t(i)];
            run.length = bounds_[std::size_t(j)] - run.start;
            run.format.setForeground(toQColor(colours_[std::size_t(i)], palette(), ColourRole::Fore));
            runs << run;
            i = j;
        }
        layout.setFormats(runs);
        layout.beginLayout();
        qreal y = 0;
        bool full = false;
        lastEnd = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            line.setPosition(QPointF(0, y));
            y += line.height();
            lastEnd = line.textStart() + line.textLength();
            if (y >= box.height()) {
                full = true;
                break;
            }
        }
        layout.endLayout();
        // A last line that ends exactly with the prefix may wrap differently once more text
        // follows, so it is accepted only when the prefix is the whole text. Otherwise the prefix
        // grows from 256 to 1024, 4096 and so on.
        if (take == count || (full && lastEnd < end))
            break;
        take = std::min(count, take * 4);
    }
    // Turns the UTF-16 end of the last line into a character count: with bounds 0, 1, 3, 4 an end
    // of 3 means 2 characters.
    shownCharacters_ = int(std::lower_bound(bounds_.begin(), bounds_.end(), lastEnd) - bounds_.begin());

    QList<QTextLayout::FormatRange> selection;
    if (hasFocus() && selLength_ > 0) {
        QTextLayout::FormatRange range;
        range.start = bounds_[std::size_t(selStart_)];
        range.length = bounds_[std::size_t(selStart_ + selLength_)] - range.start;
        range.format.setBackground(palette().color(QPalette::Highlight));
        range.format.setForeground(palette().color(QPalette::HighlightedText));
        selection << range;
    }
    QPainter painter(this);
    painter.setClipRect(area);
    layout.draw(&painter, box.topLeft(), selection);
    // A caret beyond the laid-out prefix has no place in this layout and is not drawn.
    if (hasFocus() && selLength_ == 0 && bounds_[std::size_t(selStart_)] <= layout.text().size()) {
        const QColor back = toQColor(back_, palette(), ColourRole::Back);
        // The inverted background colour, for example black on white.
        painter.setPen(QColor(255 - back.red(), 255 - back.green(), 255 - back.blue()));
        layout.drawCursor(&painter, box.topLeft(), bounds_[std::size_t(selStart_)]);
    }
}

void RichPreview::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    update();
}

void RichPreview::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    update();
}

void RichPreview::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // A new size can bring more text into view, so the old count must not suppress a refresh.
    shownCharacters_ = -1;
}

void RichPreview::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        shownCharacters_ = -1;
        update();
    }
}

} // namespace tavrel::platform
