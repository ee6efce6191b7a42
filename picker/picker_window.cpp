/*
 * Turns control events into colour changes: a pointer move reads a pixel from the plane into
 * SelColor, and the negative, the palette swatches and the copied code text follow from it. The
 * controls themselves hold the colours, so a handler reads back what an earlier one wrote. The
 * state kept beside them says which base plane shows, whether picking is locked, which notation
 * applies and which gradation end is being chosen. The layout must have created the controls
 * before the handlers are connected.
 */
#include "picker_window.h"

#include "platform/clipboard.h"


namespace tavrel::picker {

namespace {

QString fromUtf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

PickerWindow::PickerWindow(const PickerControls& controls, EditionPoints points, QObject* parent)
    : QObject(parent), c_(controls), points_(std::move(points))
{
}

void PickerWindow::connectSharedHandlers()
{
    connect(c_.tavrel, &platform::PictureBox::mouseMove, this, &PickerWindow::tavrelMouseMove);
    connect(c_.tavrel, &platform::PictureBox::clicked, this, &PickerWindow::tavrelClick);
    // The index is captured by value, because the loop variable is gone by the time a click
    // arrives.
    for (std::int16_t i = 0; i < 3; ++i)
        connect(c_.dumyimage[i], &platform::ImageBox::clicked, this, [this, i] { dumyimageClick(i); });
    connect(c_.HScroll1, &platform::ScrollBar::change, this, &PickerWindow::hScroll1Change);
    for (std::int16_t i = 0; i < kPaletteSize; ++i)
        connect(c_.group[i], &platform::Swatch::clicked, this, [this, i] { groupClick(i); });
    for (std::int16_t i = 0; i < kGradationSize; ++i)
        connect(c_.grad[i], &platform::Swatch::clicked, this, [this, i] { gradClick(i); });
    connect(c_.Nega, &platform::Label::clicked, this, &PickerWindow::negaClick);
    connect(c_.startcolor, &platform::Label::clicked, this, &PickerWindow::startcolorClick);
    connect(c_.endcolor, &platform::Label::clicked, this, &PickerWindow::endcolorClick);
    for (auto* option : c_.Option1)
        connect(option, &QAbstractButton::clicked, this, &PickerWindow::notationClick);
    connect(c_.Check1, &QAbstractButton::clicked, this, &PickerWindow::notationClick);
    connect(c_.Command1, &QAbstractButton::clicked, this, &PickerWindow::command1Click);
}

void PickerWindow::tavrelMouseMove(std::int16_t, std::int16_t, float x, float y)
{
    if (planeLocked != 0)
        return;
    // Each step goes on when the one before it failed: outside the picture (a drag beyond
    // the edge) no pixel is read and the last colour is shown again.
    if (const auto pixel = c_.tavrel->point(x, y))
        c_.SelColor->setBackColor(*pixel);
    const RgbTriple parts = splitColor(c_.SelColor->backColor());
    // Nega has to be set before setColorGroup runs, since the palette is computed from both back
    // colours.
    c_.Nega->setBackColor(invertColor(c_.SelColor->backColor()));
    c_.RGBlabel->setCaption(QStringLiteral("%1,%2,%3").arg(parts.red).arg(parts.green).arg(parts.blue));
    try {
        setColorGroup();
    } catch (const PaletteStopped&) {
    }
}

void PickerWindow::tavrelClick()
{
    // Before any pointer move the negative is still a system colour and the palette stops
    // half-way; the copy has been made by then, and the click still locks or unlocks.
    try {
        setColorGroup();
    } catch (const PaletteStopped&) {
    }
    // The complement swaps 0 and -1, so the flag must hold one of these two: ~1 would be -2, which
    // still counts as locked.
    planeLocked = std::int16_t(~planeLocked);
    c_.tavrel->setToolTip(planeLocked != 0 ? QStringLiteral("Click to Unlock") : QStringLiteral("Click to Lock"));
}

void PickerWindow::tavrelMouseDown(std::int16_t, std::int16_t, float x, float y)
{
    platform::Label* target = nullptr;
    if (pickTarget == 1)
        target = c_.startcolor;
    else if (pickTarget == 2)
        target = c_.endcolor;
    // pickTarget is empty until startcolor or endcolor has been clicked; an empty optional equals
    // neither 1 nor 2, so the press then changes nothing.
    if (!target)
        return;
    const auto pixel = c_.tavrel->point(x, y);
    if (!pixel)
        return;
    target->setBackColor(*pixel);
    fillGradation();
}

void PickerWindow::dumyimageClick(std::int16_t index)
{
    static const char* const captions[] = {"Red lebel", "Green lebel", "Blue lebel"};
    basePlane = index;
    // With the default base 32 and step 88, index 2 puts the marker at 32 + 176 = 208 pixels.
    c_.Label1->setLeft(std::int16_t(points_.markerBase + points_.markerStep * index));
    c_.Label2->setCaption(QString::fromLatin1(captions[index]));
    // The scroll bar has not moved, so its handler is called directly to apply the current level
    // to the new plane.
    hScroll1Change();
}

void PickerWindow::hScroll1Change()
{
    // Each change starts from the holder's untouched image; a second XOR over the last result
    // would mix the old level in.
    c_.tavrel->setPicture(c_.dumyPic[basePlane]->image());
    const int v = c_.HScroll1->value();
    // The level goes into the byte of the plane's fixed channel: value 3 on plane 1 gives 256 * 3
    // = 768. That channel is 255 throughout, so the XOR turns it into 252 and leaves the other two
    // as they were.
    const ColorValue level = basePlane == 0 ? v : basePlane == 1 ? 256 * v : 65536 * v;
    c_.tavrel->xorFilledBox(0, 0, 255, 255, level);
}

void PickerWindow::clipboardLabelUpdate(ColorValue source)
{
    const RgbTriple parts = splitColor(source);
    c_.p1->setBackColor(source);
    c_.p1->setForeColor(invertColor(c_.p1->backColor()));
    c_.p1->setCaption(copyColorCode(parts));
}

// Besides returning the label form of the code, this copies the clipboard form, so a call made
// just for a caption also affects the clipboard.
QString PickerWindow::copyColorCode(RgbTriple parts)
{
    NotationChoice choice;
    choice.mode = notationMode;
    choice.hashPrefix = c_.Option1[1]->value() != 0;
    choice.ampPrefix = c_.Option1[2]->value() != 0;
    choice.quotes = c_.Check2->value() != 0;
    const CodeTextPair pair = codeTextPair(parts, choice);
    platform::setClipboardText(fromUtf8(pair.clipboardText));
    return fromUtf8(pair.labelText);
}

void PickerWindow::setColorGroup()
{
    clipboardLabelUpdate(c_.SelColor->backColor());
    const PaletteColours palette = paletteColours(c_.SelColor->backColor(), c_.Nega->backColor());
    // Cells without a value keep their old colour. The throw comes last, so the copy and the
    // computed cells are in place when a caller catches it.
    for (int i = 0; i < kPaletteSize; ++i)
        if (palette.cells[i])
            c_.group[i]->setBackColor(*palette.cells[i]);
    if (!palette.complete)
        throw PaletteStopped{};
}

void PickerWindow::groupClick(std::int16_t index)
{
    platform::Swatch* swatch = c_.group[index];
    clipboardLabelUpdate(swatch->backColor());
    if (pickTarget == 1)
        c_.startcolor->setBackColor(swatch->backColor());
    else if (pickTarget == 2)
        c_.endcolor->setBackColor(swatch->backColor());
    else
        return;
    fillGradation();
}

void PickerWindow::gradClick(std::int16_t index)
{
    clipboardLabelUpdate(c_.grad[index]->backColor());
}

void PickerWindow::negaClick()
{
    clipboardLabelUpdate(c_.Nega->backColor());
}

void PickerWindow::startcolorClick()
{
    pickTarget = 1;
    c_.Label5->setCaption(QStringLiteral("Select(click) startcolor"));
}

void PickerWindow::endcolorClick()
{
    pickTarget = 2;
    c_.Label5->setCaption(QStringLiteral("Select(click) endcolor"));
}

// The mode is refreshed first because copyColorCode reads it. The colour comes back from p1, so
// the last copied colour is written again in the new notation.
void PickerWindow::notationClick()
{
    notationMode = notationModeFor(c_.Check1->value(), c_.Option1[2]->value());
    c_.p1->setCaption(copyColorCode(splitColor(c_.p1->backColor())));
}

void PickerWindow::command1Click()
{
    // The tag remembers the state: empty means this click sets 8850 twips and stores "1", and the
    // next one sets 5850 and empties it. The height must be chosen before the tag changes.
    c_.form->setOuterHeightTwips(c_.Command1->tag().isEmpty() ? 8850 : 5850);
    c_.Command1->setTag(c_.Command1->tag().isEmpty() ? QStringLiteral("1") : QString());
}

void PickerWindow::fillGradation()
{
    const auto colours = gradationColours(c_.startcolor->backColor(), c_.endcolor->backColor());
    for (int i = 0; i < kGradationSize; ++i)
        c_.grad[i]->setBackColor(colours[i]);
    // Calling an empty std::function would throw, hence the test. The hook runs last so that it
    // finds the new gradation in the swatches.
    if (points_.afterFill)
        points_.afterFill();
}

} // namespace tavrel::picker
