#include "drawing.h"
#include "pictures.h"
#include "vector_math.h"
#include "volume_noise.h"

#include <algorithm>
#include <cmath>

// A cut-away drawing of the Sun: a fiery sphere from which the octant
// facing the viewer is removed, so that its three cut faces show the core,
// the radiative zone and the convective zone. Each pixel is traced as
// parallel rays through a grid of sub-samples.

using drawing::Light;
using drawing::Vec3;

namespace {

constexpr int pictureWidth = 217;
constexpr int pictureHeight = 194;
constexpr double centreX = 108.5;
constexpr double centreY = 98.0;
constexpr double sunRadius = 80.0;
constexpr int samplesPerSide = 3;

constexpr double coreEdge = 0.25;
constexpr double radiativeEdge = 0.70;

Light blend(Light a, Light b, double t)
{
    return drawing::mix(a, b, drawing::clamp01(t));
}

// Rodrigues' rotation of v about the unit axis k by the given angle.
Vec3 rotated(Vec3 v, Vec3 k, double angle)
{
    return v * std::cos(angle) + cross(k, v) * std::sin(angle) + k * (dot(k, v) * (1.0 - std::cos(angle)));
}

// The body's three axes in view space (x right, y up, z towards the viewer).
// The removed octant is where all three body coordinates are positive; the
// body is turned so that this octant faces the viewer, a little up and right.
struct BodyFrame {
    Vec3 axes[3];

    BodyFrame()
    {
        const Vec3 diagonal = drawing::normalized({1.0, 1.0, 1.0});
        const Vec3 facing = drawing::normalized({0.22, 0.26, 0.94});
        const Vec3 turnAxis = drawing::normalized(cross(diagonal, facing));
        const double turn = std::acos(dot(diagonal, facing));
        axes[0] = rotated({1.0, 0.0, 0.0}, turnAxis, turn);
        axes[1] = rotated({0.0, 1.0, 0.0}, turnAxis, turn);
        axes[2] = rotated({0.0, 0.0, 1.0}, turnAxis, turn);
    }

    Vec3 bodyPoint(Vec3 view) const
    {
        return {dot(axes[0], view), dot(axes[1], view), dot(axes[2], view)};
    }
};

const Vec3 lightDirection = drawing::normalized({-0.5, 0.6, 0.65});

// The glow about the limb, ragged with small flames, at a point (u, v)
// outside the disc.
Light limbGlow(double u, double v)
{
    const double outside = (std::sqrt(u * u + v * v) - 1.0) * sunRadius;
    const double around = std::atan2(v, u) * 40.0;
    const double flames = 0.6 + 0.9 * drawing::fractalNoise(21U, around, outside * 0.25, 3);
    const double glow = 0.6 * std::exp(-outside / (2.5 * flames)) + 0.05 * std::exp(-outside / 12.0);
    return drawing::fromRgb(255, 110, 20) * glow;
}

// The photosphere: granulation and larger mottling in red and orange, darker
// towards the limb, a little brighter on the side of the light.
Light surfaceLight(Vec3 view, Vec3 body)
{
    const double granules = 0.6 * volumeNoise(3U, body * 40.0) + 0.4 * volumeNoise(5U, body * 80.0);
    const double mottling = volumeNoise(4U, body * 6.0);
    const double heat = 0.55 * mottling + 0.45 * granules;
    Light light = blend(drawing::fromRgb(185, 32, 0), drawing::fromRgb(245, 95, 8), (heat - 0.3) / 0.3);
    light = blend(light, drawing::fromRgb(255, 175, 50), (heat - 0.58) / 0.25);
    const double limbDarkening = 0.45 + 0.55 * view.z;
    const double lighting = 0.75 + 0.4 * drawing::lambert(view, lightDirection);
    return light * (limbDarkening * lighting);
}

// The layers by distance from the centre: a white-hot core, the yellow to
// orange radiative zone and the red convective zone, each edge softly drawn.
Light interiorLight(double radius)
{
    const Light core = blend(drawing::fromRgb(255, 253, 228), drawing::fromRgb(255, 228, 105), radius / coreEdge);
    const Light radiative = blend(drawing::fromRgb(255, 190, 55), drawing::fromRgb(242, 112, 15),
                                  (radius - coreEdge) / (radiativeEdge - coreEdge));
    const Light convective = blend(drawing::fromRgb(222, 70, 10), drawing::fromRgb(165, 30, 0),
                                   (radius - radiativeEdge) / (1.0 - radiativeEdge));
    const Light inner = blend(core, radiative, drawing::smoothstep(coreEdge - 0.015, coreEdge + 0.015, radius));
    return blend(inner, convective, drawing::smoothstep(radiativeEdge - 0.01, radiativeEdge + 0.01, radius));
}

// A cut face: the layers, the boiling cells of the convective zone, a thin
// dark seam at each layer boundary, and a brightness by the face's tilt.
Light cutFaceLight(Vec3 body, Vec3 faceNormal)
{
    const double radius = std::sqrt(dot(body, body));
    const double convection = drawing::smoothstep(radiativeEdge - 0.01, radiativeEdge + 0.01, radius);
    const double cells = volumeNoise(9U, body * 16.0) - 0.5;
    const double grain = volumeNoise(10U, body * 30.0) - 0.5;
    const double texture = 1.0 + convection * 0.45 * cells + (1.0 - convection) * 0.1 * grain;
    const double seams = 1.0 - 0.4 * std::exp(-std::pow((radius - radiativeEdge) / 0.01, 2.0))
                         - 0.2 * std::exp(-std::pow((radius - coreEdge) / 0.012, 2.0));
    const double faceLight = 0.72 + 0.28 * drawing::lambert(faceNormal, lightDirection);
    return interiorLight(radius) * (texture * seams * faceLight);
}

// What a ray parallel to the view direction meets at (u, v), in solar radii.
Light tracedLight(const BodyFrame& frame, double u, double v)
{
    const double squared = u * u + v * v;
    if (squared >= 1.0)
        return limbGlow(u, v);
    const double front = std::sqrt(1.0 - squared);
    const Vec3 frontPoint{u, v, front};
    const Vec3 frontBody = frame.bodyPoint(frontPoint);
    if (frontBody.x <= 0.0 || frontBody.y <= 0.0 || frontBody.z <= 0.0)
        return surfaceLight(frontPoint, frontBody);
    double hitDepth = -front;
    int hitFace = -1;
    for (int face = 0; face < 3; ++face) {
        const Vec3 axis = frame.axes[face];
        if (axis.z <= 0.0)
            continue;
        const double depth = -(axis.x * u + axis.y * v) / axis.z;
        if (depth > hitDepth) {
            hitDepth = depth;
            hitFace = face;
        }
    }
    if (hitFace < 0)
        return Light{};
    const Vec3 hitPoint{u, v, hitDepth};
    return cutFaceLight(frame.bodyPoint(hitPoint), frame.axes[hitFace]);
}

}

QImage structurePicture()
{
    drawing::Canvas canvas(pictureWidth, pictureHeight);
    const BodyFrame frame;
    drawing::shadeSupersampled(canvas, samplesPerSide, [&](double x, double y) {
        return tracedLight(frame, (x - centreX) / sunRadius, (centreY - y) / sunRadius);
    });
    return canvas.toImage();
}
