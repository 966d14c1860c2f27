// The hidden window that holds the current skin: eight colours with their
// swatches and the named pictures the other windows paint with.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "ui/widgets/skin_palette.h"

class QLabel;

namespace ostrel {

// One colour of the skin, findable by name ("ColorDialog1" .. "ColorDialog8").
class SkinColour : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY changed)

  public:
    SkinColour(const QString& name, QColor colour, QObject* parent);
    QColor Color() const { return colour_; }
    void SetColor(QColor colour);

  signals:
    void changed(QColor colour);

  private:
    QColor colour_;
};

class TF_Skin : public QWidget {
    Q_OBJECT

  public:
    explicit TF_Skin(QWidget* parent = nullptr);

    // Colour 1..8; an invalid colour outside that range.
    QColor Colour(int index) const;
    SkinColour* ColourSlot(int index) const;
    void SetColour(int index, QColor colour);
    // A colour as the skin files write it (0x00BBGGRR or a system colour).
    void SetFileColour(int index, std::uint32_t colour);
    SkinColours Colours() const;
    // A picture by its holder's name ("PNGCompresser", "Image1", ...); a
    // null pixmap for an unknown name.
    QPixmap Picture(const QString& holder) const;
    void SetPicture(const QString& holder, const QPixmap& picture);

  private:
    void AddPicture(const QString& holder, const QString& fileName, QSize size);
    QLabel* PictureHolder(const QString& holder) const;

    std::array<SkinColour*, 8> colours_{};
    std::vector<QLabel*> pictures_;
};

// The pictures built into the program, used until a skin replaces them, at
// their holder's size.
QPixmap BuiltInPicture(const QString& holder);
QPixmap BuiltInPicture(const QString& holder, QSize size);

}  // namespace ostrel
