// Whether a text colour reads on a background, measured as the web's
// accessibility guidelines do: the contrast ratio of relative luminances,
// from 1 (the same) to 21 (black on white).
#pragma once

#include "ui/skin_files.h"

namespace ostrel {

double RelativeLuminance(Rgb colour);
double ContrastRatio(Rgb a, Rgb b);

// Below this ratio text is hard to read.
inline constexpr double kReadableContrast = 3.0;

// `preferred` when it reads on `background`; otherwise black or white,
// whichever reads better. A skin whose edit boxes are dark but whose text
// colour is dark too still shows what is typed.
Rgb ReadableOn(Rgb background, Rgb preferred);

}  // namespace ostrel
