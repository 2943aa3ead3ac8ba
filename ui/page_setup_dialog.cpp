/*
 * Implements the dialog that edits a PrintJob's margins, print options, header and footer. Edit
 * loads the job into the widgets and keeps a pointer to it while the dialog runs modally. OK
 * writes the widgets back only when every margin parses; otherwise an error message is shown and
 * the dialog stays open. The margin fields show values in the unit chosen in the unit box:
 * shownMargins_ and shownUnit_ record what the fields display, and a unit change converts through
 * PrintMargins::InUnit. Each header and footer has three text fields, one per alignment, and each
 * line of a field becomes one HeaderFooterItem. A toolbar of macro, font and style actions works
 * on the field that last had focus and is enabled only while a field has it.
 */
#include "page_setup_dialog.h"

#include "ui/message_dialog.h"
#include "ui/window_placement.h"
#include "widget_makers.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace radar {

// A colour shown as a small patch with a dotted outline.
class ColourSwatch : public QWidget {
  public:
    // Fixed at 24 by 18 pixels, so the layout never stretches the patch.
    explicit ColourSwatch(QWidget* parent) : QWidget(parent) { setFixedSize(24, 18); }

    QColor colour() const { return colour_; }
    void setColour(const QColor& colour) {
        colour_ = colour;
        update();
    }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        // The fill is inset by one pixel. The outline rectangle is shrunk by one on the right and
        // bottom so the 1-pixel dotted pen stays inside the widget.
        painter.fillRect(rect().adjusted(1, 1, -1, -1), colour_);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

  private:
    QColor colour_ = Qt::black;
};

namespace {

// This order is the order of the unit box items and of the unit names in ApplyTexts. UnitIndex and
// ChangeUnit map between box index and unit through it.
constexpr std::array<MarginUnit, 4> Units{MarginUnit::Millimetres, MarginUnit::Centimetres,
                                          MarginUnit::Inches, MarginUnit::ThousandthsOfInch};
// Index 0, 1, 2 is the left, centre and right text field, the same order as FieldAlignment.
constexpr std::array<HeaderFooterAlignment, 3> FieldAlignments{
    HeaderFooterAlignment::Left, HeaderFooterAlignment::Centre, HeaderFooterAlignment::Right};
// One toolbar action per entry, in this order, which is also the order of the action texts in
// ApplyTexts.
const char* const Macros[] = {"$PAGENUM$", "$PAGECOUNT$", "$TIME$", "$DATE$", "$TITLE$"};

int UnitIndex(MarginUnit unit) {
    // A unit not in Units gives Units.size(), that is 4.
    return static_cast<int>(std::find(Units.begin(), Units.end(), unit) - Units.begin());
}

// A margin as typed: a decimal number with "," or "." before the decimals.
std::optional<double> ParseMargin(const QString& text) {
    QString plain = text.trimmed();
    // Turning "," into "." and parsing with the C locale accepts both "12,5" and "12.5" as 12.5
    // whatever the system locale is.
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    // Empty or unparsable text is rejected, and so are infinity and NaN.
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

QColor AskColour(const QColor& initial, QWidget* parent) {
    // The default colour asker. A cancelled QColorDialog returns an invalid colour, which
    // ChooseColour ignores.
    return QColorDialog::getColor(initial, parent);
}

QTextCharFormat FirstCharacterFormat(const QTextBlock& block) {
    const QTextBlock::iterator first = block.begin();
    // An empty block has no fragments, so its block character format stands in for the first
    // character.
    return first.atEnd() ? block.charFormat() : first.fragment().charFormat();
}

// Each line of `edit` as an item of `alignment`; an empty field has none.
void AppendItems(const QTextEdit& edit, HeaderFooterAlignment alignment,
                 std::vector<HeaderFooterItem>& items) {
    const QTextDocument& document = *edit.document();
    // An empty field adds nothing. Otherwise every block, including empty lines between others,
    // becomes an item whose line number counts from 1.
    if (document.isEmpty()) {
        return;
    }
    int line = 1;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++line) {
        // Resolving against the document's default font fills in any property the character format
        // leaves unset.
        const QFont font = FirstCharacterFormat(block).font().resolve(document.defaultFont());
        items.push_back(HeaderFooterItem{block.text(), font, alignment, line});
    }
}

void AppendLine(QTextEdit& edit, const HeaderFooterItem& item) {
    QTextCursor cursor(edit.document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setFont(item.font);
    if (!edit.document()->isEmpty() || edit.property("hasLines").toBool()) {
        cursor.insertBlock(QTextBlockFormat(), format);
    } else {
        cursor.setBlockCharFormat(format);
    }
    edit.setProperty("hasLines", true);
    cursor.insertText(item.text, format);
}

Qt::Alignment FieldAlignment(int index) {
    static constexpr std::array<Qt::Alignment, 3> alignments{Qt::AlignLeft, Qt::AlignHCenter,
                                                             Qt::AlignRight};
    // Expects 0 to 2, in the order of FieldAlignments.
    return alignments[static_cast<std::size_t>(index)];
}

// The caret's line in `edit`, selected.
QTextCursor CaretLine(const QTextEdit& edit) {
    QTextCursor cursor = edit.textCursor();
    // Selects the caret's whole block, from its start to its end.
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    return cursor;
}

void ApplyToCaretLine(QTextEdit& edit, const QTextCharFormat& format) {
    QTextCursor line = CaretLine(edit);
    // The format is merged into the line's characters and into the block character format, which
    // covers an empty line. It is also merged into the edit's current format, so text typed next
    // takes it too.
    line.mergeCharFormat(format);
    line.mergeBlockCharFormat(format);
    edit.mergeCurrentCharFormat(format);
}

QFont CaretLineFont(const QTextEdit& edit) {
    // The same first-character rule as AppendItems, so the toolbar reads the font that storing
    // would record for this line.
    return FirstCharacterFormat(edit.textCursor().block())
        .font()
        .resolve(edit.document()->defaultFont());
}

}  // namespace

double& MarginValue(PrintMargins& margins, PrintMarginField field) {
    switch (field) {
        case PrintMarginField::Left:
            return margins.left;
        case PrintMarginField::Right:
            return margins.right;
        case PrintMarginField::Top:
            return margins.top;
        case PrintMarginField::Bottom:
            return margins.bottom;
        case PrintMarginField::Gutter:
            return margins.gutter;
        case PrintMarginField::Header:
            return margins.header;
        case PrintMarginField::Footer:
            return margins.footer;
        case PrintMarginField::HFInternalMargin:
            return margins.hfInternalMargin;
        case PrintMarginField::LeftHFTextIndent:
            return margins.leftHFTextIndent;
        case PrintMarginField::RightHFTextIndent:
            // RightHFTextIndent breaks out to the final return, which also answers any value the
            // switch does not list.
            break;
    }
    return margins.rightHFTextIndent;
}

QString MarginText(double value) {
    // The shortest exact decimal form, with a comma as separator: 12.5 shows as "12,5" and 20.0 as
    // "20".
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

TPageSetupDlg::TPageSetupDlg(IniFile& settings, QWidget* owner)
    : RadarDialog(settings, QStringLiteral("PageSetupDlg"), owner), askColour_(AskColour) {
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("Pages"));
    pages_->addTab(BuildMarginsPage(), QString());
    pages_->addTab(BuildHeaderFooterPage(), QString());
    okButton_ = new QPushButton(this);
    okButton_->setObjectName(QStringLiteral("OkButton"));
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    // OK goes through AcceptIfStored, so an invalid margin keeps the dialog open. Cancel closes
    // without storing anything.
    connect(okButton_, &QPushButton::clicked, this, &TPageSetupDlg::AcceptIfStored);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* column = new QVBoxLayout(this);
    column->addWidget(pages_, 1);
    column->addLayout(buttons);
    // Every widget and action exists by now: ApplyTexts gives them their texts, and the field
    // tools start disabled until a text field takes focus.
    ApplyTexts();
    EnableFieldTools(false);
    KeepPlacement();
}

TPageSetupDlg::~TPageSetupDlg() = default;

QWidget* TPageSetupDlg::BuildMarginsPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    unitLabel_ = new QLabel(page);
    unitBox_ = new QComboBox(page);
    unitBox_->setObjectName(QStringLiteral("UnitBox"));
    // One empty item per unit; ApplyTexts fills in the texts.
    unitBox_->addItems(QStringList(static_cast<qsizetype>(Units.size()), QString()));
    // The signal is connected only after the items exist, so the index change caused by adding
    // them does not call ChangeUnit during construction.
    connect(unitBox_, &QComboBox::currentIndexChanged, this, &TPageSetupDlg::ChangeUnit);
    grid->addWidget(unitLabel_, 0, 0);
    grid->addWidget(unitBox_, 0, 1);
    for (int index = 0; index < PrintMarginFieldCount; ++index) {
        auto* label = new QLabel(page);
        auto* field = new QLineEdit(page);
        field->setObjectName(QStringLiteral("MarginField%1").arg(index));
        label->setBuddy(field);
        marginLabels_[static_cast<std::size_t>(index)] = label;
        marginFields_[static_cast<std::size_t>(index)] = field;
        grid->addWidget(label, index + 1, 0);
        grid->addWidget(field, index + 1, 1);
    }
    // The six option boxes go in column 3, rows 1 to 6, beside the margin fields. Column 2 is kept
    // as a 24-pixel gap.
    QCheckBox** boxes[] = {&mirrorMargins_, &lineNumbers_, &numbersInMargin_,
                           &syntaxPrint_,   &useColours_,  &wrapLines_};
    int row = 1;
    for (QCheckBox** box : boxes) {
        *box = new QCheckBox(page);
        grid->addWidget(*box, row++, 3);
    }
    grid->setColumnMinimumWidth(2, 24);
    // Stretching the row after the last field and column 4 keeps the controls packed at the top
    // left.
    grid->setRowStretch(PrintMarginFieldCount + 1, 1);
    grid->setColumnStretch(4, 1);
    return page;
}

QWidget* TPageSetupDlg::BuildHeaderFooterPage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    // The toolbar must exist before the groups, because each text field's focus changes enable and
    // disable its actions.
    BuildFieldTools();
    column->addWidget(fieldTools_);
    header_.group = BuildHeaderFooterGroup(header_);
    header_.group->setObjectName(QStringLiteral("HeaderGroup"));
    footer_.group = BuildHeaderFooterGroup(footer_);
    footer_.group->setObjectName(QStringLiteral("FooterGroup"));
    column->addWidget(header_.group, 1);
    column->addWidget(footer_.group, 1);
    return page;
}

void TPageSetupDlg::BuildFieldTools() {
    fieldTools_ = new QToolBar(this);
    fieldTools_->setObjectName(QStringLiteral("FieldTools"));
    for (std::size_t index = 0; index < macroActions_.size(); ++index) {
        const QString macro = QString::fromLatin1(Macros[index]);
        QAction* action = fieldTools_->addAction(QString());
        action->setObjectName(QStringLiteral("MacroAction%1").arg(index));
        // The macro text is captured by value, so each action inserts its own macro.
        connect(action, &QAction::triggered, this, [this, macro] { InsertMacro(macro); });
        macroActions_[index] = action;
    }
    fieldTools_->addSeparator();
    fontAction_ = fieldTools_->addAction(QString());
    fontAction_->setObjectName(QStringLiteral("FontAction"));
    connect(fontAction_, &QAction::triggered, this, &TPageSetupDlg::ChooseLineFont);
    // ToggleLineStyle tells the three actions apart by comparing pointers, so each lambda captures
    // its own action.
    for (QAction** style : {&boldAction_, &italicAction_, &underlineAction_}) {
        *style = fieldTools_->addAction(QString());
        QAction* action = *style;
        connect(action, &QAction::triggered, this, [this, action] { ToggleLineStyle(action); });
    }
    boldAction_->setObjectName(QStringLiteral("BoldAction"));
    italicAction_->setObjectName(QStringLiteral("ItalicAction"));
    underlineAction_->setObjectName(QStringLiteral("UnderlineAction"));
}

QGroupBox* TPageSetupDlg::BuildHeaderFooterGroup(HeaderFooterFields& fields) {
    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    for (int index = 0; index < 3; ++index) {
        // ApplyHeaderFooterTexts finds these labels by the names FieldLabel0 to FieldLabel2, so
        // those names must stay in step.
        QLabel* label = MakeLabel(group, QStringLiteral("FieldLabel%1").arg(index));
        auto* edit = new QTextEdit(group);
        edit->setObjectName(QStringLiteral("TextField%1").arg(index));
        // With rich text refused, pasted text comes in plain; fonts change only through the
        // toolbar.
        edit->setAcceptRichText(false);
        edit->setAlignment(FieldAlignment(index));
        // The dialog filters each field's events so that focus changes reach eventFilter.
        edit->installEventFilter(this);
        label->setBuddy(edit);
        fields.texts[static_cast<std::size_t>(index)] = edit;
        grid->addWidget(label, 0, index);
        grid->addWidget(edit, 1, index);
    }
    fields.mirror = new QCheckBox(group);
    grid->addWidget(fields.mirror, 2, 0);

    auto* appearance = new QGroupBox(group);
    appearance->setObjectName(QStringLiteral("AppearanceGroup"));
    auto* boxes = new QGridLayout(appearance);
    fields.line = new QCheckBox(appearance);
    fields.box = new QCheckBox(appearance);
    fields.shadow = new QCheckBox(appearance);
    fields.lineColourButton = new QPushButton(appearance);
    fields.shadeColourButton = new QPushButton(appearance);
    fields.lineSwatch = new ColourSwatch(appearance);
    fields.shadeSwatch = new ColourSwatch(appearance);
    boxes->addWidget(fields.line, 0, 0);
    boxes->addWidget(fields.box, 0, 1);
    boxes->addWidget(fields.shadow, 0, 2);
    boxes->addWidget(fields.lineColourButton, 1, 0);
    boxes->addWidget(fields.lineSwatch, 1, 1);
    boxes->addWidget(fields.shadeColourButton, 2, 0);
    boxes->addWidget(fields.shadeSwatch, 2, 1);
    // Copying the pointers gives each lambda its own swatch rather than a reference into fields.
    ColourSwatch* lineSwatch = fields.lineSwatch;
    ColourSwatch* shadeSwatch = fields.shadeSwatch;
    connect(fields.lineColourButton, &QPushButton::clicked, this,
            [this, lineSwatch] { ChooseColour(lineSwatch); });
    connect(fields.shadeColourButton, &QPushButton::clicked, this,
            [this, shadeSwatch] { ChooseColour(shadeSwatch); });
    grid->addWidget(appearance, 2, 1, 1, 2);
    return group;
}

void TPageSetupDlg::ApplyTexts() {
    setWindowTitle(tr("Impostazione pagina"));
    // "&&" shows a literal ampersand in a tab title instead of marking a shortcut.
    pages_->setTabText(0, tr("Margini && Opzioni"));
    pages_->setTabText(1, tr("Testata && Piè di pagina"));
    unitLabel_->setText(tr("Unità:"));
    const QString units[] = {tr("mm"), tr("cm"), tr("Pollici"), tr("Millesimi di pollice")};
    for (int index = 0; index < unitBox_->count(); ++index) {
        unitBox_->setItemText(index, units[index]);
    }
    // The label order follows the PrintMarginField order used by MarginValue and by the field
    // indices: left, right, top, bottom, gutter, header, footer, then the distance and the two
    // indents.
    const QString margins[] = {tr("Sinistro:"),
                               tr("Destro:"),
                               tr("Superiore:"),
                               tr("Inferiore:"),
                               tr("Rilegatura:"),
                               tr("Testata:"),
                               tr("Piè di pagina:"),
                               tr("Distanza di testata e piè dal testo:"),
                               tr("Rientro sinistro di testata e piè:"),
                               tr("Rientro destro di testata e piè:")};
    for (std::size_t index = 0; index < marginLabels_.size(); ++index) {
        marginLabels_[index]->setText(margins[index]);
    }
    mirrorMargins_->setText(tr("Margini speculari"));
    lineNumbers_->setText(tr("Numeri di riga"));
    numbersInMargin_->setText(tr("Numeri di riga nel margine"));
    syntaxPrint_->setText(tr("Stampa con evidenziazione della sintassi"));
    useColours_->setText(tr("Usa i colori"));
    wrapLines_->setText(tr("A capo automatico"));
    ApplyHeaderFooterTexts(header_, true);
    ApplyHeaderFooterTexts(footer_, false);
    const QString macroTexts[] = {tr("Numero di pagina"), tr("Numero di pagine"), tr("Ora"),
                                  tr("Data"), tr("Titolo")};
    for (std::size_t index = 0; index < macroActions_.size(); ++index) {
        macroActions_[index]->setText(macroTexts[index]);
        macroActions_[index]->setToolTip(macroTexts[index]);
    }
    fontAction_->setText(tr("Carattere"));
    boldAction_->setText(tr("Grassetto"));
    italicAction_->setText(tr("Corsivo"));
    underlineAction_->setText(tr("Sottolineato"));
    okButton_->setText(tr("OK"));
    cancelButton_->setText(tr("Annulla"));
}

void TPageSetupDlg::ApplyHeaderFooterTexts(HeaderFooterFields& fields, bool isHeader) {
    fields.group->setTitle(isHeader ? tr("Testata") : tr("Piè di pagina"));
    const QString names[] = {tr("Sinistra"), tr("Centro"), tr("Destra")};
    for (int index = 0; index < 3; ++index) {
        // These lookups rely on the object names set in BuildHeaderFooterGroup.
        fields.group->findChild<QLabel*>(QStringLiteral("FieldLabel%1").arg(index))
            ->setText(names[index]);
    }
    fields.mirror->setText(tr("Posizione speculare"));
    fields.group->findChild<QGroupBox*>(QStringLiteral("AppearanceGroup"))->setTitle(tr("Aspetto"));
    fields.line->setText(isHeader ? tr("Linea sotto") : tr("Linea sopra"));
    fields.box->setText(tr("Riquadro"));
    fields.shadow->setText(tr("Ombreggiatura"));
    fields.lineColourButton->setText(tr("Colore linea"));
    fields.shadeColourButton->setText(tr("Colore ombreggiatura"));
}

bool TPageSetupDlg::Edit(PrintJob& job, QWidget* over) {
    // The job is loaded before exec. editedJob_ points at it only while the dialog runs, so OK can
    // store into it.
    Load(job);
    editedJob_ = &job;
    // It opens over the window whose printing it sets up.
    if (over != nullptr) {
        SetOwner(over);
    }
    const bool accepted = exec() == QDialog::Accepted;
    editedJob_ = nullptr;
    return accepted;
}

void TPageSetupDlg::AcceptIfStored() {
    // With no job being edited, OK simply accepts.
    if (editedJob_ == nullptr || Store(*editedJob_)) {
        accept();
    }
}

void TPageSetupDlg::setColourAsker(ColourAsker asker) {
    // An empty asker brings back the QColorDialog asker. Any other callable takes the colour
    // dialog's place.
    askColour_ = asker ? std::move(asker) : AskColour;
}

QLineEdit* TPageSetupDlg::marginField(PrintMarginField field) const {
    // The enum value is used directly as the field index.
    return marginFields_[static_cast<std::size_t>(field)];
}

void TPageSetupDlg::Load(const PrintJob& job) {
    // Each load starts on the margins page.
    pages_->setCurrentIndex(0);
    ShowMargins(job.margins);
    mirrorMargins_->setChecked(job.margins.mirrored);
    lineNumbers_->setChecked(job.lineNumbers);
    numbersInMargin_->setChecked(job.lineNumbersInMargin);
    syntaxPrint_->setChecked(job.syntaxPrint);
    useColours_->setChecked(job.useColours);
    wrapLines_->setChecked(job.wrapLines);
    LoadHeaderFooter(header_, job.header);
    LoadHeaderFooter(footer_, job.footer);
}

void TPageSetupDlg::ShowMargins(const PrintMargins& margins) {
    // shownMargins_ and shownUnit_ record what the fields display, so ChangeUnit knows which unit
    // the typed values are in.
    shownMargins_ = margins;
    shownUnit_ = margins.unit;
    {
        // Blocking the signal keeps setting the index from calling ChangeUnit and converting the
        // values a second time.
        const QSignalBlocker quiet(unitBox_);
        unitBox_->setCurrentIndex(UnitIndex(margins.unit));
    }
    for (int index = 0; index < PrintMarginFieldCount; ++index) {
        marginFields_[static_cast<std::size_t>(index)]->setText(
            MarginText(MarginValue(shownMargins_, static_cast<PrintMarginField>(index))));
    }
}

void TPageSetupDlg::ChangeUnit(int index) {
    // The index is -1 when the box has no current item.
    if (index < 0 || index >= static_cast<int>(Units.size())) {
        return;
    }
    PrintMargins typed = shownMargins_;
    for (int field = 0; field < PrintMarginFieldCount; ++field) {
        // Typed values that parse replace the shown ones. A field with invalid text keeps its last
        // shown value for the conversion.
        const auto value = ParseMargin(marginFields_[static_cast<std::size_t>(field)]->text());
        if (value.has_value()) {
            MarginValue(typed, static_cast<PrintMarginField>(field)) = *value;
        }
    }
    // The box already shows the new unit, so the typed values are labelled with the unit they were
    // typed in before converting.
    typed.unit = shownUnit_;
    ShowMargins(typed.InUnit(Units[static_cast<std::size_t>(index)]));
}

void TPageSetupDlg::LoadHeaderFooter(HeaderFooterFields& fields, const HeaderFooter& source) {
    for (std::size_t index = 0; index < fields.texts.size(); ++index) {
        QTextEdit* edit = fields.texts[index];
        // Each field is reset fully, including hasLines and its default font, so lines from an
        // earlier job do not carry over.
        edit->clear();
        edit->setProperty("hasLines", false);
        edit->document()->setDefaultFont(source.defaultFont);
        edit->setCurrentFont(source.defaultFont);
        edit->setAlignment(FieldAlignment(static_cast<int>(index)));
    }
    for (const HeaderFooterItem& item : source.items) {
        // Each item goes to the field whose index matches its alignment in FieldAlignments.
        const auto field = static_cast<std::size_t>(
            std::find(FieldAlignments.begin(), FieldAlignments.end(), item.alignment) -
            FieldAlignments.begin());
        AppendLine(*fields.texts[field], item);
    }
    // AppendLine opens blocks with an empty block format, which loses the field's alignment, so
    // every block is aligned again here.
    for (std::size_t index = 0; index < fields.texts.size(); ++index) {
        QTextCursor all(fields.texts[index]->document());
        all.select(QTextCursor::Document);
        QTextBlockFormat aligned;
        aligned.setAlignment(FieldAlignment(static_cast<int>(index)));
        all.mergeBlockFormat(aligned);
    }
    fields.mirror->setChecked(source.mirrored);
    fields.line->setChecked(source.frameLine);
    fields.box->setChecked(source.frameBox);
    fields.shadow->setChecked(source.frameShaded);
    fields.lineSwatch->setColour(source.lineColour);
    fields.shadeSwatch->setColour(source.shadeColour);
}

bool TPageSetupDlg::Store(PrintJob& job) {
    // The job's margins are first converted to the unit the fields show, so the typed values
    // overwrite them in a matching unit.
    job.margins = job.margins.InUnit(shownUnit_);
    for (int index = 0; index < PrintMarginFieldCount; ++index) {
        QLineEdit* field = marginFields_[static_cast<std::size_t>(index)];
        const auto value = ParseMargin(field->text());
        // The first field that does not parse shows an error, switches to the margins page, and
        // focuses and selects that field. Values from fields before it have already been written
        // into job.margins.
        if (!value.has_value()) {
            ShowMessageDialog(tr("Numero non valido!"), MessageKind::Error, MessageButton::Ok, 0,
                              this);
            pages_->setCurrentIndex(0);
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
            return false;
        }
        MarginValue(job.margins, static_cast<PrintMarginField>(index)) = *value;
    }
    job.margins.mirrored = mirrorMargins_->isChecked();
    job.lineNumbers = lineNumbers_->isChecked();
    job.lineNumbersInMargin = numbersInMargin_->isChecked();
    job.syntaxPrint = syntaxPrint_->isChecked();
    job.useColours = useColours_->isChecked();
    job.wrapLines = wrapLines_->isChecked();
    StoreHeaderFooter(header_, job.header);
    StoreHeaderFooter(footer_, job.footer);
    return true;
}

void TPageSetupDlg::StoreHeaderFooter(const HeaderFooterFields& fields,
                                      HeaderFooter& target) const {
    target.frameLine = fields.line->isChecked();
    target.frameBox = fields.box->isChecked();
    target.frameShaded = fields.shadow->isChecked();
    target.lineColour = fields.lineSwatch->colour();
    target.shadeColour = fields.shadeSwatch->colour();
    target.mirrored = fields.mirror->isChecked();
    // The items are rebuilt from nothing, in left, centre, right field order.
    target.items.clear();
    for (std::size_t index = 0; index < fields.texts.size(); ++index) {
        AppendItems(*fields.texts[index], FieldAlignments[index], target.items);
    }
}

bool TPageSetupDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QTextEdit*>(watched);
    if (edit != nullptr && event->type() == QEvent::FocusIn) {
        // lastField_ is not cleared on focus out, so after a font or colour dialog the tools still
        // act on the same field.
        lastField_ = edit;
        EnableFieldTools(true);
    } else if (edit != nullptr && event->type() == QEvent::FocusOut) {
        // A dialog opened from the tools takes the focus only for a while.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            EnableFieldTools(false);
        }
    }
    // Every event is still passed on, so nothing is filtered out.
    return RadarDialog::eventFilter(watched, event);
}

void TPageSetupDlg::EnableFieldTools(bool enabled) {
    for (QAction* action : fieldTools_->actions()) {
        action->setEnabled(enabled);
    }
}

void TPageSetupDlg::InsertMacro(const QString& macro) {
    if (lastField_ != nullptr) {
        // Inserts at the field's own cursor, then gives focus back to the field after the toolbar
        // click.
        lastField_->textCursor().insertText(macro);
        lastField_->setFocus();
    }
}

void TPageSetupDlg::ChooseLineFont() {
    if (lastField_ == nullptr) {
        return;
    }
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, CaretLineFont(*lastField_), this, tr("Carattere"));
    if (ok) {
        QTextCharFormat format;
        format.setFont(font);
        ApplyToCaretLine(*lastField_, format);
    }
    // Focus goes back to the field even when the font dialog is cancelled.
    lastField_->setFocus();
}

void TPageSetupDlg::ToggleLineStyle(QAction* action) {
    if (lastField_ == nullptr) {
        return;
    }
    // The toggle depends on the line's first character: if it is bold, the whole line becomes
    // normal weight even where other characters were not bold.
    const QFont current = CaretLineFont(*lastField_);
    QTextCharFormat format;
    if (action == boldAction_) {
        format.setFontWeight(current.bold() ? QFont::Normal : QFont::Bold);
    } else if (action == italicAction_) {
        format.setFontItalic(!current.italic());
    } else {
        format.setFontUnderline(!current.underline());
    }
    ApplyToCaretLine(*lastField_, format);
    lastField_->setFocus();
}

void TPageSetupDlg::ChooseColour(ColourSwatch* swatch) {
    const QColor chosen = askColour_(swatch->colour(), this);
    // A cancelled choice gives an invalid colour and leaves the swatch as it was.
    if (chosen.isValid()) {
        swatch->setColour(chosen);
    }
}

}  // namespace radar
