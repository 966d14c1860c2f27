// The small flag shown beside each language of the chooser, 60 x 40 pixels.
#pragma once

#include <QPixmap>

namespace ostrel {

inline constexpr int kFlagWidth = 60;
inline constexpr int kFlagHeight = 40;

// Language i of the catalogue; the Debug language gets a plain grey tile.
QPixmap LanguageFlag(int language);

}  // namespace ostrel
