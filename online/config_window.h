#pragma once

#include "core/settings.h"
#include "ui/number_button_grid.h"

#include "ui/radar_dialog.h"

#include <QPointer>
#include <QStringList>

#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace radar {

class ColorPickerButton;
class LanguageSwitch;
class RadarState;
class TFormMain;

// An odds value as the window shows it: `decimals` places and a decimal comma,
// whatever the locale.
QString OddsText(double value, int decimals);

// Colours `numbers` (1..42; others are skipped) with one text or background colour.
void SetNumberTextColors(NumberColors& colors, const std::vector<int>& numbers,
                         const StoredColor& text);
void SetNumberBackColors(NumberColors& colors, const std::vector<int>& numbers,
                         const StoredColor& background);
// Every number back to the window's text on the window's background.
void ResetNumberColors(NumberColors& colors);

// The name a skin is listed under: the Name its file gives, else the file's
// base name ("graphite.skn": "graphite"), with a capital first letter.

// The configuration window: odds, number colours, language and skin. The
// colours, the language and the skin take effect at once, so the user sees
// them; Cancel (or Esc) puts back what was in force when the window opened.
// The main window writes the colours to the settings file when the program ends.
class TFormConfigura : public RadarDialog {
    Q_OBJECT

  public:
    static constexpr int ColorColumns = 10;

    TFormConfigura(RadarState& state, LanguageSwitch& language, TFormMain* mainWindow);

    // The language names in the language in force, by language index.
    static QStringList LanguageItems();

    // The numbers whose colour buttons are pressed down, in ascending order.
    std::vector<int> PressedNumbers() const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    QWidget* BuildGeneralPage();
    QWidget* BuildOddsPage();
    QWidget* BuildColorsPage();
    QWidget* BuildLanguagePage();
    QWidget* BuildSkinPage();
    void ApplyTexts() override;
    void Shown() override;
    // Cancel and Esc: the choices made since the window opened are undone.
    void reject() override;

    void ShowOptions();
    void ShowOdds();
    void ShowNumberColors();
    void ShowColorsOf(int number);
    void PreloadTextPicker();
    void PreloadBackPicker();
    void TextColorChosen(const StoredColor& color);
    void BackColorChosen(const StoredColor& color);
    void ResetColors();

    void ShowLanguage();
    void LanguageClicked(int index);

    void ShowSkins();
    void SkinActivated(int index);

    RadarState& state_;
    LanguageSwitch& language_;
    QPointer<TFormMain> mainWindow_;

    QTabWidget* pages_ = nullptr;
    QWidget* colorsPage_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    // What was in force when the window was shown, for Cancel.
    struct Choices {
        bool versionCheck = false;
        int languageIndex = 0;
        QString skinFile;
        NumberColors colors{};
    };
    Choices opened_;

    QGroupBox* optionsGroup_ = nullptr;
    QCheckBox* versionCheckBox_ = nullptr;

    std::array<QLabel*, 6> oddsLabels_{};
    std::array<QLineEdit*, 6> oddsFields_{};

    QGroupBox* colorsGroup_ = nullptr;
    NumberButtonGrid* colorGrid_ = nullptr;
    ColorPickerButton* textPicker_ = nullptr;
    ColorPickerButton* backPicker_ = nullptr;
    QPushButton* resetButton_ = nullptr;

    QGroupBox* languageGroup_ = nullptr;
    QButtonGroup* languageButtons_ = nullptr;
    std::array<QRadioButton*, 2> languageRadios_{};
    QLabel* contactNote_ = nullptr;
    QLabel* contactLink_ = nullptr;

    QGroupBox* skinGroup_ = nullptr;
    QLabel* skinLabel_ = nullptr;
    QComboBox* skinCombo_ = nullptr;
    QPushButton* sampleButton_ = nullptr;
};

}  // namespace radar
