#include "pictures.h"
#include "shapes.h"

namespace skins {

namespace {

// The caption of a picture button sits on its lower edge: artwork stays above.
constexpr int kCaptionBand = 22;

QColor AccentOf(Job job, const Theme& theme) {
    switch (job) {
        case Job::kCompress:
            return theme.compress;
        case Job::kDecompress:
            return theme.decompress;
        case Job::kBatch:
            return theme.batch;
    }
    return theme.compress;
}

void DrawStackOfDiscs(QPainter& painter, QPointF centre, qreal radius, const Theme& theme,
                      bool greyed) {
    for (int i = -1; i <= 1; ++i) {
        DrawDisc(painter, centre + QPointF(i * radius * 0.45, i * radius * 0.22), radius * 0.8,
                 theme, greyed);
    }
}

void DrawStackOfArchives(QPainter& painter, QPointF centre, qreal side, QColor accent,
                         const Theme& theme, bool greyed) {
    const qreal small = side * 0.78;
    for (int i = -1; i <= 1; ++i) {
        const QPointF at = centre + QPointF(i * side * 0.24, i * side * 0.14);
        DrawArchive(painter, QRectF(at.x() - small / 2, at.y() - small / 2, small, small), accent,
                    theme, greyed);
    }
}

}  // namespace

QImage Transparent(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage PaintJobButton(Job job, QSize size, const Theme& theme, bool greyed) {
    QImage image = Transparent(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal art = size.height() - kCaptionBand;
    const qreal mid = art / 2 + 2;
    const qreal radius = art * 0.42;
    const qreal cx = size.width() / 2.0;
    const QPointF left(cx - radius * 1.85, mid);
    const QPointF right(cx + radius * 1.85, mid);
    const QColor accent = AccentOf(job, theme);
    const QRectF archiveBox(right.x() - radius * 0.92, mid - radius * 0.92, radius * 1.84,
                            radius * 1.84);
    switch (job) {
        case Job::kCompress:
            DrawDisc(painter, left, radius, theme, greyed);
            DrawArchive(painter, archiveBox, accent, theme, greyed);
            break;
        case Job::kDecompress:
            DrawArchive(painter, archiveBox.translated(left.x() - right.x(), 0), accent, theme,
                        greyed);
            DrawDisc(painter, right, radius, theme, greyed);
            break;
        case Job::kBatch:
            DrawStackOfDiscs(painter, left, radius, theme, greyed);
            DrawStackOfArchives(painter, right, radius * 1.84, accent, theme, greyed);
            break;
    }
    DrawArrow(painter, QPointF(cx - radius * 0.62, mid), QPointF(cx + radius * 0.62, mid), accent,
              theme, greyed);
    return image;
}

QImage PaintMediaButton(Symbol symbol, QSize size, const Theme& theme, bool greyed) {
    QImage image = Transparent(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal art = size.height() - kCaptionBand;
    const qreal radius = std::min<qreal>(size.width() / 2.0 - 3, art / 2.0 - 1);
    const QPointF centre(size.width() / 2.0, art / 2.0 + 1);
    QColor accent = theme.stop;
    if (symbol == Symbol::kPause) {
        accent = theme.pause;
    } else if (symbol == Symbol::kPlay) {
        accent = theme.play;
    }
    DrawBadge(painter, centre, radius, accent, theme, greyed);
    DrawSymbol(painter, symbol, centre, radius, accent, theme, greyed);
    return image;
}

}  // namespace skins
