#include "control_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace tavrel::platform {

namespace {

constexpr int kCheckIndicator = 13;
constexpr int kOptionIndicator = 12;
constexpr int kCaptionLeft = 16;

} // namespace

ClassicControlStyle::ClassicControlStyle(QStyle* base) : QProxyStyle(base) {}

int ClassicControlStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return kCheckIndicator;
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return kOptionIndicator;
    case PM_CheckBoxLabelSpacing:
        return kCaptionLeft - kCheckIndicator;
    case PM_RadioButtonLabelSpacing:
        return kCaptionLeft - kOptionIndicator;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize ClassicControlStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                            const QWidget* widget) const
{
    if (type != CT_CheckBox && type != CT_RadioButton)
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    // The indicator, the gap and the caption; no room kept around the caption for the
    // focus frame, which the style clips to the button.
    const bool radio = type == CT_RadioButton;
    const int indicator = radio ? kOptionIndicator : kCheckIndicator;
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const bool caption = button && (!button->text.isEmpty() || !button->icon.isNull());
    const int width = caption ? kCaptionLeft + contents.width() : indicator;
    return QSize(width, std::max(indicator, contents.height()));
}

int ClassicControlStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                   QStyleHintReturn* returnData) const
{
    // Disabled captions are greyed, not engraved: the engraved copy needs a pixel beside and
    // below every caption, which buttons one line high do not have.
    if (hint == SH_EtchDisabledText)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void useClassicControls()
{
    if (qobject_cast<ClassicControlStyle*>(QApplication::style()))
        return;
    // A fresh copy of the style in use, so the application can let go of its own.
    QApplication::setStyle(new ClassicControlStyle(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace tavrel::platform
