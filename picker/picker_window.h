// The window logic both editions run: picking plane, palettes, code notation and
// gradation. Handlers read controls, compute with the colour module, write controls.
#pragma once

#include "colour/c2rgb.h"
#include "colour/gradation.h"
#include "colour/palette.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/swatches.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace tavrel::picker {

// The controls the shared logic works on; each edition's layout creates them.
struct PickerControls {
    platform::Form* form = nullptr;
    platform::PictureBox* tavrel = nullptr;
    std::array<platform::PictureBox*, 3> dumyPic{};
    std::array<platform::ImageBox*, 3> dumyimage{};
    platform::Label* Label1 = nullptr; // marker over the chosen thumbnail
    platform::Label* Label2 = nullptr; // level caption
    platform::ScrollBar* HScroll1 = nullptr;
    platform::Label* SelColor = nullptr;
    platform::Label* RGBlabel = nullptr;
    platform::Label* Nega = nullptr;
    platform::Label* p1 = nullptr;
    std::array<platform::OptionButton*, 3> Option1{};
    platform::CheckBox* Check1 = nullptr;
    platform::CheckBox* Check2 = nullptr;
    platform::Label* startcolor = nullptr;
    platform::Label* endcolor = nullptr;
    platform::Label* Label5 = nullptr; // prompt
    std::array<platform::Swatch*, kPaletteSize> group{};
    std::array<platform::Swatch*, kGradationSize> grad{};
    platform::CommandButton* Command1 = nullptr;
};

// Where the editions differ in the shared handlers.
struct EditionPoints {
    // Label1's Left for thumbnail i: markerBase + markerStep * i pixels.
    std::int16_t markerBase = 32;
    std::int16_t markerStep = 88;
    // FillGradation's last step (the full edition's HTML text); none in the compact edition.
    std::function<void()> afterFill;
};

// SetColorGroup stopped where a power had a negative base.
struct PaletteStopped {};

class PickerWindow : public QObject {
    Q_OBJECT
public:
    PickerWindow(const PickerControls& controls, EditionPoints points, QObject* parent = nullptr);

    const PickerControls& controls() const { return c_; }

    // Window-level state.
    std::int16_t basePlane = 0;
    std::int16_t planeLocked = 0;
    NotationMode notationMode;
    std::optional<std::int16_t> pickTarget;

    // Connects the events both editions handle. The full edition adds Check2's click,
    // the plane's button press and key preview itself.
    void connectSharedHandlers();

    // Handlers.
    void tavrelMouseMove(std::int16_t button, std::int16_t shift, float x, float y);
    void tavrelClick();
    void tavrelMouseDown(std::int16_t button, std::int16_t shift, float x, float y);
    void dumyimageClick(std::int16_t index);
    void hScroll1Change();
    void groupClick(std::int16_t index);
    void gradClick(std::int16_t index);
    void negaClick();
    void startcolorClick();
    void endcolorClick();
    void notationClick(); // Option1, Check1 and Check2 share it
    void command1Click();

    // Procedures.
    void setColorGroup(); // throws PaletteStopped when the negative is a system colour
    QString copyColorCode(RgbTriple parts);
    void fillGradation();

private:
    // The source swatch's colour becomes the last copied colour, in p1 and the clipboard.
    void clipboardLabelUpdate(ColorValue source);

    PickerControls c_;
    EditionPoints points_;
};

} // namespace tavrel::picker
