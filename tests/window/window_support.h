// What every window test shares: a real window of either edition on the (offscreen) screen,
// and ways to drive it and read it back as the user and the clipboard see it.
#pragma once

#include "colour/c2rgb.h"
#include "platform/fonts.h"
#include "platform/swatches.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <memory>

namespace window_support {

using tavrel::ColorValue;

inline ColorValue rgb(int red, int green, int blue) { return tavrel::composeColor(red, green, blue); }

// "(r, g, b)" for a proper colour, the hexadecimal value for a system colour: what a failed
// comparison should print.
inline QString describe(ColorValue c)
{
    if (tavrel::isSystemColor(c))
        return QStringLiteral("system &H%1").arg(quint32(c), 8, 16, QLatin1Char('0')).toUpper();
    const tavrel::RgbTriple p = tavrel::splitColor(c);
    return QStringLiteral("(%1, %2, %3)").arg(p.red).arg(p.green).arg(p.blue);
}

inline QString clipboardText() { return QGuiApplication::clipboard()->text(); }

// Something no handler writes, so a test sees whether the clipboard was written at all.
inline const QString kUntouched = QStringLiteral("untouched by the window");

// The window system's side of the pointer, as X11 delivers it. Positions are device pixels
// of a top-level window's client area, whose top-left corner stands at device pixel
// `origin` of the screen. An event goes to the innermost native window whose device pixels
// hold the pointer, at the pointer's position in that window (device pixels / ratio, never
// rounded); while a button is held, every event goes to the window that took the press
// (the implicit grab). There is one pointer: its place, buttons and grab persist.
class WindowSystemPointer {
public:
    // At the origin where the window's logical position puts it on the screen.
    explicit WindowSystemPointer(QWidget* window)
        : WindowSystemPointer(window, (QPointF(window->windowHandle()->position()) * ratioOf(window)).toPoint())
    {
    }
    // At any device origin; Qt keeps the window's logical position rounded from it.
    WindowSystemPointer(QWidget* window, QPoint origin) : window_(window->windowHandle()), origin_(origin) {}

    static qreal ratioOf(QWidget* window) { return window->windowHandle()->devicePixelRatio(); }
    qreal ratio() const { return window_->devicePixelRatio(); }

    void moveTo(QPoint device)
    {
        if (device == state().at && state().window == window_)
            return; // Qt drops a move that does not move
        state().at = device;
        state().window = window_;
        send(QEvent::MouseMove, Qt::NoButton);
    }
    void press(Qt::MouseButton button)
    {
        if (!state().held)
            state().grab = windowAt(state().at);
        state().held |= button;
        send(QEvent::MouseButtonPress, button);
    }
    void release(Qt::MouseButton button)
    {
        state().held &= ~button;
        send(QEvent::MouseButtonRelease, button);
        if (!state().held) {
            state().grab = nullptr;
            QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval; // no double clicks
        }
    }

    void click(Qt::MouseButton button)
    {
        press(button);
        release(button);
    }

    // A window opens with no button held and the pointer elsewhere on the screen, over a
    // window of no concern to the test (Qt drops a move to where the pointer already is).
    static void reset()
    {
        static QWindow* const elsewhere = new QWindow; // never shown, outlives the application
        state() = {};
        QTest::lastMouseTimestamp += 1;
        qt_handleMouseEvent(elsewhere, QPointF(), QPointF(-10000, -10000), Qt::NoButton, Qt::NoButton,
                            QEvent::MouseMove, Qt::NoModifier, QTest::lastMouseTimestamp);
    }

private:
    struct State {
        QPointer<QWindow> window;
        QPoint at{-1000000, -1000000};
        Qt::MouseButtons held;
        QPointer<QWindow> grab;
    };
    static State& state()
    {
        static State s;
        return s;
    }

    // Where a native window's device pixels start, in the client area's device pixels.
    QPoint originOf(QWindow* w) const
    {
        QPoint at;
        for (; w && w != window_; w = w->parent())
            at += (QPointF(w->position()) * ratio()).toPoint();
        return at;
    }
    QWindow* windowAt(QPoint device) const
    {
        QWindow* found = window_;
        for (bool deeper = true; deeper;) {
            deeper = false;
            for (QWindow* child : found->findChildren<QWindow*>(Qt::FindDirectChildrenOnly))
                if (child->isVisible() && QRect(originOf(child), child->size() * ratio()).contains(device)) {
                    found = child;
                    deeper = true;
                    break;
                }
        }
        return found;
    }
    void send(QEvent::Type type, Qt::MouseButton button)
    {
        QWindow* target = state().grab ? state().grab.data() : windowAt(state().at);
        const QPointF local = QPointF(state().at - originOf(target)) / ratio();
        const QPointF global = QPointF(origin_ + state().at) / ratio();
        QTest::lastMouseTimestamp += 1;
        qt_handleMouseEvent(target, local, global, state().held, button, type, Qt::NoModifier,
                            QTest::lastMouseTimestamp);
    }

    QWindow* window_;
    QPoint origin_;
};

// The device pixel that holds a logical point of a window, or of a control.
inline QPoint devicePixelAt(QPointF logical, qreal ratio)
{
    const QPointF d = logical * ratio;
    return QPoint(int(std::floor(d.x() + 1e-9)), int(std::floor(d.y() + 1e-9)));
}
inline QPoint devicePixelOf(QWidget* widget, QPointF pos)
{
    return devicePixelAt(widget->mapTo(widget->window(), pos), WindowSystemPointer::ratioOf(widget->window()));
}

// The pointer moved onto a control's point, where the window system puts it.
inline void movePointer(QWidget* widget, QPointF pos)
{
    WindowSystemPointer(widget->window()).moveTo(devicePixelOf(widget, pos));
}

// A button pressed, released or clicked with the pointer moved onto a control's point first.
inline void pressPointer(QWidget* widget, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    movePointer(widget, pos);
    WindowSystemPointer(widget->window()).press(button);
}
inline void releasePointer(QWidget* widget, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    movePointer(widget, pos);
    WindowSystemPointer(widget->window()).release(button);
}
inline void clickPointer(QWidget* widget, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    pressPointer(widget, pos, button);
    WindowSystemPointer(widget->window()).release(button);
}

// The window as the program opens it (start-up run), or in its design state.
template <class Form>
std::unique_ptr<Form> openWindow(bool runLoad)
{
    // The fonts and controls the programs set up, so what a test measures is what the user sees.
    tavrel::platform::useDesignFonts();
    QGuiApplication::clipboard()->setText(kUntouched);
    WindowSystemPointer::reset();
    auto form = std::make_unique<Form>();
    if (runLoad)
        form->load();
    form->move(40, 40);
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the window did not become active");
    return form;
}

// Swatches are drawn by their panel: a click on one is a click on the panel at its place.
inline void clickSwatch(tavrel::platform::Swatch* swatch, Qt::MouseButton button = Qt::LeftButton)
{
    clickPointer(swatch->panel(), QPointF(swatch->geometry().center() - swatch->panel()->pos()), button);
}

} // namespace window_support
