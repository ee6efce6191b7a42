#include "html_text.h"

#include "colour/gradation.h"
#include "platform/clipboard.h"

#include <QCoreApplication>
#include <QEvent>

#include <optional>
#include <stdexcept>
#include <string>

namespace tavrel::full {

namespace {

// The tag's number value, rounded half to even into a 16-bit integer; empty reads as 0.
std::int16_t patternNumber(const QString& tag)
{
    bool ok = false;
    const double value = tag.trimmed().toDouble(&ok);
    return ok ? toInt16(value) : 0;
}

} // namespace

HtmlText::HtmlText(const HtmlControls& controls, picker::PickerWindow& picker, QObject* parent)
    : QObject(parent), c_(controls), picker_(picker), window_(controls.Basetxt->window())
{
    window_->installEventFilter(this);
}

bool HtmlText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        if (event->type() == QEvent::Close)
            closed_ = true;
        else if (event->type() == QEvent::Show)
            closed_ = false;
    }
    return QObject::eventFilter(watched, event);
}

void HtmlText::connectHandlers()
{
    for (std::int16_t i = 0; i < 6; ++i)
        connect(c_.Option2[i], &QAbstractButton::clicked, this, [this, i] { option2Click(i); });
    connect(c_.Basetxt, &platform::TextBox::validate, this, &HtmlText::basetxtValidate);
    connect(c_.Bcolor, &platform::DropDownList::clicked, this, &HtmlText::bcolorClick);
    connect(c_.Command2, &QAbstractButton::clicked, this, &HtmlText::command2Click);
}

QString HtmlText::chosenPattern() const
{
    return c_.Option2[0]->tag();
}

void HtmlText::option2Click(std::int16_t index)
{
    c_.Option2[0]->setTag(QString::number(index));
    getCode(index);
}

void HtmlText::fillGradationLastStep()
{
    option2Click(patternNumber(chosenPattern()));
}

void HtmlText::basetxtValidate(bool&)
{
    picker_.fillGradation();
}

void HtmlText::getCode(std::int16_t pattern)
{
    // Everything this run needs later is local, so a nested run started during a yield
    // leaves it alone; the controls are read anew after every yield.
    const QPointer<HtmlText> alive(this);
    const std::int32_t n = c_.Basetxt->characterCount();
    c_.View->setText(c_.Basetxt->text());
    // A pattern without a row finds no swatches; its first and last colour stay unset.
    std::optional<ColorValue> first;
    std::optional<ColorValue> last;
    if (pattern >= 0 && pattern < kGradationRows) {
        first = picker_.controls().grad[kGradationCells * pattern]->backColor();
        last = picker_.controls().grad[kGradationCells * pattern + kGradationCells - 1]->backColor();
    }
    const HtmlColourSteps steps(first, last, n);
    c_.Code_txt->setText(QString());
    ColorValue colour = 0; // unset until the first pass sets it
    for (std::int32_t i = 0; i < n; ++i) {
        c_.View->setSelStart(i);
        c_.View->setSelLength(1);
        QCoreApplication::processEvents();
        if (!alive || !window_ || (closed_ && !window_->isVisible()))
            return; // the window was closed or destroyed: touch nothing of it
        try {
            if (const auto c = steps.colourAt(pattern, i))
                colour = *c;
        } catch (const std::overflow_error&) {
            // a part out of range leaves the previous colour, as a skipped step does
        }
        // Whatever the preview selects now takes the colour, and the element goes after
        // whatever the box holds now, even if a nested run or the user changed them.
        c_.View->setSelColor(colour);
        const std::string element = htmlFontElement(colour, c_.Basetxt->characterAt(i).toStdString());
        c_.Code_txt->appendText(QString::fromStdString(element));
    }
}

void HtmlText::bcolorClick()
{
    static const ColorValue backs[] = {0xFFFFFF, 0x000000, 0x00FFFF, 0x0000FF, 0xFF0000, 0x00FF00};
    const int index = c_.Bcolor->listIndex();
    c_.View->setBackColor(index >= 0 && index < 6 ? backs[index] : 0);
}

void HtmlText::command2Click()
{
    platform::setClipboardText(c_.Code_txt->text());
    picker_.controls().p1->setCaption(QStringLiteral("Html CODE"));
}

void HtmlText::setPreviewBack(std::int16_t flag)
{
    c_.View->setBackColor(flag == 0 ? 0xFFFFFF : 0x000000);
}

} // namespace tavrel::full
