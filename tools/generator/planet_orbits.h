#pragma once

#include <QImage>
#include <QSize>

// The drawing of the Sun, the planets and their orbits that stands at the
// right of the fact sheets on the Sun, the Earth and the Moon. Each sheet
// frames the name of its own body in red.

enum class FramedBody { Sun, Earth, Moon };

// A black panel of the given size sprinkled with stars: the Sun as a large
// ball at the lower left, thin light grey orbits about it, and on them the
// nine planets in a line that climbs from the Sun's right to the upper left,
// from Mercury near the Sun to Pluto at the top, the Moon beside the Earth,
// each named in light blue.
QImage planetOrbitPanel(QSize size, FramedBody framed);
