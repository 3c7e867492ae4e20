#pragma once

class QApplication;

namespace orvanta {

// The look every page relies on: the standard desktop scheme (light grey
// faces, black text) whatever theme the desktop runs, a classic widget style,
// and the toolkit's default font in the face that draws "MS Sans Serif".
void applyDesktopAppearance(QApplication& application);

} // namespace orvanta
