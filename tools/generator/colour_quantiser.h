#pragma once

#include <QImage>

// Reduces a true-colour picture to a palette of 256 colours of its own.
//
// The palette is found in the Oklab space: the picture's distinct colours,
// weighted by how many pixels show them, are cut into 256 boxes, each time
// splitting the box with the largest squared error where the split lowers
// that error most (a variance-based median cut), and the box means are then
// refined by a few rounds of k-means. The pixels are mapped to the palette
// with Floyd-Steinberg error diffusion on alternating row directions, so
// that smooth gradients of sky and glow keep no visible bands.
//
// A picture with at most 256 distinct colours keeps them exactly, undithered.
// The result is an Indexed8 image with a colour table of exactly 256 entries
// (unused entries black) and depends on nothing but the input.
QImage quantise(const QImage &picture);
