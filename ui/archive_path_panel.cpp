#include "archive_path_panel.h"

#include "clock_status_bar.h"

#include <QDir>
#include <QEvent>
#include <QLabel>

#include <algorithm>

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
    // A framed label keeps half an "x" between its frame and its text, as
    // QLabel lays it out; the path is shortened to the room left.
    int indent = panel_->indent();
    if (indent < 0 && panel_->frameWidth() > 0) {
        indent = panel_->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - panel_->margin();
    }
    const int room = panel_->contentsRect().width() - 2 * panel_->margin() - std::max(indent, 0);
    panel_->setText(panel_->fontMetrics().elidedText(text_, Qt::ElideMiddle, room));
}

}  // namespace radar
