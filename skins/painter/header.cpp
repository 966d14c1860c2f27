// The strip above the pages (left logo, banner, right logo: 580 x 100 in
// all) and the About page's background. The three parts of the strip are
// painted in the strip's coordinates, so shading and pattern run on across
// their joins.
#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cstdint>

#include "pictures.h"
#include "shapes.h"

namespace skins {

namespace {

constexpr qreal kStripWidth = 580;
constexpr qreal kLeftWidth = 100;
constexpr qreal kBannerWidth = 380;

enum class Part { kLeft, kMiddle, kRight };

qreal OffsetOf(Part part) {
    switch (part) {
        case Part::kLeft:
            return 0;
        case Part::kMiddle:
            return kLeftWidth;
        case Part::kRight:
            return kLeftWidth + kBannerWidth;
    }
    return 0;
}

// A small repeatable sequence for the star field.
struct Sequence {
    std::uint32_t state;
    qreal Next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / static_cast<qreal>(1u << 24);
    }
};

void Stars(QPainter& painter, QRectF area, int count, int maxAlpha, std::uint32_t seed) {
    Sequence random{seed};
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + random.Next() * area.width(),
                         area.top() + random.Next() * area.height());
        const qreal size = 0.5 + random.Next() * random.Next() * 1.3;
        const int alpha = static_cast<int>(maxAlpha * (0.35 + 0.65 * random.Next()));
        painter.setBrush(QColor(255, 255, 255, alpha));
        painter.drawEllipse(at, size, size);
    }
    painter.restore();
}

QPainterPath StripOutline(qreal height) {
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, kStripWidth - 1, height - 1), 10, 10);
    return outline;
}

// Paints the strip's background and decoration; the painter is in strip
// coordinates, clipped to the part.
void StripBackground(QPainter& painter, qreal height, const Theme& theme) {
    const QPainterPath outline = StripOutline(height);
    QLinearGradient shade(0, 0, 0, height);
    shade.setColorAt(0, theme.headerTop);
    shade.setColorAt(1, theme.headerBottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(outline);

    painter.save();
    painter.setClipPath(outline, Qt::IntersectClip);
    switch (theme.finish) {
        case Finish::kSoft: {
            // Faint grooves of a disc spreading from the left logo.
            painter.setBrush(Qt::NoBrush);
            for (qreal r = 52; r < 560; r += 13) {
                QColor groove = theme.compress;
                groove.setAlpha(std::max(4, static_cast<int>(26 - r / 24)));
                painter.setPen(QPen(groove, 1));
                painter.drawEllipse(QPointF(46, 50), r, r);
            }
            // Light from above.
            QLinearGradient sheen(0, 0, 0, height * 0.5);
            sheen.setColorAt(0, QColor(255, 255, 255, 150));
            sheen.setColorAt(1, QColor(255, 255, 255, 0));
            painter.setPen(Qt::NoPen);
            painter.setBrush(sheen);
            painter.drawRect(QRectF(0, 0, kStripWidth, height * 0.5));
            break;
        }
        case Finish::kGlow: {
            QRadialGradient horizon(QPointF(kStripWidth / 2, height * 1.35), kStripWidth * 0.55);
            QColor glow = theme.compress;
            glow.setAlpha(70);
            horizon.setColorAt(0, glow);
            glow.setAlpha(0);
            horizon.setColorAt(1, glow);
            painter.setPen(Qt::NoPen);
            painter.setBrush(horizon);
            painter.drawRect(QRectF(0, 0, kStripWidth, height));
            Stars(painter, QRectF(4, 4, kStripWidth - 8, height * 0.8), 90, 190, 20070901u);
            break;
        }
        case Finish::kFlat:
            break;
    }
    // The line along the bottom.
    const qreal lineHeight = theme.finish == Finish::kFlat ? 5 : 3;
    QLinearGradient line(0, 0, kStripWidth, 0);
    line.setColorAt(0, theme.headerLineLeft);
    line.setColorAt(1, theme.headerLineRight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(line);
    painter.drawRect(QRectF(0, height - lineHeight - (theme.finish == Finish::kFlat ? 2 : 0),
                            kStripWidth, lineHeight));
    painter.restore();

    // The edge; the high-contrast one is thicker and kept inside the picture.
    QPainterPath edge = outline;
    if (theme.finish == Finish::kFlat) {
        edge = QPainterPath();
        edge.addRoundedRect(QRectF(1, 1, kStripWidth - 2, height - 2), 10, 10);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(theme.headerEdge, theme.finish == Finish::kFlat ? 2 : 1));
    painter.drawPath(edge);
}

QImage PaintPart(Part part, QSize size, const Theme& theme) {
    QImage image = Transparent(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-OffsetOf(part), 0);
    painter.setClipRect(QRectF(OffsetOf(part), 0, size.width(), size.height()));
    StripBackground(painter, size.height(), theme);
    return image;
}

void Emblem(QPainter& painter, QRectF area, const Theme& theme) {
    const qreal unit = std::min(area.width(), area.height()) / 100.0;
    const QPointF disc = area.topLeft() + QPointF(40, 40) * unit;
    DrawDisc(painter, disc, 27 * unit, theme, false);
    DrawArchive(painter,
                QRectF(area.left() + 50 * unit, area.top() + 48 * unit, 36 * unit, 36 * unit),
                theme.compress, theme, false);
}

void Handheld(QPainter& painter, QRectF area, const Theme& theme) {
    const qreal unit = std::min(area.width(), area.height()) / 100.0;
    auto at = [&](qreal x, qreal y) { return area.topLeft() + QPointF(x, y) * unit; };
    const QRectF body(at(8, 31), QSizeF(84, 40) * unit);
    const QRectF screen(at(30, 38), QSizeF(40, 26) * unit);
    QPainterPath shell;
    shell.addRoundedRect(body, 19 * unit, 19 * unit);
    QPainterPath pad;
    pad.addRect(QRectF(at(15.5, 48), QSizeF(11, 4) * unit));
    pad.addRect(QRectF(at(19, 44.5), QSizeF(4, 11) * unit));
    pad.setFillRule(Qt::WindingFill);
    const QPointF buttons[] = {at(81, 45.5), at(86, 50.5), at(81, 55.5), at(76, 50.5)};
    const QColor buttonColours[] = {theme.decompress, theme.stop, theme.compress, theme.batch};
    switch (theme.finish) {
        case Finish::kSoft: {
            DropShadow(painter, shell, 2.5, 80);
            QLinearGradient fill(body.topLeft(), body.bottomLeft());
            fill.setColorAt(0, QColor(0x4A, 0x56, 0x66));
            fill.setColorAt(1, QColor(0x24, 0x2C, 0x37));
            painter.setPen(QPen(QColor(0x18, 0x1E, 0x26), 1));
            painter.setBrush(fill);
            painter.drawPath(shell);
            QLinearGradient glass(screen.topLeft(), screen.bottomRight());
            glass.setColorAt(0, QColor(0xA8, 0xD2, 0xFF));
            glass.setColorAt(1, QColor(0x2F, 0x6F, 0xC4));
            painter.setPen(QPen(QColor(0x12, 0x17, 0x1E), 1.2));
            painter.setBrush(glass);
            painter.drawRoundedRect(screen, 2 * unit, 2 * unit);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 60));
            QPainterPath glare;
            glare.moveTo(screen.topLeft());
            glare.lineTo(screen.left() + screen.width() * 0.55, screen.top());
            glare.lineTo(screen.left() + screen.width() * 0.25, screen.bottom());
            glare.lineTo(screen.bottomLeft());
            glare.closeSubpath();
            painter.drawPath(glare);
            painter.setBrush(QColor(0xC9, 0xD2, 0xDD));
            painter.drawPath(pad);
            for (int i = 0; i < 4; ++i) {
                painter.setBrush(buttonColours[i].lighter(115));
                painter.drawEllipse(buttons[i], 2.3 * unit, 2.3 * unit);
            }
            break;
        }
        case Finish::kGlow: {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x15, 0x1A, 0x22, 235));
            painter.drawPath(shell);
            StrokeGlow(painter, shell, theme.decompress, 2);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(theme.ink, 2));
            painter.drawPath(shell);
            QColor glass = theme.compress;
            glass.setAlpha(60);
            painter.setBrush(glass);
            painter.setPen(QPen(theme.compress, 1.6));
            painter.drawRoundedRect(screen, 2 * unit, 2 * unit);
            painter.setPen(Qt::NoPen);
            painter.setBrush(theme.ink);
            painter.drawPath(pad);
            for (int i = 0; i < 4; ++i) {
                painter.setBrush(buttonColours[i]);
                painter.drawEllipse(buttons[i], 2.2 * unit, 2.2 * unit);
            }
            break;
        }
        case Finish::kFlat:
            painter.setPen(QPen(theme.glyph, 3));
            painter.setBrush(Qt::black);
            painter.drawPath(shell);
            painter.setPen(Qt::NoPen);
            painter.setBrush(theme.compress);
            painter.drawRect(screen);
            painter.setBrush(theme.glyph);
            painter.drawPath(pad);
            for (const QPointF& button : buttons) {
                painter.drawEllipse(button, 2.4 * unit, 2.4 * unit);
            }
            break;
    }
}

void Logotype(QPainter& painter, QRectF area, const Theme& theme) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(50);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    QPainterPath text;
    text.addText(0, 0, font, "Ostrel");
    const QRectF bounds = text.boundingRect();
    text.translate(area.center().x() - bounds.center().x(),
                   area.center().y() - bounds.center().y());
    switch (theme.finish) {
        case Finish::kSoft: {
            DropShadow(painter, text, 2.0, 60);
            QLinearGradient fill(0, text.boundingRect().top(), 0, text.boundingRect().bottom());
            fill.setColorAt(0, theme.titleGlow);
            fill.setColorAt(1, theme.title);
            painter.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
            painter.setBrush(fill);
            painter.drawPath(text);
            break;
        }
        case Finish::kGlow:
            StrokeGlow(painter, text, theme.titleGlow, 2);
            painter.setPen(Qt::NoPen);
            painter.setBrush(theme.title);
            painter.drawPath(text);
            break;
        case Finish::kFlat:
            painter.setPen(Qt::NoPen);
            painter.setBrush(theme.title);
            painter.drawPath(text);
            break;
    }
}

}  // namespace

QImage PaintLeftLogo(QSize size, const Theme& theme) {
    QImage image = PaintPart(Part::kLeft, size, theme);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Emblem(painter, QRectF(4, 2, size.width() - 8, size.height() - 8), theme);
    return image;
}

QImage PaintRightLogo(QSize size, const Theme& theme) {
    QImage image = PaintPart(Part::kRight, size, theme);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Handheld(painter, QRectF(0, -2, size.width(), size.height()), theme);
    return image;
}

QImage PaintBanner(QSize size, const Theme& theme) {
    QImage image = PaintPart(Part::kMiddle, size, theme);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Above the mail line (from y = 76) and left of the version (from x = 316).
    Logotype(painter, QRectF(0, 10, size.width(), 60), theme);
    return image;
}

QImage PaintAboutBackground(QSize size, const Theme& theme) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The page's own colour at every edge: the page is wider than the picture.
    image.fill(theme.window);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size.width() - 140.0, size.height() - 130.0);
    switch (theme.finish) {
        case Finish::kSoft: {
            painter.setBrush(Qt::NoBrush);
            for (qreal r = 40; r <= 118; r += 6) {
                QColor groove = theme.compress;
                groove.setAlpha(r > 112 ? 32 : 12);
                painter.setPen(QPen(groove, r > 112 ? 2 : 1));
                painter.drawEllipse(centre, r, r);
            }
            QColor hub = theme.compress;
            hub.setAlpha(22);
            painter.setPen(Qt::NoPen);
            painter.setBrush(hub);
            painter.drawPath(Circle(centre, 30).subtracted(Circle(centre, 12)));
            break;
        }
        case Finish::kGlow: {
            Stars(painter, QRectF(8, 8, size.width() - 16, size.height() - 16), 70, 60, 20240517u);
            painter.setBrush(Qt::NoBrush);
            for (qreal r = 40; r <= 118; r += 8) {
                QColor groove = theme.compress;
                groove.setAlpha(r > 112 ? 45 : 16);
                painter.setPen(QPen(groove, r > 112 ? 1.6 : 1));
                painter.drawEllipse(centre, r, r);
            }
            break;
        }
        case Finish::kFlat:
            break;
    }
    return image;
}

}  // namespace skins
