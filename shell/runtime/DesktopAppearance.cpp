#include "DesktopAppearance.h"

#include "Fonts.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

namespace orvanta {

namespace {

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
    application.setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    application.setPalette(standardScheme());
    QFont defaultFont(faceFor("MS Sans Serif"));
    defaultFont.setPixelSize(11);
    application.setFont(defaultFont);
}

} // namespace orvanta
