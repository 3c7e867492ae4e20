#pragma once

#include "drawing.h"

// The vector sums, differences, scalings and cross products that the traced
// drawings need, beside the dot product of the drawing helpers.

inline drawing::Vec3 operator+(drawing::Vec3 a, drawing::Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

inline drawing::Vec3 operator-(drawing::Vec3 a, drawing::Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

inline drawing::Vec3 operator*(drawing::Vec3 a, double factor)
{
    return {a.x * factor, a.y * factor, a.z * factor};
}

inline drawing::Vec3 cross(drawing::Vec3 a, drawing::Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
