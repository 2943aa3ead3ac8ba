#pragma once

#include <QColor>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

namespace radar {

// The 5 × 7 dot pattern of a character: one byte per row, top row first, the
// leftmost dot in bit 4. Letters with accents show their base letter; a
// character the display cannot show is blank.
std::array<std::uint8_t, 7> DotMatrixGlyph(QChar c);

// A dot-matrix LCD display of a fixed number of characters. The text is shown
// left-aligned, padded with blanks and cut at the display's length. Unless
// colours are set, it follows the palette: the background is the window
// colour, lit dots the text colour, unlit dots a faintly lighter background,
// so a skin restyles it along with everything else.
class DotMatrixDisplay : public QWidget {
    Q_OBJECT

  public:
    explicit DotMatrixDisplay(int characters = 10, QWidget* parent = nullptr);

    int characters() const { return characters_; }
    void setCharacters(int characters);

    QString text() const { return text_; }
    void setText(const QString& text);

    void setColors(const QColor& lit, const QColor& unlit, const QColor& background);
    void usePaletteColors();
    QColor litColor() const;
    QColor unlitColor() const;
    QColor backgroundColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    struct Colors {
        QColor lit;
        QColor unlit;
        QColor background;
    };

    int characters_;
    QString text_;
    std::optional<Colors> colors_;
};

// A colour lightened by `steps` on the 0..240 luminance scale of the classic
// colour dialogs.
QColor LightenedByLuminance(const QColor& color, int steps);

}  // namespace radar
