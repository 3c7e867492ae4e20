#pragma once

#include "model/PageDefinition.h"

// The Moon section: its menu, its six topic pages and the diagram of the
// Moon's phases.
namespace orvanta::pages {

extern const PageDefinition moon;
extern const PageDefinition mintro;
extern const PageDefinition msurface;
extern const PageDefinition morigin;
extern const PageDefinition mexplr;
extern const PageDefinition mchs;
extern const PageDefinition mfirstmen;
extern const PageDefinition mphrases;

} // namespace orvanta::pages
