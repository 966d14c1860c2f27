#include "devices/widgets/drive_combo.h"

namespace ostrel {

DriveCombo::DriveCombo(QWidget* parent) : QComboBox(parent) {}

void DriveCombo::showPopup() {
    emit chooserWanted();
}

}  // namespace ostrel
