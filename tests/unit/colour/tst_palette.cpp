/*
 * Compares the palette computed from a picked colour and its negative with fixed swatches, 16 to a
 * row. One test covers rows that can be written out in full, another spot-checks single cells
 * against worked powers and steps, and the last covers a run that stops part-way. Swatches are
 * optional values, so an unset one can be told from black, and the complete flag tells whether the
 * run got to its end.
 */
#include "colour/palette.h"

#include <QtTest>

using namespace tavrel;

namespace {

int rgb(int r, int g, int b) { return composeColor(r, g, b); }

// The parentheses matter: they ask for 16 copies of the colour, while braces would make a list of
// the two numbers 16 and colour.
QList<int> repeated(int colour) { return QList<int>(16, colour); }

// Accepts unset swatches as well, so a failure message can be built without dereferencing an empty
// value.
QString describe(const std::optional<ColorValue>& c)
{
    if (!c)
        return "unset";
    const RgbTriple p = splitColor(*c);
    return QString("(%1, %2, %3)").arg(p.red).arg(p.green).arg(p.blue);
}

} // namespace

class TestPalette : public QObject {
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void cells_data();
    void cells();
    void systemNegativeStopsAtNegativeRow();
};

// Whole rows of 16 swatches, starting at group(first).
void TestPalette::rows_data()
{
    QTest::addColumn<int>("picked");
    QTest::addColumn<int>("negative");
    QTest::addColumn<int>("first");
    QTest::addColumn<QList<int>>("expected");

    const int black = rgb(0, 0, 0);
    const int white = rgb(255, 255, 255);

    QList<int> greysUp, greysDown;
    // Sixteen swatches have 15 steps between them, so both ends are reached: 255 / 15 = 17.
    for (int i = 0; i < 16; ++i) {
        greysUp << rgb(17 * i, 17 * i, 17 * i);
        greysDown << rgb(255 - 17 * i, 255 - 17 * i, 255 - 17 * i);
    }

    // An approximation part is 255 * (part / 255) ^ e. 0 and 1 stay as they are under any positive
    // power, so black and white fill these rows unchanged.
    for (int first : {0, 32, 48, 64})
        QTest::addRow("black: approximation row group(%d)", first) << black << white << first
                                                                   << repeated(black);
    QTest::newRow("black: negative row") << black << white << 16 << repeated(white);
    QTest::newRow("black: linear step row") << black << white << 80 << greysUp;
    // One channel moves at a time, in fifths of its distance: red in cells 1 to 5, green in 7 to
    // 10 and blue in 12 to 15. Cells 6 and 11 repeat the cell before them, and the next cell makes
    // up for it with two fifths, so green goes from 0 straight to 102.
    QTest::newRow("black: phased step row")
        << black << white << 96
        << QList<int>{rgb(0, 0, 0),       rgb(51, 0, 0),      rgb(102, 0, 0),     rgb(153, 0, 0),
                      rgb(204, 0, 0),     rgb(255, 0, 0),     rgb(255, 0, 0),     rgb(255, 102, 0),
                      rgb(255, 153, 0),   rgb(255, 204, 0),   rgb(255, 255, 0),   rgb(255, 255, 0),
                      rgb(255, 255, 102), rgb(255, 255, 153), rgb(255, 255, 204), rgb(255, 255, 255)};

    for (int first : {0, 32, 48, 64})
        QTest::addRow("white: approximation row group(%d)", first) << white << black << first
                                                                   << repeated(white);
    QTest::newRow("white: negative row") << white << black << 16 << repeated(black);
    QTest::newRow("white: linear step row") << white << black << 80 << greysDown;
    QTest::newRow("white: phased step row")
        << white << black << 96
        << QList<int>{rgb(255, 255, 255), rgb(204, 255, 255), rgb(153, 255, 255), rgb(102, 255, 255),
                      rgb(51, 255, 255),  rgb(0, 255, 255),   rgb(0, 255, 255),   rgb(0, 153, 255),
                      rgb(0, 102, 255),   rgb(0, 51, 255),    rgb(0, 0, 255),     rgb(0, 0, 255),
                      rgb(0, 0, 153),     rgb(0, 0, 102),     rgb(0, 0, 51),      rgb(0, 0, 0)};

    // Green and blue start with a double step (cells 7 and 12): the phases keep their
    // last value through the passes 6 and 11.
    QTest::newRow("200,100,50: phased step row")
        << rgb(200, 100, 50) << rgb(55, 155, 205) << 96
        << QList<int>{rgb(200, 100, 50), rgb(171, 100, 50), rgb(142, 100, 50), rgb(113, 100, 50),
                      rgb(84, 100, 50),  rgb(55, 100, 50),  rgb(55, 100, 50),  rgb(55, 122, 50),
                      rgb(55, 133, 50),  rgb(55, 144, 50),  rgb(55, 155, 50),  rgb(55, 155, 50),
                      rgb(55, 155, 112), rgb(55, 155, 143), rgb(55, 155, 174), rgb(55, 155, 205)};
}

void TestPalette::rows()
{
    QFETCH(int, picked);
    QFETCH(int, negative);
    QFETCH(int, first);
    QFETCH(QList<int>, expected);

    const PaletteColours p = paletteColours(picked, negative);
    // Checked first, so that a run that stopped early is reported as such and not as a wrong
    // swatch.
    QVERIFY(p.complete);
    for (int i = 0; i < 16; ++i) {
        const auto& got = p.cells[first + i];
        // Wrapping the expected colour in an optional makes an unset swatch differ from every
        // colour, black included.
        if (got != std::optional<ColorValue>(expected[i]))
            QFAIL(qPrintable(QString("group(%1) is %2, expected %3")
                                 .arg(first + i)
                                 .arg(describe(got), describe(expected[i]))));
    }
}

void TestPalette::cells_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");

    // 255 * (200 / 255) ^ 0.2 = 242.9 gives 243. Exponents below 1 lighten a part and those above
    // 1 darken it, so at 2.075 the same red drops to 154. The two ends of the row are 15 * 0.125
    // apart.
    QTest::newRow("group(0) all parts, e 0.2") << 0 << rgb(243, 211, 184);
    QTest::newRow("group(15) all parts, e 2.075") << 15 << rgb(154, 37, 9);
    // Only one part goes through the power here and the other two stay as picked, so blue is the
    // 184 of group(0) beside an unchanged 200 and 100.
    QTest::newRow("group(32) blue only") << 32 << rgb(200, 100, 184);
    QTest::newRow("group(48) green only") << 48 << rgb(200, 211, 50);
    QTest::newRow("group(64) red only") << 64 << rgb(243, 100, 50);
    // The powers work on the negative and start higher, at 0.3: 255 * (55 / 255) ^ 0.3 = 160.9
    // gives 161.
    QTest::newRow("group(16) negative, e 0.3") << 16 << rgb(161, 220, 239);
    QTest::newRow("group(31) negative, e 2.175") << 31 << rgb(9, 86, 159);
    QTest::newRow("group(80) the colour") << 80 << rgb(200, 100, 50);
    // Step 7 of 15: 200 - 7 * 145 / 15 = 132.33, 100 + 7 * 55 / 15 = 125.67 and 50 + 7 * 155 / 15
    // = 122.33.
    QTest::newRow("group(87) linear step") << 87 << rgb(132, 126, 122);
    QTest::newRow("group(95) the negative") << 95 << rgb(55, 155, 205);
}

// Picked (200, 100, 50), negative (55, 155, 205).
void TestPalette::cells()
{
    QFETCH(int, index);
    QFETCH(int, expected);

    const PaletteColours p = paletteColours(rgb(200, 100, 50), invertColor(rgb(200, 100, 50)));
    QVERIFY(p.complete);
    QCOMPARE(describe(p.cells[index]), describe(expected));
}

// The negative swatch's design colour has negative parts: its first power fails, after the
// approximation rows are done and before any negative, linear or phased swatch.
void TestPalette::systemNegativeStopsAtNegativeRow()
{
    const int picked = rgb(200, 100, 50);
    const PaletteColours partial = paletteColours(picked, static_cast<int>(0x80000005u));
    // The approximation rows depend on the picked colour alone, so a full run with the same colour
    // serves as the reference for the swatches that the stopped run did write.
    const PaletteColours full = paletteColours(picked, invertColor(picked));

    QVERIFY(!partial.complete);
    for (int k = 0; k < kPaletteSize; ++k) {
        // 0 to 15 and 32 to 79 are the four approximation rows. The negative row in between is
        // computed after them, so it must be unset although its indexes are lower than theirs.
        const bool written = k < 16 || (k >= 32 && k < 80);
        if (written)
            QVERIFY2(partial.cells[k] == full.cells[k], qPrintable(QString("group(%1)").arg(k)));
        else
            QVERIFY2(!partial.cells[k], qPrintable(QString("group(%1) was written").arg(k)));
    }
}

QTEST_APPLESS_MAIN(TestPalette)
#include "tst_palette.moc"
