/*
 * Checks what filling a box does to a form's image: how the pen colour mixes with the pixels
 * already there, which pixels are covered, and which settings are refused. Boxes are given in
 * twips, 15 to the pixel, and results are read back pixel by pixel. The mixing and coverage tests
 * are table-driven: the _data slot fills columns that the test of the same name fetches by name
 * and type. Each test call builds its own small form, so no pen setting carries over between rows.
 */
#include "platform/drawing_form.h"

#include <QtTest>

#include <functional>
#include <stdexcept>

using namespace tavrel;
using tavrel::platform::DrawingForm;

namespace {

constexpr ColorValue kWhite = 0xFFFFFF;
constexpr ColorValue kBlack = 0;

// The pixels that differ from the back colour, as one bounding box, or an empty rect;
// fails when the changed pixels do not fill that box exactly.
QRect paintedBox(const DrawingForm& form, ColorValue back, ColorValue paint, bool* solid)
{
    // Uniting a null QRect with a one-pixel rect gives that pixel, so the first hit needs no
    // special case. With no changed pixel the box stays null, its area of 0 equals the count of 0,
    // and solid is true.
    QRect box;
    int changed = 0;
    for (int y = 0; y < form.image().height(); ++y)
        for (int x = 0; x < form.image().width(); ++x)
            if (form.pixel(x, y) != back) {
                box |= QRect(x, y, 1, 1);
                ++changed;
            }
    *solid = changed == box.width() * box.height();
    // The count finds holes; this pass finds pixels changed to a colour other than paint. A null
    // box has top 0 and bottom -1, so nothing is scanned.
    for (int y = box.top(); *solid && y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (form.pixel(x, y) != paint)
                *solid = false;
    return box;
}

} // namespace

class TestDrawingForm : public QObject {
    Q_OBJECT

private slots:
    void mixModes_data();
    void mixModes();

    void boxCoverage_data();
    void boxCoverage();

    void penSettingsRejectInvalidValues();
};

void TestDrawingForm::mixModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("expected");

    // Destination and pen bits chosen so that every mode gives a different result.
    const std::uint32_t D = 0x963C5A;
    // The low bytes, 0x5A against 0xC3, already contain all four pairings of a destination bit
    // with a pen bit, so two different bitwise rules must differ somewhere.
    const std::uint32_t P = 0x660FC3;
    const auto row = [](const char* name, int mode, std::uint32_t value) {
        // The complements set the top eight bits as well; the mask keeps the 24 colour bits, so ~P
        // becomes 0x99F03C.
        QTest::newRow(name) << mode << static_cast<int>(value & 0xFFFFFF);
    };
    row("1 black", 1, 0);
    row("2 not merge pen", 2, ~(D | P));
    row("3 mask not pen", 3, D & ~P);
    row("4 not copy pen", 4, ~P);
    row("5 mask pen not", 5, P & ~D);
    row("6 invert", 6, ~D);
    row("7 xor pen", 7, D ^ P);
    row("8 not mask pen", 8, ~(D & P));
    row("9 mask pen", 9, D & P);
    row("10 not xor pen", 10, ~(D ^ P));
    row("11 nop", 11, D);
    row("12 merge not pen", 12, D | ~P);
    row("13 copy pen", 13, P);
    row("14 merge pen not", 14, P | ~D);
    row("15 merge pen", 15, D | P);
    row("16 white", 16, 0xFFFFFF);
}

void TestDrawingForm::mixModes()
{
    QFETCH(int, mode);
    QFETCH(int, expected);

    DrawingForm form(QSize(4, 4), 0x963C5A);
    form.setDrawMode(static_cast<std::int16_t>(mode));
    // Twips 15 to 30 cover pixels 1 and 2 in both directions, which leaves a one-pixel border to
    // show that nothing outside the box is mixed.
    form.fillBox(15, 15, 30, 30, 0x660FC3);

    QCOMPARE(QString::number(form.pixel(1, 1), 16), QString::number(expected, 16));
    QCOMPARE(QString::number(form.pixel(2, 2), 16), QString::number(expected, 16));
    QCOMPARE(form.pixel(0, 0), 0x963C5A);
    QCOMPARE(form.pixel(3, 3), 0x963C5A);
    QCOMPARE(form.drawMode(), mode);
}

void TestDrawingForm::boxCoverage_data()
{
    QTest::addColumn<QRectF>("corners"); // (x1, y1) as topLeft, (x2, y2) as bottomRight
    QTest::addColumn<int>("drawWidth");
    QTest::addColumn<QRect>("expected");

    // QRectF keeps the corners in the order given: swapped ones only make its width or height
    // negative, and right() and bottom() still return x2 and y2.
    const auto corners = [](double x1, double y1, double x2, double y2) {
        return QRectF(QPointF(x1, y1), QPointF(x2, y2));
    };
    const auto pixels = [](int x1, int y1, int x2, int y2) {
        return QRect(QPoint(x1, y1), QPoint(x2, y2));
    };

    QTest::newRow("both corners' pixels included") << corners(15, 30, 45, 60) << 1 << pixels(1, 2, 3, 4);
    QTest::newRow("corners swapped") << corners(45, 60, 15, 30) << 1 << pixels(1, 2, 3, 4);
    QTest::newRow("right-top then left-bottom") << corners(45, 30, 15, 60) << 1 << pixels(1, 2, 3, 4);
    QTest::newRow("equal corners: one pixel") << corners(30, 30, 30, 30) << 1 << pixels(2, 2, 2, 2);
    QTest::newRow("within one pixel") << corners(31, 31, 44.9, 44.9) << 1 << pixels(2, 2, 2, 2);
    QTest::newRow("a line of zero height") << corners(0, 45, 150, 45) << 1 << pixels(0, 3, 9, 3);
    QTest::newRow("fraction below a pixel edge") << corners(14.9, 0, 15, 0) << 1 << pixels(0, 0, 1, 0);
    QTest::newRow("negative twips clipped") << corners(-100, -100, 15, 15) << 1 << pixels(0, 0, 1, 1);
    QTest::newRow("beyond the image clipped") << corners(120, 120, 1e9, 1e9) << 1 << pixels(8, 8, 9, 9);
    QTest::newRow("entirely outside") << corners(-100, -100, -20, -20) << 1 << QRect();
    // An even width puts its extra pixel to the right and below, so pixel 2 becomes 2 to 3. Odd
    // widths grow equally on both sides: width 9 adds four, so a box at pixels -4 to -3 reaches -8
    // to 1.
    QTest::newRow("DrawWidth 2 widens by one pixel") << corners(30, 30, 30, 30) << 2 << pixels(2, 2, 3, 3);
    QTest::newRow("DrawWidth 3 widens around the box") << corners(30, 30, 45, 30) << 3 << pixels(1, 1, 4, 3);
    // A wide pen reaches only as far as the box does: widened first, clipped after.
    QTest::newRow("wide pen, far left of the image") << corners(-3000, 30, -1500, 60) << 9 << QRect();
    QTest::newRow("wide pen, far below the image") << corners(30, 1e9, 60, 2e9) << 9 << QRect();
    QTest::newRow("wide pen, far off every edge") << corners(-1e9, -1e9, -1e8, -1e8) << 32767 << QRect();
    QTest::newRow("wide pen reaching in from the left") << corners(-60, 30, -45, 30) << 9 << pixels(0, 0, 1, 6);
    QTest::newRow("wide pen reaching in from the right") << corners(180, 30, 195, 30) << 9 << pixels(8, 0, 9, 6);
}

void TestDrawingForm::boxCoverage()
{
    QFETCH(QRectF, corners);
    QFETCH(int, drawWidth);
    QFETCH(QRect, expected);

    DrawingForm form(QSize(10, 10), kWhite);
    form.setDrawWidth(static_cast<std::int16_t>(drawWidth));
    form.fillBox(static_cast<float>(corners.left()), static_cast<float>(corners.top()),
                 static_cast<float>(corners.right()), static_cast<float>(corners.bottom()), kBlack);

    bool solid = false;
    QCOMPARE(paintedBox(form, kWhite, kBlack, &solid), expected);
    QVERIFY(solid);
}

void TestDrawingForm::penSettingsRejectInvalidValues()
{
    DrawingForm form(QSize(2, 2), kWhite);
    form.setDrawWidth(3);
    form.setDrawMode(7);

    // 0 and 17 lie just outside the accepted modes 1 to 16. The valid values set beforehand must
    // survive the refusals.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, form.setDrawMode(0));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, form.setDrawMode(17));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, form.setDrawWidth(0));
    QCOMPARE(form.drawWidth(), 3);
    QCOMPARE(form.drawMode(), 7);

    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             form.fillBox(0, 0, 15, 15, static_cast<ColorValue>(0x8000000F)));
    // The box would have covered this pixel, so its white shows that the colour was refused before
    // painting began.
    QCOMPARE(form.pixel(0, 0), kWhite);
}

QTEST_GUILESS_MAIN(TestDrawingForm)
#include "tst_drawing_form.moc"
