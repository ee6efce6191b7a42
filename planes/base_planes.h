// The three base planes, made by rule: one channel fixed at its top value, the other two
// rising along x and y (the first of red, green, blue along x).
#pragma once

#include <QImage>

namespace tavrel::planes {

// 0 red fixed (green along x, blue along y), 1 green fixed (red, blue), 2 blue fixed (red, green).
// Full edition: 256 x 256, exactly 255, x and y.
QImage fullBasePlane(int index);

// Compact edition: 128 x 128, exactly 255, 2x and 2y.
QImage compactBasePlane(int index);

} // namespace tavrel::planes
