// The hidden window that holds the current skin: eight colours with their
// swatches and the named pictures the other windows paint with.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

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
    // A picture by its holder's name ("PNGCompresser", "Image1", ...); a
    // null pixmap for an unknown name.
    QPixmap Picture(const QString& holder) const;
    void SetPicture(const QString& holder, const QPixmap& picture);

  private:
    void AddPicture(const QString& holder, const QString& fileName, QSize size);
};

// The pictures built into the program, used until a skin replaces them, at
// their holder's size.
QPixmap BuiltInPicture(const QString& holder);
QPixmap BuiltInPicture(const QString& holder, QSize size);

}  // namespace ostrel
