/*
 * Implements the configuration dialog, whose five tabs edit the shared RadarState as soon as a
 * control is used rather than on OK. The version-check box, colour pickers, language buttons and
 * skin list write the state directly or through the main window. Shown reloads every page from the
 * state and takes a snapshot in opened_. reject restores that snapshot and re-applies language and
 * skin only when they changed, while OK keeps what is already applied. The odds page is read-only
 * and built from a table of member pointers. ApplyTexts sets every text and refits the fixed
 * window size.
 */
#include "config_window.h"

#include "core/language.h"
#include "core/radar_state.h"
#include "core/skin_file.h"
#include "ui/color_picker_button.h"
#include "ui/main_window.h"
#include "ui/skin.h"
#include "ui/ui_texts.h"
#include "ui/widget_makers.h"
#include "ui/window_placement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace radar {

namespace {

constexpr QSize ClientSize(327, 358);

// One row of the odds page: the field's object name, its label marked for translation in the
// dialog's context, the PayoutOdds member it shows, and how many decimals it prints.
struct OddsRow {
    const char* objectName;
    const char* label;
    double PayoutOdds::*value;
    int decimals;
};

// Six rows in page order; the last prints four decimals, the rest two. Only the source texts are
// stored here; ApplyTexts passes them to tr to translate them.
constexpr std::array<OddsRow, 6> OddsRows{{
    {"OddsEstratto", QT_TRANSLATE_NOOP("radar::TFormConfigura", "Estratto"), &PayoutOdds::Estratto,
     2},
    {"OddsAmbo", QT_TRANSLATE_NOOP("radar::TFormConfigura", "Ambo"), &PayoutOdds::Ambo, 2},
    {"OddsTerno", QT_TRANSLATE_NOOP("radar::TFormConfigura", "Terno"), &PayoutOdds::Terno, 2},
    {"OddsQuaterna", QT_TRANSLATE_NOOP("radar::TFormConfigura", "Quaterna"), &PayoutOdds::Quaterna,
     2},
    {"OddsCinquina", QT_TRANSLATE_NOOP("radar::TFormConfigura", "Cinquina"), &PayoutOdds::Cinquina,
     2},
    {"OddsRitenute", QT_TRANSLATE_NOOP("radar::TFormConfigura", "Ritenute"), &PayoutOdds::Ritenuta,
     4},
}};

// System colours rather than fixed values, so the automatic colours follow the palette in force.
const StoredColor AutomaticText = StoredColor::SystemColor(StoredColor::System::WindowText);
const StoredColor AutomaticBack = StoredColor::SystemColor(StoredColor::System::Window);

// Read from the settings' Web section, with a built-in address when the key is absent.
QString ContactMail(const IniFile& settings) {
    return ReadSettingValue(settings, QStringLiteral("Web"), QStringLiteral("ContactMail"),
                            QStringLiteral("traduzioni@velmoralotto.example"));
}

// Guards every write into the colour table: only 1..HighestNumber are indexed.
bool IsNumber(int number) {
    return number >= 1 && number <= HighestNumber;
}

}  // namespace

// 11.23 with two decimals gives "11,23", and 1234.5 gives "1234,50", with no separator between
// thousands.
QString OddsText(double value, int decimals) {
    // The C formatting never groups thousands; only the separator changes.
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Changes only the text colour of each listed number and keeps its background; numbers outside
// 1..HighestNumber are skipped, and a duplicate just writes the same entry twice.
void SetNumberTextColors(NumberColors& colors, const std::vector<int>& numbers,
                         const StoredColor& text) {
    for (const int number : numbers) {
        if (IsNumber(number)) {
            colors[static_cast<std::size_t>(number)].text = text;
        }
    }
}

// The background counterpart of SetNumberTextColors, with the same skipping of numbers out of
// range.
void SetNumberBackColors(NumberColors& colors, const std::vector<int>& numbers,
                         const StoredColor& background) {
    for (const int number : numbers) {
        if (IsNumber(number)) {
            colors[static_cast<std::size_t>(number)].background = background;
        }
    }
}

// Entry 0 is left as it was; only entries 1..HighestNumber go back to the automatic pair.
void ResetNumberColors(NumberColors& colors) {
    for (int n = 1; n <= HighestNumber; ++n) {
        colors[static_cast<std::size_t>(n)] = NumberColor{AutomaticText, AutomaticBack};
    }
}

// Tabs are added untitled because ApplyTexts names them; each page is loaded from the state before
// the texts are applied, and the general page is made current.
TFormConfigura::TFormConfigura(RadarState& state, LanguageSwitch& language, TFormMain* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormConfigura"), mainWindow,
                  WhenShown::CentreOnOwner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      language_(language),
      mainWindow_(mainWindow) {
    pages_ = new QTabWidget(this);
    // Every page title stays in view: the window widens rather than scroll them.
    pages_->setUsesScrollButtons(false);
    pages_->setObjectName(QStringLiteral("Pages"));
    // The order of these five tabs must match the indices 0..4 that ApplyTexts titles.
    pages_->addTab(BuildGeneralPage(), QString());
    pages_->addTab(BuildOddsPage(), QString());
    colorsPage_ = BuildColorsPage();
    pages_->addTab(colorsPage_, QString());
    pages_->addTab(BuildLanguagePage(), QString());
    pages_->addTab(BuildSkinPage(), QString());

    okButton_ = new QPushButton(this);
    okButton_->setObjectName(QStringLiteral("OkButton"));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    cancelButton_ = MakeButton(this, QStringLiteral("CancelButton"), this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);

    ShowOdds();
    ShowNumberColors();
    ShowLanguage();
    ShowSkins();
    ShowOptions();
    ApplyTexts();
    pages_->setCurrentIndex(0);
}

// The translated text is split on commas, one item per radio in the order English, Italian;
// ApplyTexts leaves a radio blank when a translation gives fewer items.
QStringList TFormConfigura::LanguageItems() {
    return tr("Inglese,Italiano").split(QLatin1Char(','));
}

// Sorted so that front() is the lowest pressed number, the one both pickers preload from.
std::vector<int> TFormConfigura::PressedNumbers() const {
    std::vector<int> pressed = colorGrid_->selectedNumbers();
    std::sort(pressed.begin(), pressed.end());
    return pressed;
}

QWidget* TFormConfigura::BuildGeneralPage() {
    auto* page = new QWidget(pages_);
    optionsGroup_ = new QGroupBox(page);
    optionsGroup_->setObjectName(QStringLiteral("OptionsGroup"));
    versionCheckBox_ = MakeCheckBox(optionsGroup_, QStringLiteral("VersionCheckBox"));
    // The setting changes as soon as the box is toggled; only reject brings the value back from
    // opened_.
    connect(versionCheckBox_, &QCheckBox::toggled, this,
            [this](bool on) { state_.Settings().VersionCheck = on; });
    auto* options = new QVBoxLayout(optionsGroup_);
    options->addWidget(versionCheckBox_);
    options->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(optionsGroup_, 1);
    return page;
}

QWidget* TFormConfigura::BuildOddsPage() {
    auto* page = new QWidget(pages_);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (std::size_t i = 0; i < OddsRows.size(); ++i) {
        auto* field = new QLineEdit(page);
        field->setObjectName(QLatin1String(OddsRows[i].objectName));
        // The odds are shown but cannot be edited here.
        field->setReadOnly(true);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* label = new QLabel(page);
        label->setBuddy(field);
        form->addRow(label, field);
        // Labels and fields share the row's index i, which ShowOdds and ApplyTexts rely on.
        oddsLabels_[i] = label;
        oddsFields_[i] = field;
    }
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addStretch(1);
    return page;
}

QWidget* TFormConfigura::BuildColorsPage() {
    auto* page = new QWidget(pages_);
    colorsGroup_ = new QGroupBox(page);
    colorsGroup_->setObjectName(QStringLiteral("ColorsGroup"));
    // Any numbers at once, each in its own colours; the pressed ones take the
    // next colour chosen.
    colorGrid_ = new NumberButtonGrid(colorsGroup_, NumberButtonGrid::ButtonKind::Tool,
                                      QStringLiteral("ColorButton"));
    colorGrid_->setColumnCount(ColorColumns);
    // The limit equals the count of numbers, so every number can be pressed at once.
    colorGrid_->setSelectionLimit(HighestNumber);
    colorGrid_->setFaces(NumberButtonGrid::Faces::OwnColoursUnswapped);
    // Clicking a number loads its current text and background colours into the two pickers.
    connect(colorGrid_, &NumberButtonGrid::numberClicked, this, &TFormConfigura::ShowColorsOf);
    (new QVBoxLayout(colorsGroup_))->addWidget(colorGrid_);

    textPicker_ = new ColorPickerButton(AutomaticText, page);
    textPicker_->setObjectName(QStringLiteral("TextColorPicker"));
    connect(textPicker_, &ColorPickerButton::aboutToShowPicker, this,
            &TFormConfigura::PreloadTextPicker);
    connect(textPicker_, &ColorPickerButton::colorChosen, this, &TFormConfigura::TextColorChosen);

    backPicker_ = new ColorPickerButton(AutomaticBack, page);
    backPicker_->setObjectName(QStringLiteral("BackColorPicker"));
    connect(backPicker_, &ColorPickerButton::aboutToShowPicker, this,
            &TFormConfigura::PreloadBackPicker);
    connect(backPicker_, &ColorPickerButton::colorChosen, this, &TFormConfigura::BackColorChosen);

    resetButton_ =
        MakeButton(page, QStringLiteral("ResetColorsButton"), this, &TFormConfigura::ResetColors);

    auto* pickers = new QHBoxLayout;
    pickers->addWidget(textPicker_, 1);
    pickers->addWidget(backPicker_, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(colorsGroup_, 1);
    layout->addLayout(pickers);
    layout->addWidget(resetButton_);
    return page;
}

QWidget* TFormConfigura::BuildLanguagePage() {
    auto* page = new QWidget(pages_);
    languageGroup_ = new QGroupBox(page);
    languageGroup_->setObjectName(QStringLiteral("LanguageGroup"));
    // Each radio's id is its index in languageRadios_, and that id is what LanguageClicked passes
    // on as the language index.
    languageButtons_ = new QButtonGroup(this);
    auto* radios = new QVBoxLayout(languageGroup_);
    const char* names[] = {"LanguageEnglish", "LanguageItalian"};
    for (int index = 0; index < int(languageRadios_.size()); ++index) {
        auto* radio = new QRadioButton(languageGroup_);
        radio->setObjectName(QLatin1String(names[index]));
        languageButtons_->addButton(radio, index);
        radios->addWidget(radio);
        languageRadios_[static_cast<std::size_t>(index)] = radio;
    }
    // Clicked, not toggled: picking the language in force applies it again.
    connect(languageButtons_, &QButtonGroup::idClicked, this, &TFormConfigura::LanguageClicked);

    contactNote_ = MakeLabel(page, QStringLiteral("ContactNote"));
    contactNote_->setWordWrap(true);
    contactLink_ = MakeLabel(page, QStringLiteral("ContactLink"));
    contactLink_->setTextFormat(Qt::RichText);
    contactLink_->setTextInteractionFlags(Qt::TextBrowserInteraction);
    contactLink_->setOpenExternalLinks(true);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(languageGroup_);
    layout->addSpacing(8);
    layout->addWidget(contactNote_);
    layout->addWidget(contactLink_);
    layout->addStretch(1);
    return page;
}

QWidget* TFormConfigura::BuildSkinPage() {
    auto* page = new QWidget(pages_);
    skinGroup_ = new QGroupBox(page);
    skinGroup_->setObjectName(QStringLiteral("SkinGroup"));
    skinLabel_ = new QLabel(skinGroup_);
    skinCombo_ = new QComboBox(skinGroup_);
    skinCombo_->setObjectName(QStringLiteral("SkinCombo"));
    skinLabel_->setBuddy(skinCombo_);
    // Only a user's choice applies a skin; filling the list does not.
    connect(skinCombo_, &QComboBox::activated, this, &TFormConfigura::SkinActivated);
    sampleButton_ = MakeButton(skinGroup_, QStringLiteral("SampleButton"));

    // Plain buttons, to see how the skin dresses them.
    auto* samples = new NumberButtonGrid(skinGroup_, NumberButtonGrid::ButtonKind::Push,
                                         QStringLiteral("SkinSample"));
    samples->setColumnCount(ColorColumns);
    samples->setPickMark(NumberButtonGrid::PickMark::None);
    samples->setFaces(NumberButtonGrid::Faces::PlainUntilPicked);

    auto* layout = new QVBoxLayout(skinGroup_);
    layout->addWidget(skinLabel_);
    layout->addWidget(skinCombo_);
    layout->addWidget(sampleButton_, 0, Qt::AlignLeft);
    layout->addWidget(samples, 1);

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(skinGroup_, 1);
    return page;
}

// Sets every visible text, so it can run again after a change of language without rebuilding the
// pages.
void TFormConfigura::ApplyTexts() {
    setWindowTitle(tr("Configurazione..."));
    pages_->setTabText(0, tr("Generale"));
    pages_->setTabText(1, tr("Quote"));
    pages_->setTabText(2, tr("Colori"));
    pages_->setTabText(3, tr("Lingua"));
    pages_->setTabText(4, tr("Skin"));
    okButton_->setText(tr("OK"));
    cancelButton_->setText(tr("Annulla"));

    optionsGroup_->setTitle(tr("Opzioni"));
    versionCheckBox_->setText(tr("Cerca nuove versioni del programma"));

    for (std::size_t i = 0; i < OddsRows.size(); ++i) {
        oddsLabels_[i]->setText(tr(OddsRows[i].label));
    }

    colorsGroup_->setTitle(tr("Colori"));
    textPicker_->setText(tr("Testo"));
    backPicker_->setText(tr("Sfondo"));
    resetButton_->setText(tr("Resetta tutte le impostazioni colore"));

    languageGroup_->setTitle(tr("Linguaggio"));
    const QStringList items = LanguageItems();
    for (std::size_t i = 0; i < languageRadios_.size(); ++i) {
        const auto index = static_cast<qsizetype>(i);
        languageRadios_[i]->setText(index < items.size() ? items.at(index).trimmed() : QString());
    }
    contactNote_->setText(
        tr("Se vuoi che il programma sia tradotto nella tua lingua madre, contatta:"));
    const QString mail = ContactMail(state_.SettingsFile());
    const QString address = QUrl(QStringLiteral("mailto:") + mail).toString(QUrl::FullyEncoded);
    contactLink_->setText(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), mail.toHtmlEscaped()));

    skinGroup_->setTitle(tr("Skin"));
    skinLabel_->setText(tr("Seleziona lo skin..."));
    sampleButton_->setText(tr("Pulsante di prova"));

    // The window keeps its size unless the fonts need more.
    ForgetLayoutSizes(*this);
    // If the fonts make the layout need 340×350, the window becomes 340×358; setFixedSize is
    // skipped when both limits already match, so no needless resize happens.
    const QSize fitted = ClientSize.expandedTo(layout()->totalMinimumSize());
    if (minimumSize() != fitted || maximumSize() != fitted) {
        setFixedSize(fitted);
    }
}

// Every page is reloaded because the state may have changed since the last showing; the snapshot
// is taken afterwards, before the user touches anything, so reject can restore exactly what was in
// force.
void TFormConfigura::Shown() {
    ShowOptions();
    ShowOdds();
    ShowNumberColors();
    ShowLanguage();
    ShowSkins();
    // The general page first, as the tabs read.
    pages_->setCurrentIndex(0);
    opened_ = {state_.Settings().VersionCheck, state_.Settings().LanguageIndex,
               state_.Settings().SkinFile, state_.Colors()};
}

// Colours and the version check are copied back directly; language and skin are re-applied only if
// they differ, since applying them affects the whole program. Without a main window the skin is
// left as it is. After ChooseSkin, SkinFile is set to the opened name whatever the call returns.
void TFormConfigura::reject() {
    ProgramSettings& settings = state_.Settings();
    settings.VersionCheck = opened_.versionCheck;
    state_.Colors() = opened_.colors;
    if (settings.LanguageIndex != opened_.languageIndex) {
        ChooseLanguage(state_, language_, opened_.languageIndex);
    }
    if (settings.SkinFile != opened_.skinFile && mainWindow_ != nullptr) {
        mainWindow_->ChooseSkin(CheckedSkinName(opened_.skinFile));
        settings.SkinFile = opened_.skinFile;
    }
    // The controls are redrawn from the restored state before the dialog closes.
    ShowOptions();
    ShowNumberColors();
    ShowLanguage();
    ShowSkins();
    RadarDialog::reject();
}

void TFormConfigura::ShowOptions() {
    versionCheckBox_->setChecked(state_.Settings().VersionCheck);
}

// Each field prints the member its row points to; an odds value of 250 with two decimals shows
// "250,00".
void TFormConfigura::ShowOdds() {
    const PayoutOdds& odds = state_.Settings().Odds;
    for (std::size_t i = 0; i < OddsRows.size(); ++i) {
        oddsFields_[i]->setText(OddsText(odds.*(OddsRows[i].value), OddsRows[i].decimals));
    }
}

void TFormConfigura::ShowNumberColors() {
    colorGrid_->setNumberColors(state_.Colors());
}

void TFormConfigura::ShowColorsOf(int number) {
    const NumberColor& color = state_.Colors()[static_cast<std::size_t>(number)];
    textPicker_->setColor(color.text);
    backPicker_->setColor(color.background);
}

// Before the picker opens it takes the text colour of the lowest pressed number, so a choice
// starts from an existing colour; with nothing pressed it keeps the last one shown.
void TFormConfigura::PreloadTextPicker() {
    const std::vector<int> pressed = PressedNumbers();
    if (!pressed.empty()) {
        textPicker_->setColor(state_.Colors()[static_cast<std::size_t>(pressed.front())].text);
    }
}

void TFormConfigura::PreloadBackPicker() {
    const std::vector<int> pressed = PressedNumbers();
    if (!pressed.empty()) {
        backPicker_->setColor(
            state_.Colors()[static_cast<std::size_t>(pressed.front())].background);
    }
}

// The chosen colour goes to every pressed number at once and the grid is repainted; with nothing
// pressed only the repaint happens.
void TFormConfigura::TextColorChosen(const StoredColor& color) {
    SetNumberTextColors(state_.Colors(), PressedNumbers(), color);
    ShowNumberColors();
}

void TFormConfigura::BackColorChosen(const StoredColor& color) {
    SetNumberBackColors(state_.Colors(), PressedNumbers(), color);
    ShowNumberColors();
}

// Both pickers show the automatic colours too, so they match the reset numbers.
void TFormConfigura::ResetColors() {
    ResetNumberColors(state_.Colors());
    ShowNumberColors();
    textPicker_->setColor(AutomaticText);
    backPicker_->setColor(AutomaticBack);
}

// The index from EffectiveLanguageIndex picks a radio directly, so it must be 0 or 1.
void TFormConfigura::ShowLanguage() {
    const int current = EffectiveLanguageIndex(state_.Settings().LanguageIndex);
    languageRadios_[static_cast<std::size_t>(current)]->setChecked(true);
}

void TFormConfigura::LanguageClicked(int index) {
    // A negative result from ChooseLanguage means the language was not changed.
    if (ChooseLanguage(state_, language_, index) < 0) {
        // The pick was ignored: the buttons go back to the language in force.
        ShowLanguage();
    }
}

// The list is rebuilt from the skin files in the program folder; each item shows a display name
// and keeps its file name as data, which the selection is matched against. If the current skin's
// name is not listed, findData returns -1 and no item is selected.
void TFormConfigura::ShowSkins() {
    skinCombo_->clear();
    for (const QString& fileName : ListSkinFiles(state_.ProgramFolder())) {
        skinCombo_->addItem(SkinDisplayName(state_.ProgramFolder(), fileName), fileName);
    }
    skinCombo_->setCurrentIndex(skinCombo_->findData(CheckedSkinName(state_.Settings().SkinFile)));
}

// A negative index or a missing main window means no skin can be applied, so nothing happens.
void TFormConfigura::SkinActivated(int index) {
    if (mainWindow_ == nullptr || index < 0) {
        return;
    }
    // ChooseSkin returning false means the skin was not applied.
    if (!mainWindow_->ChooseSkin(skinCombo_->itemData(index).toString())) {
        // Back to the skin in force.
        ShowSkins();
    }
}

// Only a palette change repaints the grid; every event still reaches the base class.
void TFormConfigura::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        // A new skin changes what the system colours look like.
        ShowNumberColors();
    }
    RadarDialog::changeEvent(event);
}

}  // namespace radar
