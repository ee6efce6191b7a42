// Design positions are twips; the window works in logical pixels at 15 twips each,
// so Qt's own device scaling keeps the layout right on dense screens.
#pragma once

#include <QRect>
#include <QWidget>

#include <cmath>

namespace tavrel::platform {

constexpr double kTwipsPerPixel = 15.0;

inline int px(int twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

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
