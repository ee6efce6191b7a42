/*
 * Blends one colour into another, channel by channel, in six shapes that differ in when each
 * channel moves. gradationColours fills a fixed table of 32 cells per shape, while HtmlColourSteps
 * spreads the same shapes over n characters, taking its positions from htmlRamps. Both subtract
 * position times step from the start channel and round only when composing, so rounding errors do
 * not add up.
 */
#include "gradation.h"

namespace tavrel {

namespace {

constexpr int kChannels = 3;

std::int16_t channel(const RgbTriple& t, int k)
{
    return k == 0 ? t.red : k == 1 ? t.green : t.blue;
}

} // namespace

std::array<ColorValue, kGradationSize> gradationColours(ColorValue start, ColorValue end)
{
    const RgbTriple s = splitColor(start);
    const RgbTriple e = splitColor(end);

    double sPart[kChannels], fine[kChannels], coarse[kChannels];
    for (int k = 0; k < kChannels; ++k) {
        // Split parts lie in -256..255, so the difference is at most 511 in size and the 16-bit
        // cast loses nothing.
        const auto d = static_cast<std::int16_t>(channel(s, k) - channel(e, k));
        sPart[k] = channel(s, k);
        fine[k] = d / 32.0;
        coarse[k] = d / 16.0;
    }

    std::array<ColorValue, kGradationSize> out{};
    for (int i = 0; i < kGradationCells; ++i) {
        // Sixteen coarse steps cover the whole difference: early is done at cell 16, late starts
        // after it, and middle runs from cell 8 to 24. For a channel going from 255 to 0, cell 16
        // holds 0 under early and 255 under late.
        const double early = i < 16 ? i : 16;
        const double late = i > 15 ? i - 16 : 0;
        double middle = i > 7 ? i - 8 : 0;
        if (i > 24)
            middle = 16;

        const auto whole = [&](int k) { return sPart[k] - i * fine[k]; };
        const auto byCoarse = [&](int k, double ramp) { return sPart[k] - ramp * coarse[k]; };
        const auto put = [&](int row, double r, double g, double b) {
            out[kGradationCells * row + i] = composeColor(toInt16(r), toInt16(g), toInt16(b));
        };

        put(0, whole(0), whole(1), whole(2));
        put(1, byCoarse(0, early), byCoarse(1, late), whole(2));
        put(2, byCoarse(0, early), whole(1), byCoarse(2, late));
        put(3, whole(0), byCoarse(1, early), byCoarse(2, late));
        put(4, byCoarse(0, late), whole(1), byCoarse(2, early));
        put(5, byCoarse(0, late), byCoarse(1, middle), byCoarse(2, early));
    }
    return out;
}

HtmlRamps htmlRamps(std::int32_t i, std::int32_t n)
{
    const double half = n / 2.0;
    const double quarter = n / 4.0;
    const double threeQuarters = 3.0 * n / 4.0;

    HtmlRamps r;
    r.early = i < half ? i : half;
    r.late = i < half ? 0.0 : i - half;
    r.middle = i < quarter ? 0.0 : i - quarter;
    // The ramp reaches half exactly at three quarters, so the cap causes no jump. With n = 10, i =
    // 7 gives 4.5 and i = 8 is held at 5.
    if (i > threeQuarters)
        r.middle = half;
    return r;
}

HtmlColourSteps::HtmlColourSteps(std::optional<ColorValue> first, std::optional<ColorValue> last,
                                 std::int32_t n)
    : first_(splitColor(first.value_or(0))), n_(n)
{
    const RgbTriple l = splitColor(last.value_or(0));
    // With no characters the divisions have nothing to divide by; the steps stay 0.
    if (n == 0)
        return;
    for (int k = 0; k < kChannels; ++k) {
        const auto d = static_cast<std::int16_t>(channel(first_, k) - channel(l, k));
        fine_[k] = static_cast<double>(d) / n;
        coarse_[k] = static_cast<double>(static_cast<std::int16_t>(2 * d)) / n;
    }
}

std::optional<ColorValue> HtmlColourSteps::colourAt(std::int16_t pattern, std::int32_t i) const
{
    if (pattern < 0 || pattern > 5)
        return std::nullopt;

    const HtmlRamps ramp = htmlRamps(i, n_);
    const auto whole = [&](int k) { return channel(first_, k) - i * fine_[k]; };
    const auto byCoarse = [&](int k, double r) { return channel(first_, k) - r * coarse_[k]; };

    double red = 0, green = 0, blue = 0;
    // Each case pairs channels with ramps as the same-numbered row in gradationColours does, so
    // change both together. With n = 10, F 200 and L 100 in every channel, pattern 1 at i = 7
    // gives red 100, green 160 and blue 130.
    switch (pattern) {
    case 0: red = whole(0); green = whole(1); blue = whole(2); break;
    case 1: red = byCoarse(0, ramp.early); green = byCoarse(1, ramp.late); blue = whole(2); break;
    case 2: red = byCoarse(0, ramp.early); green = whole(1); blue = byCoarse(2, ramp.late); break;
    case 3: red = whole(0); green = byCoarse(1, ramp.early); blue = byCoarse(2, ramp.late); break;
    case 4: red = byCoarse(0, ramp.late); green = whole(1); blue = byCoarse(2, ramp.early); break;
    case 5: red = byCoarse(0, ramp.late); green = byCoarse(1, ramp.middle); blue = byCoarse(2, ramp.early); break;
    }
    return composeColor(toInt16(red), toInt16(green), toInt16(blue));
}

std::string htmlFontElement(ColorValue colour, const std::string& character)
{
    // Mode 0 adds no pair prefix, so the label form brings no doubled ampersands into the
    // attribute.
    const std::string digits = hexColorLabel(splitColor(colour), std::int16_t{0});
    return "<FONT COLOR=\"#" + digits + "\">" + character + "</FONT>";
}

} // namespace tavrel
