#include "Floors.h"

#include "runtime/Colours.h"
#include "runtime/Content.h"
#include "runtime/Fonts.h"

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>

namespace orvanta::bench {

namespace {

QImage decoded(const PlacedBitmap& bitmap)
{
    QImage image(bitmap.resource);
    if (image.isNull())
        qFatal("%s could not be decoded", qPrintable(bitmap.resource));
    return image;
}

// A widget that draws one bitmap, at the bitmap's size.
class BitmapWidget : public QWidget {
public:
    BitmapWidget(const PlacedBitmap& bitmap, QWidget* parent) : QWidget(parent), image_(decoded(bitmap))
    {
        setGeometry(QRect(bitmap.topLeft, image_.size()));
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

private:
    QImage image_;
};

void addArticle(const TextBox& definition, QWidget& window)
{
    auto* article = new QPlainTextEdit(&window);
    article->setGeometry(twipsToPixels(definition.place.left), twipsToPixels(definition.place.top),
                         twipsToPixels(definition.place.width), twipsToPixels(definition.place.height));
    article->setFont(toQFont(definition.font));
    article->setFrameShape(QFrame::NoFrame);
    article->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    article->setVerticalScrollBarPolicy(definition.scrollBars == ScrollBars::vertical ? Qt::ScrollBarAlwaysOn
                                                                                      : Qt::ScrollBarAlwaysOff);
    QPalette colours = article->palette();
    colours.setColor(QPalette::Base, toQColor(definition.backColor));
    colours.setColor(QPalette::Text, toQColor(definition.foreColor));
    article->setPalette(colours);
    article->setPlainText(loadArticle(definition.text));
    article->setReadOnly(true);
    article->setFocus();
}

Round shownPaintedAndDestroyed(QWidget* window, QElapsedTimer& timer, bool maximized)
{
    Round round{};
    if (maximized)
        window->showMaximized();
    else
        window->show();
    QCoreApplication::processEvents();
    round.painted = millisecondsSince(timer);
    window->grab();
    round.grabbed = millisecondsSince(timer);
    timer.restart();
    delete window;
    QCoreApplication::processEvents();
    round.unload = millisecondsSince(timer);
    return round;
}

} // namespace

Round roundOfEmptyFloor(QSize size, const FloorContent& content)
{
    QElapsedTimer timer;
    timer.start();
    auto* window = new QWidget;
    window->resize(size);
    for (const PlacedBitmap& bitmap : content.bitmaps)
        decoded(bitmap);
    return shownPaintedAndDestroyed(window, timer, false);
}

Round roundOfTextFloor(QSize size, const FloorContent& content)
{
    QElapsedTimer timer;
    timer.start();
    auto* window = new QWidget;
    window->resize(size);
    QPalette colours = window->palette();
    colours.setColor(QPalette::Window, content.background);
    window->setPalette(colours);
    if (content.article)
        addArticle(*content.article, *window);
    for (const PlacedBitmap& bitmap : content.bitmaps)
        new BitmapWidget(bitmap, window);
    return shownPaintedAndDestroyed(window, timer, content.maximized);
}

} // namespace orvanta::bench
