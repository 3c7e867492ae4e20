#pragma once

#include <QIconEngine>
#include <QList>
#include <QPixmap>

namespace orvanta {

// The images of one icon as decoded from its content file, handed out as they
// are. Qt's engine for icon files puts every pixmap it hands out into the
// application's pixmap cache, keyed to the icon it came from; as each page
// decodes its icon anew when it is shown, every Show would leave its icon's
// pixmaps behind in that cache after the page is gone. This engine keeps its
// pixmaps only as long as the icon lives.
class ContentIconEngine : public QIconEngine {
public:
    explicit ContentIconEngine(QList<QPixmap> images);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QIconEngine* clone() const override;

private:
    // The smallest image at least as large as the size asked for, else the
    // largest.
    QPixmap bestFor(const QSize& size) const;

    QList<QPixmap> images_;
};

} // namespace orvanta
