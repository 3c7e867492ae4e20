/*
 * Turns 8-bit sRGB into Oklab and back, with the arithmetic for mixing and comparing the results.
 * On the way in, a table makes each byte linear light, a matrix mixes the channels, cube roots
 * compress them and a second matrix gives L, a and b. The way back undoes these steps in reverse
 * order.
 */
#include "oklab.h"

#include <array>
#include <cmath>

Lab operator+(Lab x, Lab y) { return {x.L + y.L, x.a + y.a, x.b + y.b}; }
Lab operator-(Lab x, Lab y) { return {x.L - y.L, x.a - y.a, x.b - y.b}; }
Lab operator*(Lab x, double factor) { return {x.L * factor, x.a * factor, x.b * factor}; }

double distanceSquared(Lab x, Lab y)
{
    const Lab d = x - y;
    return d.L * d.L + d.a * d.a + d.b * d.b;
}

namespace {

const std::array<double, 256> &linearOfByte()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            // The curve is straight near black: byte 10, at 0.0392, is divided, while byte 11, at
            // 0.0431, takes the power.
            values[std::size_t(i)] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table;
}

int byteOfLinear(double v)
{
    // Colours mixed in Oklab can fall outside sRGB; without these limits qRgb would keep just the
    // low eight bits, so 256 would wrap to 0.
    if (v <= 0)
        return 0;
    if (v >= 1)
        return 255;
    const double encoded = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return int(std::lround(encoded * 255));
}

} // namespace

Lab labFromRgb(QRgb rgb)
{
    const auto &linear = linearOfByte();
    const double r = linear[std::size_t(qRed(rgb))];
    const double g = linear[std::size_t(qGreen(rgb))];
    const double b = linear[std::size_t(qBlue(rgb))];
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

QRgb rgbFromLab(Lab lab)
{
    const double l0 = lab.L + 0.3963377774 * lab.a + 0.2158037573 * lab.b;
    const double m0 = lab.L - 0.1055613458 * lab.a - 0.0638541728 * lab.b;
    const double s0 = lab.L - 0.0894841775 * lab.a - 1.2914855480 * lab.b;
    // Cubing keeps the sign, as cbrt does, so negative values pass through to the matrix unchanged
    // in sign.
    const double l = l0 * l0 * l0;
    const double m = m0 * m0 * m0;
    const double s = s0 * s0 * s0;
    return qRgb(byteOfLinear(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
                byteOfLinear(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
                byteOfLinear(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s));
}
