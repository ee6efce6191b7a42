#include "picture_box.h"

#include "twips.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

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
    deviceImage_ = QImage();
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
    deviceImage_ = QImage();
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
    if (image_.isNull())
        return;
    const qreal ratio = p.device()->devicePixelRatio();
    p.drawImage(QPoint(0, 0), ratio == 1.0 ? image_ : deviceImage(ratio));
}

const QImage& PictureBox::deviceImage(qreal ratio)
{
    if (!deviceImage_.isNull() && deviceImage_.devicePixelRatio() == ratio)
        return deviceImage_;
    // Device pixel d shows the picture's pixel at logical position d / ratio, the same
    // rule a pointer on it reads by.
    const auto along = [ratio](int logicalSize) {
        std::vector<int> source(std::size_t(std::ceil(logicalSize * ratio - 1e-6)));
        for (std::size_t d = 0; d < source.size(); ++d)
            source[d] = std::min(int(std::floor(double(d) / ratio)), logicalSize - 1);
        return source;
    };
    const std::vector<int> columns = along(image_.width());
    const std::vector<int> rows = along(image_.height());
    deviceImage_ = QImage(int(columns.size()), int(rows.size()), QImage::Format_RGB32);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        auto* to = reinterpret_cast<QRgb*>(deviceImage_.scanLine(int(y)));
        if (y > 0 && rows[y] == rows[y - 1]) {
            std::copy_n(reinterpret_cast<const QRgb*>(deviceImage_.constScanLine(int(y - 1))), columns.size(), to);
            continue;
        }
        const auto* from = reinterpret_cast<const QRgb*>(image_.constScanLine(rows[y]));
        for (std::size_t x = 0; x < columns.size(); ++x)
            to[x] = from[columns[x]];
    }
    deviceImage_.setDevicePixelRatio(ratio);
    return deviceImage_;
}

void PictureBox::takePointerInOwnWindow()
{
    // Without this, every sibling of a native widget becomes native as well.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setAttribute(Qt::WA_NativeWindow);
    ownWindow_ = true;
    // Qt would focus the box on any press it hands the box, also one beside it; the box
    // takes the focus itself on a press that reaches its own window.
    setFocusPolicy(Qt::TabFocus);
    watchOwnWindow();
}

void PictureBox::watchOwnWindow()
{
    QWindow* window = ownWindow_ ? windowHandle() : nullptr;
    if (!window || window == watched_)
        return;
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = window;
    watched_->installEventFilter(this);
}

bool PictureBox::event(QEvent* event)
{
    if (event->type() == QEvent::WinIdChange)
        watchOwnWindow();
    return QWidget::event(event);
}

bool PictureBox::eventFilter(QObject* watched, QEvent* event)
{
    // The window-level event, before Qt hands it on: its position is exact. The widget's
    // copy is rounded, and its scene position can be overwritten by the enter event Qt
    // sends on the way.
    if (watched == watched_) {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            pointerEvent(mouse, mouse->position());
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PictureBox::pointerEvent(const QMouseEvent* event, QPointF pos)
{
    const qreal ratio = devicePixelRatioF();
    const QPointF at(devicePixelAt(pos.x(), ratio) / ratio, devicePixelAt(pos.y(), ratio) / ratio);
    const std::int16_t shift = shiftOf(event->modifiers());
    switch (event->type()) {
    case QEvent::MouseMove:
        emit mouseMove(buttonsOf(event->buttons()), shift, float(at.x()), float(at.y()));
        break;
    case QEvent::MouseButtonPress:
        setFocus(Qt::MouseFocusReason);
        pressed_ = true;
        emit mouseDown(buttonsOf(event->button()), shift, float(at.x()), float(at.y()));
        break;
    case QEvent::MouseButtonRelease: {
        const bool click = pressed_ && at.x() >= 0 && at.y() >= 0 && at.x() < width() && at.y() < height();
        if (event->buttons() == Qt::NoButton)
            pressed_ = false;
        if (click && event->button() == Qt::LeftButton)
            emit clicked();
        break;
    }
    default:
        break;
    }
}

// With a window of its own, the box has handled the pointer where that window got it;
// what reaches the widget besides came through the top-level window, rounded onto the box
// from a device pixel beside it.
void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!ownWindow_)
        pointerEvent(event, event->position());
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (!ownWindow_)
        pointerEvent(event, event->position());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (!ownWindow_)
        pointerEvent(event, event->position());
}

} // namespace tavrel::platform
