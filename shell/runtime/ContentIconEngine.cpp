#include "ContentIconEngine.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace orvanta {

ContentIconEngine::ContentIconEngine(const QString& file) : file_(file)
{
    QImageReader reader(file);
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i)
        images_.append({i, reader.size(), QPixmap()});
    std::ranges::sort(images_, {}, [](const Image& image) { return image.size.width(); });
}

QPixmap ContentIconEngine::bestFor(const QSize& size)
{
    if (images_.isEmpty())
        return {};
    const auto fits = [&size](const Image& image) {
        return image.size.width() >= size.width() && image.size.height() >= size.height();
    };
    const auto found = std::ranges::find_if(images_, fits);
    Image& image = found == images_.end() ? images_.back() : *found;
    if (image.decoded.isNull()) {
        QImageReader reader(file_);
        if (reader.jumpToImage(image.index))
            image.decoded = QPixmap::fromImage(reader.read());
    }
    return image.decoded;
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
    for (const Image& image : images_)
        sizes << image.size;
    return sizes;
}

bool ContentIconEngine::isNull()
{
    return images_.isEmpty();
}

QIconEngine* ContentIconEngine::clone() const
{
    return new ContentIconEngine(*this);
}

} // namespace orvanta
