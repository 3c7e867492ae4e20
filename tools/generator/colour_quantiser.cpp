/*
 * Collects a picture's distinct colours once, weighted, and lets that list drive every later step.
 * Up to 256 of them become the colour table as they are; beyond that medianCut proposes means,
 * refine moves them, displayable rounds them to RGB and diffused writes the pixels. The list
 * leaves distinctColours in RGB order, on which the binary search in exactlyIndexed relies. Pixels
 * store positions in the table, so its order must be final before any are written.
 */
#include "colour_quantiser.h"

#include "oklab.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace {

constexpr std::size_t paletteSize = 256;
constexpr int refinementRounds = 8;

struct Sample {
    QRgb rgb;
    double weight;
    Lab lab;
};

double component(Lab c, int axis) { return axis == 0 ? c.L : axis == 1 ? c.a : c.b; }

// The picture's distinct colours, in ascending order of their RGB value,
// each weighted by its number of pixels.
std::vector<Sample> distinctColours(const QImage &picture)
{
    std::vector<QRgb> pixels;
    pixels.reserve(std::size_t(picture.width()) * std::size_t(picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            pixels.push_back(line[x] | 0xFF000000u);
    }
    // Sorting puts equal colours side by side, so each run below becomes one sample: pixels A, A,
    // B give A with weight 2, then B with weight 1.
    std::sort(pixels.begin(), pixels.end());
    std::vector<Sample> samples;
    for (std::size_t i = 0; i < pixels.size();) {
        std::size_t j = i;
        while (j < pixels.size() && pixels[j] == pixels[i])
            ++j;
        samples.push_back({pixels[i], double(j - i), labFromRgb(pixels[i])});
        i = j;
    }
    return samples;
}

// Running sums from which the weighted squared error of a set of samples
// about their mean follows.
struct Moments {
    double weight = 0;
    Lab sum;
    double squares = 0;

    void add(const Sample &s)
    {
        weight += s.weight;
        sum = sum + s.lab * s.weight;
        squares += s.weight * (s.lab.L * s.lab.L + s.lab.a * s.lab.a + s.lab.b * s.lab.b);
    }
    Lab mean() const { return sum * (1 / weight); }
    // Equals the weighted sum of squared distances from the mean, without a second pass over the
    // samples. Weights 3 and 1 at L 0.2 and 0.6 give 0.48 - 1.2 * 1.2 / 4 = 0.12.
    double error() const
    {
        if (weight <= 0)
            return 0;
        return squares - (sum.L * sum.L + sum.a * sum.a + sum.b * sum.b) / weight;
    }
};

struct Box {
    std::size_t begin;
    std::size_t end;
    double error;
    Lab mean;
};

Box makeBox(const std::vector<Sample> &samples, std::size_t begin, std::size_t end)
{
    Moments moments;
    for (std::size_t i = begin; i < end; ++i)
        moments.add(samples[i]);
    // A single colour gets exactly zero, as rounding could otherwise leave a trace of error and
    // have medianCut pick a box that cannot be split. The range must not be empty, since mean
    // divides by the weight.
    return {begin, end, end - begin > 1 ? moments.error() : 0.0, moments.mean()};
}

// Compares weighted squared deviations from the mean rather than plain extents, so a few stray
// pixels count for little. On a tie the earlier axis wins: L, then a, then b.
int widestAxis(const std::vector<Sample> &samples, const Box &box)
{
    std::array<double, 3> spread{};
    for (std::size_t i = box.begin; i < box.end; ++i)
        for (int axis = 0; axis < 3; ++axis) {
            const double d = component(samples[i].lab, axis) - component(box.mean, axis);
            spread[std::size_t(axis)] += samples[i].weight * d * d;
        }
    return int(std::max_element(spread.begin(), spread.end()) - spread.begin());
}

// Sorts the box's samples along its widest axis and returns the place to cut
// them so that the two halves together have the least squared error.
std::size_t bestCut(std::vector<Sample> &samples, const Box &box)
{
    const int axis = widestAxis(samples, box);
    std::sort(samples.begin() + std::ptrdiff_t(box.begin), samples.begin() + std::ptrdiff_t(box.end),
              [axis](const Sample &x, const Sample &y) {
                  const double cx = component(x.lab, axis);
                  const double cy = component(y.lab, axis);
                  // The RGB values are distinct, so this tie-break leaves a single possible order
                  // and the cut cannot depend on how std::sort places equal elements.
                  return cx != cy ? cx < cy : x.rgb < y.rgb;
              });
    // Entry k sums the samples from begin + k up to the end; the last entry stays empty and starts
    // the recurrence. With the growing left side, each cut is then priced without adding its
    // samples again.
    std::vector<Moments> fromRight(box.end - box.begin + 1);
    for (std::size_t i = box.end; i-- > box.begin;) {
        fromRight[i - box.begin] = fromRight[i - box.begin + 1];
        fromRight[i - box.begin].add(samples[i]);
    }
    Moments left;
    // The cut stays strictly between begin and end, so neither half is empty as long as the box
    // holds two samples or more.
    std::size_t cut = box.begin + 1;
    double leastError = std::numeric_limits<double>::infinity();
    for (std::size_t i = box.begin + 1; i < box.end; ++i) {
        left.add(samples[i - 1]);
        const double error = left.error() + fromRight[i - box.begin].error();
        if (error < leastError) {
            leastError = error;
            cut = i;
        }
    }
    return cut;
}

// Takes its own copy, as bestCut reorders the samples in place. Sorting inside one box leaves the
// ranges of the others untouched, so their begin and end stay valid.
std::vector<Lab> medianCut(std::vector<Sample> samples)
{
    std::vector<Box> boxes{makeBox(samples, 0, samples.size())};
    while (boxes.size() < paletteSize) {
        const auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box &x, const Box &y) {
            return x.error < y.error;
        });
        if (worst->error <= 0)
            break;
        // Copied because the box is overwritten next and push_back may move the vector, while the
        // old end is still needed for the second half.
        const Box box = *worst;
        const std::size_t cut = bestCut(samples, box);
        *worst = makeBox(samples, box.begin, cut);
        boxes.push_back(makeBox(samples, cut, box.end));
    }
    std::vector<Lab> palette;
    for (const Box &box : boxes)
        palette.push_back(box.mean);
    return palette;
}

// Finds the palette colour nearest to a given one. The palette is kept in
// order of lightness, so the search can stop on each side as soon as the
// difference in lightness alone exceeds the best distance found.
class NearestColour {
public:
    explicit NearestColour(const std::vector<Lab> &palette)
    {
        for (std::size_t i = 0; i < palette.size(); ++i)
            entries.push_back({palette[i], int(i)});
        std::sort(entries.begin(), entries.end(), [](const Entry &x, const Entry &y) {
            return x.lab.L != y.lab.L ? x.lab.L < y.lab.L : x.index < y.index;
        });
    }

    int find(Lab colour) const
    {
        // The first entry at least as light as the colour. From here the difference in lightness
        // only grows in either direction, so one refusal by consider ends that side.
        const auto start = std::lower_bound(entries.begin(), entries.end(), colour.L,
                                            [](const Entry &e, double L) { return e.lab.L < L; });
        double best = std::numeric_limits<double>::infinity();
        int found = 0;
        const auto consider = [&](const Entry &e) {
            const double dL = e.lab.L - colour.L;
            // Stopping here is right only while distanceSquared never falls below dL squared. With
            // a best of 0.01, an entry 0.2 lighter ends the walk.
            if (dL * dL >= best)
                return false;
            const double d = distanceSquared(e.lab, colour);
            if (d < best) {
                best = d;
                found = e.index;
            }
            return true;
        };
        for (auto it = start; it != entries.end() && consider(*it); ++it) {
        }
        for (auto it = start; it != entries.begin() && consider(*(it - 1)); --it) {
        }
        return found;
    }

private:
    struct Entry {
        Lab lab;
        int index;
    };
    std::vector<Entry> entries;
};

// Each round gives every sample to its nearest entry, then moves each entry to the weighted mean
// of what it received. The search structure is rebuilt every time because it holds copies of the
// colours before they moved. An entry that received nothing keeps its colour, which also avoids
// dividing by a zero weight.
void refine(std::vector<Lab> &palette, const std::vector<Sample> &samples)
{
    for (int round = 0; round < refinementRounds; ++round) {
        const NearestColour nearest(palette);
        std::vector<Moments> clusters(palette.size());
        for (const Sample &s : samples)
            clusters[std::size_t(nearest.find(s.lab))].add(s);
        for (std::size_t i = 0; i < palette.size(); ++i)
            if (clusters[i].weight > 0)
                palette[i] = clusters[i].mean();
    }
}

// The palette in displayable colours, darkest first.
std::vector<QRgb> displayable(const std::vector<Lab> &palette)
{
    std::vector<QRgb> colours;
    for (const Lab &lab : palette)
        colours.push_back(rgbFromLab(lab));
    std::sort(colours.begin(), colours.end(), [](QRgb x, QRgb y) {
        const double lx = labFromRgb(x).L;
        const double ly = labFromRgb(y).L;
        return lx != ly ? lx < ly : x < y;
    });
    return colours;
}

// Needs at most 256 samples, in RGB order and covering every colour of the picture: the position
// found is stored without checking that it matches.
QImage exactlyIndexed(const QImage &picture, const std::vector<Sample> &samples)
{
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    QList<QRgb> table(paletteSize, qRgb(0, 0, 0));
    for (std::size_t i = 0; i < samples.size(); ++i)
        table[qsizetype(i)] = samples[i].rgb;
    indexed.setColorTable(table);
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb rgb = line[x] | 0xFF000000u;
            const auto found = std::lower_bound(samples.begin(), samples.end(), rgb,
                                                [](const Sample &s, QRgb value) { return s.rgb < value; });
            out[x] = uchar(found - samples.begin());
        }
    }
    return indexed;
}

Lab clampedTo(Lab colour, Lab low, Lab high)
{
    return {std::clamp(colour.L, low.L, high.L), std::clamp(colour.a, low.a, high.a),
            std::clamp(colour.b, low.b, high.b)};
}

QImage diffused(const QImage &picture, const std::vector<QRgb> &colours)
{
    // Converted back from the rounded colours, so that the error passed on also includes what
    // rounding to 8 bits has cost.
    std::vector<Lab> palette;
    for (QRgb rgb : colours)
        palette.push_back(labFromRgb(rgb));
    const NearestColour nearest(palette);

    // Wanted colours are held inside the palette's bounds, so that error
    // diffused into a region no colour can reach does not pile up.
    Lab low = palette.front();
    Lab high = palette.front();
    for (const Lab &c : palette) {
        low = {std::min(low.L, c.L), std::min(low.a, c.a), std::min(low.b, c.b)};
        high = {std::max(high.L, c.L), std::max(high.a, c.a), std::max(high.b, c.b)};
    }

    const int width = picture.width();
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    indexed.setColorTable(QList<QRgb>(colours.begin(), colours.end()));
    std::vector<Lab> errorHere(std::size_t(width) + 2);
    std::vector<Lab> errorBelow(std::size_t(width) + 2);
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        // Even rows run left to right, odd rows right to left. The step also mirrors the weights
        // below, so that error goes to pixels not yet visited.
        const int step = y % 2 == 0 ? 1 : -1;
        for (int i = 0; i < width; ++i) {
            const int x = step > 0 ? i : width - 1 - i;
            // Error slots are shifted by one so that x - 1 and x + 1 always exist.
            const auto slot = [x](int offset) { return std::size_t(x + 1 + offset); };
            const Lab wanted = clampedTo(labFromRgb(line[x]) + errorHere[slot(0)], low, high);
            const int index = nearest.find(wanted);
            out[x] = uchar(index);
            const Lab error = wanted - palette[std::size_t(index)];
            // The four shares add up to 16/16, so the whole error is handed on: 0.16 splits into
            // 0.07, 0.03, 0.05 and 0.01. What lands in the two outermost slots belongs to no pixel
            // and drops out.
            errorHere[slot(step)] = errorHere[slot(step)] + error * (7.0 / 16);
            errorBelow[slot(-step)] = errorBelow[slot(-step)] + error * (3.0 / 16);
            errorBelow[slot(0)] = errorBelow[slot(0)] + error * (5.0 / 16);
            errorBelow[slot(step)] = errorBelow[slot(step)] + error * (1.0 / 16);
        }
        // The row below becomes the current one. The spent buffer must be cleared, or its errors
        // would be counted again in a later row.
        std::swap(errorHere, errorBelow);
        std::fill(errorBelow.begin(), errorBelow.end(), Lab{});
    }
    return indexed;
}

} // namespace

QImage quantise(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const std::vector<Sample> samples = distinctColours(rgb);
    if (samples.size() <= paletteSize)
        return exactlyIndexed(rgb, samples);
    std::vector<Lab> palette = medianCut(samples);
    refine(palette, samples);
    std::vector<QRgb> colours = displayable(palette);
    colours.resize(paletteSize, qRgb(0, 0, 0));
    return diffused(rgb, colours);
}
