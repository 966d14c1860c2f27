#include "platform/display_check.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace ostrel {

namespace {

bool Set(const EnvironmentLookup& lookup, const char* name) {
    const char* value = lookup(name);
    return value != nullptr && *value != '\0';
}

bool WaylandReachable(const EnvironmentLookup& lookup) {
    if (Set(lookup, "WAYLAND_DISPLAY")) {
        return true;
    }
    // Wayland clients fall back to this socket.
    const char* runtime = lookup("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime != '/') {
        return false;
    }
    struct stat info {};
    const std::string socket = std::string(runtime) + "/wayland-0";
    return stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// The platforms Qt would try: those named (before any ":options"), or X11
// and Wayland when none is.
std::vector<std::string> Platforms(const EnvironmentLookup& lookup) {
    std::vector<std::string> names;
    const char* asked = lookup("QT_QPA_PLATFORM");
    std::string_view rest = asked != nullptr ? asked : "";
    while (!rest.empty()) {
        const size_t end = rest.find(';');
        std::string_view entry = rest.substr(0, end);
        entry = entry.substr(0, entry.find(':'));
        if (!entry.empty()) {
            names.emplace_back(entry);
        }
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    if (names.empty()) {
        names = {"xcb", "wayland"};
    }
    return names;
}

}  // namespace

std::optional<std::string> NoDisplayReason(const EnvironmentLookup& lookup) {
    for (const std::string& platform : Platforms(lookup)) {
        if (platform.starts_with("xcb")) {
            if (Set(lookup, "DISPLAY")) {
                return std::nullopt;
            }
        } else if (platform.starts_with("wayland")) {
            if (WaylandReachable(lookup)) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    return std::string(
        "Ostrel needs a graphical desktop (X11 or Wayland), and none was found: "
        "neither DISPLAY nor WAYLAND_DISPLAY is set.");
}

std::optional<std::string> NoDisplayReason() {
    return NoDisplayReason([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace ostrel
