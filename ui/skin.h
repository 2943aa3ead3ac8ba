#pragma once

#include "core/skin_file.h"

#include <QColor>
#include <QPalette>

class QApplication;

namespace radar {

QColor ToQColor(const StoredColor& color, const QPalette& palette);

// The palette a skin stands for: faces, text, shadows and highlights; every
// widget that paints from the palette (LCD displays, calendars, grids, status
// bars) follows it.
QPalette SkinPalette(const SkinDefinition& skin);

// Restyles every window of the application at once.
void ApplySkin(QApplication& app, const SkinDefinition& skin);
// The look the program has without a skin.
void ApplyBuiltInLook(QApplication& app);

}  // namespace radar
