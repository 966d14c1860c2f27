// Whether a window can be opened at all, decided before Qt is started: Qt
// aborts the program (with a core dump) when the display it picks does not
// answer or its platform plugin is missing.
//
//   const DisplayDecision decision = DecideDisplay();
//   if (decision.reason) { print *decision.reason; exit 1; }
//   if (!decision.platform.empty()) setenv("QT_QPA_PLATFORM", decision.platform, 1);
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ostrel {

// Reads an environment variable; null when unset.
using EnvironmentLookup = std::function<const char*(const char*)>;

// What the decision asks of the outside world; each is tried only when needed.
struct DisplayProbes {
    // An X server answers on this DISPLAY value (and lets us in).
    std::function<bool(const std::string& display)> xAnswers;
    // Something accepts a connection on this Unix socket path.
    std::function<bool(const std::string& socketPath)> socketAnswers;
    // Qt's Wayland platform plugin is installed.
    std::function<bool()> waylandPluginInstalled;
};

// The probes that ask the real X server, socket and Qt installation.
DisplayProbes SystemDisplayProbes();

struct DisplayDecision {
    // One line saying why no window can be opened; empty when one can.
    std::optional<std::string> reason;
    // The platform Qt must be told to use (QT_QPA_PLATFORM), when its own
    // choice would fail: "wayland" where only Wayland answers.
    std::string platform;
};

// The platforms named by QT_QPA_PLATFORM are taken in their order (one that
// needs no display, such as offscreen or vnc, may always try); without it X11
// comes first (DISPLAY), then Wayland (WAYLAND_DISPLAY, a name in
// XDG_RUNTIME_DIR or a path, else XDG_RUNTIME_DIR's "wayland-0").
DisplayDecision DecideDisplay(const EnvironmentLookup& lookup, const DisplayProbes& probes);
DisplayDecision DecideDisplay();

}  // namespace ostrel
