// What the window tests of the full edition share: a real MainForm on the screen, and
// ways to drive it and read it back the way the user and the clipboard see it.
#pragma once

#include "full/main_form.h"
#include "platform/fonts.h"
#include "../swatch_support.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QtTest>

#include <memory>

namespace fixture {

using tavrel::ColorValue;
using tavrel::full::MainForm;

inline ColorValue rgb(int red, int green, int blue) { return tavrel::composeColor(red, green, blue); }

// "(r, g, b)" for a proper colour, the hexadecimal value for a system colour: what a
// failed comparison should print.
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

inline void fontsOnce()
{
    static bool done = false;
    if (!done) {
        tavrel::platform::registerFontSubstitutes();
        done = true;
    }
}

// The window as the program opens it (start-up run), or in its design state.
inline std::unique_ptr<MainForm> openForm(bool runLoad = true)
{
    fontsOnce();
    QGuiApplication::clipboard()->setText(kUntouched);
    auto form = std::make_unique<MainForm>();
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

// The plane's pixel (x, y) in the window's coordinates, for events that travel through
// the window like the platform's own.
inline QPoint onWindow(const MainForm& form, QWidget* control, QPoint pos)
{
    return control->mapTo(&form, pos);
}

} // namespace fixture
