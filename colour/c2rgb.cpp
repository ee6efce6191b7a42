/*
 * Splits a colour number into its three parts and writes those parts as code texts. splitColor
 * yields 16-bit parts through toInt16, hexColor joins them in one of three notations, and
 * codeTextPair builds the label and clipboard forms side by side before adding prefix and quotes.
 * No state is kept between calls.
 */
#include "c2rgb.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace tavrel {

std::int16_t toInt16(double value)
{
    // NaN would slip through both range comparisons below, since each is false for it, and reach
    // the cast.
    if (!std::isfinite(value))
        throw std::overflow_error("toInt16: not a finite number");
    // Explicit half-to-even, so the result never depends on the current rounding mode.
    double lower = std::floor(value);
    double frac = value - lower;
    double rounded = lower;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(lower, 2.0) != 0.0))
        rounded = lower + 1.0;
    // The check follows the rounding, so 32767.5 becomes 32768 and throws, while -32768.5 becomes
    // -32768 and passes.
    if (rounded < -32768.0 || rounded > 32767.0)
        throw std::overflow_error("toInt16: out of 16-bit range");
    return static_cast<std::int16_t>(rounded);
}

RgbTriple splitColor(ColorValue colour)
{
    // Remainders keep the sign, so a system colour (top bit set) gives parts in -256..0.
    const std::int64_t v = remainderKeepingSign(colour, 16777216);
    const double red = static_cast<double>(remainderKeepingSign(v, 256));
    const double green = std::floor(static_cast<double>(remainderKeepingSign(v, 65536)) / 256.0);
    const double blue = std::floor(static_cast<double>(v) / std::pow(256.0, 2));
    return RgbTriple{toInt16(red), toInt16(green), toInt16(blue)};
}

namespace {

std::string hexPair(std::int16_t part)
{
    char buf[3];
    // The mask keeps the low byte, so negative parts still give two digits: -251 prints as 05 and
    // -256 as 00.
    std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned>(part) & 0xFFu);
    return buf;
}

std::string hexColor(RgbTriple parts, NotationMode mode, const char* pairPrefix)
{
    const std::string r = hexPair(parts.red);
    const std::string g = hexPair(parts.green);
    const std::string b = hexPair(parts.blue);
    const std::int16_t m = mode.value_or(0);
    if (m == 1)
        return r + "," + g + "," + b;
    if (m == 2) {
        const std::string p = pairPrefix;
        return p + r + "," + p + g + "," + p + b;
    }
    return r + g + b;
}

} // namespace

std::string hexColorLabel(RgbTriple parts, NotationMode mode)
{
    return hexColor(parts, mode, "&&h");
}

std::string hexColorText(RgbTriple parts, NotationMode mode)
{
    return hexColor(parts, mode, "&h");
}

CodeTextPair codeTextPair(RgbTriple parts, const NotationChoice& choice)
{
    const bool modeZero = choice.mode.value_or(0) == 0;
    std::string label = hexColorLabel(parts, choice.mode);
    std::string clip = hexColorText(parts, choice.mode);

    // Prefix first, then the quotes, so the quotes enclose the prefix.
    if (choice.hashPrefix && modeZero)
        label = "#" + label;
    // The prefixes are applied in turn, not as alternatives: with both flags set the label starts
    // with &&H#.
    if (choice.ampPrefix && modeZero)
        label = "&&H" + label;
    if (choice.quotes)
        label = "\"" + label + "\"";
    if (choice.hashPrefix && modeZero)
        clip = "#" + clip;
    if (choice.ampPrefix && modeZero)
        clip = "&H" + clip;
    if (choice.quotes)
        clip = "\"" + clip + "\"";
    return CodeTextPair{label, clip};
}

std::int16_t notationModeFor(std::int16_t check1Value, std::int16_t option12Value)
{
    std::int16_t mode = check1Value != 0 ? 1 : 0;
    // The AND is bitwise and needs a shared bit: 1 and -1 give mode 2, while 1 and 2 leave mode 1.
    if (static_cast<std::int16_t>(check1Value & option12Value) != 0)
        mode = 2;
    return mode;
}

} // namespace tavrel
