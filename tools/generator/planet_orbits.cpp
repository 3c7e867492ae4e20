#include "planet_orbits.h"

#include "drawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>

using drawing::Light;
using drawing::Vec3;

namespace {

// The Sun's place, from the panel's lower left corner.
constexpr double sunFromLeft = 46.0;
constexpr double sunFromBottom = 38.0;
constexpr double sunRadius = 26.0;

// The plane of the orbits is seen at a slant, so each orbit is an ellipse
// this much lower than it is wide.
constexpr double orbitFlattening = 0.82;

// The Moon stands beside the Earth, on a small orbit of its own.
constexpr double moonDistance = 9.0;
constexpr double moonPosition = 40.0;
constexpr double moonRadius = 2.0;

// The planets stand in a line that climbs from the Sun's right to the upper
// left of the panel, each where the line crosses its orbit. The line runs
// between these two points, given from the Sun's centre.
constexpr QPointF lineStart(40.0, 2.0);
constexpr QPointF lineEnd(-34.0, -296.0);

const QColor nameColour(140, 195, 255);
const QColor frameColour(220, 30, 30);

// A surface colour at a point of a body given by its outward normal
// (x right, y down, z towards the viewer).
using Albedo = Light (*)(Vec3 normal);

double mottled(std::uint32_t seed, Vec3 normal, double scale)
{
    return drawing::fractalNoise(seed, normal.x * scale + 5.0, normal.y * scale + normal.z * 0.7 * scale + 5.0, 3);
}

Light mercuryAlbedo(Vec3 normal)
{
    return drawing::mix(drawing::fromRgb(130, 124, 118), drawing::fromRgb(200, 194, 186), mottled(1U, normal, 3.0));
}

Light venusAlbedo(Vec3 normal)
{
    return drawing::mix(drawing::fromRgb(222, 196, 140), drawing::fromRgb(246, 234, 196), mottled(2U, normal, 2.0));
}

Light earthAlbedo(Vec3 normal)
{
    const Light sea = drawing::fromRgb(30, 70, 170);
    const Light land = drawing::fromRgb(70, 125, 55);
    const Light cloud = drawing::fromRgb(240, 242, 246);
    const Light ground = drawing::mix(sea, land, drawing::smoothstep(0.5, 0.58, mottled(3U, normal, 2.5)));
    return drawing::mix(ground, cloud, drawing::smoothstep(0.55, 0.7, mottled(4U, normal, 4.0)));
}

Light moonAlbedo(Vec3 normal)
{
    return drawing::mix(drawing::fromRgb(110, 108, 104), drawing::fromRgb(200, 198, 192), mottled(5U, normal, 2.5));
}

Light marsAlbedo(Vec3 normal)
{
    return drawing::mix(drawing::fromRgb(140, 58, 30), drawing::fromRgb(215, 105, 55), mottled(6U, normal, 2.5));
}

// Cloud bands along the latitudes of a giant planet, a little wavy.
Light bandedAlbedo(Vec3 normal, std::uint32_t seed, Light light, Light dark, double bands)
{
    const double wave = 0.6 * drawing::valueNoise(seed, normal.x * 3.0, normal.y * 8.0);
    return drawing::mix(light, dark, 0.5 + 0.5 * std::sin(normal.y * bands + wave));
}

Light jupiterAlbedo(Vec3 normal)
{
    return bandedAlbedo(normal, 7U, drawing::fromRgb(236, 214, 178), drawing::fromRgb(176, 120, 80), 11.0);
}

Light saturnAlbedo(Vec3 normal)
{
    return bandedAlbedo(normal, 8U, drawing::fromRgb(238, 218, 160), drawing::fromRgb(200, 166, 108), 8.0);
}

Light uranusAlbedo(Vec3 normal)
{
    return bandedAlbedo(normal, 9U, drawing::fromRgb(175, 225, 230), drawing::fromRgb(140, 200, 212), 4.0);
}

Light neptuneAlbedo(Vec3 normal)
{
    return bandedAlbedo(normal, 10U, drawing::fromRgb(80, 125, 230), drawing::fromRgb(50, 90, 200), 6.0);
}

Light plutoAlbedo(Vec3 normal)
{
    return drawing::mix(drawing::fromRgb(120, 98, 80), drawing::fromRgb(215, 196, 170), mottled(11U, normal, 2.5));
}

struct Planet {
    const char* name;
    double orbitRadius; // half the width of the drawn orbit, in pixels
    double radius;
    Albedo albedo;
    QPointF nameOffset; // from the planet's centre to the start of its name, level with its middle
};

// Each name stands to the right of its planet, clear of Saturn's rings; the
// Earth's stands a little lower, under the name of the Moon beside it.
constexpr Planet planets[] = {
    {"MERCURY", 44.0, 3.0, mercuryAlbedo, {8.0, 0.0}},
    {"VENUS", 62.0, 3.5, venusAlbedo, {8.5, 0.0}},
    {"EARTH", 88.0, 4.0, earthAlbedo, {8.0, 7.0}},
    {"MARS", 112.0, 3.0, marsAlbedo, {8.0, 0.0}},
    {"JUPITER", 142.0, 10.0, jupiterAlbedo, {15.0, 0.0}},
    {"SATURN", 176.0, 8.0, saturnAlbedo, {21.0, 0.0}},
    {"URANUS", 214.0, 5.5, uranusAlbedo, {10.5, 0.0}},
    {"NEPTUNE", 254.0, 5.5, neptuneAlbedo, {10.5, 0.0}},
    {"PLUTO", 340.0, 2.2, plutoAlbedo, {7.0, 0.0}},
};

constexpr int earthIndex = 2;
constexpr int saturnIndex = 5;

QPointF sunCentre(QSize size)
{
    return {sunFromLeft, size.height() - sunFromBottom};
}

QPointF onOrbit(QPointF centre, double orbitRadius, double degrees)
{
    const double angle = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(orbitRadius * std::cos(angle), -orbitRadius * orbitFlattening * std::sin(angle));
}

// Where the line of the planets crosses a planet's orbit. Heights divided by
// the flattening turn the orbit into a circle, about which the crossing
// follows from a quadratic; the line starts inside the innermost orbit, so
// it crosses each orbit once on its way up.
QPointF planetCentre(QSize size, const Planet& planet)
{
    const QPointF start(lineStart.x(), lineStart.y() / orbitFlattening);
    const QPointF along(lineEnd.x() - lineStart.x(), (lineEnd.y() - lineStart.y()) / orbitFlattening);
    const double a = QPointF::dotProduct(along, along);
    const double b = 2.0 * QPointF::dotProduct(start, along);
    const double c = QPointF::dotProduct(start, start) - planet.orbitRadius * planet.orbitRadius;
    const double t = (-b + std::sqrt(b * b - 4.0 * a * c)) / (2.0 * a);
    return sunCentre(size) + lineStart + (lineEnd - lineStart) * t;
}

QPointF moonCentre(QSize size)
{
    return onOrbit(planetCentre(size, planets[earthIndex]), moonDistance, moonPosition);
}

void addStars(drawing::Canvas& canvas)
{
    drawing::Random random(2024U);
    addStarField(canvas, random, 420, 0.04, 1.2, [](QPointF) { return 1.0; });
}

// The Sun: a pale yellow ball, darker and warmer towards its limb, in a
// soft glow.
void drawSun(drawing::Canvas& canvas, QPointF centre)
{
    addGlow(canvas, centre, sunRadius * 1.25, drawing::fromRgb(120, 100, 40));
    drawSphere(canvas, centre, sunRadius, [](Vec3 normal) {
        const Light limb = drawing::fromRgb(245, 200, 95);
        const Light middle = drawing::fromRgb(255, 248, 200);
        return drawing::mix(limb, middle, std::pow(normal.z, 0.5));
    });
}

// The orbits as thin grey ellipses about the Sun, drawn antialiased into a
// coverage mask and laid over the stars.
void drawOrbits(drawing::Canvas& canvas, QSize size)
{
    QImage coverage = drawing::blankCoverage(size.width(), size.height());
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 0.9));
    painter.setBrush(Qt::NoBrush);
    const QPointF sun = sunCentre(size);
    for (const Planet& planet : planets)
        painter.drawEllipse(sun, planet.orbitRadius, planet.orbitRadius * orbitFlattening);
    painter.end();
    const Light grey = drawing::fromRgb(150, 150, 160);
    canvas.cover(coverage, [grey](int, int) { return grey; });
}

// A ball lit by the Sun, its night side nearly black. The light comes a
// little from the front as well, so that each lit side shows.
void drawLitBody(drawing::Canvas& canvas, QPointF centre, double radius, Albedo albedo, QPointF sun)
{
    const QPointF towardsSun = sun - centre;
    const double reach = std::hypot(towardsSun.x(), towardsSun.y());
    const Vec3 light = drawing::normalized({towardsSun.x(), towardsSun.y(), 0.6 * reach});
    drawSphere(canvas, centre, radius, [albedo, light](Vec3 normal) {
        return albedo(normal) * (0.04 + 1.1 * drawing::lambert(normal, light));
    });
}

// Saturn's rings, seen at a slant: the half behind the planet or the half
// in front of it, sampled four by four in each pixel.
void drawRings(drawing::Canvas& canvas, QPointF centre, double planetRadius, bool front)
{
    const double tilt = -0.35;
    const double slant = 0.38;
    const double inner = 1.35 * planetRadius;
    const double outer = 2.3 * planetRadius;
    const Light ring = drawing::fromRgb(215, 195, 150);
    const int reach = static_cast<int>(std::ceil(outer)) + 1;
    for (int y = static_cast<int>(centre.y()) - reach; y <= static_cast<int>(centre.y()) + reach; ++y) {
        for (int x = static_cast<int>(centre.x()) - reach; x <= static_cast<int>(centre.x()) + reach; ++x) {
            if (x < 0 || y < 0 || x >= canvas.width() || y >= canvas.height())
                continue;
            double covered = 0.0;
            for (int s = 0; s < 16; ++s) {
                const double dx = x + (s % 4 + 0.5) / 4.0 - centre.x();
                const double dy = y + (s / 4 + 0.5) / 4.0 - centre.y();
                const double along = dx * std::cos(tilt) + dy * std::sin(tilt);
                const double across = (-dx * std::sin(tilt) + dy * std::cos(tilt)) / slant;
                const double distance = std::hypot(along, across);
                const bool inFront = across > 0.0;
                const bool inGap = std::abs(distance - 1.85 * planetRadius) < 0.1 * planetRadius;
                if (inFront == front && distance > inner && distance < outer && !inGap)
                    covered += 1.0 / 16.0;
            }
            if (covered > 0.0)
                canvas.at(x, y) = drawing::mix(canvas.at(x, y), ring, covered * 0.9);
        }
    }
}

void drawBodies(drawing::Canvas& canvas, QSize size)
{
    const QPointF sun = sunCentre(size);
    for (int index = 0; index < static_cast<int>(std::size(planets)); ++index) {
        const Planet& planet = planets[index];
        const QPointF centre = planetCentre(size, planet);
        if (index == saturnIndex)
            drawRings(canvas, centre, planet.radius, false);
        drawLitBody(canvas, centre, planet.radius, planet.albedo, sun);
        if (index == saturnIndex)
            drawRings(canvas, centre, planet.radius, true);
    }
    drawLitBody(canvas, moonCentre(size), moonRadius, moonAlbedo, sun);
}

QFont nameFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(9);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

// A name that starts at `leftMiddle`, level with the middle of its letters,
// in a red frame if it is the framed body's.
void paintName(QPainter& painter, QPointF leftMiddle, const QString& name, bool framed)
{
    const QFontMetrics metrics(painter.font());
    const QSize textSize(metrics.horizontalAdvance(name), metrics.ascent());
    const QPoint baselineStart(static_cast<int>(std::lround(leftMiddle.x())),
                               static_cast<int>(std::lround(leftMiddle.y() + textSize.height() / 2.0)));
    painter.setPen(nameColour);
    painter.drawText(baselineStart, name);
    if (framed) {
        painter.setPen(frameColour);
        painter.drawRect(QRect(baselineStart.x() - 4, baselineStart.y() - textSize.height() - 3,
                               textSize.width() + 7, textSize.height() + 5));
    }
}

void paintNames(QImage& panel, FramedBody framed)
{
    QPainter painter(&panel);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(nameFont());
    const QPointF sun = sunCentre(panel.size());
    const QString sunName = QStringLiteral("SUN");
    const double sunNameWidth = QFontMetrics(painter.font()).horizontalAdvance(sunName);
    paintName(painter, sun - QPointF(sunNameWidth / 2.0, sunRadius + 13.0), sunName, framed == FramedBody::Sun);
    for (int index = 0; index < static_cast<int>(std::size(planets)); ++index) {
        const Planet& planet = planets[index];
        paintName(painter, planetCentre(panel.size(), planet) + planet.nameOffset, QString::fromLatin1(planet.name),
                  index == earthIndex && framed == FramedBody::Earth);
    }
    paintName(painter, moonCentre(panel.size()) + QPointF(moonRadius + 6.0, 0.0), QStringLiteral("MOON"),
              framed == FramedBody::Moon);
}

}

QImage planetOrbitPanel(QSize size, FramedBody framed)
{
    drawing::Canvas canvas(size.width(), size.height());
    addStars(canvas);
    drawOrbits(canvas, size);
    drawSun(canvas, sunCentre(size));
    drawBodies(canvas, size);
    QImage panel = canvas.toImage();
    paintNames(panel, framed);
    return panel;
}
