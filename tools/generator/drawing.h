#pragma once

#include <QImage>
#include <QPointF>

#include <cstdint>
#include <functional>
#include <vector>

// Building blocks shared by the pictures: deterministic random numbers and
// noise, a canvas on which light adds up as it does in a camera, stars, soft
// glows and lit spheres. Everything here is a pure function of its seeds and
// arguments, so every picture comes out the same, byte for byte, on each run.

namespace drawing {

// An amount of light in linear intensity per channel; 1 is full white.
struct Light {
    double r = 0;
    double g = 0;
    double b = 0;
};

Light operator+(Light a, Light b);
Light operator*(Light a, Light b);
Light operator*(Light a, double factor);
Light mix(Light a, Light b, double t);

// A colour given as 8-bit sRGB, turned into linear light.
Light fromRgb(int red, int green, int blue);

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

double dot(Vec3 a, Vec3 b);
Vec3 normalized(Vec3 v);

double clamp01(double v);
double smoothstep(double edge0, double edge1, double v);

// A stream of pseudo-random numbers from a fixed seed (splitmix64).
class Random {
public:
    explicit Random(std::uint64_t seed);
    double uniform();
    double uniform(double low, double high);

private:
    std::uint64_t state;
};

// Smooth value noise in [0, 1] on a lattice of unit cells.
double valueNoise(std::uint32_t seed, double x, double y);
// A sum of octaves of value noise, each twice as fine as the last and `gain`
// times as strong; the result stays in [0, 1].
double fractalNoise(std::uint32_t seed, double x, double y, int octaves,
                    double gain = 0.5);

// A picture under construction, in linear light.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return w; }
    int height() const { return h; }
    Light &at(int x, int y) { return pixels[index(x, y)]; }
    Light at(int x, int y) const { return pixels[index(x, y)]; }

    // Adds light at a pixel; points outside the canvas are ignored.
    void add(int x, int y, Light light);
    // Replaces every pixel by what `shade` makes of its place and old light.
    void shade(const std::function<Light(int x, int y, Light under)> &shade);
    // Lays `colour` over the canvas where the alpha of `coverage` (an image of
    // the canvas's size) says so: 255 covers a pixel fully.
    void cover(const QImage &coverage, const std::function<Light(int x, int y)> &colour);

    // The picture in 8-bit sRGB; light brighter than white is clipped.
    QImage toImage() const;

private:
    std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(w) + std::size_t(x); }

    int w;
    int h;
    std::vector<Light> pixels;
};

// A star: a point of light spread over a few pixels as a lens spreads it.
// Brighter stars spread wider, as they do on a photograph.
void addStar(Canvas &canvas, QPointF centre, double brightness, Light tint);

// A soft round glow whose intensity falls off as exp(-(distance / radius)^2).
void addGlow(Canvas &canvas, QPointF centre, double radius, Light colour);

// The four thin rays that a telescope's struts draw out of a bright star.
void addDiffractionSpikes(Canvas &canvas, QPointF centre, double length,
                          double angle, Light colour);

// A tint for a star: most stars are near white, some bluish, some orange.
Light starTint(Random &random);

// Scatters `count` stars at random places. `density` (0..1) thins them out
// place by place; a brightness is drawn so that faint stars far outnumber
// bright ones, between `faintest` and `brightest`. The brightest few also get
// a faint halo.
void addStarField(Canvas &canvas, Random &random, int count, double faintest,
                  double brightest, const std::function<double(QPointF)> &density);

// Lambert's law: how brightly light from direction `towardsLight` falls on a
// surface facing `normal` (both unit vectors).
double lambert(Vec3 normal, Vec3 towardsLight);

// Replaces every pixel by the mean light of a grid of samplesPerSide by
// samplesPerSide points spread evenly across it; `light` gets each point in
// pixel coordinates from the canvas's top-left corner.
void shadeSupersampled(Canvas &canvas, int samplesPerSide,
                       const std::function<Light(double x, double y)> &light);

// Paints a sphere seen face on. For each pixel of its disc, `surface` gets the
// outward unit normal there (x to the right, y downwards, z towards the
// viewer) and returns the light that leaves the surface. The rim is
// antialiased over what lay beneath.
void drawSphere(Canvas &canvas, QPointF centre, double radius,
                const std::function<Light(Vec3 normal)> &surface);

// A fully transparent image to paint a coverage mask into with QPainter.
QImage blankCoverage(int width, int height);

} // namespace drawing
