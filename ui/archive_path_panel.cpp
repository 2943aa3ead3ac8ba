#include "archive_path_panel.h"

#include "clock_status_bar.h"

#include <QDir>
#include <QEvent>
#include <QLabel>

namespace radar {

ArchivePathPanel::ArchivePathPanel(ClockStatusBar* bar) : QObject(bar) {
    // The status bar's own panel, so the path sits where the window's texts
    // have always been.
    panel_ = bar->findChild<QLabel*>(QStringLiteral("TextPanel%1").arg(Panel + 1));
    Q_ASSERT(panel_ != nullptr);
    panel_->setSizePolicy(QSizePolicy::Ignored, panel_->sizePolicy().verticalPolicy());
    panel_->installEventFilter(this);
}

void ArchivePathPanel::Show(const QString& archiveFilePath) {
    const QString path = QDir::toNativeSeparators(archiveFilePath);
    text_ = tr("Archivio: %1").arg(path);
    panel_->setToolTip(path);
    Fit();
}

bool ArchivePathPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_ && event->type() == QEvent::Resize) {
        Fit();
    }
    return QObject::eventFilter(watched, event);
}

void ArchivePathPanel::Fit() {
    panel_->setText(
        panel_->fontMetrics().elidedText(text_, Qt::ElideMiddle, panel_->contentsRect().width()));
}

}  // namespace radar
