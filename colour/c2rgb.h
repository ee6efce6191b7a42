// The colour module: colour values, their parts and their code texts.
// Pure arithmetic; no Qt here, so both editions and the tests share it as is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tavrel {

// red + 256 * green + 65536 * blue; values with the top bit set are system colours.
using ColorValue = std::int32_t;

struct RgbTriple {
    std::int16_t red = 0;
    std::int16_t green = 0;
    std::int16_t blue = 0;
    friend bool operator==(const RgbTriple&, const RgbTriple&) = default;
};

// Empty until the first notation click; empty reads as 0.
using NotationMode = std::optional<std::int16_t>;

// Round half to even into a 16-bit integer; throws std::overflow_error outside -32768..32767.
std::int16_t toInt16(double value);

// Remainder that keeps the dividend's sign (C++'s % already does; spelled out for clarity).
constexpr std::int64_t remainderKeepingSign(std::int64_t dividend, std::int64_t divisor)
{
    return dividend % divisor;
}

// Compose red + 256 * green + 65536 * blue, each part as given (no clamping).
constexpr ColorValue composeColor(std::int32_t red, std::int32_t green, std::int32_t blue)
{
    return static_cast<ColorValue>(red + 256 * green + 65536 * blue);
}

// The colour with its low 24 bits inverted.
constexpr ColorValue invertColor(ColorValue c) { return c ^ 0xFFFFFF; }

constexpr bool isSystemColor(ColorValue c) { return c < 0; }

RgbTriple splitColor(ColorValue colour);

// The code text of a triple: "RRGGBB", "RR,GG,BB" (mode 1) or "P RR,P GG,P BB" (mode 2)
// with P "&&h" for a label caption and "&h" for the clipboard.
std::string hexColorLabel(RgbTriple parts, NotationMode mode);
std::string hexColorText(RgbTriple parts, NotationMode mode);

// Every code exists twice: with doubled ampersands for a label, and for the clipboard.
struct CodeTextPair {
    std::string labelText;
    std::string clipboardText;
    friend bool operator==(const CodeTextPair&, const CodeTextPair&) = default;
};

// What the notation controls select, read at the moment of a copy.
struct NotationChoice {
    NotationMode mode;      // NotationMode
    bool hashPrefix = false; // Option1(1) selected
    bool ampPrefix = false;  // Option1(2) selected
    bool quotes = false;     // Check2 ticked
};

// The code pair with the prefix ("#" / "&H", mode 0 only) and then the quotes applied.
CodeTextPair codeTextPair(RgbTriple parts, const NotationChoice& choice);

// NotationMode after a notation click: 1 when Check1 is ticked, 2 when also Option1(2) is selected.
std::int16_t notationModeFor(std::int16_t check1Value, std::int16_t option12Value);

} // namespace tavrel
