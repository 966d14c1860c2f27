// Paints the pictures of one skin from code, at build time:
//   skin_painter <soft|glow|flat> <colors.txt> <output folder>
// writes the twenty vorn_*.png files of the skin into the output folder.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "pictures.h"
#include "theme.h"
#include "ui/skin_files.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: skin_painter <soft|glow|flat> <colors.txt> <folder>\n");
        return 2;
    }
    // Fonts need a GUI application; no display is wanted for painting.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    const std::optional<ostrel::SkinColourFile> colours = ostrel::ReadColourFile(argv[2]);
    if (!colours) {
        std::fprintf(stderr, "skin_painter: cannot read %s\n", argv[2]);
        return 1;
    }
    const std::optional<skins::Theme> theme =
        skins::MakeTheme(QString::fromUtf8(argv[1]), *colours);
    if (!theme) {
        std::fprintf(stderr, "skin_painter: unknown finish %s\n", argv[1]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[3]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "skin_painter: cannot create %s\n", argv[3]);
        return 1;
    }
    for (const ostrel::SkinPictureFile& file : ostrel::kSkinPictures) {
        const QImage picture = skins::PaintPicture(file, *theme);
        const QString path = folder.filePath(QString::fromLatin1(file.fileName));
        if (picture.isNull() || !picture.save(path, "PNG")) {
            std::fprintf(stderr, "skin_painter: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
