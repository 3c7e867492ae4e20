#pragma once

class QApplication;

namespace orvanta {

// The look every page relies on: the standard desktop scheme (light grey
// faces, black text) whatever theme the desktop runs, a classic widget style,
// and the substitutes for the font families the pages name.
void applyDesktopAppearance(QApplication& application);

} // namespace orvanta
