#include "platform/drawing_form.h"

#include <QObject>
#include <QPainter>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace tavrel::platform {

namespace {

// Red sits in the lowest byte of a ColorValue, while QRgb keeps it above green and blue: 0x336699
// gives red 0x99, green 0x66 and blue 0x33.
QRgb toRgb(ColorValue colour)
{
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Qt's raster operations act bit by bit on the RGB channels, exactly as the GDI mix
// modes do. Mode 11 (no-op) draws nothing.
std::optional<QPainter::CompositionMode> compositionFor(std::int16_t mode)
{
    using P = QPainter;
    static const std::array<std::optional<P::CompositionMode>, 16> modes = {
        P::RasterOp_ClearDestination,          // 1 black
        P::RasterOp_NotSourceAndNotDestination, // 2 not merge pen
        P::RasterOp_NotSourceAndDestination,    // 3 mask not pen
        P::RasterOp_NotSource,                  // 4 not copy pen
        P::RasterOp_SourceAndNotDestination,    // 5 mask pen not
        P::RasterOp_NotDestination,             // 6 invert
        P::RasterOp_SourceXorDestination,       // 7 xor pen
        P::RasterOp_NotSourceOrNotDestination,  // 8 not mask pen
        P::RasterOp_SourceAndDestination,       // 9 mask pen
        P::RasterOp_NotSourceXorDestination,    // 10 not xor pen
        std::nullopt,                           // 11 nop
        P::RasterOp_NotSourceOrDestination,     // 12 merge not pen
        P::CompositionMode_Source,              // 13 copy pen
        P::RasterOp_SourceOrNotDestination,     // 14 merge pen not
        P::RasterOp_SourceOrDestination,        // 15 merge pen
        P::RasterOp_SetDestination,             // 16 white
    };
    // Modes count from 1 and the array from 0, so mode 13 reads entry 12; setDrawMode keeps the
    // index within the sixteen entries.
    return modes.at(static_cast<std::size_t>(mode - 1));
}

// The pixel index of a twip coordinate. Kept as a real number: far-off coordinates
// would overflow an int, and clamping before the pen widens the box would pull a box
// that lies outside the image onto its edge.
double pixelIndex(double twips, double twipsPerPixel)
{
    if (std::isnan(twips))
        throw std::invalid_argument("fillBox: a corner is not a number");
    return std::floor(twips / twipsPerPixel);
}

// A pixel range, widened, clipped to 0..size-1 (nothing when it misses).
std::optional<std::pair<int, int>> clipped(double first, double last, int size)
{
    if (last < 0 || first >= size)
        return std::nullopt;
    return std::pair{static_cast<int>(std::max(first, 0.0)), static_cast<int>(std::min(last, size - 1.0))};
}

} // namespace

DrawingForm::DrawingForm(QSize clientPixels, ColorValue backColour, double twipsPerPixel)
    : image_(clientPixels, QImage::Format_RGB32),
      twipsPerPixel_(twipsPerPixel),
      outerWidth_(clientPixels.width() * twipsPerPixel),
      outerHeight_(clientPixels.height() * twipsPerPixel)
{
    // Written as a negated test so that NaN is refused along with zero and negative values.
    if (!(twipsPerPixel > 0))
        throw std::invalid_argument("DrawingForm: twips per pixel must be positive");
    if (isSystemColor(backColour))
        throw std::invalid_argument("DrawingForm: system colours are not resolved here");
    // A new QImage holds uninitialised pixels, and the mix modes read the destination, so every
    // pixel needs a value first.
    image_.fill(toRgb(backColour));
}

void DrawingForm::setOuterSize(double widthTwips, double heightTwips)
{
    // Only the reported size changes; the image keeps its client size.
    outerWidth_ = widthTwips;
    outerHeight_ = heightTwips;
}

void DrawingForm::setDrawWidth(std::int16_t pixels)
{
    if (pixels < 1)
        throw std::invalid_argument("DrawWidth must be at least 1");
    drawWidth_ = pixels;
}

void DrawingForm::setDrawMode(std::int16_t mode)
{
    if (mode < 1 || mode > 16)
        throw std::invalid_argument("DrawMode must lie between 1 and 16");
    drawMode_ = mode;
}

void DrawingForm::fillBox(float x1, float y1, float x2, float y2, ColorValue colour)
{
    if (isSystemColor(colour))
        throw std::invalid_argument("fillBox: system colours are not resolved here");
    const auto composition = compositionFor(drawMode_);
    if (!composition)
        return;

    const int grow = drawWidth_ - 1;
    const int before = grow / 2;
    const int after = grow - before;
    const auto columns = clipped(pixelIndex(std::min(x1, x2), twipsPerPixel_) - before,
                                 pixelIndex(std::max(x1, x2), twipsPerPixel_) + after, image_.width());
    const auto rows = clipped(pixelIndex(std::min(y1, y2), twipsPerPixel_) - before,
                              pixelIndex(std::max(y1, y2), twipsPerPixel_) + after, image_.height());
    if (!columns || !rows)
        return;
    const QRect box(QPoint(columns->first, rows->first), QPoint(columns->second, rows->second));

    QPainter painter(&image_);
    painter.setCompositionMode(*composition);
    painter.fillRect(box, QColor(toRgb(colour)));
}

ColorValue DrawingForm::pixel(int x, int y) const
{
    // The position must lie inside the image; QImage::pixel defines no result elsewhere.
    const QRgb p = image_.pixel(x, y);
    return composeColor(qRed(p), qGreen(p), qBlue(p));
}

ControlBounds readControlBounds(const QObject& control)
{
    const auto read = [&control](const char* name) {
        const QVariant value = control.property(name);
        if (!value.isValid())
            throw std::invalid_argument(std::string("control has no property ") + name);
        bool ok = false;
        // QVariant also converts text that parses as a number, so a property holding the string
        // "120" is accepted.
        const double number = value.toDouble(&ok);
        if (!ok)
            throw std::invalid_argument(std::string("control property ") + name +
                                        " holds no number");
        return number;
    };
    ControlBounds bounds;
    bounds.left = read("Left");
    bounds.top = read("Top");
    bounds.width = read("Width");
    bounds.height = read("Height");
    return bounds;
}

} // namespace tavrel::platform
