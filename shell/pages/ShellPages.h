#pragma once

#include "model/PageDefinition.h"

// The pages of the application shell: the splash, the main menu and the two
// general topic pages.
namespace orvanta::pages {

extern const PageDefinition main;
extern const PageDefinition start;
extern const PageDefinition intro;
extern const PageDefinition origin;

} // namespace orvanta::pages
