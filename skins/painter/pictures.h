// One function per kind of picture; PaintPicture picks by file name.
#pragma once

#include <QImage>

#include "theme.h"
#include "ui/skin_files.h"

namespace skins {

// A transparent picture of the file's size holding its artwork; a null
// image for a file the painter does not know.
QImage PaintPicture(const ostrel::SkinPictureFile& file, const Theme& theme);

// Go buttons (200 x 74): what goes in, an arrow, what comes out. The
// bottom of the picture is left clear for the button's caption.
enum class Job { kCompress, kDecompress, kBatch };
QImage PaintJobButton(Job job, QSize size, const Theme& theme, bool greyed);

enum class Symbol;
QImage PaintMediaButton(Symbol symbol, QSize size, const Theme& theme, bool greyed);

// The small 22 x 22 icons of the folder, file and meter buttons.
enum class Icon { kOpen, kSave, kFolders, kCpu };
QImage PaintIcon(Icon icon, QSize size, const Theme& theme);

// The strip above the pages: left logo, banner, right logo.
QImage PaintLeftLogo(QSize size, const Theme& theme);
QImage PaintBanner(QSize size, const Theme& theme);
QImage PaintRightLogo(QSize size, const Theme& theme);
// The About page's background.
QImage PaintAboutBackground(QSize size, const Theme& theme);

QImage Transparent(QSize size);

}  // namespace skins
