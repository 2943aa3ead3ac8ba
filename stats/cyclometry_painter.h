#pragma once

#include "cyclometry.h"

class QImage;
class QPainter;
class QString;

namespace radar {

// Paints the picture with a painter already set on a square of picture.side
// pixels (a widget, an image, a printer page scaled to it).
void PaintCyclometry(QPainter& painter, const CyclometryPicture& picture);

// The picture on a white image of side x side pixels.
QImage CyclometryImage(const CyclometryPicture& picture);

// Writes the picture to `path`: SVG for an ".svg" name (any case), PNG for any
// other. The old file stays whole until the new one is complete. On failure
// `error` says why.
bool SaveCyclometryPicture(const QString& path, const CyclometryPicture& picture, QString& error);

}  // namespace radar
