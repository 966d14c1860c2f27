// What the application says about itself to Qt, for the program and for the
// tests that start its windows the same way.
#pragma once

namespace ostrel {

// The application's name. No display name is set: Qt would append it to
// every window title that does not end with it, and the main window's
// caption " Ostrel " would read " Ostrel  — Ostrel".
void SetUpApplication();

}  // namespace ostrel
