// Before the application object exists: a desktop program started where no display can be
// opened says so and exits, instead of Qt's abort with its advice to reinstall.
#pragma once

namespace tavrel::platform {

// Returns when the X display Qt is about to use can be opened, or when Qt will use another
// window system (a platform chosen by QT_QPA_PLATFORM or -platform, or a Wayland session),
// which reports for itself. Otherwise prints why to standard error and exits with status 1.
void exitUnlessDisplay(int argc, char** argv);

} // namespace tavrel::platform
