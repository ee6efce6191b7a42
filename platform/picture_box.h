// A picture box in pixel units with a persistent image: what is drawn on it stays and is
// what a pixel read returns. Positions are the window's logical pixels.
//
// On a scaled screen each device pixel shows the picture's pixel at the device pixel's
// logical position (its top-left corner), and a pointer on that device pixel reads the
// same pixel: the box draws its picture at device resolution itself rather than leave the
// choice to the painter's scaling.
#pragma once

#include "colours.h"

#include <QImage>
#include <QPointer>
#include <QWindow>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace tavrel::platform {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The picture's copy becomes the persistent image; earlier drawing is gone.
    void setPicture(const QImage& picture);
    const QImage& image() const { return image_; }

    // Colour of the pixel at (x, y); nothing outside the picture.
    std::optional<ColorValue> point(double x, double y) const;

    // A filled box from (x1, y1) to (x2, y2), both corners included, drawn with the
    // exclusive-or pen: each covered pixel's RGB bits are XORed with the colour.
    void xorFilledBox(int x1, int y1, int x2, int y2, ColorValue colour);

    ColorValue backColor() const { return back_; }
    void setBackColor(ColorValue value);

    QCursor mouseIcon() const { return cursor(); }
    void setMouseIcon(const QCursor& icon) { setCursor(icon); }

    // The box takes the pointer in a native window of its own, so that the window system
    // decides by device pixel whether the pointer is on it, and its events carry exact
    // positions. Qt would choose the widget under the pointer, and hand it positions, by
    // whole logical pixels. Call before the window is shown.
    void takePointerInOwnWindow();

signals:
    // button and shift as the platform numbers them (1 left, 2 right, 4 middle; 1 shift,
    // 2 ctrl, 4 alt); x, y in the picture's pixels.
    void mouseMove(std::int16_t button, std::int16_t shift, float x, float y);
    void mouseDown(std::int16_t button, std::int16_t shift, float x, float y);
    void clicked();

protected:
    bool event(QEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    // The handlers' part of a pointer event at a position in the box's own pixels.
    void pointerEvent(const QMouseEvent* event, QPointF pos);
    void watchOwnWindow();
    const QImage& deviceImage(qreal ratio);

    QImage image_;
    QImage deviceImage_; // image_ at device resolution, made when first painted
    ColorValue back_ = kBlack;
    bool pressed_ = false;
    bool ownWindow_ = false;
    QPointer<QWindow> watched_;
};

} // namespace tavrel::platform
