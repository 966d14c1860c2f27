#include "pictures.h"

#include <string_view>

#include "shapes.h"

namespace skins {

QImage PaintPicture(const ostrel::SkinPictureFile& file, const Theme& theme) {
    const QSize size(file.width, file.height);
    const std::string_view name = file.fileName;
    const bool greyed = name.ends_with("_gris.png");
    if (name.starts_with("vorn_compress")) {
        return PaintJobButton(Job::kCompress, size, theme, greyed);
    }
    if (name.starts_with("vorn_decompress")) {
        return PaintJobButton(Job::kDecompress, size, theme, greyed);
    }
    if (name.starts_with("vorn_batch")) {
        return PaintJobButton(Job::kBatch, size, theme, greyed);
    }
    if (name.starts_with("vorn_stop")) {
        return PaintMediaButton(Symbol::kStop, size, theme, greyed);
    }
    if (name.starts_with("vorn_pause")) {
        return PaintMediaButton(Symbol::kPause, size, theme, greyed);
    }
    if (name.starts_with("vorn_play")) {
        return PaintMediaButton(Symbol::kPlay, size, theme, greyed);
    }
    if (name == "vorn_open.png") {
        return PaintIcon(Icon::kOpen, size, theme);
    }
    if (name == "vorn_save.png") {
        return PaintIcon(Icon::kSave, size, theme);
    }
    if (name == "vorn_dirs.png") {
        return PaintIcon(Icon::kFolders, size, theme);
    }
    if (name == "vorn_CPU.png") {
        return PaintIcon(Icon::kCpu, size, theme);
    }
    if (name == "vorn_logo_g.png") {
        return PaintLeftLogo(size, theme);
    }
    if (name == "vorn_logo_d.png") {
        return PaintRightLogo(size, theme);
    }
    if (name == "vorn_baniere.png") {
        return PaintBanner(size, theme);
    }
    if (name == "vorn_fond.png") {
        return PaintAboutBackground(size, theme);
    }
    return {};
}

}  // namespace skins
