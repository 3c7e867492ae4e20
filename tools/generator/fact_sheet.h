#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>

#include <vector>

// The look that the fact sheets on the Sun, the Earth and the Moon share: a
// light grey-beige ground, the body's name in dark red capitals, and groups of
// figures, each under a dark red heading, each figure in a pale box shaded
// grey along its left and bottom edges.

// One figure. `value` is the metric value; a '^' in it raises the digits
// that follow it (and a minus sign among them) as an exponent, as in
// "3.83 x 10^26 W" or "1.62 m/s^2". A figure with an `imperial` value takes
// two lines: the label and the value on the first, the imperial value in
// parentheses under the value. A figure without one takes a single line, and
// one without a label shows its value at the left.
// A figure with an `ink` of its own shows its values in that colour, to set
// it apart from the others. A `note` qualifies the figure in a few words at
// the left of its second line, under the label.
struct Figure {
    QString label;
    QString value;
    QString imperial;
    QColor ink = {};
    QString note = {};
};

struct FigureGroup {
    QString heading;
    std::vector<Figure> figures;
};

void paintSheetGround(QPainter& painter, const QRect& area);

// The body's name with its left end of the baseline at `baselineStart`;
// returns the rectangle that the letters take.
QRect paintSheetTitle(QPainter& painter, QPoint baselineStart, const QString& name);

// The groups one below the other in a column `width` pixels wide, from
// `topLeft` down.
void paintFigureColumn(QPainter& painter, QPoint topLeft, int width, const std::vector<FigureGroup>& groups);

// A line of small print at the bottom right of `area`, such as the note that
// explains the marks on some of the figures.
void paintSheetFootnote(QPainter& painter, const QRect& area, const QString& text);
