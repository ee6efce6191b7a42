/*
 * Draws many colour labels through one widget and routes mouse input back to them. Swatch
 * rectangles are in the container's coordinates, so the panel adds its own position to event
 * points and shifts its painter the other way. Painting runs through the swatches in order of
 * creation and hit testing runs backwards, so the swatch seen on top is the one that gets the
 * click.
 */
#include "swatches.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavrel::platform {

// The panel becomes the QObject parent and so deletes the swatch with itself.
Swatch::Swatch(SwatchPanel* panel, const QRect& geometry) : QObject(panel), panel_(panel), geometry_(geometry) {}

QWidget* Swatch::parentWidget() const
{
    return panel_->parentWidget();
}

QPoint Swatch::mapTo(const QWidget* target, QPoint position) const
{
    return panel_->parentWidget()->mapTo(target, geometry_.topLeft() + position);
}

void Swatch::setBackColor(ColorValue value)
{
    if (value == back_)
        return;
    back_ = value;
    panel_->swatchChanged();
}

void Swatch::setForeColor(ColorValue value)
{
    fore_ = value;
}

void Swatch::setMouseIcon(const QCursor& icon)
{
    icon_ = icon;
    // No mouse move need follow, so a swatch already under the pointer passes its new icon on at
    // once.
    if (panel_->hovered_ == this)
        panel_->setCursor(icon);
}

SwatchPanel::SwatchPanel(QWidget* container) : QWidget(container)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(QRect());
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

SwatchPanel* SwatchPanel::of(QWidget* container)
{
    // Direct children only, so a panel inside a nested frame is not taken for this container's
    // own.
    if (auto* panel = container->findChild<SwatchPanel*>(QString(), Qt::FindDirectChildrenOnly))
        return panel;
    return new SwatchPanel(container);
}

Swatch* SwatchPanel::addSwatch(const QRect& geometry)
{
    auto* swatch = new Swatch(this, geometry);
    swatches_.push_back(swatch);
    // The panel grows to the bounding rectangle: 10 x 10 swatches at (0, 0) and (20, 0) make it 30
    // x 10.
    setGeometry(swatches_.size() == 1 ? geometry : this->geometry().united(geometry));
    return swatch;
}

Swatch* SwatchPanel::swatchAt(QPoint position) const
{
    for (auto it = swatches_.rbegin(); it != swatches_.rend(); ++it)
        if ((*it)->geometry_.contains(position))
            return *it;
    return nullptr;
}

void SwatchPanel::swatchChanged()
{
    // One rectangle for the whole panel: the window system then copies one area to the
    // screen however many swatches changed.
    update();
}

void SwatchPanel::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // WA_OpaquePaintEvent stops Qt clearing the background, so the gaps must be filled here.
    p.fillRect(event->rect(), palette().color(backgroundRole()));
    p.translate(-pos());
    const QRect dirty = event->rect().translated(pos());
    for (const Swatch* s : swatches_)
        if (s->geometry_.intersects(dirty))
            p.fillRect(s->geometry_, toQColor(s->back_, palette(), ColourRole::Back));
}

void SwatchPanel::mousePressEvent(QMouseEvent* event)
{
    Swatch* s = swatchAt(event->position().toPoint() + pos());
    if (!s) {
        // An ignored press in a gap travels on to the container.
        event->ignore();
        return;
    }
    if (event->button() == Qt::LeftButton)
        pressed_ = s;
}

void SwatchPanel::mouseReleaseEvent(QMouseEvent* event)
{
    Swatch* s = swatchAt(event->position().toPoint() + pos());
    // A click needs press and release of the left button on the same swatch; dragging to another
    // one cancels it.
    const bool click = event->button() == Qt::LeftButton && s && s == pressed_;
    if (event->button() == Qt::LeftButton)
        pressed_ = nullptr;
    if (click)
        emit s->clicked();
}

void SwatchPanel::mouseMoveEvent(QMouseEvent* event)
{
    pointerAt(event->position().toPoint() + pos());
}

void SwatchPanel::leaveEvent(QEvent*)
{
    // Forgetting the swatch lets pointerAt set its cursor again when the pointer returns to it.
    hovered_ = nullptr;
    unsetCursor();
}

void SwatchPanel::pointerAt(QPoint position)
{
    Swatch* s = swatchAt(position);
    if (s == hovered_)
        return;
    hovered_ = s;
    if (s && s->icon_)
        setCursor(*s->icon_);
    else
        unsetCursor();
}

} // namespace tavrel::platform
