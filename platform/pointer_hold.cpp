/*
 * Queues a window's pointer events while a Scope lives and sends them again afterwards. The
 * constructor of a Scope installs the hold as an application event filter; eventFilter turns
 * matching events into Held records at the back of held_. When the nesting depth returns to zero,
 * a posted event starts the replay, and customEvent takes one record from the front per pass,
 * posting the next pass before it sends. The filter stays installed while a scope is open, records
 * wait or a replay is posted, so newcomers cannot overtake older events.
 */
#include "pointer_hold.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace tavrel::platform {

namespace {

const QEvent::Type kReplay = QEvent::Type(QEvent::registerEventType());

bool isPointerEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

// Copies out the fields that make() needs. A Leave event is neither a pointer nor a single-point
// event, so for it just the window and the type are filled.
PointerHold::Held PointerHold::Held::of(QWindow* window, const QEvent* event)
{
    Held held;
    held.window = window;
    held.type = event->type();
    if (event->isPointerEvent()) {
        const auto* pointer = static_cast<const QPointerEvent*>(event);
        held.modifiers = pointer->modifiers();
        held.device = pointer->pointingDevice();
        held.timestamp = pointer->timestamp();
    }
    if (event->isSinglePointEvent()) {
        const auto* single = static_cast<const QSinglePointEvent*>(event);
        held.position = single->position();
        held.scenePosition = single->scenePosition();
        held.globalPosition = single->globalPosition();
        held.button = single->button();
        held.buttons = single->buttons();
    }
    if (held.type == QEvent::Wheel) {
        const auto* wheel = static_cast<const QWheelEvent*>(event);
        held.pixelDelta = wheel->pixelDelta();
        held.angleDelta = wheel->angleDelta();
        held.phase = wheel->phase();
        held.inverted = wheel->inverted();
        held.source = wheel->source();
    } else if (held.type != QEvent::Enter && event->isSinglePointEvent()) {
        // Enter is a single-point event too, but its class is not QMouseEvent, so the condition
        // above keeps it away from this cast.
        held.source = static_cast<const QMouseEvent*>(event)->source();
    }
    return held;
}

std::unique_ptr<QEvent> PointerHold::Held::make() const
{
    // The device may have gone while the event waited; the primary pointing device then stands in.
    const QPointingDevice* dev = device ? device.data() : QPointingDevice::primaryPointingDevice();
    std::unique_ptr<QInputEvent> made;
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        made = std::make_unique<QMouseEvent>(type, position, scenePosition, globalPosition, button, buttons,
                                             modifiers, source, dev);
        break;
    case QEvent::Enter:
        made = std::make_unique<QEnterEvent>(position, scenePosition, globalPosition, dev);
        break;
    case QEvent::Wheel:
        made = std::make_unique<QWheelEvent>(position, globalPosition, pixelDelta, angleDelta, buttons, modifiers,
                                             phase, inverted, source, dev);
        break;
    default:
        // Leave ends here. A plain QEvent has no timestamp to set, hence the early return.
        return std::make_unique<QEvent>(type);
    }
    made->setTimestamp(timestamp);
    return made;
}

PointerHold::Scope::Scope(QWidget* widget) : hold_(PointerHold::of(widget))
{
    hold_->begin();
}

PointerHold::Scope::~Scope()
{
    if (hold_) // gone with its window otherwise
        hold_->end();
}

PointerHold::PointerHold(QWidget* window) : QObject(window), window_(window) {}

PointerHold::~PointerHold()
{
    watch(false);
}

PointerHold* PointerHold::of(QWidget* widget)
{
    QWidget* window = widget->window();
    // Direct children only: a dialog that is a child of this window has a hold of its own, which a
    // deeper search could return by mistake.
    if (auto* hold = window->findChild<PointerHold*>(QString(), Qt::FindDirectChildrenOnly))
        return hold;
    return new PointerHold(window);
}

void PointerHold::begin()
{
    ++depth_;
    watch(true);
}

void PointerHold::end()
{
    if (--depth_ == 0)
        replaySoon();
    watchWhileBusy();
}

bool PointerHold::ofThisWindow(const QWindow* window) const
{
    const QWindow* top = window_->windowHandle();
    // Climbs the parent windows, so an event for a native child counts as this window's. Without a
    // native handle for the top window the loop never runs and nothing is held.
    for (const QWindow* w = window; w && top; w = w->parent())
        if (w == top)
            return true;
    return false;
}

void PointerHold::replaySoon()
{
    if (replayPosted_ || held_.empty())
        return;
    // Posted, so that the press being delivered now is handled first.
    replayPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kReplay));
}

void PointerHold::watch(bool on)
{
    if (on == watching_)
        return;
    watching_ = on;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        if (on)
            app->installEventFilter(this);
        else
            app->removeEventFilter(this);
    }
}

void PointerHold::watchWhileBusy()
{
    watch(depth_ > 0 || !held_.empty() || replayPosted_);
}

bool PointerHold::eventFilter(QObject* watched, QEvent* event)
{
    // Set just while a press that starts a double click is being replayed. The window still
    // receives that press; the first widget to be handed it is skipped, and the flag clears itself
    // here.
    if (swallowPress_ && watched->isWidgetType() && event->type() == QEvent::MouseButtonPress) {
        swallowPress_ = false;
        event->accept();
        return true;
    }
    if (!watched->isWindowType() || !isPointerEvent(event->type()))
        return false;
    auto* window = static_cast<QWindow*>(watched);
    if (!ofThisWindow(window))
        return false;
    // A replayed event passes through this same filter; recognised by its address, it is let
    // through instead of being queued again.
    if (std::find(replaying_.begin(), replaying_.end(), event) != replaying_.end())
        return false;
    // Anything that comes while earlier events wait goes behind them.
    if (depth_ == 0 && held_.empty())
        return false;
    Held held = Held::of(window, event);
    if (held.type == QEvent::MouseButtonDblClick && !held_.empty()) {
        Held& press = held_.back();
        if (press.type == QEvent::MouseButtonPress && press.window == window && press.button == held.button)
            press.startsDoubleClick = true;
    }
    held_.push_back(std::move(held));
    event->accept();
    if (depth_ == 0)
        replaySoon();
    return true;
}

void PointerHold::customEvent(QEvent* event)
{
    if (event->type() != kReplay) {
        QObject::customEvent(event);
        return;
    }
    // Cleared first, because replaySoon() posts nothing while it is set.
    replayPosted_ = false;
    // A hold that began meanwhile (a replayed press moved the focus again) keeps them.
    if (depth_ > 0 || held_.empty()) {
        watchWhileBusy();
        return;
    }
    // Taken off the queue before it is sent, since its handlers may run an event loop that adds to
    // or replays from held_.
    Held next = std::move(held_.front());
    held_.pop_front();
    // The next one follows in a later pass of the event loop, as it would have come from
    // the window system, also while this one's handlers yield.
    replaySoon();
    if (next.window && next.window->isVisible()) {
        const std::unique_ptr<QEvent> event = next.make();
        // A handler may close and delete the window, and this hold with it; after that no member
        // may be touched.
        const QPointer<PointerHold> alive(this);
        replaying_.push_back(event.get());
        swallowPress_ = next.startsDoubleClick;
        QCoreApplication::sendEvent(next.window, event.get());
        if (!alive)
            return;
        // Cleared here as well, in case no widget was handed the press.
        swallowPress_ = false;
        replaying_.erase(std::find(replaying_.begin(), replaying_.end(), event.get()));
    }
    watchWhileBusy();
}

} // namespace tavrel::platform
