// A program for the window-manager suite: it shows one page of a kind that
// the program's own pages open only deep in a section, a maximized fixed
// dialog without an entry in the task bar.

#include "runtime/DesktopAppearance.h"
#include "runtime/Pages.h"

#include <QApplication>

namespace {

using namespace orvanta;

constexpr Control controls[] = {
    Label{.name = "Label1", .place = {120, 120, 3000, 300}, .caption = "Off the task bar",
          .font = Font{"Arial", 9.75}, .foreColor = white, .backStyle = BackStyle::transparent, .autoSize = true},
};

constinit const PageDefinition dialogOffTheTaskBar{
    .name = "probe",
    .caption = "Window kinds probe",
    .designRectangle = {1140, 1575, 6690, 5880},
    .borderStyle = WindowBorder::fixedDialog,
    .minButton = false,
    .showInTaskbar = false,
    .windowState = WindowState::maximized,
    .controls = controls,
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    applyDesktopAppearance(application);
    application.setQuitOnLastWindowClosed(false);
    Pages pages;
    pages.show(dialogOffTheTaskBar);
    return application.exec();
}
