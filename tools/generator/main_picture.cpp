// The splash picture: a night-sky photograph of the Milky Way rising out of a
// dark line of treetops.

#include "drawing.h"
#include "pictures.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <numbers>

using namespace drawing;

namespace {

constexpr int width = 480;
constexpr int height = 318;

// Places measured along the Milky Way's band, which rises from behind the
// trees at the lower left to the upper right corner, and across it.
struct BandPlace {
    double along;
    double across;
};

const QPointF bandOrigin(120, 330);
const QPointF bandDirection(0.655, -0.756);
const QPointF bandAcross(0.756, 0.655);

BandPlace bandPlace(QPointF p)
{
    const QPointF d = p - bandOrigin;
    return {QPointF::dotProduct(d, bandDirection), QPointF::dotProduct(d, bandAcross)};
}

QPointF bandPoint(BandPlace place)
{
    return bandOrigin + bandDirection * place.along + bandAcross * place.across;
}

// Half-width of the band; it widens towards its bright core near the trees.
double bandWidth(double along) { return 42 + 30 * std::exp(-along / 140); }

// How much of the band's light stands at a place: a soft-edged band whose
// edges wander, with the bulge of the galaxy's centre low down.
double bandProfile(QPointF p)
{
    const BandPlace place = bandPlace(p);
    const double wander = 26 * (fractalNoise(11, p.x() / 70, p.y() / 70, 4) - 0.5);
    const double across = (place.across + wander) / bandWidth(place.along);
    return std::exp(-across * across);
}

double bulge(QPointF p)
{
    const BandPlace place = bandPlace(p);
    const double along = (place.along - 95) / 95;
    const double across = place.across / 70;
    return std::exp(-along * along - across * across);
}

// Density of the dust that hides the band's light: a dark rift running a
// little off the band's middle, ragged at its edges, and thin filaments and
// small clouds beside it.
double dust(QPointF p)
{
    const BandPlace place = bandPlace(p);
    const double w = bandWidth(place.along);
    const double x = p.x() + 30 * fractalNoise(21, p.x() / 50, p.y() / 50, 3);
    const double y = p.y() + 30 * fractalNoise(22, p.x() / 50, p.y() / 50, 3);
    const double laneShift = 30 * (fractalNoise(23, p.x() / 110, p.y() / 110, 3) - 0.5);
    const double laneWidth = w * (0.14 + 0.22 * fractalNoise(27, place.along / 60, 0.5, 3));
    const double lane = (place.across - 0.12 * w + laneShift) / laneWidth;
    const double ragged = 1.7 * fractalNoise(24, x / 22, y / 22, 6);
    const double rift = smoothstep(0.4, 0.8, std::exp(-lane * lane) * ragged);
    const double ridge = 1 - std::abs(2 * fractalNoise(25, x / 45, y / 45, 5) - 1);
    const double filaments = std::pow(ridge, 10) * bandProfile(p);
    const double clouds = smoothstep(0.66, 0.8, fractalNoise(26, x / 20, y / 20, 5)) * bandProfile(p);
    return 1.1 * rift + 0.35 * filaments + 0.45 * clouds;
}

// Dust dims blue light more than red, which browns the lanes' edges.
Light transmission(double density)
{
    return {std::exp(-2.2 * density), std::exp(-2.6 * density), std::exp(-3.2 * density)};
}

double meanTransmission(QPointF p)
{
    const Light t = transmission(dust(p));
    return (t.r + t.g + t.b) / 3;
}

Light skyGlow(int x, int y)
{
    const double v = y / double(height);
    const Light zenith{0.0022, 0.0028, 0.0055};
    const Light horizon{0.0075, 0.0085, 0.0100};
    const Light airglow{0.0030, 0.0062, 0.0028};
    const double dx = (x - 430.0) / 160;
    const double dy = (y - 330.0) / 110;
    const Light townGlow = Light{0.014, 0.008, 0.004} * std::exp(-dx * dx - dy * dy);
    return mix(zenith, horizon, std::pow(v, 2.2)) + airglow * smoothstep(0.55, 1.0, v) + townGlow;
}

Light milkyWayLight(QPointF p)
{
    const double clouds = fractalNoise(31, p.x() / 40, p.y() / 40, 6);
    const double grain = fractalNoise(32, p.x() / 6, p.y() / 6, 3);
    const double starClouds = std::pow(clouds, 1.6) * 2.2 * (0.75 + 0.5 * grain);
    const double core = bulge(p);
    const Light cool{0.70, 0.78, 1.0};
    const Light warm{1.0, 0.84, 0.64};
    const double brightness = 0.085 * bandProfile(p) * starClouds + 0.28 * core * (0.6 + 0.6 * clouds);
    return mix(cool, warm, clamp01(0.25 + 1.2 * core)) * brightness;
}

void paintSky(Canvas &canvas)
{
    canvas.shade([](int x, int y, Light) {
        const QPointF p(x + 0.5, y + 0.5);
        return skyGlow(x, y) + milkyWayLight(p) * transmission(dust(p));
    });
}

// Glowing clouds of hydrogen, faint red patches along the band.
void addNebulae(Canvas &canvas, Random &random)
{
    for (int i = 0; i < 9; ++i) {
        const QPointF centre = bandPoint({random.uniform(40, 420), random.uniform(-40, 40)});
        addGlow(canvas, centre, random.uniform(3, 9), Light{0.022, 0.005, 0.008} * random.uniform(0.3, 1.0));
    }
}

void addStars(Canvas &canvas, Random &random)
{
    addStarField(canvas, random, 2600, 0.015, 2.8, [](QPointF) { return 1.0; });
    const auto inBand = [](QPointF p) { return clamp01(bandProfile(p) + bulge(p)) * meanTransmission(p); };
    addStarField(canvas, random, 12000, 0.015, 1.2, inBand);
    addStarField(canvas, random, 60000, 0.012, 0.1, inBand);
}

// A lens darkens the corners of its picture a little.
void addVignette(Canvas &canvas)
{
    canvas.shade([](int x, int y, Light under) {
        const double dx = (x - width / 2.0) / (width / 2.0);
        const double dy = (y - height / 2.0) / (height / 2.0);
        return under * (1 - 0.28 * (dx * dx + dy * dy) / 2);
    });
}

// The faint grain of a long exposure.
void addSensorNoise(Canvas &canvas, Random &random)
{
    canvas.shade([&random](int, int, Light under) {
        const double n = random.uniform(-1, 1);
        return under * (1 + 0.12 * n) + Light{0.0004, 0.0004, 0.0005} * (1 + n);
    });
}

// A spruce: a narrow spire, slightly leaning, of drooping branches whose
// lengths vary from tier to tier and side to side.
void paintConifer(QPainter &painter, Random &random, double x, double base, double treeHeight)
{
    const double top = base - treeHeight;
    const double halfWidth = treeHeight * random.uniform(0.13, 0.22);
    const double lean = random.uniform(-0.05, 0.05);
    const auto axis = [&](double y) { return x + lean * (base - y); };
    QPolygonF left;
    QPolygonF right;
    for (double y = top + random.uniform(2, 4); y < base; y += random.uniform(2.0, 4.5)) {
        const double reach = halfWidth * (0.1 + 0.9 * std::pow((y - top) / treeHeight, 0.8));
        left << QPointF(axis(y) - reach * random.uniform(0.5, 1.2), y + random.uniform(0.5, 2.5))
             << QPointF(axis(y) - reach * random.uniform(0.1, 0.45), y + random.uniform(0.5, 1.5));
        right << QPointF(axis(y) + reach * random.uniform(0.5, 1.2), y + random.uniform(0.5, 2.5))
              << QPointF(axis(y) + reach * random.uniform(0.1, 0.45), y + random.uniform(0.5, 1.5));
    }
    QPolygonF outline;
    outline << QPointF(axis(top), top - random.uniform(1, 4));
    outline << left;
    outline << QPointF(x - 1.5, base) << QPointF(x + 1.5, base);
    for (qsizetype i = right.size() - 1; i >= 0; --i)
        outline << right[i];
    painter.drawPolygon(outline);
}

// A broadleaf tree: a round crown of clustered leaf masses with a ragged top
// edge; its lower part merges into the undergrowth.
void paintBroadleaf(QPainter &painter, Random &random, double x, double base, double treeHeight)
{
    const double radius = treeHeight * random.uniform(0.3, 0.42);
    const QPointF crown(x, base - treeHeight + radius);
    painter.drawRect(QRectF(x - radius * 0.8, crown.y(), radius * 1.6, base - crown.y()));
    for (int i = 0; i < 16; ++i) {
        const double angle = random.uniform(0, 2 * std::numbers::pi);
        const double distance = radius * 0.55 * std::sqrt(random.uniform());
        const double r = radius * random.uniform(0.35, 0.6);
        const QPointF centre = crown + QPointF(std::cos(angle), std::sin(angle) * 0.8) * distance;
        painter.drawEllipse(centre, r, r * random.uniform(0.8, 1.0));
    }
    for (int i = 0; i < 90; ++i) {
        const double angle = random.uniform(-std::numbers::pi, 0.2);
        const double r = random.uniform(0.7, 2.2);
        const double reach = radius * random.uniform(0.75, 1.05);
        const QPointF tuft = crown + QPointF(std::cos(angle), std::sin(angle) * 0.85) * reach;
        painter.drawEllipse(tuft, r, r);
    }
}

// The dense low woods from which the taller trees rise: a band along the
// bottom whose top edge rises and falls and is tufted with leaves.
void paintUndergrowth(QPainter &painter, Random &random)
{
    QPolygonF outline;
    outline << QPointF(-2, height + 2);
    for (int x = -2; x <= width + 2; x += 2)
        outline << QPointF(x, height - 14 - 22 * fractalNoise(42, x / 30.0, 0.5, 4));
    outline << QPointF(width + 2, height + 2);
    painter.drawPolygon(outline);
    for (int i = 0; i < 260; ++i) {
        const double x = random.uniform(-2, width + 2);
        const double top = height - 14 - 22 * fractalNoise(42, x / 30.0, 0.5, 4);
        const double r = random.uniform(1.2, 3.5);
        painter.drawEllipse(QPointF(x, top + r * random.uniform(0, 0.8)), r, r);
    }
}

// Tree heights follow a slow wave along the line, lowest where the band's
// core rises behind them.
double treeHeightAt(double x, Random &random)
{
    const double wave = fractalNoise(41, x / 90, 0.5, 3);
    const double dip = std::exp(-std::pow((x - 190) / 120, 2));
    return (40 + 80 * wave - 20 * dip) * random.uniform(0.75, 1.25);
}

QImage treeline(Random &random)
{
    QImage coverage = blankCoverage(width, height);
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const double base = height + 3;
    paintUndergrowth(painter, random);
    for (double x = -8; x < width + 8;) {
        const double treeHeight = treeHeightAt(x, random);
        // Spruces and broadleaf trees stand in groups of their own kind.
        const double spruceShare = smoothstep(0.2, 0.6, fractalNoise(43, x / 70, 0.5, 3));
        if (random.uniform() < spruceShare) {
            paintConifer(painter, random, x, base, treeHeight);
            x += treeHeight * random.uniform(0.06, 0.4);
        } else {
            paintBroadleaf(painter, random, x, base, treeHeight * 0.8);
            x += treeHeight * random.uniform(0.25, 0.5);
        }
        if (random.uniform() < 0.12)
            x += random.uniform(4, 16);
    }
    return coverage;
}

void paintTrees(Canvas &canvas, Random &random)
{
    canvas.cover(treeline(random), [](int x, int y) {
        const double n = fractalNoise(51, x / 8.0, y / 8.0, 3);
        return Light{0.0010, 0.0012, 0.0016} * (0.7 + 0.6 * n);
    });
}

} // namespace

QImage mainPicture()
{
    Canvas canvas(width, height);
    Random random(0x4D696C6B79576179ull);
    paintSky(canvas);
    addNebulae(canvas, random);
    addStars(canvas, random);
    addVignette(canvas);
    paintTrees(canvas, random);
    addSensorNoise(canvas, random);
    return canvas.toImage();
}
