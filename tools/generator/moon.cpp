#include "drawing.h"
#include "pictures.h"
#include "vector_math.h"
#include "volume_noise.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

// A photograph of the full Moon on a black sky, north up, as it is seen from
// the Earth's northern hemisphere. The dark seas, the bright highlands, the
// rayed craters and the dark-floored ones stand at their true selenographic
// latitudes and longitudes, so the face is the one everybody knows: Mare
// Crisium near the right limb, Imbrium and Oceanus Procellarum at the upper
// left, Tycho's rays spreading over the southern highlands.

using drawing::Light;
using drawing::Vec3;

namespace {

constexpr int pictureWidth = 336;
constexpr int pictureHeight = 287;
constexpr double centreX = 168.0;
constexpr double centreY = 143.5;
constexpr double discRadius = 128.0;
constexpr int samplesPerSide = 2;

constexpr double degree = std::numbers::pi / 180.0;
constexpr double moonRadiusKm = 1737.4;

// A distance along the surface, as an angle at the Moon's centre.
constexpr double arc(double kilometres) { return kilometres / moonRadiusKm; }

// A point of the near side from its latitude (north positive) and longitude
// (east positive, towards Mare Crisium), in view space: x to the right, y up,
// z towards the Earth.
Vec3 surfacePoint(double latitude, double longitude)
{
    return {std::cos(latitude * degree) * std::sin(longitude * degree), std::sin(latitude * degree),
            std::cos(latitude * degree) * std::cos(longitude * degree)};
}

// The angle between two unit vectors, robust near zero.
double angleBetween(Vec3 a, Vec3 b)
{
    const Vec3 difference = a - b;
    return 2.0 * std::asin(std::min(1.0, std::sqrt(dot(difference, difference)) / 2.0));
}

// The seas are painted into a map of the disc before the picture is traced.
// In each pixel of the map, red is the share of the highlands' brightness
// that the sea takes away, green how blue the sea is and blue how brown.
constexpr int mapScale = 2;

struct Place {
    double latitude;
    double longitude;
};

struct Sea {
    std::vector<Place> shore;
    double darkness;
    double blueness;
    double brownness;
};

// A round sea: its shore a circle of the given radius about its centre.
Sea roundSea(Place centre, double radiusKm, double darkness, double blueness = 0.0, double brownness = 0.0)
{
    const Vec3 middle = surfacePoint(centre.latitude, centre.longitude);
    const Vec3 east = drawing::normalized(cross({0.0, 1.0, 0.0}, middle));
    const Vec3 north = cross(middle, east);
    const double radius = arc(radiusKm);
    std::vector<Place> shore;
    for (int i = 0; i < 32; ++i) {
        const double around = i * 2.0 * std::numbers::pi / 32;
        const Vec3 point = middle * std::cos(radius)
                           + (east * std::cos(around) + north * std::sin(around)) * std::sin(radius);
        shore.push_back({std::asin(point.y) / degree, std::atan2(point.x, point.z) / degree});
    }
    return {shore, darkness, blueness, brownness};
}

// The seas in the order they are painted: where two overlap, the later one
// shows. Shores are traced through the listed places, latitude first.
std::vector<Sea> makeSeas()
{
    return {
        // Oceanus Procellarum, with Mare Insularum, Mare Cognitum and Sinus
        // Aestuum at its east
        {{{57, -52}, {54, -62}, {47, -68}, {38, -72}, {28, -76}, {18, -78}, {8, -75}, {0, -70}, {-5, -64},
          {-9, -56}, {-13, -49}, {-14, -42}, {-12, -34}, {-14, -28}, {-12, -20}, {-7, -17}, {-2, -18}, {2, -14},
          {6, -8}, {10, -3}, {13, -5}, {14, -10}, {13, -16}, {12, -20}, {16, -26}, {22, -30}, {30, -33},
          {40, -36}, {48, -40}, {53, -45}},
         0.44, 0.3, 0.0},
        // Mare Imbrium and Sinus Iridum
        {{{47, -3}, {47, -12}, {46, -20}, {46, -27}, {47, -33}, {42, -38}, {36, -40}, {28, -38}, {21, -33},
          {16, -27}, {14, -20}, {15, -12}, {18, -7}, {22, -3}, {26, 0}, {29, 3}, {31, 6}, {34, 6}, {38, 4},
          {42, 1}, {45, -1}},
         0.45, 0.2, 0.3},
        // The Aristarchus plateau, a lighter, browner block in the ocean
        roundSea({26, -51}, 110, 0.30, 0.0, 0.8),
        // Mare Frigoris, a narrow band across the north
        {{{61, -45}, {62, -25}, {61, -5}, {62, 15}, {61, 35}, {58, 48}, {55, 45}, {55, 30}, {54, 12}, {53, 0},
          {53, -10}, {54, -22}, {53, -35}, {54, -48}},
         0.33, 0.0, 0.0},
        // Mare Nubium and Mare Humorum
        {{{-10, -13}, {-14, -8}, {-20, -8}, {-26, -10}, {-30, -14}, {-31, -20}, {-27, -25}, {-21, -28},
          {-16, -27}, {-12, -24}},
         0.40, 0.1, 0.0},
        roundSea({-24.4, -38.6}, 195, 0.46, 0.2),
        // Mare Serenitatis: a dark blue-grey border about a lighter, browner
        // middle
        roundSea({28, 17.5}, 340, 0.48, 0.6),
        roundSea({28.5, 17}, 250, 0.43, 0.0, 0.6),
        // Mare Tranquillitatis, Sinus Asperitatis and Mare Nectaris
        {{{22, 26}, {21, 31}, {19, 36}, {15, 41}, {10, 44}, {5, 47}, {0, 46}, {-3, 41}, {-4, 35}, {-2, 29},
          {-3, 25}, {0, 21}, {4, 18}, {9, 17}, {14, 18}, {18, 21}},
         0.55, 1.0, 0.0},
        roundSea({-6, 27}, 110, 0.45, 0.6),
        roundSea({-15.2, 35.5}, 170, 0.44, 0.3),
        // Mare Fecunditatis
        {{{2, 47}, {1, 54}, {-3, 59}, {-9, 60}, {-15, 58}, {-21, 54}, {-22, 49}, {-17, 47}, {-11, 44}, {-5, 43},
          {-1, 44}},
         0.44, 0.2, 0.0},
        // Mare Crisium
        roundSea({17, 59}, 285, 0.54, 0.7),
        // Mare Vaporum, Sinus Medii, Palus Putredinis, Lacus Somniorum and
        // Lacus Mortis
        {{{17, 1}, {16, 6}, {13, 9}, {10, 8}, {8, 4}, {10, 0}, {13, -2}}, 0.42, 0.0, 0.7},
        {{{6, -4}, {5, 3}, {2, 7}, {-1, 5}, {-1, -1}, {2, -4}}, 0.24, 0.0, 0.0},
        roundSea({26.5, 0.4}, 90, 0.36, 0.0, 0.5),
        roundSea({38, 30}, 190, 0.32, 0.0, 0.3),
        roundSea({45, 27}, 75, 0.34),
        // Small seas along the east limb
        roundSea({1.1, 65.1}, 70, 0.40),
        roundSea({6.8, 68.4}, 120, 0.36),
        roundSea({13.3, 86.1}, 210, 0.38),
        roundSea({1.3, 87.5}, 190, 0.40),
        roundSea({22.6, 67.7}, 75, 0.36),
        roundSea({56.8, 81.5}, 135, 0.36),
        roundSea({-38.9, 93.0}, 300, 0.26),
        // Dark-floored craters: Grimaldi, Riccioli, Plato, Endymion, Billy,
        // Crueger and Schickard; and the outer rim of Mare Orientale just
        // showing at the west limb
        roundSea({-5.2, -68.6}, 86, 0.58),
        roundSea({-3.0, -74.6}, 70, 0.38),
        roundSea({51.6, -9.4}, 50, 0.56),
        roundSea({53.9, 57.0}, 62, 0.46),
        roundSea({-13.8, -50.1}, 23, 0.50),
        roundSea({-16.7, -66.8}, 23, 0.48),
        roundSea({-44.3, -55.3}, 100, 0.18),
        roundSea({-19.4, -92.8}, 160, 0.34),
    };
}

// A place on the near side in the coordinates of the map; a place beyond
// the limb is drawn in to the limb.
QPointF mapPoint(Place place)
{
    Vec3 point = surfacePoint(place.latitude, place.longitude);
    if (point.z < 0.0)
        point = drawing::normalized({point.x, point.y, 0.0});
    return {(centreX + point.x * discRadius) * mapScale, (centreY - point.y * discRadius) * mapScale};
}

// A smooth closed curve through the shore's places (a Catmull-Rom spline
// drawn as cubic Bezier pieces).
QPainterPath shorePath(const std::vector<Place>& shore)
{
    std::vector<QPointF> points;
    for (const Place& place : shore)
        points.push_back(mapPoint(place));
    const std::size_t count = points.size();
    QPainterPath path(points[0]);
    for (std::size_t i = 0; i < count; ++i) {
        const QPointF before = points[(i + count - 1) % count];
        const QPointF from = points[i];
        const QPointF to = points[(i + 1) % count];
        const QPointF after = points[(i + 2) % count];
        path.cubicTo(from + (to - before) / 6.0, to - (after - from) / 6.0, to);
    }
    return path;
}

// The image with each pixel the mean of the square of side 2 * reach + 1
// about it, in two passes: along the rows, then down the columns.
QImage softened(const QImage& image, int reach)
{
    const auto blurred = [reach](const QImage& source, bool alongRows) {
        QImage result(source.size(), QImage::Format_RGB32);
        const int lines = alongRows ? source.height() : source.width();
        const int length = alongRows ? source.width() : source.height();
        for (int line = 0; line < lines; ++line) {
            for (int i = 0; i < length; ++i) {
                int sums[3] = {0, 0, 0};
                for (int offset = -reach; offset <= reach; ++offset) {
                    const int j = std::clamp(i + offset, 0, length - 1);
                    const QRgb pixel = alongRows ? source.pixel(j, line) : source.pixel(line, j);
                    sums[0] += qRed(pixel);
                    sums[1] += qGreen(pixel);
                    sums[2] += qBlue(pixel);
                }
                const int count = 2 * reach + 1;
                const QRgb mean = qRgb(sums[0] / count, sums[1] / count, sums[2] / count);
                if (alongRows)
                    result.setPixel(i, line, mean);
                else
                    result.setPixel(line, i, mean);
            }
        }
        return result;
    };
    return blurred(blurred(image, true), false);
}

QImage paintSeaMap()
{
    QImage map(pictureWidth * mapScale, pictureHeight * mapScale, QImage::Format_RGB32);
    map.fill(Qt::black);
    QPainter painter(&map);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Sea& sea : makeSeas()) {
        painter.setBrush(QColor::fromRgbF(float(sea.darkness), float(sea.blueness), float(sea.brownness)));
        painter.drawPath(shorePath(sea.shore));
    }
    painter.end();
    // Seen from the Earth, a shore is no sharp line: it fades over some
    // tens of kilometres.
    return softened(map, 4);
}

struct SeaSample {
    double darkness = 0.0;
    double blueness = 0.0;
    double brownness = 0.0;
};

// The map between its pixels, interpolated bilinearly.
SeaSample sampleSeaMap(const QImage& map, QPointF at)
{
    const double x = std::clamp(at.x() - 0.5, 0.0, map.width() - 1.001);
    const double y = std::clamp(at.y() - 0.5, 0.0, map.height() - 1.001);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const double tx = x - left;
    const double ty = y - top;
    SeaSample sample;
    for (int corner = 0; corner < 4; ++corner) {
        const int cx = left + corner % 2;
        const int cy = top + corner / 2;
        const double weight = (corner % 2 ? tx : 1.0 - tx) * (corner / 2 ? ty : 1.0 - ty);
        const QRgb pixel = map.pixel(std::min(cx, map.width() - 1), std::min(cy, map.height() - 1));
        sample.darkness += weight * qRed(pixel) / 255.0;
        sample.blueness += weight * qGreen(pixel) / 255.0;
        sample.brownness += weight * qBlue(pixel) / 255.0;
    }
    return sample;
}

// A crater whose bright rays spread far over the surface.
struct RayedCrater {
    double latitude;
    double longitude;
    double craterKm;    // the radius of its bright floor and walls
    double rayKm;       // how far its longest rays reach
    int rays;
    double brightness;
    std::uint32_t seed;
};

constexpr RayedCrater rayedCraters[] = {
    {-43.3, -11.2, 43.0, 1500.0, 34, 0.75, 1U},   // Tycho
    {9.6, -20.1, 47.0, 750.0, 30, 0.42, 2U},     // Copernicus
    {8.1, -38.0, 16.0, 320.0, 14, 0.38, 3U},     // Kepler
    {23.7, -47.4, 20.0, 220.0, 10, 0.9, 4U},    // Aristarchus, the brightest spot on the Moon
    {16.1, 46.8, 14.0, 400.0, 9, 0.35, 5U},      // Proclus
    {73.4, -10.1, 25.0, 420.0, 10, 0.32, 6U},    // Anaxagoras
    {-32.5, 51.6, 8.0, 420.0, 8, 0.30, 7U},      // Stevinus A
    {-33.5, 59.0, 6.0, 500.0, 8, 0.30, 8U},      // Furnerius A
    {8.1, -77.6, 21.0, 500.0, 9, 0.28, 9U},      // Olbers A
    {-24.5, -63.7, 9.0, 300.0, 8, 0.26, 10U},    // Byrgius A
    {61.7, 50.3, 16.0, 350.0, 8, 0.28, 11U},     // Thales
    {-2.0, 47.6, 6.0, 200.0, 4, 0.28, 12U},      // Messier A
    {52.6, -43.4, 20.0, 200.0, 7, 0.25, 13U},    // Harpalus
    {26.7, -13.1, 17.0, 160.0, 7, 0.22, 14U},    // Timocharis
    {33.9, 1.2, 27.0, 200.0, 7, 0.20, 15U},      // Aristillus
    {-7.4, -29.5, 6.0, 110.0, 5, 0.30, 16U},     // Euclides
    {-61.4, -50.3, 32.0, 150.0, 6, 0.18, 17U},   // Zucchius
};

// Tycho's famous long ray crosses Mare Nubium and runs on through Mare
// Serenitatis past Bessel, 2,100 km from the crater.
constexpr double tychoLongRayBearing = 28.6; // degrees east of north
constexpr double tychoLongRayKm = 2130.0;

// Bright craters without long rays.
struct BrightSpot {
    double latitude;
    double longitude;
    double radiusKm;
    double brightness;
};

constexpr BrightSpot brightSpots[] = {
    {-8.9, 61.1, 60.0, 0.20},  // Langrenus
    {16.3, 16.0, 14.0, 0.45},  // Menelaus
    {-0.4, 32.7, 6.0, 0.45},   // Censorinus
    {2.8, 17.3, 10.0, 0.40},   // Dionysius
    {14.5, 9.1, 20.0, 0.30},   // Manilius
    {1.8, 10.2, 17.0, 0.30},   // Godin
    {30.7, 1.5, 19.0, 0.18},   // Autolycus
    {21.8, 17.9, 8.0, 0.30},   // Bessel
    {-10.0, -15.0, 8.0, 0.20}, // Lalande
    {-20.7, -22.3, 30.0, 0.18}, // Bullialdus
    {-3.2, -5.2, 7.0, 0.35},   // Moesting A
    {27.7, 58.0, 20.0, 0.20},  // Cleomedes's bright walls
};

// A crater of the general population: an old one shows only as a rim a
// little brighter than the ground, a fresh one is bright all over and
// ringed by a bright halo.
struct Crater {
    Vec3 centre;
    double radius; // as an angle
    double rim;
    double floor;
    double reachCosine; // points farther off than this are beyond its reach
    double reachChord;  // the straight distance that goes with it
};

std::vector<Crater> makeCraters()
{
    std::vector<Crater> craters;
    drawing::Random random(4242U);
    const auto place = [&random] {
        // Uniform over the near side.
        const double z = random.uniform(0.05, 1.0);
        const double around = random.uniform(0.0, 2.0 * std::numbers::pi);
        const double across = std::sqrt(1.0 - z * z);
        return Vec3{across * std::cos(around), across * std::sin(around), z};
    };
    const auto add = [&craters](Vec3 centre, double radius, double rim, double floor) {
        craters.push_back({centre, radius, rim, floor, std::cos(radius * 2.5), 2.0 * std::sin(radius * 1.25)});
    };
    for (int i = 0; i < 140; ++i) {
        const Vec3 centre = place();
        const double size = std::pow(random.uniform(), 2.0);
        add(centre, arc(15.0 + 80.0 * size), random.uniform(0.02, 0.06), 0.0);
    }
    for (int i = 0; i < 500; ++i) {
        const Vec3 centre = place();
        add(centre, arc(random.uniform(4.0, 10.0)), 0.0, 0.4 * std::pow(random.uniform(), 2.0) + 0.08);
    }
    return craters;
}

struct Ray {
    double bearing; // radians east of north
    double length;  // as an angle
    double width;   // as an angle, at the crater
    double brightness;
};

struct RaySystem {
    Vec3 centre;
    Vec3 east;
    Vec3 north;
    double craterRadius;
    double reach;
    double reachCosine = 1.0;
    double brightness;
    std::uint32_t seed;
    std::vector<Ray> rays;
};

std::vector<RaySystem> makeRaySystems()
{
    std::vector<RaySystem> systems;
    for (const RayedCrater& crater : rayedCraters) {
        RaySystem system;
        system.centre = surfacePoint(crater.latitude, crater.longitude);
        system.east = drawing::normalized(cross({0.0, 1.0, 0.0}, system.centre));
        system.north = cross(system.centre, system.east);
        system.craterRadius = arc(crater.craterKm);
        system.reach = arc(crater.rayKm);
        system.brightness = crater.brightness;
        system.seed = crater.seed;
        drawing::Random random(crater.seed * 977U);
        // A few strong rays among many faint ones.
        for (int i = 0; i < crater.rays; ++i) {
            const double bearing = (i + random.uniform(-0.45, 0.45)) * 2.0 * std::numbers::pi / crater.rays;
            const double strength = std::pow(random.uniform(), 2.0);
            system.rays.push_back({bearing, system.reach * (0.3 + 0.7 * std::sqrt(strength) * random.uniform(0.6, 1.0)),
                                   system.craterRadius * random.uniform(0.2, 0.45), 0.3 + 0.9 * strength});
        }
        systems.push_back(system);
    }
    RaySystem& tycho = systems.front();
    tycho.reach = arc(tychoLongRayKm);
    tycho.rays.push_back({tychoLongRayBearing * degree, arc(tychoLongRayKm), tycho.craterRadius * 0.4, 0.9});
    for (RaySystem& system : systems)
        system.reachCosine = std::cos(system.reach);
    return systems;
}

// The bright streaks, the halo and the bright floor of one rayed crater.
double rayLight(const RaySystem& system, Vec3 point)
{
    if (dot(point, system.centre) < system.reachCosine)
        return 0.0;
    const double distance = angleBetween(point, system.centre);
    const double bearing = std::atan2(dot(point, system.east), dot(point, system.north));
    const double reached = distance / system.reach;
    double streaks = 0.0;
    for (std::size_t i = 0; i < system.rays.size(); ++i) {
        const Ray& ray = system.rays[i];
        if (distance > ray.length)
            continue;
        // A ray wanders a little from its straight course, widens as it goes
        // and breaks up into bright knots and gaps.
        const double straightLateral = std::sin(distance) * std::remainder(bearing - ray.bearing, 2.0 * std::numbers::pi);
        const double width = ray.width * (1.0 + 3.0 * reached);
        if (std::abs(straightLateral) > 3.0 * width + ray.width)
            continue;
        const double along = distance / ray.length;
        const std::uint32_t seed = system.seed * 131U + std::uint32_t(i);
        const double wander = 0.6 * ray.width * (drawing::valueNoise(seed, reached * 5.0, 0.5) - 0.5);
        const double lateral = straightLateral + wander;
        const double knots = drawing::smoothstep(0.25, 0.75, drawing::fractalNoise(seed + 500U, reached * 14.0, 0.5, 2));
        streaks += ray.brightness * (0.25 + 0.75 * knots) * std::exp(-(lateral / width) * (lateral / width))
                   * (1.0 - along);
    }
    const double ratio = distance / system.craterRadius;
    // The crater's bright walls and floor, ringed by a collar darker than
    // the rays beyond.
    const double crater = std::exp(-ratio * ratio * 1.2);
    const double raysShow = drawing::smoothstep(1.2, 3.5, ratio);
    return system.brightness * (1.3 * crater + 0.9 * raysShow * std::min(streaks, 1.5));
}

struct Surface {
    double albedo;
    Light tint;
};

// The squared chord between two unit vectors, never below zero.
double chordSquared(double cosine) { return std::max(0.0, 2.0 * (1.0 - cosine)); }

class MoonFace {
public:
    MoonFace() : seaMap(paintSeaMap()), craters(makeCraters()), raySystems(makeRaySystems())
    {
        for (const BrightSpot& spot : brightSpots)
            spotCentres.push_back(surfacePoint(spot.latitude, spot.longitude));
    }

    // The surface at a point of the near side; `at` is the point's place in
    // the picture.
    Surface at(Vec3 point, QPointF at) const
    {
        // The highlands, bright and mottled.
        double albedo = 1.0 + 0.16 * (volumeNoise(21U, point * 3.0) - 0.5) + 0.14 * (volumeNoise(22U, point * 9.0) - 0.5)
                        + 0.12 * (volumeNoise(23U, point * 27.0) - 0.5) + 0.08 * (volumeNoise(24U, point * 70.0) - 0.5);

        // The seas, their shores made ragged by shifting the place at which
        // the map is read, and mottled inside.
        const QPointF ragged(drawing::fractalNoise(31U, point.x * 10.0 + 3.0, point.y * 10.0 + 3.0, 2) - 0.5,
                             drawing::fractalNoise(32U, point.x * 10.0 + 3.0, point.y * 10.0 + 3.0, 2) - 0.5);
        const SeaSample sea = sampleSeaMap(seaMap, at * mapScale + ragged * (5.0 * mapScale));
        const double mottling = 1.0 + 0.22 * (volumeNoise(41U, point * 14.0) - 0.5)
                                + 0.12 * (volumeNoise(42U, point * 40.0) - 0.5);
        albedo *= 1.0 - std::min(0.8, 1.15 * sea.darkness * mottling);
        const double inSea = drawing::clamp01(sea.darkness / 0.3);
        const Light grey{1.0, 0.97, 0.92};
        const Light blue{0.93, 0.95, 1.0};
        const Light brown{1.02, 0.96, 0.87};
        const Light tint = drawing::mix(drawing::mix(grey, blue, sea.blueness), brown, sea.brownness);

        // The old craters show a little in the highlands; the fresh ones are
        // bright everywhere.
        for (const Crater& crater : craters) {
            // Most craters lie far off; the cheap test on one axis leaves
            // them out before the full one.
            if (std::abs(point.x - crater.centre.x) > crater.reachChord)
                continue;
            const double cosine = dot(point, crater.centre);
            if (cosine < crater.reachCosine)
                continue;
            const double ratio = std::sqrt(chordSquared(cosine)) / crater.radius;
            const double rim = crater.rim * std::exp(-(ratio - 1.0) * (ratio - 1.0) / 0.03) * (1.0 - 0.7 * inSea);
            const double floor = ratio < 1.0 ? crater.floor : 0.0;
            const double halo = 0.5 * crater.floor * std::exp(-ratio * ratio / 3.0);
            albedo += rim + floor + halo;
        }

        for (std::size_t i = 0; i < std::size(brightSpots); ++i) {
            const double radius = arc(brightSpots[i].radiusKm);
            albedo += brightSpots[i].brightness * std::exp(-chordSquared(dot(point, spotCentres[i])) / (radius * radius));
        }

        for (const RaySystem& system : raySystems)
            albedo += rayLight(system, point);
        return {albedo, tint};
    }

private:
    QImage seaMap;
    std::vector<Crater> craters;
    std::vector<RaySystem> raySystems;
    std::vector<Vec3> spotCentres;
};

}

QImage moonPicture()
{
    const MoonFace face;
    drawing::Canvas canvas(pictureWidth, pictureHeight);
    const double step = 1.0 / samplesPerSide;
    const double exposure = 0.46;
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            Light sum;
            for (int sy = 0; sy < samplesPerSide; ++sy) {
                for (int sx = 0; sx < samplesPerSide; ++sx) {
                    const QPointF at(x + (sx + 0.5) * step, y + (sy + 0.5) * step);
                    const double u = (at.x() - centreX) / discRadius;
                    const double v = (centreY - at.y()) / discRadius;
                    const double squared = u * u + v * v;
                    if (squared >= 1.0)
                        continue;
                    const Vec3 point{u, v, std::sqrt(1.0 - squared)};
                    const Surface surface = face.at(point, at);
                    // Lit from straight behind the viewer, the full Moon is
                    // almost as bright at the limb as at the centre.
                    const double limb = std::pow(point.z, 0.12);
                    sum = sum + surface.tint * (exposure * limb * std::pow(std::max(surface.albedo, 0.0), 1.5));
                }
            }
            canvas.at(x, y) = sum * (step * step);
        }
    }
    return canvas.toImage();
}
