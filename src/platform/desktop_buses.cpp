#include "platform/desktop_buses.h"

#include <mutex>

namespace ostrel {

namespace {

std::mutex& OverrideMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<DesktopBuses>& Override() {
    static std::optional<DesktopBuses> buses;
    return buses;
}

}  // namespace

DesktopBuses CurrentDesktopBuses() {
    {
        std::lock_guard lock(OverrideMutex());
        if (Override()) {
            return *Override();
        }
    }
    return {QDBusConnection::sessionBus(), QDBusConnection::systemBus()};
}

void SetDesktopBusesForTesting(std::optional<DesktopBuses> buses) {
    std::lock_guard lock(OverrideMutex());
    Override() = std::move(buses);
}

}  // namespace ostrel
