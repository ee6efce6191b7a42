#include "swatches.h"

#include "twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace tavrel::platform {

// Where the window system put the pointer in a top-level window: the window's own event, taken
// before Qt hands it on. Qt picks the widget for it, and gives the widget its position, by
// whole logical pixels; a press's or release's scene position stays exact, but an enter event
// that Qt sends on the way of a move overwrites it with one made from the window's rounded
// place. One per window, made by the first panel shown in it.
class ExactPointer : public QObject {
    Q_OBJECT
public:
    static ExactPointer* of(QWindow* window)
    {
        if (auto* exact = window->findChild<ExactPointer*>(QString(), Qt::FindDirectChildrenOnly))
            return exact;
        auto* exact = new ExactPointer(window);
        window->installEventFilter(exact);
        return exact;
    }

    // The position in the window of the window event a widget's mouse event came from; the
    // event's own scene position if it came another way.
    QPointF scenePosition(const QMouseEvent* event) const
    {
        return event->globalPosition() == global_ ? position_ : event->scenePosition();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            global_ = mouse->globalPosition();
            position_ = mouse->position();
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    using QObject::QObject;
    QPointF global_{qInf(), qInf()};
    QPointF position_;
};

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
    QRect bounds;
    for (const Swatch* s : swatches_)
        bounds = bounds.united(s->geometry_);
    // Qt hands the pointer to the widget under the logical pixel nearest to it, so a device
    // pixel in the last half logical pixel of a cell would go to the container: one logical
    // pixel more on the right and below, in the container's background, keeps it here.
    setGeometry(bounds.adjusted(0, 0, 1, 1));
    return swatch;
}

Swatch* SwatchPanel::swatchAt(QPoint position) const
{
    for (auto it = swatches_.rbegin(); it != swatches_.rend(); ++it)
        if ((*it)->geometry_.contains(position))
            return *it;
    return nullptr;
}

QRect SwatchPanel::deviceRect(const Swatch* swatch) const
{
    const qreal ratio = devicePixelRatioF();
    const QRect g(parentWidget()->mapTo(window(), swatch->geometry_.topLeft()), swatch->geometry_.size());
    const QPoint topLeft(qRound(g.left() * ratio), qRound(g.top() * ratio));
    const QPoint end(qRound((g.right() + 1) * ratio), qRound((g.bottom() + 1) * ratio));
    return QRect(topLeft, end - QPoint(1, 1));
}

Swatch* SwatchPanel::swatchShownAt(QPoint device) const
{
    for (auto it = swatches_.rbegin(); it != swatches_.rend(); ++it)
        if (deviceRect(*it).contains(device))
            return *it;
    return nullptr;
}

Swatch* SwatchPanel::swatchUnder(const QMouseEvent* event) const
{
    const QPointF scene = exact_ ? exact_->scenePosition(event) : event->scenePosition();
    const qreal ratio = devicePixelRatioF();
    return swatchShownAt(QPoint(devicePixelAt(scene.x(), ratio), devicePixelAt(scene.y(), ratio)));
}

bool SwatchPanel::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        if (QWindow* w = window()->windowHandle())
            exact_ = ExactPointer::of(w);
    return QWidget::event(event);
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
    Swatch* s = swatchUnder(event);
    if (!s) {
        event->ignore();
        return;
    }
    if (event->button() == Qt::LeftButton)
        pressed_ = s;
}

void SwatchPanel::mouseReleaseEvent(QMouseEvent* event)
{
    Swatch* s = swatchUnder(event);
    const bool click = event->button() == Qt::LeftButton && s && s == pressed_;
    if (event->button() == Qt::LeftButton)
        pressed_ = nullptr;
    if (click)
        emit s->clicked();
}

void SwatchPanel::mouseMoveEvent(QMouseEvent* event)
{
    Swatch* s = swatchUnder(event);
    if (s == hovered_)
        return;
    hovered_ = s;
    if (s && s->icon_)
        setCursor(*s->icon_);
    else
        unsetCursor();
}

void SwatchPanel::leaveEvent(QEvent*)
{
    // Forgetting the swatch lets pointerAt set its cursor again when the pointer returns to it.
    hovered_ = nullptr;
    unsetCursor();
}

} // namespace tavrel::platform

#include "swatches.moc"
