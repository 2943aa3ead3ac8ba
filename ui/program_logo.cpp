/*
 * Paints the program's logo, its mask, a banner strip and the program icon with QPainter into
 * images. PaintLogoLayer picks a wide or stacked arrangement from the image's aspect ratio, scales
 * that fixed design frame onto the image and composes the radar, the gold-and-green title and the
 * ribbon subtitle. PaintProgramLogo returns that layer as straight ARGB, and PaintLogoMask turns
 * its alpha into a grey image. PaintBanner draws its own background and reuses the radar, balls
 * and title in a strip layout, while the icon draws only the simplified radar at several sizes.
 * The Blips table feeds both the logo's radar and the banner's row of balls.
 */
#include "program_logo.h"

#include <QConicalGradient>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <array>

namespace radar {

namespace {

// The two arrangements are drawn in fixed design frames and scaled to the
// image, so every size shows the same picture.
constexpr QSizeF StackedFrame(492, 426);
constexpr QSizeF WideFrame(680, 300);
// Wider than this, the words go beside the radar instead of under it.
constexpr double WideAspect = 1.6;

// Where the sweep line points, in degrees counter-clockwise from three o'clock.
constexpr double SweepAngle = 58;

// Full adds the halo, four range rings, diagonals, bearing ticks and the six numbered blips; Icon
// draws one inner ring and a single unnumbered ball.
enum class Detail { Full, Icon };

struct Blip {
    double angle;  // degrees, counter-clockwise from three o'clock
    double reach;  // distance from the centre as a share of the screen radius
    double size;   // ball radius as a share of the screen radius
    // Printed on the ball's face; PaintBall leaves the face off when this is zero or less.
    int number;
    QRgb colour;
};

// Six numbers, as in a draw; the ones the beam has just passed glow brighter.
constexpr std::array<Blip, 6> Blips{{
    {40, 0.62, 0.150, 7, 0xffe53935},
    {118, 0.55, 0.135, 13, 0xffffb300},
    {205, 0.68, 0.125, 21, 0xff1e88e5},
    {262, 0.38, 0.140, 28, 0xff8e24aa},
    {318, 0.70, 0.130, 35, 0xff43a047},
    {75, 0.24, 0.115, 42, 0xfffb8c00},
}};

// The sine is negated because image y grows downward, so positive degrees turn counter-clockwise:
// radius 10 at 90 degrees lands 10 units straight above the centre.
QPointF Polar(QPointF centre, double radius, double degrees) {
    const double a = qDegreesToRadians(degrees);
    return centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
}

// The size is set in pixels, so outlines built at a fixed size scale the same way on any screen
// resolution.
QFont LogoFont(int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

void PaintBall(QPainter& p, QPointF centre, double radius, QColor colour, int number,
               bool glowing) {
    // The halo reaches 2.1 radii; its colour holds to 0.45 of that (about 0.95 radius, under the
    // ball) and fades to nothing at the outer edge.
    if (glowing) {
        QRadialGradient glow(centre, radius * 2.1);
        QColor inner = colour.lighter(130);
        inner.setAlpha(170);
        QColor outer = inner;
        outer.setAlpha(0);
        glow.setColorAt(0.45, inner);
        glow.setColorAt(1.0, outer);
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(centre, radius * 2.1, radius * 2.1);
    }

    // Lit from the upper left, as the glass highlight is.
    QRadialGradient body(centre, radius, centre + QPointF(-radius * 0.4, -radius * 0.45));
    body.setColorAt(0.0, colour.lighter(175));
    body.setColorAt(0.45, colour);
    body.setColorAt(1.0, colour.darker(190));
    // The rim's width follows the ball's size but stays at least 0.6 so tiny balls keep a visible
    // edge.
    p.setPen(QPen(colour.darker(260), std::max(0.6, radius * 0.06)));
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);

    // An unnumbered ball, as the icon draws, stops after its body.
    if (number <= 0) {
        return;
    }
    const double face = radius * 0.60;
    QRadialGradient faceShade(centre, face, centre + QPointF(-face * 0.3, -face * 0.35));
    faceShade.setColorAt(0.0, Qt::white);
    faceShade.setColorAt(1.0, QColor(0xdd, 0xdd, 0xdd));
    p.setPen(Qt::NoPen);
    p.setBrush(faceShade);
    p.drawEllipse(centre, face, face);

    // The digits are outlined once at 100 px and then scaled, so their shapes do not depend on the
    // ball's size.
    const QFont font = LogoFont(100);
    QPainterPath digits;
    digits.addText(0, 0, font, QString::number(number));
    const QRectF box = digits.boundingRect();
    // Sized for two digits, so one digit is not drawn larger.
    const double scale = face * 1.32 / QFontMetricsF(font).horizontalAdvance(QStringLiteral("88"));
    // Applied to points in reverse order: the digits' box centre moves to the origin, is scaled,
    // then lands on the ball's centre.
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.scale(scale, scale);
    place.translate(-box.center().x(), -box.center().y());
    p.setBrush(QColor(0x20, 0x20, 0x28));
    p.drawPath(place.map(digits));
}

void PaintRadar(QPainter& p, QPointF centre, double radius, Detail detail) {
    const bool full = detail == Detail::Full;
    // Saved because the steps below change the pen, brush and clip; the restore at the end hands
    // the painter back unchanged.
    p.save();

    // A soft halo lets the disc fade into whatever lies behind it.
    if (full) {
        const double halo = radius * 1.11;
        QRadialGradient glow(centre, halo);
        // With halo = 1.11 radii the first stop sits at 1/1.11 - 0.02, about 0.88, so the glow is
        // solid just inside the bezel and fades over the ring beyond it.
        glow.setColorAt(radius / halo - 0.02, QColor(70, 255, 170, 150));
        glow.setColorAt(1.0, QColor(70, 255, 170, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(centre, halo, halo);
    }

    // Brushed-metal bezel.
    QConicalGradient metal(centre, 45);
    metal.setColorAt(0.00, QColor(0xf4, 0xf7, 0xf9));
    metal.setColorAt(0.25, QColor(0x70, 0x7d, 0x88));
    metal.setColorAt(0.50, QColor(0xe6, 0xec, 0xf0));
    metal.setColorAt(0.75, QColor(0x55, 0x61, 0x6b));
    metal.setColorAt(1.00, QColor(0xf4, 0xf7, 0xf9));
    p.setPen(QPen(QColor(0x1d, 0x26, 0x2c), std::max(0.8, radius * 0.012)));
    p.setBrush(metal);
    p.drawEllipse(centre, radius, radius);

    // The screen is 92 % of the radius in the full radar and 84 % in the icon, leaving the bezel a
    // wider share of the small icon.
    const double screen = radius * (full ? 0.92 : 0.84);
    QRadialGradient phosphor(centre, screen, centre + QPointF(-screen * 0.2, -screen * 0.25));
    phosphor.setColorAt(0.0, QColor(0x14, 0x6b, 0x50));
    phosphor.setColorAt(0.6, QColor(0x07, 0x33, 0x27));
    phosphor.setColorAt(1.0, QColor(0x02, 0x14, 0x10));
    p.setPen(QPen(QColor(0x01, 0x0c, 0x09), std::max(0.8, radius * 0.015)));
    p.setBrush(phosphor);
    p.drawEllipse(centre, screen, screen);

    QPainterPath screenArea;
    screenArea.addEllipse(centre, screen, screen);
    // Everything from here to the restore, blip glows and the glass included, is cut to the screen
    // circle.
    p.setClipPath(screenArea, Qt::IntersectClip);

    // Range rings, cross-hair and bearing ticks.
    const QColor grid(100, 255, 180, full ? 95 : 120);
    const double line = std::max(0.7, radius * 0.009);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grid, line));
    const int rings = full ? 4 : 2;
    // The loop stops before k == rings, since the outermost ring is the screen's own edge: the
    // full radar draws rings at 1/4, 1/2 and 3/4 of the screen, the icon one at 1/2.
    for (int k = 1; k < rings; ++k) {
        const double r = screen * k / rings;
        p.drawEllipse(centre, r, r);
    }
    p.drawLine(Polar(centre, screen, 0), Polar(centre, screen, 180));
    p.drawLine(Polar(centre, screen, 90), Polar(centre, screen, 270));
    if (full) {
        QColor faint = grid;
        faint.setAlpha(45);
        p.setPen(QPen(faint, line));
        p.drawLine(Polar(centre, screen, 45), Polar(centre, screen, 225));
        p.drawLine(Polar(centre, screen, 135), Polar(centre, screen, 315));
        p.setPen(QPen(grid, line));
        for (int degrees = 0; degrees < 360; degrees += 5) {
            // A tick every 5 degrees, 72 in all; every sixth one, at multiples of 30, is 0.075
            // screens long instead of 0.035.
            const double length = screen * (degrees % 30 == 0 ? 0.075 : 0.035);
            p.drawLine(Polar(centre, screen, degrees), Polar(centre, screen - length, degrees));
        }
    }

    // The beam turns clockwise, so its fading trail lies counter-clockwise.
    QConicalGradient trail(centre, SweepAngle);
    // A conical gradient runs counter-clockwise from the beam's angle, so these stops fade the
    // trail out over 0.30 × 360 = 108 degrees behind the beam and leave the rest clear.
    trail.setColorAt(0.0, QColor(120, 255, 180, 200));
    trail.setColorAt(0.08, QColor(60, 230, 140, 120));
    trail.setColorAt(0.30, QColor(40, 200, 120, 0));
    trail.setColorAt(1.0, QColor(40, 200, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(trail);
    p.drawEllipse(centre, screen, screen);
    p.setPen(
        QPen(QColor(0xd8, 0xff, 0xe8), std::max(1.0, radius * 0.018), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, Polar(centre, screen, SweepAngle));

    if (full) {
        for (const Blip& blip : Blips) {
            // Degrees the beam has travelled since passing this blip.
            const double behind = std::fmod(blip.angle - SweepAngle + 360.0, 360.0);
            // With the beam at 58 degrees, the blip at 75 gives 17, at 118 gives 60 and at 205
            // gives 147, so 42, 13 and 21 glow; the blip at 40 gives 342 and stays plain.
            PaintBall(p, Polar(centre, screen * blip.reach, blip.angle), screen * blip.size,
                      QColor::fromRgb(blip.colour), blip.number, behind < 150);
        }
    } else {
        // The icon's ball glows only when radius is at least 20, which for ProgramIconImage means
        // sides of 41 pixels and up: 48 and larger glow, 16 and 32 do not.
        PaintBall(p, Polar(centre, screen * 0.55, 20), screen * 0.24, QColor(0xe5, 0x39, 0x35), 0,
                  radius >= 20);
    }

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0xff, 0xf0));
    // The hub is kept at least one unit wide so it does not vanish at icon sizes.
    const double hub = std::max(1.0, screen * 0.035);
    p.drawEllipse(centre, hub, hub);

    // Glass reflection over the upper half.
    QLinearGradient glass(centre.x(), centre.y() - screen, centre.x(), centre.y());
    glass.setColorAt(0.0, QColor(255, 255, 255, full ? 70 : 50));
    glass.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(glass);
    // The ellipse runs from 0.97 screens above the centre to 0.08 below it, so the sheen covers
    // the upper half and is trimmed by the clip.
    p.drawEllipse(QRectF(centre.x() - screen * 0.82, centre.y() - screen * 0.97, screen * 1.64,
                         screen * 1.05));

    p.restore();
}

// The outline of `text` at `pixelSize`, its baseline starting at `origin`.
QPainterPath TextPath(const QString& text, QPointF origin, int pixelSize) {
    QPainterPath path;
    path.addText(origin, LogoFont(pixelSize), text);
    return path;
}

// Maps `source` into `box` at one scale, centred or left-aligned.
QTransform FitInto(const QRectF& source, const QRectF& box, bool centred) {
    // One scale for both axes keeps the aspect: a 200×50 source in a 100×100 box scales by 0.5,
    // becomes 100×25, and its top sits at 37.5; only the horizontal placement depends on
    // `centred`.
    const double scale = std::min(box.width() / source.width(), box.height() / source.height());
    const double width = source.width() * scale;
    const double left = centred ? box.left() + (box.width() - width) / 2 : box.left();
    const double top = box.top() + (box.height() - source.height() * scale) / 2;
    QTransform t;
    t.translate(left, top);
    t.scale(scale, scale);
    t.translate(-source.left(), -source.top());
    return t;
}

void PaintOutlined(QPainter& p, const QPainterPath& path, const QBrush& fill, double outline,
                   bool soft) {
    // Drawn in layers: optional shadow strokes, a dark stroke, then the fill on top.
    p.save();
    p.setBrush(Qt::NoBrush);
    if (soft) {
        // Layered wide strokes make a feathered shadow the mask picks up.
        for (const double width : {outline * 5.0, outline * 3.4, outline * 2.2}) {
            p.setPen(QPen(QColor(0, 0, 0, 40), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(path);
        }
    }
    // The stroke is twice `outline` wide and centred on the path's edge; the fill drawn next
    // covers its inner half, so `outline` is what shows outside.
    p.setPen(
        QPen(QColor(0x1a, 0x12, 0x05), outline * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

// Stops run from 0 at the box's top to 1 at its bottom.
QLinearGradient VerticalGradient(const QRectF& box, std::initializer_list<QGradientStop> stops) {
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    for (const QGradientStop& stop : stops) {
        g.setColorAt(stop.first, stop.second);
    }
    return g;
}

// "Velmora" in gold and "Radar" in radar green, fitted into `box`.
void PaintTitle(QPainter& p, const QRectF& box, bool centred, bool soft) {
    constexpr int Pixels = 100;
    const QString first = QStringLiteral("Velmora");
    const QString second = QStringLiteral("Radar");
    // The second word starts at the first word's advance, so the two words join as one with the
    // font's own spacing.
    const double advance = QFontMetricsF(LogoFont(Pixels)).horizontalAdvance(first);
    const QPainterPath gold = TextPath(first, {0, 0}, Pixels);
    const QPainterPath green = TextPath(second, {advance, 0}, Pixels);
    // Both words are fitted together through their united bounds, keeping their relative size and
    // position.
    const QRectF bounds = gold.boundingRect().united(green.boundingRect());
    const QTransform t = FitInto(bounds, box, centred);
    const QPainterPath goldShape = t.map(gold);
    const QPainterPath greenShape = t.map(green);
    const QRectF shapeBox = t.mapRect(bounds);
    // The outline is 3.5 % of the fitted title's height; both gradients span the same box, so the
    // two colours shade alike from top to bottom.
    const double outline = std::max(0.6, shapeBox.height() * 0.035);
    PaintOutlined(p, goldShape,
                  VerticalGradient(shapeBox, {{0.0, QColor(0xff, 0xf7, 0xd0)},
                                              {0.45, QColor(0xff, 0xcc, 0x33)},
                                              {1.0, QColor(0xe0, 0x7a, 0x00)}}),
                  outline, soft);
    PaintOutlined(p, greenShape,
                  VerticalGradient(shapeBox, {{0.0, QColor(0xd4, 0xff, 0xe6)},
                                              {0.45, QColor(0x3b, 0xe0, 0x8e)},
                                              {1.0, QColor(0x0a, 0x8a, 0x4c)}}),
                  outline, soft);
}

// "Zived Lotto" in white on a red ribbon centred in `box`.
void PaintSubtitle(QPainter& p, const QRectF& box) {
    const QPainterPath text = TextPath(QStringLiteral("Zived Lotto"), {0, 0}, 100);
    const QRectF textBounds = text.boundingRect();
    // The text takes 52 % of the ribbon's height; the ribbon is the text's width plus 1.3 heights
    // of padding, capped at the box width. For the stacked 300×44 box that is 22.88 high text with
    // 57.2 of padding.
    const double textHeight = box.height() * 0.52;
    const double textWidth = textBounds.width() * textHeight / textBounds.height();
    const double width = std::min(box.width(), textWidth + box.height() * 1.3);
    const QRectF ribbon(box.center().x() - width / 2, box.top(), width, box.height());
    // A corner radius of half the height turns the ribbon's ends into semicircles.
    const double corner = box.height() / 2;

    p.save();
    p.setPen(Qt::NoPen);
    for (const double grow : {5.0, 3.0, 1.5}) {
        // The shadow layers grow with the box height, measured against 44 units, and sit one unit
        // lower than the ribbon.
        const double g = grow * box.height() / 44;
        p.setBrush(QColor(0, 0, 0, 45));
        p.drawRoundedRect(ribbon.adjusted(-g, -g + 1, g, g + 1), corner + g, corner + g);
    }
    p.setPen(QPen(QColor(0xff, 0xf1, 0xe6), std::max(1.0, box.height() * 0.05)));
    p.setBrush(VerticalGradient(ribbon, {{0.0, QColor(0xff, 0x6e, 0x5e)},
                                         {0.5, QColor(0xd3, 0x2f, 0x2f)},
                                         {1.0, QColor(0x8e, 0x0b, 0x0b)}}));
    p.drawRoundedRect(ribbon, corner, corner);

    const QRectF textBox(ribbon.left(), ribbon.center().y() - textHeight / 2, ribbon.width(),
                         textHeight);
    const QPainterPath shape = FitInto(textBounds, textBox, true).map(text);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x50, 0x00, 0x00, 160));
    // A dark copy shifted down 5 % of the text height, at least one unit, gives the white letters
    // a drop shadow.
    p.drawPath(shape.translated(0, std::max(1.0, textHeight * 0.05)));
    p.setBrush(Qt::white);
    p.drawPath(shape);
    p.restore();
}

// The logo on a transparent ground, alpha premultiplied.
QImage PaintLogoLayer(QSize size) {
    // A zero or negative size is raised to 1×1, which keeps the aspect division below defined.
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // For example, a 680×300 image gives 2.27 and takes the wide frame; a 492×426 image gives 1.15
    // and takes the stacked one.
    const bool wide = double(image.width()) / image.height() > WideAspect;
    const QSizeF frame = wide ? WideFrame : StackedFrame;
    // The frame is scaled by the tighter of the two ratios and centred, leaving transparent
    // margins on the other axis.
    const double scale = std::min(image.width() / frame.width(), image.height() / frame.height());
    p.translate((image.width() - frame.width() * scale) / 2,
                (image.height() - frame.height() * scale) / 2);
    p.scale(scale, scale);

    if (wide) {
        // The coordinates below are in design-frame units, not pixels.
        PaintRadar(p, {150, 150}, 132, Detail::Full);
        PaintTitle(p, QRectF(298, 66, 372, 100), true, true);
        PaintSubtitle(p, QRectF(304, 188, 360, 46));
    } else {
        PaintRadar(p, {246, 158}, 142, Detail::Full);
        PaintTitle(p, QRectF(20, 296, 452, 70), true, true);
        PaintSubtitle(p, QRectF(96, 372, 300, 44));
    }
    return image;
}

}  // namespace

QImage PaintProgramLogo(QSize size) {
    // The layer is painted premultiplied and converted to straight alpha for callers.
    return PaintLogoLayer(size).convertToFormat(QImage::Format_ARGB32);
}

// Opaque pixels become white, transparent ones black, and the soft title shadows give the greys
// between.
QImage PaintLogoMask(QSize size) {
    const QImage layer = PaintLogoLayer(size);
    QImage mask(layer.size(), QImage::Format_RGB888);
    for (int y = 0; y < layer.height(); ++y) {
        // Reading each pixel as QRgb relies on the layer's 32-bit premultiplied format; alpha is
        // the same there as in straight ARGB.
        const auto* source = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        uchar* target = mask.scanLine(y);
        for (int x = 0; x < layer.width(); ++x) {
            const auto alpha = static_cast<uchar>(qAlpha(source[x]));
            // RGB888 holds three bytes per pixel, so pixel x starts at byte 3·x.
            target[3 * x] = alpha;
            target[3 * x + 1] = alpha;
            target[3 * x + 2] = alpha;
        }
    }
    return mask;
}

QImage PaintBanner(QSize size) {
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(image.rect());
    const double h = area.height();

    QLinearGradient ground(area.topLeft(), area.topRight());
    ground.setColorAt(0.0, QColor(0x03, 0x22, 0x1a));
    ground.setColorAt(0.55, QColor(0x07, 0x3a, 0x4a));
    ground.setColorAt(1.0, QColor(0x0b, 0x24, 0x48));
    // The gradient fills the whole image, so the unfilled buffer never shows.
    p.fillRect(area, ground);

    // Faint scan lines and a sheen across the top keep the strip from looking flat.
    p.setPen(QPen(QColor(120, 255, 200, 18), 1));
    for (double y = 2.5; y < h; y += 4) {
        p.drawLine(QPointF(0, y), QPointF(area.width(), y));
    }
    QLinearGradient sheen(area.topLeft(), QPointF(0, h * 0.5));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 50));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, area.width(), h * 0.5), sheen);

    const double radius = h * 0.42;
    // The radar spans 0.13 to 0.97 heights from the left, clear of the text starting at 1.15.
    PaintRadar(p, {h * 0.55, h / 2}, radius, Detail::Full);

    const double textLeft = h * 1.15;
    // A row of balls on the right, when there is room for them.
    const double ball = h * 0.17;
    // For h = 100 and width 900, 900 − 115 = 785 exceeds 650, so three balls appear; a narrower
    // strip gets none and the text takes the freed width.
    const int balls = area.width() - textLeft > h * 6.5 ? 3 : 0;
    const double ballsWidth = balls * ball * 2.6;
    for (int k = 0; k < balls; ++k) {
        const Blip& blip = Blips[static_cast<std::size_t>(k)];
        // Balls go right to left, 2.6 radii apart, using the first three blips (7, 13 and 21),
        // with the first at the far right.
        PaintBall(p, {area.width() - h * 0.25 - ball - k * ball * 2.6, h * 0.5}, ball,
                  QColor::fromRgb(blip.colour), blip.number, false);
    }
    // Continuing h = 100, width 900: the balls take 3 × 17 × 2.6 = 132.6, leaving 900 − 115 −
    // 132.6 − 35 = 617.4 for the text.
    const double textWidth = area.width() - textLeft - ballsWidth - h * 0.35;
    // Left-aligned and without the soft shadow, unlike the logo's title.
    PaintTitle(p, QRectF(textLeft, h * 0.10, textWidth, h * 0.50), false, false);

    const QPainterPath subtitle = TextPath(QStringLiteral("Zived Lotto"), {0, 0}, 100);
    const QRectF subtitleBox(textLeft + h * 0.04, h * 0.66, textWidth, h * 0.22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe0, 0x8a));
    p.drawPath(FitInto(subtitle.boundingRect(), subtitleBox, false).map(subtitle));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage ProgramIconImage(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The radius stops half a pixel short of the image's half-side, pulling the bezel in from the
    // image edge.
    PaintRadar(p, {side / 2.0, side / 2.0}, side / 2.0 - 0.5, Detail::Icon);
    p.end();
    return image;
}

QIcon ProgramIcon() {
    QIcon icon;
    // Each size is painted separately rather than scaled from one image, so small icons get the
    // lighter Icon detail at their own resolution.
    for (const int side : {16, 32, 48, 64, 128, 256}) {
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(side)));
    }
    return icon;
}

}  // namespace radar
