#include "drawing.h"
#include "pictures.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

// A black-and-white photograph of a total solar eclipse: the Moon's black
// disc inside the white corona, under a grey title bar.

namespace {

constexpr int pictureWidth = 216;
constexpr int pictureHeight = 212;
constexpr int titleBarHeight = 19;
constexpr double moonX = 108.0;
constexpr double moonY = 119.0;
constexpr double moonRadius = 29.0;

struct Streamer {
    double angle;    // direction from the Moon's centre, degrees counter-clockwise from the right
    double width;    // angular half-width at the limb, degrees
    double strength;
    double reach;    // how far out it fades, in Moon radii
    double bend;     // drift of its axis towards the equator, degrees per Moon radius
};

// Helmet streamers gather about the solar equator, which here runs a little
// tilted from left to right; thinner ones stand at middle latitudes.
constexpr Streamer streamers[] = {
    {10.0, 24.0, 2.2, 3.2, -2.0},  {-16.0, 16.0, 1.5, 2.2, 3.0},  {170.0, 22.0, 2.0, 3.4, 2.0},
    {197.0, 16.0, 1.5, 2.4, -3.0}, {50.0, 13.0, 0.9, 1.1, -7.0}, {130.0, 14.0, 0.8, 1.0, 7.0},
    {233.0, 12.0, 0.7, 1.0, -6.0}, {307.0, 13.0, 0.9, 1.2, 6.0},
};

double angleDifference(double a, double b)
{
    return std::remainder(a - b, 360.0);
}

// Brightness of the streamers at a distance r (Moon radii) and an angle.
double streamerLight(double r, double angle)
{
    double light = 0.0;
    for (const Streamer& streamer : streamers) {
        const double width = streamer.width / std::pow(r, 1.3);
        const double axis = streamer.angle + streamer.bend * (r - 1.0);
        const double offset = angleDifference(angle, axis) / width;
        light += streamer.strength * std::exp(-offset * offset) * std::pow(r, -1.6)
                 * std::exp(-(r - 1.0) / streamer.reach);
    }
    return light;
}

// Thin plumes over both poles, short and fine.
double polarPlumeLight(double r, double angle)
{
    const double fromPole = std::min(std::abs(angleDifference(angle, 90.0)),
                                     std::abs(angleDifference(angle, 270.0)));
    const double nearPole = std::exp(-fromPole * fromPole / (2.0 * 28.0 * 28.0));
    const double rays = std::pow(drawing::valueNoise(31U, angle * 1.1, r * 0.4), 3.0);
    return 0.5 * nearPole * rays * std::exp(-(r - 1.0) / 0.55);
}

// The light of the corona at a point outside the Moon's disc.
double coronaLight(double r, double angle)
{
    const double innerGlow = 1.6 * std::exp(-(r - 1.0) / 0.16);
    const double evenHalo = 0.55 * std::pow(r, -4.0);
    const double fineRays = 0.7 + 0.6 * drawing::fractalNoise(17U, angle * 1.4, r * 0.9, 3);
    return (innerGlow + evenHalo + streamerLight(r, angle)) * fineRays
           + polarPlumeLight(r, angle);
}

// Film response: bright parts saturate to white, faint ones sink into black.
int filmGrey(double light, double grain)
{
    const double exposed = 1.0 - std::exp(-1.8 * light);
    const double grey = 255.0 * std::pow(exposed, 1.25) + grain;
    return std::clamp(static_cast<int>(std::lround(grey)), 0, 255);
}

void drawEclipse(QImage& image)
{
    for (int y = titleBarHeight; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            const double dx = x + 0.5 - moonX;
            const double dy = moonY - (y + 0.5);
            const double r = std::hypot(dx, dy) / moonRadius;
            const double angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
            const double grain = 6.0 * (drawing::valueNoise(5U, x, y) - 0.5);
            const double outside = std::clamp((r - 1.0) * moonRadius + 0.5, 0.0, 1.0);
            const double light = outside * coronaLight(std::max(r, 1.0), angle);
            const int grey = filmGrey(light, outside * grain);
            image.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }
}

void drawTitleBar(QImage& image)
{
    QPainter painter(&image);
    const QRect bar(0, 0, pictureWidth, titleBarHeight);
    painter.fillRect(bar, QColor(200, 200, 200));
    painter.fillRect(QRect(0, titleBarHeight - 1, pictureWidth, 1), QColor(150, 150, 150));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawText(bar.adjusted(0, 0, 0, -1), Qt::AlignCenter, QStringLiteral("Sun's Corona"));
}

}

QImage sunintroPicture()
{
    QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    drawEclipse(image);
    drawTitleBar(image);
    return image;
}
