/*
 * Turns a cyclometry picture into pixels or into a file. PaintCyclometry lays down white, then the
 * circles, the red dots, the number labels and the polygons, in that order, so the polygons lie
 * over everything else. CyclometryImage runs it on a new image. SaveCyclometryPicture picks the
 * SVG text or a PNG of that image by the path's suffix, then hands the bytes to WriteWholeFile.
 */
#include "cyclometry_painter.h"

#include "core/whole_file.h"

#include <QBuffer>
#include <QColor>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <cerrno>

namespace radar {

namespace {

// QColor::fromRgb ignores the alpha byte, so a colour given as 0xRRGGBB is drawn opaque.
QColor Rgb(unsigned color) {
    return QColor::fromRgb(static_cast<QRgb>(color));
}

}  // namespace

void PaintCyclometry(QPainter& painter, const CyclometryPicture& picture) {
    // With the restore at the end, the caller's pen, brush, font and hints come back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The picture is on white wherever it is painted, as its SVG form is.
    painter.fillRect(QRect(0, 0, picture.side, picture.side), Qt::white);

    painter.setBrush(Qt::NoBrush);
    for (const CyclometryPicture::Circle& circle : picture.circles) {
        painter.setPen(QPen(Rgb(circle.color), 1));
        painter.drawEllipse(picture.centre, circle.radius, circle.radius);
    }

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QBrush(Qt::red, Qt::SolidPattern));
    for (const QPoint& dot : picture.dots) {
        painter.drawEllipse(dot, CyclometryDotRadius, CyclometryDotRadius);
    }

    QFont font = painter.font();
    font.setPointSize(CyclometryLabelPointSize);
    painter.setFont(font);
    for (int n = 1; n <= HighestNumber; ++n) {
        // labels needs at least HighestNumber points; number n uses entry n - 1.
        const QPoint& label = picture.labels[static_cast<std::size_t>(n - 1)];
        const bool ends = CyclometryLabelEndsAtAnchor(n);
        const QSize room(picture.side, picture.side);
        // For a label that ends at its anchor, the box is moved left by its whole width and the
        // text is right aligned, so the text's right edge touches the anchor. Otherwise the box
        // starts at the anchor and the text is left aligned.
        painter.drawText(QRect(ends ? label - QPoint(room.width(), 0) : label, room),
                         (ends ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop | Qt::TextDontClip,
                         QString::number(n));
    }

    painter.setBrush(Qt::NoBrush);
    for (const CyclometryPicture::Polygon& polygon : picture.polygons) {
        painter.setPen(QPen(Rgb(polygon.color), 1));
        painter.drawPolygon(polygon.points.data(), static_cast<int>(polygon.points.size()));
    }
    painter.restore();
}

QImage CyclometryImage(const CyclometryPicture& picture) {
    QImage image(picture.side, picture.side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintCyclometry(painter, picture);
    painter.end();
    return image;
}

bool SaveCyclometryPicture(const QString& path, const CyclometryPicture& picture, QString& error) {
    QByteArray bytes;
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        bytes = CyclometrySvg(picture);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!CyclometryImage(picture).save(&buffer, "PNG")) {
            // A PNG that cannot be encoded is reported with the system's text for ENOMEM, and the
            // file at path is left as it was.
            error = SystemErrorText(ENOMEM);
            return false;
        }
    }
    error = WriteWholeFile(path, bytes);
    return error.isEmpty();
}

}  // namespace radar
