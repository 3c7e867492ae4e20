#pragma once

#include "drawing.h"

#include <cstdint>

// Value noise through space, for textures that wrap around a sphere without
// a seam: the lattice noise of the drawing helpers, blended between the two
// slices of whole z that enclose the point.
double volumeNoise(std::uint32_t seed, drawing::Vec3 point);
