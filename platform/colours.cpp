/*
 * Converts between the packed colour numbers that controls hold and Qt's colours, looking system
 * colours up in the given palette.
 */
#include "colours.h"

namespace tavrel::platform {

QColor toQColor(ColorValue value, const QPalette& palette, ColourRole role)
{
    // Red is the low byte and blue the third, the reverse of QRgb: 0x0000FF gives pure red.
    if (!isSystemColor(value))
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    switch (value) {
    case kButtonFace:
        return palette.color(QPalette::Button);
    case kWindowBackground:
        return palette.color(QPalette::Base);
    case kWindowText:
        return palette.color(QPalette::Text);
    default:
        return role == ColourRole::Fore ? palette.color(QPalette::Text) : palette.color(QPalette::Window);
    }
}

ColorValue fromRgb(QRgb rgb)
{
    return composeColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

ColorValue fromQColor(const QColor& colour)
{
    return fromRgb(colour.rgb());
}

} // namespace tavrel::platform
