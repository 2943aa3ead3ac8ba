#pragma once

#include "ui/print_job.h"
#include "ui/radar_dialog.h"

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QToolBar;

namespace radar {

class IniFile;
class ColourSwatch;

// The widgets of one header or footer on the page setup.
struct HeaderFooterFields {
    QGroupBox* group = nullptr;
    std::array<QTextEdit*, 3> texts{};  // left, centre, right
    QCheckBox* mirror = nullptr;
    QCheckBox* line = nullptr;
    QCheckBox* box = nullptr;
    QCheckBox* shadow = nullptr;
    QPushButton* lineColourButton = nullptr;
    QPushButton* shadeColourButton = nullptr;
    ColourSwatch* lineSwatch = nullptr;
    ColourSwatch* shadeSwatch = nullptr;
};

// The margin fields in the order of PrintMarginField.
enum class PrintMarginField {
    Left,
    Right,
    Top,
    Bottom,
    Gutter,
    Header,
    Footer,
    HFInternalMargin,
    LeftHFTextIndent,
    RightHFTextIndent,
};
inline constexpr int PrintMarginFieldCount = 10;

// The margin `field` of `margins`.
double& MarginValue(PrintMargins& margins, PrintMarginField field);
// A margin as the page setup writes it: the shortest decimal form.
QString MarginText(double value);

// The page setup of a print job: margins and options on the first page,
// header and footer on the second.
class TPageSetupDlg : public RadarDialog {
    Q_OBJECT

  public:
    // Asks for a colour starting from `initial`; invalid when cancelled.
    using ColourAsker = std::function<QColor(const QColor& initial, QWidget* parent)>;

    TPageSetupDlg(IniFile& settings, QWidget* owner = nullptr);
    ~TPageSetupDlg() override;

    // Loads `job`, shows the dialog modally (centred on `over` when given) and
    // stores into `job` on OK. True on OK.
    bool Edit(PrintJob& job, QWidget* over = nullptr);

    // Fills the fields from `job`.
    void Load(const PrintJob& job);
    // Writes the fields into `job`. A margin that is not a decimal number
    // stops it with a message and the focus in that field (the margins before
    // it are stored); false then.
    bool Store(PrintJob& job);

    void setColourAsker(ColourAsker asker);

    QLineEdit* marginField(PrintMarginField field) const;
    QComboBox* unitBox() const { return unitBox_; }
    MarginUnit shownUnit() const { return shownUnit_; }
    const HeaderFooterFields& headerFields() const { return header_; }
    const HeaderFooterFields& footerFields() const { return footer_; }

  protected:
    void ApplyTexts() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* BuildMarginsPage();
    QWidget* BuildHeaderFooterPage();
    QGroupBox* BuildHeaderFooterGroup(HeaderFooterFields& fields);
    void BuildFieldTools();
    void ApplyHeaderFooterTexts(HeaderFooterFields& fields, bool isHeader);
    void ChangeUnit(int index);
    void ShowMargins(const PrintMargins& margins);
    void LoadHeaderFooter(HeaderFooterFields& fields, const HeaderFooter& source);
    void StoreHeaderFooter(const HeaderFooterFields& fields, HeaderFooter& target) const;
    void InsertMacro(const QString& macro);
    void ChooseLineFont();
    void ToggleLineStyle(QAction* action);
    void EnableFieldTools(bool enabled);
    void ChooseColour(ColourSwatch* swatch);
    void AcceptIfStored();

    PrintJob* editedJob_ = nullptr;
    // The margins as last shown, kept for converting them to another unit.
    PrintMargins shownMargins_;
    MarginUnit shownUnit_ = MarginUnit::Millimetres;
    ColourAsker askColour_;

    QTabWidget* pages_ = nullptr;
    QComboBox* unitBox_ = nullptr;
    std::array<QLineEdit*, PrintMarginFieldCount> marginFields_{};
    std::array<QLabel*, PrintMarginFieldCount> marginLabels_{};
    QLabel* unitLabel_ = nullptr;
    QCheckBox* mirrorMargins_ = nullptr;
    QCheckBox* lineNumbers_ = nullptr;
    QCheckBox* numbersInMargin_ = nullptr;
    QCheckBox* syntaxPrint_ = nullptr;
    QCheckBox* useColours_ = nullptr;
    QCheckBox* wrapLines_ = nullptr;
    HeaderFooterFields header_;
    HeaderFooterFields footer_;
    QToolBar* fieldTools_ = nullptr;
    std::array<QAction*, 5> macroActions_{};
    QAction* fontAction_ = nullptr;
    QAction* boldAction_ = nullptr;
    QAction* italicAction_ = nullptr;
    QAction* underlineAction_ = nullptr;
    QTextEdit* lastField_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace radar
