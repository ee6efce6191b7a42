// The full edition's gradient HTML text: the generator, its preview and their handlers.
#pragma once

#include "picker/picker_window.h"
#include "platform/text_boxes.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>

namespace tavrel::full {

struct HtmlControls {
    platform::Label* Label6 = nullptr;
    platform::TextBox* Basetxt = nullptr;
    platform::RichPreview* View = nullptr;
    platform::DropDownList* Bcolor = nullptr;
    platform::CommandButton* Command2 = nullptr;
    platform::CodeBox* Code_txt = nullptr;
    std::array<platform::OptionButton*, 6> Option2{};
};

class HtmlText : public QObject {
    Q_OBJECT
public:
    HtmlText(const HtmlControls& controls, picker::PickerWindow& picker, QObject* parent = nullptr);

    void connectHandlers();

    // ChosenPattern lives in Option2(0)'s tag.
    QString chosenPattern() const;

    void option2Click(std::int16_t index);
    // Yields to the event loop once per character; whatever runs meanwhile may start a
    // generation of its own, close the window or destroy it.
    void getCode(std::int16_t pattern);
    // FillGradation's last step: rebuild the text for ChosenPattern.
    void fillGradationLastStep();
    void basetxtValidate(bool& cancel);
    void bcolorClick();
    void command2Click();
    void setPreviewBack(std::int16_t flag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HtmlControls c_;
    picker::PickerWindow& picker_;
    QPointer<QWidget> window_;
    bool closed_ = false;
};

} // namespace tavrel::full
