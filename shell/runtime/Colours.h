#pragma once

#include "model/Units.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include <optional>

namespace orvanta {

inline QColor toQColor(Colour colour)
{
    return QColor(colour.value & 0xFF, (colour.value >> 8) & 0xFF, (colour.value >> 16) & 0xFF);
}

// A stored colour, or where the page leaves it unset, the desktop colour of
// the given role.
inline QColor colourOr(const std::optional<Colour>& colour, QPalette::ColorRole desktopRole)
{
    return colour ? toQColor(*colour) : QGuiApplication::palette().color(desktopRole);
}

} // namespace orvanta
