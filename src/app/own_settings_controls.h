// Our own settings (ostrel.ini) to and from the controls that show them.
#pragma once

#include "app/page_controls.h"
#include "settings/own_settings.h"

namespace ostrel {

void ApplyOwnSettings(const OwnSettings& settings, MainFormControls& controls);
OwnSettings CaptureOwnSettings(const MainFormControls& controls);

}  // namespace ostrel
