#include "Content.h"

#include "ContentIconEngine.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace orvanta {

namespace {

QString resourcePath(ContentItem item)
{
    return QStringLiteral(":/content/") + QString::fromLatin1(item.file);
}

} // namespace

// The format of every item is the one its name gives. Left to find it out,
// Qt would first load and ask each of its image plug-ins.
QImage loadPicture(ContentItem item)
{
    const QString path = resourcePath(item);
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon loadIcon(ContentItem item)
{
    return QIcon(new ContentIconEngine(resourcePath(item)));
}

// Articles are Latin-1 with CR LF line ends. The text box breaks a paragraph
// at a lone line feed, and would break twice at CR LF.
QString loadArticle(ContentItem item)
{
    QFile file(resourcePath(item));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace orvanta
