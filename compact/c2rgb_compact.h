// The compact edition's own colour utilities: the negative split and the lifted colour.
// Nothing in either window calls them; they are kept as exact as the rest of the module.
#pragma once

#include "colour/c2rgb.h"

#include <cstdint>
#include <variant>

namespace tavrel::compact {

// A number as the module's dynamically typed values hold it.
using Number = std::variant<std::int16_t, std::int32_t, double>;

// Round half to even into a 32-bit integer; throws std::overflow_error outside the range.
std::int32_t toInt32(double value);

// The parts of the colour's negative: 255 minus each part that splitColor gives,
// so a system colour yields parts between 255 and 511.
RgbTriple splitNegative(ColorValue colour);

// Adds 50 to each part (green and blue taken over 255 and 255 squared, unfloored),
// multiplies by the factor and composes the parts, each clamped to 0..255.
// Throws std::overflow_error when a product leaves the 16-bit range, or when a real
// colour lies beyond the 32-bit range.
ColorValue liftColor(const Number& colour, const Number& factor);

} // namespace tavrel::compact
