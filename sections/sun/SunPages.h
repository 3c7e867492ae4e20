#pragma once

#include "model/PageDefinition.h"

// The Sun section: its menu and its six topic pages.
namespace orvanta::pages {

extern const PageDefinition sun;
extern const PageDefinition sunintro;
extern const PageDefinition structure;
extern const PageDefinition sunspots;
extern const PageDefinition solarmg;
extern const PageDefinition history;
extern const PageDefinition chs;

} // namespace orvanta::pages
