// Prints the colours and texts that the end-to-end tests expect to see, from the colour module.
// Colours are written RRGGBB, red first, as a screen pixel reads.
//
//   e2e_expect_colours palette PICKED NEGATIVE        112 lines, group(0) first ("-" where unset)
//   e2e_expect_colours gradation START END            192 lines, grad(0) first
//   e2e_expect_colours html PATTERN START END TEXT    the HTML text for a base text in UTF-8 whose
//                                                     characters are single code points (no
//                                                     combining marks, modifiers or joiners);
//                                                     TEXT "-" reads it from the standard input
#include "colour/c2rgb.h"
#include "colour/gradation.h"
#include "colour/palette.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

tavrel::ColorValue parseColour(const std::string& hex)
{
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        std::cerr << "not a colour RRGGBB: " << hex << '\n';
        std::exit(2);
    }
    const long v = std::strtol(hex.c_str(), nullptr, 16);
    return tavrel::composeColor(int(v >> 16), int((v >> 8) & 0xFF), int(v & 0xFF));
}

std::string hex(tavrel::ColorValue c)
{
    char out[8];
    std::snprintf(out, sizeof out, "%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return out;
}

std::string readAll(std::istream& in)
{
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// UTF-8 text cut before every byte that starts a code point.
std::vector<std::string> codePoints(const std::string& text)
{
    std::vector<std::string> out;
    for (const char ch : text) {
        if (out.empty() || (static_cast<unsigned char>(ch) & 0xC0) != 0x80)
            out.emplace_back();
        out.back() += ch;
    }
    return out;
}

int usage()
{
    std::cerr << "usage: e2e_expect_colours palette PICKED NEGATIVE | gradation START END"
                 " | html PATTERN START END TEXT\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "palette" && argc == 4) {
        const auto cells = tavrel::paletteColours(parseColour(argv[2]), parseColour(argv[3])).cells;
        for (const auto& cell : cells)
            std::cout << (cell ? hex(*cell) : "-") << '\n';
        return 0;
    }
    if (mode == "gradation" && argc == 4) {
        for (tavrel::ColorValue c : tavrel::gradationColours(parseColour(argv[2]), parseColour(argv[3])))
            std::cout << hex(c) << '\n';
        return 0;
    }
    if (mode == "html" && argc == 6) {
        const int pattern = std::atoi(argv[2]);
        const auto grad = tavrel::gradationColours(parseColour(argv[3]), parseColour(argv[4]));
        const std::string text = std::string(argv[5]) == "-" ? readAll(std::cin) : argv[5];
        const std::vector<std::string> characters = codePoints(text);
        const auto n = static_cast<std::int32_t>(characters.size());
        const tavrel::HtmlColourSteps steps(grad.at(32 * pattern), grad.at(32 * pattern + 31), n);
        tavrel::ColorValue colour = 0;
        for (std::int32_t i = 0; i < n; ++i) {
            if (auto c = steps.colourAt(std::int16_t(pattern), i))
                colour = *c;
            std::cout << tavrel::htmlFontElement(colour, characters[std::size_t(i)]);
        }
        return 0;
    }
    return usage();
}
