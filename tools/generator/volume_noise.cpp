/*
 * Blends two noise layers seeded by neighbouring whole z, so adjoining slabs share a layer and
 * meet without a jump.
 */
#include "volume_noise.h"

#include <cmath>

namespace {

// A seed of its own for each slice of whole z.
std::uint32_t sliceSeed(std::uint32_t seed, double slice)
{
    // The signed step keeps negative slices defined: -1 becomes 0xFFFFFFFF.
    std::uint32_t mixed = seed ^ (static_cast<std::uint32_t>(static_cast<std::int32_t>(slice)) * 0x27D4EB2Fu);
    mixed ^= mixed >> 15;
    mixed *= 0x2C1B3C6Du;
    mixed ^= mixed >> 12;
    return mixed;
}

}

double volumeNoise(std::uint32_t seed, drawing::Vec3 point)
{
    // Rounds down below zero too: z = -0.25 gives slice -1 and fraction 0.75.
    const double slice = std::floor(point.z);
    const double t = drawing::smoothstep(0.0, 1.0, point.z - slice);
    const double near = drawing::valueNoise(sliceSeed(seed, slice), point.x, point.y);
    const double far = drawing::valueNoise(sliceSeed(seed, slice + 1.0), point.x, point.y);
    return near + (far - near) * t;
}
