// The artwork's building blocks, drawn in the finish of a theme: a disc
// (the game image), an archive (the compressed file), an arrow, a round
// badge and the media symbols. Every shape scales with the rectangle or
// radius it is given; `greyed` draws the disabled look.
#pragma once

#include <QPainter>
#include <QPainterPath>

#include "theme.h"

namespace skins {

void DrawDisc(QPainter& painter, QPointF centre, qreal radius, const Theme& theme, bool greyed);
void DrawArchive(QPainter& painter, QRectF box, QColor accent, const Theme& theme, bool greyed);
void DrawArrow(QPainter& painter, QPointF from, QPointF to, QColor accent, const Theme& theme,
               bool greyed);
void DrawBadge(QPainter& painter, QPointF centre, qreal radius, QColor accent, const Theme& theme,
               bool greyed);

enum class Symbol { kPause, kPlay, kStop };
// The symbol centred in a badge of `radius`, in the badge's glyph colour.
void DrawSymbol(QPainter& painter, Symbol symbol, QPointF centre, qreal radius, QColor accent,
                const Theme& theme, bool greyed);

// A soft halo around `path`: wide, faint strokes under the real one.
void StrokeGlow(QPainter& painter, const QPainterPath& path, QColor colour, qreal width);

// A drop shadow under `path`, a few faint offset fills.
void DropShadow(QPainter& painter, const QPainterPath& path, qreal offset, int alpha);

QPainterPath Circle(QPointF centre, qreal radius);

}  // namespace skins
