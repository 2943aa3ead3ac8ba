/*
 * Builds a start-up picture that looks see-through. ComposeSeeThrough brings a copy of the
 * desktop, the logo and its mask to the logo's size in 24-bit RGB, then blends them row by row
 * through BlendOverScreen. TFormSplash is a fixed-size borderless window filled by one label.
 * ShowSeeThrough centres the window, grabs the desktop under that spot, paints the logo and mask
 * at the grab's pixel size and shows the result at once.
 */
#include "splash_window.h"

#include "core/program_info.h"
#include "online/splash_blend.h"
#include "ui/program_logo.h"
#include "ui/widget_makers.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

namespace radar {

namespace {

constexpr QSize SplashSize(492, 426);

}  // namespace

QImage ComposeSeeThrough(const QImage& screen, const QImage& logo, const QImage& mask,
                         const QColor& neutral) {
    // The logo fixes the result's size, and the ground and mask are brought to it: a logo 984 by
    // 852 gives a 984 by 852 picture whatever the grab measured.
    const QSize size = logo.size();
    QImage ground;
    if (screen.isNull() || screen.size().isEmpty()) {
        ground = QImage(size, QImage::Format_RGB888);
        ground.fill(neutral);
    } else if (screen.size() != size) {
        ground = screen.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB888);
    } else {
        ground = screen.convertToFormat(QImage::Format_RGB888);
    }
    const QImage front = logo.convertToFormat(QImage::Format_RGB888);
    QImage opacity = mask.convertToFormat(QImage::Format_RGB888);
    if (opacity.size() != size) {
        opacity = opacity.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    QImage result(size, QImage::Format_RGB888);
    // Rows may be padded differently; blend only what every row really holds.
    const auto rowBytes =
        static_cast<std::size_t>(std::min({ground.bytesPerLine(), front.bytesPerLine(),
                                           opacity.bytesPerLine(), result.bytesPerLine()}));
    // For 492 pixels of RGB888 a row holds 1476 bytes, already a multiple of four. Taking the
    // smallest bytesPerLine keeps every call inside all four rows.
    for (int y = 0; y < size.height(); ++y) {
        BlendOverScreen(ground.constScanLine(y), front.constScanLine(y), opacity.constScanLine(y),
                        result.scanLine(y), rowBytes);
    }
    return result;
}

TFormSplash::TFormSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormSplash"));
    setWindowTitle(ApplicationTitle());
    setFixedSize(SplashSize);
    picture_ = MakeLabel(this, QStringLiteral("SplashPicture"));
    picture_->setGeometry(rect());
}

void TFormSplash::ShowSeeThrough() {
    // With no screen at all, the area is the window's own rectangle, which puts the window at (0,
    // 0). On a 1920 by 1080 screen at the origin, the 492 by 426 window goes to (714, 327).
    QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->geometry() : QRect(QPoint(0, 0), size());
    const QPoint topLeft(area.x() + (area.width() - width()) / 2,
                         area.y() + (area.height() - height()) / 2);
    move(topLeft);

    // The grab is in the screen's own pixels, which may be more than the
    // window's on a high-density screen; the logo is painted to match.
    QImage desktop;
    if (screen != nullptr) {
        // grabWindow with window 0 takes coordinates relative to the screen, so the area's origin
        // is subtracted.
        desktop =
            screen->grabWindow(0, topLeft.x() - area.x(), topLeft.y() - area.y(), width(), height())
                .toImage();
    }
    const bool grabbed = !desktop.isNull() && !desktop.size().isEmpty();
    // Not every platform marks the grab with its pixel ratio, so work it out.
    const double ratio = grabbed ? double(desktop.width()) / width() : 1.0;
    const QSize pixels = grabbed ? desktop.size() : size();
    QImage picture = ComposeSeeThrough(desktop, PaintProgramLogo(pixels), PaintLogoMask(pixels),
                                       palette().color(QPalette::Window));
    // A grab 984 pixels wide for the 492-wide window gives ratio 2, so the picture covers the
    // window exactly rather than twice its size.
    picture.setDevicePixelRatio(ratio);
    picture_->setPixmap(QPixmap::fromImage(picture));

    show();
    repaint();
    QCoreApplication::processEvents();
}

}  // namespace radar
