#pragma once

#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QString>

namespace orvanta {

// The images of one icon file of the content, each decoded when it is first
// asked for and kept only as long as the icon lives: a page's window icon
// decodes the sizes the window system takes, and none where it takes none.
// Qt's engine for icon files decodes every image of the file at once, and
// puts every pixmap it hands out into the application's pixmap cache, keyed
// to the icon it came from; as each page decodes its icon anew when it is
// shown, every Show would leave its icon's pixmaps behind in that cache after
// the page is gone.
class ContentIconEngine : public QIconEngine {
public:
    explicit ContentIconEngine(const QString& file);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QIconEngine* clone() const override;

private:
    // One image of the file: its place in the file, its size as the file's
    // directory gives it, and the image once decoded.
    struct Image {
        int index;
        QSize size;
        QPixmap decoded;
    };

    // The smallest image at least as large as the size asked for, else the
    // largest, decoded.
    QPixmap bestFor(const QSize& size);

    QString file_;
    QList<Image> images_;
};

} // namespace orvanta
