#include "fact_sheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>

namespace {

const QColor groundTop(228, 223, 210);
const QColor groundBottom(213, 206, 190);
const QColor headingRed(132, 18, 18);
const QColor boxFill(248, 245, 237);
const QColor boxShade(150, 145, 134);
const QColor figureInk(24, 24, 24);
const QColor imperialInk(58, 50, 40);

constexpr int headingHeight = 12;
constexpr int headingGap = 2;
constexpr int lineHeight = 11;
constexpr int boxPadding = 1;
constexpr int textInset = 5;
constexpr int shadeWidth = 2;
constexpr int figureGap = 1;
constexpr int groupGap = 4;
constexpr int titleSize = 26;

// Type smaller than the title is drawn in whole pixels, without smoothing: a
// smoothed stroke of a 10-pixel face is mostly half-tones, which on the beige
// read far fainter than the ink they stand for.
QFont sheetFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(pixelSize < titleSize ? QFont::NoAntialias : QFont::NoSubpixelAntialias);
    return font;
}

// Built on the first call and not during static initialisation, because Qt expects its application
// object to exist before a font is made.
const QFont& figureFont()
{
    static const QFont font = sheetFont(10, false);
    return font;
}

const QFont& exponentFont()
{
    static const QFont font = sheetFont(9, false);
    return font;
}

// A value split into runs of ordinary text and raised exponents.
struct TextRun {
    // The characters to draw, without the '^' that opened the run.
    QString text;
    bool raised;
};

// Splits at each '^'. A raised run goes on through digits and the minus sign U+2212; any other
// character, an ASCII hyphen included, opens an ordinary run. "10^12 km^3" becomes "10", raised
// "12", " km" and raised "3".
std::vector<TextRun> textRuns(const QString& value)
{
    // Starting with an empty ordinary run keeps runs.back() valid from the first character on; an
    // empty value yields just this run, of no width.
    std::vector<TextRun> runs{{QString(), false}};
    for (const QChar character : value) {
        if (character == QLatin1Char('^'))
            runs.push_back({QString(), true});
        else if (runs.back().raised && !character.isDigit() && character != QChar(0x2212))
            runs.push_back({QString(character), false});
        else
            runs.back().text += character;
    }
    return runs;
}

// An exponent stands a pixel clear of the figure it raises, so that the two
// do not run together at the sheet's small size.
constexpr int exponentGap = 1;

// Has to agree with paintValue, which draws a raised run exponentGap further right and then
// advances by this width.
int runWidth(const TextRun& run)
{
    if (run.raised)
        return exponentGap + QFontMetrics(exponentFont()).horizontalAdvance(run.text);
    return QFontMetrics(figureFont()).horizontalAdvance(run.text);
}

int valueWidth(const QString& value)
{
    int width = 0;
    for (const TextRun& run : textRuns(value))
        width += runWidth(run);
    return width;
}

// Draws a value from `left` along the baseline `baseline`, its exponents
// raised in smaller figures.
void paintValue(QPainter& painter, int left, int baseline, const QString& value)
{
    int x = left;
    for (const TextRun& run : textRuns(value)) {
        painter.setFont(run.raised ? exponentFont() : figureFont());
        if (run.raised)
            painter.drawText(QPoint(x + exponentGap, baseline - 3), run.text);
        else
            painter.drawText(QPoint(x, baseline), run.text);
        x += runWidth(run);
    }
}

int figureHeight(const Figure& figure)
{
    const int lines = figure.imperial.isEmpty() && figure.note.isEmpty() ? 1 : 2;
    return lines * lineHeight + 2 * boxPadding + shadeWidth;
}

// The pale box, its shade showing at the left and below as if it stood a
// little off the page.
void paintFigureBox(QPainter& painter, const QRect& box)
{
    // The shade goes first: the box then covers all of it but a strip of 2 pixels at the left and
    // one below.
    painter.fillRect(box.translated(-shadeWidth, shadeWidth), boxShade);
    painter.fillRect(box, boxFill);
}

void paintFigure(QPainter& painter, const QRect& area, const Figure& figure)
{
    const QRect box = area.adjusted(shadeWidth, 0, 0, -shadeWidth);
    paintFigureBox(painter, box);
    const int ascent = QFontMetrics(figureFont()).ascent();
    const int firstBaseline = box.top() + boxPadding + ascent;
    const int left = box.left() + textInset;
    const int right = box.right() + 1 - textInset;
    painter.setPen(figureInk);
    painter.setFont(figureFont());
    if (figure.label.isEmpty()) {
        paintValue(painter, left, firstBaseline, figure.value);
        return;
    }
    painter.drawText(QPoint(left, firstBaseline), figure.label);
    if (figure.ink.isValid())
        painter.setPen(figure.ink);
    paintValue(painter, right - valueWidth(figure.value), firstBaseline, figure.value);
    if (!figure.imperial.isEmpty()) {
        const QString imperial = QStringLiteral("(%1)").arg(figure.imperial);
        painter.setPen(figure.ink.isValid() ? figure.ink : imperialInk);
        paintValue(painter, right - valueWidth(imperial), firstBaseline + lineHeight, imperial);
    }
    if (!figure.note.isEmpty()) {
        painter.setPen(imperialInk);
        painter.drawText(QPoint(left, firstBaseline + lineHeight), figure.note);
    }
}

void paintHeading(QPainter& painter, const QRect& area, const QString& heading)
{
    painter.setPen(headingRed);
    painter.setFont(sheetFont(10, true));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignBottom, heading);
}

}

void paintSheetGround(QPainter& painter, const QRect& area)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, groundTop);
    gradient.setColorAt(1.0, groundBottom);
    painter.fillRect(area, gradient);
}

QRect paintSheetTitle(QPainter& painter, QPoint baselineStart, const QString& name)
{
    const QFont font = sheetFont(titleSize, true);
    painter.setFont(font);
    painter.setPen(headingRed);
    painter.drawText(baselineStart, name);
    // The bounds are relative to the start of the baseline, so they are moved to where the name
    // was drawn.
    return QFontMetrics(font).tightBoundingRect(name).translated(baselineStart);
}

void paintFigureColumn(QPainter& painter, QPoint topLeft, int width, const std::vector<FigureGroup>& groups)
{
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Starts one gap too high to cancel the gap the loop adds before the first group. From y 80,
    // the first heading is at 80 and its first box at 94.
    int top = topLeft.y() - groupGap;
    for (const FigureGroup& group : groups) {
        top += groupGap;
        paintHeading(painter, QRect(topLeft.x(), top, width, headingHeight), group.heading);
        top += headingHeight + headingGap;
        for (const Figure& figure : group.figures) {
            const int height = figureHeight(figure);
            paintFigure(painter, QRect(topLeft.x(), top, width, height), figure);
            top += height + figureGap;
        }
    }
}

void paintSheetFootnote(QPainter& painter, const QRect& area, const QString& text)
{
    painter.setPen(figureInk);
    painter.setFont(sheetFont(9, false));
    painter.drawText(area, Qt::AlignRight | Qt::AlignBottom, text);
}
