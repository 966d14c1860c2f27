// The program from its application object on: one program per data folder,
// the windows, the command line's file and the run loop.
#pragma once

#include <functional>

#include "app/reminder.h"

namespace ostrel {

// Runs the program in the QApplication that exists; returns its exit code.
// `started` is called once the windows stand and the run loop is next.
int RunProgram(const ReminderSources& reminder, const std::function<void()>& started = {});

}  // namespace ostrel
