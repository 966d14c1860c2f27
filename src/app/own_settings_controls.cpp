#include "app/own_settings_controls.h"

#include <QCheckBox>

namespace ostrel {

void ApplyOwnSettings(const OwnSettings& settings, MainFormControls& controls) {
    controls.compression.verify->setChecked(settings.verifyCompression);
}

OwnSettings CaptureOwnSettings(const MainFormControls& controls) {
    OwnSettings settings;
    settings.verifyCompression = controls.compression.verify->isChecked();
    return settings;
}

}  // namespace ostrel
