// The six gradation rows between a start and an end colour, and the HTML text's colour steps.
#pragma once

#include "c2rgb.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tavrel {

constexpr int kGradationCells = 32;
constexpr int kGradationRows = 6;
constexpr int kGradationSize = kGradationCells * kGradationRows;

// grad(32 * row + cell), row 0 first.
std::array<ColorValue, kGradationSize> gradationColours(ColorValue start, ColorValue end);

// Ramps of the HTML text over n characters (real-valued n/2, n/4, 3n/4).
struct HtmlRamps {
    double early = 0;
    double late = 0;
    double middle = 0;
};
HtmlRamps htmlRamps(std::int32_t i, std::int32_t n);

// The colours of the HTML text's characters: from the first swatch F of a pattern's row
// towards its last swatch L, over n characters, in the pattern's shape.
class HtmlColourSteps {
public:
    // first, last: the row's first and last swatch; nothing (the pattern has no row)
    // counts as 0 in every channel. With n = 0 there is nothing to divide by and the steps stay 0.
    HtmlColourSteps(std::optional<ColorValue> first, std::optional<ColorValue> last, std::int32_t n);
    // The colour of character i for the pattern, or nothing when no pattern row matches
    // (the caller then keeps its previous colour). For i in 0..n-1 every part stays between
    // F and L; toInt16 throws only for positions far outside that.
    std::optional<ColorValue> colourAt(std::int16_t pattern, std::int32_t i) const;

private:
    RgbTriple first_;
    std::int32_t n_;
    double fine_[3] = {0, 0, 0};
    double coarse_[3] = {0, 0, 0};
};

// "<FONT COLOR="#RRGGBB">" character "</FONT>", the character unescaped (UTF-8).
std::string htmlFontElement(ColorValue colour, const std::string& character);

} // namespace tavrel
