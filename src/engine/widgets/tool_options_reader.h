// The Options page's compressor settings as a command line takes them.
#pragma once

#include "engine/command_line.h"

class QWidget;

namespace ostrel {

// Reads every option control of the main window at this moment, whether or
// not the Options page shows it enabled; a control that is missing keeps the
// default of a fresh start.
ToolOptions ReadToolOptions(const QWidget& mainForm);

// Whether the check box `name` of the main window is ticked (false if absent).
bool IsTicked(const QWidget& mainForm, const char* name);

}  // namespace ostrel
