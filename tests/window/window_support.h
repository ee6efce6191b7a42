// What every window test shares: a real window of either edition on the (offscreen) screen,
// and ways to drive it and read it back as the user and the clipboard see it.
#pragma once

#include "colour/c2rgb.h"
#include "platform/fonts.h"
#include "platform/swatches.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QtTest>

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

// The window as the program opens it (start-up run), or in its design state.
template <class Form>
std::unique_ptr<Form> openWindow(bool runLoad)
{
    // The fonts and controls the programs set up, so what a test measures is what the user sees.
    tavrel::platform::useDesignFonts();
    QGuiApplication::clipboard()->setText(kUntouched);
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

// A pointer move over a control with no button held, where the platform puts it.
inline void movePointer(QWidget* widget, QPointF pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Swatches are drawn by their panel: a click on one is a click on the panel at its place.
inline void clickSwatch(tavrel::platform::Swatch* swatch, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(swatch->panel(), button, {}, swatch->geometry().center() - swatch->panel()->pos());
}

} // namespace window_support
