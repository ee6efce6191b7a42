#include "compact/c2rgb_compact.h"

#include <cmath>
#include <stdexcept>
#include <type_traits>

namespace tavrel::compact {

std::int32_t toInt32(double value)
{
    if (!std::isfinite(value))
        throw std::overflow_error("toInt32: not a finite number");
    double lower = std::floor(value);
    double rounded = lower;
    const double frac = value - lower;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(lower, 2.0) != 0.0))
        rounded = lower + 1.0;
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
        throw std::overflow_error("toInt32: out of 32-bit range");
    return static_cast<std::int32_t>(rounded);
}

RgbTriple splitNegative(ColorValue colour)
{
    const std::int64_t v = remainderKeepingSign(colour, 16777216);
    const double red = 255.0 - static_cast<double>(remainderKeepingSign(v, 256));
    const double green =
        255.0 - std::floor(static_cast<double>(remainderKeepingSign(v, 65536)) / 256.0);
    const double blue = 255.0 - std::floor(static_cast<double>(v) / std::pow(256.0, 2));
    return RgbTriple{toInt16(red), toInt16(green), toInt16(blue)};
}

namespace {

// The remainder is taken on whole numbers; a real is rounded first, as the module's
// arithmetic always does before a remainder.
std::int64_t wholeValue(const Number& n)
{
    return std::visit(
        [](auto v) -> std::int64_t {
            if constexpr (std::is_same_v<decltype(v), double>)
                return toInt32(v);
            else
                return v;
        },
        n);
}

double realValue(const Number& n)
{
    return std::visit([](auto v) { return static_cast<double>(v); }, n);
}

std::int32_t clampPart(std::int16_t part)
{
    if (part > 255)
        return 255;
    if (part < 0)
        return 0;
    return part;
}

} // namespace

ColorValue liftColor(const Number& colour, const Number& factor)
{
    const std::int64_t c = remainderKeepingSign(wholeValue(colour), 16777216);
    const std::int64_t square256 = static_cast<std::int64_t>(std::pow(256.0, 2));
    const std::int16_t a = toInt16(static_cast<double>(remainderKeepingSign(c, 256)) + 50.0);
    const std::int16_t b =
        toInt16(static_cast<double>(remainderKeepingSign(c, square256)) / 255.0 + 50.0);
    const std::int16_t d = toInt16(static_cast<double>(c) / std::pow(255.0, 2) + 50.0);

    // Products of parts up to 308 with any 32-bit whole factor are exact in a double,
    // so one form serves whole and real factors alike. Blue is converted first: its
    // overflow is the one that reaches the caller.
    const double f = realValue(factor);
    const std::int16_t blue = toInt16(d * f);
    const std::int16_t green = toInt16(b * f);
    const std::int16_t red = toInt16(a * f);

    return composeColor(clampPart(red), clampPart(green), clampPart(blue));
}

} // namespace tavrel::compact
