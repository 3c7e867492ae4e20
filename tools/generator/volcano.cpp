#include "drawing.h"
#include "landscape.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// A long exposure of a volcano erupting at night: fountains of glowing lava
// thrown up from the summit, streams of lava running down the dark cone,
// the cloud of gas above lit red from beneath, under a dark blue sky. The
// box of the page's article covers the bottom rows, so all that matters
// stands higher.

using drawing::Light;

namespace {

constexpr int pictureWidth = 466;
constexpr int pictureHeight = 247;

constexpr double ventX = 238.0;
constexpr double ventY = 96.0;

double coneCrest(double x)
{
    const double d = std::abs(x - ventX) - 14.0;
    const double rough = 4.0 * (landscape::ridgedNoise(5U, x / 26.0, 0.5, 4) - 0.35);
    if (d <= 0)
        return ventY + 2.0 + rough * 0.5;
    return ventY + 0.55 * d - 0.00035 * d * d + rough;
}

Light skyLight(double x, double y)
{
    const double t = drawing::clamp01(y / 200.0);
    Light sky = drawing::mix(drawing::fromRgb(6, 10, 32), drawing::fromRgb(34, 52, 104), std::pow(t, 1.5));
    // What is left of the dusk, low in the west.
    const double dusk = std::exp(-std::pow((y - 200.0) / 70.0, 2.0)) * drawing::smoothstep(300.0, 0.0, x);
    sky = sky + drawing::fromRgb(90, 50, 60) * (0.5 * dusk);
    // The cloud of gas and ash drifting from the summit, lit from beneath.
    const double dx = x - ventX - 0.35 * (ventY - y);
    const double spread = 30.0 + 0.6 * std::max(0.0, ventY - y);
    const double plume = std::exp(-std::pow(dx / spread, 2.0)) * drawing::smoothstep(ventY + 10.0, ventY - 20.0, y);
    const double puffs = drawing::fractalNoise(21U, x / 30.0, y / 22.0, 5);
    const double density = drawing::clamp01(plume * (0.3 + 1.1 * puffs));
    const double litFromBelow = std::exp(-std::max(0.0, ventY - y) / 70.0);
    return drawing::mix(sky, drawing::fromRgb(150, 52, 30) * (0.15 + 0.85 * litFromBelow), 0.85 * density);
}

// The cone is black rock; near the lava it catches a red glow.
Light coneLight(double x, double y)
{
    const double rock = drawing::fractalNoise(31U, x / 7.0, y / 7.0, 4);
    const double fromVent = std::hypot(x - ventX, y - ventY);
    const Light glow = drawing::fromRgb(120, 34, 12) * (0.5 * std::exp(-fromVent / 40.0));
    return drawing::fromRgb(16, 14, 18) * (0.6 + 0.8 * rock) + glow * (0.5 + rock);
}

// A lava colour by how much the lava has cooled, from yellow-white to dark red.
Light lavaColour(double cooled)
{
    const Light hot = drawing::fromRgb(255, 236, 150);
    const Light orange = drawing::fromRgb(255, 120, 20);
    const Light red = drawing::fromRgb(170, 24, 4);
    return cooled < 0.5 ? drawing::mix(hot, orange, cooled * 2.0) : drawing::mix(orange, red, cooled * 2.0 - 1.0);
}

// Clots of lava thrown from the vent, each drawn along its whole flight as
// a long exposure records it, fading as it cools.
void addFountains(drawing::Canvas &canvas)
{
    drawing::Random random(404U);
    const double gravity = 1.0;
    for (int i = 0; i < 700; ++i) {
        const double spreadAngle = random.uniform(-1, 1) * random.uniform(0.1, 0.7);
        const double speed = random.uniform(3.0, 11.5) * random.uniform(0.7, 1.0);
        const double vx = speed * std::sin(spreadAngle) + 0.4;
        const double vy = -speed * std::cos(spreadAngle);
        const double startX = ventX + random.uniform(-8.0, 8.0);
        const double startY = ventY + random.uniform(-1.0, 3.0);
        const double brightness = random.uniform(0.25, 1.0);
        for (double t = 0; t < 30.0; t += 0.08) {
            const double x = startX + vx * t;
            const double y = startY + vy * t + 0.5 * gravity * t * t;
            if (t > 1.0 && y > coneCrest(x))
                break;
            const double cooled = std::min(1.0, t / 22.0);
            const Light light = lavaColour(cooled) * (0.2 * brightness * (1.0 - 0.6 * cooled));
            // Each clot is about a pixel across: its light falls on the
            // four pixels about it by how near it passes.
            const double fx = x - 0.5 - std::floor(x - 0.5);
            const double fy = y - 0.5 - std::floor(y - 0.5);
            const int px = int(std::floor(x - 0.5));
            const int py = int(std::floor(y - 0.5));
            canvas.add(px, py, light * ((1 - fx) * (1 - fy)));
            canvas.add(px + 1, py, light * (fx * (1 - fy)));
            canvas.add(px, py + 1, light * ((1 - fx) * fy));
            canvas.add(px + 1, py + 1, light * (fx * fy));
        }
    }
    addGlow(canvas, {ventX, ventY - 6.0}, 14.0, drawing::fromRgb(255, 150, 40) * 0.9);
    addGlow(canvas, {ventX, ventY - 20.0}, 45.0, drawing::fromRgb(200, 60, 10) * 0.18);
}

// Streams of lava running down the flanks from the summit, wandering as the
// ground leads them, bright where they are young.
void addStreams(drawing::Canvas &canvas)
{
    drawing::Random random(505U);
    const double directions[] = {-1.25, -0.6, 0.4, 1.05, -0.2};
    for (const double direction : directions) {
        double x = ventX + direction * 12.0;
        double y = coneCrest(x) + 1.0;
        const double width = random.uniform(1.0, 2.2);
        for (int step = 0; step < 900; ++step) {
            const double along = step / 900.0;
            const double wander = 2.0 * (drawing::fractalNoise(510U, y / 25.0, direction * 10.0, 3) - 0.5);
            x += 0.18 * (direction + 1.2 * wander);
            y = std::max(y + 0.12, coneCrest(x) + 1.0 + along * 150.0 * (0.6 + 0.2 * direction * direction));
            if (y > pictureHeight)
                break;
            // A crust forms in patches and hides the glow beneath.
            const double crust = drawing::smoothstep(0.35, 0.7, drawing::fractalNoise(520U, x / 6.0, y / 6.0, 3));
            const double strength = (1.0 - 0.5 * along) * (1.0 - 0.75 * crust);
            const double spread = width * (0.7 + 0.6 * drawing::valueNoise(530U, y / 9.0, direction * 5.0));
            const Light colour = lavaColour(0.15 + 0.75 * along) * (0.5 * strength);
            for (double w = -spread; w <= spread; w += 0.5)
                canvas.add(int(x + w), int(y), colour * (0.25 * (1.0 - std::abs(w) / (spread + 0.5))));
            if (step % 12 == 0)
                addGlow(canvas, {x, y}, 6.0, drawing::fromRgb(160, 40, 8) * (0.012 * strength));
        }
    }
}

} // namespace

QImage volcanoPicture()
{
    drawing::Canvas canvas(pictureWidth, pictureHeight);
    landscape::render(canvas, 2, [](double x, double y) {
        return y > coneCrest(x) ? coneLight(x, y) : skyLight(x, y);
    });
    drawing::Random stars(606U);
    addStarField(canvas, stars, 260, 0.02, 0.35, [](QPointF p) {
        return p.y() < coneCrest(p.x()) ? drawing::smoothstep(40.0, 160.0, std::abs(p.x() - ventX - 0.35 * (ventY - p.y()))) : 0.0;
    });
    addStreams(canvas);
    addFountains(canvas);
    landscape::addGrainAndVignette(canvas, 9U, 0.04, 0.2);
    return canvas.toImage();
}
