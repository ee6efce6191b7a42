/*
 * Draws the pointers and the window icon in code, so no image files are needed. The picture
 * functions return plain images, and separate functions wrap them as a cursor or an icon. Hot
 * spots are given at the wrapping step, so a change to a drawing must be matched there.
 */
#include "cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tavrel::platform {

namespace {

// Pointer pixmaps must not be scaled by the screen's ratio, or the hot spot drifts.
QCursor cursorFrom(const QImage& picture, int hotX, int hotY)
{
    QPixmap pixmap = QPixmap::fromImage(picture);
    pixmap.setDevicePixelRatio(1.0);
    return QCursor(pixmap, hotX, hotY);
}

} // namespace

QImage crossHairPicture()
{
    QImage img(kCursorSize, kCursorSize, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    // Hole: x 14..16, y 15..17; ring one pixel around it.
    const int cx0 = 14, cx1 = 16, cy0 = 15, cy1 = 17;
    auto set = [&](int x, int y, QRgb c) {
        if (x >= 0 && y >= 0 && x < kCursorSize && y < kCursorSize)
            img.setPixel(x, y, c);
    };
    // White outline first, then black on top.
    for (int y = 1; y < kCursorSize - 1; ++y)
        for (int dx = -1; dx <= 1; ++dx)
            if (y < cy0 - 2 || y > cy1 + 2)
                set(15 + dx, y, white);
    // Columns 12..18 are skipped here, leaving the middle to the ring and its outline.
    for (int x = 1; x < kCursorSize - 1; ++x)
        for (int dy = -1; dy <= 1; ++dy)
            if (x < cx0 - 2 || x > cx1 + 2)
                set(x, 16 + dy, white);
    // The ring's white outline is the border of the square x 12..18, y 13..19.
    for (int y = cy0 - 2; y <= cy1 + 2; ++y)
        for (int x = cx0 - 2; x <= cx1 + 2; ++x)
            if (x < cx0 - 1 || x > cx1 + 1 || y < cy0 - 1 || y > cy1 + 1)
                set(x, y, white);
    // One pixel wide and one shorter at each end than the white arm, so white shows all around it.
    for (int y = 2; y < kCursorSize - 2; ++y)
        if (y < cy0 - 1 || y > cy1 + 1)
            set(15, y, black);
    for (int x = 2; x < kCursorSize - 2; ++x)
        if (x < cx0 - 1 || x > cx1 + 1)
            set(x, 16, black);
    // Fills x 13..17, y 14..18 except the hole, which stays transparent so the pixel being picked
    // remains visible.
    for (int y = cy0 - 1; y <= cy1 + 1; ++y)
        for (int x = cx0 - 1; x <= cx1 + 1; ++x)
            if (x < cx0 || x > cx1 || y < cy0 || y > cy1)
                set(x, y, black);
    return img;
}

QCursor crossHairCursor()
{
    // The hot spot (14, 17) is the hole's lower left pixel, which the drawing does not cover.
    return cursorFrom(crossHairPicture(), 14, 17);
}

QImage handPicture()
{
    QImage img(kCursorSize, kCursorSize, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath hand;
    // Index finger from its tip at (12, 1) down to the palm, three folded fingers, thumb.
    hand.moveTo(11, 1);
    hand.lineTo(13, 1);
    hand.lineTo(14, 2);
    hand.lineTo(14, 11);
    hand.lineTo(22, 12);
    hand.lineTo(24, 14);
    hand.lineTo(24, 22);
    hand.lineTo(21, 28);
    hand.lineTo(11, 28);
    hand.lineTo(5, 19);
    hand.lineTo(5, 16);
    hand.lineTo(7, 15);
    hand.lineTo(10, 18);
    hand.lineTo(10, 2);
    hand.closeSubpath();
    // The fill comes first, or it would cover the inner part of the outline.
    p.fillPath(hand, Qt::white);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawPath(hand);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.drawLine(17, 12, 17, 17);
    p.drawLine(20, 13, 20, 17);
    p.drawLine(14, 12, 14, 17);
    p.end();
    // Marks the fingertip, the same pixel that handCursor uses as its hot spot.
    img.setPixel(12, 1, qRgb(0, 0, 0));
    return img;
}

QCursor handCursor()
{
    return cursorFrom(handPicture(), 12, 1);
}

QImage iconPicture()
{
    // A small colour plane with an eye-dropper stroke: the tool at a glance.
    QImage img(kCursorSize, kCursorSize, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // x - 2 runs over 0..27, so the scaling reaches 255 exactly at the far edge. Multiplying
    // before dividing matters in integers: 13 * 255 / 27 is 122, while 13 / 27 would be 0.
    for (int y = 2; y < 30; ++y)
        for (int x = 2; x < 30; ++x)
            img.setPixel(x, y, qRgb(255, (x - 2) * 255 / 27, (y - 2) * 255 / 27));
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(1, 1, 29, 29);
    // The wide black stroke goes under the thin white one, leaving a dark edge that stands out on
    // the colours.
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(9, 23, 22, 10);
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(9, 23, 22, 10);
    return img;
}

QIcon windowIcon()
{
    return QIcon(QPixmap::fromImage(iconPicture()));
}

} // namespace tavrel::platform
