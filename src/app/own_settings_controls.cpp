#include "app/own_settings_controls.h"

#include <QCheckBox>

namespace ostrel {

void ApplyOwnSettings(const OwnSettings& settings, MainFormControls& controls) {
    controls.compression.verify->setChecked(settings.verifyCompression);
    controls.options.notifyInBackground->setChecked(settings.notifyInBackground);
}

OwnSettings CaptureOwnSettings(const MainFormControls& controls) {
    OwnSettings settings;
    settings.verifyCompression = controls.compression.verify->isChecked();
    settings.notifyInBackground = controls.options.notifyInBackground->isChecked();
    return settings;
}

}  // namespace ostrel
