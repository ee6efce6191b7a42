// The program's own pointer pictures and window icon, drawn in code.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

namespace tavrel::platform {

constexpr int kCursorSize = 32;

// Thin black cross-hair with a white outline around a 3 x 3 hole; hot spot (14, 17),
// the hole's lower left pixel.
QImage crossHairPicture();
QCursor crossHairCursor();

// White hand with a raised index finger; hot spot (12, 1), the finger's tip.
QImage handPicture();
QCursor handCursor();

QImage iconPicture();
QIcon windowIcon();

} // namespace tavrel::platform
