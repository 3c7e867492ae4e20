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
        const double ridge = 1.0 - std::abs(2.0 * n - 1.0);
        sum += amplitude * ridge * ridge;
        weight += amplitude;
        amplitude *= 0.5;
        frequency *= 2.0;
    }
    return sum / weight;
}

Billow::Billow(std::vector<Puff> puffs) : puffs(std::move(puffs)) {}

BillowHit Billow::at(double x, double y) const
{
    BillowHit best;
    for (const Puff &puff : puffs) {
        const double dx = (x - puff.x) / puff.radius;
        const double dy = (y - puff.y) / puff.radius;
        const double squared = dx * dx + dy * dy;
        if (squared >= 1.0)
            continue;
        const double dz = std::sqrt(1.0 - squared);
        const double depth = puff.depth + puff.radius * dz;
        if (!best.hit || depth > best.depth)
            best = {true, {dx, dy, dz}, depth};
    }
    return best;
}

void Billow::addBillows(drawing::Random &random, int count, double shrink)
{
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
            puffs.push_back({parent.x + parent.radius * dx, parent.y + parent.radius * dy, radius,
                             parent.depth + parent.radius * dz - 0.6 * radius});
        }
    }
}

void render(drawing::Canvas &canvas, int samples, const std::function<drawing::Light(double x, double y)> &scene)
{
    const double step = 1.0 / samples;
    canvas.shade([&](int x, int y, drawing::Light) {
        drawing::Light sum;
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
        const double fall = 1.0 - vignette * (dx * dx + dy * dy) / 2.0;
        return under * (fall * (1.0 + grain * random.uniform(-1, 1)));
    });
}

} // namespace landscape
