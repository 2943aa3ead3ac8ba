/*
 * Builds and drives the version window: seven plain-text labels, a message line and a progress bar
 * above four flat buttons, with an UpdateClient doing the network work. A check click sends the
 * information request, and its checkFinished answer fills the labels, sizes the bar in kilobytes
 * and enables Download when the server version is newer. A download click starts the package
 * transfer, received signals move the bar, and downloadFinished ends it. Every ending passes
 * through Finished, which restores the buttons and drops the busy cursor, and hiding the window
 * aborts whatever exchange is running.
 */
#include "web_update_window.h"

#include "archive/draw_update_client.h"
#include "core/language.h"
#include "core/program_info.h"
#include "core/radar_state.h"
#include "ui/widget_makers.h"

#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace radar {

namespace {

// The smallest client area; the constructor grows it to the layout's minimum size hint before
// fixing the size.
constexpr QSize ClientSize(392, 240);

// Object names of the seven labels, in the order labels_ holds them and ShowLabels fills them, so
// index i here matches index i of its values.
const char* const LabelNames[] = {"ProductLabel",        "AuthorLabel",        "EmailLabel",
                                  "CurrentVersionLabel", "ServerVersionLabel", "SizeLabel",
                                  "ModifiedLabel"};

QLabel* PlainLabel(QWidget* parent, const char* name) {
    QLabel* label = MakeLabel(parent, QLatin1String(name));
    // The service's values are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* FlatButton(QWidget* parent, const char* name) {
    QPushButton* button = MakeButton(parent, QLatin1String(name));
    button->setFlat(true);
    return button;
}

}  // namespace

UpdateMessageLabel::UpdateMessageLabel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("MessageLabel"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    // Room for two lines, since completion messages put the outcome on the first line and the
    // availability on the second.
    setMinimumHeight(2 * fontMetrics().lineSpacing());
}

void UpdateMessageLabel::SetMessage(const QString& message) {
    message_ = message;
    setToolTip(message);
    ShowFitted();
}

// Elision depends on the width, so a resize fits the stored full message again instead of the
// already shortened text.
void UpdateMessageLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    ShowFitted();
}

// Each line is shortened on its own against the contents width, so a long path on the first line
// leaves the second intact; message_ keeps the full text.
void UpdateMessageLabel::ShowFitted() {
    QStringList lines = message_.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        line = fontMetrics().elidedText(line, Qt::ElideMiddle, contentsRect().width());
    }
    setText(lines.join(QLatin1Char('\n')));
}

void TFormWebUpdate::ShowMessage(const QString& message) {
    message_->SetMessage(message);
}

TFormWebUpdate::TFormWebUpdate(RadarState& state, QWidget* owner)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormWebUpdate"), owner,
                  WhenShown::CentreOnOwner,
                  Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                      Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      client_(new UpdateClient(this)),
      currentVersion_(ProgramVersion()) {
    // The controls must exist before the connections and ApplyTexts write into them; the size is
    // fixed last so the translated texts count in the minimum size hint.
    BuildControls();
    connect(client_, &UpdateClient::checkFinished, this, &TFormWebUpdate::CheckFinished);
    connect(client_, &UpdateClient::received, this, &TFormWebUpdate::Received);
    connect(client_, &UpdateClient::downloadFinished, this, &TFormWebUpdate::DownloadFinished);
    ApplyTexts();
    setFixedSize(ClientSize.expandedTo(minimumSizeHint()));
    KeepPlacement();
}

void TFormWebUpdate::BuildControls() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("InnerPanel"));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(8, 6, 8, 6);
    inner->setSpacing(1);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i] = PlainLabel(panel, LabelNames[i]);
        inner->addWidget(labels_[i]);
    }
    auto* separator = new QFrame(panel);
    separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    inner->addWidget(separator);
    message_ = new UpdateMessageLabel(panel);
    // A placeholder until Shown or an exchange writes a real message.
    ShowMessage(QStringLiteral("."));
    inner->addWidget(message_);
    progress_ = new QProgressBar(panel);
    progress_->setObjectName(QStringLiteral("ProgressBar"));
    progress_->setTextVisible(false);
    // A range of 0..1 at value 0 shows an empty bar until CheckFinished sets the real range.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    inner->addWidget(progress_);

    checkButton_ = FlatButton(this, "CheckButton");
    downloadButton_ = FlatButton(this, "DownloadButton");
    abortButton_ = FlatButton(this, "AbortButton");
    closeButton_ = FlatButton(this, "CloseButton");
    connect(checkButton_, &QPushButton::clicked, this, &TFormWebUpdate::CheckClicked);
    connect(downloadButton_, &QPushButton::clicked, this, &TFormWebUpdate::DownloadClicked);
    // Abort goes straight to the client; for a download the client reports it as failed through
    // downloadFinished, which restores the buttons.
    connect(abortButton_, &QPushButton::clicked, client_, &UpdateClient::Abort);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
    // All three start disabled; Shown enables the check button.
    EnableActions(false, false, false);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    for (QPushButton* button : {checkButton_, downloadButton_, abortButton_, closeButton_}) {
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(panel, 1);
    layout->addLayout(buttons);
}

void TFormWebUpdate::ApplyTexts() {
    setWindowTitle(tr("Velmoralotto WebUpdate"));
    checkButton_->setText(tr("Cerca nuove versioni"));
    downloadButton_->setText(tr("Download"));
    abortButton_->setText(tr("Interrompi"));
    closeButton_->setText(tr("Chiudi"));
    ShowLabels();
    // initialised_ is set only by Shown, so the off message is not written before the first
    // showing; after it, a language change writes it again in the new language.
    if (initialised_ && !state_.Settings().VersionCheck) {
        ShowMessage(VersionCheckOffMessage());
    }
}

// Until a check succeeds answer_ is empty and the labels show captions only; afterwards they show
// captions with the answer's values.
void TFormWebUpdate::ShowLabels() {
    const UpdateLabelTexts texts = answer_ ? AnswerTexts(*answer_, sizeBytes_, currentVersion_)
                                           : CaptionTexts(currentVersion_);
    const QString* values[] = {&texts.product,        &texts.author,        &texts.email,
                               &texts.currentVersion, &texts.serverVersion, &texts.size,
                               &texts.modified};
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i]->setText(*values[i]);
    }
}

void TFormWebUpdate::Shown() {
    if (!initialised_) {
        initialised_ = true;
        ShowLabels();
    }
    // On every showing only the check button is enabled, even when an earlier answer would allow a
    // download.
    EnableActions(true, false, false);
    if (!state_.Settings().VersionCheck) {
        ShowMessage(VersionCheckOffMessage());
    }
}

void TFormWebUpdate::EnableActions(bool check, bool download, bool abort) {
    // With VersionCheck off every action stays disabled whatever the arguments:
    // EnableActions(true, true, false) then leaves all three off, and the close button is never
    // touched.
    const bool allowed = state_.Settings().VersionCheck;
    checkButton_->setEnabled(allowed && check);
    downloadButton_->setEnabled(allowed && download);
    abortButton_->setEnabled(allowed && abort);
}

void TFormWebUpdate::Finished(const UpdateOutcome& outcome, bool downloadAvailable) {
    // The shared ending of a check and a download: the check button returns, Download only when
    // available, Abort is off.
    EnableActions(true, downloadAvailable, false);
    ShowMessage(CompletionMessage(outcome, downloadAvailable));
    busy_.reset();
}

void TFormWebUpdate::CheckClicked() {
    busy_.emplace();
    EnableActions(false, false, false);
    ShowMessage(SearchingMessage());
    // The old answer is dropped before the request, so after a failed check DownloadClicked finds
    // nothing to fetch.
    answer_.reset();
    sizeBytes_ = 0;
    // Language index 0 counts as English; any other index asks for the other language.
    const bool english = EffectiveLanguageIndex(state_.Settings().LanguageIndex) == 0;
    client_->StartCheck(
        UpdateInfoUrl(state_.Settings().UpdateAddress, currentVersion_, english, UpdatePlatform()),
        DrawUpdateTimeoutSetting(state_.SettingsFile()));
}

void TFormWebUpdate::CheckFinished(const UpdateOutcome& outcome, const UpdateInfo& info) {
    bool available = false;
    if (outcome.kind == UpdateOutcome::Kind::Done) {
        answer_ = info;
        // A missing or malformed Size gives 0, which Received treats as unknown. The bar counts
        // kilobytes: a Size of 2.500.000 gives 2500000 bytes and a maximum of 2441.
        sizeBytes_ = PackageSizeBytes(info.Size).value_or(0);
        available = IsNewerVersion(info.Version, currentVersion_);
        // A range of 0..0 would show a busy bar, not an empty one.
        progress_->setRange(0, std::max<int>(1, static_cast<int>(sizeBytes_ / 1024)));
        progress_->setValue(0);
        ShowLabels();
    }
    Finished(outcome, available);
}

void TFormWebUpdate::DownloadClicked() {
    if (!answer_) {
        return;
    }
    busy_.emplace();
    ShowMessage(DownloadingMessage());
    // The package goes to the update folder inside the program folder; the client creates that
    // folder when it is missing.
    const QString target =
        QDir(state_.ProgramFolder())
            .filePath(UpdateFolderName() + QLatin1Char('/') + UpdatePackageName());
    QString error;
    // The announced size and checksum let the client keep the package only when all bytes arrived
    // and, if a checksum was announced, it matches.
    if (!client_->StartDownload(UpdatePackageUrl(state_.Settings().UpdateAddress), target,
                                sizeBytes_, answer_->Sha256,
                                DrawUpdateTimeoutSetting(state_.SettingsFile()), error)) {
        // A file that cannot be started ends the same way as a failed transfer, so Finished shows
        // the reason and restores the buttons.
        DownloadFinished(UpdateOutcome{UpdateOutcome::Kind::DownloadError, error});
        return;
    }
    // Only Abort stays available while bytes arrive.
    EnableActions(false, false, true);
}

void TFormWebUpdate::Received(qint64 bytes) {
    if (sizeBytes_ > 0) {
        // bytes is the running total; clamping to the maximum keeps a package larger than
        // announced in range, so 3000000 bytes against a maximum of 2441 shows 2441.
        progress_->setValue(static_cast<int>(std::min<qint64>(bytes / 1024, progress_->maximum())));
    }
}

void TFormWebUpdate::DownloadFinished(const UpdateOutcome& outcome) {
    const bool saved = outcome.kind == UpdateOutcome::Kind::Saved;
    // A failed or aborted download empties the bar; a saved one leaves it where the last bytes put
    // it.
    if (!saved) {
        progress_->setValue(0);
    }
    // The download button comes back only after a save.
    Finished(outcome, saved);
}

// Closing the window, by its button or its close box, stops the exchange.
void TFormWebUpdate::hideEvent(QHideEvent* event) {
    client_->Abort();
    // busy_ is dropped here as well, so no busy cursor outlives the hidden window.
    busy_.reset();
    RadarDialog::hideEvent(event);
}

}  // namespace radar
