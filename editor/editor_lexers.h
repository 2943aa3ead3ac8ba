#pragma once

#include <Qsci/qscilexercustom.h>

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>

#include "editor/highlighter_choice.h"

#include <memory>

class QsciLexer;

namespace radar {

// A new lexer for `syntax` with every style in `font`; none for General.
std::unique_ptr<QsciLexer> CreateSyntaxLexer(EditorSyntax syntax, const QFont& font);

// Styles of the Visual Basic highlighter.
enum VisualBasicStyle : char {
    VbDefault = 0,
    VbComment = 1,
    VbString = 2,
    VbNumber = 3,
    VbKeyword = 4,
    VbSymbol = 5,  // operators and punctuation
};

// One style byte per byte of `line` (a single line, without its break):
// comments from ' or a REM word to the end of the line, strings in double
// quotes ("" stays inside), numbers (digits, "." and &H hex), keywords in any case,
// and the operator and punctuation characters.
QByteArray VisualBasicLineStyles(const QByteArray& line);

// Visual Basic has no lexer of its own in QScintilla: this one styles line by
// line, as nothing in the language spans lines.
class VisualBasicLexer : public QsciLexerCustom {
    Q_OBJECT

  public:
    explicit VisualBasicLexer(QObject* parent = nullptr);

    const char* language() const override { return "Visual Basic"; }
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QFont defaultFont(int style) const override;
    void styleText(int start, int end) override;
};

}  // namespace radar
