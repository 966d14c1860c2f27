// Whether the program may try to open a window, and on which platform.
#include "platform/display_check.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "support/temp_dir.h"

namespace ostrel {
namespace {

using Environment = std::map<std::string, std::string>;

EnvironmentLookup LookupIn(const Environment& environment) {
    return [&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
}

TEST(DisplayCheckTest, AWindowIsTriedOnlyWhereAPlatformAnswers) {
    // What answers in every case: the X display ":0" and these two sockets;
    // the Wayland plugin is there unless a case says otherwise.
    const std::set<std::string> sockets = {"/run/user/7/wayland-0", "/run/user/7/wayland-1"};
    struct Case {
        const char* what;
        Environment environment;
        const char* platform;  // null: no window
        const char* reason = "";
        bool plugin = true;
    };
    const Case cases[] = {
        {"nothing at all", {}, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"empty variables", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, nullptr, "neither"},
        {"X11", {{"DISPLAY", ":0"}}, ""},
        {"an X display nobody serves",
         {{"DISPLAY", ":9"}},
         nullptr,
         "the X display \":9\" does not answer"},
        {"Wayland alone is chosen for Qt",
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/7"}},
         "wayland"},
        {"Wayland by its path", {{"WAYLAND_DISPLAY", "/run/user/7/wayland-1"}}, "wayland"},
        {"Wayland's default socket", {{"XDG_RUNTIME_DIR", "/run/user/7"}}, "wayland"},
        {"a Wayland display nobody serves",
         {{"WAYLAND_DISPLAY", "wayland-5"}, {"XDG_RUNTIME_DIR", "/run/user/7"}},
         nullptr,
         "the Wayland display \"wayland-5\" does not answer"},
        {"Wayland without Qt's plugin",
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/7"}},
         nullptr,
         "qt6-wayland",
         false},
        {"X11 that does not answer, Wayland that does",
         {{"DISPLAY", ":9"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/7"}},
         "wayland"},
        {"both, X11 first", {{"DISPLAY", ":0"}, {"XDG_RUNTIME_DIR", "/run/user/7"}}, ""},
        {"a runtime folder without a socket",
         {{"XDG_RUNTIME_DIR", "/run/user/8"}},
         nullptr,
         "neither"},
        {"X11 asked for, only Wayland there",
         {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "/run/user/7/wayland-1"}},
         nullptr,
         "DISPLAY is not set"},
        {"Wayland asked for, then X11",
         {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}},
         ""},
        {"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, ""},
        {"vnc with options", {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, ""},
        {"only separators", {{"QT_QPA_PLATFORM", ";;"}}, nullptr, "neither"},
    };
    for (const Case& c : cases) {
        const DisplayProbes probes{
            [](const std::string& display) { return display == ":0"; },
            [&sockets](const std::string& path) { return sockets.contains(path); },
            [&c] { return c.plugin; }};
        const DisplayDecision decision = DecideDisplay(LookupIn(c.environment), probes);
        if (c.platform != nullptr) {
            EXPECT_FALSE(decision.reason) << c.what << ": " << *decision.reason;
            EXPECT_EQ(decision.platform, c.platform) << c.what;
        } else {
            ASSERT_TRUE(decision.reason) << c.what;
            EXPECT_NE(decision.reason->find(c.reason), std::string::npos)
                << c.what << ": " << *decision.reason;
            EXPECT_NE(decision.reason->find("graphical desktop (X11 or Wayland)"),
                      std::string::npos);
            EXPECT_EQ(decision.reason->find('\n'), std::string::npos) << "one line";
        }
    }
}

TEST(DisplayCheckTest, TheSystemProbeFindsAListeningSocketOnly) {
    const test::TempDir runtime;
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = runtime.File("wayland-0");
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const DisplayProbes probes = SystemDisplayProbes();
    EXPECT_FALSE(probes.socketAnswers(path)) << "bound, not listening";
    ASSERT_EQ(listen(fd, 1), 0);
    EXPECT_TRUE(probes.socketAnswers(path));
    EXPECT_FALSE(probes.socketAnswers(runtime.File("wayland-1")));
    close(fd);
    EXPECT_FALSE(probes.xAnswers(":" + std::to_string(60000 + getpid() % 1000)));
}

}  // namespace
}  // namespace ostrel
