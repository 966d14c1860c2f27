#include "shapes.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace skins {

namespace {

QColor WithAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

QColor AccentOf(QColor accent, const Theme& theme, bool greyed) {
    return greyed ? theme.disabled : accent;
}

// A rounded arrow: shaft and head, pointing from `from` to `to`.
QPainterPath ArrowPath(QPointF from, QPointF to, qreal thickness) {
    const QLineF line(from, to);
    const qreal length = line.length();
    const qreal head = std::min(length * 0.55, thickness * 2.2);
    QPainterPath path;
    path.moveTo(0, -thickness / 2);
    path.lineTo(length - head, -thickness / 2);
    path.lineTo(length - head, -thickness * 1.25);
    path.lineTo(length, 0);
    path.lineTo(length - head, thickness * 1.25);
    path.lineTo(length - head, thickness / 2);
    path.lineTo(0, thickness / 2);
    path.closeSubpath();
    QTransform place;
    place.translate(from.x(), from.y());
    place.rotate(-line.angle());
    return place.map(path);
}

}  // namespace

QPainterPath Circle(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

void StrokeGlow(QPainter& painter, const QPainterPath& path, QColor colour, qreal width) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const int steps = 4;
    for (int i = steps; i >= 1; --i) {
        painter.setPen(QPen(WithAlpha(colour, 18 + 6 * (steps - i)), width + i * 2.2, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    painter.restore();
}

void DropShadow(QPainter& painter, const QPainterPath& path, qreal offset, int alpha) {
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        painter.setBrush(QColor(0, 0, 0, alpha / (i + 1)));
        painter.drawPath(path.translated(0, offset * i / 2.0));
    }
    painter.restore();
}

void DrawDisc(QPainter& painter, QPointF centre, qreal radius, const Theme& theme, bool greyed) {
    const qreal hole = radius * 0.17;
    const qreal hub = radius * 0.40;
    const QPainterPath body = Circle(centre, radius).subtracted(Circle(centre, hole));
    painter.save();
    switch (theme.finish) {
        case Finish::kSoft: {
            DropShadow(painter, body, 2.0, 70);
            QRadialGradient silver(centre, radius);
            silver.setColorAt(0, greyed ? QColor(0xF3, 0xF4, 0xF6) : QColor(0xFF, 0xFF, 0xFF));
            silver.setColorAt(1, greyed ? QColor(0xCD, 0xD2, 0xD9) : QColor(0xC8, 0xD3, 0xE0));
            painter.setPen(Qt::NoPen);
            painter.setBrush(silver);
            painter.drawPath(body);
            if (!greyed) {
                // The rainbow sheen of a pressed disc.
                QConicalGradient sheen(centre, 30);
                const QColor tints[] = {QColor(255, 190, 220, 110), QColor(190, 230, 255, 120),
                                        QColor(255, 245, 190, 110), QColor(210, 195, 255, 110)};
                for (int i = 0; i <= 8; ++i) {
                    sheen.setColorAt(i / 8.0,
                                     i % 2 == 0 ? tints[(i / 2) % 4] : QColor(255, 255, 255, 0));
                }
                painter.setBrush(sheen);
                painter.drawPath(body);
            }
            painter.setBrush(greyed ? QColor(0xEC, 0xEE, 0xF1) : QColor(0xF6, 0xF8, 0xFB));
            painter.setPen(QPen(greyed ? QColor(0xBF, 0xC5, 0xCD) : QColor(0xAF, 0xBB, 0xC9), 1));
            painter.drawPath(Circle(centre, hub).subtracted(Circle(centre, hole)));
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(greyed ? QColor(0xAE, 0xB5, 0xBE) : QColor(0x93, 0xA2, 0xB4), 1.2));
            painter.drawEllipse(centre, radius - 0.6, radius - 0.6);
            break;
        }
        case Finish::kGlow: {
            const QColor line = greyed ? theme.disabledGlyph : QColor(0xDD, 0xE4, 0xEE);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x15, 0x1A, 0x22, 235));
            painter.drawPath(body);
            if (!greyed) {
                StrokeGlow(painter, Circle(centre, radius - 1), theme.compress, 2);
            }
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(line, 2));
            painter.drawEllipse(centre, radius - 1, radius - 1);
            painter.setPen(QPen(greyed ? theme.disabled : WithAlpha(theme.compress, 200), 1.4));
            painter.drawEllipse(centre, radius * 0.72, radius * 0.72);
            painter.setPen(QPen(line, 1.6));
            painter.drawEllipse(centre, hub, hub);
            painter.drawEllipse(centre, hole, hole);
            break;
        }
        case Finish::kFlat: {
            // A black rim keeps stacked discs apart.
            painter.setPen(QPen(Qt::black, 1.5));
            painter.setBrush(greyed ? theme.disabled : theme.glyph);
            painter.drawPath(body);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Qt::black, std::max<qreal>(2, radius * 0.09)));
            painter.drawEllipse(centre, hub, hub);
            break;
        }
    }
    painter.restore();
}

void DrawArchive(QPainter& painter, QRectF box, QColor accent, const Theme& theme, bool greyed) {
    const QColor colour = AccentOf(accent, theme, greyed);
    const qreal round = box.width() * 0.16;
    QPainterPath shape;
    shape.addRoundedRect(box, round, round);
    // The zip runs down the middle: teeth alternating left and right, then a pull.
    const qreal tooth = box.width() * 0.09;
    const qreal x = box.center().x();
    QPainterPath teeth;
    for (int i = 0; i < 5; ++i) {
        const qreal y = box.top() + tooth * 0.6 + i * tooth * 1.1;
        teeth.addRect(QRectF(i % 2 == 0 ? x - tooth : x, y, tooth, tooth * 0.8));
    }
    const QRectF pull(x - tooth * 1.1, box.top() + tooth * 6.2, tooth * 2.2, tooth * 3.0);
    QPainterPath pullPath;
    pullPath.addRoundedRect(pull, tooth * 0.6, tooth * 0.6);
    // A band round the box: the squeeze of compression.
    const QRectF band(box.left(), box.center().y() + box.height() * 0.16, box.width(),
                      box.height() * 0.10);
    painter.save();
    switch (theme.finish) {
        case Finish::kSoft: {
            DropShadow(painter, shape, 2.0, 70);
            QLinearGradient fill(box.topLeft(), box.bottomLeft());
            fill.setColorAt(0, colour.lighter(128));
            fill.setColorAt(1, colour.darker(108));
            painter.setPen(QPen(colour.darker(140), 1));
            painter.setBrush(fill);
            painter.drawPath(shape);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 38));
            painter.drawRect(band);
            QLinearGradient gloss(box.topLeft(), QPointF(box.left(), box.center().y()));
            gloss.setColorAt(0, QColor(255, 255, 255, 90));
            gloss.setColorAt(1, QColor(255, 255, 255, 0));
            painter.setBrush(gloss);
            painter.drawPath(shape.intersected([&] {
                QPainterPath top;
                top.addRect(QRectF(box.topLeft(), QSizeF(box.width(), box.height() / 2)));
                return top;
            }()));
            painter.setBrush(greyed ? theme.disabledGlyph : QColor(255, 255, 255, 235));
            painter.drawPath(teeth);
            painter.drawPath(pullPath);
            break;
        }
        case Finish::kGlow: {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x15, 0x1A, 0x22, 235));
            painter.drawPath(shape);
            if (!greyed) {
                StrokeGlow(painter, shape, colour, 2);
            }
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), round, round);
            painter.setPen(Qt::NoPen);
            painter.setBrush(WithAlpha(colour, 70));
            painter.drawRect(band.adjusted(2, 0, -2, 0));
            painter.setBrush(greyed ? theme.disabledGlyph : colour.lighter(125));
            painter.drawPath(teeth);
            painter.drawPath(pullPath);
            break;
        }
        case Finish::kFlat: {
            painter.setPen(QPen(Qt::black, 1.5));
            painter.setBrush(colour);
            painter.drawPath(shape);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            painter.drawRect(band);
            painter.drawPath(teeth);
            painter.drawPath(pullPath);
            break;
        }
    }
    painter.restore();
}

void DrawArrow(QPainter& painter, QPointF from, QPointF to, QColor accent, const Theme& theme,
               bool greyed) {
    const QColor colour = AccentOf(accent, theme, greyed);
    const qreal thickness = std::max<qreal>(4, QLineF(from, to).length() * 0.26);
    const QPainterPath arrow = ArrowPath(from, to, thickness);
    painter.save();
    switch (theme.finish) {
        case Finish::kSoft: {
            QLinearGradient fill(from, to);
            fill.setColorAt(0, colour.lighter(135));
            fill.setColorAt(1, colour);
            painter.setPen(QPen(colour.darker(130), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(fill);
            painter.drawPath(arrow);
            break;
        }
        case Finish::kGlow:
            if (!greyed) {
                StrokeGlow(painter, arrow, colour, 1);
            }
            painter.setPen(QPen(colour, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(WithAlpha(colour, 200));
            painter.drawPath(arrow);
            break;
        case Finish::kFlat:
            painter.setPen(Qt::NoPen);
            painter.setBrush(greyed ? theme.disabled : theme.glyph);
            painter.drawPath(arrow);
            break;
    }
    painter.restore();
}

void DrawBadge(QPainter& painter, QPointF centre, qreal radius, QColor accent, const Theme& theme,
               bool greyed) {
    const QColor colour = AccentOf(accent, theme, greyed);
    const QPainterPath round = Circle(centre, radius);
    painter.save();
    switch (theme.finish) {
        case Finish::kSoft: {
            DropShadow(painter, round, 2.0, 80);
            QLinearGradient fill(centre - QPointF(0, radius), centre + QPointF(0, radius));
            fill.setColorAt(0, colour.lighter(130));
            fill.setColorAt(1, colour.darker(112));
            painter.setPen(QPen(colour.darker(140), 1));
            painter.setBrush(fill);
            painter.drawPath(round);
            // Gloss on the upper half.
            QLinearGradient gloss(centre - QPointF(0, radius), centre);
            gloss.setColorAt(0, QColor(255, 255, 255, 110));
            gloss.setColorAt(1, QColor(255, 255, 255, 0));
            painter.setPen(Qt::NoPen);
            painter.setBrush(gloss);
            painter.drawEllipse(QRectF(centre.x() - radius * 0.78, centre.y() - radius * 0.94,
                                       radius * 1.56, radius * 1.1));
            break;
        }
        case Finish::kGlow:
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x15, 0x1A, 0x22, 240));
            painter.drawPath(round);
            if (!greyed) {
                StrokeGlow(painter, Circle(centre, radius - 1.2), colour, 2);
            }
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(colour, 2.2));
            painter.drawEllipse(centre, radius - 1.2, radius - 1.2);
            break;
        case Finish::kFlat:
            painter.setPen(QPen(colour, std::max<qreal>(3, radius * 0.14)));
            painter.setBrush(Qt::black);
            painter.drawEllipse(centre, radius - radius * 0.07, radius - radius * 0.07);
            break;
    }
    painter.restore();
}

void DrawSymbol(QPainter& painter, Symbol symbol, QPointF centre, qreal radius, QColor accent,
                const Theme& theme, bool greyed) {
    QPainterPath path;
    switch (symbol) {
        case Symbol::kPause: {
            const qreal w = radius * 0.30;
            const qreal h = radius * 0.96;
            const qreal gap = radius * 0.16;
            path.addRoundedRect(QRectF(centre.x() - gap - w, centre.y() - h / 2, w, h), w * 0.25,
                                w * 0.25);
            path.addRoundedRect(QRectF(centre.x() + gap, centre.y() - h / 2, w, h), w * 0.25,
                                w * 0.25);
            break;
        }
        case Symbol::kPlay: {
            // Nudged right: a triangle looks centred when its centroid is.
            const qreal h = radius * 1.02;
            const qreal left = centre.x() - h * 0.36;
            path.moveTo(left, centre.y() - h / 2);
            path.lineTo(left + h * 0.92, centre.y());
            path.lineTo(left, centre.y() + h / 2);
            path.closeSubpath();
            break;
        }
        case Symbol::kStop: {
            const qreal side = radius * 0.86;
            path.addRoundedRect(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side),
                                side * 0.14, side * 0.14);
            break;
        }
    }
    painter.save();
    switch (theme.finish) {
        case Finish::kSoft:
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 45));
            painter.drawPath(path.translated(0, 1));
            painter.setBrush(greyed ? theme.disabledGlyph : theme.glyph);
            painter.setPen(QPen(greyed ? theme.disabledGlyph : theme.glyph, 1.5, Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(path);
            break;
        case Finish::kGlow: {
            const QColor colour = greyed ? theme.disabledGlyph : accent.lighter(115);
            if (!greyed) {
                StrokeGlow(painter, path, accent, 1);
            }
            painter.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(colour);
            painter.drawPath(path);
            break;
        }
        case Finish::kFlat:
            painter.setPen(Qt::NoPen);
            painter.setBrush(greyed ? theme.disabled : accent);
            painter.drawPath(path);
            break;
    }
    painter.restore();
}

}  // namespace skins
