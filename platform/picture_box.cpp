#include "picture_box.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tavrel::platform {

namespace {

std::int16_t buttonsOf(Qt::MouseButtons buttons)
{
    std::int16_t b = 0;
    if (buttons & Qt::LeftButton)
        b |= 1;
    if (buttons & Qt::RightButton)
        b |= 2;
    if (buttons & Qt::MiddleButton)
        b |= 4;
    return b;
}

std::int16_t shiftOf(Qt::KeyboardModifiers modifiers)
{
    std::int16_t s = 0;
    if (modifiers & Qt::ShiftModifier)
        s |= 1;
    if (modifiers & Qt::ControlModifier)
        s |= 2;
    if (modifiers & Qt::AltModifier)
        s |= 4;
    return s;
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QImage& picture)
{
    image_ = picture.convertToFormat(QImage::Format_RGB32);
    update();
}

std::optional<ColorValue> PictureBox::point(double x, double y) const
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    if (image_.isNull() || fx < 0 || fy < 0 || fx >= image_.width() || fy >= image_.height())
        return std::nullopt;
    return fromRgb(image_.pixel(int(fx), int(fy)));
}

void PictureBox::xorFilledBox(int x1, int y1, int x2, int y2, ColorValue colour)
{
    if (image_.isNull())
        return;
    const QRect box = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().intersected(image_.rect());
    // Only the RGB bits take part; the alpha byte stays opaque.
    const QRgb bits = qRgba(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, 0);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = box.left(); x <= box.right(); ++x)
            line[x] ^= bits;
    }
    update();
}

void PictureBox::setBackColor(ColorValue value)
{
    back_ = value;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), toQColor(back_, palette(), ColourRole::Back));
    if (!image_.isNull())
        p.drawImage(QPoint(0, 0), image_);
}

QPointF PictureBox::pointerPosition(const QMouseEvent* event) const
{
    // Qt hands a widget its position rounded to whole logical pixels; on a scaled screen
    // that is up to half a pixel off. The window's exact position comes along as the scene
    // position. An event made for this widget alone carries the widget's position in both,
    // which the distance tells apart.
    QPointF logical = event->position();
    if (window()) {
        const QPointF exact = event->scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
        if ((exact - logical).manhattanLength() <= 1.0)
            logical = exact;
    }
    return logical;
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = pointerPosition(event);
    emit mouseMove(buttonsOf(event->buttons()), shiftOf(event->modifiers()), float(pos.x()), float(pos.y()));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    pressed_ = true;
    const QPointF pos = pointerPosition(event);
    emit mouseDown(buttonsOf(event->button()), shiftOf(event->modifiers()), float(pos.x()), float(pos.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    if (event->buttons() == Qt::NoButton)
        pressed_ = false;
    if (click && event->button() == Qt::LeftButton)
        emit clicked();
}

} // namespace tavrel::platform
