/*
 * Checks the compact versions of two colour functions. splitNegative gives 255 minus each channel
 * and is held against both a fixed table and splitColor. liftColor adds 50 to each channel,
 * multiplies by a factor, rounds and limits the result to 0 to 255. It takes Number values, so its
 * tables vary the type held as well as the amount. Values too large for the integer range are
 * expected to throw and have a table of their own.
 */
#include "compact/c2rgb_compact.h"

#include <QtTest>

#include <stdexcept>

using namespace tavrel;
using tavrel::compact::Number;

// Needed to carry these types through the columns and QFETCH. The macro has to stand outside any
// namespace, hence the full names.
Q_DECLARE_METATYPE(tavrel::compact::Number)
Q_DECLARE_METATYPE(tavrel::RgbTriple)

namespace {

QString describe(RgbTriple p)
{
    return QString("(%1, %2, %3)").arg(p.red).arg(p.green).arg(p.blue);
}

// Masks the bytes itself instead of calling splitColor, so the text does not depend on that
// function. Bits above 24 are dropped.
QString describeColour(ColorValue c)
{
    return QString("(%1, %2, %3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}

} // namespace

class TestCompactColour : public QObject {
    Q_OBJECT

private slots:
    void splitNegative_data();
    void splitNegative();

    void liftColor_data();
    void liftColor();
    void liftColorOverflows_data();
    void liftColorOverflows();
};

void TestCompactColour::splitNegative_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<RgbTriple>("expected");

    QTest::newRow("black") << 0 << RgbTriple{255, 255, 255};
    QTest::newRow("white") << 0xFFFFFF << RgbTriple{0, 0, 0};
    QTest::newRow("red 18 green 52 blue 86") << composeColor(18, 52, 86) << RgbTriple{237, 203, 169};
    QTest::newRow("bits 24 to 30 ignored") << (0x7E000000 | composeColor(18, 52, 86))
                                           << RgbTriple{237, 203, 169};
    // The result is not limited to 255. With the top bit set the parts are negative, here -251,
    // -256 and -256, so 255 minus the part gives 506, 511 and 511.
    QTest::newRow("window background &H80000005") << static_cast<int>(0x80000005)
                                                   << RgbTriple{506, 511, 511};
    QTest::newRow("button face &H8000000F") << static_cast<int>(0x8000000F)
                                            << RgbTriple{496, 511, 511};
    // The top bit alone leaves the three parts at 0. In the next row each part is -1, and 255 + 1
    // = 256.
    QTest::newRow("top bit only") << static_cast<int>(0x80000000) << RgbTriple{255, 255, 255};
    QTest::newRow("all bits set") << -1 << RgbTriple{256, 256, 256};
}

void TestCompactColour::splitNegative()
{
    QFETCH(int, colour);
    QFETCH(RgbTriple, expected);

    const RgbTriple parts = compact::splitNegative(colour);
    QCOMPARE(describe(parts), describe(expected));

    // Ties the function to splitColor as well, so the two cannot drift apart even if the fixed
    // table is changed.
    const RgbTriple split = splitColor(colour);
    // The subtraction is done in int, and brace initialisation refuses to narrow that to 16 bits
    // without the casts.
    const RgbTriple complement{static_cast<std::int16_t>(255 - split.red),
                               static_cast<std::int16_t>(255 - split.green),
                               static_cast<std::int16_t>(255 - split.blue)};
    QCOMPARE(describe(parts), describe(complement));
}

void TestCompactColour::liftColor_data()
{
    QTest::addColumn<Number>("colour");
    QTest::addColumn<Number>("factor");
    QTest::addColumn<int>("expected");

    // These helpers fix the type that a Number holds; a bare literal such as 1 would be an int and
    // leave the 16-bit case untested.
    const auto i32 = [](std::int32_t v) { return Number{v}; };
    const auto i16 = [](std::int16_t v) { return Number{v}; };
    const auto real = [](double v) { return Number{v}; };

    QTest::newRow("black, factor 1") << i32(0) << i16(1) << composeColor(50, 50, 50);
    QTest::newRow("black, factor 2") << i32(0) << i16(2) << composeColor(100, 100, 100);
    QTest::newRow("white, factor 1: parts above 255 count as 255")
        << i32(0xFFFFFF) << i16(1) << 0xFFFFFF;
    // Fits a division by 255, not 256: 128 / 255 = 0.502 rounds to 1 and is added to green, while
    // 127 / 255 = 0.498 in the next row rounds to 0.
    QTest::newRow("red 128 lifts green to 51") << i32(128) << i16(1) << composeColor(178, 51, 50);
    QTest::newRow("red 127 does not") << i32(127) << i16(1) << composeColor(177, 50, 50);
    QTest::newRow("green 255 lifts blue to 51")
        << i32(composeColor(0, 255, 0)) << i16(1) << composeColor(50, 255, 51);
    QTest::newRow("factor 0.5, red 1: 25.5 to 26") << i32(1) << real(0.5) << composeColor(26, 25, 25);
    QTest::newRow("factor 0.5, red 3: 26.5 to 26") << i32(3) << real(0.5) << composeColor(26, 25, 25);
    // Red is (200 + 50) * 0.8 = 200. For green, (100 * 256 + 200) / 255 = 101.2 counts as 101, and
    // 151 * 0.8 = 120.8. For blue, 3302600 / 65025 = 50.8 counts as 51, and 101 * 0.8 = 80.8.
    QTest::newRow("factor 0.8 of 200, 100, 50")
        << i32(composeColor(200, 100, 50)) << real(0.8) << composeColor(200, 121, 81);
    // This row and the next two hold the smallest value of each channel that reaches 255. Red
    // needs 205, but 204 * 256 / 255 = 204.8 in green and 203 * 65536 / 65025 = 204.6 in blue
    // already round to 205.
    QTest::newRow("red 205 reaches 255") << i32(205) << i16(1) << composeColor(255, 51, 50);
    QTest::newRow("green 204 reaches 255")
        << i32(composeColor(0, 204, 0)) << i16(1) << composeColor(50, 255, 51);
    QTest::newRow("blue 203 reaches 255")
        << i32(composeColor(0, 0, 203)) << i16(1) << composeColor(50, 50, 255);

    // The colour as other number types: a 16-bit whole, a real rounded half to even.
    QTest::newRow("colour as 16-bit integer") << i16(128) << i16(1) << composeColor(178, 51, 50);
    QTest::newRow("real colour 127.5 rounds to 128") << real(127.5) << i16(1) << composeColor(178, 51, 50);
    QTest::newRow("real colour 128.5 rounds to 128") << real(128.5) << i16(1) << composeColor(178, 51, 50);
    QTest::newRow("real factor that is whole") << i32(0) << real(2.0) << composeColor(100, 100, 100);
    QTest::newRow("colour above 24 bits keeps its low 24")
        << i32(0x7F000080) << i32(1) << composeColor(178, 51, 50);

    // Negative parts count as 0.
    QTest::newRow("system colour &H80000005") << i32(static_cast<int>(0x80000005)) << i16(1) << 0;
    QTest::newRow("negative factor") << i32(composeColor(200, 100, 50)) << i16(-1) << 0;
    // 50 * 655 = 32750 still fits 16 bits, whose limit is 32767, and is only then cut to 255. One
    // more gives 32800, which the overflow table covers.
    QTest::newRow("black, factor 655: the largest that fits") << i32(0) << i16(655) << 0xFFFFFF;
    QTest::newRow("black, factor -655") << i32(0) << i16(-655) << 0;
    QTest::newRow("zero factor") << i32(0xFFFFFF) << real(0.0) << 0;
}

void TestCompactColour::liftColor()
{
    QFETCH(Number, colour);
    QFETCH(Number, factor);
    QFETCH(int, expected);

    const ColorValue lifted = compact::liftColor(colour, factor);
    // The first comparison gives a readable message by channel; the second compares the whole
    // number and so also catches stray bits above 24.
    QCOMPARE(describeColour(lifted), describeColour(expected));
    QCOMPARE(lifted, expected);
}

void TestCompactColour::liftColorOverflows_data()
{
    QTest::addColumn<Number>("colour");
    QTest::addColumn<Number>("factor");

    // Blue is 16777215 / 65025 = 258.01, so 258, plus 50.
    QTest::newRow("white, factor 107.5: blue 308 x 107.5 = 33110")
        << Number{std::int32_t{0xFFFFFF}} << Number{107.5};
    QTest::newRow("black, factor 656: 32800") << Number{std::int32_t{0}} << Number{std::int16_t{656}};
    QTest::newRow("black, factor -656") << Number{std::int32_t{0}} << Number{std::int16_t{-656}};
    QTest::newRow("largest 32-bit factor") << Number{std::int32_t{0}} << Number{std::int32_t{2147483647}};
    // 3.0e9 is above 2147483647, so the colour itself does not fit, whatever the factor.
    QTest::newRow("real colour beyond 32 bits") << Number{3.0e9} << Number{std::int16_t{1}};
}

void TestCompactColour::liftColorOverflows()
{
    QFETCH(Number, colour);
    QFETCH(Number, factor);

    QVERIFY_THROWS_EXCEPTION(std::overflow_error, compact::liftColor(colour, factor));
}

QTEST_GUILESS_MAIN(TestCompactColour)
#include "tst_compact_colour.moc"
