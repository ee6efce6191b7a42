/*
 * Checks the swatch gradations between two colours and the HTML colour steps built on them. Qt
 * Test runs each data slot first and then calls the slot it is named after once per table row. The
 * swatch tests take the whole array from gradationColours and look at its cells, while the HTML
 * tests go from the bare ramp values through HtmlColourSteps to the finished font element.
 * Expected fractions round half to even, on the way up as well as down. The slots share no state,
 * so their order does not matter.
 */
#include "colour/gradation.h"

#include <QtTest>

using namespace tavrel;

namespace {

// Returns int because the tables declare int columns, and Qt Test stops when the type streamed
// into a row differs from the column's type.
int rgb(int r, int g, int b) { return composeColor(r, g, b); }

// Spells out the channels in decimal, so a failed comparison shows which channel is off instead of
// one packed number.
QString describe(ColorValue c)
{
    const RgbTriple p = splitColor(c);
    return QString("(%1, %2, %3)").arg(p.red).arg(p.green).arg(p.blue);
}

const int kBlack = 0x000000;
const int kWhite = 0xFFFFFF;
const int kYellow = 0x00FFFF; // red 255, green 255, blue 0
const int kCyan = 0xFFFF00;   // red 0, green 255, blue 255

} // namespace

// Qt Test pairs the slots by name: X_data fills the table for X. Renaming one of a pair without
// the other leaves the test without its rows.
class TestGradation : public QObject {
    Q_OBJECT

private slots:
    void equalColours_data();
    void equalColours();
    void cells_data();
    void cells();

    void htmlRampValues_data();
    void htmlRampValues();
    void htmlColours_data();
    void htmlColours();
    void htmlWithoutCharacters();
    void htmlPatternOutsideRows_data();
    void htmlPatternOutsideRows();
    void fontElement_data();
    void fontElement();
};

void TestGradation::equalColours_data()
{
    QTest::addColumn<int>("colour");
    QTest::newRow("black") << kBlack;
    QTest::newRow("white") << kWhite;
    // Three different parts, so swapped channels would show here; black and white cannot reveal
    // that.
    QTest::newRow("200,100,50") << rgb(200, 100, 50);
}

void TestGradation::equalColours()
{
    QFETCH(int, colour);
    const auto cells = gradationColours(colour, colour);
    // With equal ends the distance in each channel is 0, so the shape of a row has nothing to
    // scale and every cell must hold the colour itself.
    for (int k = 0; k < kGradationSize; ++k)
        QVERIFY2(cells[k] == colour, qPrintable(QString("grad(%1) is %2").arg(k).arg(describe(cells[k]))));
}

void TestGradation::cells_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("expected");

    // Black to white, cells 0, 8, 16, 24 and 31 of each row.
    const int picks[] = {0, 8, 16, 24, 31};
    // An even channel is 255 * k / 32, so the last cell stops short of the end: 255 * 31 / 32 =
    // 247.03 gives 247. Other channels move only in the first half (255 * 8 / 16 = 127.5, so 128
    // at cell 8) or only in the second (0 up to cell 16, then 255 * 15 / 16 = 239.06 at cell 31).
    // Green in row 5 moves in the middle, from cell 8 to cell 24.
    const int blackToWhite[6][5][3] = {
        {{0, 0, 0}, {64, 64, 64}, {128, 128, 128}, {191, 191, 191}, {247, 247, 247}},
        {{0, 0, 0}, {128, 0, 64}, {255, 0, 128}, {255, 128, 191}, {255, 239, 247}},
        {{0, 0, 0}, {128, 64, 0}, {255, 128, 0}, {255, 191, 128}, {255, 247, 239}},
        {{0, 0, 0}, {64, 128, 0}, {128, 255, 0}, {191, 255, 128}, {247, 255, 239}},
        {{0, 0, 0}, {0, 64, 128}, {0, 128, 255}, {128, 191, 255}, {239, 247, 255}},
        {{0, 0, 0}, {0, 0, 128}, {0, 128, 255}, {128, 255, 255}, {239, 255, 255}},
    };
    for (int row = 0; row < 6; ++row)
        for (int k = 0; k < 5; ++k) {
            const int* c = blackToWhite[row][k];
            QTest::addRow("black to white, row %d cell %d", row, picks[k])
                << kBlack << kWhite << row << picks[k] << rgb(c[0], c[1], c[2]);
        }

    // Start-up colours: both halves of 255 are 127.5 and go to the even 128.
    QTest::newRow("yellow to cyan, row 0 cell 16") << kYellow << kCyan << 0 << 16 << rgb(128, 255, 128);
    // Green is 255 at both ends and stays there, so these rows show the shapes of red and blue. An
    // even red ends at 255 - 247.03 = 7.97, so 8. A red that moves in the second half ends at 255
    // - 239.06 = 15.94, so 16, and one that moves in the first half has already reached 0.
    const int lastCells[6][3] = {{8, 255, 247},  {0, 255, 247},  {0, 255, 239},
                                 {8, 255, 239},  {16, 255, 255}, {16, 255, 255}};
    for (int row = 0; row < 6; ++row) {
        const int* c = lastCells[row];
        QTest::addRow("yellow to cyan, row %d last cell", row)
            << kYellow << kCyan << row << 31 << rgb(c[0], c[1], c[2]);
    }

    // Rounding must come after the subtraction: 5 - 2.5 = 2.5 goes to the even 2. Rounding the
    // distance first would turn 2.5 into 2 and leave 3.
    QTest::newRow("red 5 to 0, row 0 cell 16: 2.5 to 2") << rgb(5, 0, 0) << kBlack << 0 << 16 << rgb(2, 0, 0);
    // Row 1 moves red in the first half, so it is at the same 2.5 by cell 8 that row 0 reaches at
    // cell 16.
    QTest::newRow("red 5 to 0, row 1 cell 8: 2.5 to 2") << rgb(5, 0, 0) << kBlack << 1 << 8 << rgb(2, 0, 0);
    QTest::newRow("red 5 to 0, row 0 last cell") << rgb(5, 0, 0) << kBlack << 0 << 31 << rgb(0, 0, 0);
    for (int row = 0; row < 6; ++row)
        QTest::addRow("200,100,50 to cyan, row %d cell 0 is the start", row)
            << rgb(200, 100, 50) << kCyan << row << 0 << rgb(200, 100, 50);
}

void TestGradation::cells()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, row);
    QFETCH(int, cell);
    QFETCH(int, expected);

    const auto cells = gradationColours(start, end);
    // The cells lie row after row, so row 1 starts at index kGradationCells. Comparing the
    // descriptions makes a failure readable by channel.
    QCOMPARE(describe(cells[kGradationCells * row + cell]), describe(expected));
}

void TestGradation::htmlRampValues_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<double>>("early");
    QTest::addColumn<QList<double>>("late");
    QTest::addColumn<QList<double>>("middle");

    // early is min(i, n / 2), late is max(0, i - n / 2), and middle is i - n / 4 held between 0
    // and n / 2. For n = 8, middle starts to rise after i = 2 and is full at i = 6.
    QTest::newRow("n = 8") << 8 << QList<double>{0, 1, 2, 3, 4, 4, 4, 4}
                           << QList<double>{0, 0, 0, 0, 0, 1, 2, 3}
                           << QList<double>{0, 0, 0, 1, 2, 3, 4, 4};
    // An odd n needs real division: n / 2 is 2.5 and n / 4 is 1.25, so middle is 3 - 1.25 = 1.75
    // at i = 3, and 2.75 is cut to 2.5 at i = 4. Whole division would use 2 and 1 and miss these
    // values.
    QTest::newRow("n = 5, halves and quarters") << 5 << QList<double>{0, 1, 2, 2.5, 2.5}
                                                << QList<double>{0, 0, 0, 0.5, 1.5}
                                                << QList<double>{0, 0, 0.75, 1.75, 2.5};
}

void TestGradation::htmlRampValues()
{
    QFETCH(int, n);
    QFETCH(QList<double>, early);
    QFETCH(QList<double>, late);
    QFETCH(QList<double>, middle);

    QList<double> gotEarly, gotLate, gotMiddle;
    for (int i = 0; i < n; ++i) {
        const HtmlRamps r = htmlRamps(i, n);
        gotEarly << r.early;
        gotLate << r.late;
        gotMiddle << r.middle;
    }
    // The expected values are multiples of a quarter, which a double holds exactly, so no
    // tolerance is needed.
    QCOMPARE(gotEarly, early);
    QCOMPARE(gotLate, late);
    QCOMPARE(gotMiddle, middle);
}

void TestGradation::htmlColours_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QStringList>("digits"); // one entry per character; n is their count

    // The distance is divided by the number of characters, not by one less, so the last character
    // stays a step short of black. The step is 255 / 6 = 42.5: 212.5 gives 212 (D4), 127.5 gives
    // 128 (80) and 42.5 gives 42 (2A).
    QTest::newRow("red to black, 6 characters, halves to even")
        << rgb(255, 0, 0) << kBlack << 0
        << QStringList{"FF0000", "D40000", "AA0000", "800000", "550000", "2A0000"};
    // The two ends are cells 0 and 31 of row 0 between yellow and cyan. Red falls by 247 / 4 =
    // 61.75 per character: 193.25 is C1, 131.5 goes to 132 (84) and 69.75 to 70 (46).
    QTest::newRow("start-up row 0, abcd")
        << kYellow << rgb(8, 255, 247) << 0 << QStringList{"FFFF00", "C1FF3E", "84FF7C", "46FFB9"};
    QTest::newRow("one character takes the first colour")
        << rgb(200, 100, 50) << kCyan << 3 << QStringList{"C86432"};

    // White to black over eight characters: which channel takes which shape.
    QTest::newRow("white to black, pattern 0")
        << kWhite << kBlack << 0
        << QStringList{"FFFFFF", "DFDFDF", "BFBFBF", "9F9F9F", "808080", "606060", "404040", "202020"};
    // The shapes match the swatch row of the same number. Blue is even, with steps of 255 / 8 =
    // 31.875. Red covers the distance in half the characters with steps of 63.75, giving BF, 80,
    // 40 and 00, while green keeps FF up to i = 4 and falls only then.
    QTest::newRow("white to black, pattern 1")
        << kWhite << kBlack << 1
        << QStringList{"FFFFFF", "BFFFDF", "80FFBF", "40FF9F", "00FF80", "00BF60", "008040", "004020"};
    QTest::newRow("white to black, pattern 2")
        << kWhite << kBlack << 2
        << QStringList{"FFFFFF", "BFDFFF", "80BFFF", "409FFF", "0080FF", "0060BF", "004080", "002040"};
    QTest::newRow("white to black, pattern 3")
        << kWhite << kBlack << 3
        << QStringList{"FFFFFF", "DFBFFF", "BF80FF", "9F40FF", "8000FF", "6000BF", "400080", "200040"};
    QTest::newRow("white to black, pattern 4")
        << kWhite << kBlack << 4
        << QStringList{"FFFFFF", "FFDFBF", "FFBF80", "FF9F40", "FF8000", "BF6000", "804000", "402000"};
    // Green has the middle shape here: FF up to i = 2, then BF, 80 and 40, and 00 from i = 6.
    QTest::newRow("white to black, pattern 5")
        << kWhite << kBlack << 5
        << QStringList{"FFFFFF", "FFFFBF", "FFFF80", "FFBF40", "FF8000", "BF4000", "800000", "400000"};
}

void TestGradation::htmlColours()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, pattern);
    QFETCH(QStringList, digits);

    const int n = digits.size();
    const HtmlColourSteps steps(first, last, n);
    QStringList got;
    for (int i = 0; i < n; ++i) {
        const auto colour = steps.colourAt(std::int16_t(pattern), i);
        // A failed QVERIFY leaves the slot, so the dereference below is reached only when there is
        // a colour.
        QVERIFY(colour.has_value());
        got << QString::fromStdString(hexColorLabel(splitColor(*colour), std::int16_t{0}));
    }
    QCOMPARE(got, digits);
}

// No characters: the step divisions have no divisor and leave the steps at 0.
void TestGradation::htmlWithoutCharacters()
{
    const HtmlColourSteps steps(rgb(255, 0, 0), kBlack, 0);
    // Index 3 lies beyond the empty text, yet with steps of 0 neither the index nor the pattern
    // can move the result away from the first colour.
    for (std::int16_t pattern = 0; pattern < 6; ++pattern)
        QCOMPARE(steps.colourAt(pattern, 3), std::optional<ColorValue>(rgb(255, 0, 0)));
}

void TestGradation::htmlPatternOutsideRows_data()
{
    QTest::addColumn<int>("pattern");
    // -1 and 6 are the neighbours of the valid range 0 to 5, and 100 lies well beyond it.
    QTest::newRow("-1") << -1;
    QTest::newRow("6") << 6;
    QTest::newRow("100") << 100;
}

// A pattern with no row: no swatches (counted as 0) and no colour for any character.
void TestGradation::htmlPatternOutsideRows()
{
    QFETCH(int, pattern);
    // One object has no swatches and the other has both, which shows that the missing result comes
    // from the pattern and not from unset colours.
    const HtmlColourSteps noRow(std::nullopt, std::nullopt, 4);
    const HtmlColourSteps withRow(kWhite, kBlack, 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(noRow.colourAt(std::int16_t(pattern), i), std::nullopt);
        QCOMPARE(withRow.colourAt(std::int16_t(pattern), i), std::nullopt);
        // Unset swatches count as black, with steps 0.
        QCOMPARE(noRow.colourAt(0, i), std::optional<ColorValue>(0));
    }
}

void TestGradation::fontElement_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<QByteArray>("character");
    QTest::addColumn<QByteArray>("expected");

    const int c = 0x123456; // red 0x56 first
    QTest::newRow("letter") << c << QByteArray("a") << QByteArray("<FONT COLOR=\"#563412\">a</FONT>");
    QTest::newRow("less-than unescaped") << c << QByteArray("<")
                                         << QByteArray("<FONT COLOR=\"#563412\"><</FONT>");
    QTest::newRow("ampersand unescaped") << c << QByteArray("&")
                                         << QByteArray("<FONT COLOR=\"#563412\">&</FONT>");
    QTest::newRow("double quote unescaped") << c << QByteArray("\"")
                                            << QByteArray("<FONT COLOR=\"#563412\">\"</FONT>");
    QTest::newRow("blank") << c << QByteArray(" ") << QByteArray("<FONT COLOR=\"#563412\"> </FONT>");
    QTest::newRow("upper-case digits") << rgb(171, 205, 239) << QByteArray("x")
                                       << QByteArray("<FONT COLOR=\"#ABCDEF\">x</FONT>");
    QTest::newRow("colour 0") << 0 << QByteArray("x") << QByteArray("<FONT COLOR=\"#000000\">x</FONT>");
}

void TestGradation::fontElement()
{
    QFETCH(int, colour);
    QFETCH(QByteArray, character);
    QFETCH(QByteArray, expected);

    const std::string element = htmlFontElement(colour, character.toStdString());
    QCOMPARE(QByteArray::fromStdString(element), expected);
    // 14 characters up to and including the number sign, 6 digits, 2 that close the start tag, 1
    // for the text and 7 for the end tag make 30. The sum holds because each row passes a single
    // byte.
    QCOMPARE(element.size(), std::size_t(30));
}

// This main creates no application object. The class is declared in a .cpp file, so the moc output
// has to be included below it.
QTEST_APPLESS_MAIN(TestGradation)
#include "tst_gradation.moc"
