#pragma once

#include "core/skin_file.h"
#include "core/welcome_page.h"

#include <QColor>
#include <QPalette>

class QApplication;
class QsciScintilla;

namespace radar {

QColor ToQColor(const StoredColor& color, const QPalette& palette);

// The contrast ratio of two colours as the WCAG defines it, from 1 (the same
// luminance) to 21 (black on white); text reads well from 4.5, large marks
// and outlines from 3.
double ContrastRatio(const QColor& a, const QColor& b);

// `wanted` as a text colour on `background`: itself when it reads well there
// (a contrast ratio of at least 3, enough for
// the short figures it is used for), otherwise lighter on a dark background
// or darker on a light one, just enough to read, keeping its hue.
QColor ReadableTextColor(const QColor& wanted, const QColor& background);

// The palette a skin stands for: faces, text, shadows and highlights; every
// widget that paints from the palette (LCD displays, calendars, grids, status
// bars) follows it.
QPalette SkinPalette(const SkinDefinition& skin);

// A text pane painted in the palette's field colours, as a line edit is:
// Scintilla keeps its own white paper otherwise.
void PaintEditorFromPalette(QsciScintilla& editor, const QPalette& palette);

// The welcome page's colours under `palette`: the page's own light design on a
// light palette, the palette's field, text and highlight colours on a dark one.
WelcomeColors WelcomePageColors(const QPalette& palette);

// Restyles every window of the application at once, open ones included.
void ApplySkin(QApplication& app, const SkinDefinition& skin);
// The look the program has without a skin.
void ApplyBuiltInLook(QApplication& app);

}  // namespace radar
