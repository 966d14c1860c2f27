// Whether a window can be opened at all, decided before Qt is started: Qt
// aborts the program (with a core dump) when it finds no display.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ostrel {

// Reads an environment variable; null when unset.
using EnvironmentLookup = std::function<const char*(const char*)>;

// One line saying that Ostrel needs a graphical desktop, when no platform Qt
// would try has what it needs: X11 a DISPLAY, Wayland a WAYLAND_DISPLAY (or
// the default socket in XDG_RUNTIME_DIR). A platform asked for by
// QT_QPA_PLATFORM that needs neither (offscreen, vnc, ...) always may try.
// Nothing when a window may be tried.
std::optional<std::string> NoDisplayReason(const EnvironmentLookup& lookup);
std::optional<std::string> NoDisplayReason();

}  // namespace ostrel
