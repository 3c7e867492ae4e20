#pragma once

#include <QImage>

// Every picture and icon of the program, one drawing function each. A picture
// is returned in true colour at its exact pixel size; the writers quantise it
// into the file format. An icon is drawn twice, at 32 x 32 and at 16 x 16, in
// ARGB: fully transparent pixels become the icon's mask.

struct IconDrawing {
    QImage large;
    QImage small;
};

QImage mainPicture();
QImage startPicture();
IconDrawing sunIcon();

QImage sunintroPicture();
QImage structurePicture();
QImage sunspotsPicture();
QImage chsPicture();

QImage earthPicture();
QImage estructPicture();
QImage echsPicture();
QImage vmPicture();
QImage volcanoPicture();
QImage mountainPicture();
QImage rlPicture();
QImage riverPicture();
QImage lakePicture();
IconDrawing earthIcon();

QImage moonPicture();
QImage mexplrPicture();
QImage mchsPicture();

IconDrawing fullMoonIcon();
IconDrawing halfMoonIcon();
IconDrawing newMoonIcon();
IconDrawing leftCrescentIcon();
IconDrawing rightCrescentIcon();
IconDrawing leftDarkGibbousIcon();
IconDrawing rightDarkGibbousIcon();

QImage mercuryPicture();
QImage venusPicture();
QImage marsPicture();
QImage jupiterPicture();
QImage saturnPicture();
