#include "ui/widgets/skin_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <array>

#include "ui/skin_files.h"

namespace ostrel {

namespace {

struct ColourRow {
    const char* swatch;
    QColor start;
};

QColor ButtonFace() {
    return QApplication::palette().color(QPalette::Button);
}

QPixmap Greyed(const QPixmap& picture) {
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
    return QPixmap::fromImage(image);
}

// A rounded tile with a standard icon in its upper part; the button's own
// caption is written under the icon by the picture button.
QPixmap Tile(QSize size, QStyle::StandardPixmap icon, QColor tint) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, tint.lighter(160));
    gradient.setColorAt(1, tint);
    painter.setBrush(gradient);
    painter.setPen(tint.darker(140));
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 8, 8);
    const int side = std::min(size.width() - 12, size.height() - 26);
    const QPixmap glyph = QApplication::style()->standardIcon(icon).pixmap(side, side);
    painter.drawPixmap((size.width() - side) / 2, 5, glyph);
    return picture;
}

QPixmap Plain(QSize size, QColor top, QColor bottom) {
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

}  // namespace

SkinColour::SkinColour(const QString& name, QColor colour, QObject* parent)
    : QObject(parent), colour_(colour) {
    setObjectName(name);
}

void SkinColour::SetColor(QColor colour) {
    if (colour != colour_) {
        colour_ = colour;
        emit changed(colour);
    }
}

QPixmap BuiltInPicture(const QString& holder, QSize size) {
    const QColor blue(0x4A, 0x7F, 0xC1);
    const QColor green(0x4C, 0xA0, 0x5A);
    const QColor red(0xC0, 0x4A, 0x3F);
    const QColor amber(0xD8, 0x9B, 0x2B);
    QStyle* style = QApplication::style();
    auto icon = [&](QStyle::StandardPixmap which) {
        return style->standardIcon(which).pixmap(size);
    };
    if (holder == "PNGChargerF")
        return icon(QStyle::SP_DialogOpenButton);
    if (holder == "PNGSauverF")
        return icon(QStyle::SP_DialogSaveButton);
    if (holder == "PNGChargerD")
        return icon(QStyle::SP_DirOpenIcon);
    if (holder == "PNGCPU")
        return icon(QStyle::SP_ComputerIcon);
    if (holder == "PNGCompresser")
        return Tile(size, QStyle::SP_ArrowDown, blue);
    if (holder == "PNGDecompresser")
        return Tile(size, QStyle::SP_ArrowUp, green);
    if (holder == "PNGBatcher")
        return Tile(size, QStyle::SP_FileDialogListView, amber);
    if (holder == "PNGCompG")
        return Greyed(Tile(size, QStyle::SP_ArrowDown, blue));
    if (holder == "PNGDecompG")
        return Greyed(Tile(size, QStyle::SP_ArrowUp, green));
    if (holder == "PNGBatchG")
        return Greyed(Tile(size, QStyle::SP_FileDialogListView, amber));
    if (holder == "PNGStop")
        return Tile(size, QStyle::SP_MediaStop, red);
    if (holder == "PNGStopG")
        return Greyed(Tile(size, QStyle::SP_MediaStop, red));
    if (holder == "PNGPause")
        return Tile(size, QStyle::SP_MediaPause, blue);
    if (holder == "PNGPauseG")
        return Greyed(Tile(size, QStyle::SP_MediaPause, blue));
    if (holder == "PNGPlay")
        return Tile(size, QStyle::SP_MediaPlay, green);
    if (holder == "PNGPlayG")
        return Greyed(Tile(size, QStyle::SP_MediaPlay, green));
    if (holder == "Image3")
        return Plain(size, blue.lighter(130), blue.darker(130));
    if (holder == "Image1" || holder == "Image2")
        return Plain(size, blue.darker(130), blue);
    if (holder == "Image19") {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        return picture;
    }
    return {};
}

QPixmap BuiltInPicture(const QString& holder) {
    const SkinPictureFile* row = FindSkinPicture(holder.toStdString());
    return row != nullptr ? BuiltInPicture(holder, QSize(row->width, row->height)) : QPixmap();
}

TF_Skin::TF_Skin(QWidget* parent) : QWidget(parent) {
    setObjectName("F_Skin");
    setWindowTitle("Skin");
    const std::array<ColourRow, 8> colours = {{
        {"Couleur App", ButtonFace()},
        {"Couleur Panel", ButtonFace()},
        {"Couleur Progression 0%", QColor(0xFF, 0xFF, 0x00)},
        {"Couleur Progression 100%", QColor(0xA6, 0xCA, 0xF0)},
        {"Couleur Bouton", ButtonFace()},
        {"Couleur EditBox", QColor(Qt::white)},
        {"Couleur Fonte", QColor(Qt::black)},
        {"Couleur Fonte Mails", QColor(Qt::blue)},
    }};
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 8; ++i) {
        const QString n = QString::number(i + 1);
        auto* slot = new SkinColour("ColorDialog" + n, colours[static_cast<size_t>(i)].start, this);
        colours_[static_cast<size_t>(i)] = slot;
        auto* swatch = new QLabel(QString::fromUtf8(colours[static_cast<size_t>(i)].swatch), this);
        swatch->setObjectName("Panel" + n);
        swatch->setTextFormat(Qt::PlainText);
        swatch->setAutoFillBackground(true);
        auto paint = [swatch](QColor colour) {
            QPalette palette = swatch->palette();
            palette.setColor(QPalette::Window, colour);
            swatch->setPalette(palette);
        };
        paint(slot->Color());
        connect(slot, &SkinColour::changed, swatch, paint);
        grid->addWidget(swatch, i, 0);
    }
    int row = 0;
    for (const SkinPictureFile& picture : kSkinPictures) {
        AddPicture(picture.holder, picture.fileName, QSize(picture.width, picture.height));
        grid->addWidget(pictures_.back(), row % 10, 1 + row / 10);
        ++row;
    }
}

void TF_Skin::AddPicture(const QString& holder, const QString& fileName, QSize size) {
    auto* label = new QLabel(this);
    label->setObjectName(holder);
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(fileName);
    label->setPixmap(BuiltInPicture(holder, size));
    pictures_.push_back(label);
}

QLabel* TF_Skin::PictureHolder(const QString& holder) const {
    for (QLabel* label : pictures_) {
        if (label->objectName() == holder) {
            return label;
        }
    }
    return nullptr;
}

QColor TF_Skin::Colour(int index) const {
    const SkinColour* slot = ColourSlot(index);
    return slot != nullptr ? slot->Color() : QColor();
}

SkinColour* TF_Skin::ColourSlot(int index) const {
    return index >= 1 && index <= 8 ? colours_[static_cast<size_t>(index - 1)] : nullptr;
}

void TF_Skin::SetColour(int index, QColor colour) {
    if (SkinColour* slot = ColourSlot(index)) {
        slot->SetColor(colour);
    }
}

void TF_Skin::SetFileColour(int index, std::uint32_t colour) {
    SetColour(index, FromSkinColour(colour));
}

SkinColours TF_Skin::Colours() const {
    return {Colour(1), Colour(2), Colour(3), Colour(4), Colour(5), Colour(6), Colour(7), Colour(8)};
}

QPixmap TF_Skin::Picture(const QString& holder) const {
    const QLabel* label = PictureHolder(holder);
    return label != nullptr ? label->pixmap() : QPixmap();
}

void TF_Skin::SetPicture(const QString& holder, const QPixmap& picture) {
    if (QLabel* label = PictureHolder(holder)) {
        label->setPixmap(picture);
    }
}

}  // namespace ostrel
