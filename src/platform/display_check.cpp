#include "platform/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QFileInfo>
#include <QLibraryInfo>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/unique_fd.h"

namespace ostrel {

namespace {

constexpr std::string_view kNeedsDesktop = "Ostrel needs a graphical desktop (X11 or Wayland)";

std::string Value(const EnvironmentLookup& lookup, const char* name) {
    const char* value = lookup(name);
    return value != nullptr ? value : "";
}

// The socket a Wayland client connects to; empty when it cannot be named.
std::string WaylandSocket(const EnvironmentLookup& lookup) {
    std::string name = Value(lookup, "WAYLAND_DISPLAY");
    if (name.starts_with('/')) {
        return name;
    }
    if (name.empty()) {
        name = "wayland-0";
    }
    const std::string runtime = Value(lookup, "XDG_RUNTIME_DIR");
    return runtime.starts_with('/') ? runtime + "/" + name : std::string();
}

// The platforms Qt would try: those named (before any ":options").
std::vector<std::string> AskedPlatforms(const EnvironmentLookup& lookup) {
    std::vector<std::string> names;
    const std::string asked = Value(lookup, "QT_QPA_PLATFORM");
    std::string_view rest = asked;
    while (!rest.empty()) {
        const size_t end = rest.find(';');
        std::string_view entry = rest.substr(0, end);
        entry = entry.substr(0, entry.find(':'));
        if (!entry.empty()) {
            names.emplace_back(entry);
        }
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return names;
}

// Why this platform cannot open a window; nothing when it can.
std::optional<std::string> Refusal(const std::string& platform, const EnvironmentLookup& lookup,
                                   const DisplayProbes& probes) {
    if (platform.starts_with("xcb")) {
        const std::string display = Value(lookup, "DISPLAY");
        if (display.empty()) {
            return "DISPLAY is not set";
        }
        if (!probes.xAnswers(display)) {
            return "the X display \"" + display + "\" does not answer";
        }
        return std::nullopt;
    }
    if (platform.starts_with("wayland")) {
        const std::string socket = WaylandSocket(lookup);
        const std::string name = Value(lookup, "WAYLAND_DISPLAY");
        if (name.empty() && (socket.empty() || !probes.socketAnswers(socket))) {
            return "WAYLAND_DISPLAY is not set";
        }
        if (socket.empty() || !probes.socketAnswers(socket)) {
            return "the Wayland display \"" + name + "\" does not answer";
        }
        if (!probes.waylandPluginInstalled()) {
            return "the Wayland display answers but Qt's Wayland platform plugin is not installed "
                   "(Debian package qt6-wayland)";
        }
        return std::nullopt;
    }
    return std::nullopt;
}

bool UnixSocketAnswers(const std::string& path) {
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    const UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.get() < 0) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool XServerAnswers(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool WaylandPluginInstalled() {
    const QString folder = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/";
    return QFileInfo::exists(folder + "libqwayland-generic.so") ||
           QFileInfo::exists(folder + "libqwayland-egl.so");
}

}  // namespace

DisplayProbes SystemDisplayProbes() {
    return {XServerAnswers, UnixSocketAnswers, WaylandPluginInstalled};
}

DisplayDecision DecideDisplay(const EnvironmentLookup& lookup, const DisplayProbes& probes) {
    const std::vector<std::string> asked = AskedPlatforms(lookup);
    const bool chosenByUs = asked.empty();
    const std::vector<std::string> platforms =
        chosenByUs ? std::vector<std::string>{"xcb", "wayland"} : asked;
    const std::string waylandSocket = WaylandSocket(lookup);
    const bool nothingClaimed = Value(lookup, "DISPLAY").empty() &&
                                Value(lookup, "WAYLAND_DISPLAY").empty() &&
                                (waylandSocket.empty() || !probes.socketAnswers(waylandSocket));
    if (chosenByUs && nothingClaimed) {
        return {std::string(kNeedsDesktop) +
                    ", and none was found: neither DISPLAY nor WAYLAND_DISPLAY is set.",
                {}};
    }
    std::string why;
    for (const std::string& platform : platforms) {
        const std::optional<std::string> refusal = Refusal(platform, lookup, probes);
        if (!refusal) {
            // Qt by itself would try X11 first and abort where it does not answer.
            return {std::nullopt, chosenByUs && platform == "wayland" ? platform : std::string()};
        }
        why += (why.empty() ? "" : "; ") + *refusal;
    }
    return {std::string(kNeedsDesktop) + ", and none answers: " + why + ".", {}};
}

DisplayDecision DecideDisplay() {
    return DecideDisplay([](const char* name) -> const char* { return std::getenv(name); },
                         SystemDisplayProbes());
}

}  // namespace ostrel
