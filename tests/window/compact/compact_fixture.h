// What the compact window's tests share: a real window on the (offscreen) screen, and
// ways to drive it and read it back as the user and the clipboard see it.
#pragma once

#include "compact/main_form.h"
#include "../window_support.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QtTest>

#include <memory>

namespace fixture {

using namespace window_support;

using tavrel::ColorValue;
using tavrel::compact::MainForm;

// The window as the program opens it (start-up run), or in its design state.
inline std::unique_ptr<MainForm> openForm(bool runLoad = true) { return openWindow<MainForm>(runLoad); }

inline void pressKey(MainForm& f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(f.windowHandle(), key, modifiers);
}

} // namespace fixture
