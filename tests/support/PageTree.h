#pragma once

#include "model/PageDefinition.h"

#include <vector>

namespace orvanta::testing {

// A page of the program with the menu and the control that open it; the
// splash, which the start-up shows, has neither.
struct ReachedPage {
    const PageDefinition* page;
    const PageDefinition* menu;
    const char* opener;
};

// Every page of the program, found by following the Click actions from the
// splash, so that a page joins as soon as a menu opens it: the splash first,
// then each page after the one that opens it, every page once.
std::vector<ReachedPage> pagesReachedFrom(const PageDefinition& splash);

} // namespace orvanta::testing
