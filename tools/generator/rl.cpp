#include "drawing.h"
#include "landscape.h"
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

// A photograph of a lake shore taken from a wooded slope: wide blue water
// reaching to a low far shore on the horizon, a long stone breakwater
// sheltering a small harbour with a jetty and moored boats, small boats
// drawn up on the beach, and the green of trees in front.

using drawing::Canvas;
using drawing::Light;
using drawing::Random;

namespace {

constexpr int pictureWidth = 280;
constexpr int pictureHeight = 320;
constexpr double horizon = 74.0;

Light skyLight(double, double y)
{
    const double t = drawing::clamp01(y / horizon);
    return drawing::mix(drawing::fromRgb(92, 146, 210), drawing::fromRgb(206, 220, 234), std::pow(t, 1.5));
}

// The far shore: a low band of woods and fields, blue with distance.
double farShoreTop(double x) { return horizon - 3.0 - 4.0 * drawing::fractalNoise(3U, x / 40.0, 0.5, 4); }

Light farShoreLight(double x, double y)
{
    const double patches = drawing::fractalNoise(4U, x / 5.0, y / 2.0, 3);
    return drawing::mix(drawing::fromRgb(70, 96, 110), drawing::fromRgb(120, 146, 160), patches);
}

// The beach of the near shore, curving across the lower part of the picture.
double beachTop(double x) { return 236.0 - 0.0016 * (x - 150.0) * (x - 150.0) + 3.0 * drawing::fractalNoise(5U, x / 20.0, 0.5, 3); }

Light waterLight(double x, double y)
{
    // Nearer water is seen more steeply and shows its own deep blue; farther
    // off it mirrors the pale sky. Ripples crowd together with distance.
    const double near = drawing::clamp01((y - horizon) / (beachTop(x) - horizon));
    const double depth = std::max(1.0, y - horizon);
    const double ripples = drawing::fractalNoise(6U, x / (2.0 + 0.2 * depth), y / (0.3 + 0.05 * depth), 3);
    Light water = drawing::mix(drawing::fromRgb(150, 178, 206), drawing::fromRgb(28, 78, 140), std::pow(near, 0.6));
    water = water * (0.88 + 0.24 * ripples);
    // The sun glitters on the ripples to the left of the picture's middle.
    const double glitter = std::pow(drawing::clamp01(ripples - 0.62) / 0.38, 3.0)
                           * std::exp(-std::pow((x - 110.0) / 70.0, 2.0)) * (1.0 - near);
    return water + drawing::fromRgb(255, 250, 230) * (0.8 * glitter);
}

Light beachLight(double x, double y)
{
    const double grain = drawing::fractalNoise(7U, x / 2.0, y / 2.0, 3);
    const double wet = drawing::smoothstep(3.0, 0.0, y - beachTop(x));
    return drawing::mix(drawing::fromRgb(200, 184, 148), drawing::fromRgb(140, 126, 100), 0.5 * wet) * (0.9 + 0.2 * grain);
}

Light scene(double x, double y)
{
    if (y < farShoreTop(x))
        return skyLight(x, y);
    if (y < horizon)
        return farShoreLight(x, y);
    if (y < beachTop(x))
        return waterLight(x, y);
    return beachLight(x, y);
}

void coverPath(Canvas &canvas, const QPainterPath &path, const std::function<Light(int x, int y)> &colour)
{
    QImage coverage = drawing::blankCoverage(pictureWidth, pictureHeight);
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::black);
    painter.end();
    canvas.cover(coverage, colour);
}

// The breakwater: a long mole of grey stone running from the right-hand
// shore out across the water, its top pale in the sun, its near side in
// shade, narrowing into the distance, with a light at its head.
void paintBreakwater(Canvas &canvas)
{
    // Points along the mole's crest from its root on the right-hand shore to
    // its head, and its width there: it bends a little and narrows into the
    // distance.
    const auto crestAt = [](double t) {
        return QPointF(300.0 - 226.0 * t, 206.0 - 84.0 * t + 14.0 * t * (1.0 - t));
    };
    const auto widthAt = [](double t) { return 8.0 - 5.5 * t; };
    QPainterPath top;
    QPainterPath side;
    QPainterPath foam;
    const int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        // Blocks of stone break the outline.
        const double rough = 0.8 * (drawing::valueNoise(14U, t * 90.0, 0.5) - 0.5) * widthAt(t);
        const QPointF p = crestAt(t) + QPointF(0, -widthAt(t) - rough);
        i == 0 ? top.moveTo(p) : top.lineTo(p);
    }
    for (int i = steps; i >= 0; --i)
        top.lineTo(crestAt(double(i) / steps));
    top.closeSubpath();
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        i == 0 ? side.moveTo(crestAt(t)) : side.lineTo(crestAt(t));
    }
    for (int i = steps; i >= 0; --i) {
        const double t = double(i) / steps;
        side.lineTo(crestAt(t) + QPointF(0, 0.7 * widthAt(t)));
    }
    side.closeSubpath();
    // A line of surf along its outer, lake side.
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF p = crestAt(t) + QPointF(0, -widthAt(t) - 0.4);
        i == 0 ? foam.moveTo(p) : foam.lineTo(p);
    }
    for (int i = steps; i >= 0; --i) {
        const double t = double(i) / steps;
        foam.lineTo(crestAt(t) + QPointF(0, -widthAt(t) - 1.6 + 0.8 * t));
    }
    foam.closeSubpath();
    const auto stone = [](Light light) {
        return [light](int x, int y) {
            return light * (0.65 + 0.7 * drawing::fractalNoise(8U, x / 1.5, y / 1.5, 3));
        };
    };
    coverPath(canvas, foam, [](int x, int y) {
        return drawing::fromRgb(220, 230, 236) * (0.8 + 0.4 * drawing::valueNoise(15U, x / 2.0, y));
    });
    coverPath(canvas, top, stone(drawing::fromRgb(200, 196, 184)));
    coverPath(canvas, side, stone(drawing::fromRgb(90, 88, 86)));
    const QPointF head = crestAt(1.0);
    QPainterPath tower;
    tower.addRect(QRectF(head.x() - 1.0, head.y() - 11.0, 2.5, 8.0));
    coverPath(canvas, tower, [](int, int y) {
        return (y / 2) % 2 == 0 ? drawing::fromRgb(240, 240, 236) : drawing::fromRgb(200, 40, 30);
    });
}

// A small boat seen obliquely from above: a pointed hull `length` pixels
// long lying across the view, its side in shade under its gunwale, its
// inside darker, a little white cabin on some. `facing` is 1 for a bow to
// the right, -1 for one to the left.
void paintBoat(Canvas &canvas, QPointF middle, double length, double facing, Light hull, bool cabin)
{
    const double half = length / 2.0;
    const double beam = length * 0.16;
    QPainterPath deck;
    deck.moveTo(middle + QPointF(facing * half, 0));
    deck.quadTo(middle + QPointF(facing * half * 0.3, -beam), middle + QPointF(-facing * half, -beam * 0.8));
    deck.lineTo(middle + QPointF(-facing * half, beam * 0.3));
    deck.quadTo(middle + QPointF(facing * half * 0.3, beam * 0.4), middle + QPointF(facing * half, 0));
    QPainterPath side;
    side.moveTo(middle + QPointF(facing * half, 0));
    side.quadTo(middle + QPointF(facing * half * 0.3, beam * 0.4), middle + QPointF(-facing * half, beam * 0.3));
    side.lineTo(middle + QPointF(-facing * half * 0.95, beam * 0.9));
    side.quadTo(middle + QPointF(facing * half * 0.2, beam * 1.0), middle + QPointF(facing * half, 0));
    QPainterPath inside;
    inside.addEllipse(middle + QPointF(-facing * half * 0.1, -beam * 0.2), half * 0.6, beam * 0.35);
    coverPath(canvas, deck, [hull](int, int) { return hull; });
    coverPath(canvas, side, [hull](int, int) { return hull * 0.55; });
    coverPath(canvas, inside, [hull](int, int) { return hull * 0.35 + drawing::fromRgb(110, 96, 76) * 0.3; });
    if (cabin) {
        QPainterPath house;
        house.addRect(QRectF(middle.x() - facing * half * 0.1 - length * 0.12, middle.y() - beam * 1.6, length * 0.24, beam * 1.4));
        coverPath(canvas, house, [](int, int y) {
            return y % 3 == 0 ? drawing::fromRgb(150, 156, 164) : drawing::fromRgb(236, 236, 232);
        });
    }
}

// The jetty: a wooden pier on posts from the beach into the harbour, with
// boats moored along both sides.
void paintHarbour(Canvas &canvas)
{
    QPainterPath pier;
    pier.moveTo(164.0, 240.0);
    pier.lineTo(175.0, 240.0);
    pier.lineTo(181.0, 192.0);
    pier.lineTo(175.0, 192.0);
    pier.closeSubpath();
    QPainterPath pierSide;
    pierSide.moveTo(175.0, 240.0);
    pierSide.lineTo(177.0, 240.0);
    pierSide.lineTo(182.5, 193.0);
    pierSide.lineTo(181.0, 192.0);
    pierSide.closeSubpath();
    coverPath(canvas, pier, [](int x, int y) {
        return drawing::fromRgb(176, 150, 116) * (0.8 + 0.4 * drawing::valueNoise(9U, x / 1.0, y / 3.0));
    });
    coverPath(canvas, pierSide, [](int, int) { return drawing::fromRgb(60, 46, 34); });
    const Light white = drawing::fromRgb(240, 240, 236);
    const Light blue = drawing::fromRgb(40, 80, 150);
    const Light red = drawing::fromRgb(170, 44, 36);
    // Moored bow to the pier, on both sides of it.
    paintBoat(canvas, {190.0, 198.0}, 15.0, -1.0, white, true);
    paintBoat(canvas, {189.0, 210.0}, 16.0, -1.0, blue, false);
    paintBoat(canvas, {187.0, 222.0}, 17.0, -1.0, white, true);
    paintBoat(canvas, {165.0, 202.0}, 15.0, 1.0, white, false);
    paintBoat(canvas, {162.0, 215.0}, 17.0, 1.0, red, true);
    paintBoat(canvas, {158.0, 228.0}, 16.0, 1.0, white, false);
    // Boats out on the lake and drawn up on the beach.
    paintBoat(canvas, {226.0, 186.0}, 12.0, 1.0, white, false);
    paintBoat(canvas, {120.0, 152.0}, 8.0, -1.0, white, true);
    paintBoat(canvas, {96.0, 238.0}, 15.0, 1.0, blue, false);
    paintBoat(canvas, {114.0, 243.0}, 14.0, -1.0, white, false);
    paintBoat(canvas, {132.0, 246.0}, 13.0, 1.0, red, false);
    paintBoat(canvas, {224.0, 243.0}, 14.0, -1.0, white, false);
}

// The crowns of the trees in front: heaps of leafy lumps along the bottom
// of the picture and up its left edge, and a few on the right where the
// breakwater meets the shore.
landscape::Billow treeCrowns()
{
    Random random(23U);
    std::vector<landscape::Puff> puffs;
    for (double x = -20.0; x < pictureWidth + 20.0; x += random.uniform(16.0, 30.0))
        puffs.push_back({x, random.uniform(282.0, 300.0), random.uniform(26.0, 40.0), 0.0});
    for (double y = 60.0; y < 290.0; y += random.uniform(14.0, 26.0))
        puffs.push_back({random.uniform(-14.0, 10.0) + std::max(0.0, y - 180.0) * 0.25, y, random.uniform(18.0, 30.0), 0.0});
    for (double y = 205.0; y < 290.0; y += random.uniform(10.0, 18.0))
        puffs.push_back({random.uniform(272.0, 292.0), y, random.uniform(10.0, 18.0), 0.0});
    landscape::Billow crowns(std::move(puffs), 29U, 1.5);
    crowns.addBillows(random, 5, 0.42);
    crowns.addBillows(random, 3, 0.45);
    return crowns;
}

Light leafLight(const landscape::BillowHit &hit, double x, double y)
{
    const drawing::Vec3 towardsSun = drawing::normalized({-0.5, -0.6, 0.62});
    const double leaves = drawing::fractalNoise(11U, x / 1.6, y / 1.6, 2);
    const double sunlight = drawing::lambert(hit.normal, towardsSun);
    const double lit = drawing::clamp01(1.1 * sunlight * (0.55 + 0.7 * leaves) - 0.05);
    return drawing::mix(drawing::fromRgb(6, 20, 6), drawing::fromRgb(120, 156, 56), lit * lit);
}

} // namespace

QImage rlPicture()
{
    Canvas canvas(pictureWidth, pictureHeight);
    landscape::render(canvas, 2, scene);
    paintBreakwater(canvas);
    paintHarbour(canvas);
    const landscape::Billow crowns = treeCrowns();
    // Leaves and twigs break the crowns' outline: each place is looked up a
    // little off itself, by fine noise.
    const auto leafy = [&crowns](double x, double y) {
        const double dx = 5.0 * (drawing::fractalNoise(31U, x / 2.5, y / 2.5, 2) - 0.5);
        const double dy = 5.0 * (drawing::fractalNoise(32U, x / 2.5, y / 2.5, 2) - 0.5);
        return crowns.at(x + dx, y + dy);
    };
    // The trees' light and, in its red, how much of each pixel they cover;
    // both are averaged over the pixel, so the light is already weighted
    // by the cover and only the view behind needs to be dimmed.
    Canvas trees(pictureWidth, pictureHeight);
    Canvas cover(pictureWidth, pictureHeight);
    landscape::render(trees, 2, [&leafy](double x, double y) {
        const landscape::BillowHit hit = leafy(x, y);
        return hit.hit ? leafLight(hit, x, y) : Light{};
    });
    landscape::render(cover, 2, [&leafy](double x, double y) { return leafy(x, y).hit ? Light{1, 0, 0} : Light{}; });
    canvas.shade([&](int x, int y, Light under) { return under * (1.0 - cover.at(x, y).r) + trees.at(x, y); });
    landscape::addGrainAndVignette(canvas, 19U, 0.03, 0.18);
    return canvas.toImage();
}
