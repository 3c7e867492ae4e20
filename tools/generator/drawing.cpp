/*
 * Paints in linear light on a Canvas and encodes to sRGB only in toImage, so sums and mixes before
 * that behave as light does and may exceed 1. Stars, glows and spikes add to what is there, while
 * spheres and coverage masks blend over it, so the order of painting matters for the latter.
 * Randomness comes from two sources: Random advances a state with each draw, so the order of draws
 * shapes the picture, whereas the noise hashes its coordinates and can be read in any order.
 */
#include "drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace drawing {

Light operator+(Light a, Light b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Light operator*(Light a, Light b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
Light operator*(Light a, double factor) { return {a.r * factor, a.g * factor, a.b * factor}; }
Light mix(Light a, Light b, double t) { return a * (1 - t) + b * t; }

namespace {

double linearFromSrgb(double v)
{
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Clamping comes first because light may exceed 1 and the result must fit a byte. Half intensity
// encodes to about 0.735 and so to 188, not 128.
int srgbFromLinear(double v)
{
    v = clamp01(v);
    const double encoded = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return int(std::lround(encoded * 255));
}

// A well-mixed 32-bit hash of a lattice point, so that neighbouring points
// get unrelated values.
std::uint32_t latticeHash(std::uint32_t seed, std::int64_t x, std::int64_t y)
{
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= std::uint32_t(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= std::uint32_t(y) * 0xC2B2AE3Du;
    // Multiplication carries bits only upwards, so these shifts fold the high bits back into the
    // low ones between the products.
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

double latticeValue(std::uint32_t seed, std::int64_t x, std::int64_t y)
{
    return latticeHash(seed, x, y) / 4294967296.0;
}

// Rises from 0 to 1 with zero slope and zero curvature at both ends, so noise shows no creases
// where cells meet; fade(0.5) is 0.5.
double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// The share of a pixel [low, low + 1) that a normal distribution of width
// `sigma` about `centre` puts into it, along one axis.
double pixelShare(double low, double centre, double sigma)
{
    // A difference of two cumulative values, so the shares along a whole axis add up to 1 wherever
    // the centre falls within its pixel. Sigma must be positive.
    const double scale = 1 / (sigma * std::sqrt(2.0));
    return 0.5 * (std::erf((low + 1 - centre) * scale) - std::erf((low - centre) * scale));
}

} // namespace

Light fromRgb(int red, int green, int blue)
{
    return {linearFromSrgb(red / 255.0), linearFromSrgb(green / 255.0), linearFromSrgb(blue / 255.0)};
}

double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The vector must not be zero, as its length is the divisor.
Vec3 normalized(Vec3 v)
{
    const double length = std::sqrt(dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// The edges must differ; given in falling order they make a falling ramp. With edges 2 and 6, v =
// 3 gives t = 0.25 and a result of 0.15625.
double smoothstep(double edge0, double edge1, double v)
{
    const double t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

Random::Random(std::uint64_t seed) : state(seed) {}

double Random::uniform()
{
    // Only the counter is kept; the mixing works on a copy. The odd step takes the counter through
    // all 64-bit values before it repeats.
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits fit a double exactly, so the result can be 0 but stays below 1.
    return double(z >> 11) / 9007199254740992.0;
}

double Random::uniform(double low, double high) { return low + (high - low) * uniform(); }

double valueNoise(std::uint32_t seed, double x, double y)
{
    // Floor, not a plain cast, keeps cells right below zero: -0.25 lies in cell -1 at fraction
    // 0.75, where a cast would give cell 0 and a negative fraction.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = std::int64_t(fx);
    const auto iy = std::int64_t(fy);
    const double tx = fade(x - fx);
    const double ty = fade(y - fy);
    const double top = latticeValue(seed, ix, iy) * (1 - tx) + latticeValue(seed, ix + 1, iy) * tx;
    const double bottom = latticeValue(seed, ix, iy + 1) * (1 - tx) + latticeValue(seed, ix + 1, iy + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

double fractalNoise(std::uint32_t seed, double x, double y, int octaves, double gain)
{
    double sum = 0;
    double weight = 0;
    double amplitude = 1;
    double frequency = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave is shifted so that the lattices do not line up.
        sum += amplitude * valueNoise(seed + std::uint32_t(octave) * 7919u,
                                      x * frequency + octave * 17.31, y * frequency + octave * 9.13);
        weight += amplitude;
        amplitude *= gain;
        frequency *= 2;
    }
    return sum / weight;
}

Canvas::Canvas(int width, int height)
    : w(width), h(height), pixels(std::size_t(width) * std::size_t(height))
{
}

// The painters below loop past the borders and rely on this check, since at makes none.
void Canvas::add(int x, int y, Light light)
{
    if (x < 0 || y < 0 || x >= w || y >= h)
        return;
    Light &pixel = at(x, y);
    pixel = pixel + light;
}

// Works row by row in place, so a callback that reads other pixels of the canvas would find some
// already replaced.
void Canvas::shade(const std::function<Light(int x, int y, Light under)> &shade)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            at(x, y) = shade(x, y, at(x, y));
}

void Canvas::cover(const QImage &coverage, const std::function<Light(int x, int y)> &colour)
{
    // Brings any mask format to 32-bit pixels that can be read as QRgb. Only alpha is used; an
    // alpha of 51 blends in a fifth of the colour.
    const QImage argb = coverage.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha > 0)
                at(x, y) = mix(at(x, y), colour(x, y), alpha / 255.0);
        }
    }
}

QImage Canvas::toImage() const
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const Light light = at(x, y);
            line[x] = qRgb(srgbFromLinear(light.r), srgbFromLinear(light.g), srgbFromLinear(light.b));
        }
    }
    return image;
}

void addStar(Canvas &canvas, QPointF centre, double brightness, Light tint)
{
    const double sigma = 0.42 + 0.28 * std::sqrt(brightness);
    // The total light is chosen so that the peak of the spread equals the brightness, however wide
    // it is. Brightness 1 gives sigma 0.7, a flux of about 3.08 and a reach of 3 pixels.
    const double flux = brightness * 2 * std::numbers::pi * sigma * sigma;
    const int reach = int(std::ceil(3 * sigma));
    const int cx = int(std::floor(centre.x()));
    const int cy = int(std::floor(centre.y()));
    for (int y = cy - reach; y <= cy + reach; ++y) {
        const double shareY = pixelShare(y, centre.y(), sigma);
        for (int x = cx - reach; x <= cx + reach; ++x)
            canvas.add(x, y, tint * (flux * shareY * pixelShare(x, centre.x(), sigma)));
    }
}

void addGlow(Canvas &canvas, QPointF centre, double radius, Light colour)
{
    // At three radii the glow is down to exp(-9), about 0.0001, so cutting it there leaves no
    // visible edge.
    const int reach = int(std::ceil(3 * radius));
    const int cx = int(std::floor(centre.x()));
    const int cy = int(std::floor(centre.y()));
    for (int y = cy - reach; y <= cy + reach; ++y) {
        for (int x = cx - reach; x <= cx + reach; ++x) {
            const double dx = (x + 0.5 - centre.x()) / radius;
            const double dy = (y + 0.5 - centre.y()) / radius;
            canvas.add(x, y, colour * std::exp(-(dx * dx + dy * dy)));
        }
    }
}

void addDiffractionSpikes(Canvas &canvas, QPointF centre, double length, double angle,
                          Light colour)
{
    const int reach = int(std::ceil(length)) + 1;
    const int cx = int(std::floor(centre.x()));
    const int cy = int(std::floor(centre.y()));
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (int y = cy - reach; y <= cy + reach; ++y) {
        for (int x = cx - reach; x <= cx + reach; ++x) {
            const double dx = x + 0.5 - centre.x();
            const double dy = y + 0.5 - centre.y();
            const double u = dx * c + dy * s;
            const double v = -dx * s + dy * c;
            double strength = 0;
            // The second pass swaps the axes to draw the crossing ray, and abs extends each ray
            // both ways, which makes four. Halfway out a ray has a quarter of its strength; at the
            // centre the two add up.
            for (const auto &[along, across] : {std::pair{u, v}, std::pair{v, u}}) {
                const double reachLeft = 1 - std::abs(along) / length;
                if (reachLeft > 0)
                    strength += reachLeft * reachLeft * std::exp(-across * across / 0.18);
            }
            canvas.add(x, y, colour * strength);
        }
    }
}

// Takes one draw: below 0.3 it runs from blue to white, up to 0.8 it is white, then it runs to
// orange. The pieces meet without a jump.
Light starTint(Random &random)
{
    const Light blue{0.62, 0.75, 1.0};
    const Light white{1.0, 0.97, 0.93};
    const Light orange{1.0, 0.68, 0.42};
    const double t = random.uniform();
    if (t < 0.3)
        return mix(blue, white, t / 0.3);
    if (t < 0.8)
        return white;
    return mix(white, orange, (t - 0.8) / 0.2);
}

void addStarField(Canvas &canvas, Random &random, int count, double faintest,
                  double brightest, const std::function<double(QPointF)> &density)
{
    // Star counts grow about threefold per magnitude: the number of stars
    // brighter than b falls off as b^-1.2.
    const double exponent = 1.2;
    // Inverts the distribution: a draw of 0 gives the brightest star and one near 1 the faintest.
    // With a ratio of 10 between them, a draw of 0.5 gives only about 1.7 times the faintest.
    const double ceiling = std::pow(brightest / faintest, -exponent);
    for (int i = 0; i < count; ++i) {
        const QPointF place(random.uniform(0, canvas.width()), random.uniform(0, canvas.height()));
        const double keep = random.uniform();
        const double draw = random.uniform();
        const Light tint = starTint(random);
        // All five draws are made before a place is rejected, so changing the density leaves the
        // position, brightness and tint of the other stars as they were.
        if (keep >= density(place))
            continue;
        const double brightness = faintest * std::pow(ceiling + (1 - ceiling) * draw, -1 / exponent);
        addStar(canvas, place, brightness, tint);
        if (brightness > 0.3 * brightest)
            addGlow(canvas, place, 1.5 + 3 * brightness / brightest, tint * (0.04 * brightness));
    }
}

// Surfaces turned away get zero; a negative value would take light away.
double lambert(Vec3 normal, Vec3 towardsLight) { return std::max(0.0, dot(normal, towardsLight)); }

void drawSphere(Canvas &canvas, QPointF centre, double radius,
                const std::function<Light(Vec3 normal)> &surface)
{
    // The box is clipped to the canvas because at is called without a bounds check.
    const int left = std::max(0, int(std::floor(centre.x() - radius - 1)));
    const int right = std::min(canvas.width() - 1, int(std::ceil(centre.x() + radius + 1)));
    const int top = std::max(0, int(std::floor(centre.y() - radius - 1)));
    const int bottom = std::min(canvas.height() - 1, int(std::ceil(centre.y() + radius + 1)));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double dx = (x + 0.5 - centre.x()) / radius;
            const double dy = (y + 0.5 - centre.y()) / radius;
            const double squared = dx * dx + dy * dy;
            // Measures the distance to the rim in pixels: half a pixel inside gives full coverage,
            // on the rim 0.5, half a pixel outside none.
            const double coverage = clamp01(radius * (1 - std::sqrt(squared)) + 0.5);
            if (coverage <= 0)
                continue;
            // Pixel centres just outside the rim have no height on the sphere, so z is held at 0
            // and the vector brought back to unit length.
            const Vec3 normal = normalized({dx, dy, std::sqrt(std::max(0.0, 1 - squared))});
            canvas.at(x, y) = mix(canvas.at(x, y), surface(normal), coverage);
        }
    }
}

QImage blankCoverage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so the mask must be cleared before painting.
    image.fill(Qt::transparent);
    return image;
}

void shadeSupersampled(Canvas &canvas, int samplesPerSide,
                       const std::function<Light(double x, double y)> &light)
{
    // With 3 samples per side the points lie at 1/6, 1/2 and 5/6 of the pixel, and each weighs
    // 1/9.
    const double step = 1.0 / samplesPerSide;
    canvas.shade([&](int x, int y, Light) {
        Light sum;
        for (int sy = 0; sy < samplesPerSide; ++sy)
            for (int sx = 0; sx < samplesPerSide; ++sx)
                sum = sum + light(x + (sx + 0.5) * step, y + (sy + 0.5) * step);
        return sum * (step * step);
    });
}

} // namespace drawing
