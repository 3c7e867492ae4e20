#include "drawing.h"
#include "earth_globe.h"
#include "pictures.h"
#include "volume_noise.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <numbers>

// A cut-away drawing of the Earth on black: the left half of the globe in
// section, its crust, mantle, outer core and inner core as nested rings, each
// named at the end of a red pointer line; the right half the cloudy surface,
// drawn over NASA's map. The layers are to scale but for the crust, which is
// drawn many times too thick to be seen.

using drawing::Light;
using drawing::Vec3;

namespace {

constexpr int pictureWidth = 323;
constexpr int pictureHeight = 334;
constexpr double centreX = 193.0;
constexpr double centreY = 170.0;
constexpr double globeRadius = 125.0;
constexpr int samplesPerSide = 3;
constexpr std::uint32_t cloudSeed = 57U;

// The layers' outer edges as shares of the Earth's radius of 6,371 km: the
// outer core reaches 3,480 km from the centre, the inner core 1,220 km.
constexpr double mantleEdge = 0.93;
constexpr double outerCoreEdge = 3480.0 / 6371.0;
constexpr double innerCoreEdge = 1220.0 / 6371.0;

const globe::Place viewCentre{12.0, -35.0};
const Vec3 towardsSun = drawing::normalized({0.45, -0.3, 0.84});

Light blend(Light a, Light b, double t) { return drawing::mix(a, b, drawing::clamp01(t)); }

// The section at a distance r (globe radii) from the centre, at (u, v).
Light sectionLight(double u, double v, double r)
{
    const double grain = volumeNoise(5U, {u * 30.0, v * 30.0, 0.5}) - 0.5;
    const double swirl = volumeNoise(6U, {u * 7.0, v * 7.0, 2.5}) - 0.5;
    Light light;
    if (r > mantleEdge)
        light = blend(drawing::fromRgb(196, 150, 92), drawing::fromRgb(160, 112, 64), (r - mantleEdge) / (1 - mantleEdge));
    else if (r > outerCoreEdge)
        light = blend(drawing::fromRgb(214, 164, 96), drawing::fromRgb(242, 220, 150),
                      (r - outerCoreEdge) / (mantleEdge - outerCoreEdge));
    else if (r > innerCoreEdge)
        light = blend(drawing::fromRgb(255, 226, 120), drawing::fromRgb(255, 244, 196),
                      (r - innerCoreEdge) / (outerCoreEdge - innerCoreEdge));
    else
        light = blend(drawing::fromRgb(255, 120, 30), drawing::fromRgb(205, 46, 12), r / innerCoreEdge);
    // A thin dark seam where one layer meets the next.
    double seam = 1.0;
    for (const double edge : {mantleEdge, outerCoreEdge, innerCoreEdge}) {
        const double d = (r - edge) * globeRadius / 0.8;
        seam -= 0.45 * std::exp(-d * d);
    }
    // The cut face catches a little more light at its top than below.
    const double faceLight = 1.0 - 0.12 * v;
    return light * ((1.0 + 0.12 * grain + 0.1 * swirl) * seam * faceLight);
}

Light surfaceLight(const globe::SurfaceMap &map, const globe::View &view, Vec3 normal)
{
    const Vec3 body = view.bodyPoint(normal);
    const Light ground = map.at(globe::placeOf(body));
    const double cloud = globe::cloudCover(body, cloudSeed);
    const double sunlight = drawing::lambert(normal, towardsSun);
    const Light light = drawing::mix(ground, drawing::fromRgb(236, 238, 242), 0.95 * cloud) * (0.05 + 1.0 * sunlight);
    const double air = std::pow(1.0 - normal.z, 2.2);
    return drawing::mix(light, drawing::fromRgb(120, 160, 230) * (0.15 + 0.7 * sunlight), 0.5 * air);
}

Light tracedLight(const globe::SurfaceMap &map, const globe::View &view, double u, double v)
{
    const double squared = u * u + v * v;
    if (squared >= 1.0)
        return Light{};
    if (u < 0.0)
        return sectionLight(u, v, std::sqrt(squared));
    return surfaceLight(map, view, {u, v, std::sqrt(1.0 - squared)});
}

QFont labelFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

struct Pointer {
    const char *name;
    QPoint labelStart; // left end of the name's baseline
    double radius;     // where on the section the line ends, in globe radii
    double angle;      // and at what angle, degrees clockwise from straight up
};

constexpr Pointer pointers[] = {
    {"Crust", {8, 46}, (1.0 + mantleEdge) / 2, -38.0},
    {"Mantle", {8, 112}, 0.74, -62.0},
    {"Outer core", {8, 238}, (outerCoreEdge + innerCoreEdge) / 2, -118.0},
    {"Inner core", {8, 300}, innerCoreEdge * 0.55, -140.0},
};

// The names in small white letters, each with a red line from its end to
// its layer, ending in a dot.
void paintPointers(QImage &picture)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    for (const Pointer &pointer : pointers) {
        const QString name = QString::fromLatin1(pointer.name);
        const double angle = pointer.angle * std::numbers::pi / 180.0;
        const QPointF target(centreX + pointer.radius * globeRadius * std::sin(angle),
                             centreY - pointer.radius * globeRadius * std::cos(angle));
        const QPointF lineStart(pointer.labelStart.x() + metrics.horizontalAdvance(name) + 3.0,
                                pointer.labelStart.y() - metrics.ascent() / 2.0 + 1.0);
        painter.setPen(QPen(QColor(230, 30, 30), 1.2));
        painter.drawLine(lineStart, target);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(230, 30, 30));
        painter.drawEllipse(target, 1.8, 1.8);
        painter.setPen(Qt::white);
        painter.drawText(pointer.labelStart, name);
    }
}

} // namespace

QImage estructPicture()
{
    const globe::SurfaceMap map;
    const globe::View view(viewCentre);
    drawing::Canvas canvas(pictureWidth, pictureHeight);
    const double step = 1.0 / samplesPerSide;
    canvas.shade([&](int x, int y, Light) {
        Light sum;
        for (int sy = 0; sy < samplesPerSide; ++sy) {
            for (int sx = 0; sx < samplesPerSide; ++sx) {
                const double u = (x + (sx + 0.5) * step - centreX) / globeRadius;
                const double v = (y + (sy + 0.5) * step - centreY) / globeRadius;
                sum = sum + tracedLight(map, view, u, v);
            }
        }
        return sum * (step * step);
    });
    QImage picture = canvas.toImage();
    paintPointers(picture);
    return picture;
}
