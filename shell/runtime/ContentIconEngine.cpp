/*
 * Serves an icon from a set of ready-made images, preferring to shrink a larger one over enlarging
 * a smaller one.
 */
#include "ContentIconEngine.h"

#include <QPainter>

#include <algorithm>

namespace orvanta {

ContentIconEngine::ContentIconEngine(QList<QPixmap> images) : images_(std::move(images))
{
    // bestFor relies on this order: the first image that covers a size is then the narrowest that
    // does.
    std::ranges::sort(images_, {}, [](const QPixmap& image) { return image.width(); });
}

QPixmap ContentIconEngine::bestFor(const QSize& size) const
{
    for (const QPixmap& image : images_)
        if (image.width() >= size.width() && image.height() >= size.height())
            return image;
    // No image covers the size, so the widest one stands in. The empty check comes first because
    // back() needs an element.
    return images_.isEmpty() ? QPixmap() : images_.back();
}

void ContentIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State)
{
    painter->drawPixmap(rect, bestFor(rect.size()));
}

QPixmap ContentIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State)
{
    const QPixmap image = bestFor(size);
    // With square images of 16, 32 and 48, a request for 24 shrinks the 32, while a request for 64
    // returns the 48 unenlarged.
    if (image.isNull() || (image.width() <= size.width() && image.height() <= size.height()))
        return image;
    return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QSize ContentIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return pixmap(size, mode, state).size();
}

QList<QSize> ContentIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const QPixmap& image : images_)
        sizes << image.size();
    return sizes;
}

bool ContentIconEngine::isNull()
{
    return images_.isEmpty();
}

QIconEngine* ContentIconEngine::clone() const
{
    return new ContentIconEngine(images_);
}

} // namespace orvanta
