#pragma once

#include "model/PageDefinition.h"

// The other-planets section: its menu and its five planet pages.
namespace orvanta::pages {

extern const PageDefinition otherpl;
extern const PageDefinition mercury;
extern const PageDefinition venus;
extern const PageDefinition mars;
extern const PageDefinition jupiter;
extern const PageDefinition saturn;

} // namespace orvanta::pages
