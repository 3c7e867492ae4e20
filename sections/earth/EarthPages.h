#pragma once

#include "model/PageDefinition.h"

// The Earth section: its menu, its seven topic pages, and the sub-menus on
// volcanoes and mountains and on rivers and lakes with their two pages each.
namespace orvanta::pages {

extern const PageDefinition earth;
extern const PageDefinition eintro;
extern const PageDefinition estruct;
extern const PageDefinition eintr;
extern const PageDefinition age;
extern const PageDefinition magfi;
extern const PageDefinition eghistory;
extern const PageDefinition echs;
extern const PageDefinition vm;
extern const PageDefinition volcano;
extern const PageDefinition mountain;
extern const PageDefinition rl;
extern const PageDefinition river;
extern const PageDefinition lake;

} // namespace orvanta::pages
