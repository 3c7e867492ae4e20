#include "ArticleScrollBar.h"

#include <QStyleOptionSlider>

#include <list>

namespace orvanta {

namespace {

// The one palette value for a set of colours. The program draws its scroll
// bars in one set, so the list holds one palette; it lives as long as the
// process, like the style's cache it serves.
const QPalette& sharedPalette(const QPalette& colours)
{
    static std::list<QPalette> palettes;
    for (const QPalette& palette : palettes)
        if (palette == colours)
            return palette;
    return palettes.emplace_back(colours);
}

} // namespace

void ArticleScrollBar::initStyleOption(QStyleOptionSlider* option) const
{
    QScrollBar::initStyleOption(option);
    const QPalette::ColorGroup group = option->palette.currentColorGroup();
    option->palette = sharedPalette(option->palette);
    option->palette.setCurrentColorGroup(group);
}

} // namespace orvanta
