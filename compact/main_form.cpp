/*
 * Lays out the smaller window and hands its widgets to the shared picker logic. The constructor
 * creates the widgets and stores their pointers in c_, then builds the picker on c_ and connects
 * the shared events. A separate load step copies the hand cursor from the first swatch of each set
 * to the rest and puts the base plane pictures on screen. Positions are in twips, relative to the
 * parent widget, and widgets made later lie over earlier siblings, which the marker and the swatch
 * rows depend on.
 */
#include "main_form.h"

#include "picker/picker_layout.h"
#include "planes/base_planes.h"
#include "platform/cursors.h"
#include "platform/fonts.h"
#include "platform/twips.h"


namespace tavrel::compact {

using platform::designFont;
using platform::kPGothic;
using platform::place;

MainForm::MainForm(QWidget* parent) : platform::Form(8430, 3735, Border::FixedDialog, parent)
{
    setWindowTitle(QStringLiteral("Tavrel by Quibna"));
    setWindowIcon(platform::windowIcon());
    setShowInTaskbar(false);
    // Must run before the picker is made: the picker is handed c_ and connects to the widgets it
    // points to.
    buildLayout();
    // The compact marker's place, and FillGradation ends after the swatches.
    picker_ = std::make_unique<picker::PickerWindow>(c_, picker::EditionPoints{152, 48, {}}, this);
    // Only the shared events: no Check2 click (the quotes show at the next copy), no press
    // on the plane, no key preview.
    picker_->connectSharedHandlers();
}

// Members are destroyed before the base class, so the picker is gone by the time the form deletes
// its child widgets.
MainForm::~MainForm() = default;

void MainForm::buildLayout()
{
    c_.form = this;

    // Picking plane, base planes and level.
    picker::buildPickingPlane(c_, this, platform::twipRect(0, 0, 1920, 1920),
                              {QPoint(10200, 9000), QPoint(10320, 8760), QPoint(10560, 8640)}, planes::compactBasePlane);
    Label4 = platform::newTransparentLabel(this, 2160, 360, 1095, 255, QStringLiteral("Base Pattern"));
    // Lefts are 2160, 2880 and 3600. With a width of 615, that leaves a gap of 105 twips between
    // thumbnails. The pictures themselves arrive in load.
    for (int i = 0; i < 3; ++i) {
        c_.dumyimage[i] = new platform::ImageBox(this);
        place(c_.dumyimage[i], 2160 + 720 * i, 600, 615, 615);
    }
    // Made after the thumbnails so that it is stacked above them; it starts over the first one,
    // which spans 2160 to 2775.
    c_.Label1 = platform::newTransparentLabel(this, 2280, 600, 375, 375, QStringLiteral("*"));
    c_.Label1->setFont(designFont(kPGothic, 24));
    c_.Label2 = platform::newTransparentLabel(this, 2040, 1320, 975, 255, QStringLiteral("Red level"));
    c_.Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c_.HScroll1 = new platform::ScrollBar(this);
    place(c_.HScroll1, 2160, 1560, 2055, 255);

    // Colour read-out and clipboard label.
    c_.SelColor = platform::newLabel(this, 2040, 0, 615, 255, QString());
    c_.SelColor->setBackColor(platform::kBlack);
    c_.RGBlabel = platform::newLabel(this, 2640, 0, 1095, 255, QStringLiteral("0,0,0"));
    c_.RGBlabel->setBorder(true);
    c_.RGBlabel->setAlignment(Qt::AlignCenter);
    c_.Nega = platform::newLabel(this, 3840, 0, 375, 255, QString());
    c_.Nega->setBackColor(platform::kWindowBackground);
    c_.Nega->setForeColor(platform::kWindowText);
    c_.Nega->setToolTip(QStringLiteral("Click to Copy"));
    Label3 = platform::newTransparentLabel(this, 4800, 0, 1455, 255, QStringLiteral("ClipBoard Data"));
    Label3->setFont(designFont(kPGothic, 11.25));
    c_.p1 = platform::newLabel(this, 6480, 0, 1695, 255, QStringLiteral("NotSelect"));
    c_.p1->setBorder(true);
    c_.p1->setAlignment(Qt::AlignCenter);

    // Notation options.
    FrameOption = new platform::Frame(QStringLiteral("Option"), this);
    place(FrameOption, 4440, 360, 3975, 1335);
    // Button captions treat a single ampersand as a shortcut marker, so it is doubled here to show
    // one: the user reads Add "&H".
    const QString optionCaptions[3] = {QStringLiteral("Non"), QStringLiteral("Add \"#\""),
                                       QStringLiteral("Add \"&&H\"")};
    const int optionWidths[3] = {1215, 1215, 1095};
    // Positions count from the frame's corner, not the form's. The tops are 240, 600 and 960, so
    // the last button ends at 1215, inside the frame's height of 1335.
    for (int i = 0; i < 3; ++i) {
        c_.Option1[i] = new platform::OptionButton(optionCaptions[i], FrameOption);
        place(c_.Option1[i], 360, 240 + 360 * i, optionWidths[i], 255);
    }
    c_.Option1[0]->setValue(true);
    c_.Check1 = new platform::CheckBox(QStringLiteral("Add Separater \",\""), FrameOption);
    place(c_.Check1, 1920, 240, 1815, 255);
    c_.Check2 = new platform::CheckBox(QStringLiteral("Add DoubleQuote"), FrameOption);
    place(c_.Check2, 1920, 720, 1815, 255);

    // Start and end colour.
    c_.startcolor = platform::newLabel(this, 4440, 1800, 975, 255, QStringLiteral("Start Color"));
    c_.endcolor = platform::newLabel(this, 5520, 1800, 975, 255, QStringLiteral("End Color"));
    for (auto* l : {c_.startcolor, c_.endcolor}) {
        l->setAlignment(Qt::AlignCenter);
        l->setBackColor(platform::kWhite);
        l->setForeColor(platform::kWindowText);
    }
    c_.Label5 = platform::newLabel(this, 6600, 1800, 1935, 255, QString());
    c_.Label5->setAlignment(Qt::AlignCenter);

    // Palettes.
    Frame1 = new platform::Frame(QStringLiteral("approximation color1"), this);
    place(Frame1, 0, 2040, 2175, 1695);
    Frame1->setToolTip(QStringLiteral("Click to Copy"));
    Frame2[4] = new platform::Frame(QStringLiteral("Gradation1"), this);
    place(Frame2[4], 2160, 2040, 2175, 975);
    Frame2[0] = new platform::Frame(QStringLiteral("Nega color"), this);
    place(Frame2[0], 2160, 3120, 2175, 615);
    Frame2[0]->setToolTip(QStringLiteral("Click to Copy"));
    // One strip of 16 swatches: the frame that holds it, the index in c_.group of its leftmost
    // cell, and its top inside that frame.
    struct Row {
        QWidget* frame;
        int first;
        int top;
    };
    // The strips are listed by position on screen, not by index. Together they fill c_.group from
    // 0 to 111 with no gap or overlap, which load relies on when it walks the array; a new strip
    // needs an unused range of 16.
    const Row rows[] = {
        {Frame1, 0, 285},     {Frame1, 32, 630},    {Frame1, 48, 975},     {Frame1, 64, 1320},
        {Frame2[0], 16, 260}, {Frame2[4], 80, 285}, {Frame2[4], 96, 645},
    };
    // Cells stand 120 twips apart and are 135 wide; each is made after its left neighbour
    // and so covers that neighbour's 15-twip right edge.
    for (const Row& row : rows) {
        auto* panel = platform::SwatchPanel::of(row.frame);
        for (int i = 0; i < 16; ++i) {
            // The last cell, i = 15, starts at 1920 and ends at 2055, inside the frame's width of
            // 2175.
            auto* s = panel->addSwatch(platform::twipRect(120 + 120 * i, row.top, 135, 220));
            s->setCaption(QStringLiteral(" "));
            c_.group[row.first + i] = s;
        }
    }
    // Only the first swatch gets the cursor here; load copies it to the others. The same goes for
    // c_.grad[0] below.
    c_.group[0]->setMouseIcon(platform::handCursor());

    // Gradation patterns.
    Frame3 = new platform::Frame(QStringLiteral("Gradation 1"), this);
    place(Frame3, 4320, 2040, 4095, 1695);
    auto* gradPanel = platform::SwatchPanel::of(Frame3);
    // Six rows of 32 cells are stored row after row, so row k starts at index 32 * k: row 2, cell
    // 5 is c_.grad[69]. The last cell ends at 3975 and the last row at 1620, both inside the
    // frame.
    for (int k = 0; k < 6; ++k)
        for (int i = 0; i < 32; ++i) {
            auto* s = gradPanel->addSwatch(platform::twipRect(120 + 120 * i, 240 + 240 * k, 135, 180));
            s->setForeColor(platform::kWindowText);
            c_.grad[32 * k + i] = s;
        }
    c_.grad[0]->setMouseIcon(platform::handCursor());

    // Right of the client area at every height: reached by the keyboard only.
    c_.Command1 = new platform::CommandButton(QStringLiteral("Gradation"), this);
    place(c_.Command1, 9600, 7440, 1095, 255);

    // Separator pairs: beyond the right edge, and across the band below the frames that the
    // taller height opens.
    Line1[0] = platform::newLine(this, 9720, 4560, 12840, 4560, platform::Line::Tone::Dark);
    Line1[1] = platform::newLine(this, 9735, 4590, 12855, 4590, platform::Line::Tone::Light);
    Line1[2] = platform::newLine(this, 15, 7230, 7995, 7230, platform::Line::Tone::Light);
    Line1[3] = platform::newLine(this, 0, 7200, 7980, 7200, platform::Line::Tone::Dark);

    // Focus order; only the selected button of the option group is a Tab stop.
    QList<QWidget*> order = {c_.tavrel, c_.HScroll1, c_.Check2, c_.Check1};
    for (auto* o : c_.Option1)
        order << o;
    order << c_.Command1;
    platform::setFocusOrder(order);
    c_.tavrel->setFocus(Qt::OtherFocusReason);
}

// Needs the finished constructor, because it uses both the widgets and picker_. It does not fill
// the gradation, unlike the full edition's load.
void MainForm::load()
{
    // Starts at 1 because element 0 is the source of the cursor.
    for (int i = 1; i < kPaletteSize; ++i)
        c_.group[i]->setMouseIcon(c_.group[0]->mouseIcon());
    for (int i = 1; i < kGradationSize; ++i)
        c_.grad[i]->setMouseIcon(c_.grad[0]->mouseIcon());
    for (int i = 0; i < 3; ++i)
        c_.dumyimage[i]->setPicture(c_.dumyPic[i]->image());
    // basePlane indexes the same three pictures as the thumbnails, so the large plane shows one of
    // them.
    c_.tavrel->setPicture(c_.dumyPic[picker_->basePlane]->image());
    picker_->pickTarget = 1;
}

} // namespace tavrel::compact
