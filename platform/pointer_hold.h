// Holding a window's pointer events back while a handler that a mouse press set off runs.
//
// Qt moves the focus before it hands a press to the control under the pointer, so a handler
// of the focus change (a text box's validate) runs before the press arrives; when that
// handler yields to the event loop, the release, moves and further clicks would be handled
// in the middle of it, before the press, and the click would be lost. While a Scope lives,
// every pointer event that reaches the window (or a native child of it) from the window
// system is held; when the last Scope ends they go to their windows again one by one, in
// their order, after the press, so that the widgets see the gesture as the user made it.
// Events for a window that has gone or been hidden meanwhile are dropped. Keys are not
// held.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointingDevice>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <memory>
#include <vector>

namespace tavrel::platform {

class PointerHold : public QObject {
    Q_OBJECT
public:
    // Holds the pointer events of widget's window from construction to destruction.
    // Scopes may nest; the events wait for the outermost.
    class Scope {
    public:
        explicit Scope(QWidget* widget);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        QPointer<PointerHold> hold_;
    };

    ~PointerHold() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    explicit PointerHold(QWidget* window);
    // The hold of widget's window, made on first use; it lives as long as that window.
    static PointerHold* of(QWidget* widget);

    void begin();
    void end();
    bool ofThisWindow(const QWindow* window) const;
    void replaySoon();
    void watch(bool on);
    void watchWhileBusy();

    // What a held event is made of, to be made again when it is handed back: Qt's copies of
    // a pointer event share its point with the device, and the next event moves it.
    struct Held {
        QPointer<QWindow> window;
        QEvent::Type type = QEvent::None;
        QPointF position;
        QPointF scenePosition;
        QPointF globalPosition;
        Qt::MouseButton button = Qt::NoButton;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        Qt::MouseEventSource source = Qt::MouseEventNotSynthesized;
        QPoint pixelDelta;
        QPoint angleDelta;
        Qt::ScrollPhase phase = Qt::NoScrollPhase;
        bool inverted = false;
        QPointer<const QPointingDevice> device;
        quint64 timestamp = 0;
        // The press that a double click event follows: it reaches no widget, the double
        // click does.
        bool startsDoubleClick = false;

        static Held of(QWindow* window, const QEvent* event);
        std::unique_ptr<QEvent> make() const;
    };

    QWidget* window_;
    std::deque<Held> held_;
    std::vector<const QEvent*> replaying_; // held events being handed back right now
    int depth_ = 0;
    bool replayPosted_ = false;
    bool watching_ = false;
    bool swallowPress_ = false; // the widget's part of a press that starts a double click
};

} // namespace tavrel::platform
