// The full edition's start-up: the state the window opens in, and what the nine steps
// leave behind (the clipboard untouched, the HTML text built twice to one build's text,
// the preview's background set after both builds).
#include "html_fixture.h"

using namespace html_fixture;

namespace {

// Red is the low byte, so yellow (red and green) is 0x00FFFF and cyan (green and blue) is
// 0xFFFF00.
constexpr ColorValue kYellow = 0x00FFFF;
constexpr ColorValue kCyan = 0xFFFF00;
constexpr ColorValue kWhite = 0xFFFFFF;

} // namespace

// Checks the window at three points: with start-up not yet run, while load() is running, and after
// it. The first and last read a window from openForm; the middle one builds its own MainForm,
// because it has to listen before load() starts.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void opensInItsDefinedState();
    void buildsTwiceThenWhitensTheBackground();
    void designStateBeforeStartup();
};

void StartupTest::opensInItsDefinedState()
{
    auto f = openForm();
    const auto& c = f->controls();
    const auto& h = f->htmlControls;

    QCOMPARE(clipboardText(), kUntouched);
    QCOMPARE(f->picker().pickTarget, std::optional<std::int16_t>(1));
    QCOMPARE(hex(c.startcolor->backColor()), hex(kYellow));
    QCOMPARE(hex(c.endcolor->backColor()), hex(kCyan));
    for (int row = 0; row < 6; ++row)
        QCOMPARE(hex(c.grad[32 * row]->backColor()), hex(kYellow));
    for (int i = 0; i < tavrel::kPaletteSize; ++i)
        QCOMPARE(hex(c.group[i]->backColor()), hex(kWhite));
    QCOMPARE(c.p1->caption(), QStringLiteral("NotSelect"));

    QCOMPARE(f->html().chosenPattern(), QStringLiteral("0"));
    for (int k = 0; k < 6; ++k)
        QCOMPARE(h.Option2[k]->isChecked(), k == 0);
    QCOMPARE(h.Bcolor->listIndex(), 0);
    QCOMPARE(h.Bcolor->currentText(), QStringLiteral("White"));

    // One build's text: the design text's 28 elements in pattern 0, not two builds' worth.
    const QStringList characters = asciiCharacters(kDesignText);
    QCOMPARE(h.Code_txt->text(), expectedHtml(*f, 0, characters));
    QCOMPARE(h.Code_txt->text().size(), 28 * 30);
    QVERIFY(h.Code_txt->text().startsWith(QStringLiteral("<FONT COLOR=\"#FFFF00\">*</FONT>")));

    QCOMPARE(h.View->text(), kDesignText);
    QCOMPARE(hexes(previewColours(*f)), hexes(expectedColours(*f, 0, 28)));
    QCOMPARE(hex(h.View->backColor()), hex(kWhite));
    // The design's 11.5 points bold, in the face that stands in for it.
    QCOMPARE(h.View->contentFont(), tavrel::platform::designFont(tavrel::platform::kPGothic, 11.5, true));
    QVERIFY(h.View->contentFont().bold());
}

void StartupTest::buildsTwiceThenWhitensTheBackground()
{
    auto f = std::make_unique<MainForm>();
    const auto& h = f->htmlControls;
    QGuiApplication::clipboard()->setText(kUntouched);
    // The connections capture locals, so they must end with this function: the clipboard
    // outlives it and changes again in the next test.
    QObject scope;
    int emptied = 0;
    QStringList backgroundsWhileBuilding;
    connect(h.Code_txt, &QPlainTextEdit::textChanged, &scope, [&] {
        if (h.Code_txt->text().isEmpty())
            ++emptied;
        backgroundsWhileBuilding << hex(h.View->backColor());
    });
    int clipboardWrites = 0;
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &scope, [&] { ++clipboardWrites; });

    f->load();

    QCOMPARE(emptied, 2);
    backgroundsWhileBuilding.removeDuplicates();
    QCOMPARE(backgroundsWhileBuilding, QStringList{hex(tavrel::platform::kWindowBackground)});
    QCOMPARE(hex(h.View->backColor()), hex(kWhite));
    QCOMPARE(clipboardWrites, 0);
    QCOMPARE(clipboardText(), kUntouched);
}

// Without load() no pattern is chosen and no HTML exists, yet the base text and the preview
// already show the design text, the latter in the plain window text colour.
void StartupTest::designStateBeforeStartup()
{
    auto f = openForm(false);
    const auto& h = f->htmlControls;
    QCOMPARE(f->html().chosenPattern(), QString());
    for (auto* o : h.Option2)
        QVERIFY(!o->isChecked());
    QCOMPARE(h.Bcolor->listIndex(), -1);
    QCOMPARE(h.Code_txt->text(), QString());
    QCOMPARE(h.Basetxt->text(), kDesignText);
    QCOMPARE(h.View->text(), kDesignText);
    QCOMPARE(h.View->selStart(), 0);
    QCOMPARE(h.View->selLength(), 0);
    QCOMPARE(hex(h.View->colourAt(0)), hex(tavrel::platform::kWindowText));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
