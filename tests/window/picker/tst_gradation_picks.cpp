// Choosing the start and end colour on the real window: palette swatch clicks, presses on
// the plane, the two target labels, and what each of them leaves alone.
#include "form_fixture.h"

#include "colour/gradation.h"

#include <QPlainTextEdit>

using namespace fixture;
using tavrel::platform::Label;

namespace {

// The colours start-up leaves in startcolor and endcolor. Tests compare the label that was not the
// target with them, to show that a pick left it alone.
const ColorValue kYellow = rgb(255, 255, 0);
const ColorValue kCyan = rgb(0, 255, 255);

// Six hex digits with red first, so yellow gives FFFF00.
QString code(ColorValue c) { return QString::fromStdString(tavrel::hexColorText(tavrel::splitColor(c), 0)); }

// Every colour and text a pick could touch, to see what changed.
struct Snapshot {
    QStringList group, grad;
    QString start, end, p1Back, p1Fore, p1Caption, sel, nega, rgbCaption, clip;
    // Compares every field, so a new one counts at once; but snapshot() must fill it too, or two
    // empty strings would compare equal and hide a change.
    bool operator==(const Snapshot&) const = default;
};

// Reads the widgets and the clipboard as they stand. The prompt in Label5, the pick target and the
// plane's lock are left out, so tests that change or hold those check them separately.
Snapshot snapshot(MainForm& f)
{
    const auto& c = f.controls();
    Snapshot s;
    for (auto* l : c.group)
        s.group << describe(l->backColor());
    for (auto* l : c.grad)
        s.grad << describe(l->backColor());
    s.start = describe(c.startcolor->backColor());
    s.end = describe(c.endcolor->backColor());
    s.p1Back = describe(c.p1->backColor());
    s.p1Fore = describe(c.p1->foreColor());
    s.p1Caption = c.p1->caption();
    s.sel = describe(c.SelColor->backColor());
    s.nega = describe(c.Nega->backColor());
    s.rgbCaption = c.RGBlabel->caption();
    s.clip = clipboardText();
    return s;
}

// The 192 swatches are the rows between the two labels' colours.
QString gradationMismatch(MainForm& f)
{
    const auto& c = f.controls();
    // The expected row set comes from the labels' present colours, so a match proves only that the
    // swatches agree with the labels. A test must check the label's colour as well. An empty
    // result means a match.
    const auto expected = tavrel::gradationColours(c.startcolor->backColor(), c.endcolor->backColor());
    for (int i = 0; i < tavrel::kGradationSize; ++i)
        if (c.grad[i]->backColor() != expected[i])
            return QStringLiteral("grad(%1) is %2, not %3")
                .arg(i)
                .arg(describe(c.grad[i]->backColor()))
                .arg(describe(expected[i]));
    return QString();
}

} // namespace

// Each test opens its own window, so their order does not matter to the form. The clipboard
// belongs to the whole process, and handlers on it must not outlive the test that made them.
class TestGradationPicks : public QObject {
    Q_OBJECT

private slots:
    void swatchClickOrderOfEffects_data();
    void swatchClickOrderOfEffects();
    void swatchClickRefillsEvenWithTheSameColour();
    void pressPicks_data();
    void pressPicks();
    void targetClicksChangeOnlyTheTarget_data();
    void targetClicksChangeOnlyTheTarget();
    void endTargetHoldsForEveryPick();
    void noTargetBeforeStartUp();
};

void TestGradationPicks::swatchClickOrderOfEffects_data()
{
    QTest::addColumn<bool>("toEnd");
    QTest::newRow("start colour") << false;
    QTest::newRow("end colour") << true;
}

// Clipboard and p1 first, then the chosen colour, then the swatches (and after them the
// HTML text, the fill's last step).
void TestGradationPicks::swatchClickOrderOfEffects()
{
    QFETCH(bool, toEnd);
    auto f = openForm();
    const auto& c = f->controls();
    // Start-up has already chosen the start colour as target, so just the end case needs a click.
    if (toEnd)
        QTest::mouseClick(c.endcolor, Qt::LeftButton);
    Label* target = toEnd ? c.endcolor : c.startcolor;
    const ColorValue before = target->backColor();
    movePointer(c.tavrel, QPointF(100, 50)); // (255, 100, 50)
    auto* swatch = c.group[40];
    const ColorValue colour = swatch->backColor();
    // If the swatch had the label's old colour, the label would look the same before and after the
    // pick, and the order could not be seen.
    QVERIFY(colour != before);

    // What the window shows at one instant. grad0 and grad31 are the two ends of the first row of
    // 32 swatches, enough to tell whether the fill has run.
    struct Moment {
        QString clip, p1Back, p1Fore, target, grad0, grad31;
    };
    // Captures by reference and reads the widgets when called. Called from a signal handler, it
    // records the half-finished state in the middle of the click.
    auto moment = [&] {
        return Moment{clipboardText(),
                      describe(c.p1->backColor()),
                      describe(c.p1->foreColor()),
                      describe(target->backColor()),
                      describe(c.grad[0]->backColor()),
                      describe(c.grad[31]->backColor())};
    };
    const Moment old = moment();
    QList<Moment> atCopy, atText;
    // Connected after the pointer move, so the recorded moments belong to the swatch click alone.
    QMetaObject::Connection copies =
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [&] { atCopy << moment(); });
    QMetaObject::Connection texts =
        connect(f->htmlControls.Code_txt, &QPlainTextEdit::textChanged, this, [&] { atText << moment(); });
    QString captionAtText;
    // Keeps the caption seen at the first text change; later changes find it filled and leave it.
    connect(f->htmlControls.Code_txt, &QPlainTextEdit::textChanged, this, [&] {
        if (captionAtText.isEmpty())
            captionAtText = c.p1->caption();
    });
    clickSwatch(swatch);
    // The clipboard outlives this function and the handler refers to its locals, so the connection
    // has to end before they do.
    disconnect(copies);
    disconnect(texts);

    // With no signal recorded, the loop below would pass without checking anything and last()
    // would have no element to return.
    QVERIFY(!atCopy.isEmpty());
    for (const Moment& m : atCopy) // the clearing and the setting alike
        QCOMPARE(m.target, describe(before));
    const Moment copied = atCopy.last();
    QCOMPARE(copied.clip, code(colour));
    QCOMPARE(copied.p1Back, describe(colour));
    // The exclusive or turns each channel v into 255 - v: yellow, 0x00FFFF, becomes 0xFF0000,
    // which is blue because red is the low byte.
    QCOMPARE(copied.p1Fore, describe(colour ^ 0xFFFFFF));
    QCOMPARE(copied.target, describe(before));
    QCOMPARE(copied.grad0, old.grad0);
    QCOMPARE(copied.grad31, old.grad31);

    QVERIFY(!atText.isEmpty());
    // The first text change is the strictest moment: whatever is in place here was done before the
    // HTML text began to change.
    const Moment filled = atText.first();
    QCOMPARE(captionAtText, code(colour));
    QCOMPARE(filled.target, describe(colour));
    QCOMPARE(filled.clip, code(colour));
    QCOMPARE(gradationMismatch(*f), QString());
    QCOMPARE(filled.grad0, describe(c.grad[0]->backColor()));
    QCOMPARE(filled.grad31, describe(c.grad[31]->backColor()));
    // grad31 is used because grad0 holds the start colour: when the end colour is picked, grad0
    // stays yellow and would show no change.
    QVERIFY(filled.grad31 != old.grad31);

    QCOMPARE(c.p1->caption(), code(colour));
    QCOMPARE(describe((toEnd ? c.startcolor : c.endcolor)->backColor()), describe(toEnd ? kYellow : kCyan));
}

void TestGradationPicks::swatchClickRefillsEvenWithTheSameColour()
{
    auto f = openForm();
    const auto& c = f->controls();
    QTest::mouseClick(c.dumyimage[2], Qt::LeftButton);
    c.HScroll1->setValue(255);
    movePointer(c.tavrel, QPointF(255, 255)); // yellow, the start colour already
    // Confirms the precondition. With another colour in this swatch the click would be an ordinary
    // change and prove nothing about a repeated one.
    QCOMPARE(describe(c.group[0]->backColor()), describe(kYellow));
    const ColorValue kept = c.grad[5]->backColor();
    c.grad[5]->setBackColor(rgb(1, 2, 3)); // a swatch the fill must put right again
    clickSwatch(c.group[0]);
    QCOMPARE(clipboardText(), QStringLiteral("FFFF00"));
    QCOMPARE(describe(c.startcolor->backColor()), describe(kYellow));
    QCOMPARE(describe(c.grad[5]->backColor()), describe(kept));
}

void TestGradationPicks::pressPicks_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("toEnd");

    // Each button comes once unlocked and once locked, with the targets mixed in, rather than all
    // twelve combinations.
    QTest::newRow("left, start") << int(Qt::LeftButton) << false << false;
    QTest::newRow("right, start") << int(Qt::RightButton) << false << false;
    QTest::newRow("middle, end") << int(Qt::MiddleButton) << false << true;
    QTest::newRow("left on the locked plane, start") << int(Qt::LeftButton) << true << false;
    QTest::newRow("right on the locked plane, end") << int(Qt::RightButton) << true << true;
    QTest::newRow("middle on the locked plane, start") << int(Qt::MiddleButton) << true << false;
}

// Any button, locked or not, picks the pixel under the pointer; a press copies nothing.
void TestGradationPicks::pressPicks()
{
    QFETCH(int, button);
    QFETCH(bool, locked);
    QFETCH(bool, toEnd);
    auto f = openForm();
    const auto& c = f->controls();
    if (toEnd)
        QTest::mouseClick(c.endcolor, Qt::LeftButton);
    if (locked) {
        // Locks the plane, which planeLocked shows as -1 (0 is unlocked). Whatever else this click
        // changes is done before the snapshot is taken.
        clickPointer(c.tavrel, QPointF(10, 10));
        QCOMPARE(f->picker().planeLocked, -1);
    }
    QTest::mouseClick(c.dumyimage[1], Qt::LeftButton); // the green plane, locked or not
    // The pointer is moved before the snapshot, so that read-outs following the move are not
    // blamed on the press.
    movePointer(c.tavrel, QPointF(40, 90));
    Snapshot before = snapshot(*f);

    pressPointer(c.tavrel, QPointF(40, 90), Qt::MouseButton(button));
    // On the green plane x gives red and y gives blue, with green at 255, so (40, 90) is (40, 255,
    // 90).
    const ColorValue picked = rgb(40, 255, 90);
    Label* target = toEnd ? c.endcolor : c.startcolor;
    QCOMPARE(describe(target->backColor()), describe(picked));
    QCOMPARE(gradationMismatch(*f), QString());

    Snapshot after = snapshot(*f);
    (toEnd ? before.end : before.start) = describe(picked);
    // Taking the new swatches over hides nothing, since gradationMismatch has just checked them.
    // With the picked label patched too, equality means that nothing else changed.
    before.grad = after.grad;
    QVERIFY(after == before); // the clipboard, p1, the read-outs and the palettes included
    QCOMPARE(f->picker().planeLocked, std::int16_t(locked ? -1 : 0));
    releasePointer(c.tavrel, QPointF(40, 90), Qt::MouseButton(button));
    // The left button is left out because its release completes a click, which acts on the lock.
    if (button != Qt::LeftButton) // only the left button clicks
        QCOMPARE(f->picker().planeLocked, std::int16_t(locked ? -1 : 0));
}

void TestGradationPicks::targetClicksChangeOnlyTheTarget_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("endcolor") << QStringList{"endcolor"} << 2 << "Select(click) endcolor";
    QTest::newRow("startcolor") << QStringList{"startcolor"} << 1 << "Select(click) startcolor";
    QTest::newRow("endcolor, then startcolor") << QStringList{"endcolor", "startcolor"} << 1
                                               << "Select(click) startcolor";
    // A second click on the same label keeps the target; it does not switch back.
    QTest::newRow("endcolor twice") << QStringList{"endcolor", "endcolor"} << 2 << "Select(click) endcolor";
}

void TestGradationPicks::targetClicksChangeOnlyTheTarget()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, target);
    QFETCH(QString, prompt);
    auto f = openForm();
    const auto& c = f->controls();
    movePointer(c.tavrel, QPointF(30, 40));
    const Snapshot before = snapshot(*f);
    // Counts writes as well, because a rewrite of the same text would leave the snapshot's
    // clipboard field equal.
    QSignalSpy writes(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    for (const QString& name : clicks)
        QTest::mouseClick(name == "endcolor" ? c.endcolor : c.startcolor, Qt::LeftButton);
    QCOMPARE(f->picker().pickTarget, std::optional<std::int16_t>(std::int16_t(target)));
    QCOMPARE(c.Label5->caption(), prompt);
    QCOMPARE(writes.size(), 0);
    QVERIFY(snapshot(*f) == before);
}

void TestGradationPicks::endTargetHoldsForEveryPick()
{
    auto f = openForm();
    const auto& c = f->controls();
    QTest::mouseClick(c.endcolor, Qt::LeftButton);
    movePointer(c.tavrel, QPointF(200, 20)); // (255, 200, 20)

    clickSwatch(c.group[5]);
    QCOMPARE(describe(c.endcolor->backColor()), describe(c.group[5]->backColor()));
    pressPointer(c.tavrel, QPointF(60, 70), Qt::RightButton);
    releasePointer(c.tavrel, QPointF(60, 70), Qt::RightButton);
    QCOMPARE(describe(c.endcolor->backColor()), describe(rgb(255, 60, 70)));
    clickSwatch(c.group[100]);
    QCOMPARE(describe(c.endcolor->backColor()), describe(c.group[100]->backColor()));
    QCOMPARE(describe(c.startcolor->backColor()), describe(kYellow));
    QCOMPARE(f->picker().pickTarget, std::optional<std::int16_t>(2));
    QCOMPARE(c.Label5->caption(), QStringLiteral("Select(click) endcolor"));
    QCOMPARE(gradationMismatch(*f), QString());

    // Until startcolor is clicked.
    QTest::mouseClick(c.startcolor, Qt::LeftButton);
    // Saved before the target changes over, since endcolor must now hold while startcolor takes
    // the picks.
    const ColorValue end = c.endcolor->backColor();
    clickSwatch(c.group[20]);
    QCOMPARE(describe(c.startcolor->backColor()), describe(c.group[20]->backColor()));
    QCOMPARE(describe(c.endcolor->backColor()), describe(end));
    QCOMPARE(gradationMismatch(*f), QString());
}

// Before start-up stores the first target, a swatch click copies and picks nothing.
void TestGradationPicks::noTargetBeforeStartUp()
{
    auto f = openForm(false);
    const auto& c = f->controls();
    QVERIFY(!f->picker().pickTarget);
    c.grad[7]->setBackColor(rgb(9, 8, 7)); // a fill would make it white again
    clickSwatch(c.group[3]);
    // Shows that the click arrived and copied, so the unchanged colours below are not due to a
    // missed click.
    QCOMPARE(clipboardText(), QStringLiteral("FFFFFF"));
    QCOMPARE(describe(c.startcolor->backColor()), describe(rgb(255, 255, 255)));
    QCOMPARE(describe(c.endcolor->backColor()), describe(rgb(255, 255, 255)));
    // The deciding check: the swatch clicked is white, so a pick would leave the white labels
    // looking the same, but its fill from white to white would overwrite (9, 8, 7).
    QCOMPARE(describe(c.grad[7]->backColor()), describe(rgb(9, 8, 7)));
}

QTEST_MAIN(TestGradationPicks)
#include "tst_gradation_picks.moc"
