// The 112 palette swatches computed from the picked colour and its negative.
#pragma once

#include "c2rgb.h"

#include <array>
#include <optional>

namespace tavrel {

constexpr int kPaletteSize = 112;

// Cell k holds group(k)'s new colour, or nothing where the computation stopped before it.
// The computation runs in the order of the window's procedure; a power with a negative base
// (a system colour in the negative) stops it there, leaving the later cells unset.
struct PaletteColours {
    std::array<std::optional<ColorValue>, kPaletteSize> cells{};
    bool complete = false;
};

PaletteColours paletteColours(ColorValue picked, ColorValue negative);

} // namespace tavrel
