// Where the small windows that open near the pointer (the CPU meter, the
// compressor options and tool usage pop-ups) stand: at the place asked,
// moved as little as it takes to stand wholly on the screen that holds that
// place, so that a window opened from a button low or far right on a page
// never hangs over the screen's edge.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace ostrel {

// Moves top-level `window` (its frame) to `place`, then onto the screen.
// Measures the window's frame as it is now: size it (or show it) first.
void MoveOnScreen(QWidget& window, QPoint place);
// The same for a window about to be shown (a dialog's exec): placed now by
// its size, and again once shown, when its frame is known.
void MoveOnScreenOnceShown(QWidget& window, QPoint place);

// Where a window that watches running work (the scan output, the CPU meter)
// opens so that it covers none of it: beside `main`, level with its top, on
// the right or else the left where the screen has room; else over `cover`
// (global coordinates: the main window's banner, which holds no control),
// centred on it. Then wholly on the screen, and wide enough for its title.
void PlaceBeside(QWidget& window, const QWidget& main, const QRect& cover);

}  // namespace ostrel
