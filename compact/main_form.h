// The compact edition's window: the smaller layout, its start-up, and the points where it
// runs the shared picker logic differently (marker place, no HTML step, fewer events).
#pragma once

#include "picker/picker_window.h"
#include "platform/form.h"

#include <array>
#include <memory>

namespace tavrel::compact {

class MainForm : public platform::Form {
    Q_OBJECT
public:
    explicit MainForm(QWidget* parent = nullptr);
    ~MainForm() override;

    // The window's start-up; run once, before the window is shown.
    void load();

    picker::PickerWindow& picker() { return *picker_; }
    const picker::PickerControls& controls() const { return c_; }

    // The compact edition's own controls.
    platform::Label* Label3 = nullptr;
    platform::Label* Label4 = nullptr;
    platform::Frame* FrameOption = nullptr;
    platform::Frame* Frame1 = nullptr;
    std::array<platform::Frame*, 5> Frame2{}; // elements 0 and 4 only
    platform::Frame* Frame3 = nullptr;        // Frame3(0)
    std::array<platform::Line*, 4> Line1{};

private:
    void buildLayout();

    picker::PickerControls c_;
    std::unique_ptr<picker::PickerWindow> picker_;
};

} // namespace tavrel::compact
