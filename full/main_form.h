// The full edition's window: its layout, its own handlers and its start-up.
#pragma once

#include "full/html_text.h"
#include "picker/picker_window.h"
#include "platform/form.h"
#include "platform/text_boxes.h"

#include <array>
#include <memory>

namespace tavrel::full {

class MainForm : public platform::Form {
    Q_OBJECT
public:
    explicit MainForm(QWidget* parent = nullptr);
    ~MainForm() override;

    // The window's start-up; run once, before the window is shown.
    void load();

    picker::PickerWindow& picker() { return *picker_; }
    HtmlText& html() { return *html_; }
    const picker::PickerControls& controls() const { return c_; }

    // The full edition's own controls.
    platform::Label* Label3 = nullptr;
    platform::Label* Label4 = nullptr;
    platform::Label* Label6 = nullptr;
    platform::Frame* FrameOption = nullptr;
    platform::Frame* Frame1 = nullptr;
    std::array<platform::Frame*, 5> Frame2{}; // elements 0 and 4 only
    platform::Frame* Frame3 = nullptr;        // Frame3(0)
    platform::Frame* Frame4 = nullptr;
    std::array<platform::Line*, 4> Line1{};
    HtmlControls htmlControls;

    // The window's key handler: Esc minimises; the key still reaches the focused control.
    void keyPress(std::int16_t& keyAscii);

private:
    void buildLayout();
    void connectHandlers();

    picker::PickerControls c_;
    std::unique_ptr<picker::PickerWindow> picker_;
    std::unique_ptr<HtmlText> html_;
};

} // namespace tavrel::full
