/*
 * Computes the base planes pixel by pixel in one shared routine, which each edition's function
 * calls with its own size and step.
 */
#include "base_planes.h"

namespace tavrel::planes {

namespace {

QImage makePlane(int index, int size, int step)
{
    QImage img(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size; ++x) {
            // The largest product, (size - 1) * step, must stay within 255, because qRgb keeps
            // just the low byte: 127 * 2 = 254 fits.
            const int a = x * step;
            const int b = y * step;
            switch (index) {
            case 0:
                line[x] = qRgb(255, a, b);
                break;
            case 1:
                line[x] = qRgb(a, 255, b);
                break;
            default:
                line[x] = qRgb(a, b, 255);
                break;
            }
        }
    }
    return img;
}

} // namespace

QImage fullBasePlane(int index)
{
    return makePlane(index, 256, 1);
}

QImage compactBasePlane(int index)
{
    return makePlane(index, 128, 2);
}

} // namespace tavrel::planes
