#include "form.h"

#include "twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>

#if defined(TAVREL_HAVE_XCB) && QT_CONFIG(xcb)
#define TAVREL_X11 1
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace tavrel::platform {

namespace {

#if TAVREL_X11
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}
#endif

// Adds the skip-taskbar state to the window's own _NET_WM_STATE before it is mapped; Qt's
// xcb plugin keeps states it finds there when it writes its own at map time.
void requestSkipTaskbar([[maybe_unused]] QWidget* window)
{
#if TAVREL_X11
    // The offscreen platform answers for X11 too, without a connection.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;
    const auto id = xcb_window_t(window->winId());
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
    bool present = false;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            present = present || atoms[i] == skip;
    }
    std::free(reply);
    if (!present)
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(connection);
#endif
}

} // namespace

Form::Form(int clientWidthTwips, int clientHeightTwips, Border border, QWidget* parent) : QWidget(parent)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint;
    if (border == Border::FixedSingle)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setFixedSize(px(clientWidthTwips), px(clientHeightTwips));
}

int Form::outerHeightTwips() const
{
    return int(frameGeometry().height() * kTwipsPerPixel);
}

void Form::setOuterHeightTwips(int twips)
{
    // The frame's own height is read now: a window manager settles it some time after show().
    const int frameExtra = frameGeometry().height() - geometry().height();
    const int client = px(twips) - frameExtra;
    setFixedHeight(client > 0 ? client : 1);
}

void Form::minimize()
{
    // A window restored a moment ago may still read as minimised; clear that first so the
    // request below is a change the window system sees.
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    setWindowState((windowState() & ~Qt::WindowActive) | Qt::WindowMinimized);
}

void Form::showEvent(QShowEvent* event)
{
    // A show from code comes before the native window is mapped; a spontaneous one (a
    // restore) comes after, when the state can no longer be set this way.
    if (!showInTaskbar_ && !event->spontaneous())
        requestSkipTaskbar(this);
    QWidget::showEvent(event);
}

void Form::setKeyPreview(std::function<void(std::int16_t&)> handler)
{
    const bool had = bool(keyPreview_);
    keyPreview_ = std::move(handler);
    if (keyPreview_ && !had)
        qApp->installEventFilter(this);
    else if (!keyPreview_ && had)
        qApp->removeEventFilter(this);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !keyPreview_)
        return false;
    // A key event travels from the focused control up to its parents; take it once, where
    // it starts, and only for controls of this window.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (widget != first)
        return false;
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (text.isEmpty())
        return false;
    std::int16_t code = std::int16_t(text.at(0).unicode());
    keyPreview_(code);
    return false;
}

} // namespace tavrel::platform
