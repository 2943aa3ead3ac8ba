#pragma once

#include "core/skin_file.h"

#include <QColor>
#include <QPalette>

class QApplication;

namespace radar {

QColor ToQColor(const StoredColor& color, const QPalette& palette);

// `wanted` as a text colour on `background`: itself when it reads well there
// (a contrast ratio of at least 3, enough for
// the short figures it is used for), otherwise lighter on a dark background
// or darker on a light one, just enough to read, keeping its hue.
QColor ReadableTextColor(const QColor& wanted, const QColor& background);

// The palette a skin stands for: faces, text, shadows and highlights; every
// widget that paints from the palette (LCD displays, calendars, grids, status
// bars) follows it.
QPalette SkinPalette(const SkinDefinition& skin);

// Restyles every window of the application at once.
void ApplySkin(QApplication& app, const SkinDefinition& skin);
// The look the program has without a skin.
void ApplyBuiltInLook(QApplication& app);

}  // namespace radar
