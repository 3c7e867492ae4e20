#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>
#include <cstring>

namespace orvanta {

namespace {

// The families the pages name, and the free faces on the system that stand in
// for them, each chosen by the stored widths of the auto-sized labels drawn in
// it. "MS Sans Serif": Liberation Sans reproduces the title labels to a pixel.
// "Desdemona": a decorative title face of ordinary width; GFS Theokritos in
// bold draws the captions beside the topic pictures within 8 % of their
// widths, and comes in a package of one face, so that the font database the
// program loads at start stays small.
struct FontSubstitute {
    const char* family;
    const char* substitute;
};

constexpr FontSubstitute fontSubstitutes[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Verdana", "DejaVu Sans"},
    {"Comic Sans MS", "Comic Neue"},
    {"Century Gothic", "URW Gothic"},
    {"Desdemona", "GFS Theokritos"},
};

// Asked for a family it does not have, Qt looks for aliases and has
// fontconfig sort every face by likeness before it takes a substitute, each
// time a font of that family is first resolved. The families installed are
// listed once per process instead, and Qt is given a face it has.
const QStringList& installedFamilies()
{
    static const QStringList families = QFontDatabase::families();
    return families;
}

} // namespace

QString faceFor(const char* family)
{
    const QString named = QString::fromLatin1(family);
    if (installedFamilies().contains(named, Qt::CaseInsensitive))
        return named;
    for (const auto& entry : fontSubstitutes)
        if (std::strcmp(entry.family, family) == 0)
            return QString::fromLatin1(entry.substitute);
    return named;
}

QFont toQFont(const Font& font)
{
    QFont result(faceFor(font.family));
    result.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    result.setWeight(static_cast<QFont::Weight>(font.weight));
    result.setItalic(font.italic);
    return result;
}

} // namespace orvanta
