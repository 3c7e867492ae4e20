#pragma once

#include <QtGlobal>

class QWindow;

namespace orvanta {

// The window-manager hints that Qt offers no call for, written over xcb with
// the standard Motif and freedesktop properties. Every call does nothing on a
// platform other than X11.

struct TitleBarButtons {
    bool resizableBorder = false;
    bool minimize = false;
};

// Asks for a title bar with the given buttons and no maximize button, while
// still letting the window be maximized by its program.
void setTitleBarButtons(QWindow& window, TitleBarButtons buttons);

// Asks the window manager to raise the window and make it active, as its
// task-bar entry would; a minimized window comes back first, in the state it
// was minimized from, maximized or not. The request carries the time of the
// user's input that asked for it, in the X server's time, which window
// managers use to tell a user's request from a program stealing the focus;
// 0 where no input asked for it. Returns false where the platform is not
// X11.
bool requestActivation(QWindow& window, quint64 inputTime);

// Keeps the window off the task bar. Must be called before the window is
// first shown: Qt merges the state into the one it sets on mapping.
void skipTaskbar(QWindow& window);

} // namespace orvanta
