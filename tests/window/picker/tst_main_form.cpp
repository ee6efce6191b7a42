// The full edition's window as the user meets it: layout, captions, focus order, the
// "Gradation" button, Esc, and the code copies of the notation options and swatches.
#include "form_fixture.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace fixture;
using tavrel::platform::Label;

namespace {

// Every control a test addresses, by its design name.
QWidget* control(MainForm& f, const QString& name)
{
    // The names double as data tags in the tests below, so a row needs no column for its control.
    // The map is built anew on each call, for the window passed in.
    const auto& c = f.controls();
    const auto& h = f.htmlControls;
    QMap<QString, QWidget*> all = {
        {"tavrel", c.tavrel},         {"HScroll1", c.HScroll1},     {"Label1", c.Label1},
        {"Label2", c.Label2},         {"Label3", f.Label3},         {"Label4", f.Label4},
        {"Label5", c.Label5},         {"Label6", h.Label6},         {"p1", c.p1},
        {"SelColor", c.SelColor},     {"RGBlabel", c.RGBlabel},     {"Nega", c.Nega},
        {"FrameOption", f.FrameOption}, {"Check1", c.Check1},       {"Check2", c.Check2},
        {"startcolor", c.startcolor}, {"endcolor", c.endcolor},     {"Frame1", f.Frame1},
        {"Frame2(0)", f.Frame2[0]},   {"Frame2(4)", f.Frame2[4]},   {"Frame3(0)", f.Frame3},
        {"Frame4", f.Frame4},         {"Basetxt", h.Basetxt},       {"View", h.View},
        {"Bcolor", h.Bcolor},         {"Command2", h.Command2},     {"Code_txt", h.Code_txt},
        {"Command1", c.Command1},
    };
    // Array members get the name with the index in brackets, such as "Option1(2)".
    for (int i = 0; i < 3; ++i) {
        all[QStringLiteral("Option1(%1)").arg(i)] = c.Option1[i];
        all[QStringLiteral("dumyimage(%1)").arg(i)] = c.dumyimage[i];
        all[QStringLiteral("dumyPic(%1)").arg(i)] = c.dumyPic[i];
    }
    for (int k = 0; k < 6; ++k)
        all[QStringLiteral("Option2(%1)").arg(k)] = h.Option2[k];
    // value() gives null for a name that is not in the map; qFatal then ends the run, so callers
    // may use the result without a check.
    QWidget* w = all.value(name);
    if (!w)
        qFatal("no control named %s", qPrintable(name));
    return w;
}

// The text a control shows: a label's caption shows "&&" as "&"; a button's caption
// holds no access key, so there "&&" is the only use of "&".
QString shownText(QWidget* w)
{
    // The types are tried in turn, and a control that is none of the three yields "<no caption>",
    // which the rows for tavrel and Basetxt expect.
    if (auto* l = qobject_cast<Label*>(w))
        return tavrel::platform::shownCaption(l->caption());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // A single "&" before a letter would make Qt underline it and bind Alt to it. The marker
        // text then fails the comparison and names the caption at fault.
        if (!QKeySequence::mnemonic(b->text()).isEmpty())
            return QStringLiteral("<access key in %1>").arg(b->text());
        // A button text of Add "&&H" thus reads Add "&H", as on the screen.
        return QString(b->text()).replace("&&", "&");
    }
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    return QStringLiteral("<no caption>");
}

// The key goes to the native window and not to a widget, so the focus decides who gets it and Tab
// moves the focus as it does for the user. The window must have been shown, or it has no handle.
void pressKey(MainForm& f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(f.windowHandle(), key, modifiers);
}

// The columns that hold ink in rows top..bottom - 1: (leftmost, rightmost), or (-1, -1).
QPair<int, int> inkColumns(const QImage& image, int top, int bottom, QRgb background)
{
    // Ink is a pixel more than 80 grey levels darker than the background: on a background of 240
    // it has to be below 160, so the faint edges of smoothed letters do not count.
    int left = -1, right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(background) - 80) {
                // The scan runs row by row, so a later row may begin further left than the first
                // ink found; the test for -1 lets the very first hit in.
                if (left < 0 || x < left)
                    left = x;
                right = qMax(right, x);
            }
    return qMakePair(left, right);
}

} // namespace

// Every test opens its own window. The clipboard is shared by the whole process, and the tests
// that expect no copy compare it with kUntouched, the text it holds after openForm() until
// something is copied.
class TestMainForm : public QObject {
    Q_OBJECT

private slots:
    void clientArea();
    void controlPlaces_data();
    void controlPlaces();
    void everyVisibleControlInsideClientArea();
    void paletteSwatchRule();
    void gradationSwatchRule();
    void pointers();
    void pointerShownOverSwatches();
    void captionsAndToolTips_data();
    void captionsAndToolTips();
    void clipboardDataOnTwoLines();

    void initialFocusOnPlane();
    void tabCyclesThroughTwelveStops();
    void shiftTabCyclesBackwards();
    void selectedOptionIsTheGroupsStop_data();
    void selectedOptionIsTheGroupsStop();

    void command1SwitchesHeight_data();
    void command1SwitchesHeight();
    void enterElsewherePressesNoButton_data();
    void enterElsewherePressesNoButton();
    void escMinimisesFromAnyControl_data();
    void escMinimisesFromAnyControl();
    void otherKeysDoNotMinimise();

    void notationClicks_data();
    void notationClicks();
    void negaBeforeAnyMove();
    void gradClickCopiesItsColour_data();
    void gradClickCopiesItsColour();
    void swatchesShowTheirExactColours();
};

void TestMainForm::clientArea()
{
    auto f = openForm();
    QCOMPARE(f->size(), QSize(710, 509)); // 10650 x 7635 twips
    QCOMPARE(f->windowTitle(), QStringLiteral("Tavrel by Quibna"));
    // A fixed border: the user can neither drag the edges nor maximise.
    QCOMPARE(f->minimumSize(), f->maximumSize());
    // Equal limits already stop a resize; the window flags are checked as well because they decide
    // which buttons the title bar offers.
    QVERIFY(!(f->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f->windowFlags() & Qt::WindowMinimizeButtonHint);
}

void TestMainForm::controlPlaces_data()
{
    // The tag of each row is the control's name for control(), and the container is looked up the
    // same way.
    QTest::addColumn<QString>("container"); // empty: the window
    QTest::addColumn<QRect>("place");       // pixels, relative to the container
    QTest::addColumn<bool>("shown");

    // The plane is 256 pixels each way, one for each value from 0 to 255 of the channel on that
    // axis.
    QTest::newRow("tavrel") << QString() << QRect(8, 0, 256, 256) << true;
    QTest::newRow("HScroll1") << QString() << QRect(72, 260, 193, 17) << true;
    QTest::newRow("Label2") << QString() << QRect(8, 264, 65, 17) << true;
    QTest::newRow("dumyimage(2)") << QString() << QRect(200, 288, 65, 65) << true;
    QTest::newRow("Label1") << QString() << QRect(40, 288, 25, 25) << true;
    QTest::newRow("Label3") << QString() << QRect(280, 0, 73, 33) << true;
    QTest::newRow("p1") << QString() << QRect(344, 8, 129, 17) << true;
    QTest::newRow("SelColor") << QString() << QRect(272, 112, 41, 17) << true;
    QTest::newRow("Nega") << QString() << QRect(416, 112, 49, 17) << true;
    QTest::newRow("FrameOption") << QString() << QRect(272, 32, 201, 73) << true;
    QTest::newRow("Option1(2)") << "FrameOption" << QRect(8, 48, 89, 17) << true;
    QTest::newRow("Check2") << "FrameOption" << QRect(96, 40, 97, 17) << true;
    QTest::newRow("endcolor") << QString() << QRect(344, 168, 65, 17) << true;
    QTest::newRow("Frame2(0)") << QString() << QRect(480, 160, 225, 33) << true;
    QTest::newRow("Frame3(0)") << QString() << QRect(272, 192, 433, 161) << true;
    QTest::newRow("View") << QString() << QRect(264, 368, 289, 25) << true;
    QTest::newRow("Code_txt") << QString() << QRect(8, 400, 593, 105) << true;
    QTest::newRow("Option2(5)") << "Frame4" << QRect(8, 96, 65, 12) << true;
    // Expected as shown although it starts at 672, far below the client height of 509: the button
    // is out of sight but not hidden, so it can still take the focus.
    QTest::newRow("Command1") << QString() << QRect(584, 672, 73, 17) << true;
    QTest::newRow("dumyPic(1)") << QString() << QRect(272, 648, 256, 256) << false;
}

void TestMainForm::controlPlaces()
{
    QFETCH(QString, container);
    QFETCH(QRect, place);
    QFETCH(bool, shown);
    auto f = openForm();
    QWidget* w = control(*f, QTest::currentDataTag());
    // geometry() is relative to the parent, so the parent is checked first; a right place in the
    // wrong frame would mean nothing.
    QCOMPARE(w->parentWidget(), container.isEmpty() ? f.get() : control(*f, container));
    QCOMPARE(w->geometry(), place);
    // isVisible() tells whether the control and its parents are shown, not whether it lies within
    // the window's edges.
    QCOMPARE(w->isVisible(), shown);
}

void TestMainForm::everyVisibleControlInsideClientArea()
{
    auto f = openForm();
    const QRect client = f->rect();
    // Direct children only, because a control inside a frame has its geometry in that frame's
    // coordinates and cannot be compared with the client area.
    for (QWidget* w : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible() || w->isWindow())
            continue;
        // 8850 twips is the tallest outer height Command1 sets, 590 pixels at 15 twips each; the
        // button's top at 672 stays below that.
        if (w == f->controls().Command1) {
            // Below the client area at every height the window takes.
            QVERIFY(w->geometry().top() >= 8850 / 15);
            continue;
        }
        QVERIFY2(client.contains(w->geometry()), qPrintable(w->metaObject()->className()));
    }
}

void TestMainForm::paletteSwatchRule()
{
    // The design state, since the start-up run colours the swatches and here they must still be
    // white.
    auto f = openForm(false);
    const auto& c = f->controls();
    // A run of 16 swatches that starts at index first and stands at height top inside frame. Seven
    // such runs cover group(0) to group(111), and the index order does not follow the frames: 16
    // to 31 sit in Frame2(0), between runs of Frame1.
    struct Row {
        QWidget* frame;
        int first;
        int top;
    };
    // The first cells of the nega and gradation rows stand 5 twips higher and those of
    // the approximation rows 5 twips wider; both vanish at 15 twips a pixel.
    const Row rows[] = {{f->Frame1, 0, 11},     {f->Frame1, 32, 34},    {f->Frame1, 48, 57}, {f->Frame1, 64, 80},
                        {f->Frame2[0], 16, 11}, {f->Frame2[4], 80, 11}, {f->Frame2[4], 96, 32}};
    for (const Row& row : rows)
        for (int i = 0; i < 16; ++i) {
            auto* s = c.group[row.first + i];
            const QString where = QStringLiteral("group(%1)").arg(row.first + i);
            QVERIFY2(s->parentWidget() == row.frame, qPrintable(where));
            // The step equals the width, so the swatches touch: the last one starts at 8 + 13 * 15
            // = 203 and ends at 216, inside a frame 225 wide.
            QVERIFY2(s->geometry() == QRect(8 + 13 * i, row.top, 13, 17), qPrintable(where));
            QVERIFY2(s->backColor() == rgb(255, 255, 255), qPrintable(where));
            // A single space here, while the gradation swatches have no caption at all.
            QVERIFY2(s->caption() == " ", qPrintable(where));
        }
}

void TestMainForm::gradationSwatchRule()
{
    auto f = openForm(false);
    const auto& c = f->controls();
    for (int k = 0; k < 6; ++k)
        for (int i = 0; i < 32; ++i) {
            // Six rows of 32 make the 192 swatches; grad(77) is row 2, column 13, at (177, 64) in
            // the frame.
            auto* s = c.grad[32 * k + i];
            const QString where = QStringLiteral("grad(%1)").arg(32 * k + i);
            QVERIFY2(s->parentWidget() == f->Frame3, qPrintable(where));
            QVERIFY2(s->geometry() == QRect(8 + 13 * i, 16 + 24 * k, 13, 17), qPrintable(where));
            QVERIFY2(s->backColor() == rgb(255, 255, 255), qPrintable(where));
            QVERIFY2(s->caption().isEmpty(), qPrintable(where));
        }
}

void TestMainForm::pointers()
{
    // The picture is copied out of the design window to serve as the reference for every palette
    // swatch of the started one below.
    auto design = openForm(false);
    const QImage hand = design->controls().group[0]->cursor().pixmap().toImage();
    QCOMPARE(design->controls().group[0]->cursor().hotSpot(), QPoint(12, 1));
    QCOMPARE(hand.size(), QSize(32, 32));
    // At design only group(0) holds the hand.
    QCOMPARE(design->controls().group[1]->cursor().shape(), Qt::ArrowCursor);

    // The start-up run is what hands the pointer of group(0) on to the other palette swatches.
    auto f = openForm();
    const auto& c = f->controls();
    QCOMPARE(c.tavrel->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(c.tavrel->cursor().hotSpot(), QPoint(14, 17));
    for (int i = 0; i < tavrel::kPaletteSize; ++i) {
        const QCursor cursor = c.group[i]->cursor();
        QVERIFY2(cursor.shape() == Qt::BitmapCursor && cursor.hotSpot() == QPoint(12, 1)
                     && cursor.pixmap().toImage() == hand,
                 qPrintable(QStringLiteral("group(%1)").arg(i)));
    }
    // The gradation swatches keep the plain arrow even though a click on them copies too.
    for (int i = 0; i < tavrel::kGradationSize; ++i)
        QVERIFY2(c.grad[i]->cursor().shape() == Qt::ArrowCursor, qPrintable(QStringLiteral("grad(%1)").arg(i)));
}

// The swatches are drawn by one panel per frame: the pointer it shows follows the swatch under it.
void TestMainForm::pointerShownOverSwatches()
{
    auto f = openForm();
    const auto& c = f->controls();
    // Swatch and panel both give their place in the frame's coordinates, so taking away the
    // panel's position yields the point inside the panel, where the move is sent.
    auto hover = [](tavrel::platform::Swatch* s, QPoint at) {
        movePointer(s->panel(), QPointF(s->geometry().topLeft() + at - s->panel()->pos()));
        return s->panel()->cursor();
    };
    const QCursor overPalette = hover(c.group[40], QPoint(3, 3));
    QCOMPARE(overPalette.shape(), Qt::BitmapCursor);
    QCOMPARE(overPalette.hotSpot(), QPoint(12, 1));
    QCOMPARE(hover(c.grad[77], QPoint(3, 3)).shape(), Qt::ArrowCursor);
    // Between two rows of the palette frame: no swatch, the plain arrow.
    const QPoint gap = c.group[0]->geometry().bottomLeft() + QPoint(2, 3) - c.group[0]->panel()->pos();
    // group(0) covers rows 11 to 27 of the frame and the next run starts at 34, so 3 below its
    // bottom edge, row 30, belongs to neither.
    movePointer(c.group[0]->panel(), QPointF(gap));
    // swatchAt() takes frame coordinates, hence the panel's position is added back.
    QVERIFY(!c.group[0]->panel()->swatchAt(gap + c.group[0]->panel()->pos()));
    QCOMPARE(c.group[0]->panel()->cursor().shape(), Qt::ArrowCursor);
}

void TestMainForm::captionsAndToolTips_data()
{
    // The shown text is what the user reads after "&&" has become "&", not the stored caption.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("Label2") << "Red level" << "";
    QTest::newRow("Label1") << "*" << "";
    QTest::newRow("p1") << "NotSelect" << "";
    QTest::newRow("RGBlabel") << "0,0,0" << "";
    QTest::newRow("Option1(0)") << "Non" << "";
    QTest::newRow("Option1(1)") << "Add \"#\"" << "";
    QTest::newRow("Option1(2)") << "Add \"&H\"" << "";
    QTest::newRow("Check1") << "Separater \",\"" << "";
    QTest::newRow("Check2") << "DoubleQuote" << "";
    QTest::newRow("Label5") << "Select(click) startcolor" << "";
    QTest::newRow("startcolor") << "Start Color" << "";
    QTest::newRow("Frame1") << "approximation color" << "Click to Copy";
    QTest::newRow("Frame2(4)") << "Gradation" << "";
    QTest::newRow("Frame2(0)") << "Nega color" << "Click to Copy";
    QTest::newRow("Frame3(0)") << "Gradation Patterns" << "";
    QTest::newRow("Nega") << "" << "Click to Copy";
    QTest::newRow("tavrel") << "<no caption>" << "Click to Lock";
    // QTest reads the literal as UTF-8, so the file has to stay in that encoding for the tool tip
    // to match.
    QTest::newRow("Command2") << "COPY" << "クリップボードにコピー";
    QTest::newRow("Option2(5)") << "pattern6" << "";
    QTest::newRow("Command1") << "Gradation" << "";
    QTest::newRow("Basetxt") << "<no caption>" << "Base Text";
}

void TestMainForm::captionsAndToolTips()
{
    QFETCH(QString, shown);
    QFETCH(QString, toolTip);
    auto f = openForm();
    QWidget* w = control(*f, QTest::currentDataTag());
    // The tag names the control here as well, and shownText() picks the way to read it by type.
    QCOMPARE(shownText(w), shown);
    QCOMPARE(w->toolTip(), toolTip);
}

// "ClipBoard" on the first line, "Data" on the second, both inside the label.
void TestMainForm::clipboardDataOnTwoLines()
{
    auto f = openForm();
    Label* l = f->Label3;
    // The caption holds a run of spaces and no line break, so the second line comes from wrapping
    // at the label's width alone.
    QCOMPARE(l->caption(), QStringLiteral("ClipBoard         Data"));
    // If the word were wider than the label it could not stand whole on the first line, and the
    // ink limits below would fail for a less obvious reason.
    QVERIFY(QFontMetrics(l->font()).horizontalAdvance("ClipBoard") <= l->width());
    // The label alone: p1 overlaps its right edge.
    const QImage image = l->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The bottom left corner serves as the background sample, a place the text does not reach.
    const QRgb background = image.pixel(0, image.height() - 1);
    // The label is 33 pixels high, so rows 0 to 15 count as the first line and 16 to 32 as the
    // second.
    const int half = image.height() / 2;
    const auto first = inkColumns(image, 0, half, background);
    const auto second = inkColumns(image, half, image.height(), background);
    // Nine letters above, four below (a descender of the first line may reach down).
    QVERIFY2(first.first >= 0 && first.second >= 55, qPrintable(QString::number(first.second)));
    // The long word has to reach column 55 and the short one to end by column 40. On a single line
    // there would be no such second run: the ink would be missing or far too wide.
    QVERIFY2(second.first >= 0 && second.second <= 40, qPrintable(QString::number(second.second)));
}

void TestMainForm::initialFocusOnPlane()
{
    auto f = openForm();
    QCOMPARE(QApplication::focusWidget(), f->controls().tavrel);
}

namespace {

// The focus order from the plane onwards, which is not the order on the screen. An option group
// gives a single stop, its selected button, so the list holds for a fresh window with Option1(0)
// and Option2(0) selected.
QList<QWidget*> stops(MainForm& f)
{
    const auto& c = f.controls();
    const auto& h = f.htmlControls;
    return {c.tavrel,   c.HScroll1, c.Check2,  c.Check1, c.Option1[0], c.Command1,
            h.Option2[0], h.Basetxt, h.Code_txt, h.View,   h.Bcolor,     h.Command2};
}

// Turns a widget back into its design name so that a failed focus check prints names and not
// addresses. The table also has the options that become stops once selected; other widgets come
// out as their class name, and no focus as "nothing".
QString nameOf(MainForm& f, QWidget* w)
{
    static const char* const names[] = {"tavrel", "HScroll1", "Check2", "Check1", "Option1(0)", "Option1(1)",
                                        "Option1(2)", "Command1", "Option2(0)", "Option2(3)", "Basetxt",
                                        "Code_txt", "View", "Bcolor", "Command2"};
    for (const char* n : names)
        if (control(f, n) == w)
            return n;
    return w ? QString::fromLatin1(w->metaObject()->className()) : QStringLiteral("nothing");
}

} // namespace

void TestMainForm::tabCyclesThroughTwelveStops()
{
    auto f = openForm();
    const QList<QWidget*> order = stops(*f);
    QCOMPARE(order.size(), 12);
    // The focus starts on order[0], so step 1 expects order[1], and step 12 wraps to order[0] and
    // closes the cycle.
    for (int step = 1; step <= 12; ++step) {
        pressKey(*f, Qt::Key_Tab);
        QCOMPARE(nameOf(*f, QApplication::focusWidget()), nameOf(*f, order[step % 12]));
    }
}

void TestMainForm::shiftTabCyclesBackwards()
{
    auto f = openForm();
    const QList<QWidget*> order = stops(*f);
    for (int step = 1; step <= 12; ++step) {
        // Qt delivers Shift+Tab as its own key, Backtab, with Shift held; step 1 from the plane
        // must land on order[11], Command2.
        pressKey(*f, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(nameOf(*f, QApplication::focusWidget()), nameOf(*f, order[(12 - step) % 12]));
    }
}

void TestMainForm::selectedOptionIsTheGroupsStop_data()
{
    // The buttons with index 0 are selected after start-up and covered by the two cycles above;
    // these rows move the selection first.
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("before"); // the stop before the group
    QTest::addColumn<QString>("after");  // the stop after it

    QTest::newRow("Option1(1)") << "Option1(1)" << "Check1" << "Command1";
    QTest::newRow("Option1(2)") << "Option1(2)" << "Check1" << "Command1";
    QTest::newRow("Option2(3)") << "Option2(3)" << "Command1" << "Basetxt";
}

void TestMainForm::selectedOptionIsTheGroupsStop()
{
    QFETCH(QString, selected);
    QFETCH(QString, before);
    QFETCH(QString, after);
    auto f = openForm();
    auto* option = qobject_cast<QAbstractButton*>(control(*f, selected));
    // The click also takes the focus, so the focus is put back on the stop before the group prior
    // to any Tab.
    QTest::mouseClick(option, Qt::LeftButton);
    QVERIFY(option->isChecked());

    control(*f, before)->setFocus(Qt::TabFocusReason);
    pressKey(*f, Qt::Key_Tab);
    QCOMPARE(nameOf(*f, QApplication::focusWidget()), selected);
    pressKey(*f, Qt::Key_Tab);
    QCOMPARE(nameOf(*f, QApplication::focusWidget()), after);
    // Going back must enter the group at the selected button again, not at its last or nearest
    // one.
    pressKey(*f, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(nameOf(*f, QApplication::focusWidget()), selected);
    pressKey(*f, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(nameOf(*f, QApplication::focusWidget()), before);
}

void TestMainForm::command1SwitchesHeight_data()
{
    // Key and modifiers travel as ints and are cast back in the test. The keypad's Enter has a key
    // code of its own, so it needs its own row.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// The button lies below the client area: one Tab from the selected Option1 reaches it.
void TestMainForm::command1SwitchesHeight()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto f = openForm();
    const auto& c = f->controls();
    // From Check1 the first Tab reaches the selected Option1(0) and the second Command1.
    c.Check1->setFocus(Qt::TabFocusReason);
    pressKey(*f, Qt::Key_Tab);
    pressKey(*f, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c.Command1);

    // Kept to show that a press changes the height and neither moves the window nor alters its
    // width.
    const QPoint topLeft = f->pos();
    const int width = f->width();
    // Outer heights in twips, 590 and 390 pixels with the title bar. The three presses go tall,
    // short, tall, and the button's tag follows as "1", empty, "1".
    const int heights[] = {8850, 5850, 8850};
    const char* const tags[] = {"1", "", "1"};
    for (int n = 0; n < 3; ++n) {
        // Each press has done its work when the key has been handled.
        pressKey(*f, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f->outerHeightTwips(), heights[n]);
        // Checks the real frame on the screen against the height the form reports of itself.
        QCOMPARE(f->frameGeometry().height() * 15, heights[n]);
        QCOMPARE(c.Command1->tag(), QString::fromLatin1(tags[n]));
        QCOMPARE(f->pos(), topLeft);
        QCOMPARE(f->width(), width);
        // At either height the button stays outside the client area, so the keyboard remains the
        // way to reach it.
        QVERIFY(c.Command1->geometry().top() >= f->height());
    }
    QCOMPARE(clipboardText(), kUntouched);
}

void TestMainForm::enterElsewherePressesNoButton_data()
{
    // A sample of control types: the plane, a check box, an option and two of the controls for the
    // HTML text.
    QTest::addColumn<QString>("focused");
    QTest::newRow("tavrel") << "tavrel";
    QTest::newRow("Check1") << "Check1";
    QTest::newRow("Option1(0)") << "Option1(0)";
    QTest::newRow("Basetxt") << "Basetxt";
    QTest::newRow("Bcolor") << "Bcolor";
}

// No button is the default: Enter presses only the button that has the focus.
void TestMainForm::enterElsewherePressesNoButton()
{
    QFETCH(QString, focused);
    auto f = openForm();
    control(*f, focused)->setFocus(Qt::TabFocusReason);
    pressKey(*f, Qt::Key_Return);
    pressKey(*f, Qt::Key_Enter, Qt::KeypadModifier);
    // Command1 sets its tag on the first press, so an empty tag and the start-up height of 509
    // both show that it was not pressed.
    QCOMPARE(f->controls().Command1->tag(), QString());
    QCOMPARE(f->height(), 509);
    QCOMPARE(clipboardText(), kUntouched); // COPY was not pressed
}

void TestMainForm::escMinimisesFromAnyControl_data()
{
    QTest::addColumn<QString>("focused");
    // The same twelve stops as in stops(), by name, because the data function has no window to
    // ask.
    for (const char* name : {"tavrel", "HScroll1", "Check2", "Check1", "Option1(0)", "Command1", "Option2(0)",
                             "Basetxt", "Code_txt", "View", "Bcolor", "Command2"})
        QTest::newRow(name) << name;
}

namespace {

// Records the keys that reach a control after every filter of the application.
class KeySeen : public QObject {
public:
    // Qt runs the application's filters before those of the object itself, so a key listed here
    // was not swallowed on the way to the control.
    QList<int> keys;
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Only the press counts. The shortcut query Qt sends ahead of it and the release are other
        // event types, so one stroke gives one entry.
        if (e->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(e)->key();
        // Passes the event on, so the control behaves as if nobody were watching.
        return false;
    }
};

} // namespace

void TestMainForm::escMinimisesFromAnyControl()
{
    QFETCH(QString, focused);
    auto f = openForm();
    QWidget* w = control(*f, focused);
    w->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), w);
    KeySeen seen;
    w->installEventFilter(&seen);
    // Rules out a window that was minimised from the start, which would make the check after the
    // key pointless.
    QVERIFY(!(f->windowState() & Qt::WindowMinimized));

    pressKey(*f, Qt::Key_Escape);
    QVERIFY(f->windowState() & Qt::WindowMinimized);
    // Minimising does not use up the key: the control still gets it, exactly once.
    QCOMPARE(seen.keys, QList<int>{Qt::Key_Escape});
    // Esc is no cancel button either.
    QCOMPARE(f->controls().Command1->tag(), QString());
    QCOMPARE(clipboardText(), kUntouched);
}

void TestMainForm::otherKeysDoNotMinimise()
{
    auto f = openForm();
    f->htmlControls.Basetxt->setFocus(Qt::TabFocusReason);
    const QString before = f->htmlControls.Basetxt->text();
    // End puts the cursor behind the text and drops a selection. Focus that arrives by Tab selects
    // the whole line, and the typed keys would replace it, so the length would not grow by 3.
    QTest::keyClick(f->htmlControls.Basetxt, Qt::Key_End);
    QTest::keyClicks(f->htmlControls.Basetxt, "q1 ");
    QVERIFY(!(f->windowState() & Qt::WindowMinimized));
    QCOMPARE(f->htmlControls.Basetxt->text().size(), before.size() + 3);
}

void TestMainForm::notationClicks_data()
{
    // The option is the index in Option1: 0 plain, 1 with "#", 2 with "&H".
    QTest::addColumn<bool>("picked"); // false: nothing copied yet, p1 on the button face
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("separated");
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("label");

    // The picked colour is red 255, green 128, blue 0.
    struct Row {
        // The expected label differs from the clipboard text only in its doubled "&", which the
        // label needs to show one.
        const char* name;
        int option;
        bool separated;
        const char* clip;
        const char* label;
    };
    // The separated forms are not the plain ones with commas put in: "#" is gone altogether, and
    // the prefix stands before each pair, with a small h.
    const Row rows[] = {
        {"Non", 0, false, "FF8000", "FF8000"},
        {"Add #", 1, false, "#FF8000", "#FF8000"},
        {"Add &H", 2, false, "&HFF8000", "&&HFF8000"},
        {"Non, separated", 0, true, "FF,80,00", "FF,80,00"},
        {"Add #, separated", 1, true, "FF,80,00", "FF,80,00"},
        {"Add &H, separated", 2, true, "&hFF,&h80,&h00", "&&hFF,&&h80,&&h00"},
    };
    for (const Row& r : rows) {
        // Each entry makes two rows, plain and quoted; the quotes go round the whole text, not
        // round each part.
        QTest::newRow(r.name) << true << r.option << r.separated << false << r.clip << r.label;
        QTest::addRow("%s, quoted", r.name) << true << r.option << r.separated << true
                                            << QStringLiteral("\"%1\"").arg(r.clip)
                                            << QStringLiteral("\"%1\"").arg(r.label);
    }
    // Before a pick p1 holds a system colour number and not a shade. The code is made from its low
    // bytes, the lowest one as red, which gives 0F, 00, 00.
    QTest::newRow("button face: separated") << false << 0 << true << false << "0F,00,00" << "0F,00,00";
    QTest::newRow("button face: Add &H, separated")
        << false << 2 << true << false << "&h0F,&h00,&h00" << "&&h0F,&&h00,&&h00";
    QTest::newRow("button face: Add #") << false << 1 << false << false << "#0F0000" << "#0F0000";
    QTest::newRow("button face: Add &H") << false << 2 << false << false << "&H0F0000" << "&&H0F0000";
}

void TestMainForm::notationClicks()
{
    QFETCH(bool, picked);
    QFETCH(int, option);
    QFETCH(bool, separated);
    QFETCH(bool, quoted);
    QFETCH(QString, clip);
    QFETCH(QString, label);
    auto f = openForm();
    const auto& c = f->controls();
    if (picked) {
        movePointer(c.tavrel, QPointF(128, 0)); // red plane, unlevelled: (255, 128, 0)
        QCOMPARE(clipboardText(), QStringLiteral("FF8000"));
    }
    // Every row's clicks must write: a click on the button already selected included.
    QGuiApplication::clipboard()->setText(kUntouched);
    // A change of notation rewrites the text of the same colour, so p1 must keep both of its
    // colours.
    const ColorValue back = c.p1->backColor();
    const ColorValue fore = c.p1->foreColor();

    // The option comes first, then the boxes. Each click copies the whole code anew, so only the
    // state after the last one is compared.
    QTest::mouseClick(c.Option1[option], Qt::LeftButton);
    if (separated)
        QTest::mouseClick(c.Check1, Qt::LeftButton);
    if (quoted)
        QTest::mouseClick(c.Check2, Qt::LeftButton);
    QVERIFY(c.Option1[option]->isChecked());
    QCOMPARE(c.Check1->isChecked(), separated);

    QCOMPARE(clipboardText(), clip);
    QCOMPARE(c.p1->caption(), label);
    QCOMPARE(tavrel::platform::shownCaption(c.p1->caption()), clip); // the label reads like the clipboard
    QCOMPARE(describe(c.p1->backColor()), describe(back));
    QCOMPARE(describe(c.p1->foreColor()), describe(fore));
}

void TestMainForm::negaBeforeAnyMove()
{
    auto f = openForm();
    const auto& c = f->controls();
    // With no colour read yet, Nega still holds the system colour for the window background, whose
    // lowest byte 05 becomes the red part of the code.
    QTest::mouseClick(c.Nega, Qt::LeftButton);
    QCOMPARE(clipboardText(), QStringLiteral("050000"));
    QCOMPARE(c.p1->caption(), QStringLiteral("050000"));
    QCOMPARE(describe(c.p1->backColor()), describe(tavrel::platform::kWindowBackground));
    // The inverted system colour names no system colour; p1 still paints: the window
    // background behind the palette's text colour.
    const QImage p1 = c.p1->grab().toImage();
    // Pixel (3, 3) lies inside the border and clear of the centred text, so it shows the
    // background alone.
    QCOMPARE(QColor(p1.pixel(3, 3)), c.p1->palette().color(QPalette::Base));
}

void TestMainForm::gradClickCopiesItsColour_data()
{
    // The last row opens the window in its design state, where the swatch is white and the click
    // must copy all the same.
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("index");
    QTest::addColumn<ColorValue>("colour");
    QTest::addColumn<QString>("code");

    // After start-up the rows run from yellow towards cyan.
    QTest::newRow("grad(0)") << true << 0 << rgb(255, 255, 0) << "FFFF00";
    QTest::newRow("grad(16)") << true << 16 << rgb(128, 255, 128) << "80FF80";
    // The last swatch stops short of the end colour: red is still 16 where cyan has 0.
    QTest::newRow("grad(191)") << true << 191 << rgb(16, 255, 255) << "10FFFF";
    QTest::newRow("grad(100) at design") << false << 100 << rgb(255, 255, 255) << "FFFFFF";
}

void TestMainForm::gradClickCopiesItsColour()
{
    QFETCH(bool, loaded);
    QFETCH(int, index);
    QFETCH(ColorValue, colour);
    QFETCH(QString, code);
    auto f = openForm(loaded);
    const auto& c = f->controls();
    // Kept so that the check after the click can tell a copy from a pick.
    const ColorValue start = c.startcolor->backColor();
    const ColorValue end = c.endcolor->backColor();
    clickSwatch(c.grad[index]);
    QCOMPARE(clipboardText(), code);
    QCOMPARE(c.p1->caption(), code);
    QCOMPARE(describe(c.p1->backColor()), describe(colour));
    // Inverting each channel gives the text colour: for (128, 255, 128) it is (127, 0, 127).
    QCOMPARE(describe(c.p1->foreColor()), describe(colour ^ 0xFFFFFF));
    // A gradation swatch is no pick.
    QCOMPARE(c.startcolor->backColor(), start);
    QCOMPARE(c.endcolor->backColor(), end);
    QCOMPARE(describe(c.grad[index]->backColor()), describe(colour));
}

// What reaches the screen is each swatch's exact colour (device pixel ratio 1).
void TestMainForm::swatchesShowTheirExactColours()
{
    auto f = openForm();
    const auto& c = f->controls();
    movePointer(c.tavrel, QPointF(100, 50)); // (255, 100, 50)
    // One picture of the whole window serves all the checks below, so they look at the same
    // moment.
    const QImage screen = f->grab().toImage();
    // The points below are widget coordinates used directly as pixel indices, which holds only at
    // one device pixel per unit.
    QCOMPARE(screen.devicePixelRatio(), 1.0);
    // The parameter is auto so that labels and swatches both fit; each maps a point of its own
    // into the window.
    auto onScreen = [&](auto* l, QPoint at) { return describe(tavrel::platform::fromRgb(screen.pixel(l->mapTo(f.get(), at)))); };
    QCOMPARE(onScreen(c.SelColor, {20, 8}), describe(rgb(255, 100, 50)));
    // The inverse of the picked colour: 255 - 255, 255 - 100 and 255 - 50 give (0, 155, 205).
    QCOMPARE(onScreen(c.Nega, {20, 8}), describe(rgb(0, 155, 205)));
    // A point near the corner, since the caption could cover the middle of this label.
    QCOMPARE(onScreen(c.startcolor, {2, 2}), describe(rgb(255, 255, 0)));
    QCOMPARE(onScreen(c.endcolor, {2, 2}), describe(rgb(0, 255, 255)));
    // Both ends of the first run, the first swatch of the next, two from inside other runs and the
    // last one. The points are two opposite corners and the centre of a 13 x 17 swatch, so a
    // border or an overlapping neighbour would show.
    for (int i : {0, 15, 16, 40, 87, 111})
        for (QPoint at : {QPoint(0, 0), QPoint(6, 8), QPoint(12, 16)})
            QCOMPARE(onScreen(c.group[i], at), describe(c.group[i]->backColor()));
    for (int i : {0, 31, 77, 160, 191})
        for (QPoint at : {QPoint(0, 0), QPoint(6, 8), QPoint(12, 16)})
            QCOMPARE(onScreen(c.grad[i], at), describe(c.grad[i]->backColor()));
    // p1 has a single border; inside it, its colour.
    QCOMPARE(onScreen(c.p1, {2, 2}), describe(rgb(255, 100, 50)));
    // The plane shows its image as is.
    QCOMPARE(describe(tavrel::platform::fromRgb(screen.pixel(c.tavrel->mapTo(f.get(), QPoint(100, 50))))),
             describe(rgb(255, 100, 50)));
}

QTEST_MAIN(TestMainForm)
#include "tst_main_form.moc"
