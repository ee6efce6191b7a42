/*
 * Checks how a 32-bit colour is split into red, green and blue, how those parts are written as
 * hex, and how numbers are rounded to 16 bits. Table-driven tests take their rows from a matching
 * _data function, while the sweep generates its own values and compares them with digits worked
 * out directly from the bits. The later tests build on the split: they check the separators and
 * prefixes of each notation, then the pair of strings made for the clipboard and for the label,
 * where an ampersand is doubled.
 */
#include "colour/c2rgb.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace tavrel;

// Qt Test finds the private slots by name and runs each test once per row of the slot with the
// same name plus _data, so the two must be renamed together.
class TestC2rgb : public QObject {
    Q_OBJECT

private slots:
    void toInt16Rounds_data();
    void toInt16Rounds();
    void toInt16Overflows_data();
    void toInt16Overflows();

    void splitColour_data();
    void splitColour();
    void splitColourSweep();

    void hexNotation_data();
    void hexNotation();

    void notationMode_data();
    void notationMode();

    void codeText_data();
    void codeText();
};

void TestC2rgb::toInt16Rounds_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");

    // Exact halves go to the even neighbour: 0.5 and 2.5 go down, 1.5 and 127.5 go up. These
    // values are exact in binary, so the ties are real ones.
    QTest::newRow("0.5 to even 0") << 0.5 << 0;
    QTest::newRow("1.5 to even 2") << 1.5 << 2;
    QTest::newRow("2.5 to even 2") << 2.5 << 2;
    QTest::newRow("127.5 to even 128") << 127.5 << 128;
    QTest::newRow("212.5 to even 212") << 212.5 << 212;
    QTest::newRow("-0.5 to even 0") << -0.5 << 0;
    QTest::newRow("-2.5 to even -2") << -2.5 << -2;
    QTest::newRow("-3.5 to even -4") << -3.5 << -4;
    QTest::newRow("just above a half rounds up") << 2.5000001 << 3;
    QTest::newRow("just below a half rounds down") << 2.4999999 << 2;
    // The range applies to the rounded result, not to the input: -32768.5 lies below the smallest
    // 16-bit value, but its tie goes to -32768, which fits.
    QTest::newRow("largest 32767.4") << 32767.4 << 32767;
    QTest::newRow("smallest -32768.5 to even") << -32768.5 << -32768;
}

void TestC2rgb::toInt16Rounds()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(int(toInt16(value)), expected);
}

// The first two rows sit just past the limits: 32767.5 ties to the even 32768, one too many.
// Infinity and NaN must raise the same exception as a plain overflow.
void TestC2rgb::toInt16Overflows_data()
{
    QTest::addColumn<double>("value");

    QTest::newRow("32767.5 rounds to 32768") << 32767.5;
    QTest::newRow("-32768.6 rounds to -32769") << -32768.6;
    QTest::newRow("far above") << 1e9;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void TestC2rgb::toInt16Overflows()
{
    QFETCH(double, value);
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, toInt16(value));
}

// With the top bit clear the parts are plain bytes, red in the lowest. With it set, these rows
// expect byte - 256 from the lowest non-zero byte upwards, while zero bytes below that stay 0:
// &H80000005 gives 5 - 256 = -251, then -256 twice, but 0x80FF0000 gives 0, 0, -1. The digits show
// the low byte of each part, so -251 is written 05.
void TestC2rgb::splitColour_data()
{
    QTest::addColumn<qint64>("colour"); // as the 32-bit pattern, written in hex below
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("digits");

    QTest::newRow("black") << qint64(0x00000000) << 0 << 0 << 0 << "000000";
    QTest::newRow("white") << qint64(0x00FFFFFF) << 255 << 255 << 255 << "FFFFFF";
    QTest::newRow("red first although the low byte") << qint64(0x00123456) << 0x56 << 0x34 << 0x12
                                                     << "563412";
    QTest::newRow("bits 24-30 ignored") << qint64(0x7F123456) << 0x56 << 0x34 << 0x12 << "563412";
    QTest::newRow("system &H80000005") << qint64(0x80000005) << -251 << -256 << -256 << "050000";
    QTest::newRow("system &H8000000F") << qint64(0x8000000F) << -241 << -256 << -256 << "0F0000";
    QTest::newRow("system &H80000000") << qint64(0x80000000) << 0 << 0 << 0 << "000000";
    QTest::newRow("top bit, low byte 0") << qint64(0x80123400) << 0 << 0x34 - 256 << 0x12 - 256
                                         << "003412";
    QTest::newRow("top bit, low 16 bits 0") << qint64(0x80FF0000) << 0 << 0 << -1 << "0000FF";
    QTest::newRow("-1, all bits set") << qint64(0xFFFFFFFF) << -1 << -1 << -1 << "FFFFFF";
}

void TestC2rgb::splitColour()
{
    QFETCH(qint64, colour);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, digits);

    // The patterns with the top bit set do not fit a signed 32-bit int, so the column is 64 bits
    // wide and is narrowed here through quint32.
    const RgbTriple parts = splitColor(static_cast<ColorValue>(static_cast<quint32>(colour)));
    QCOMPARE(int(parts.red), red);
    QCOMPARE(int(parts.green), green);
    QCOMPARE(int(parts.blue), blue);
    QCOMPARE(QString::fromStdString(hexColorLabel(parts, std::int16_t{0})), digits);
}

// Over a spread of 32-bit values: the parts stay in their range, a plain colour recomposes
// exactly, and the six digits are always the low 24 bits, low byte first.
void TestC2rgb::splitColourSweep()
{
    // A fixed seed gives the same 200000 values on each run, and unsigned overflow wraps by
    // definition. The first value is 0x05391C44, whose expected digits are 441C39.
    quint32 x = 12345u;
    for (int k = 0; k < 200000; ++k) {
        x = x * 1664525u + 1013904223u;
        const auto colour = static_cast<ColorValue>(x);
        const RgbTriple p = splitColor(colour);
        // Zero belongs to both ranges, because a colour with the top bit set can still have parts
        // of 0.
        const int lo = colour < 0 ? -256 : 0;
        const int hi = colour < 0 ? 0 : 255;
        for (int part : {int(p.red), int(p.green), int(p.blue)}) {
            if (part < lo || part > hi)
                QFAIL(qPrintable(QString("part %1 out of range for %2").arg(part).arg(x, 8, 16)));
        }
        // Negative colours are left out, as their parts can lie below 0 and are not the bytes that
        // make up a colour.
        if (colour >= 0 && composeColor(p.red, p.green, p.blue) != (colour & 0xFFFFFF))
            QFAIL(qPrintable(QString("no round trip for %1").arg(x, 8, 16)));
        const QString expected = QString("%1%2%3")
                                     .arg(x & 0xFF, 2, 16, QChar('0'))
                                     .arg((x >> 8) & 0xFF, 2, 16, QChar('0'))
                                     .arg((x >> 16) & 0xFF, 2, 16, QChar('0'))
                                     .toUpper();
        const QString got = QString::fromStdString(hexColorText(p, std::nullopt));
        if (got != expected)
            QFAIL(qPrintable(QString("%1 written %2, not %3").arg(x, 8, 16).arg(got, expected)));
    }
}

// Modes 1 and 2 are the special ones; an empty mode, 0, 3 and -1 give plain digits. 5 is padded to
// 05 and 171 is AB. The label and text columns differ only in mode 2, where the label doubles each
// ampersand. In the negative rows -241 is written as its low byte, 0F.
void TestC2rgb::hexNotation_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<bool>("hasMode");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty mode") << 5 << 171 << 0 << false << 0 << "05AB00" << "05AB00";
    QTest::newRow("mode 0 as empty") << 5 << 171 << 0 << true << 0 << "05AB00" << "05AB00";
    QTest::newRow("mode 3 plain") << 5 << 171 << 0 << true << 3 << "05AB00" << "05AB00";
    QTest::newRow("mode -1 plain") << 5 << 171 << 0 << true << -1 << "05AB00" << "05AB00";
    QTest::newRow("mode 1 separated") << 5 << 171 << 0 << true << 1 << "05,AB,00" << "05,AB,00";
    QTest::newRow("mode 2 prefixed")
        << 5 << 171 << 0 << true << 2 << "&&h05,&&hAB,&&h00" << "&h05,&hAB,&h00";
    QTest::newRow("negative parts, low byte") << -241 << -251 << -256 << true << 0 << "0F0500"
                                              << "0F0500";
    QTest::newRow("negative parts, mode 2")
        << -241 << -251 << -256 << true << 2 << "&&h0F,&&h05,&&h00" << "&h0F,&h05,&h00";
}

void TestC2rgb::hexNotation()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(bool, hasMode);
    QFETCH(int, mode);
    QFETCH(QString, label);
    QFETCH(QString, text);

    const RgbTriple parts{std::int16_t(red), std::int16_t(green), std::int16_t(blue)};
    // The mode column counts only when hasMode is true; otherwise the optional stays empty.
    const NotationMode m = hasMode ? NotationMode(std::int16_t(mode)) : std::nullopt;
    QCOMPARE(QString::fromStdString(hexColorLabel(parts, m)), label);
    QCOMPARE(QString::fromStdString(hexColorText(parts, m)), text);
}

// The option counts only once the box is ticked, and then -1 means on. The last row shows that a
// check value of 2 is treated like 1.
void TestC2rgb::notationMode_data()
{
    QTest::addColumn<int>("check1");
    QTest::addColumn<int>("option12");
    QTest::addColumn<int>("expected");

    QTest::newRow("unticked, Option1(2) off") << 0 << 0 << 0;
    QTest::newRow("unticked, Option1(2) on") << 0 << -1 << 0;
    QTest::newRow("ticked, Option1(2) off") << 1 << 0 << 1;
    QTest::newRow("ticked, Option1(2) on") << 1 << -1 << 2;
    QTest::newRow("grey value 2, Option1(2) on") << 2 << -1 << 2;
}

void TestC2rgb::notationMode()
{
    QFETCH(int, check1);
    QFETCH(int, option12);
    QFETCH(int, expected);
    QCOMPARE(int(notationModeFor(std::int16_t(check1), std::int16_t(option12))), expected);
}

// Orange is 255, 128, 0, hence FF8000. Unticked, the option puts # or &H before the whole number;
// ticked, the pairs are separated by commas and the # is dropped, while option 2 puts a lower-case
// &h before each pair.
void TestC2rgb::codeText_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<bool>("hasMode"); // false: before the first notation click
    QTest::addColumn<int>("check1");
    QTest::addColumn<int>("option"); // selected Option1 button
    QTest::addColumn<bool>("quotes");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("label");

    const int orange = composeColor(255, 128, 0);
    const int buttonFace = static_cast<int>(0x8000000Fu);
    struct Row {
        const char* name;
        int check1;
        int option;
        const char* clip;
        const char* label;
    };
    const Row table[] = {
        {"unticked Option1(0)", 0, 0, "FF8000", "FF8000"},
        {"unticked Option1(1)", 0, 1, "#FF8000", "#FF8000"},
        {"unticked Option1(2)", 0, 2, "&HFF8000", "&&HFF8000"},
        {"ticked Option1(0)", 1, 0, "FF,80,00", "FF,80,00"},
        {"ticked Option1(1) adds no #", 1, 1, "FF,80,00", "FF,80,00"},
        {"ticked Option1(2) prefixes pairs only", 1, 2, "&hFF,&h80,&h00", "&&hFF,&&h80,&&h00"},
    };
    // Each row is added twice, the second time with quotes around the finished text, so the prefix
    // must end up inside them.
    for (const Row& r : table) {
        QTest::newRow(r.name) << orange << true << r.check1 << r.option << false << r.clip << r.label;
        QTest::addRow("%s, quoted", r.name)
            << orange << true << r.check1 << r.option << true << QString("\"%1\"").arg(r.clip)
            << QString("\"%1\"").arg(r.label);
    }

    // With hasMode false the mode stays unset and check1 is not used, yet the prefixes must appear
    // as they do for mode 0.
    QTest::newRow("empty mode counts as 0 for #")
        << orange << false << 0 << 1 << false << "#FF8000" << "#FF8000";
    QTest::newRow("empty mode counts as 0 for &H, quoted")
        << orange << false << 0 << 2 << true << "\"&HFF8000\"" << "\"&&HFF8000\"";
    // This colour has its top bit set and splits into -241, -256, -256, so these rows check that
    // negative parts still give two digits each.
    QTest::newRow("button face, ticked Option1(0)")
        << buttonFace << true << 1 << 0 << false << "0F,00,00" << "0F,00,00";
    QTest::newRow("button face, ticked Option1(2)")
        << buttonFace << true << 1 << 2 << false << "&h0F,&h00,&h00" << "&&h0F,&&h00,&&h00";
    QTest::newRow("button face, Option1(1)")
        << buttonFace << true << 0 << 1 << false << "#0F0000" << "#0F0000";
    QTest::newRow("button face, Option1(2)")
        << buttonFace << true << 0 << 2 << false << "&H0F0000" << "&&H0F0000";
    QTest::newRow("negative swatch's system colour")
        << static_cast<int>(0x80000005u) << false << 0 << 0 << false << "050000" << "050000";
}

void TestC2rgb::codeText()
{
    QFETCH(int, colour);
    QFETCH(bool, hasMode);
    QFETCH(int, check1);
    QFETCH(int, option);
    QFETCH(bool, quotes);
    QFETCH(QString, clip);
    QFETCH(QString, label);

    NotationChoice choice;
    // The mode is derived through notationModeFor, so this test also covers that function working
    // together with codeTextPair.
    if (hasMode)
        choice.mode = notationModeFor(std::int16_t(check1), option == 2 ? -1 : 0);
    choice.hashPrefix = option == 1;
    choice.ampPrefix = option == 2;
    choice.quotes = quotes;

    const CodeTextPair pair = codeTextPair(splitColor(colour), choice);
    QCOMPARE(QString::fromStdString(pair.clipboardText), clip);
    QCOMPARE(QString::fromStdString(pair.labelText), label);
    // The label shows "&&" as "&": on screen it reads exactly like the clipboard.
    QCOMPARE(QString::fromStdString(pair.labelText).replace("&&", "&"), clip);
}

// Supplies a main without an application object, which is enough because these tests use no event
// loop or widgets.
QTEST_APPLESS_MAIN(TestC2rgb)
#include "tst_c2rgb.moc"
