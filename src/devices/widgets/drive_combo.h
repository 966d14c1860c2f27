// The PSP drive drop-down: opening it shows the drive chooser (a table of
// the mounted volumes) instead of a plain list.
#pragma once

#include <QComboBox>

namespace ostrel {

class DriveCombo : public QComboBox {
    Q_OBJECT

  public:
    explicit DriveCombo(QWidget* parent = nullptr);

    // Clicks, Alt+Down and F4 ask for the chooser.
    void showPopup() override;

  signals:
    void chooserWanted();
};

}  // namespace ostrel
