#include "html_text.h"

#include "colour/gradation.h"
#include "platform/clipboard.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include <cmath>
#include <vector>

namespace tavrel::full {

namespace {

// A character of the base text is what the user sees as one: a grapheme cluster.
struct Grapheme {
    int start;
    int length;
};

std::vector<Grapheme> graphemesOf(const QString& text)
{
    std::vector<Grapheme> out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int start = 0;
    while (start < text.size()) {
        finder.setPosition(start);
        int end = finder.toNextBoundary();
        if (end <= start)
            end = int(text.size());
        out.push_back({start, end - start});
        start = end;
    }
    return out;
}

// Round half to even into a 16-bit integer, as the tag's number value is read.
std::int16_t patternNumber(const QString& tag)
{
    bool ok = false;
    const double value = tag.trimmed().toDouble(&ok);
    return ok ? toInt16(value) : 0;
}

} // namespace

HtmlText::HtmlText(const HtmlControls& controls, picker::PickerWindow& picker, QObject* parent)
    : QObject(parent), c_(controls), picker_(picker)
{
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
    QPointer<QObject> alive(this);
    const QString base = c_.Basetxt->text();
    const std::vector<Grapheme> characters = graphemesOf(base);
    const auto n = std::int32_t(characters.size());
    c_.View->setText(base);
    std::optional<ColorValue> first;
    std::optional<ColorValue> last;
    if (pattern >= 0 && pattern <= 5) {
        first = picker_.controls().grad[32 * pattern]->backColor();
        last = picker_.controls().grad[32 * pattern + 31]->backColor();
    }
    const HtmlColourSteps steps(first, last, n);
    c_.Code_txt->setText(QString());
    ColorValue colour = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        c_.View->setSelStart(characters[i].start);
        c_.View->setSelLength(characters[i].length);
        QCoreApplication::processEvents();
        if (!alive)
            return;
        if (const auto c = steps.colourAt(pattern, i))
            colour = *c;
        c_.View->setSelColor(colour);
        const QString now = c_.Basetxt->text();
        const std::vector<Grapheme> current = graphemesOf(now);
        QString character;
        if (i < std::int32_t(current.size()))
            character = now.mid(current[i].start, current[i].length);
        const std::string element = htmlFontElement(colour, character.toStdString());
        c_.Code_txt->setText(c_.Code_txt->text() + QString::fromStdString(element));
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
