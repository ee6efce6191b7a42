// The compact window as the user meets it: its layout, its start-up state, and the points
// where it behaves differently from the full edition.
#include "compact_fixture.h"

#include "planes/base_planes.h"
#include "platform/cursors.h"
#include "platform/twips.h"

using namespace fixture;
using tavrel::platform::Label;
using tavrel::platform::px;

namespace {

// Finds a control by its design name, with array elements written as in "Option1(2)". Some
// controls come from the shared controls() set and others are members of the form itself, so the
// table hides that difference from the tests.
QWidget* control(MainForm& f, const QString& name)
{
    const auto& c = f.controls();
    QMap<QString, QWidget*> all = {
        {"tavrel", c.tavrel},           {"HScroll1", c.HScroll1},     {"Label1", c.Label1},
        {"Label2", c.Label2},           {"Label3", f.Label3},         {"Label4", f.Label4},
        {"Label5", c.Label5},           {"p1", c.p1},                 {"SelColor", c.SelColor},
        {"RGBlabel", c.RGBlabel},       {"Nega", c.Nega},             {"FrameOption", f.FrameOption},
        {"Check1", c.Check1},           {"Check2", c.Check2},         {"startcolor", c.startcolor},
        {"endcolor", c.endcolor},       {"Frame1", f.Frame1},         {"Frame2(0)", f.Frame2[0]},
        {"Frame2(4)", f.Frame2[4]},     {"Frame3(0)", f.Frame3},      {"Command1", c.Command1},
    };
    for (int i = 0; i < 3; ++i) {
        all[QStringLiteral("Option1(%1)").arg(i)] = c.Option1[i];
        all[QStringLiteral("dumyimage(%1)").arg(i)] = c.dumyimage[i];
        all[QStringLiteral("dumyPic(%1)").arg(i)] = c.dumyPic[i];
    }
    // QMap::value gives a null pointer for a name that is not in the table. That is a mistake in
    // the test rather than a failure of the window, so qFatal ends the whole run instead of
    // handing a null widget to the caller.
    QWidget* w = all.value(name);
    if (!w)
        qFatal("no control named %s", qPrintable(name));
    return w;
}

// Turns a widget back into its design name so that a failed focus comparison prints something
// readable. It tries the keyboard stops only; another widget gives its class name, and a null
// pointer gives "nothing".
QString nameOf(MainForm& f, QWidget* w)
{
    for (const char* name : {"tavrel", "HScroll1", "Check2", "Check1", "Option1(0)", "Option1(1)", "Option1(2)",
                             "Command1"})
        if (control(f, name) == w)
            return name;
    return w ? w->metaObject()->className() : QStringLiteral("nothing");
}

// Returns the caption as the user reads it, whichever kind of control holds it. A control that is
// neither label, button nor group box gives a marker text, which makes a caption comparison fail
// visibly.
QString shownText(QWidget* w)
{
    if (auto* l = qobject_cast<Label*>(w))
        return tavrel::platform::shownCaption(l->caption());
    // In a Qt button text a single & marks a shortcut key and && stands for a literal one, so a
    // button holding "&&H" is compared as "&H".
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return QString(b->text()).replace("&&", "&");
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    return QStringLiteral("<no caption>");
}

struct Cell {
    int red, green, blue;
};

// Describes chosen cells of one gradation row as a single string, so a mismatch prints the whole
// selection. The array holds the rows end to end, 32 cells each: row 2, cell 5 is element 69.
QString describeRow(const std::array<tavrel::platform::Swatch*, tavrel::kGradationSize>& grad, int row, const QList<int>& cells)
{
    QStringList parts;
    for (int i : cells)
        parts << describe(grad[32 * row + i]->backColor());
    return parts.join(' ');
}

bool allWhite(const std::array<tavrel::platform::Swatch*, tavrel::kGradationSize>& grad)
{
    return std::all_of(grad.begin(), grad.end(), [](const tavrel::platform::Swatch* l) { return l->backColor() == rgb(255, 255, 255); });
}

// The hex code of the plain notation for a colour.
QString plainCode(int red, int green, int blue)
{
    // Each channel takes two hex digits padded with zero, red first. Qt writes hex digits in lower
    // case, hence the final toUpper: (255, 10, 12) gives "FF0A0C".
    return QStringLiteral("%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the slot it is named after. Every test opens a window of its own, so locks, ticks
// and colours do not leak from one to the next. A clipboard equal to kUntouched is how the tests
// show that an action copied nothing.
class TestCompactWindow : public QObject {
    Q_OBJECT

private slots:
    void frame();
    void controlPlaces_data();
    void controlPlaces();
    void captionsAndToolTips_data();
    void captionsAndToolTips();
    void swatchRows();

    void startUpState();
    void startUpGivesEverySwatchTheHand();

    void pointerOverPlane_data();
    void pointerOverPlane();
    void thumbnailClick_data();
    void thumbnailClick();

    void paletteClickBeforeAnyMove();
    void firstPaletteClickOfBlack();
    void endColourThenPaletteClick();
    void pressOnPlaneChangesNoColour_data();
    void pressOnPlaneChangesNoColour();

    void check2AloneCopiesNothing();
    void notationClicksStillCopyAtOnce();

    void focusOrder();
    void command1Heights_data();
    void command1Heights();
    void escDoesNothing_data();
    void escDoesNothing();
};

// A fixed dialog frame: the client area of the design, no minimise or maximise box, no
// task-bar button.
void TestCompactWindow::frame()
{
    auto f = openForm();
    QCOMPARE(f->width(), px(8430));
    QCOMPARE(f->height(), px(3735));
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    QCOMPARE(f->minimumSize(), f->maximumSize());
    QCOMPARE(f->windowTitle(), QStringLiteral("Tavrel by Quibna"));
    const Qt::WindowFlags flags = f->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // By default Qt sets WA_QuitOnClose on widgets of type Qt::Window only, so a window type
    // chosen to stay off the task bar can lose it; the attribute is therefore checked as well.
    QVERIFY(!f->showInTaskbar());
    // Closing it still ends the program.
    QVERIFY(f->testAttribute(Qt::WA_QuitOnClose));
}

void TestCompactWindow::controlPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips"); // left, top, width, height as designed
    // The four numbers are left, top, width and height because that is what QRect's four-integer
    // constructor takes. Positions are relative to the control's parent, so the Option1 and Check
    // rows count from the corner of FrameOption.
    const QList<QPair<const char*, QRect>> rows = {
        {"tavrel", {0, 0, 1920, 1920}},           {"Label4", {2160, 360, 1095, 255}},
        {"dumyimage(0)", {2160, 600, 615, 615}},  {"dumyimage(1)", {2880, 600, 615, 615}},
        {"dumyimage(2)", {3600, 600, 615, 615}},  {"Label1", {2280, 600, 375, 375}},
        {"Label2", {2040, 1320, 975, 255}},       {"HScroll1", {2160, 1560, 2055, 255}},
        {"SelColor", {2040, 0, 615, 255}},        {"RGBlabel", {2640, 0, 1095, 255}},
        {"Nega", {3840, 0, 375, 255}},            {"Label3", {4800, 0, 1455, 255}},
        {"p1", {6480, 0, 1695, 255}},             {"FrameOption", {4440, 360, 3975, 1335}},
        {"Option1(0)", {360, 240, 1215, 255}},    {"Option1(1)", {360, 600, 1215, 255}},
        {"Option1(2)", {360, 960, 1095, 255}},    {"Check1", {1920, 240, 1815, 255}},
        {"Check2", {1920, 720, 1815, 255}},       {"startcolor", {4440, 1800, 975, 255}},
        {"endcolor", {5520, 1800, 975, 255}},     {"Label5", {6600, 1800, 1935, 255}},
        {"Frame1", {0, 2040, 2175, 1695}},        {"Frame2(4)", {2160, 2040, 2175, 975}},
        {"Frame2(0)", {2160, 3120, 2175, 615}},   {"Frame3(0)", {4320, 2040, 4095, 1695}},
        {"Command1", {9600, 7440, 1095, 255}},    {"dumyPic(0)", {10200, 9000, 1920, 1920}},
        {"dumyPic(1)", {10320, 8760, 1920, 1920}}, {"dumyPic(2)", {10560, 8640, 1920, 1920}},
    };
    for (const auto& [name, r] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << r;
}

void TestCompactWindow::controlPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    auto f = openForm();
    QWidget* w = control(*f, name);
    // twipRect rounds each of the four values separately: {2160, 360, 1095, 255} becomes x 144, y
    // 24, width 73 and height 17.
    QCOMPARE(w->geometry(), tavrel::platform::twipRect(twips.x(), twips.y(), twips.width(), twips.height()));
    // The option buttons and check boxes sit inside FrameOption; the other listed controls are
    // direct children of the window. The casts give both branches of the conditional one pointer
    // type.
    const bool inFrame = name.startsWith("Option1") || name.startsWith("Check");
    QCOMPARE(w->parentWidget(), inFrame ? static_cast<QWidget*>(f->FrameOption) : static_cast<QWidget*>(f.get()));
    // isVisible tells whether a widget is shown, not whether it lies within its parent. Command1
    // starts at pixel 640 in a window 562 wide and still counts as visible, while the dumyPic
    // controls are really hidden.
    const bool hidden = name.startsWith("dumyPic");
    QCOMPARE(w->isVisible(), !hidden);
}

void TestCompactWindow::captionsAndToolTips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    // A null caption and an empty one mean different things here: nullptr skips the caption check,
    // while "" demands that the control shows no text. The tool tip is compared in every row.
    const QList<std::array<const char*, 3>> rows = {
        {"tavrel", nullptr, "Click to Lock"},
        {"Label4", "Base Pattern", ""},
        {"Label1", "*", ""},
        {"Label2", "Red level", ""},
        {"RGBlabel", "0,0,0", ""},
        {"Nega", "", "Click to Copy"},
        {"Label3", "ClipBoard Data", ""},
        {"p1", "NotSelect", ""},
        {"FrameOption", "Option", ""},
        {"Option1(0)", "Non", ""},
        {"Option1(1)", "Add \"#\"", ""},
        {"Option1(2)", "Add \"&H\"", ""},
        {"Check1", "Add Separater \",\"", ""},
        {"Check2", "Add DoubleQuote", ""},
        {"startcolor", "Start Color", ""},
        {"endcolor", "End Color", ""},
        {"Label5", "", ""},
        {"Frame1", "approximation color1", "Click to Copy"},
        {"Frame2(4)", "Gradation1", ""},
        {"Frame2(0)", "Nega color", "Click to Copy"},
        {"Frame3(0)", "Gradation 1", ""},
        {"Command1", "Gradation", ""},
    };
    for (const auto& r : rows)
        QTest::newRow(r[0]) << QString::fromUtf8(r[0]) << (r[1] ? QString::fromUtf8(r[1]) : QString())
                            << QString::fromUtf8(r[2]);
}

void TestCompactWindow::captionsAndToolTips()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    auto f = openForm();
    QWidget* w = control(*f, name);
    // The null QString made from nullptr survives the trip through the table, which an isEmpty
    // test could not tell apart from a caption expected to be empty.
    if (!caption.isNull())
        QCOMPARE(shownText(w), caption);
    QCOMPARE(w->toolTip(), toolTip);
}

// Both arrays by rule: a fixed step of 120 twips and cells 135 wide, so neighbours share
// 15 twips (one pixel); the right-hand cell covers that edge.
void TestCompactWindow::swatchRows()
{
    auto f = openForm();
    const auto& c = f->controls();
    // One row of 16 palette swatches: the frame that holds it, the palette index of its leftmost
    // cell, and its top in twips within that frame.
    struct Row {
        QWidget* frame;
        int first;
        int top;
    };
    // The seven rows start at 0, 16, 32, 48, 64, 80 and 96, so together they reach each of the
    // indices 0 to 111 once. The order on screen is not the order of the indices: row 16 stands in
    // Frame2(0), apart from its numeric neighbours.
    const Row rows[] = {
        {f->Frame1, 0, 285},     {f->Frame1, 32, 630},    {f->Frame1, 48, 975},     {f->Frame1, 64, 1320},
        {f->Frame2[0], 16, 260}, {f->Frame2[4], 80, 285}, {f->Frame2[4], 96, 645},
    };
    for (const Row& row : rows)
        for (int i = 0; i < 16; ++i) {
            auto* s = c.group[row.first + i];
            QCOMPARE(s->parentWidget(), row.frame);
            // In pixels a cell starts at 8 + 8i and is 9 wide, so cell 0 covers 8 to 16 and cell 1
            // begins at 16. Tops and heights need not be whole pixels: 260 twips round to 17 and
            // 220 to 15.
            QCOMPARE(s->geometry(), tavrel::platform::twipRect(120 + 120 * i, row.top, 135, 220));
            QCOMPARE(s->caption(), QStringLiteral(" "));
        }
    for (int k = 0; k < 6; ++k)
        for (int i = 0; i < 32; ++i) {
            auto* s = c.grad[32 * k + i];
            QCOMPARE(s->parentWidget(), static_cast<QWidget*>(f->Frame3));
            QCOMPARE(s->geometry(), tavrel::platform::twipRect(120 + 120 * i, 240 + 240 * k, 135, 180));
            QCOMPARE(s->foreColor(), tavrel::platform::kWindowText);
        }
    // The shared pixel column of two neighbours belongs to the right-hand one.
    for (auto [left, right] : {std::pair{c.group[3], c.group[4]}, std::pair{c.grad[32 * 5 + 30], c.grad[32 * 5 + 31]}}) {
        // QRect::topRight names the last column inside the rect, which is the shared one. Two
        // pixels further down the point is still within both cells. It stays in the parent's
        // coordinates, as geometry() does, and is passed to swatchAt unchanged.
        const QPoint shared = left->geometry().topRight() + QPoint(0, 2);
        QVERIFY(right->geometry().contains(shared));
        QCOMPARE(left->panel()->swatchAt(shared), right);
    }
}

// The window as it first shows: only the pointers, the pictures and PickTarget are set.
void TestCompactWindow::startUpState()
{
    auto f = openForm();
    const auto& c = f->controls();
    auto& w = f->picker();
    QCOMPARE(w.basePlane, std::int16_t(0));
    QCOMPARE(w.planeLocked, std::int16_t(0));
    QVERIFY(!w.notationMode.has_value());
    // Target 1 is the start colour, so the first palette click sets that end of the gradation
    // without a click on startcolor.
    QCOMPARE(w.pickTarget, std::optional<std::int16_t>(1));
    QCOMPARE(c.Command1->tag(), QString());

    for (int i = 0; i < 3; ++i) {
        QCOMPARE(c.dumyPic[i]->image(), tavrel::planes::compactBasePlane(i));
        // Each thumbnail must show the same picture as its hidden dumyPic, which in turn is
        // compared with the computed base plane.
        QCOMPARE(c.dumyimage[i]->picture(), c.dumyPic[i]->image());
    }
    QCOMPARE(c.tavrel->image(), tavrel::planes::compactBasePlane(0));
    QCOMPARE(c.tavrel->image().size(), QSize(128, 128));
    // The control is as large as its image, 1920 twips being 128 pixels, so a pointer position in
    // the control is also a position in the plane.
    QCOMPARE(c.tavrel->size(), QSize(128, 128));

    QCOMPARE(c.HScroll1->value(), 0);
    QCOMPARE(c.Label1->x(), 152);
    // A thumbnail click writes a differently worded caption, so this text also shows that no
    // thumbnail handler ran during start-up.
    QCOMPARE(c.Label2->caption(), QStringLiteral("Red level"));
    for (auto* s : c.group)
        QVERIFY2(s->backColor() == rgb(255, 255, 255), qPrintable(describe(s->backColor())));
    QVERIFY(allWhite(c.grad));
    QCOMPARE(c.startcolor->backColor(), rgb(255, 255, 255));
    QCOMPARE(c.endcolor->backColor(), rgb(255, 255, 255));
    QCOMPARE(c.Label5->caption(), QString());
    QCOMPARE(c.p1->caption(), QStringLiteral("NotSelect"));
    // Until something is copied p1 has the button face as its background; a palette click later
    // gives it the colour that was clicked.
    QCOMPARE(c.p1->backColor(), tavrel::platform::kButtonFace);
    QCOMPARE(c.SelColor->backColor(), rgb(0, 0, 0));
    QCOMPARE(c.Nega->backColor(), tavrel::platform::kWindowBackground);
    QCOMPARE(c.RGBlabel->caption(), QStringLiteral("0,0,0"));
    QVERIFY(c.Option1[0]->isChecked());
    QVERIFY(!c.Option1[1]->isChecked() && !c.Option1[2]->isChecked());
    QCOMPARE(c.Check1->value(), std::int16_t(0));
    QCOMPARE(c.Check2->value(), std::int16_t(0));
    QCOMPARE(clipboardText(), kUntouched);
}

// The design gives the hand to group(0) and grad(0) alone; start-up passes it on to every
// swatch of both arrays. The plane keeps its cross-hair.
void TestCompactWindow::startUpGivesEverySwatchTheHand()
{
    // Without the start-up step the form keeps its design state, which shows which swatches have a
    // pointer of their own before start-up spreads it.
    auto design = openForm(false);
    const auto& d = design->controls();
    QCOMPARE(d.group[0]->cursor().hotSpot(), QPoint(12, 1));
    QCOMPARE(d.grad[0]->cursor().hotSpot(), QPoint(12, 1));
    QCOMPARE(d.grad[0]->cursor().pixmap().toImage(), d.group[0]->cursor().pixmap().toImage());
    QVERIFY(!d.group[1]->hasMouseIcon());
    QVERIFY(!d.grad[191]->hasMouseIcon());
    // The design window goes away before the second one opens, so the two are not on the screen
    // together.
    design.reset();

    auto f = openForm();
    const auto& c = f->controls();
    // Checked before the loops because they only compare the swatches with element 0: without this
    // they would also pass if every swatch had kept the default arrow.
    QCOMPARE(c.group[0]->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(c.grad[0]->cursor().shape(), Qt::BitmapCursor);
    for (int i = 0; i < tavrel::kPaletteSize; ++i)
        QVERIFY2(c.group[i]->cursor() == c.group[0]->cursor(), qPrintable(QStringLiteral("group(%1)").arg(i)));
    for (int i = 0; i < tavrel::kGradationSize; ++i)
        QVERIFY2(c.grad[i]->cursor() == c.grad[0]->cursor(), qPrintable(QStringLiteral("grad(%1)").arg(i)));
    // The hot spot tells the pointers apart: the hand has (12, 1), so (14, 17) shows that start-up
    // did not pass the hand on to the plane.
    QCOMPARE(c.tavrel->cursor().hotSpot(), QPoint(14, 17));
}

void TestCompactWindow::pointerOverPlane_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("corner (0, 0): pure red") << QPoint(0, 0);
    QTest::newRow("(10, 100)") << QPoint(10, 100);
    QTest::newRow("corner (127, 127)") << QPoint(127, 127);
}

// Plane 0 unlevelled is exactly red 255, green 2x, blue 2y.
void TestCompactWindow::pointerOverPlane()
{
    QFETCH(QPoint, pixel);
    auto f = openForm();
    const auto& c = f->controls();
    // Half a pixel is added to aim at the middle of the plane pixel, away from the edge where
    // rounding could pick its neighbour.
    movePointer(c.tavrel, QPointF(pixel) + QPointF(0.5, 0.5));
    // Pixel (10, 100) gives green 20 and blue 200: the label reads "255,20,200", the negative is
    // (0, 235, 55) and the clipboard gets "FF14C8". Moving the pointer is enough for all of this;
    // there is no click.
    const int green = 2 * pixel.x(), blue = 2 * pixel.y();
    QCOMPARE(describe(c.SelColor->backColor()), describe(rgb(255, green, blue)));
    QCOMPARE(c.RGBlabel->caption(), QStringLiteral("255,%1,%2").arg(green).arg(blue));
    QCOMPARE(c.Nega->backColor(), rgb(0, 255 - green, 255 - blue));
    QCOMPARE(clipboardText(), plainCode(255, green, blue));
    QCOMPARE(c.p1->caption(), plainCode(255, green, blue));
    // Picking does not touch the gradation.
    QCOMPARE(c.startcolor->backColor(), rgb(255, 255, 255));
    QVERIFY(allWhite(c.grad));
}

void TestCompactWindow::thumbnailClick_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("markerLeft");
    QTest::addColumn<QString>("caption");
    // The scroll value is taken off the channel that the plane holds fixed, 255 - 100 = 155, while
    // the other two still come from the position as 2 * 10 and 2 * 20. Choosing another thumbnail
    // changes which channel is the fixed one.
    QTest::addColumn<QString>("levelled"); // pixel (10, 20) at scroll value 100
    QTest::newRow("dumyimage(0)") << 0 << 152 << "Red lebel" << describe(rgb(155, 20, 40));
    QTest::newRow("dumyimage(1)") << 1 << 200 << "Green lebel" << describe(rgb(20, 155, 40));
    QTest::newRow("dumyimage(2)") << 2 << 248 << "Blue lebel" << describe(rgb(20, 40, 155));
}

// The marker stands 8 pixels right of the chosen thumbnail's left edge; the level stays.
void TestCompactWindow::thumbnailClick()
{
    QFETCH(int, index);
    QFETCH(int, markerLeft);
    QFETCH(QString, caption);
    QFETCH(QString, levelled);
    auto f = openForm();
    const auto& c = f->controls();
    // The level is set before the click, so the test shows both that the click leaves the slider
    // alone and that the new plane is drawn at the existing level.
    c.HScroll1->setValue(100);
    QTest::mouseClick(c.dumyimage[index], Qt::LeftButton);
    QCOMPARE(f->picker().basePlane, std::int16_t(index));
    QCOMPARE(c.Label1->x(), markerLeft);
    QCOMPARE(c.Label1->x(), c.dumyimage[index]->x() + 8);
    QCOMPARE(c.Label2->caption(), caption);
    QCOMPARE(c.HScroll1->value(), 100);
    QCOMPARE(describe(*c.tavrel->point(10, 20)), levelled);
    // Neither moving the slider nor choosing a plane counts as picking a colour, so nothing may
    // have been copied.
    QCOMPARE(clipboardText(), kUntouched);
}

// Before any move every palette swatch is white: white becomes the start colour, and the
// fill from white to white leaves every row white.
void TestCompactWindow::paletteClickBeforeAnyMove()
{
    auto f = openForm();
    const auto& c = f->controls();
    clickSwatch(c.group[37]);
    QCOMPARE(clipboardText(), QStringLiteral("FFFFFF"));
    QCOMPARE(c.p1->caption(), QStringLiteral("FFFFFF"));
    // The background was the button face before the click, so although the colour is plain white
    // this check still proves that the click reached p1.
    QCOMPARE(c.p1->backColor(), rgb(255, 255, 255));
    QCOMPARE(c.startcolor->backColor(), rgb(255, 255, 255));
    QCOMPARE(c.endcolor->backColor(), rgb(255, 255, 255));
    QVERIFY(allWhite(c.grad));
    QCOMPARE(c.Label5->caption(), QString());
}

// With the red level fully down, the plane's corner is black and so is every cell of the
// approximation rows; the first click on one makes black the start colour and fills the
// rows from black towards the still white end colour.
void TestCompactWindow::firstPaletteClickOfBlack()
{
    auto f = openForm();
    const auto& c = f->controls();
    // The full level takes 255 off red, and pixel (0, 0) has no green or blue, so the colour under
    // the pointer is black.
    c.HScroll1->setValue(255);
    movePointer(c.tavrel, QPointF(0.5, 0.5));
    QCOMPARE(describe(c.group[9]->backColor()), describe(rgb(0, 0, 0)));
    clickSwatch(c.group[9]);
    QCOMPARE(clipboardText(), QStringLiteral("000000"));
    QCOMPARE(c.startcolor->backColor(), rgb(0, 0, 0));
    QCOMPARE(c.endcolor->backColor(), rgb(255, 255, 255));

    // Both ends, the middle and the quarter points are sampled, which is enough to tell the six
    // rows apart: rows 4 and 5 agree at cells 0, 16 and 31 and differ at 8 and 24.
    const QList<int> cells = {0, 8, 16, 24, 31};
    // Row 0 advances by 1/32 of the distance per cell: cell 8 is 63.75, rounded to 64, and cell 31
    // is 247, so the end colour itself is not reached. Rows 1 to 4 go through a strong colour at
    // cell 16 and from there towards white: red in row 1 is 255 at cell 16, and its green climbs
    // from 0 to 239 at cell 31.
    const Cell expected[6][5] = {
        {{0, 0, 0}, {64, 64, 64}, {128, 128, 128}, {191, 191, 191}, {247, 247, 247}},
        {{0, 0, 0}, {128, 0, 64}, {255, 0, 128}, {255, 128, 191}, {255, 239, 247}},
        {{0, 0, 0}, {128, 64, 0}, {255, 128, 0}, {255, 191, 128}, {255, 247, 239}},
        {{0, 0, 0}, {64, 128, 0}, {128, 255, 0}, {191, 255, 128}, {247, 255, 239}},
        {{0, 0, 0}, {0, 64, 128}, {0, 128, 255}, {128, 191, 255}, {239, 247, 255}},
        {{0, 0, 0}, {0, 0, 128}, {0, 128, 255}, {128, 255, 255}, {239, 255, 255}},
    };
    for (int row = 0; row < 6; ++row) {
        QStringList want;
        for (const Cell& e : expected[row])
            want << describe(rgb(e.red, e.green, e.blue));
        QCOMPARE(describeRow(c.grad, row, cells), want.join(' '));
    }
}

// After endcolor, a palette click sets the end colour and refills; the start stays.
void TestCompactWindow::endColourThenPaletteClick()
{
    auto f = openForm();
    const auto& c = f->controls();
    c.HScroll1->setValue(255);
    movePointer(c.tavrel, QPointF(0.5, 0.5)); // black
    // The target is still the start colour at this point, so this click makes the start black; the
    // click on endcolor must come after it.
    clickSwatch(c.group[0]);
    QTest::mouseClick(c.endcolor, Qt::LeftButton);
    QCOMPARE(c.Label5->caption(), QStringLiteral("Select(click) endcolor"));
    movePointer(c.tavrel, QPointF(127.5, 0.5)); // (0, 254, 0): its approximation rows keep the parts
    clickSwatch(c.group[48]);
    QCOMPARE(c.startcolor->backColor(), rgb(0, 0, 0));
    QCOMPARE(describe(c.endcolor->backColor()), describe(c.group[48]->backColor()));
    QCOMPARE(describe(c.grad[0]->backColor()), describe(rgb(0, 0, 0)));
    // Row 0, cell 16: half-way on every channel.
    const tavrel::RgbTriple end = tavrel::splitColor(c.endcolor->backColor());
    // The start is black, so half-way is simply half of the end colour; a green of 254 would give
    // 127. Using toInt16 on the expected side applies the program's own rounding when the half is
    // not whole.
    const tavrel::RgbTriple mid = tavrel::splitColor(c.grad[16]->backColor());
    QCOMPARE(mid.green, tavrel::toInt16(end.green / 2.0));
    QCOMPARE(clipboardText(), plainCode(end.red, end.green, end.blue));
}

void TestCompactWindow::pressOnPlaneChangesNoColour_data()
{
    // Buttons travel as int so that the column needs no registered enum type. Target 1 stands for
    // the start colour and 2 for the end colour.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("locked");
    QTest::newRow("left, start colour") << int(Qt::LeftButton) << 1 << false;
    QTest::newRow("right, start colour") << int(Qt::RightButton) << 1 << false;
    QTest::newRow("middle, end colour") << int(Qt::MiddleButton) << 2 << false;
    QTest::newRow("right, start colour, locked") << int(Qt::RightButton) << 1 << true;
    QTest::newRow("left, end colour, locked") << int(Qt::LeftButton) << 2 << true;
}

// No press handler on the plane: neither colour nor any gradation swatch changes.
void TestCompactWindow::pressOnPlaneChangesNoColour()
{
    QFETCH(int, button);
    QFETCH(int, target);
    QFETCH(bool, locked);
    auto f = openForm();
    const auto& c = f->controls();
    QTest::mouseClick(target == 1 ? c.startcolor : c.endcolor, Qt::LeftButton);
    movePointer(c.tavrel, QPointF(30.5, 40.5));
    // A click on the plane locks it. The next check confirms the state for unlocked rows too, so a
    // row cannot pass in a state other than the one it names.
    if (locked)
        clickPointer(c.tavrel, QPointF(30.5, 40.5));
    QCOMPARE(f->picker().planeLocked != 0, locked);

    // The press lands on another pixel than the one picked, and neither pixel is white: (90, 20)
    // is (255, 180, 40). If a press set a colour from either place, one of the white checks would
    // fail.
    const QPointF at(90.5, 20.5);
    pressPointer(c.tavrel, at, Qt::MouseButton(button));
    // The colours are checked while the button is still down and again after release, so a change
    // made by the press cannot be hidden by one made on release.
    QCOMPARE(c.startcolor->backColor(), rgb(255, 255, 255));
    QCOMPARE(c.endcolor->backColor(), rgb(255, 255, 255));
    releasePointer(c.tavrel, at, Qt::MouseButton(button));
    QCOMPARE(c.startcolor->backColor(), rgb(255, 255, 255));
    QCOMPARE(c.endcolor->backColor(), rgb(255, 255, 255));
    QVERIFY(allWhite(c.grad));
}

// Ticking the quotes option runs no handler; the next copy shows the quotes.
void TestCompactWindow::check2AloneCopiesNothing()
{
    auto f = openForm();
    const auto& c = f->controls();
    // Clicked before any colour has been picked: the tick itself must register, but there is
    // nothing it may copy.
    QTest::mouseClick(c.Check2, Qt::LeftButton);
    QCOMPARE(c.Check2->value(), std::int16_t(1));
    QCOMPARE(clipboardText(), kUntouched);
    QCOMPARE(c.p1->caption(), QStringLiteral("NotSelect"));

    QTest::mouseClick(c.Check2, Qt::LeftButton);
    movePointer(c.tavrel, QPointF(5.5, 6.5));
    QCOMPARE(clipboardText(), QStringLiteral("FF0A0C"));
    // Now a copied colour does exist. The box goes from clear to ticked, and the clipboard and p1
    // must still hold the text without quotes.
    QTest::mouseClick(c.Check2, Qt::LeftButton);
    QCOMPARE(clipboardText(), QStringLiteral("FF0A0C"));
    QCOMPARE(c.p1->caption(), QStringLiteral("FF0A0C"));
    // Check2 also leaves the notation mode unset; the quotes are read from the box when the next
    // copy is made.
    QVERIFY(!f->picker().notationMode.has_value());

    // One pixel further down, blue goes from 12 to 14, so the new text proves a fresh copy rather
    // than the old one with quotes put round it.
    movePointer(c.tavrel, QPointF(5.5, 7.5));
    QCOMPARE(clipboardText(), QStringLiteral("\"FF0A0E\""));
    QCOMPARE(c.p1->caption(), QStringLiteral("\"FF0A0E\""));
}

// The other notation controls re-copy the last copied colour at once, as in the full edition.
void TestCompactWindow::notationClicksStillCopyAtOnce()
{
    auto f = openForm();
    const auto& c = f->controls();
    movePointer(c.tavrel, QPointF(5.5, 6.5));
    // This click copies nothing by itself, but the tick is picked up by the copy that the Option1
    // click makes next.
    QTest::mouseClick(c.Check2, Qt::LeftButton);
    QTest::mouseClick(c.Option1[2], Qt::LeftButton);
    QCOMPARE(clipboardText(), QStringLiteral("\"&HFF0A0C\""));
    // p1 is a label, where && is shown as one &, so its caption doubles the character while the
    // clipboard holds it once.
    QCOMPARE(c.p1->caption(), QStringLiteral("\"&&HFF0A0C\""));
    QTest::mouseClick(c.Check1, Qt::LeftButton);
    // With the separator the prefix is repeated for each channel and written &h, in lower case,
    // whereas the joined form uses &H once.
    QCOMPARE(clipboardText(), QStringLiteral("\"&hFF,&h0A,&h0C\""));
    QCOMPARE(f->picker().notationMode, tavrel::NotationMode(2));
}

// tavrel, HScroll1, Check2, Check1, the Option1 group, Command1, and round again.
void TestCompactWindow::focusOrder()
{
    auto f = openForm();
    QCOMPARE(nameOf(*f, QApplication::focusWidget()), QStringLiteral("tavrel"));
    // The three option buttons form a single stop, so six Tab presses lead from tavrel back to
    // tavrel.
    const QStringList forward = {"HScroll1", "Check2", "Check1", "Option1(0)", "Command1", "tavrel"};
    for (const QString& name : forward) {
        pressKey(*f, Qt::Key_Tab);
        QCOMPARE(nameOf(*f, QApplication::focusWidget()), name);
    }
    pressKey(*f, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(nameOf(*f, QApplication::focusWidget()), QStringLiteral("Command1"));

    // The group's stop is its selected button.
    QTest::mouseClick(f->controls().Option1[1], Qt::LeftButton);
    // The click has put the focus inside the group, so it is moved back to Check1 first; Tab must
    // then enter the group at the selected button, not at Option1(0).
    f->controls().Check1->setFocus(Qt::TabFocusReason);
    pressKey(*f, Qt::Key_Tab);
    QCOMPARE(nameOf(*f, QApplication::focusWidget()), QStringLiteral("Option1(1)"));
    pressKey(*f, Qt::Key_Tab);
    QCOMPARE(nameOf(*f, QApplication::focusWidget()), QStringLiteral("Command1"));
}

void TestCompactWindow::command1Heights_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

// Both heights exceed the opening one; the window never returns to it.
void TestCompactWindow::command1Heights()
{
    QFETCH(int, key);
    auto f = openForm();
    const auto& c = f->controls();
    // Read from the running window, because the test only needs both later heights to be greater
    // than it.
    const int opening = f->outerHeightTwips();
    pressKey(*f, Qt::Key_Backtab, Qt::ShiftModifier); // from tavrel, the last stop
    QCOMPARE(QApplication::focusWidget(), c.Command1);

    // Each press switches between the two heights, and the tag records which one is current: "1"
    // at 8850 and empty at 5850. The third press shows that the cycle repeats.
    const int heights[] = {8850, 5850, 8850};
    const char* const tags[] = {"1", "", "1"};
    for (int n = 0; n < 3; ++n) {
        pressKey(*f, Qt::Key(key));
        QCOMPARE(f->outerHeightTwips(), heights[n]);
        QVERIFY(f->outerHeightTwips() > opening);
        QCOMPARE(c.Command1->tag(), QString::fromLatin1(tags[n]));
        QCOMPARE(f->width(), px(8430));
        // The button lies to the right of the window and the width does not change, so the
        // keyboard is the way to it. That is why the test gets there with Shift+Tab instead of
        // clicking.
        QVERIFY(c.Command1->x() >= f->width()); // out of the mouse's reach at every height
    }
    QCOMPARE(clipboardText(), kUntouched);
}

void TestCompactWindow::escDoesNothing_data()
{
    QTest::addColumn<QString>("focused");
    // These are the six keyboard stops, so Esc is tried from each place where the focus can rest
    // when the window opens.
    for (const char* name : {"tavrel", "HScroll1", "Check2", "Check1", "Option1(0)", "Command1"})
        QTest::newRow(name) << name;
}

// No key preview and no key handler: Esc neither minimises nor presses anything.
void TestCompactWindow::escDoesNothing()
{
    QFETCH(QString, focused);
    auto f = openForm();
    QWidget* w = control(*f, focused);
    w->setFocus(Qt::TabFocusReason);
    pressKey(*f, Qt::Key_Escape);
    // The pause lets the event loop run, so a reaction that was posted or delayed has time to show
    // before the checks.
    QTest::qWait(100);
    QVERIFY(!(f->windowState() & Qt::WindowMinimized));
    QVERIFY(f->isVisible());
    QCOMPARE(QApplication::focusWidget(), w);
    // The tag changes with each press of Command1, so an empty tag shows that Esc did not trigger
    // it, even in the row where it has the focus.
    QCOMPARE(f->controls().Command1->tag(), QString());
    QCOMPARE(clipboardText(), kUntouched);
}

// Widgets need a full QApplication, which this macro creates before it runs the slots.
QTEST_MAIN(TestCompactWindow)
#include "tst_compact_window.moc"
