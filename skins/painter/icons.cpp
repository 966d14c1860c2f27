// The small icons, drawn on a 22 x 22 grid and scaled to the size asked.
#include <QLinearGradient>

#include "pictures.h"
#include "shapes.h"

namespace skins {

namespace {

struct IconInks {
    QColor line;   // outlines
    QColor fill;   // main surface
    QColor shade;  // second surface (the folder's back, the disk's shutter)
    QColor light;  // labels, highlights
    QColor accent;
};

IconInks InksFor(Icon icon, const Theme& theme) {
    switch (theme.finish) {
        case Finish::kSoft:
            switch (icon) {
                case Icon::kOpen:
                case Icon::kFolders:
                    return {QColor(0xA2, 0x6C, 0x0E), QColor(0xF6, 0xC1, 0x4B),
                            QColor(0xE2, 0x9C, 0x22), QColor(0xFF, 0xE3, 0x9A), theme.compress};
                case Icon::kSave:
                    return {QColor(0x1F, 0x44, 0x78), QColor(0x3C, 0x7A, 0xCB),
                            QColor(0xD6, 0xDD, 0xE6), QColor(0xFF, 0xFF, 0xFF), theme.compress};
                case Icon::kCpu:
                    return {QColor(0x1C, 0x23, 0x2D), QColor(0x3A, 0x45, 0x53),
                            QColor(0xA4, 0xAF, 0xBC), QColor(0x8F, 0xC4, 0xFF), theme.compress};
            }
            break;
        case Finish::kGlow: {
            const QColor dark(0x1A, 0x1F, 0x28);
            switch (icon) {
                case Icon::kOpen:
                case Icon::kFolders:
                    return {theme.batch, dark, QColor(0x2A, 0x30, 0x3B), theme.batch.lighter(120),
                            theme.compress};
                case Icon::kSave:
                    return {theme.decompress, dark, QColor(0x2A, 0x30, 0x3B),
                            theme.decompress.lighter(115), theme.decompress};
                case Icon::kCpu:
                    return {theme.compress, dark, theme.ink, theme.compress.lighter(120),
                            theme.compress};
            }
            break;
        }
        case Finish::kFlat:
            return {QColor(Qt::black), theme.compress, QColor(Qt::white), QColor(Qt::white),
                    theme.decompress};
    }
    return {};
}

void Folder(QPainter& painter, const IconInks& inks, bool open) {
    QPainterPath back;
    back.moveTo(2.5, 5.5);
    back.lineTo(8.0, 5.5);
    back.lineTo(9.8, 7.5);
    back.lineTo(19.5, 7.5);
    back.lineTo(19.5, 17.5);
    back.lineTo(2.5, 17.5);
    back.closeSubpath();
    painter.setPen(QPen(inks.line, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(inks.shade);
    painter.drawPath(back);
    QPainterPath front;
    if (open) {
        // The flap swings forward and down.
        front.moveTo(5.0, 10.0);
        front.lineTo(21.0, 10.0);
        front.lineTo(18.0, 17.5);
        front.lineTo(2.5, 17.5);
    } else {
        front.moveTo(2.5, 9.5);
        front.lineTo(19.5, 9.5);
        front.lineTo(19.5, 17.5);
        front.lineTo(2.5, 17.5);
    }
    front.closeSubpath();
    painter.setBrush(inks.fill);
    painter.drawPath(front);
    painter.setPen(QPen(inks.light, 1));
    painter.drawLine(QPointF(open ? 5.8 : 3.5, open ? 11.2 : 10.7),
                     QPointF(open ? 19.6 : 18.5, open ? 11.2 : 10.7));
}

void Floppy(QPainter& painter, const IconInks& inks) {
    QPainterPath body;
    body.moveTo(3.5, 3.5);
    body.lineTo(16.0, 3.5);
    body.lineTo(18.5, 6.0);
    body.lineTo(18.5, 18.5);
    body.lineTo(3.5, 18.5);
    body.closeSubpath();
    painter.setPen(QPen(inks.line, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(inks.fill);
    painter.drawPath(body);
    painter.setBrush(inks.shade);
    painter.drawRect(QRectF(7.5, 3.5, 7.0, 5.0));
    painter.setBrush(inks.line);
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRectF(11.5, 4.5, 1.6, 3.0));
    painter.setPen(QPen(inks.line, 1));
    painter.setBrush(inks.light);
    painter.drawRect(QRectF(6.5, 11.5, 9.0, 7.0));
    painter.setPen(QPen(inks.shade, 1));
    painter.drawLine(QPointF(8.0, 14.0), QPointF(14.0, 14.0));
    painter.drawLine(QPointF(8.0, 16.2), QPointF(14.0, 16.2));
}

void Magnifier(QPainter& painter, const IconInks& inks, const Theme& theme) {
    const QColor ring = theme.finish == Finish::kSoft ? QColor(0x2B, 0x35, 0x42) : inks.light;
    painter.setPen(
        QPen(theme.finish == Finish::kFlat ? Qt::black : ring, 4.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(17.2, 17.2), QPointF(20.0, 20.0));
    painter.setPen(QPen(ring, 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(17.2, 17.2), QPointF(20.0, 20.0));
    QColor lens = theme.finish == Finish::kFlat ? QColor(Qt::black) : inks.accent.lighter(150);
    lens.setAlpha(theme.finish == Finish::kFlat ? 255 : 200);
    painter.setBrush(lens);
    painter.setPen(QPen(ring, 1.8));
    painter.drawEllipse(QPointF(14.0, 14.0), 4.3, 4.3);
}

void Chip(QPainter& painter, const IconInks& inks) {
    painter.setPen(QPen(inks.shade, 1.4, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 3; ++i) {
        const qreal at = 7.5 + i * 3.5;
        painter.drawLine(QPointF(at, 2.0), QPointF(at, 5.5));
        painter.drawLine(QPointF(at, 16.5), QPointF(at, 20.0));
        painter.drawLine(QPointF(2.0, at), QPointF(5.5, at));
        painter.drawLine(QPointF(16.5, at), QPointF(20.0, at));
    }
    painter.setPen(QPen(inks.line, 1));
    painter.setBrush(inks.fill);
    painter.drawRoundedRect(QRectF(4.5, 4.5, 13.0, 13.0), 1.6, 1.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(inks.light);
    painter.drawRoundedRect(QRectF(8.0, 8.0, 6.0, 6.0), 1.0, 1.0);
}

}  // namespace

QImage PaintIcon(Icon icon, QSize size, const Theme& theme) {
    QImage image = Transparent(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / 22.0, size.height() / 22.0);
    const IconInks inks = InksFor(icon, theme);
    switch (icon) {
        case Icon::kOpen:
            Folder(painter, inks, true);
            break;
        case Icon::kSave:
            Floppy(painter, inks);
            break;
        case Icon::kFolders:
            painter.save();
            painter.translate(-1.0, -1.5);
            Folder(painter, inks, false);
            painter.restore();
            Magnifier(painter, inks, theme);
            break;
        case Icon::kCpu:
            Chip(painter, inks);
            break;
    }
    return image;
}

}  // namespace skins
