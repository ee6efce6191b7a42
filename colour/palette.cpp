/*
 * Derives seven rows of sixteen swatches from a picked colour and its negative. The first pass
 * bends the picked channels with a rising exponent, together and one at a time; the second bends
 * the negative and also walks from picked to negative in even steps. Cells are written as they are
 * computed, so a stop midway keeps the finished ones.
 */
#include "palette.h"

#include <cmath>

namespace tavrel {

namespace {

// A negative base under a non-whole exponent has no real power; the computation stops there.
struct NoRealPower {};

double power(double base, double exponent)
{
    // Without this check std::pow would return NaN, and toInt16 would throw an overflow_error that
    // paletteColours does not catch.
    if (base < 0.0 && std::trunc(exponent) != exponent)
        throw NoRealPower{};
    return std::pow(base, exponent);
}

ColorValue colourOf(double red, double green, double blue)
{
    return composeColor(toInt16(red), toInt16(green), toInt16(blue));
}

} // namespace

PaletteColours paletteColours(ColorValue picked, ColorValue negative)
{
    PaletteColours out;
    auto& cell = out.cells;

    try {
        const RgbTriple c = splitColor(picked);
        const double rr = c.red / 255.0;
        const double rg = c.green / 255.0;
        const double rb = c.blue / 255.0;

        for (int i = 0; i < 16; ++i) {
            // Exponents run from 0.2 to 2.075; those below 1 brighten a channel and those above 1
            // darken it. A part of 128 gives 222 at i = 0 and 61 at i = 15, while 0 and 255 stay
            // put.
            const double e = i / 8.0 + 0.2;
            const double red = 255.0 * power(rr, e);
            const double green = 255.0 * power(rg, e);
            const double blue = 255.0 * power(rb, e);
            const std::int16_t r = toInt16(red);
            const std::int16_t g = toInt16(green);
            const std::int16_t b = toInt16(blue);
            cell[i] = composeColor(r, g, b);
            cell[32 + i] = composeColor(c.red, c.green, b);
            cell[48 + i] = composeColor(c.red, g, c.blue);
            cell[64 + i] = composeColor(r, c.green, c.blue);
        }

        const RgbTriple n = splitColor(negative);
        const double nr = n.red / 255.0;
        const double ng = n.green / 255.0;
        const double nb = n.blue / 255.0;

        // Differences on 16-bit integers, quotients in double.
        const auto diff = [](std::int16_t a, std::int16_t b) {
            return static_cast<double>(static_cast<std::int16_t>(a - b));
        };
        const double step15R = diff(c.red, n.red) / 15;
        const double step15G = diff(c.green, n.green) / 15;
        const double step15B = diff(c.blue, n.blue) / 15;
        const double step5R = diff(c.red, n.red) / 5;
        const double step5G = diff(c.green, n.green) / 5;
        const double step5B = diff(c.blue, n.blue) / 5;

        // Empty at the start of the call; each keeps its last setting across passes.
        double phaseR = 0, phaseG = 0, phaseB = 0;

        for (int i = 0; i < 16; ++i) {
            const double e = i / 8.0 + 0.3;
            // These exponents are never whole, so a part below zero stops the pass at i = 0, with
            // cells 0..15 and 32..79 already set.
            const double red = 255.0 * power(nr, e);
            const double green = 255.0 * power(ng, e);
            const double blue = 255.0 * power(nb, e);
            // Red covers its full difference by i = 5, green by i = 10 and blue by i = 15. At i =
            // 6 and i = 11 no phase changes, so those cells repeat the one before.
            if (i < 6)
                phaseR = i * step5R;
            if (i > 6 && i < 11)
                phaseG = (i - 5) * step5G;
            if (i > 11 && i < 16)
                phaseB = (i - 10) * step5B;
            cell[16 + i] = colourOf(red, green, blue);
            cell[80 + i] = colourOf(c.red - i * step15R, c.green - i * step15G, c.blue - i * step15B);
            cell[96 + i] = colourOf(c.red - phaseR, c.green - phaseG, c.blue - phaseB);
        }
        out.complete = true;
    } catch (const NoRealPower&) {
        out.complete = false;
    }
    return out;
}

} // namespace tavrel
