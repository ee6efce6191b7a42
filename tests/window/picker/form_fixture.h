// What the window tests of the full edition share: a real MainForm on the screen, and
// ways to drive it and read it back the way the user and the clipboard see it.
#pragma once

#include "full/main_form.h"
#include "../window_support.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QtTest>

#include <memory>

namespace fixture {

using namespace window_support;

using tavrel::ColorValue;
using tavrel::full::MainForm;

// The window as the program opens it (start-up run), or in its design state.
inline std::unique_ptr<MainForm> openForm(bool runLoad = true) { return openWindow<MainForm>(runLoad); }

} // namespace fixture
