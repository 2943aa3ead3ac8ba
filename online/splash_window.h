#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

class QLabel;

namespace radar {

// The logo laid over `screen` through `mask`, byte by byte, at the logo's size.
// A null screen stands for a plain `neutral` ground; one of another size is
// scaled to the logo's.
QImage ComposeSeeThrough(const QImage& screen, const QImage& logo, const QImage& mask,
                         const QColor& neutral);

// The start-up picture: a borderless window showing the logo over a copy of
// the desktop under it, so the logo seems to float on the desktop.
class TFormSplash : public QWidget {
    Q_OBJECT

  public:
    explicit TFormSplash(QWidget* parent = nullptr);

    // Copies the screen where the window is about to appear, lays the logo
    // over it, and shows the window centred on the screen, painted at once:
    // start-up keeps the event loop busy, so it cannot wait for a paint event.
    void ShowSeeThrough();

  private:
    QLabel* picture_ = nullptr;
};

}  // namespace radar
