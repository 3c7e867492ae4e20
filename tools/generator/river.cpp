#include "drawing.h"
#include "landscape.h"
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <functional>
#include <cmath>
#include <numbers>

// A photograph of a broad, calm tropical river: palm trees above the bushes
// of the far bank, a heavily loaded barge low in the water and a small motor
// boat drawing its wake, the bank and the boats mirrored in the water under
// a hazy sky.

using drawing::Canvas;
using drawing::Light;
using drawing::Random;

namespace {

constexpr int pictureWidth = 520;
constexpr int pictureHeight = 276;
constexpr double waterline = 122.0;

Light skyLight(double x, double y)
{
    const double t = drawing::clamp01(y / waterline);
    const Light sky = drawing::mix(drawing::fromRgb(104, 150, 204), drawing::fromRgb(214, 222, 226), std::pow(t, 1.2));
    // Soft heaps of cloud in the humid air, lower ones flatter and paler.
    const double n = drawing::fractalNoise(2U, x / 80.0, y / 22.0, 5);
    const double cloud = drawing::smoothstep(0.58, 0.74, n) * drawing::smoothstep(0.0, 30.0, y);
    const double below = drawing::fractalNoise(2U, (x + 2.0) / 80.0, (y + 4.0) / 22.0, 5);
    const Light white = drawing::mix(drawing::fromRgb(190, 196, 208), drawing::fromRgb(250, 250, 250),
                                     drawing::clamp01(0.5 + 4.0 * (n - below)));
    return drawing::mix(sky, white, 0.85 * cloud);
}

// The top of the bushes along the far bank.
double bushTop(double x)
{
    // Rounded crowns of broadleaf trees stand here and there above the
    // bushes.
    const double crowns = std::pow(drawing::fractalNoise(3U, x / 26.0, 0.5, 5), 1.5);
    const double trees = drawing::smoothstep(0.45, 0.7, drawing::fractalNoise(24U, x / 50.0, 0.5, 3));
    return waterline - 9.0 - 18.0 * crowns - 16.0 * trees * (0.6 + 0.4 * drawing::valueNoise(25U, x / 9.0, 0.5));
}

Light bankLight(double x, double y)
{
    const double leaves = drawing::fractalNoise(4U, x / 3.0, y / 3.0, 4);
    const double clumps = drawing::fractalNoise(5U, x / 14.0, y / 9.0, 3);
    const double lit = drawing::clamp01(0.2 + 0.9 * clumps * leaves + 0.4 * drawing::smoothstep(6.0, 0.0, y - bushTop(x)));
    Light bush = drawing::mix(drawing::fromRgb(16, 36, 14), drawing::fromRgb(96, 120, 52), lit);
    // A strip of wet mud where the bank meets the water.
    bush = drawing::mix(bush, drawing::fromRgb(128, 112, 86), drawing::smoothstep(waterline - 2.0, waterline - 0.5, y));
    return drawing::mix(bush, drawing::fromRgb(190, 200, 206), 0.22);
}

// A coconut palm: a slender trunk leaning and curving up to a crown of long
// drooping fronds, painted into a coverage mask.
void paintPalm(QPainter &trunks, QPainter &crowns, Random &random, double baseX, double height)
{
    const double lean = random.uniform(-0.35, 0.35) * height;
    const QPointF base(baseX, waterline - 8.0);
    const QPointF top(baseX + lean, base.y() - height);
    QPainterPath trunk(base);
    trunk.quadTo(QPointF(baseX + lean * 0.15, base.y() - height * 0.6), top);
    trunks.setPen(QPen(Qt::black, std::max(1.2, height / 26.0), Qt::SolidLine, Qt::RoundCap));
    trunks.drawPath(trunk);

    const int fronds = 10 + int(random.uniform(0, 5));
    const double crownSize = height * random.uniform(0.3, 0.42);
    for (int i = 0; i < fronds; ++i) {
        const double angle = (i + random.uniform(-0.4, 0.4)) / fronds * 2 * std::numbers::pi;
        const double length = crownSize * random.uniform(0.75, 1.1);
        const double reachX = std::cos(angle) * length;
        const double rise = -std::sin(angle) * length * 0.5;
        const double droop = length * random.uniform(0.4, 0.8);
        const double width = length * 0.16;
        // The leaflets hang from the midrib in a fringe: the outline
        // alternates between their tips and the rib.
        QPolygonF frond;
        for (int k = 0; k <= 16; ++k) {
            const double t = k / 16.0;
            const double fringe = k % 2 == 0 ? 1.0 : 0.3;
            frond << top + QPointF(reachX * t, rise * t + droop * t * t - 0.4 * width * fringe * std::sin(std::numbers::pi * t));
        }
        for (int k = 16; k >= 0; --k) {
            const double t = k / 16.0;
            const double fringe = k % 2 == 0 ? 1.0 : 0.3;
            frond << top + QPointF(reachX * t, rise * t + droop * t * t + width * fringe * std::sin(std::numbers::pi * t));
        }
        crowns.drawPolygon(frond);
    }
}

void paintBank(Canvas &canvas)
{
    QImage trunks = drawing::blankCoverage(pictureWidth, pictureHeight);
    QImage crowns = drawing::blankCoverage(pictureWidth, pictureHeight);
    {
        QPainter trunkPainter(&trunks);
        QPainter crownPainter(&crowns);
        trunkPainter.setRenderHint(QPainter::Antialiasing);
        crownPainter.setRenderHint(QPainter::Antialiasing);
        crownPainter.setPen(Qt::NoPen);
        crownPainter.setBrush(Qt::black);
        Random random(21U);
        // Palms stand in groves along the bank, with gaps between them.
        for (double x = -10.0; x < pictureWidth + 10.0; x += random.uniform(5.0, 24.0)) {
            const double grove = drawing::fractalNoise(22U, x / 60.0, 0.5, 2);
            if (grove < 0.42)
                continue;
            paintPalm(trunkPainter, crownPainter, random, x, random.uniform(24.0, 60.0) * (0.7 + 0.5 * grove));
        }
    }
    canvas.cover(trunks, [](int x, int y) {
        return drawing::mix(drawing::fromRgb(60, 54, 46), drawing::fromRgb(130, 118, 98), drawing::valueNoise(6U, x / 2.0, y / 5.0));
    });
    canvas.cover(crowns, [](int x, int y) {
        const double leaflets = drawing::fractalNoise(7U, x / 1.5, y / 1.5, 2);
        const Light frond = drawing::mix(drawing::fromRgb(14, 30, 14), drawing::fromRgb(84, 110, 48), leaflets * leaflets);
        return drawing::mix(frond, drawing::fromRgb(190, 200, 206), 0.2);
    });
}

// A ripple pattern of the calm water: long low swells, finer towards the
// distance as perspective crowds them.
double ripple(double x, double y)
{
    const double depth = std::max(1.0, y - waterline);
    return drawing::fractalNoise(8U, x / (6.0 + 0.25 * depth), y / (0.4 + 0.04 * depth), 3) - 0.5;
}

// Water: the mirror image of what stands above it, broken by the ripples,
// over the brown-green of the river.
void paintWater(Canvas &canvas, double top, double mirrorLine, const std::function<bool(int x, int y)> &mirrored)
{
    const Canvas above = canvas;
    for (int y = int(top); y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            const double wobble = ripple(x, y);
            const int sourceY = std::min(int(std::lround(2 * mirrorLine - y + 5.0 * wobble)), int(mirrorLine) - 1);
            const int sourceX = std::clamp(int(std::lround(x + 3.0 * wobble)), 0, pictureWidth - 1);
            if (sourceY >= pictureHeight || (sourceY >= 0 && !mirrored(sourceX, sourceY)))
                continue;
            const double grazing = drawing::clamp01((y - waterline) / (pictureHeight - waterline));
            const Light river = drawing::fromRgb(92, 90, 66) * (1.0 + 0.25 * wobble);
            // Beyond the picture's top the water mirrors the sky higher up.
            const Light source = sourceY >= 0 ? above.at(sourceX, sourceY) : skyLight(x, 0.0) * 0.85;
            const Light mirror = source * (0.8 + 0.3 * wobble);
            canvas.at(x, y) = drawing::mix(mirror, river, 0.35 + 0.4 * grazing);
        }
    }
}

struct Shape {
    QImage coverage;
    std::function<Light(int x, int y)> colour;
};

Shape fill(const QPainterPath &path, std::function<Light(int x, int y)> colour)
{
    QImage coverage = drawing::blankCoverage(pictureWidth, pictureHeight);
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::black);
    return {coverage, std::move(colour)};
}

// A plain colour with the slight mottling of paint and dirt.
std::function<Light(int x, int y)> painted(Light colour)
{
    return [colour](int x, int y) { return colour * (0.9 + 0.2 * drawing::valueNoise(9U, x / 2.0, y / 2.0)); };
}

// The barge: a long black hull, sunk to its gunwale under a heaped load of
// sand, with a small white wheelhouse at the stern.
std::vector<Shape> barge()
{
    const double left = 52.0;
    const double right = 330.0;
    const double deck = 190.0;
    const double keel = 197.0;
    QPainterPath hull;
    hull.moveTo(left, deck);
    hull.lineTo(right, deck);
    hull.lineTo(right + 10.0, deck + 2.0);
    hull.lineTo(right + 4.0, keel);
    hull.lineTo(left, keel);
    hull.closeSubpath();
    QPainterPath load;
    load.moveTo(left + 40.0, deck + 0.5);
    for (double x = left + 40.0; x <= right - 10.0; x += 4.0)
        load.lineTo(x, deck - 8.0 - 5.0 * std::sin((x - left) / 22.0) * std::sin((x - left) / 9.0)
                            - 4.0 * std::sin(std::numbers::pi * (x - left - 40.0) / (right - left - 50.0)));
    load.lineTo(right - 10.0, deck + 0.5);
    load.closeSubpath();
    QPainterPath house;
    house.addRect(QRectF(left + 4.0, deck - 17.0, 26.0, 17.0));
    QPainterPath roof;
    roof.addRect(QRectF(left + 1.0, deck - 19.5, 32.0, 3.0));
    QPainterPath windows;
    for (int i = 0; i < 3; ++i)
        windows.addRect(QRectF(left + 7.0 + i * 8.0, deck - 14.0, 5.0, 4.0));
    QPainterPath stripe;
    stripe.addRect(QRectF(left, deck, right - left + 6.0, 1.5));
    // The heap of sand is sunlit on its top and darker down its sides.
    const auto sand = [deck](int x, int y) {
        const double grain = drawing::fractalNoise(10U, x / 2.0, y / 2.0, 3);
        const double high = drawing::clamp01((deck - y) / 14.0);
        return drawing::mix(drawing::fromRgb(130, 100, 66), drawing::fromRgb(214, 182, 128), high) * (0.85 + 0.3 * grain);
    };
    const auto steel = [keel](int x, int y) {
        const double rust = drawing::smoothstep(0.55, 0.8, drawing::fractalNoise(11U, x / 3.0, y / 8.0, 3));
        const Light paint = drawing::mix(drawing::fromRgb(44, 40, 40), drawing::fromRgb(24, 22, 22), drawing::clamp01((y - keel + 7.0) / 7.0));
        return drawing::mix(paint, drawing::fromRgb(110, 56, 30), 0.6 * rust);
    };
    return {fill(hull, steel),
            fill(stripe, painted(drawing::fromRgb(150, 40, 30))),
            fill(load, sand),
            fill(house, painted(drawing::fromRgb(230, 230, 222))),
            fill(roof, painted(drawing::fromRgb(40, 70, 120))),
            fill(windows, painted(drawing::fromRgb(40, 50, 60)))};
}

// The motor boat: a small white hull with a blue canopy and its helmsman.
std::vector<Shape> motorBoat()
{
    const QPointF bow(452.0, 224.0);
    QPainterPath hull;
    hull.moveTo(bow);
    hull.lineTo(bow + QPointF(-38.0, -2.0));
    hull.lineTo(bow + QPointF(-37.0, 6.0));
    hull.lineTo(bow + QPointF(-5.0, 6.0));
    hull.closeSubpath();
    QPainterPath canopy;
    canopy.addRect(QRectF(bow.x() - 26.0, bow.y() - 9.0, 14.0, 2.0));
    QPainterPath posts;
    posts.addRect(QRectF(bow.x() - 25.0, bow.y() - 7.0, 1.0, 7.0));
    posts.addRect(QRectF(bow.x() - 14.0, bow.y() - 7.0, 1.0, 7.0));
    QPainterPath helmsman;
    helmsman.addEllipse(QPointF(bow.x() - 19.0, bow.y() - 4.5), 1.6, 1.6);
    helmsman.addRect(QRectF(bow.x() - 20.5, bow.y() - 3.0, 3.0, 3.0));
    const auto whiteHull = [bow](int, int y) {
        return drawing::mix(drawing::fromRgb(244, 244, 240), drawing::fromRgb(150, 156, 160), drawing::clamp01((y - bow.y()) / 6.0));
    };
    return {fill(hull, whiteHull), fill(canopy, painted(drawing::fromRgb(40, 80, 160))),
            fill(posts, painted(drawing::fromRgb(60, 60, 60))), fill(helmsman, painted(drawing::fromRgb(70, 46, 34)))};
}

void paintShapes(Canvas &canvas, const std::vector<Shape> &shapes)
{
    for (const Shape &shape : shapes)
        canvas.cover(shape.coverage, shape.colour);
}

bool covered(const std::vector<Shape> &shapes, int x, int y)
{
    return std::any_of(shapes.begin(), shapes.end(), [x, y](const Shape &shape) {
        return qAlpha(shape.coverage.pixel(x, y)) > 100;
    });
}

// The boat's wake: two white lines spreading back from its bow, and the
// churned water behind its stern.
void paintWake(Canvas &canvas)
{
    QImage foam = drawing::blankCoverage(pictureWidth, pictureHeight);
    {
        QPainter painter(&foam);
        painter.setRenderHint(QPainter::Antialiasing);
        Random random(31U);
        for (int i = 0; i < 90; ++i) {
            const double back = random.uniform(0.0, 1.0);
            const double side = random.uniform() < 0.5 ? -1.0 : 1.0;
            const QPointF at(452.0 - 6.0 - back * 150.0, 229.0 + side * back * 16.0 + random.uniform(-1.0, 1.0));
            painter.setPen(QPen(QColor(0, 0, 0, int(220 * (1.0 - back))), 1.0));
            painter.drawLine(at, at + QPointF(random.uniform(3.0, 9.0), 0.0));
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 200));
        painter.drawEllipse(QRectF(400.0, 227.0, 22.0, 5.0));
    }
    canvas.cover(foam, [](int, int) { return drawing::fromRgb(226, 230, 228); });
}

} // namespace

QImage riverPicture()
{
    Canvas canvas(pictureWidth, pictureHeight);
    landscape::render(canvas, 2, [](double x, double y) {
        if (y >= waterline)
            return Light{};
        return y > bushTop(x) ? bankLight(x, y) : skyLight(x, y);
    });
    paintBank(canvas);
    paintWater(canvas, waterline, waterline, [](int, int y) { return y < waterline; });

    const std::vector<Shape> bargeShapes = barge();
    const std::vector<Shape> boatShapes = motorBoat();
    paintShapes(canvas, bargeShapes);
    paintShapes(canvas, boatShapes);
    paintWater(canvas, 197.0, 197.0, [&](int x, int y) { return covered(bargeShapes, x, y); });
    paintWater(canvas, 230.0, 230.0, [&](int x, int y) { return covered(boatShapes, x, y); });
    paintWake(canvas);
    landscape::addGrainAndVignette(canvas, 17U, 0.03, 0.15);
    return canvas.toImage();
}
