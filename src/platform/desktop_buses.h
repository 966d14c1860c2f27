// The two buses the program talks to the desktop on: the session bus
// (notifications, the launcher entry, the screen saver) and the system bus
// (logind). Tests put buses of their own in place; where a bus is missing
// its connection is simply not connected, and nothing is asked of it.
#pragma once

#include <QDBusConnection>
#include <optional>

namespace ostrel {

struct DesktopBuses {
    QDBusConnection session;
    QDBusConnection system;
};

// The user's session and system buses, or those set for a test.
DesktopBuses CurrentDesktopBuses();

// Buses of a test's own in place of the real ones; std::nullopt restores them.
void SetDesktopBusesForTesting(std::optional<DesktopBuses> buses);

}  // namespace ostrel
