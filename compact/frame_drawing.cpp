/*
 * Paints bevels on a form, along its own edges or around a control. Each drawing function reads
 * its measurements in twips, saves the pen, sets a width of 1, blends four bands into the
 * backdrop, draws four edge lines over them and puts the pen back. The form border and the raised
 * frame work in range-checked whole twips, while the sunken frame keeps fractions until box
 * narrows them to float. The order of the modes matters, because bands cross at the corners.
 */
#include "compact/frame_drawing.h"

#include "compact/c2rgb_compact.h"

#include <cstdint>

namespace tavrel::compact {

using platform::DrawingForm;
namespace drawmode = platform::drawmode;

namespace {

constexpr ColorValue grey(std::int32_t level) { return composeColor(level, level, level); }

// The border and the raised frame compute in 32-bit integers; a result outside that
// range is an overflow like any other conversion.
std::int32_t int32(std::int64_t value) { return toInt32(static_cast<double>(value)); }

// Every corner reaches the box as a single-precision real.
void box(DrawingForm& form, double x1, double y1, double x2, double y2, ColorValue colour)
{
    form.fillBox(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                 static_cast<float>(y2), colour);
}

struct SavedPen {
    std::int16_t drawWidth;
    std::int16_t drawMode;
};

SavedPen savePen(const DrawingForm& form)
{
    const std::int16_t width = form.drawWidth();
    const std::int16_t mode = form.drawMode();
    return {width, mode};
}

void restorePen(DrawingForm& form, SavedPen saved)
{
    form.setDrawWidth(saved.drawWidth);
    form.setDrawMode(saved.drawMode);
}

} // namespace

void drawFormBorder(DrawingForm& form)
{
    const std::int64_t W = toInt32(form.width());
    const std::int64_t H = toInt32(form.height());
    const std::int64_t p = toInt32(form.twipsPerPixelX());
    const SavedPen saved = savePen(form);
    form.setDrawWidth(1);
    // The product is formed in 64 bits and only then checked by int32. At 15 twips a pixel, b is
    // 30: a band two pixels deep.
    const std::int64_t b = int32(2 * p);

    // MergePen ORs the grey into the backdrop, so 192 becomes 192 | 150 = 214. Where the top and
    // left bands cross, the second OR with the same grey changes nothing.
    form.setDrawMode(drawmode::MergePen);
    ColorValue colour = grey(150);
    box(form, 0, 0, W, int32(b), colour);
    box(form, 0, 0, int32(b), H, colour);

    // MaskPen ANDs, so 192 becomes 192 & 100 = 64. Running it second keeps the crossings with the
    // light bands dark: (192 | 150) & 100 is 68, while the reverse order would leave 214.
    form.setDrawMode(drawmode::MaskPen);
    colour = grey(100);
    box(form, 0, H, W, int32(H - b), colour);
    box(form, int32(W - b), 0, W, H, colour);

    // Black and White ignore the colour argument, so the last grey is simply passed along. A box
    // with two equal coordinates is a line.
    form.setDrawMode(drawmode::Black);
    box(form, 0, H, W, H, colour);
    box(form, W, 0, W, H, colour);
    form.setDrawMode(drawmode::White);
    box(form, 0, 0, W, 0, colour);
    box(form, 0, 0, 0, H, colour);

    restorePen(form, saved);
}

void drawRaisedFrame(const QObject& control, DrawingForm& form)
{
    // Read before the pen is touched, so the exception for a missing property leaves DrawWidth and
    // DrawMode as they were.
    const platform::ControlBounds bounds = platform::readControlBounds(control);
    const std::int64_t L = toInt32(bounds.left);
    const std::int64_t T = toInt32(bounds.top);
    const std::int64_t R = toInt32(bounds.width + static_cast<double>(L));
    const std::int64_t B = toInt32(bounds.height + static_cast<double>(T));
    const std::int64_t p = toInt32(form.twipsPerPixelX());
    const SavedPen saved = savePen(form);
    form.setDrawWidth(1);
    // The band depth must also fit 16 bits: a pixel of 15 twips gives 30, but one of 16384 would
    // give 32768 and overflow.
    const std::int64_t a = toInt16(static_cast<double>(int32(2 * p)));

    form.setDrawMode(drawmode::MaskPen);
    ColorValue colour = grey(100);
    box(form, int32(L - a), B, int32(R + a), int32(B - a), colour);
    box(form, int32(R + a), int32(T - a), R, B, colour);

    // Light follows dark here, so the crossing of the top and right bands ends light: (192 & 100)
    // | 180 is 244.
    form.setDrawMode(drawmode::MergePen);
    colour = grey(180);
    box(form, int32(L - a), T, int32(R + a), int32(T - a), colour);
    box(form, L, int32(T - a), int32(L - a), B, colour);

    form.setDrawMode(drawmode::Black);
    box(form, L, B, R, B, colour);
    box(form, int32(R + p), T, R, B, colour);
    form.setDrawMode(drawmode::White);
    box(form, L, T, R, T, colour);
    box(form, L, T, L, B, colour);

    restorePen(form, saved);
}

void drawSunkenFrame(const QObject& control, DrawingForm& form)
{
    const platform::ControlBounds bounds = platform::readControlBounds(control);
    const double L = bounds.left;
    const double T = bounds.top;
    const double R = bounds.width + L;
    const double B = bounds.height + T;
    const double p = form.twipsPerPixelX();
    const SavedPen saved = savePen(form);
    form.setDrawWidth(1);
    // Nothing is rounded to whole twips here: 14.4 twips a pixel gives 28.8, where the raised
    // frame would get 28.
    const double d = 2 * p;

    form.setDrawMode(drawmode::MergePen);
    ColorValue colour = grey(100);
    box(form, L - d, B, R + d, B - d, colour);
    box(form, R + d, T - d, R, B + d, colour);

    form.setDrawMode(drawmode::MaskPen);
    colour = grey(180);
    box(form, L - d, T, R + d, T - d, colour);
    box(form, L + d, T - d, L - d, B, colour);

    form.setDrawMode(drawmode::White);
    box(form, L, B, R, B, colour);
    box(form, R + p, T, R, B, colour);
    form.setDrawMode(drawmode::Black);
    box(form, L, T, R, T, colour);
    box(form, L, T, L, B, colour);

    restorePen(form, saved);
}

} // namespace tavrel::compact
