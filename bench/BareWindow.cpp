// The floor of the program's start-up: a Qt program that links Qt Widgets
// alone, shows one window at the place and size given on its command line,
// `bare-window LEFT TOP WIDTH HEIGHT [FONT TEXT]`, and ends once the window
// has painted, printing its peak resident memory in KiB. Given a font (in
// QFont::toString's form) and a text, the window draws that one line of text
// in that face, and so pays for the font database as every program that
// draws text does.

#include "FirstPaintReport.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <memory>

namespace {

class LineOfText : public QWidget {
public:
    LineOfText(const QFont& font, const QString& text) : text_(text) { setFont(font); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawText(rect(), Qt::AlignCenter, text_); }

private:
    QString text_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 5 && arguments.size() != 7)
        return 2;
    const QRect geometry(arguments[1].toInt(), arguments[2].toInt(), arguments[3].toInt(), arguments[4].toInt());

    std::unique_ptr<QWidget> window;
    if (arguments.size() == 7) {
        QFont font;
        if (!font.fromString(arguments[5]))
            return 2;
        window = std::make_unique<LineOfText>(font, arguments[6]);
    } else {
        window = std::make_unique<QWidget>();
    }
    window->setGeometry(geometry);
    orvanta::bench::OnFirstPaint end(*window, orvanta::bench::reportPeakResidentAndEnd);
    window->show();
    return application.exec();
}
