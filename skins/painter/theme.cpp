#include "theme.h"

namespace skins {

namespace {

QColor Colour(const ostrel::SkinColourFile& file, int index) {
    const auto& value = file.colours[static_cast<size_t>(index - 1)];
    return FromSkinColour(value ? *value : ostrel::ColoursWithoutColourFile()[index - 1]);
}

}  // namespace

QColor FromSkinColour(std::uint32_t colour) {
    if (ostrel::IsSystemColour(colour)) {
        return QColor(0xEF, 0xEF, 0xEF);  // button face, as artwork sees it
    }
    const ostrel::Rgb rgb = ostrel::RgbOf(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

std::optional<Theme> MakeTheme(const QString& finish, const ostrel::SkinColourFile& colours) {
    Theme theme;
    theme.window = Colour(colours, 1);
    theme.panel = Colour(colours, 2);
    theme.button = Colour(colours, 5);
    theme.text = Colour(colours, 7);
    if (finish == "soft") {
        theme.finish = Finish::kSoft;
        theme.compress = QColor(0x2F, 0x7B, 0xD8);
        theme.decompress = QColor(0x17, 0x9C, 0x7A);
        theme.batch = QColor(0xE3, 0x88, 0x1C);
        theme.pause = QColor(0xE9, 0xA2, 0x1F);
        theme.play = QColor(0x2E, 0xA6, 0x5A);
        theme.stop = QColor(0xD9, 0x48, 0x3B);
        theme.disabled = QColor(0xB4, 0xBC, 0xC7);
        theme.disabledGlyph = QColor(0xF2, 0xF4, 0xF7);
        theme.glyph = Qt::white;
        theme.ink = QColor(0x2B, 0x35, 0x42);
        theme.headerTop = QColor(0xFF, 0xFF, 0xFF);
        theme.headerBottom = QColor(0xD9, 0xE5, 0xF4);
        theme.headerEdge = QColor(0xBE, 0xCC, 0xDE);
        theme.title = QColor(0x1C, 0x4E, 0x8F);
        theme.titleGlow = QColor(0x2F, 0x7B, 0xD8);
        theme.headerLineLeft = theme.compress;
        theme.headerLineRight = theme.decompress;
    } else if (finish == "glow") {
        theme.finish = Finish::kGlow;
        theme.compress = QColor(0x3C, 0xC8, 0xBA);
        theme.decompress = QColor(0x8F, 0xA2, 0xFF);
        theme.batch = QColor(0xF5, 0xB1, 0x5A);
        theme.pause = QColor(0xF5, 0xB1, 0x5A);
        theme.play = QColor(0x62, 0xD6, 0x8F);
        theme.stop = QColor(0xFF, 0x6E, 0x6E);
        theme.disabled = QColor(0x6A, 0x71, 0x7D);
        theme.disabledGlyph = QColor(0x84, 0x8B, 0x96);
        theme.glyph = QColor(0xEC, 0xF1, 0xF7);
        theme.ink = QColor(0xD9, 0xE0, 0xEA);
        theme.headerTop = QColor(0x10, 0x14, 0x1C);
        theme.headerBottom = QColor(0x22, 0x29, 0x38);
        theme.headerEdge = QColor(0x34, 0x3C, 0x4C);
        theme.title = QColor(0xEE, 0xF3, 0xF9);
        theme.titleGlow = theme.compress;
        theme.headerLineLeft = theme.compress;
        theme.headerLineRight = theme.decompress;
    } else if (finish == "flat") {
        theme.finish = Finish::kFlat;
        theme.compress = QColor(0xFF, 0xE6, 0x00);
        theme.decompress = QColor(0x00, 0xE5, 0xFF);
        theme.batch = QColor(0x7C, 0xFF, 0x4F);
        theme.pause = QColor(0xFF, 0xE6, 0x00);
        theme.play = QColor(0x7C, 0xFF, 0x4F);
        theme.stop = QColor(0xFF, 0x5A, 0x4F);
        theme.disabled = QColor(0x80, 0x80, 0x80);
        theme.disabledGlyph = QColor(0x80, 0x80, 0x80);
        theme.glyph = QColor(0xFF, 0xFF, 0xFF);
        theme.ink = QColor(0x00, 0x00, 0x00);
        theme.headerTop = QColor(0x00, 0x00, 0x00);
        theme.headerBottom = QColor(0x00, 0x00, 0x00);
        theme.headerEdge = QColor(0xFF, 0xFF, 0xFF);
        theme.title = QColor(0xFF, 0xFF, 0xFF);
        theme.titleGlow = QColor(0xFF, 0xE6, 0x00);
        theme.headerLineLeft = QColor(0xFF, 0xE6, 0x00);
        theme.headerLineRight = QColor(0xFF, 0xE6, 0x00);
    } else {
        return std::nullopt;
    }
    return theme;
}

}  // namespace skins
