/*
 * Starts the compact window and returns the event loop's exit code.
 */
#include "compact/main_form.h"
#include "platform/display.h"
#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Comes before QApplication, whose constructor aborts the process when no display can be
    // opened.
    tavrel::platform::exitUnlessDisplay(argc, argv);
    QApplication app(argc, argv);
    tavrel::platform::useDesignFonts();
    tavrel::compact::MainForm form;
    form.load();
    form.show();
    return app.exec();
}
