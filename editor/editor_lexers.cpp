/*
 * Builds the QScintilla lexers the editor offers, including a Visual Basic lexer of its own.
 * CreateSyntaxLexer picks a stock lexer or the Visual Basic one, then sets every style to the
 * chosen font while keeping the bold and italic the lexer gives to some styles. For Visual Basic,
 * styleText widens the range it is asked to style back to the start of its first line, and splits
 * that text at each line break. VisualBasicLineStyles gives each line one style byte per byte.
 * styleText hands runs of equal style to setStyling, with each break styled as default.
 */
#include "editor_lexers.h"

#include <cstring>

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjava.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerpascal.h>
#include <Qsci/qscilexerperl.h>
#include <Qsci/qscilexerproperties.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QSet>

namespace radar {

namespace {

// Built once, on the first call, as a function-local static. The words are lower case, so a word
// must be lowered before it is looked up. "rem" is not in the set because it starts a comment
// rather than being styled as a keyword.
const QSet<QByteArray>& VisualBasicKeywords() {
    static const QSet<QByteArray> words = [] {
        QSet<QByteArray> set;
        const QByteArray all =
            "and as boolean byref byte byval call case const currency date declare dim do double "
            "each else elseif end enum erase error exit explicit false for function get global "
            "gosub goto if in integer is let lib like long loop me mod new next not nothing null "
            "object on option optional or private property public redim resume return select set "
            "single static step stop string sub then to true type until variant wend while with "
            "xor";
        for (const QByteArray& word : all.split(' ')) {
            set.insert(word);
        }
        return set;
    }();
    return words;
}

// Bytes of 0x80 and above count as word bytes, so the bytes of a UTF-8 letter stay inside one word
// and are never styled as separate symbols.
bool IsWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The end of a string starting at `from` (the opening quote): past its closing
// quote, or the end of the line when it is not closed.
qsizetype StringEnd(const QByteArray& line, qsizetype from) {
    // The search starts just after the opening quote. A doubled quote is a quote inside the
    // string. For example, for "a""b" starting at 0, the quote at 2 is followed by another, so the
    // scan skips to 4 and ends past the quote at 5, returning 6.
    qsizetype at = from + 1;
    while (at < line.size()) {
        if (line.at(at) == '"') {
            if (at + 1 < line.size() && line.at(at + 1) == '"') {
                at += 2;
                continue;
            }
            return at + 1;
        }
        ++at;
    }
    return line.size();
}

// This is only reached on a digit or where StartsHexNumber holds, so in the '&' branch the "&H"
// prefix and at least one hex digit exist. For "&H1Fx" it skips to 2, takes 1 and F, and returns
// 4.
qsizetype NumberEnd(const QByteArray& line, qsizetype from) {
    qsizetype at = from;
    if (line.at(at) == '&') {  // &H1F
        at += 2;
        while (at < line.size() && IsHexDigit(line.at(at))) {
            ++at;
        }
        return at;
    }
    // Digits and dots run together, so "1.2.3" is one number; no exponent or type suffix is taken.
    while (at < line.size() && (IsDigit(line.at(at)) || line.at(at) == '.')) {
        ++at;
    }
    return at;
}

bool StartsHexNumber(const QByteArray& line, qsizetype at) {
    // OR-ing 0x20 lowers an ASCII letter, so both "&h" and "&H" match. The size check makes the
    // three reads valid. A bare "&" or "&Hz" stays a symbol.
    return line.at(at) == '&' && at + 2 < line.size() && (line.at(at + 1) | 0x20) == 'h' &&
           IsHexDigit(line.at(at + 2));
}

}  // namespace

// General returns before the font code below, so for the listed syntaxes lexer is set when that
// code runs.
std::unique_ptr<QsciLexer> CreateSyntaxLexer(EditorSyntax syntax, const QFont& font) {
    std::unique_ptr<QsciLexer> lexer;
    switch (syntax) {
        case EditorSyntax::Pascal:
            lexer = std::make_unique<QsciLexerPascal>();
            break;
        case EditorSyntax::Cpp:
            lexer = std::make_unique<QsciLexerCPP>();
            break;
        case EditorSyntax::Java:
            lexer = std::make_unique<QsciLexerJava>();
            break;
        case EditorSyntax::Css:
            lexer = std::make_unique<QsciLexerCSS>();
            break;
        case EditorSyntax::Html:
            lexer = std::make_unique<QsciLexerHTML>();
            break;
        case EditorSyntax::JavaScript:
            lexer = std::make_unique<QsciLexerJavaScript>();
            break;
        case EditorSyntax::Perl:
            lexer = std::make_unique<QsciLexerPerl>();
            break;
        case EditorSyntax::Sql:
            lexer = std::make_unique<QsciLexerSQL>();
            break;
        case EditorSyntax::General:
            return nullptr;
        case EditorSyntax::Ini:
            lexer = std::make_unique<QsciLexerProperties>();
            break;
        case EditorSyntax::VisualBasic:
            lexer = std::make_unique<VisualBasicLexer>();
            break;
    }
    // setDefaultFont misses the styles a lexer gives fonts of its own; the
    // lexer's weight and slant stay, so keywords still stand out.
    lexer->setDefaultFont(font);
    // Style -1 applies the font to all styles at once. The loop then restores weight and slant
    // only where the lexer defines the style (non-empty description) and its default font is bold
    // or italic.
    lexer->setFont(font, -1);
    for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style) {
        const QFont own = lexer->defaultFont(style);
        if (!lexer->description(style).isEmpty() && (own.bold() || own.italic())) {
            QFont styled = font;
            styled.setBold(own.bold());
            styled.setItalic(own.italic());
            lexer->setFont(styled, style);
        }
    }
    return lexer;
}

QByteArray VisualBasicLineStyles(const QByteArray& line) {
    // Every byte starts as default. Each pass covers the bytes from at up to end, and end is
    // always past at, so the loop moves forward and fills every byte exactly once.
    QByteArray styles(line.size(), VbDefault);
    qsizetype at = 0;
    while (at < line.size()) {
        const char c = line.at(at);
        qsizetype end = at + 1;
        char style = VbDefault;
        if (c == '\'') {
            end = line.size();
            style = VbComment;
        } else if (c == '"') {
            end = StringEnd(line, at);
            style = VbString;
        } else if (IsDigit(c) || StartsHexNumber(line, at)) {
            end = NumberEnd(line, at);
            style = VbNumber;
        } else if (IsWordByte(c)) {
            while (end < line.size() && IsWordByte(line.at(end))) {
                ++end;
            }
            const QByteArray word = line.mid(at, end - at).toLower();
            // Only the whole word "rem", in any case, starts a comment; "remark" is an ordinary
            // word.
            if (word == "rem") {
                end = line.size();
                style = VbComment;
            } else if (VisualBasicKeywords().contains(word)) {
                style = VbKeyword;
            }
        } else if (std::strchr("()+-*/\\^&=<>,;:.", c) != nullptr && c != '\0') {
            style = VbSymbol;
        }
        std::fill(styles.begin() + at, styles.begin() + end, style);
        at = end;
    }
    return styles;
}

VisualBasicLexer::VisualBasicLexer(QObject* parent) : QsciLexerCustom(parent) {}

// Styles outside the enum get an empty description, and CreateSyntaxLexer skips those when
// restoring bold and italic.
QString VisualBasicLexer::description(int style) const {
    switch (style) {
        case VbDefault:
            return QStringLiteral("Default");
        case VbComment:
            return QStringLiteral("Comment");
        case VbString:
            return QStringLiteral("String");
        case VbNumber:
            return QStringLiteral("Number");
        case VbKeyword:
            return QStringLiteral("Keyword");
        case VbSymbol:
            return QStringLiteral("Symbol");
        default:
            return {};
    }
}

// Default and Symbol keep the base class colour.
QColor VisualBasicLexer::defaultColor(int style) const {
    switch (style) {
        case VbComment:
            return QColor(0x00, 0x80, 0x00);
        case VbString:
            return QColor(0x80, 0x00, 0x80);
        case VbNumber:
            return QColor(0x00, 0x7f, 0x7f);
        case VbKeyword:
            return QColor(0x00, 0x00, 0x7f);
        default:
            return QsciLexerCustom::defaultColor(style);
    }
}

QFont VisualBasicLexer::defaultFont(int style) const {
    QFont font = QsciLexerCustom::defaultFont(style);
    // Keywords are bold here, and CreateSyntaxLexer keeps that bold when it applies the user's
    // font.
    if (style == VbKeyword) {
        font.setBold(true);
    }
    return font;
}

void VisualBasicLexer::styleText(int start, int end) {
    QsciScintilla* scintilla = editor();
    if (scintilla == nullptr || end <= start) {
        return;
    }
    // Whole lines, so a comment or a string is seen from its beginning.
    const long firstLine = scintilla->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, start);
    const long lineStart = scintilla->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, firstLine);
    // One byte more than the range, because SCI_GETTEXTRANGE writes a terminating NUL; chop drops
    // it again.
    QByteArray text(end - lineStart + 1, '\0');
    scintilla->SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, lineStart, static_cast<long>(end),
                             text.data());
    text.chop(1);
    // Styling starts at the line start, so the lengths passed to setStyling must add up to end
    // minus lineStart: each line's bytes plus one for each break.
    startStyling(static_cast<int>(lineStart));
    qsizetype from = 0;
    // With <=, a trailing empty segment after a final break is still visited; it styles nothing
    // and ends the loop.
    while (from <= text.size()) {
        qsizetype breakAt = text.indexOf('\n', from);
        if (breakAt < 0) {
            breakAt = text.size();
        }
        const QByteArray line = text.mid(from, breakAt - from);
        const QByteArray styles = VisualBasicLineStyles(line);
        // Runs of one style, then the break itself in the default style.
        qsizetype run = 0;
        while (run < styles.size()) {
            qsizetype runEnd = run + 1;
            while (runEnd < styles.size() && styles.at(runEnd) == styles.at(run)) {
                ++runEnd;
            }
            setStyling(static_cast<int>(runEnd - run), styles.at(run));
            run = runEnd;
        }
        // The last segment has no break after it, so nothing is styled for one.
        if (breakAt < text.size()) {
            setStyling(1, VbDefault);
        }
        from = breakAt + 1;
    }
}

}  // namespace radar
