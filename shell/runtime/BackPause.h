#pragma once

#include <cstdint>

namespace orvanta {

// Counts from 1 to the given number of steps with nothing in the loop, on the
// calling thread, and returns how many steps it counted.
std::uint32_t countPause(std::uint32_t steps);

} // namespace orvanta
