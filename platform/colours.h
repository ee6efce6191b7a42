// ColorValue is what a control holds; only painting turns it into a QColor.
#pragma once

#include "colour/c2rgb.h"

#include <QColor>
#include <QPalette>

namespace tavrel::platform {

// The system colours the windows use.
constexpr ColorValue kButtonFace = static_cast<ColorValue>(0x8000000F);
constexpr ColorValue kWindowBackground = static_cast<ColorValue>(0x80000005);
constexpr ColorValue kWindowText = static_cast<ColorValue>(0x80000008);
constexpr ColorValue kWhite = 0xFFFFFF;
constexpr ColorValue kBlack = 0;

enum class ColourRole { Back, Fore };

// A proper colour is painted as its exact bytes; a system colour through the palette.
// A top-bit value that names no known system colour falls back to the palette's text
// (fore) or window (back) colour.
QColor toQColor(ColorValue value, const QPalette& palette, ColourRole role);

// The ColorValue of an opaque QColor (red + 256 green + 65536 blue).
ColorValue fromQColor(const QColor& colour);
ColorValue fromRgb(QRgb rgb);

} // namespace tavrel::platform
