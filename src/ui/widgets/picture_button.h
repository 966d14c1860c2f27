// A button made of a panel, a picture and a caption: all three answer a
// click and are enabled and disabled together (the panel is their parent).
#pragma once

#include <QFrame>
#include <QPixmap>

class QLabel;

namespace ostrel {

class PictureButton : public QFrame {
    Q_OBJECT

  public:
    // The panel is named baseName + "_Panel", its parts baseName + "_Image"
    // and baseName + "_Caption".
    PictureButton(const QString& baseName, QSize pictureSize, QWidget* parent);
    PictureButton(const QString& panelName, const QString& imageName, const QString& captionName,
                  QSize pictureSize, QWidget* parent);

    void SetPicture(const QPixmap& picture);
    void SetCaption(const QString& caption);
    QString Caption() const;
    // A click from code (a hot key): as the mouse's, only while enabled.
    void Click();
    QLabel* Image() const { return image_; }
    QLabel* CaptionLabel() const { return caption_; }

  signals:
    void clicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Press(bool down);
    bool HandleMouse(QWidget* target, QEvent* event);

    QLabel* image_;
    QLabel* caption_;
    bool pressed_ = false;
};

}  // namespace ostrel
