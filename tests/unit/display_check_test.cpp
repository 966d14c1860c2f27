// Whether the program may try to open a window.
#include "platform/display_check.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>

#include "support/temp_dir.h"

namespace ostrel {
namespace {

using Environment = std::map<std::string, std::string>;

bool MayTry(const Environment& environment) {
    return !NoDisplayReason([&](const char* name) -> const char* {
                const auto found = environment.find(name);
                return found == environment.end() ? nullptr : found->second.c_str();
            }).has_value();
}

TEST(DisplayCheckTest, AWindowIsTriedOnlyWhereAPlatformCanOpenOne) {
    test::TempDir runtime;
    // A Wayland compositor's default socket.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = runtime.File("wayland-0");
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    test::TempDir empty;

    struct Case {
        const char* what;
        Environment environment;
        bool mayTry;
    };
    const Case cases[] = {
        {"nothing at all", {}, false},
        {"empty variables", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
        {"X11", {{"DISPLAY", ":0"}}, true},
        {"Wayland", {{"WAYLAND_DISPLAY", "wayland-1"}}, true},
        {"Wayland's default socket", {{"XDG_RUNTIME_DIR", runtime.path()}}, true},
        {"a runtime folder without a socket", {{"XDG_RUNTIME_DIR", empty.path()}}, false},
        {"X11 asked for, only Wayland there",
         {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-1"}},
         false},
        {"Wayland asked for, then X11",
         {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":1"}},
         true},
        {"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {"vnc with options", {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, true},
        {"only separators", {{"QT_QPA_PLATFORM", ";;"}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MayTry(c.environment), c.mayTry) << c.what;
    }
    close(fd);

    const std::optional<std::string> reason = NoDisplayReason([](const char*) { return nullptr; });
    ASSERT_TRUE(reason);
    EXPECT_NE(reason->find("graphical desktop (X11 or Wayland)"), std::string::npos);
    EXPECT_EQ(reason->find('\n'), std::string::npos) << "one line";
}

}  // namespace
}  // namespace ostrel
