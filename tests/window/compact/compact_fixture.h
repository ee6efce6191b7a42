// What the compact window's tests share: a real window on the (offscreen) screen, and
// ways to drive it and read it back as the user and the clipboard see it.
#pragma once

#include "compact/main_form.h"
#include "platform/fonts.h"
#include "../swatch_support.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QtTest>

#include <memory>

namespace fixture {

using tavrel::ColorValue;
using tavrel::compact::MainForm;

inline ColorValue rgb(int red, int green, int blue) { return tavrel::composeColor(red, green, blue); }

// "(r, g, b)", or the hexadecimal value of a system colour: what a failed comparison prints.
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
inline std::unique_ptr<MainForm> openForm(bool runLoad = true)
{
    static bool fonts = false;
    if (!fonts) {
        tavrel::platform::registerFontSubstitutes();
        fonts = true;
    }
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

// A pointer move over a control with no button held.
inline void movePointer(QWidget* widget, QPointF pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

inline void pressKey(MainForm& f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(f.windowHandle(), key, modifiers);
}

} // namespace fixture
