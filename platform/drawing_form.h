// A form as the compact module's frame utilities draw on it: outer size in twips,
// the pen settings DrawWidth and DrawMode, and filled boxes onto a persistent image.
#pragma once

#include "colour/c2rgb.h"

#include <QImage>
#include <QSize>

#include <cstdint>

class QObject;

namespace tavrel::platform {

// DrawMode values: the Windows GDI foreground mix modes, by their numbers (1 to 16).
namespace drawmode {
inline constexpr std::int16_t Black = 1;
inline constexpr std::int16_t XorPen = 7;
inline constexpr std::int16_t MaskPen = 9;
inline constexpr std::int16_t CopyPen = 13;
inline constexpr std::int16_t MergePen = 15;
inline constexpr std::int16_t White = 16;
} // namespace drawmode

// The image is the form's client area in pixels; its coordinates are twips from the
// client area's top left corner, at the screen's twips per pixel in both directions.
//
// A filled box covers every pixel that contains a point of the box, both corners'
// rows and columns included: the pixel of twip x is floor(x / twipsPerPixel). So a box
// with two equal corners still draws one pixel, and a box from x to x + 2 pixels'
// worth of twips covers three columns. A DrawWidth above 1 widens the box by
// DrawWidth - 1 pixels, split around it as a centred pen would.
class DrawingForm {
public:
    // Starts with DrawWidth 1, DrawMode 13 (copy pen) and every pixel in backColour.
    // The outer size starts as the client size in twips; set a larger one to stand for
    // the window's frame.
    DrawingForm(QSize clientPixels, ColorValue backColour, double twipsPerPixel = 15.0);

    double width() const { return outerWidth_; }
    double height() const { return outerHeight_; }
    void setOuterSize(double widthTwips, double heightTwips);

    std::int16_t drawWidth() const { return drawWidth_; }
    // Throws std::invalid_argument below 1.
    void setDrawWidth(std::int16_t pixels);
    std::int16_t drawMode() const { return drawMode_; }
    // Throws std::invalid_argument outside 1..16.
    void setDrawMode(std::int16_t mode);

    // Fills the box between two corners, in either order, with the colour under the
    // current DrawMode and DrawWidth. Throws std::invalid_argument for a system colour,
    // which this form does not resolve.
    void fillBox(float x1, float y1, float x2, float y2, ColorValue colour);

    // The screen's horizontal twips per pixel.
    double twipsPerPixelX() const { return twipsPerPixel_; }

    const QImage& image() const { return image_; }
    // The pixel's colour as red + 256 * green + 65536 * blue.
    ColorValue pixel(int x, int y) const;

private:
    QImage image_;
    double twipsPerPixel_;
    double outerWidth_;
    double outerHeight_;
    std::int16_t drawWidth_ = 1;
    std::int16_t drawMode_ = drawmode::CopyPen;
};

// A control's bounds in twips, read by the property names "Left", "Top", "Width" and
// "Height" (static or dynamic Qt properties), in that order.
struct ControlBounds {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Throws std::invalid_argument when one of the four is missing or holds no number.
ControlBounds readControlBounds(const QObject& control);

} // namespace tavrel::platform
