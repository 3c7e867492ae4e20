#include "BackPause.h"

namespace orvanta {

std::uint32_t countPause(std::uint32_t steps)
{
    // The counter is volatile so that the optimiser keeps every step: the
    // pause is the count itself, not a length of time.
    volatile std::uint32_t step = 1;
    while (step <= steps)
        step = step + 1;
    return step - 1;
}

} // namespace orvanta
