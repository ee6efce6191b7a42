// A click that takes the focus out of a long base text, through the window as the window
// system delivers it: the press moves the focus, the validation regenerates the HTML text
// and yields once per character, and the release comes during one of those yields, as a
// quick click's does. The click must do what it does after the generation.
#include "html_fixture.h"

#include <QAbstractItemView>

#include <optional>

using namespace html_fixture;

namespace {

// A base text long enough that its generation yields many times.
const QString kLongText = kDesignText.repeated(40); // 1,120 characters

enum class Target { Copy, Pattern4, Plane, Bcolor };

QWidget* targetWidget(const MainForm& f, Target target)
{
    switch (target) {
    case Target::Copy:
        return f.htmlControls.Command2;
    case Target::Pattern4:
        return f.htmlControls.Option2[3];
    case Target::Plane:
        return f.controls().tavrel;
    case Target::Bcolor:
        return f.htmlControls.Bcolor;
    }
    return nullptr;
}

// The window system's pointer at a point of the window. After a press or a click the
// events pending then are handled, as the test library's own pointer functions do.
void pointerPress(QWidget* window, QPoint at)
{
    window_support::pressPointer(window, QPointF(at));
    QCoreApplication::processEvents();
}
void pointerRelease(QWidget* window, QPoint at) { window_support::releasePointer(window, QPointF(at)); }
void pointerMove(QWidget* window, QPoint at) { window_support::movePointer(window, QPointF(at)); }
void pointerClick(QWidget* window, QPoint at)
{
    window_support::clickPointer(window, QPointF(at));
    QCoreApplication::processEvents();
}

// A point of a control, in the window; its middle by default.
QPoint inWindow(const MainForm& f, const QWidget* w, std::optional<QPoint> local = {})
{
    return w->mapTo(&f, local.value_or(w->rect().center()));
}

// Where the press lands: the plane at its pixel (100, 50), the others in the middle.
QPoint pressPoint(const MainForm& f, Target target)
{
    const QWidget* w = targetWidget(f, target);
    return target == Target::Plane ? inWindow(f, w, QPoint(100, 50)) : inWindow(f, w);
}

// The window as the user leaves it: a long base text typed, the focus still in the box.
std::unique_ptr<MainForm> formWithLongText()
{
    auto f = openForm();
    f->htmlControls.Basetxt->setText(kLongText);
    f->htmlControls.Basetxt->setFocus(Qt::TabFocusReason);
    return f;
}

} // namespace

class ClickLeavingBaseTextTest : public QObject {
    Q_OBJECT

private slots:
    void quickClick_data();
    void quickClick();
    void pointerAfterTheRelease();
    void dragDuringValidation();
    void windowClosedDuringValidation_data();
    void windowClosedDuringValidation();
    void clickThatDidNotMoveTheFocus_data();
    void clickThatDidNotMoveTheFocus();
};

void ClickLeavingBaseTextTest::quickClick_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<int>("releaseAt"); // the yield of the validation's generation
    const int last = int(kLongText.size()) - 1;
    QTest::newRow("COPY, released at the first yield") << Target::Copy << 0;
    QTest::newRow("COPY, released at the last yield") << Target::Copy << last;
    QTest::newRow("pattern4") << Target::Pattern4 << 300;
    QTest::newRow("picking plane") << Target::Plane << 300;
    QTest::newRow("Bcolor opens its list") << Target::Bcolor << 300;
}

void ClickLeavingBaseTextTest::quickClick()
{
    QFETCH(Target, target);
    QFETCH(int, releaseAt);
    auto f = formWithLongText();
    const auto& c = f->controls();
    const auto& h = f->htmlControls;
    QWidget* window = f.get();
    const QPoint at = pressPoint(*f, target);
    const QStringList characters = asciiCharacters(kLongText);

    int writtenAtRelease = -1;
    AtYield release(releaseAt, [&] {
        writtenAtRelease = int(h.Code_txt->text().size()) / 30;
        pointerRelease(window, at);
    });
    pointerPress(window, at);
    QVERIFY(release.done());
    QCOMPARE(writtenAtRelease, releaseAt); // the release came in the middle of the generation
    QVERIFY(!h.Basetxt->hasFocus());

    switch (target) {
    case Target::Copy:
        QCOMPARE(clipboardText().size(), 30 * kLongText.size());
        QCOMPARE(clipboardText(), expectedHtml(*f, 0, characters));
        QCOMPARE(c.p1->caption(), QStringLiteral("Html CODE"));
        break;
    case Target::Pattern4:
        QVERIFY(h.Option2[3]->isChecked());
        QCOMPARE(f->html().chosenPattern(), QStringLiteral("3"));
        QCOMPARE(h.Code_txt->text(), expectedHtml(*f, 3, characters));
        QCOMPARE(clipboardText(), kUntouched);
        break;
    case Target::Plane:
        // The press made the pixel the start colour, the click locked the plane and copied
        // the colour under the pointer.
        QCOMPARE(hex(c.startcolor->backColor()), hex(tavrel::composeColor(255, 100, 50)));
        QVERIFY(f->picker().planeLocked != 0);
        QCOMPARE(clipboardText(), QStringLiteral("FF6432"));
        QCOMPARE(h.Code_txt->text(), expectedHtml(*f, 0, characters));
        break;
    case Target::Bcolor: {
        // The list opens on the press and stays open; the quick release chose nothing.
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QVERIFY(popup->isAncestorOf(h.Bcolor->view()));
        QCOMPARE(h.Bcolor->listIndex(), 0);
        QCOMPARE(clipboardText(), kUntouched);
        QTest::keyClick(h.Bcolor->view(), Qt::Key_Down);
        QTest::keyClick(h.Bcolor->view(), Qt::Key_Return);
        QCOMPARE(h.Bcolor->listIndex(), 1);
        QCOMPARE(hex(h.View->backColor()), hex(0x000000));
        break;
    }
    }
}

void ClickLeavingBaseTextTest::pointerAfterTheRelease()
{
    // A quick click on COPY and on to the plane, all during the validation: the plane's
    // colour code, copied by the move after the click, is what the clipboard ends with.
    auto f = formWithLongText();
    const auto& c = f->controls();
    QWidget* window = f.get();
    const QPoint copy = pressPoint(*f, Target::Copy);
    const QPoint plane = inWindow(*f, c.tavrel, QPoint(30, 200));
    QString clipboardAtMove;
    ColorValue selectedAtMove = -1;
    AtYield pointer(100, [&] {
        pointerRelease(window, copy);
        pointerMove(window, plane);
        clipboardAtMove = clipboardText();
        selectedAtMove = c.SelColor->backColor();
    });
    pointerPress(window, copy);
    QVERIFY(pointer.done());

    // Nothing of it was handled during the generation.
    QCOMPARE(clipboardAtMove, kUntouched);
    QCOMPARE(hex(selectedAtMove), hex(tavrel::platform::kBlack));
    QTRY_COMPARE(hex(c.SelColor->backColor()), hex(tavrel::composeColor(255, 30, 200)));
    QCOMPARE(clipboardText(), QStringLiteral("FF1EC8"));
    QCOMPARE(c.p1->caption(), QStringLiteral("FF1EC8"));
}

void ClickLeavingBaseTextTest::dragDuringValidation()
{
    // Pressed on the plane, dragged and released there while the validation runs: the
    // press picks where it was pressed, the drag shows where it went, the click locks.
    auto f = formWithLongText();
    const auto& c = f->controls();
    QWidget* window = f.get();
    const QPoint press = pressPoint(*f, Target::Plane);
    const QPoint end = inWindow(*f, c.tavrel, QPoint(140, 20));
    AtYield drag(50, [&] {
        pointerMove(window, end); // the button is still down
        pointerRelease(window, end);
    });
    pointerPress(window, press);
    QVERIFY(drag.done());

    QCOMPARE(hex(c.startcolor->backColor()), hex(tavrel::composeColor(255, 100, 50)));
    QCOMPARE(hex(c.SelColor->backColor()), hex(tavrel::composeColor(255, 140, 20)));
    QVERIFY(f->picker().planeLocked != 0);
}

void ClickLeavingBaseTextTest::windowClosedDuringValidation_data()
{
    QTest::addColumn<bool>("deleteOnClose");
    QTest::newRow("closed") << false;
    QTest::newRow("closed, deleted on close") << true;
}

void ClickLeavingBaseTextTest::windowClosedDuringValidation()
{
    QFETCH(bool, deleteOnClose);
    auto owned = formWithLongText();
    QPointer<MainForm> f(owned.get());
    if (deleteOnClose) {
        f->setAttribute(Qt::WA_DeleteOnClose);
        owned.release();
    }
    QWidget* window = f.data();
    const QPoint copy = pressPoint(*f, Target::Copy);
    const QString caption = f->controls().p1->caption();
    AtYield closing(100, [&] {
        pointerRelease(window, copy);
        f->close();
    });
    pointerPress(window, copy);
    QVERIFY(closing.done());
    QTest::qWait(20);
    // The click waited for a window that is no longer there: it copies nothing.
    QCOMPARE(clipboardText(), kUntouched);
    if (deleteOnClose)
        QTRY_VERIFY(!f);
    else
        QCOMPARE(f->controls().p1->caption(), caption);
}

enum class Start { TabFromBaseText, PatternClick };

void ClickLeavingBaseTextTest::clickThatDidNotMoveTheFocus_data()
{
    QTest::addColumn<Start>("start");
    QTest::newRow("validation after Tab") << Start::TabFromBaseText;
    QTest::newRow("generation after a pattern click") << Start::PatternClick;
}

void ClickLeavingBaseTextTest::clickThatDidNotMoveTheFocus()
{
    // A COPY click during a generation that no click out of the base text started is
    // handled at once and copies what is written so far.
    QFETCH(Start, start);
    auto f = formWithLongText();
    const auto& h = f->htmlControls;
    QWidget* window = f.get();
    const QPoint copy = pressPoint(*f, Target::Copy);
    constexpr int k = 200;
    const int pattern = start == Start::PatternClick ? 2 : 0;
    if (start == Start::PatternClick)
        h.Code_txt->setFocus(Qt::TabFocusReason); // validates now, before the click below
    AtYield click(k, [&] { pointerClick(window, copy); });
    if (start == Start::TabFromBaseText)
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    else
        pointerClick(window, inWindow(*f, h.Option2[2]));
    QVERIFY(click.done());
    const QString html = expectedHtml(*f, pattern, asciiCharacters(kLongText));
    QCOMPARE(clipboardText(), html.left(30 * k));
    QCOMPARE(f->controls().p1->caption(), QStringLiteral("Html CODE"));
    QCOMPARE(h.Code_txt->text(), html);
}

QTEST_MAIN(ClickLeavingBaseTextTest)
#include "tst_click_leaving_base_text.moc"
