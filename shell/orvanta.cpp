#include "pages/ShellPages.h"
#include "runtime/DesktopAppearance.h"
#include "runtime/Pages.h"
#include "VersionRecord.h"

#include <QApplication>

// Start-up is nothing but the splash: it is created from its definition and
// shown, and the event loop runs until the last page is gone.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    orvanta::applyVersionRecord(application);
    orvanta::applyDesktopAppearance(application);
    application.setQuitOnLastWindowClosed(false);

    orvanta::Pages pages;
    pages.show(orvanta::pages::main);
    return application.exec();
}
