/*
 * Draws the compact window's frames into in-memory forms and judges them by their pixels. Rows
 * from the _data functions name a procedure, a background and a control; draw() calls the matching
 * function, and runs() turns one scan line of the result into text that can be compared with the
 * expected profile. Other tests compare whole images to show that the caller's pen settings
 * neither influence the drawing nor get lost, and to tell rounded coordinates from unrounded ones.
 * The last test expects std::invalid_argument for an unusable bound, with form and pen untouched.
 */
#include "compact/frame_drawing.h"

#include <QtTest>

#include <memory>
#include <stdexcept>

using namespace tavrel;
using tavrel::platform::DrawingForm;

namespace {

// The data tables store these as int, and the tests cast them back to Procedure before calling
// draw().
enum Procedure { Border, Raised, Sunken };

constexpr ColorValue grey(int level) { return composeColor(level, level, level); }

// A control as the frames see it: four bounds readable by name.
std::unique_ptr<QObject> control(const QRectF& bounds)
{
    // A plain QObject declares none of these names, so setProperty() creates them as dynamic
    // properties, which a test can later remove again.
    auto object = std::make_unique<QObject>();
    object->setProperty("Left", bounds.left());
    object->setProperty("Top", bounds.top());
    object->setProperty("Width", bounds.width());
    object->setProperty("Height", bounds.height());
    return object;
}

// The border depends on the form alone, so bounds has no effect for Border; the two control frames
// read theirs through the properties.
void draw(Procedure procedure, DrawingForm& form, const QRectF& bounds)
{
    const auto c = control(bounds);
    switch (procedure) {
    case Border: compact::drawFormBorder(form); break;
    case Raised: compact::drawRaisedFrame(*c, form); break;
    case Sunken: compact::drawSunkenFrame(*c, form); break;
    }
}

// The pixels along a horizontal or vertical line as runs: "192x3 244x2 255" (a grey
// by its level, any other colour in hex; a count of 1 left out).
QString runs(const DrawingForm& form, const QLine& line)
{
    const auto name = [](ColorValue c) {
        const RgbTriple p = splitColor(c);
        if (p.red == p.green && p.green == p.blue)
            return QString::number(p.red);
        // The hex digits are those of the packed value, so their channel order is the one
        // composeColor() packs.
        return QString("#%1").arg(c, 6, 16, QChar('0'));
    };
    QStringList out;
    QString current;
    int count = 0;
    // The first pixel never equals the empty start value, so flush() runs once with count 0 and
    // must add nothing then.
    const auto flush = [&] {
        if (count > 0)
            out << (count == 1 ? current : QString("%1x%2").arg(current).arg(count));
    };
    // Both end points are read: column(10, 0, 31) has dy 31 and yields 32 pixels. The line has to
    // run right or down, because a negative length skips the loop and gives an empty text.
    const bool horizontal = line.dy() == 0;
    const int length = horizontal ? line.dx() : line.dy();
    for (int i = 0; i <= length; ++i) {
        const QString value = name(horizontal ? form.pixel(line.x1() + i, line.y1())
                                              : form.pixel(line.x1(), line.y1() + i));
        if (value == current) {
            ++count;
        } else {
            flush();
            current = value;
            count = 1;
        }
    }
    // Inside the loop a run is written only when the value changes, so the last one is still
    // pending here.
    flush();
    return out.join(' ');
}

// At 15 twips per pixel: the form's outer size 40 x 30 pixels inside a 50 x 40 client
// image, so that every edge line lands on the image; the control at pixels 10..30, 5..20.
const QRectF kControl(150, 75, 300, 225);

// The outer size is set in twips and scales with the resolution, so it stays 40 x 30 pixels: 600 x
// 450 twips at 15 per pixel, 100 x 75 at 2.5.
DrawingForm makeForm(ColorValue back, double twipsPerPixel)
{
    DrawingForm form(QSize(50, 40), back, twipsPerPixel);
    form.setOuterSize(40 * twipsPerPixel, 30 * twipsPerPixel);
    return form;
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one the rows of the slot with the same
// name plus _data.
class TestFrameDrawing : public QObject {
    Q_OBJECT

private slots:
    void profiles_data();
    void profiles();

    void penStateRestored_data();
    void penStateRestored();

    void halfToEvenAgainstUnrounded_data();
    void halfToEvenAgainstUnrounded();

    void missingBoundStopsBeforeDrawing_data();
    void missingBoundStopsBeforeDrawing();
};

void TestFrameDrawing::profiles_data()
{
    QTest::addColumn<int>("procedure");
    QTest::addColumn<int>("back");
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<QLine>("scan");
    QTest::addColumn<QString>("expected");

    // Scans are given in pixels with both ends included, while the bounds in the same row are in
    // twips.
    const auto column = [](int x, int y1, int y2) { return QLine(x, y1, x, y2); };
    const auto row = [](int y, int x1, int x2) { return QLine(x1, y, x2, y); };

    // Grey 192: bands of two pixels beside each edge line, the greys of the text.
    QTest::newRow("border, top and bottom bands: 214 and 64")
        << int(Border) << 192 << 15.0 << kControl << column(10, 0, 31)
        << "255 214x2 192x25 64x2 0 192";
    // The pixels are 0 for the white left edge, 1 to 37 for the top band, 38 and 39 for the corner
    // and 40 for the black right edge. Masking is a bitwise AND with 100: 192 & 100 is 64 on the
    // plain background, and 214 & 100 is 68 where the top band was merged first.
    QTest::newRow("border, top band: top-right corner merged then masked, 68")
        << int(Border) << 192 << 15.0 << kControl << row(1, 0, 41) << "255 214x37 68x2 0 192";
    // The left band's 214 is already there when the bottom band masks it, which gives 68 again. At
    // the right end two masked bands overlap, and masking 64 with 100 once more leaves 64.
    QTest::newRow("border, bottom band: bottom-left corner 68")
        << int(Border) << 192 << 15.0 << kControl << row(29, 0, 41) << "255 68x2 64x37 0 192";

    QTest::newRow("raised, column: top band 244 outside, bottom band 64 inside")
        << int(Raised) << 192 << 15.0 << kControl << column(20, 0, 23)
        << "192x3 244x2 255 192x12 64x2 0 192x3";
    QTest::newRow("raised, row: left band 244, right edge line two pixels, right band 64")
        << int(Raised) << 192 << 15.0 << kControl << row(12, 0, 35)
        << "192x8 244x2 255 192x19 0x2 64 192x3";
    // The order of the bands shows in the corner: masking last would leave 244 & 100 = 100 there
    // instead of 244.
    QTest::newRow("raised, top band: top-right corner merged after mask, 244")
        << int(Raised) << 192 << 15.0 << kControl << row(3, 0, 35) << "192x8 244x25 192x3";
    // The black run covers pixels 5 to 20, the control's top to its bottom, and the background
    // follows directly.
    QTest::newRow("raised, right band stops at the bottom edge")
        << int(Raised) << 192 << 15.0 << kControl << column(31, 0, 24) << "192x3 244x2 0x16 192x4";

    QTest::newRow("sunken, column: top band 128, bottom band 228")
        << int(Sunken) << 192 << 15.0 << kControl << column(20, 0, 23)
        << "192x3 128x2 0 192x12 228x2 255 192x3";
    // The left edge is pixel 10, with the dark band on pixels 8, 9, 11 and 12. The white right
    // edge takes pixels 30 and 31, which leaves one pixel of its band, 32, in view.
    QTest::newRow("sunken, row: left band on both sides of the edge, white right edge")
        << int(Sunken) << 192 << 15.0 << kControl << row(12, 0, 35)
        << "192x8 128x2 0 128x2 192x17 255x2 228 192x3";
    // The right band has to be merged before the top band masks: 228 & 180 is 164, while the plain
    // background gives 192 & 180 = 128 along the rest of the row.
    QTest::newRow("sunken, top band: top-right corner 164")
        << int(Sunken) << 192 << 15.0 << kControl << row(4, 0, 35) << "192x8 128x22 164x3 192x3";
    QTest::newRow("sunken, right band reaches below the bottom edge")
        << int(Sunken) << 192 << 15.0 << kControl << column(31, 0, 24)
        << "192x3 164x2 255x16 228x2 192x2";

    // White: merging changes nothing, masking leaves the grey itself.
    QTest::newRow("border on white") << int(Border) << 255 << 15.0 << kControl << column(10, 0, 31)
                                     << "255x28 100x2 0 255";
    // A white background shows the mask's own grey, because 255 & 100 is 100, and hides the merged
    // bands completely.
    QTest::newRow("border on white, top-right corner 100")
        << int(Border) << 255 << 15.0 << kControl << row(1, 0, 41) << "255x38 100x2 0 255";
    QTest::newRow("raised on white") << int(Raised) << 255 << 15.0 << kControl << column(20, 0, 23)
                                     << "255x18 100x2 0 255x3";
    QTest::newRow("sunken on white") << int(Sunken) << 255 << 15.0 << kControl << column(20, 0, 23)
                                     << "255x3 180x2 0 255x18";

    // 2.5 twips per pixel: the border and the raised frame use bands of 2 x 2 twips (2.5
    // rounds to even), the sunken frame bands of 5 twips. The control's top, 54 twips,
    // lies where 4 and 5 twips above it fall into different pixels.
    const QRectF fractional(50, 54, 50, 50);
    QTest::newRow("2.5 twips per pixel: border band of 4 twips")
        << int(Border) << 192 << 2.5 << fractional << column(10, 0, 4) << "255 214 192x3";
    // The top edge at 54 twips lies in pixel 21 (54 / 2.5 = 21.6). Four twips higher is 50, pixel
    // 20, so the band is one pixel; five twips would reach 49, pixel 19.
    QTest::newRow("2.5 twips per pixel: raised band of 4 twips")
        << int(Raised) << 192 << 2.5 << fractional << column(30, 15, 25) << "192x5 244 255 192x4";
    // Five twips above the edge is 49, in pixel 19, so this band covers pixels 19 and 20.
    QTest::newRow("2.5 twips per pixel: sunken band of 5 twips")
        << int(Sunken) << 192 << 2.5 << fractional << column(30, 15, 25) << "192x4 128x2 0 192x4";
}

void TestFrameDrawing::profiles()
{
    QFETCH(int, procedure);
    QFETCH(int, back);
    QFETCH(double, twipsPerPixel);
    QFETCH(QRectF, bounds);
    QFETCH(QLine, scan);
    QFETCH(QString, expected);

    DrawingForm form = makeForm(grey(back), twipsPerPixel);
    draw(Procedure(procedure), form, bounds);
    QCOMPARE(runs(form, scan), expected);
}

void TestFrameDrawing::penStateRestored_data()
{
    QTest::addColumn<int>("procedure");
    QTest::addColumn<int>("drawWidth");
    QTest::addColumn<int>("drawMode");

    QTest::newRow("border, 3 and copy pen") << int(Border) << 3 << 13;
    QTest::newRow("raised, 3 and copy pen") << int(Raised) << 3 << 13;
    QTest::newRow("sunken, 3 and copy pen") << int(Sunken) << 3 << 13;
    QTest::newRow("sunken, 2 and xor pen") << int(Sunken) << 2 << 7;
}

void TestFrameDrawing::penStateRestored()
{
    QFETCH(int, procedure);
    QFETCH(int, drawWidth);
    QFETCH(int, drawMode);

    // The reference is drawn with the pen a new form starts with; the second form gets a different
    // pen first, and the two images must still agree.
    DrawingForm reference = makeForm(grey(192), 15.0);
    draw(Procedure(procedure), reference, kControl);

    DrawingForm form = makeForm(grey(192), 15.0);
    form.setDrawWidth(static_cast<std::int16_t>(drawWidth));
    form.setDrawMode(static_cast<std::int16_t>(drawMode));
    draw(Procedure(procedure), form, kControl);

    QCOMPARE(form.drawWidth(), drawWidth);
    QCOMPARE(form.drawMode(), drawMode);
    // The boxes were drawn with the procedure's own pen, not the one it found.
    QVERIFY(form.image() == reference.image());
}

void TestFrameDrawing::halfToEvenAgainstUnrounded_data()
{
    // Each row needs both comparisons: sameAs fixes the expected rounding, and unlike proves that
    // the neighbouring result would be noticed.
    QTest::addColumn<int>("procedure");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<QRectF>("sameAs");
    QTest::addColumn<QRectF>("unlike");

    // At one twip per pixel every twip shows; a fractional coordinate lands in the pixel
    // of its whole part, so the sunken frame's unrounded values draw like their floor.
    QTest::newRow("raised: Left 100.5 to 100")
        << int(Raised) << QRectF(100.5, 40, 50, 60) << QRectF(100, 40, 50, 60) << QRectF(101, 40, 50, 60);
    // Together with the row for 100.5 this singles out half-to-even: rounding halves up would move
    // 100.5 to 101, and cutting off the fraction would move 101.5 to 101.
    QTest::newRow("raised: Left 101.5 to 102")
        << int(Raised) << QRectF(101.5, 40, 50, 60) << QRectF(102, 40, 50, 60) << QRectF(101, 40, 50, 60);
    QTest::newRow("raised: Top 41.5 to 42")
        << int(Raised) << QRectF(100, 41.5, 50, 60) << QRectF(100, 42, 50, 60) << QRectF(100, 41, 50, 60);
    // The left rounds to 100 first, and 100 + 50.5 = 150.5 then rounds to 150, a width of 50.
    // Adding to the unrounded left would give 151.
    QTest::newRow("raised: width added to the rounded left, 150.5 to 150")
        << int(Raised) << QRectF(100.5, 40, 50.5, 60) << QRectF(100, 40, 50, 60) << QRectF(100, 40, 51, 60);
    QTest::newRow("sunken: Left 100.5 as it is")
        << int(Sunken) << QRectF(100.5, 40, 50, 60) << QRectF(100, 40, 50, 60) << QRectF(101, 40, 50, 60);
    QTest::newRow("sunken: Left 101.5 as it is")
        << int(Sunken) << QRectF(101.5, 40, 50, 60) << QRectF(101, 40, 50, 60) << QRectF(102, 40, 50, 60);
    // Here 100.5 + 50.5 = 151 exactly, so the right edge matches a control at 100 with a width of
    // 51.
    QTest::newRow("sunken: width added to the unrounded left, 151")
        << int(Sunken) << QRectF(100.5, 40, 50.5, 60) << QRectF(100, 40, 51, 60) << QRectF(100, 40, 50, 60);
}

void TestFrameDrawing::halfToEvenAgainstUnrounded()
{
    QFETCH(int, procedure);
    QFETCH(QRectF, bounds);
    QFETCH(QRectF, sameAs);
    QFETCH(QRectF, unlike);

    // One twip per pixel makes a difference of one twip visible. The outer size is not set because
    // no row here draws the form's border.
    const auto image = [procedure](const QRectF& b) {
        DrawingForm form(QSize(200, 150), grey(192), 1.0);
        draw(Procedure(procedure), form, b);
        return form.image();
    };
    const QImage drawn = image(bounds);
    QVERIFY(drawn == image(sameAs));
    QVERIFY(drawn != image(unlike));
}

void TestFrameDrawing::missingBoundStopsBeforeDrawing_data()
{
    QTest::addColumn<int>("procedure");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value"); // invalid: the property is removed

    // An invalid QVariant removes a dynamic property. The border has no row, since it reads no
    // control.
    QTest::newRow("raised, no Left") << int(Raised) << "Left" << QVariant();
    QTest::newRow("sunken, no Left") << int(Sunken) << "Left" << QVariant();
    QTest::newRow("raised, no Height") << int(Raised) << "Height" << QVariant();
    QTest::newRow("sunken, Top holds no number") << int(Sunken) << "Top" << QVariant("top");
}

void TestFrameDrawing::missingBoundStopsBeforeDrawing()
{
    QFETCH(int, procedure);
    QFETCH(QString, property);
    QFETCH(QVariant, value);

    DrawingForm form = makeForm(grey(192), 15.0);
    // Pen settings are chosen before the call so that a pen changed ahead of the exception would
    // show in the final checks.
    form.setDrawWidth(3);
    form.setDrawMode(13);
    const QImage before = form.image();

    const auto c = control(kControl);
    c->setProperty(property.toLatin1().constData(), value);
    if (procedure == Raised)
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, compact::drawRaisedFrame(*c, form));
    else
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, compact::drawSunkenFrame(*c, form));

    // An unchanged image means that the bounds are read before the first box is drawn, even when
    // the missing one is Height.
    QVERIFY(form.image() == before);
    QCOMPARE(form.drawWidth(), 3);
    QCOMPARE(form.drawMode(), 13);
}

// Drawing goes to an image and no widget is created, so a core application without a GUI is
// enough.
QTEST_GUILESS_MAIN(TestFrameDrawing)
#include "tst_frame_drawing.moc"
