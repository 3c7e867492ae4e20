#pragma once

#include "model/Controls.h"

// The label beside a topic page's picture that names its subject, in a bold
// decorative title face, yellow on whatever lies beneath.
namespace orvanta::frame {

constexpr Control CaptionLabel(Place place, const char* caption, int tabIndex)
{
    return Label{.name = "Label3", .place = place, .caption = caption, .font = Font{"Desdemona", 18, 700},
                 .foreColor = yellow, .backStyle = BackStyle::transparent, .autoSize = true, .tabIndex = tabIndex};
}

} // namespace orvanta::frame
