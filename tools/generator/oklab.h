#pragma once

#include <QRgb>

// Colours in the Oklab space, where equal distances look about equally
// different, in the darks as in the lights. The quantiser measures and mixes
// colours here.

struct Lab {
    double L = 0;
    double a = 0;
    double b = 0;
};

Lab operator+(Lab x, Lab y);
Lab operator-(Lab x, Lab y);
Lab operator*(Lab x, double factor);
double distanceSquared(Lab x, Lab y);

// From 8-bit sRGB (alpha ignored) and back, rounded and clipped to the gamut.
Lab labFromRgb(QRgb rgb);
QRgb rgbFromLab(Lab lab);
