// The colours of a skin pushed into windows. Every window the program shows
// is recoloured by RecolourWindow; the message box and other windows built
// later take SkinPalette.
//
//   RecolourWindow(*window, skin.Colours());
//
// The rules by kind of control: windows colour 1; labels, tabs, edits' and
// memos' text colour 7 (links, the labels whose "tag" property is 1, colour
// 8); edits, drop-downs, spin boxes, lists, grids and memos colour 6;
// picture-button panels colour 5; group boxes colour 2 with text colour 7;
// gauges colour 4 on colour 3 (their own colour 2). Text that the rules
// leave alone (buttons, drop-downs, plain edits) follows colour 7 where it
// reads on its background, else black or white.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

class QWidget;

namespace ostrel {

struct SkinColours {
    QColor window;      // colour 1
    QColor panel;       // colour 2: group boxes, tabs, gauges' own colour
    QColor gaugeEmpty;  // colour 3
    QColor gaugeFull;   // colour 4
    QColor button;      // colour 5: picture-button panels, table headers
    QColor edit;        // colour 6: edit boxes, lists, grid cells
    QColor text;        // colour 7
    QColor link;        // colour 8

    // Colour 1..8.
    QColor At(int index) const;
};

// A colour of the skin files (0x00BBGGRR, or a system colour with the high
// byte 0x80) as a QColor; system colours come from the application palette.
QColor FromSkinColour(std::uint32_t colour);

// `preferred` when it reads on `background`, else black or white.
QColor ReadableOn(QColor background, QColor preferred);

// The palette of a window of the skin: colour 1 behind, colour 7 for text,
// colour 5 for buttons, colour 6 for edit boxes, with shades and disabled
// texts derived from them.
QPalette SkinPalette(const SkinColours& colours);

// Recolours `window` and every control it holds.
void RecolourWindow(QWidget& window, const SkinColours& colours);

}  // namespace ostrel
