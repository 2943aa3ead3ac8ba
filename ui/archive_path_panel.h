#pragma once

#include <QObject>
#include <QString>

class QLabel;

namespace radar {

class ClockStatusBar;

// Says which archive file is open in a status bar's second text panel:
// "Archivio: PATH", cut in the middle to the panel's width (the file name and
// the start of the folder stay in view), the whole path as its tooltip. The
// panel takes the width its window gives it and never widens the window.
class ArchivePathPanel : public QObject {
    Q_OBJECT

  public:
    static constexpr int Panel = 1;

    explicit ArchivePathPanel(ClockStatusBar* bar);

    // Shows `archiveFilePath`, in the language in force.
    void Show(const QString& archiveFilePath);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Fit();

    QLabel* panel_ = nullptr;
    QString text_;
};

}  // namespace radar
