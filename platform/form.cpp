#include "form.h"

#include "twips.h"

#include <QApplication>
#include <QKeyEvent>

namespace tavrel::platform {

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
    setWindowState((windowState() & ~Qt::WindowActive) | Qt::WindowMinimized);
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
