#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

namespace radar {

// The program's pictures, all painted in code so they stay sharp at any size.

// The logo: a radar screen with lottery balls for blips over the words
// "VelmoraRadar" and "Zived Lotto". An image much wider than tall gets the
// side-by-side arrangement. Format_ARGB32: the colour is full strength right
// up to the edges and the alpha channel says how much of it shows.
QImage PaintProgramLogo(QSize size = {492, 426});

// The logo's opacity as a Format_RGB888 image, the same value in each channel:
// 255 over the logo's shapes, fading across their soft edges, 0 elsewhere.
QImage PaintLogoMask(QSize size = {492, 426});

// An opaque strip, radar at the left and the name beside it, for the top of
// the main window.
QImage PaintBanner(QSize size = {500, 90});

// The radar on its own, from 16 to 256 pixels.
QIcon ProgramIcon();
// The program's icon drawn at `side` x `side` pixels (the desktop's icons).
QImage ProgramIconImage(int side);

}  // namespace radar
