/*
 * Probes the X server with a short-lived connection of its own. Command-line options are consulted
 * ahead of environment variables, first to decide whether X is the target at all, then to pick the
 * display to try. A build without XCB checks nothing.
 */
#include "display.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(TAVREL_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace tavrel::platform {

namespace {

// The value of "-name value" or "--name value" among the arguments; null when absent.
const char* argument(int argc, char** argv, const char* name)
{
    // Stops one short, so a name given last, without a value, counts as absent.
    for (int i = 1; i + 1 < argc; ++i) {
        const char* arg = argv[i];
        if (arg[0] == '-' && arg[1] == '-')
            ++arg;
        if (arg[0] == '-' && std::strcmp(arg + 1, name) == 0)
            return argv[i + 1];
    }
    return nullptr;
}

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

} // namespace

void exitUnlessDisplay(int argc, char** argv)
{
#if defined(TAVREL_HAVE_XCB)
    const char* chosen = argument(argc, argv, "platform");
    if (!chosen && isSet("QT_QPA_PLATFORM"))
        chosen = std::getenv("QT_QPA_PLATFORM");
    // Only three characters are compared, so a choice with options such as "xcb:name=value" still
    // goes on to the probe.
    if (chosen ? std::strncmp(chosen, "xcb", 3) != 0 : isSet("WAYLAND_DISPLAY"))
        return;
    if (!chosen && std::getenv("XDG_SESSION_TYPE") && std::strcmp(std::getenv("XDG_SESSION_TYPE"), "wayland") == 0)
        return;

    const char* display = argument(argc, argv, "display");
    if (!display && isSet("DISPLAY"))
        display = std::getenv("DISPLAY");
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool open = xcb_connection_has_error(connection) == 0;
    // A failed xcb_connect still returns an object, which has to be released too.
    xcb_disconnect(connection);
    if (open)
        return;

    std::string name = argc > 0 && argv[0] ? argv[0] : "tavrel";
    // Without a slash, npos + 1 wraps to 0 and keeps the whole name.
    name = name.substr(name.find_last_of('/') + 1);
    if (display)
        std::fprintf(stderr, "%s: no display could be opened at \"%s\".\n", name.c_str(), display);
    else
        std::fprintf(stderr, "%s: no display could be opened: DISPLAY is not set.\n", name.c_str());
    std::exit(1);
#else
    (void)argc;
    (void)argv;
#endif
}

} // namespace tavrel::platform
