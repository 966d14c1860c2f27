// The look of one skin's artwork: its finish and its colours. The eight
// colours of the skin's colors.txt come from that file, so the pictures and
// the windows agree; the accents are the artwork's own.
#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "ui/skin_files.h"

namespace skins {

enum class Finish {
    kSoft,  // light: gradients, gloss, soft shadows
    kGlow,  // dark: line art with a glow
    kFlat,  // high contrast: solid shapes, thick rings, no gradients
};

struct Theme {
    Finish finish = Finish::kSoft;

    // From colors.txt: window, panel, button and text colours.
    QColor window;
    QColor panel;
    QColor button;
    QColor text;

    // Accents of the job buttons and of the media buttons.
    QColor compress;
    QColor decompress;
    QColor batch;
    QColor pause;
    QColor play;
    QColor stop;
    // Greyed pictures use these instead of the accents.
    QColor disabled;
    QColor disabledGlyph;
    // Symbols on badges.
    QColor glyph;
    // Outlines of the small icons.
    QColor ink;

    // Banner and logos: one strip, shaded from top to bottom.
    QColor headerTop;
    QColor headerBottom;
    QColor headerEdge;
    QColor title;
    QColor titleGlow;
    QColor headerLineLeft;
    QColor headerLineRight;
};

// "soft", "glow" or "flat" with the skin's colours; empty for an unknown finish.
std::optional<Theme> MakeTheme(const QString& finish, const ostrel::SkinColourFile& colours);

// A colour of the skin files (0x00BBGGRR) as a QColor.
QColor FromSkinColour(std::uint32_t colour);

}  // namespace skins
