/*
 * Builds the full edition's window and joins it to the shared picker logic and the HTML text
 * logic. The constructor creates the controls first, then the PickerWindow and HtmlText objects
 * that work on them, and connects signals last, so initial values set during layout run no picker
 * or HTML handler. The two objects meet in fillGradation, whose last step calls back through a
 * lambda into html_. load then gives the controls their starting pictures, colours and choices,
 * and relies on the finished constructor. Positions are in twips, 15 to the pixel.
 */
#include "main_form.h"

#include "picker/picker_layout.h"
#include "planes/base_planes.h"
#include "platform/cursors.h"
#include "platform/fonts.h"
#include "platform/twips.h"


namespace tavrel::full {

using platform::designFont;
using platform::kPGothic;
using platform::kUiGothic;
using platform::place;

MainForm::MainForm(QWidget* parent) : platform::Form(10650, 7635, Border::FixedSingle, parent)
{
    setWindowTitle(QStringLiteral("Tavrel by Quibna"));
    setWindowIcon(platform::windowIcon());
    // PickerWindow keeps its PickerControls by value, so a control created or replaced in c_ after
    // that copy would stay unknown to it. The layout therefore has to fill c_ first.
    buildLayout();
    // The lambda reads html_ when it is called, and html_ stays null until the next statement:
    // nothing may run fillGradation between the two.
    picker_ = std::make_unique<picker::PickerWindow>(
        c_, picker::EditionPoints{32, 88, [this] { html_->fillGradationLastStep(); }}, this);
    html_ = std::make_unique<HtmlText>(htmlControls, *picker_, this);
    connectHandlers();
}

// Members go in reverse order of declaration, html_ before picker_, and both before the widget
// base deletes the remaining children. The handler objects are thus gone before the controls they
// point to.
MainForm::~MainForm() = default;

// Controls get the form or a frame as parent, so Qt deletes them with the window. Among siblings a
// later one lies above an earlier one, which makes the order of creation matter where they
// overlap. The picking plane's 3840 twips are 256 pixels, one for each step of fullBasePlane, so a
// pixel's x and y equal the two rising channels without scaling.
void MainForm::buildLayout()
{
    c_.form = this;

    // Picking plane, base planes and level.
    picker::buildPickingPlane(c_, this, platform::twipRect(120, 0, 3840, 3840),
                              {QPoint(3960, 9960), QPoint(4080, 9720), QPoint(4320, 9600)}, planes::fullBasePlane);
    c_.HScroll1 = new platform::ScrollBar(this);
    place(c_.HScroll1, 1080, 3900, 2895, 255);
    c_.Label2 = platform::newTransparentLabel(this, 120, 3960, 975, 255, QStringLiteral("Red level"));
    c_.Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label4 = platform::newTransparentLabel(this, 240, 4140, 1695, 255, QStringLiteral("Base Pattern"));
    const int thumbLefts[3] = {360, 1680, 3000};
    for (int i = 0; i < 3; ++i) {
        // Lefts of 360, 1680 and 3000 twips are 24, 112 and 200 pixels, 88 apart. That is the
        // marker step the constructor passes in EditionPoints, so a new thumbnail spacing needs a
        // new step too.
        c_.dumyimage[i] = new platform::ImageBox(this);
        place(c_.dumyimage[i], thumbLefts[i], 4320, 975, 975);
    }
    // Created after the thumbnails so that it is drawn over them, and transparent so that the
    // picture shows around the asterisk.
    c_.Label1 = platform::newTransparentLabel(this, 600, 4320, 375, 375, QStringLiteral("*"));
    c_.Label1->setFont(designFont(kPGothic, 24));

    // Colour read-out and clipboard label.
    Label3 = platform::newTransparentLabel(this, 4200, 0, 1095, 495, QStringLiteral("ClipBoard         Data"));
    Label3->setFont(designFont(kPGothic, 11.25));
    Label3->setWordWrap(true);
    c_.p1 = platform::newLabel(this, 5160, 120, 1935, 255, QStringLiteral("NotSelect"));
    c_.p1->setBorder(true);
    c_.p1->setAlignment(Qt::AlignCenter);
    c_.p1->setFont(designFont(kPGothic, 9.75, true));
    c_.SelColor = platform::newLabel(this, 4080, 1680, 615, 255, QString());
    c_.SelColor->setBackColor(platform::kBlack);
    c_.RGBlabel = platform::newLabel(this, 4800, 1680, 1095, 255, QStringLiteral("0,0,0"));
    c_.RGBlabel->setBorder(true);
    c_.RGBlabel->setAlignment(Qt::AlignCenter);
    c_.Nega = platform::newLabel(this, 6240, 1680, 735, 255, QString());
    c_.Nega->setBackColor(platform::kWindowBackground);
    c_.Nega->setForeColor(platform::kWindowText);
    c_.Nega->setToolTip(QStringLiteral("Click to Copy"));

    // Notation options.
    FrameOption = new platform::Frame(QStringLiteral("Option"), this);
    place(FrameOption, 4080, 480, 3015, 1095);
    // Qt reads a single & in a button caption as a shortcut mark; the doubled one shows as &H.
    const QString optionCaptions[3] = {QStringLiteral("Non"), QStringLiteral("Add \"#\""),
                                       QStringLiteral("Add \"&&H\"")};
    for (int i = 0; i < 3; ++i) {
        // Radio buttons with the same parent exclude each other. Having FrameOption as parent here
        // and Frame4 for Option2 keeps the two choices independent.
        c_.Option1[i] = new platform::OptionButton(optionCaptions[i], FrameOption);
        place(c_.Option1[i], 120, 240 + 240 * i, 1335, 255);
    }
    c_.Option1[0]->setValue(true);
    c_.Check1 = new platform::CheckBox(QStringLiteral("Separater \",\""), FrameOption);
    place(c_.Check1, 1440, 240, 1455, 255);
    c_.Check2 = new platform::CheckBox(QStringLiteral("DoubleQuote"), FrameOption);
    place(c_.Check2, 1440, 600, 1455, 255);

    // Start and end colour.
    Line1[1] = platform::newLine(this, 4080, 2160, 6750, 2160, platform::Line::Tone::Light);
    // The pair sits at 144 and 145 pixels. Each line is two pixels thick, so they share a row, and
    // the dark line, created later, covers it.
    Line1[0] = platform::newLine(this, 4140, 2175, 6780, 2175, platform::Line::Tone::Dark);
    c_.Label5 = platform::newTransparentLabel(this, 4080, 2280, 2295, 255, QStringLiteral("Select(click) startcolor"));
    c_.Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c_.startcolor = platform::newLabel(this, 4080, 2520, 975, 255, QStringLiteral("Start Color"));
    c_.endcolor = platform::newLabel(this, 5160, 2520, 975, 255, QStringLiteral("End Color"));
    for (auto* l : {c_.startcolor, c_.endcolor}) {
        l->setAlignment(Qt::AlignCenter);
        l->setBackColor(platform::kWhite);
        l->setForeColor(platform::kWindowText);
    }

    // Palettes.
    Frame1 = new platform::Frame(QStringLiteral("approximation color"), this);
    place(Frame1, 7200, 0, 3375, 1575);
    Frame1->setToolTip(QStringLiteral("Click to Copy"));
    Frame2[4] = new platform::Frame(QStringLiteral("Gradation"), this);
    place(Frame2[4], 7200, 1560, 3375, 855);
    Frame2[0] = new platform::Frame(QStringLiteral("Nega color"), this);
    place(Frame2[0], 7200, 2400, 3375, 495);
    Frame2[0]->setToolTip(QStringLiteral("Click to Copy"));
    // One row of 16 swatches: first is the group index of the leftmost, top the height of the
    // other 15 in twips and firstTop that of the leftmost. With wideFirst the leftmost is 200
    // twips wide instead of 195.
    struct Row {
        QWidget* frame;
        int first;
        int top;
        int firstTop;
        bool wideFirst;
    };
    // The first values 0, 16, 32, 48, 64, 80 and 96 cover group indexes 0 to 111 without gap or
    // overlap, though not in that order. load dereferences group entries up to kPaletteSize, so a
    // missing row would leave it a null pointer.
    const Row rows[] = {
        {Frame1, 0, 165, 165, true},       {Frame1, 32, 510, 510, true},      {Frame1, 48, 855, 855, true},
        {Frame1, 64, 1200, 1200, true},    {Frame2[0], 16, 165, 160, false},  {Frame2[4], 80, 165, 160, false},
        {Frame2[4], 96, 480, 480, false},
    };
    for (const Row& row : rows) {
        auto* panel = platform::SwatchPanel::of(row.frame);
        for (int i = 0; i < 16; ++i) {
            // Swatches follow each other every 195 twips: i = 15 starts at 3045 and ends at 3240,
            // inside the frame's 3375. A wide first one ends at 320, five twips past the start of
            // the second at 315.
            auto* s = panel->addSwatch(platform::twipRect(120 + 195 * i, i == 0 ? row.firstTop : row.top,
                                                          i == 0 && row.wideFirst ? 200 : 195, 255));
            s->setCaption(QStringLiteral(" "));
            c_.group[row.first + i] = s;
        }
    }
    // Only this swatch gets the hand here; load copies its cursor to the rest of the palette.
    c_.group[0]->setMouseIcon(platform::handCursor());

    // Gradation patterns.
    Frame3 = new platform::Frame(QStringLiteral("Gradation Patterns"), this);
    place(Frame3, 4080, 2880, 6495, 2415);
    auto* gradPanel = platform::SwatchPanel::of(Frame3);
    for (int k = 0; k < 6; ++k)
        for (int i = 0; i < 32; ++i) {
            auto* s = gradPanel->addSwatch(platform::twipRect(120 + 195 * i, 240 + 360 * k, 195, 255));
            s->setForeColor(platform::kWindowText);
            // Pattern k owns 32 consecutive entries: k = 5, i = 31 gives 191, the last one.
            c_.grad[32 * k + i] = s;
        }

    // HTML text row.
    Line1[3] = platform::newLine(this, 600, 5400, 10500, 5400, platform::Line::Tone::Dark);
    Line1[2] = platform::newLine(this, 615, 5430, 10530, 5430, platform::Line::Tone::Light);
    auto& h = htmlControls;
    h.Label6 = platform::newTransparentLabel(this, 120, 5460, 1215, 255, QStringLiteral("BASE TEXT"));
    h.Label6->setFont(designFont(kPGothic, 8.25));
    h.Basetxt = new platform::TextBox(this);
    place(h.Basetxt, 120, 5580, 3735, 285);
    h.Basetxt->setText(QStringLiteral("***   Tavrel by Quibna   ***"));
    h.Basetxt->setFont(designFont(kPGothic, 9.75));
    h.Basetxt->setToolTip(QStringLiteral("Base Text"));
    // The box starts 8 pixels down the label, less than its caption's height: the caption is
    // drawn over the box's top edge rather than under it, and the pointer reaches the box.
    h.Label6->raise();
    h.Label6->setAttribute(Qt::WA_TransparentForMouseEvents);
    h.View = new platform::RichPreview(this);
    place(h.View, 3960, 5520, 4335, 375);
    h.View->setFont(designFont(kPGothic, 11.25, true));
    h.View->setToolTip(QStringLiteral("PreView"));
    h.View->setDesignContent(QStringLiteral("***   Tavrel by Quibna   ***"), designFont(kPGothic, 11.5, true));
    h.Bcolor = new platform::DropDownList(this);
    place(h.Bcolor, 8400, 5520, 1095, 300);
    h.Bcolor->addItems({QStringLiteral("White"), QStringLiteral("Black"), QStringLiteral("Yellow"),
                        QStringLiteral("Red"), QStringLiteral("Blue"), QStringLiteral("Green")});
    h.Bcolor->setCurrentIndex(-1);
    h.Bcolor->setToolTip(QStringLiteral("Sample Back"));
    h.Command2 = new platform::CommandButton(QStringLiteral("COPY"), this);
    place(h.Command2, 9600, 5520, 975, 255);
    h.Command2->setToolTip(QStringLiteral("クリップボードにコピー"));
    h.Code_txt = new platform::CodeBox(this);
    place(h.Code_txt, 120, 6000, 8895, 1575);
    h.Code_txt->setFont(designFont(kUiGothic, 9));
    h.Code_txt->setToolTip(QStringLiteral("Html Code"));
    Frame4 = new platform::Frame(QStringLiteral("Gradation"), this);
    place(Frame4, 9120, 5880, 1455, 1695);
    for (int k = 0; k < 6; ++k) {
        // Captions count from 1 and indexes from 0, so Option2[0] is "pattern1".
        h.Option2[k] = new platform::OptionButton(QStringLiteral("pattern%1").arg(k + 1), Frame4);
        place(h.Option2[k], 120, 240 + 240 * k, 975, 180);
    }

    // Below the client area at every height: reached by the keyboard only.
    c_.Command1 = new platform::CommandButton(QStringLiteral("Gradation"), this);
    // 10080 twips is 672 pixels, beyond the form's 7635 twips or 509 pixels. Hiding the button
    // instead would take it out of the Tab order.
    place(c_.Command1, 8760, 10080, 1095, 255);

    // Focus order; only the selected button of an option group is a Tab stop.
    QList<QWidget*> order = {c_.tavrel, c_.HScroll1, c_.Check2, c_.Check1};
    for (auto* o : c_.Option1)
        order << o;
    order << c_.Command1;
    for (auto* o : h.Option2)
        order << o;
    order << h.Basetxt << h.Code_txt << h.View << h.Bcolor << h.Command2;
    platform::setFocusOrder(order);
    // The window is not shown yet; Qt remembers the widget and gives it the focus once the window
    // becomes active.
    c_.tavrel->setFocus(Qt::OtherFocusReason);
}

void MainForm::connectHandlers()
{
    picker_->connectSharedHandlers();
    // The full edition's own events: Check2 re-copies at once, a press on the plane picks,
    // and the window previews keys.
    connect(c_.Check2, &QAbstractButton::clicked, picker_.get(), &picker::PickerWindow::notationClick);
    connect(c_.tavrel, &platform::PictureBox::mouseDown, picker_.get(), &picker::PickerWindow::tavrelMouseDown);
    setKeyPreview([this](std::int16_t& key) { keyPress(key); });
    html_->connectHandlers();
}

void MainForm::keyPress(std::int16_t& keyAscii)
{
    if (keyAscii == 27)
        minimize();
}

void MainForm::load()
{
    for (int i = 0; i < 3; ++i)
        c_.dumyimage[i]->setPicture(c_.dumyPic[i]->image());
    // basePlane starts at 0, so the window opens on the plane with red fixed. The picture comes
    // from the hidden holder, not from the scaled thumbnail.
    c_.tavrel->setPicture(c_.dumyPic[picker_->basePlane]->image());
    picker_->pickTarget = 1;
    // A fresh preview selects from its start, so this whitens the whole design text.
    auto* view = htmlControls.View;
    view->setSelLength(platform::characterCount(view->text()));
    view->setSelColor(platform::kWhite);
    for (int i = 0; i < kPaletteSize; ++i)
        c_.group[i]->setMouseIcon(c_.group[0]->mouseIcon());
    // A ColorValue has red in its lowest byte: 0x00FFFF is red 255 and green 255, yellow, while
    // 0xFFFF00 is green and blue, cyan. Both ends are set before fillGradation, which works from
    // the controls.
    c_.startcolor->setBackColor(0x00FFFF);
    c_.endcolor->setBackColor(0xFFFF00);
    picker_->fillGradation();
    // Selecting from code raises no click here, so the handlers run where they are due.
    htmlControls.Option2[0]->setValue(true);
    html_->option2Click(0);
    htmlControls.Bcolor->setListIndex(0);
    html_->bcolorClick();
}

} // namespace tavrel::full
