// The HTML row's boxes on their own: the code box's text against its display and the
// user's edits (in both its word-wrapped and its cut display), the preview's selection,
// characters and colours, and the base-text box's characters.
#include "platform/text_boxes.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

using tavrel::platform::CodeBox;
using tavrel::platform::RichPreview;
using tavrel::platform::TextBox;

namespace {

// n elements as a generation writes them, the colours varying.
QString html(int n)
{
    // An element is exactly 30 characters long, which the tests use to cut at 30 * i. The colour
    // keeps its six digits: for the longest text here, i = 1199 gives 0x100000 + 44363 = 0x10AD4B.
    QString out;
    for (int i = 0; i < n; ++i)
        out += QStringLiteral("<FONT COLOR=\"#%1\">%2</FONT>")
                   .arg(QString::number(0x100000 + i * 37, 16).toUpper())
                   .arg(QChar(u'a' + i % 26));
    return out;
}

// What the editor shows, read back as text: cuts dropped, line marks as new lines.
QString shown(const CodeBox& box)
{
    // The raw text keeps the document's separators, which toPlainText() would turn into new lines.
    // In the cut display a paragraph mark is only a cut and a real line break is a line separator;
    // in the wrapped display paragraph marks are real line breaks.
    QString raw = box.document()->toRawText();
    raw.replace(QChar::LineSeparator, u'\n');
    if (box.cutIntoLines())
        raw.remove(QChar::ParagraphSeparator);
    else
        raw.replace(QChar::ParagraphSeparator, u'\n');
    return raw;
}

// A document position's place in the text: every paragraph mark before it is a cut.
int textPosition(const CodeBox& box, int documentPosition)
{
    // The block number is the number of paragraph marks before the position: a place in the third
    // block is 2 further on in the document than in the text.
    return box.cutIntoLines() ? documentPosition - box.document()->findBlock(documentPosition).blockNumber()
                              : documentPosition;
}

// The first setPosition moves both ends and the second only the caret, so equal arguments give a
// bare caret and different ones a selection.
void place(CodeBox& box, int anchor, int position)
{
    QTextCursor cursor(box.document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

} // namespace

// Tests the boxes in a plain window, without MainForm. Qt Test calls init() before a test, or
// before each of its data rows, and cleanup() after it, so they share no text, selection or focus.
// The code box holds its text apart from the document that displays it: text() is checked for the
// one, shown() for the other, and syncDisplay() brings the display up to date at once.
class TextBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void codeBoxTextFollowsAppends();
    void codeBoxDisplayCatchesUp();
    void codeBoxLongTextIsCutBeforeElements();
    void codeBoxUserEdits_data();
    void codeBoxUserEdits();
    void codeBoxCopyFromCutDisplay();

    void previewSelection_data();
    void previewSelection();
    void previewCharactersAreWhole();
    void previewReplacedTextKeepsLeadColour();
    void previewHighlightsOnlyWithFocus();

    void textBoxCharacters();

private:
    // Owns the boxes as its children; code_ and preview_ only point at them and are valid from
    // init() to cleanup().
    std::unique_ptr<QWidget> window_;
    CodeBox* code_ = nullptr;
    RichPreview* preview_ = nullptr;
};

void TextBoxesTest::init()
{
    window_ = std::make_unique<QWidget>();
    window_->resize(620, 200);
    code_ = new CodeBox(window_.get());
    code_->setGeometry(8, 40, 593, 105);
    preview_ = new RichPreview(window_.get());
    preview_->setGeometry(8, 8, 289, 25);
    QFont font = preview_->font();
    font.setPointSizeF(11.5);
    font.setBold(true);
    preview_->setDesignContent(QStringLiteral("design"), font);
    window_->show();
    window_->activateWindow();
    // Key presses, focus and the highlight depend on the window being active, so no test starts
    // before that.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TextBoxesTest::cleanup()
{
    window_.reset();
}

// The text and its change signal follow a call at once, whether or not the display has caught up.
void TextBoxesTest::codeBoxTextFollowsAppends()
{
    int changes = 0;
    connect(code_, &QPlainTextEdit::textChanged, this, [&] { ++changes; });
    code_->setText(QStringLiteral("start"));
    code_->syncDisplay();
    code_->appendText(QStringLiteral("<a>"));
    code_->appendText(QString());
    code_->appendText(QStringLiteral("<b>"));
    QCOMPARE(code_->text(), QStringLiteral("start<a><b>"));
    // One for setText and three for the appends; appending an empty string counts as a change too.
    QCOMPARE(changes, 4);

    code_->syncDisplay();
    QCOMPARE(shown(*code_), code_->text());
    QCOMPARE(changes, 4); // showing the text changes nothing
    // A new text shows from its start; appends leave the caret and the view there.
    const QString longer = html(300);
    code_->setText(QString());
    code_->syncDisplay();
    for (int i = 0; i < 300; ++i)
        code_->appendText(longer.mid(30 * i, 30));
    code_->syncDisplay();
    QCOMPARE(code_->text(), longer);
    QCOMPARE(shown(*code_), longer);
    QCOMPARE(code_->textCursor().position(), 0);
    QCOMPARE(code_->verticalScrollBar()->value(), 0);
    // Shows that the text is taller than the box; otherwise a scroll value of 0 would prove
    // nothing.
    QVERIFY(code_->verticalScrollBar()->maximum() > 0);
}

void TextBoxesTest::codeBoxDisplayCatchesUp()
{
    code_->setText(html(10));
    code_->appendText(QStringLiteral("<tail>"));
    // No syncDisplay() here: the display has to catch up by itself once events are handled.
    QTRY_COMPARE(shown(*code_), html(10) + "<tail>");
    // A key press works on what the box holds, even before the display caught up.
    code_->appendText(QStringLiteral("<more>"));
    code_->setFocus();
    // If the key worked on the stale display, the end would be before "<more>" and the "!" would
    // land there.
    QTest::keyClick(code_, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(code_, QStringLiteral("!"));
    QCOMPARE(code_->text(), html(10) + "<tail><more>!");
}

void TextBoxesTest::codeBoxLongTextIsCutBeforeElements()
{
    const QString longText = html(1200); // 36,000 characters
    // Makes sure the sample is long enough to leave the word-wrapped display, should the limit
    // ever change.
    QVERIFY(longText.size() > CodeBox::kWordWrapLimit);
    // Grown by appends across the limit, as a generation grows it.
    code_->setText(QString());
    for (int i = 0; i < 1200; ++i) {
        code_->appendText(longText.mid(30 * i, 30));
        // Syncing at every 200th element has the display taken up at several lengths on the way,
        // so the change to the cut display happens on a box that already shows text.
        if (i % 200 == 0)
            code_->syncDisplay();
    }
    code_->syncDisplay();
    QVERIFY(code_->cutIntoLines());
    QCOMPARE(shown(*code_), longText);
    QVERIFY(code_->document()->blockCount() > 10);
    // A cut may fall only in front of an element, so every paragraph must begin with a tag.
    for (QTextBlock b = code_->document()->firstBlock(); b.isValid(); b = b.next())
        QVERIFY2(b.text().startsWith(QStringLiteral("<FONT")), qPrintable(b.text().left(40)));

    // A short text must bring back the wrapped display, where 600 characters without a line break
    // are one paragraph.
    code_->setText(html(20));
    code_->syncDisplay();
    QVERIFY(!code_->cutIntoLines());
    QCOMPARE(code_->document()->blockCount(), 1);
}

enum class Edit { Type, Enter, Backspace, Delete, DeleteAcross, Paste };

void TextBoxesTest::codeBoxUserEdits_data()
{
    QTest::addColumn<bool>("cut");
    QTest::addColumn<Edit>("edit");
    // Six edits in two displays, twelve rows.
    for (const bool cut : {false, true}) {
        const char* mode = cut ? "cut display" : "wrapped display";
        QTest::addRow("%s: typing", mode) << cut << Edit::Type;
        QTest::addRow("%s: Enter", mode) << cut << Edit::Enter;
        QTest::addRow("%s: Backspace", mode) << cut << Edit::Backspace;
        QTest::addRow("%s: Delete", mode) << cut << Edit::Delete;
        QTest::addRow("%s: selection deleted", mode) << cut << Edit::DeleteAcross;
        QTest::addRow("%s: paste with a line break", mode) << cut << Edit::Paste;
    }
}

// Makes one edit through the keyboard or the clipboard, applies the same edit to a plain string,
// and compares that with both the box's text and its display. A cut is a place in the document but
// no character of the text, so an edit there must never add, remove or count one.
void TextBoxesTest::codeBoxUserEdits()
{
    QFETCH(bool, cut);
    QFETCH(Edit, edit);
    const QString original = html(cut ? 1200 : 100);
    code_->setText(original);
    code_->syncDisplay();
    QCOMPARE(code_->cutIntoLines(), cut);

    // In the cut display every edit happens at a cut, where the text and the editor differ.
    const QTextBlock second = code_->document()->firstBlock().next();
    // In the cut display this is the start of the second paragraph, and textPosition makes it at -
    // 1 in the text. The wrapped text has only one paragraph, so a fixed place inside its 3000
    // characters is used.
    const int at = cut ? second.position() : 1234;
    code_->setFocus();
    QString expected = original;
    const int t = textPosition(*code_, at);
    switch (edit) {
    case Edit::Type:
        place(*code_, at, at);
        QTest::keyClicks(code_, QStringLiteral("xy"));
        expected.insert(t, QStringLiteral("xy"));
        break;
    // The user's Enter is a real line break even at a cut, and must reach the text as a new line.
    case Edit::Enter:
        place(*code_, at, at);
        QTest::keyClick(code_, Qt::Key_Return);
        expected.insert(t, u'\n');
        break;
    // At the start of a paragraph, Backspace must take the last character before the cut; removing
    // only the cut would leave the text as it was.
    case Edit::Backspace:
        place(*code_, at, at);
        QTest::keyClick(code_, Qt::Key_Backspace);
        expected.remove(t - 1, 1);
        break;
    // The mirror case: from the end of the first paragraph, Delete must take the first character
    // after the cut, the "<" of the next element.
    case Edit::Delete: {
        const int end = cut ? at - 1 : at; // the end of the paragraph before the cut
        place(*code_, end, end);
        QTest::keyClick(code_, Qt::Key_Delete);
        expected.remove(textPosition(*code_, end), 1);
        break;
    }
    case Edit::DeleteAcross:
        place(*code_, at - 4, at + 3);
        QTest::keyClick(code_, Qt::Key_Delete);
        // The selection spans 7 document positions, from at - 4 to at + 3. In the cut display one
        // of them is the cut, so 6 characters go; in the wrapped display 7.
        expected.remove(textPosition(*code_, at - 4), 6 + (cut ? 0 : 1));
        break;
    case Edit::Paste:
        QGuiApplication::clipboard()->setText(QStringLiteral("x\ny"));
        place(*code_, at, at);
        QTest::keySequence(code_, QKeySequence::Paste);
        expected.insert(t, QStringLiteral("x\ny"));
        break;
    }
    QCOMPARE(code_->text(), expected);
    QCOMPARE(shown(*code_), expected);

    // A generation's next element goes after the edited text.
    code_->appendText(QStringLiteral("<tail>"));
    code_->syncDisplay();
    QCOMPARE(code_->text(), expected + "<tail>");
    QCOMPARE(shown(*code_), code_->text());
}

// Copying across a cut must give the text without it: 10 document positions, but 9 characters. The
// second paragraph starts at at - 1 in the text, so the copied piece begins 4 before that.
void TextBoxesTest::codeBoxCopyFromCutDisplay()
{
    const QString original = html(1200);
    code_->setText(original);
    code_->syncDisplay();
    QVERIFY(code_->cutIntoLines());
    const int at = code_->document()->firstBlock().next().position();
    place(*code_, at - 5, at + 5); // 4 characters, the cut, 5 characters
    code_->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), original.mid(textPosition(*code_, at) - 4, 9));
}

// Selections on the six characters of "abcdef", as asked for and as kept. Start and length are
// brought into range one after the other, so a start of -3 becomes 0 and the length of 2 is not
// shortened for it.
void TextBoxesTest::previewSelection_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::newRow("inside") << 2 << 3 << 2 << 3;
    QTest::newRow("length past the end") << 5 << 4 << 5 << 1;
    QTest::newRow("start past the end") << 9 << 1 << 6 << 0;
    QTest::newRow("start before the text") << -3 << 2 << 0 << 2;
    QTest::newRow("negative length") << 2 << -1 << 2 << 0;
}

void TextBoxesTest::previewSelection()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    preview_->setText(QStringLiteral("abcdef"));
    // A selection has to exist first, or the check that a new start drops it would pass without
    // testing anything.
    preview_->setSelStart(4);
    preview_->setSelLength(2);
    preview_->setSelStart(start); // a new start selects nothing until the length is set
    QCOMPARE(preview_->selLength(), 0);
    preview_->setSelLength(length);
    QCOMPARE(preview_->selStart(), selStart);
    QCOMPARE(preview_->selLength(), selLength);
}

// The preview counts whole characters: 8 UTF-16 units make 4 characters here. Selecting 2 from
// place 1 must colour the emoji with its skin tone and the accented letter, and neither neighbour.
void TextBoxesTest::previewCharactersAreWhole()
{
    preview_->setText(QStringLiteral("a\U0001F44D\U0001F3FDe\u0301b"));
    QCOMPARE(preview_->characterCount(), 4);
    const tavrel::ColorValue before = preview_->colourAt(0);
    preview_->setSelStart(1);
    preview_->setSelLength(2);
    preview_->setSelColor(0x0000FF);
    QCOMPARE(preview_->colourAt(0), before);
    QCOMPARE(preview_->colourAt(1), 0x0000FF);
    QCOMPARE(preview_->colourAt(2), 0x0000FF);
    QCOMPARE(preview_->colourAt(3), before);
}

// A replacing text takes over the colour the old one began with, for all of its characters, and
// starts with nothing selected.
void TextBoxesTest::previewReplacedTextKeepsLeadColour()
{
    preview_->setSelLength(preview_->characterCount());
    preview_->setSelColor(0xFFFFFF);
    preview_->setText(QStringLiteral("wxyz"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(preview_->colourAt(i), 0xFFFFFF);
    QCOMPARE(preview_->selStart(), 0);
    QCOMPARE(preview_->selLength(), 0);
    preview_->setSelColor(0x00FF00); // nothing selected: nothing coloured
    QCOMPARE(preview_->colourAt(0), 0xFFFFFF);
}

// Draws the preview with and without the focus and counts pixels. The text is red on yellow with
// its first half selected, so the selection exists in both pictures and only the focus differs.
void TextBoxesTest::previewHighlightsOnlyWithFocus()
{
    preview_->setBackColor(0x00FFFF); // yellow, unlike any default
    preview_->setText(QStringLiteral("MMMMMMMM"));
    preview_->setSelLength(8);
    preview_->setSelColor(0x0000FF); // red
    preview_->setSelStart(0);
    preview_->setSelLength(4);
    const QColor highlight = preview_->palette().color(QPalette::Highlight);
    auto count = [](const QImage& image, auto match) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += match(QColor(image.pixel(x, y))) ? 1 : 0;
        return n;
    };
    auto isHighlight = [&](const QColor& c) { return c == highlight; };
    // Letter edges are blended with the background, so near-red counts as red; the highlight is a
    // flat fill and is matched exactly.
    auto isRed = [](const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };

    code_->setFocus();
    const QImage unfocused = preview_->grab().toImage();
    // A place near the right edge, beyond the letters, must show the background; 0x00FFFF is red
    // 255, green 255, blue 0.
    QCOMPARE(QColor(unfocused.pixel(preview_->width() - 5, preview_->height() / 2)), QColor(255, 255, 0));
    // The selected half must still be drawn as normal text without the focus: red letters, no
    // highlight.
    QVERIFY(count(unfocused, isRed) > 0);
    QCOMPARE(count(unfocused, isHighlight), 0);

    preview_->setFocus();
    QVERIFY(preview_->hasFocus());
    const QImage focused = preview_->grab().toImage();
    QVERIFY(count(focused, isHighlight) > 0);
}

// Characters are whole ones here too, and a place outside the text, 3 of 3 or -1, gives an empty
// string.
void TextBoxesTest::textBoxCharacters()
{
    auto* box = new TextBox(window_.get());
    box->setText(QStringLiteral("a\U0001F44D\U0001F3FDb"));
    QCOMPARE(box->characterCount(), 3);
    QCOMPARE(box->characterAt(1), QStringLiteral("\U0001F44D\U0001F3FD"));
    QCOMPARE(box->characterAt(3), QString());
    QCOMPARE(box->characterAt(-1), QString());
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, QStringLiteral("e"));
    // The accent joins the "e" typed before it, so the box goes from 3 characters to 4 and not to
    // 5.
    box->insert(QStringLiteral("\u0301"));
    QCOMPARE(box->characterCount(), 4);
    QCOMPARE(box->characterAt(3), QStringLiteral("e\u0301"));
}

QTEST_MAIN(TextBoxesTest)
#include "tst_text_boxes.moc"
