#include "pages/ShellPages.h"
#include "runtime/DesktopAppearance.h"
#include "runtime/Pages.h"
#include "VersionRecord.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// Qt finds the window system through these; with none of them set it would
// abort with advice to reinstall, which is not what is wrong.
bool displayGiven()
{
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM");
}

} // namespace

// Start-up is nothing but the splash: it is created from its definition and
// shown, and the event loop runs until the last page is gone. The program
// takes no command line: the application object gets the program's name
// alone, so that none of Qt's own options (a title, a platform, a style) can
// be given to it from outside.
int main(int, char* argv[])
{
    if (!displayGiven()) {
        std::fputs("orvanta: this program needs a graphical display, and none is set (DISPLAY or WAYLAND_DISPLAY)\n",
                   stderr);
        return EXIT_FAILURE;
    }
    int argumentCount = 1;
    char* arguments[] = {argv[0], nullptr};
    QApplication application(argumentCount, arguments);
    orvanta::applyVersionRecord(application);
    orvanta::applyDesktopAppearance(application);
    application.setQuitOnLastWindowClosed(false);

    orvanta::Pages pages;
    pages.show(orvanta::pages::main);
    return application.exec();
}
