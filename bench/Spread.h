#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace orvanta::bench {

// The median and 95th percentile of a set of measurements.
struct Spread {
    double median;
    double percentile95;
};

inline Spread spreadOf(std::vector<double> values)
{
    std::ranges::sort(values);
    const auto at = [&values](double fraction) {
        return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5)];
    };
    return {at(0.5), at(0.95)};
}

} // namespace orvanta::bench
