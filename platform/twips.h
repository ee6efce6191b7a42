// Design positions are twips; the window works in logical pixels at 15 twips each,
// so Qt's own device scaling keeps the layout right on dense screens.
#pragma once

#include <QRect>
#include <QWidget>

#include <cmath>

namespace tavrel::platform {

constexpr double kTwipsPerPixel = 15.0;

inline int px(int twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

// The device pixel that holds a logical position on a screen of the given device pixel ratio.
// A position the platform made from a whole device pixel (native / ratio) can come out a
// rounding error short of it.
inline int devicePixelAt(double logical, double ratio)
{
    return static_cast<int>(std::floor(logical * ratio + 1e-6));
}

inline QRect twipRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// Place a control at its design position and size, in twips relative to its container.
inline void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipRect(left, top, width, height));
}

} // namespace tavrel::platform
