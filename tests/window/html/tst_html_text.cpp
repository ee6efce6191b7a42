// The gradient HTML text on the real window: what a generation writes into Code_txt and
// the preview, what starts one, what runs in the middle of one (a pattern click, typing,
// "COPY", closing or destroying the window), the preview's background and "COPY".
#include "html_fixture.h"

#include <QContextMenuEvent>
#include <QPointer>

using namespace html_fixture;

// Each test opens its own form, drives its real controls and compares the generated markup and the
// preview's colours with values that the fixture's expected...() helpers work out from the same
// form. The tests that act in the middle of a run arm an AtYield first, which calls a lambda at a
// numbered yield, counted from 0, of the generation that is started next. Expectations for such a
// run are taken before it starts, because the lambda may change or destroy the form. The _data
// methods supply the rows that the test of the same name fetches.
class HtmlTextTest : public QObject {
    Q_OBJECT

private slots:
    void generation_data();
    void generation();
    void patternWithoutARow();
    void longPastedText_data();
    void longPastedText();
    void patternFourThenNewStartColour();
    void leavingBaseText_data();
    void leavingBaseText();
    void copyAfterEdit_data();
    void copyAfterEdit();
    void interruptedByPatternClick_data();
    void interruptedByPatternClick();
    void interruptedByClosing_data();
    void interruptedByClosing();
    void typingDuringGeneration_data();
    void typingDuringGeneration();
    void copyDuringGeneration();
    void previewBackground_data();
    void previewBackground();
    void setPreviewBack_data();
    void setPreviewBack();
};

// Each row gives the base text, the zero-based pattern index and the characters the text must
// split into, one per generated element.
void HtmlTextTest::generation_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QStringList>("characters");

    // The row name counts from 1 while the value passed counts from 0: "pattern1" clicks
    // Option2[0].
    for (int k = 0; k < 6; ++k)
        QTest::addRow("design text, pattern%d", k + 1) << kDesignText << k << asciiCharacters(kDesignText);
    QTest::newRow("one character") << "Q" << 2 << QStringList{"Q"};
    QTest::newRow("empty text") << "" << 0 << QStringList{};
    // Seven characters must give seven elements holding the raw characters, with no entities and
    // with both blanks kept.
    QTest::newRow("markup and blanks unescaped")
        << "<&\" a >" << 1 << QStringList{"<", "&", "\"", " ", "a", " ", ">"};
    // A skin-toned emoji, a combining accent, a flag and a joined sequence: one element each.
    QTest::newRow("emoji and combining sequences whole")
        << QStringLiteral("a\U0001F44D\U0001F3FDe\u0301\U0001F1EF\U0001F1F5\U0001F469\u200D\U0001F4BBz") << 4
        << QStringList{"a", QStringLiteral("\U0001F44D\U0001F3FD"), QStringLiteral("e\u0301"),
                       QStringLiteral("\U0001F1EF\U0001F1F5"), QStringLiteral("\U0001F469\u200D\U0001F4BB"), "z"};
}

// Sets the base text, starts a run by clicking a pattern button and checks the code box, the
// stored pattern and the preview against one another.
void HtmlTextTest::generation()
{
    QFETCH(QString, base);
    QFETCH(int, pattern);
    QFETCH(QStringList, characters);
    auto f = openForm();
    const auto& h = f->htmlControls;

    h.Basetxt->setText(base);
    h.Option2[pattern]->click();

    const QString html = h.Code_txt->text();
    QCOMPARE(html, expectedHtml(*f, pattern, characters));
    // A surrogate pair cut in half between two elements would make the string invalid here.
    QVERIFY(html.isValidUtf16());
    QCOMPARE(f->html().chosenPattern(), QString::number(pattern));
    QCOMPARE(h.View->text(), base);
    // The preview counts whole characters, not UTF-16 units: 6 for the emoji row, whose text is 17
    // units long.
    QCOMPARE(h.View->characterCount(), int(characters.size()));
    QCOMPARE(hexes(previewColours(*f)), hexes(expectedColours(*f, pattern, int(characters.size()))));
    // The swatches lie in rows of 32, so pattern 2 starts at grad[64]. The empty text has no
    // character 0 to ask for, hence the guard.
    if (!characters.isEmpty()) // the first character always gets the row's first swatch
        QCOMPARE(hex(h.View->colourAt(0)), hex(f->controls().grad[32 * pattern]->backColor()));
}

void HtmlTextTest::patternWithoutARow()
{
    // No caller passes one; the swatch lookups find nothing and every colour stays 0.
    auto f = openForm();
    const auto& h = f->htmlControls;
    h.Basetxt->setText(QStringLiteral("ab c"));
    // Called directly because no pattern button stands for 7; its row would begin at swatch 224.
    // The run must still write one element per character, the blank included.
    f->html().getCode(7);
    QCOMPARE(h.Code_txt->text(), element(0, "a") + element(0, "b") + element(0, " ") + element(0, "c"));
    QCOMPARE(hexes(previewColours(*f)), hexes({0, 0, 0, 0}));
}

// Checks that picking a start colour regenerates with the pattern already chosen, here index 3,
// rather than falling back to the first one.
void HtmlTextTest::patternFourThenNewStartColour()
{
    auto f = openForm();
    const auto& c = f->controls();
    const auto& h = f->htmlControls;
    h.Option2[3]->click();
    QCOMPARE(f->html().chosenPattern(), QStringLiteral("3"));

    // A button press on the plane makes the pixel under it the start colour (PickTarget 1).
    const ColorValue picked = tavrel::composeColor(255, 100, 50);
    // The position supplies two of the components: x = 100 and y = 50 are the second and third
    // arguments of the composed colour above.
    pressPointer(c.tavrel, QPointF(100, 50));
    releasePointer(c.tavrel, QPointF(100, 50));
    QCOMPARE(hex(c.startcolor->backColor()), hex(picked));

    QCOMPARE(f->html().chosenPattern(), QStringLiteral("3"));
    QVERIFY(h.Option2[3]->isChecked());
    // The expectation is worked out only now, after the pick, since it depends on the form's
    // present colours.
    QCOMPARE(h.Code_txt->text(), expectedHtml(*f, 3, asciiCharacters(kDesignText)));
    QVERIFY(h.Code_txt->text().startsWith(element(picked, "*")));
}

namespace {

// n copies of a character, as the elements spell them.
QStringList repeated(const QString& character, int n)
{
    QStringList out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out << character;
    return out;
}

} // namespace

// Every row exceeds 32,767 units, by characters of two, four and one units.
void HtmlTextTest::longPastedText_data()
{
    // 32,767 = 2 * 16,383 + 1 = 4 * 8,191 + 3, so a cut there would leave half a pair in the first
    // row and an incomplete sequence in the second. With one-unit letters it would fall between
    // characters and only shorten the text.
    QTest::addColumn<QStringList>("characters");
    // The line edit's own limit (32,767 UTF-16 units) fell inside a character in the first two.
    QTest::newRow("20,000 emoji, 40,000 units") << repeated(QStringLiteral("\U0001F600"), 20000);
    QTest::newRow("9,000 skin-toned emoji, 36,000 units")
        << repeated(QStringLiteral("\U0001F44D\U0001F3FD"), 9000);
    QTest::newRow("40,000 letters") << repeated(QStringLiteral("x"), 40000);
}

// Takes a text beyond the line edit's default limit through the whole path: clipboard, base-text
// box, generation, preview and back to the clipboard.
void HtmlTextTest::longPastedText()
{
    QFETCH(QStringList, characters);
    auto f = openForm();
    const auto& h = f->htmlControls;
    const QString text = characters.join(QString());
    // Guards the data: a shorter text would pass without testing the limit.
    QVERIFY(text.size() > 32767);

    // A paste through the clipboard over the selected design text, then one more typed at
    // the end, then Tab out of the box.
    QGuiApplication::clipboard()->setText(text);
    h.Basetxt->setFocus(Qt::TabFocusReason);
    QTest::keySequence(h.Basetxt, QKeySequence::SelectAll);
    QTest::keySequence(h.Basetxt, QKeySequence::Paste);
    // End puts the caret behind the pasted text, so the "!" becomes the last character and shows
    // that the box still accepts input at that length.
    QTest::keyClick(h.Basetxt, Qt::Key_End);
    QTest::keyClicks(h.Basetxt, QStringLiteral("!"));
    // The exact size shows both that nothing was cut off and that the paste replaced the design
    // text instead of adding to it.
    QCOMPARE(h.Basetxt->text().size(), text.size() + 1);
    // Leaving the box with Tab is what starts the generation checked below.
    QTest::keyClick(h.Basetxt, Qt::Key_Tab);

    const QString expected = expectedHtml(*f, 0, characters + QStringList{"!"});
    // The sizes are compared first so that a failure reports two readable numbers.
    QCOMPARE(h.Code_txt->text().size(), expected.size());
    QVERIFY(h.Code_txt->text() == expected); // over a million characters: no dump on failure
    QVERIFY(h.Code_txt->text().isValidUtf16());
    QCOMPARE(h.View->characterCount(), int(characters.size()) + 1);

    // The button's centre is mapped to form coordinates because the click goes to the window,
    // which leaves it to Qt to find the widget under the point.
    const QPoint copy = h.Command2->mapTo(f.get(), h.Command2->rect().center());
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, copy);
    QCOMPARE(clipboardText().size(), expected.size());
    QVERIFY(clipboardText() == expected);
}

// The reasons of the focus-outs a control received.
class FocusOuts : public QObject {
public:
    QList<Qt::FocusReason> reasons;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The filter only records. Returning false lets the box handle the focus-out as usual, so
        // watching it does not change the outcome.
        if (event->type() == QEvent::FocusOut)
            reasons << static_cast<QFocusEvent*>(event)->reason();
        return false;
    }
};

// The ways the base-text box can lose the keyboard; the data rows pair each with whether a
// regeneration must follow.
enum class Leave { Tab, Backtab, MouseOnCode, FromCode, OtherWindow, ContextMenu };

void HtmlTextTest::leavingBaseText_data()
{
    QTest::addColumn<Leave>("how");
    QTest::addColumn<bool>("regenerates");
    QTest::newRow("Tab") << Leave::Tab << true;
    QTest::newRow("Shift+Tab") << Leave::Backtab << true;
    QTest::newRow("mouse on Code_txt") << Leave::MouseOnCode << true;
    QTest::newRow("focus set from code") << Leave::FromCode << true;
    QTest::newRow("another window activated") << Leave::OtherWindow << false;
    QTest::newRow("context menu") << Leave::ContextMenu << false;
}

// Plants a false code text and a false swatch, leaves the box in the given way and looks whether
// both were put back.
void HtmlTextTest::leavingBaseText()
{
    QFETCH(Leave, how);
    QFETCH(bool, regenerates);
    auto f = openForm();
    const auto& c = f->controls();
    const auto& h = f->htmlControls;
    const QString generated = h.Code_txt->text();
    // Swatch 40 lies in the second row, 32 to 63. Its return to this colour shows that the
    // swatches were refilled, which the code text of the first pattern would not show.
    const ColorValue cell = c.grad[40]->backColor();
    h.Basetxt->setFocus(Qt::MouseFocusReason);
    QVERIFY(h.Basetxt->hasFocus());
    // Marks that only a refill and a regeneration undo; the base text itself stays as it is.
    h.Code_txt->setText(QStringLiteral("stale"));
    c.grad[40]->setBackColor(0x123456);

    // Declared outside the switch so that it stays open and active until the checks are done; a
    // window local to its case would be gone at the break.
    QWidget other;
    switch (how) {
    case Leave::Tab:
        QTest::keyClick(h.Basetxt, Qt::Key_Tab);
        break;
    case Leave::Backtab:
        QTest::keyClick(h.Basetxt, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Leave::MouseOnCode:
        // A scroll area receives its mouse events on the viewport, so the click goes there and not
        // to Code_txt itself.
        QTest::mouseClick(h.Code_txt->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        break;
    case Leave::FromCode:
        h.Bcolor->setFocus(Qt::OtherFocusReason);
        break;
    case Leave::OtherWindow:
        other.resize(120, 80);
        other.move(700, 40);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        break;
    case Leave::ContextMenu: {
        // The menu takes the keyboard; Qt tells the box with a popup focus-out.
        FocusOuts outs;
        h.Basetxt->installEventFilter(&outs);
        // Queued before the event is sent: should the menu run its own event loop, no statement
        // after sendEvent() could close it.
        QTimer::singleShot(0, this, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(5, 5), h.Basetxt->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(h.Basetxt, &menu);
        // The filter object lives only in this case block, so it is taken off the box before it
        // goes out of scope.
        h.Basetxt->removeEventFilter(&outs);
        QCOMPARE(outs.reasons, QList<Qt::FocusReason>{Qt::PopupFocusReason});
        break;
    }
    }
    // Without this check the rows that expect no regeneration would also pass if the box had never
    // lost the focus. A popup leaves the focus widget in place, so the context menu is exempt.
    QVERIFY(!h.Basetxt->hasFocus() || how == Leave::ContextMenu);

    if (regenerates) {
        QCOMPARE(h.Code_txt->text(), generated);
        QCOMPARE(hex(c.grad[40]->backColor()), hex(cell));
    } else {
        QCOMPARE(h.Code_txt->text(), QStringLiteral("stale"));
        QCOMPARE(hex(c.grad[40]->backColor()), hex(0x123456));
    }
}

void HtmlTextTest::copyAfterEdit_data()
{
    QTest::addColumn<QKeySequence>("where");
    QTest::addColumn<bool>("atEnd");
    QTest::newRow("typed at the end") << QKeySequence(QKeySequence::MoveToEndOfDocument) << true;
    QTest::newRow("typed at the start") << QKeySequence(QKeySequence::MoveToStartOfDocument) << false;
}

// Edits the generated code by hand and checks that "COPY" takes the box's present text, not the
// text last generated.
void HtmlTextTest::copyAfterEdit()
{
    QFETCH(QKeySequence, where);
    QFETCH(bool, atEnd);
    auto f = openForm();
    const auto& c = f->controls();
    const auto& h = f->htmlControls;
    const QString generated = h.Code_txt->text();
    // Kept for the end: "COPY" changes the caption of p1 but must leave both its colours alone.
    const ColorValue back = c.p1->backColor();
    const ColorValue fore = c.p1->foreColor();

    h.Code_txt->setFocus(Qt::MouseFocusReason);
    QTest::keySequence(h.Code_txt, where);
    // The tags are typed as plain characters and must come back literally, not be read as
    // formatting.
    QTest::keyClicks(h.Code_txt, QStringLiteral("<B>mine</B>"));
    const QString edited = atEnd ? generated + "<B>mine</B>" : "<B>mine</B>" + generated;
    QCOMPARE(h.Code_txt->text(), edited);

    QTest::mouseClick(h.Command2, Qt::LeftButton);
    QCOMPARE(clipboardText(), edited);
    QCOMPARE(c.p1->caption(), QStringLiteral("Html CODE"));
    QCOMPARE(hex(c.p1->backColor()), hex(back));
    QCOMPARE(hex(c.p1->foreColor()), hex(fore));
}

void HtmlTextTest::interruptedByPatternClick_data()
{
    QTest::addColumn<int>("k");
    QTest::newRow("at the first character") << 0;
    QTest::newRow("at the second character") << 1;
    // 27 is the last index of the 28-character design text.
    QTest::newRow("at the last character") << 27;
}

// Starts a run with pattern 0 and clicks pattern 2 at yield k, so that a second run nests inside
// the first, then checks what the two leave behind together.
void HtmlTextTest::interruptedByPatternClick()
{
    QFETCH(int, k);
    auto f = openForm();
    const auto& h = f->htmlControls;
    const QStringList characters = asciiCharacters(kDesignText);
    const int n = int(characters.size());
    const QString t0 = expectedHtml(*f, 0, characters);
    const QString t2 = expectedHtml(*f, 2, characters);
    const QList<ColorValue> c0 = expectedColours(*f, 0, n);
    const QList<ColorValue> c2 = expectedColours(*f, 2, n);

    int writtenAtClick = -1;
    AtYield at(k, [&] {
        // Each element of this text is 30 characters long, so the size divided by 30 is the number
        // of elements written. At yield k that is k: the yield comes before element k is appended.
        writtenAtClick = int(h.Code_txt->text().size()) / 30;
        h.Option2[2]->click();
    });
    h.Option2[0]->click();
    QVERIFY(at.done());
    QCOMPARE(writtenAtClick, k);

    // The nested run wrote its whole text; the interrupted one went on after it with its
    // own pattern from character k.
    QCOMPARE(h.Code_txt->text(), t2 + t0.mid(30 * k));
    QCOMPARE(f->html().chosenPattern(), QStringLiteral("2"));
    QVERIFY(h.Option2[2]->isChecked());
    // Its colour for k went to the nested run's last selection, the last character.
    QList<ColorValue> colours;
    for (int j = 0; j < n; ++j)
        colours << (j <= k && j != n - 1 ? c2[j] : c0[j]);
    QCOMPARE(hexes(previewColours(*f)), hexes(colours));
}

enum class Close { Closed, Destroyed, DestroyedInNestedRun, DeletedOnClose, ClosedWhileValidating };

void HtmlTextTest::interruptedByClosing_data()
{
    QTest::addColumn<Close>("how");
    QTest::newRow("window closed") << Close::Closed;
    QTest::newRow("window destroyed") << Close::Destroyed;
    QTest::newRow("window destroyed in a nested run") << Close::DestroyedInNestedRun;
    QTest::newRow("window closed, deleted on close") << Close::DeletedOnClose;
    QTest::newRow("window closed while validating") << Close::ClosedWhileValidating;
}

// Takes the window away at yield 3 in each of the listed ways; the run must unwind without
// touching a form that is gone.
void HtmlTextTest::interruptedByClosing()
{
    QFETCH(Close, how);
    constexpr int k = 3;
    auto owned = openForm();
    // The QPointer turns null when the form is destroyed, which lets the checks below ask whether
    // it still exists.
    QPointer<MainForm> f(owned.get());
    const QString t0 = expectedHtml(*f, 0, asciiCharacters(kDesignText));
    auto* Basetxt = f->htmlControls.Basetxt;
    QAbstractButton* first = f->htmlControls.Option2[0];
    QAbstractButton* third = f->htmlControls.Option2[2];
    if (how == Close::DeletedOnClose) {
        f->setAttribute(Qt::WA_DeleteOnClose);
        // With WA_DeleteOnClose the window deletes itself, so the unique_ptr has to give it up or
        // it would be deleted twice.
        owned.release();
    }

    // Held outside the lambda so that the inner hook outlives the nested run and can be asked
    // afterwards whether it fired.
    std::unique_ptr<AtYield> inNested;
    AtYield at(k, [&] {
        switch (how) {
        case Close::Closed:
        case Close::DeletedOnClose:
        case Close::ClosedWhileValidating:
            f->close();
            break;
        case Close::Destroyed:
            owned.reset();
            break;
        case Close::DestroyedInNestedRun:
            // Armed before the click that starts the nested run. The form then dies with two runs
            // on the stack, and both have to notice it.
            inNested = std::make_unique<AtYield>(2, [&] { owned.reset(); });
            third->click();
            break;
        }
    });
    if (how == Close::ClosedWhileValidating) {
        Basetxt->setFocus(Qt::MouseFocusReason);
        // Here the run starts from the box's validation on Tab instead of from a pattern button.
        QTest::keyClick(Basetxt, Qt::Key_Tab);
    } else {
        first->click();
    }
    QVERIFY(at.done());

    switch (how) {
    case Close::Closed:
    case Close::ClosedWhileValidating:
        // The run stopped at the yield that saw the window go and wrote nothing after it.
        QVERIFY(f);
        QVERIFY(!f->isVisible());
        // Three elements of 30 characters, 90 in all, were written before the yield at which the
        // window closed.
        QCOMPARE(f->htmlControls.Code_txt->text(), t0.left(30 * k));
        break;
    case Close::DeletedOnClose:
        // Deletion on close is deferred to the event loop, so the check has to keep processing
        // events until it has happened.
        QTRY_VERIFY(!f);
        break;
    case Close::Destroyed:
        QVERIFY(!f);
        break;
    case Close::DestroyedInNestedRun:
        QVERIFY(inNested && inNested->done());
        QVERIFY(!f);
        break;
    }
    QTest::qWait(20); // whatever the window left queued runs without it
}

enum class Typing { LettersAtFront, Cleared, EmojiAtFront };

// The run reads the character at its current index from the box as it stands, so after the typing
// the same index can mean another character.
void HtmlTextTest::typingDuringGeneration_data()
{
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QStringList>("later"); // the characters of elements 2 to 5 after the typing
    // The text becomes "XYabcdef", whose characters 2 to 5 are a, b, c, d. With the two elements
    // already written the output reads "ababcd".
    QTest::newRow("letters typed at the front") << Typing::LettersAtFront << QStringList{"a", "b", "c", "d"};
    // The run still makes all six elements; the last four have nothing inside them.
    QTest::newRow("text cleared") << Typing::Cleared << QStringList{"", "", "", ""};
    // The emoji is four units but one character, so index 1 is "a" and index 2 is "b". Counting
    // units would land inside the emoji instead.
    QTest::newRow("emoji typed at the front")
        << Typing::EmojiAtFront << QStringList{"b", "c", "d", "e"};
}

// Changes the base text after two of six elements and checks which values the run reads afresh and
// which it keeps.
void HtmlTextTest::typingDuringGeneration()
{
    QFETCH(Typing, typing);
    QFETCH(QStringList, later);
    auto f = openForm();
    const auto& h = f->htmlControls;
    h.Basetxt->setText(QStringLiteral("abcdef"));
    h.Basetxt->setFocus(Qt::MouseFocusReason);
    const QList<ColorValue> colours = expectedColours(*f, 0, 6);

    AtYield at(2, [&] {
        switch (typing) {
        case Typing::LettersAtFront:
            QTest::keyClick(h.Basetxt, Qt::Key_Home);
            QTest::keyClicks(h.Basetxt, QStringLiteral("XY"));
            break;
        case Typing::Cleared:
            QTest::keySequence(h.Basetxt, QKeySequence::SelectAll);
            QTest::keyClick(h.Basetxt, Qt::Key_Backspace);
            break;
        case Typing::EmojiAtFront:
            QTest::keyClick(h.Basetxt, Qt::Key_Home);
            // insert() puts the whole sequence in at the caret, which Home has just moved to the
            // front.
            h.Basetxt->insert(QStringLiteral("\U0001F44D\U0001F3FD"));
            break;
        }
    });
    f->html().getCode(0);
    QVERIFY(at.done());

    const QStringList characters = QStringList{"a", "b"} + later;
    QString expected;
    for (int i = 0; i < 6; ++i)
        expected += element(colours[i], characters[i]);
    QCOMPARE(h.Code_txt->text(), expected);
    // n, the colours and the preview's text stay as read at the start.
    QCOMPARE(h.View->text(), QStringLiteral("abcdef"));
    QCOMPARE(hexes(previewColours(*f)), hexes(colours));
}

// Clicks "COPY" at yield 3: the clipboard gets the part written so far, and the run then goes on
// to its full text.
void HtmlTextTest::copyDuringGeneration()
{
    auto f = openForm();
    const auto& h = f->htmlControls;
    const QString t0 = expectedHtml(*f, 0, asciiCharacters(kDesignText));
    int selStart = -1;
    int selLength = -1;
    AtYield at(3, [&] {
        selStart = h.View->selStart();
        selLength = h.View->selLength();
        QTest::mouseClick(h.Command2, Qt::LeftButton);
    });
    h.Option2[0]->click();
    QVERIFY(at.done());
    // At the yield the preview already has character 3 selected although its element is not yet
    // written, hence selection start 3 beside only three copied elements.
    QCOMPARE(selStart, 3);
    QCOMPARE(selLength, 1);
    QCOMPARE(clipboardText(), t0.left(3 * 30));
    QCOMPARE(f->controls().p1->caption(), QStringLiteral("Html CODE"));
    QCOMPARE(h.Code_txt->text(), t0);
}

// The colour values have red in the lowest byte: Red is 0x0000FF, Blue is 0xFF0000 and Yellow, red
// plus green, is 0x00FFFF.
void HtmlTextTest::previewBackground_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<ColorValue>("back");
    QTest::newRow("White") << 0 << ColorValue(0xFFFFFF);
    QTest::newRow("Black") << 1 << ColorValue(0x000000);
    QTest::newRow("Yellow") << 2 << ColorValue(0x00FFFF);
    QTest::newRow("Red") << 3 << ColorValue(0x0000FF);
    QTest::newRow("Blue") << 4 << ColorValue(0xFF0000);
    QTest::newRow("Green") << 5 << ColorValue(0x00FF00);
    // With no entry selected the preview must turn black.
    QTest::newRow("no entry") << -1 << ColorValue(0x000000);
}

void HtmlTextTest::previewBackground()
{
    QFETCH(int, index);
    QFETCH(ColorValue, back);
    auto f = openForm();
    const auto& h = f->htmlControls;
    const QString html = h.Code_txt->text();
    const QStringList colours = hexes(previewColours(*f));

    if (index >= 0) {
        // The user's choice, by keyboard on the closed list.
        h.Bcolor->setFocus(Qt::TabFocusReason);
        // End comes before Home so that Home really changes the selection, even for index 0 when
        // the list already stands there. From 0, index Down presses reach the wanted entry.
        QTest::keyClick(h.Bcolor, Qt::Key_End);
        QTest::keyClick(h.Bcolor, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(h.Bcolor, Qt::Key_Down);
        QCOMPARE(h.Bcolor->listIndex(), index);
    } else {
        // The keys cannot select "no entry", so the index is set from code and the handler is
        // called directly.
        h.Bcolor->setListIndex(-1);
        f->html().bcolorClick();
    }
    QCOMPARE(hex(h.View->backColor()), hex(back));
    // A new background must neither regenerate the code nor recolour the characters.
    QCOMPARE(h.Code_txt->text(), html);
    QCOMPARE(hexes(previewColours(*f)), colours);
}

void HtmlTextTest::setPreviewBack_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<ColorValue>("back");
    QTest::newRow("0: white") << 0 << ColorValue(0xFFFFFF);
    QTest::newRow("1: black") << 1 << ColorValue(0x000000);
    // A second non-zero value, a negative one, which must give black just as 1 does.
    QTest::newRow("-1: black") << -1 << ColorValue(0x000000);
}

void HtmlTextTest::setPreviewBack()
{
    QFETCH(int, flag);
    QFETCH(ColorValue, back);
    auto f = openForm();
    f->html().bcolorClick(); // white
    // Starting from yellow, neither expected colour is already showing, so a call that did nothing
    // would fail in every row.
    f->htmlControls.Bcolor->setListIndex(2);
    f->html().bcolorClick(); // yellow, so white shows too
    f->html().setPreviewBack(std::int16_t(flag));
    QCOMPARE(hex(f->htmlControls.View->backColor()), hex(back));
}

QTEST_MAIN(HtmlTextTest)
#include "tst_html_text.moc"
