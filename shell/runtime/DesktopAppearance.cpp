#include "DesktopAppearance.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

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

QPalette standardScheme()
{
    const QColor face(0xC0, 0xC0, 0xC0);
    QPalette palette(Qt::black, face, Qt::white, QColor(0x80, 0x80, 0x80), face, Qt::black, Qt::white,
                     Qt::white, face);
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    return palette;
}

} // namespace

void applyDesktopAppearance(QApplication& application)
{
    for (const auto& entry : fontSubstitutes)
        QFont::insertSubstitution(QString::fromLatin1(entry.family), QString::fromLatin1(entry.substitute));
    application.setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    application.setPalette(standardScheme());
    QFont defaultFont(QStringLiteral("MS Sans Serif"));
    defaultFont.setPixelSize(11);
    application.setFont(defaultFont);
}

} // namespace orvanta
