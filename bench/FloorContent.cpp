#include "FloorContent.h"

#include "runtime/Colours.h"
#include "runtime/controls/SunkenBorder.h"

namespace orvanta::bench {

namespace {

QPoint topLeftOf(const Place& place)
{
    return {twipsToPixels(place.left), twipsToPixels(place.top)};
}

void addBitmap(const ContentItem& picture, QPoint topLeft, ControlBorder border, FloorContent& content)
{
    const QString file = QString::fromLatin1(picture.file);
    if (!file.endsWith(QLatin1String(".bmp")))
        return;
    const int inset = border == ControlBorder::fixedSingle ? sunkenBorderWidth : 0;
    content.bitmaps.push_back({QStringLiteral(":/content/") + file, topLeft + QPoint(inset, inset)});
}

void collect(std::span<const Control> controls, QPoint origin, FloorContent& content)
{
    for (const Control& control : controls) {
        std::visit(
            [&content, origin](const auto& definition) {
                using Kind = std::decay_t<decltype(definition)>;
                if constexpr (std::is_same_v<Kind, TextBox>)
                    content.article = &definition;
                if constexpr (std::is_same_v<Kind, Image> || std::is_same_v<Kind, PictureBox>)
                    addBitmap(definition.picture, origin + topLeftOf(definition.place), definition.borderStyle,
                              content);
                if constexpr (std::is_same_v<Kind, Frame>)
                    collect(definition.controls, origin + topLeftOf(definition.place), content);
            },
            control);
    }
}

} // namespace

FloorContent floorContentOf(const PageDefinition& page)
{
    FloorContent content;
    content.maximized = page.windowState == WindowState::maximized;
    content.background = toQColor(page.backColor);
    collect(page.controls, {}, content);
    return content;
}

} // namespace orvanta::bench
