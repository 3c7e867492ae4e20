#pragma once

#include "drawing.h"

#include <cstdint>
#include <functional>
#include <vector>

// Building blocks of the landscape photographs: ridged noise for mountain
// crests and rock, billowing heaps of cloud or ash built from overlapping
// puffs, the sampling of a picture several times per pixel, and the grain
// and fall-off of light that a camera adds.

namespace landscape {

// Noise in [0, 1] with sharp crests where ordinary noise crosses its middle,
// as on ridges of rock.
double ridgedNoise(std::uint32_t seed, double x, double y, int octaves);

// One rounded lump of a heap of cloud, a ball in the picture's plane:
// centre and radius in pixels, and how far in front of the plane its centre
// stands.
struct Puff {
    double x;
    double y;
    double radius;
    double depth;
};

// What a ray from the viewer meets on a heap of puffs: whether it meets
// anything, the outward normal there (x right, y down, z towards the viewer)
// and how far towards the viewer that point stands.
struct BillowHit {
    bool hit = false;
    drawing::Vec3 normal;
    double depth = 0;
};

// The front surface of the heap is the puffs' melted together, roughened
// by noise from `seed` that is `roughness` pixels deep.
class Billow {
public:
    Billow(std::vector<Puff> puffs, std::uint32_t seed, double roughness);
    BillowHit at(double x, double y) const;

    // Adds, about each puff already there, `count` smaller puffs of
    // `shrink` times its radius on its front and edge, which makes the heap
    // cauliflower-like; `random` places them.
    void addBillows(drawing::Random &random, int count, double shrink);

private:
    // The puffs are filed by the cells of a coarse grid that they reach
    // into, so that a lookup tries only the few near it.
    void fileInGrid();
    // How far towards the viewer the surface stands at a place, or a huge
    // negative number where no puff reaches.
    double height(double x, double y) const;
    const std::vector<std::size_t> &cellAt(double x, double y) const;

    std::vector<Puff> puffs;
    std::uint32_t seed;
    double roughness;
    double left = 0;
    double top = 0;
    int columns = 0;
    int rows = 0;
    std::vector<std::vector<std::size_t>> cells;
};

// Fills a canvas by sampling `scene` (given a place in pixels) `samples` by
// `samples` times in each pixel and averaging, which smooths every edge.
void render(drawing::Canvas &canvas, int samples, const std::function<drawing::Light(double x, double y)> &scene);

// The film's fine grain and the darkening of a lens towards its corners.
void addGrainAndVignette(drawing::Canvas &canvas, std::uint64_t seed, double grain, double vignette);

} // namespace landscape
