/*
 * Builds ridged noise, turns a heap of puffs into a height field, and runs two passes over a
 * canvas. A lookup goes from at through height to cellAt, which narrows the puffs to those filed
 * in one grid cell. The cells hold indices into the puffs, so the constructor and addBillows
 * finish by refiling them. The render pass ignores what the canvas held, while the grain pass
 * scales it and therefore has to come later.
 */
#include "landscape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace landscape {

double ridgedNoise(std::uint32_t seed, double x, double y, int octaves)
{
    double sum = 0;
    double weight = 0;
    double amplitude = 1;
    double frequency = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        const double n = drawing::valueNoise(seed + std::uint32_t(octave) * 7919u, x * frequency + octave * 13.7,
                                             y * frequency + octave * 5.3);
        // Folds the noise about its middle: 0.5 gives 1, while 0 and 1 give 0. Squaring narrows
        // the crest, so 0.75 gives 0.5 and then 0.25.
        const double ridge = 1.0 - std::abs(2.0 * n - 1.0);
        sum += amplitude * ridge * ridge;
        weight += amplitude;
        amplitude *= 0.5;
        frequency *= 2.0;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75. At least one octave is needed, or this divides
    // zero by zero.
    return sum / weight;
}

namespace {

constexpr double cellSize = 12.0;
// cellAt returns a reference, so its empty answer must outlive the call.
const std::vector<std::size_t> noPuffs;

} // namespace

Billow::Billow(std::vector<Puff> puffs, std::uint32_t seed, double roughness)
    : puffs(std::move(puffs)), seed(seed), roughness(roughness)
{
    fileInGrid();
}

void Billow::fileInGrid()
{
    // With no puffs these bounds stay inverted: the grid becomes one empty cell, and ordinary
    // places fall left of it.
    left = top = 1e9;
    double right = -1e9;
    double bottom = -1e9;
    for (const Puff &puff : puffs) {
        left = std::min(left, puff.x - puff.radius);
        top = std::min(top, puff.y - puff.radius);
        right = std::max(right, puff.x + puff.radius);
        bottom = std::max(bottom, puff.y + puff.radius);
    }
    columns = std::max(1, int(std::ceil((right - left) / cellSize)));
    rows = std::max(1, int(std::ceil((bottom - top) / cellSize)));
    cells.assign(std::size_t(columns) * std::size_t(rows), {});
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        const Puff &puff = puffs[i];
        const int firstColumn = std::max(0, int((puff.x - puff.radius - left) / cellSize));
        // A heap 36 pixels wide has 3 columns, yet its right edge computes column 3, hence the
        // clamp to 2.
        const int lastColumn = std::min(columns - 1, int((puff.x + puff.radius - left) / cellSize));
        const int firstRow = std::max(0, int((puff.y - puff.radius - top) / cellSize));
        const int lastRow = std::min(rows - 1, int((puff.y + puff.radius - top) / cellSize));
        for (int row = firstRow; row <= lastRow; ++row)
            for (int column = firstColumn; column <= lastColumn; ++column)
                cells[std::size_t(row) * std::size_t(columns) + std::size_t(column)].push_back(i);
    }
}

const std::vector<std::size_t> &Billow::cellAt(double x, double y) const
{
    // Floored and compared as doubles, since a cast to int would pull -0.5 into column 0 and could
    // overflow far away.
    const double column = std::floor((x - left) / cellSize);
    const double row = std::floor((y - top) / cellSize);
    if (column < 0 || row < 0 || column >= columns || row >= rows)
        return noPuffs;
    return cells[std::size_t(row) * std::size_t(columns) + std::size_t(column)];
}

double Billow::height(double x, double y) const
{
    // A soft maximum of the puffs' front surfaces, so that neighbouring
    // lumps melt into each other instead of meeting in a crease.
    constexpr double sharpness = 0.18;
    double sum = 0;
    double highest = -1e9;
    for (const std::size_t index : cellAt(x, y)) {
        const Puff &puff = puffs[index];
        const double dx = (x - puff.x) / puff.radius;
        const double dy = (y - puff.y) / puff.radius;
        const double squared = dx * dx + dy * dy;
        if (squared < 1.0)
            highest = std::max(highest, puff.depth + puff.radius * std::sqrt(1.0 - squared));
    }
    if (highest <= -1e9)
        return highest;
    for (const std::size_t index : cellAt(x, y)) {
        const Puff &puff = puffs[index];
        const double dx = (x - puff.x) / puff.radius;
        const double dy = (y - puff.y) / puff.radius;
        const double squared = dx * dx + dy * dy;
        // Measured from the highest surface, the exponents never exceed 0, so the sum cannot
        // overflow. Two equal surfaces sum to 2 and rise by ln 2 / 0.18, about 3.9 pixels.
        if (squared < 1.0)
            sum += std::exp(sharpness * (puff.depth + puff.radius * std::sqrt(1.0 - squared) - highest));
    }
    return highest + std::log(sum) / sharpness + roughness * drawing::fractalNoise(seed, x / 4.0, y / 4.0, 3);
}

BillowHit Billow::at(double x, double y) const
{
    const double here = height(x, y);
    if (here <= -1e8)
        return {};
    const auto heightNear = [&](double nx, double ny) {
        const double h = height(nx, ny);
        // A neighbour off the heap counts as 1.5 pixels lower, which turns the normal outwards at
        // the rim instead of letting the sentinel swamp it.
        return h <= -1e8 ? here - 1.5 : h;
    };
    const double dx = (heightNear(x + 0.5, y) - heightNear(x - 0.5, y));
    const double dy = (heightNear(x, y + 0.5) - heightNear(x, y - 0.5));
    return {true, drawing::normalized({-dx, -dy, 1.0}), here};
}

void Billow::addBillows(drawing::Random &random, int count, double shrink)
{
    // Iterates over a copy because push_back may move the puffs, and the new ones must not become
    // parents themselves.
    const std::vector<Puff> parents = puffs;
    for (const Puff &parent : parents) {
        for (int i = 0; i < count; ++i) {
            // A point on the parent's front half, away from its very middle.
            const double angle = random.uniform(0, 2 * std::numbers::pi);
            const double out = random.uniform(0.45, 0.95);
            const double dx = out * std::cos(angle);
            const double dy = out * std::sin(angle);
            const double dz = std::sqrt(std::max(0.0, 1.0 - out * out));
            const double radius = parent.radius * shrink * random.uniform(0.7, 1.2);
            // Sinks the puff by 0.6 of its radius so that it stays embedded in its parent.
            puffs.push_back({parent.x + parent.radius * dx, parent.y + parent.radius * dy, radius,
                             parent.depth + parent.radius * dz - 0.6 * radius});
        }
    }
    fileInGrid();
}

void render(drawing::Canvas &canvas, int samples, const std::function<drawing::Light(double x, double y)> &scene)
{
    const double step = 1.0 / samples;
    canvas.shade([&](int x, int y, drawing::Light) {
        drawing::Light sum;
        // Two samples a side fall at 0.25 and 0.75 of the pixel, each weighted by a quarter.
        for (int sy = 0; sy < samples; ++sy)
            for (int sx = 0; sx < samples; ++sx)
                sum = sum + scene(x + (sx + 0.5) * step, y + (sy + 0.5) * step);
        return sum * (step * step);
    });
}

void addGrainAndVignette(drawing::Canvas &canvas, std::uint64_t seed, double grain, double vignette)
{
    drawing::Random random(seed);
    const double halfWidth = canvas.width() / 2.0;
    const double halfHeight = canvas.height() / 2.0;
    canvas.shade([&](int x, int y, drawing::Light under) {
        const double dx = (x + 0.5 - halfWidth) / halfWidth;
        const double dy = (y + 0.5 - halfHeight) / halfHeight;
        // Near a corner the squares sum to almost 2, so a vignette of 0.15 leaves about 0.85 of
        // the light.
        const double fall = 1.0 - vignette * (dx * dx + dy * dy) / 2.0;
        return under * (fall * (1.0 + grain * random.uniform(-1, 1)));
    });
}

} // namespace landscape
