#include "X11WindowHints.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace orvanta {

namespace {

// Null when Qt runs on another platform plugin than X11.
xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Waits for the server's reply, so each call costs a round trip. The atom is created if it does
// not exist yet, and a failed request gives XCB_ATOM_NONE.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// The Motif window-manager hints: flags, functions, decorations, input mode,
// status.
enum MotifFlag : std::uint32_t { functionsGiven = 1, decorationsGiven = 2 };
// Bit 1, unused here and in the decorations, means "all" in Motif and would turn the other bits
// into exceptions.
enum MotifFunction : std::uint32_t { resizeFunction = 2, moveFunction = 4, minimizeFunction = 8, maximizeFunction = 16, closeFunction = 32 };
// Who asks for a window's activation: an application for its own window.
enum ActivationSource : std::uint32_t { fromApplication = 1 };

enum MotifDecoration : std::uint32_t { border = 2, resizeHandles = 4, title = 8, windowMenu = 16, minimizeButton = 32 };

} // namespace

void setTitleBarButtons(QWindow& window, TitleBarButtons buttons)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    // Qt would leave out the maximize function along with the button; window
    // managers that honour the functions would then refuse the maximized
    // state that pages open in.
    std::uint32_t functions = resizeFunction | moveFunction | maximizeFunction | closeFunction;
    std::uint32_t decorations = border | title | windowMenu;
    if (buttons.minimize) {
        functions |= minimizeFunction;
        decorations |= minimizeButton;
    }
    // Only the handles depend on the border; the resize function is granted either way.
    if (buttons.resizableBorder)
        decorations |= resizeHandles;
    // With neither button nor handles this is 3, 54, 26, 0, 0. Format 32 in xcb means true 32-bit
    // items, not Xlib's long.
    const std::uint32_t hints[5] = {functionsGiven | decorationsGiven, functions, decorations, 0, 0};
    const xcb_atom_t motifHints = internAtom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), motifHints,
                        motifHints, 32, 5, hints);
    xcb_flush(connection);
}

bool requestActivation(QWindow& window, quint64 inputTime)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = internAtom(connection, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = fromApplication;
    message.data.data32[1] = static_cast<xcb_timestamp_t>(inputTime);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}

void skipTaskbar(QWindow& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    // Appending keeps the states already in the property, which replacing would drop.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(connection);
}

} // namespace orvanta
