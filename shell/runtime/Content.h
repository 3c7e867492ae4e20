#pragma once

#include "model/Content.h"

#include <QIcon>
#include <QImage>
#include <QString>

namespace orvanta {

// Loading of the content built into the program. Decoding is Qt's own: its
// BMP reader and its ICO plug-in.
QImage loadPicture(ContentItem item);
QIcon loadIcon(ContentItem item);
QString loadArticle(ContentItem item);

} // namespace orvanta
