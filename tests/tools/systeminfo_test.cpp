// systeminfo prints its report and ends.
#include <gtest/gtest.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <map>
#include <regex>
#include <sstream>

#include "support/tool_run.h"

namespace ostrel::test {
namespace {

const std::string kSystemInfo = OSTREL_TEST_TOOL_DIR "/systeminfo";

const std::vector<std::string> kNamedOnce = {
    "Host Name",
    "OS Name",
    "OS Version",
    "Kernel",
    "Kernel Build",
    "Architecture",
    "Processor",
    "Processor Count",
    "Total Physical Memory",
    "Available Physical Memory",
    "Swap Total",
    "Swap Free",
    "Uptime",
    "Boot Time",
    "Time Zone",
    "Locale",
    "Desktop Session",
};

struct Report {
    std::map<std::string, std::vector<std::string>> values;
    std::vector<std::string> badLines;
};

Report Parse(const std::string& output) {
    Report report;
    std::istringstream lines(output);
    const std::regex shape("([A-Z][A-Za-z ]*[a-z]): (\\S.*)");
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, shape)) {
            report.values[match[1]].push_back(match[2]);
        } else {
            report.badLines.push_back(line);
        }
    }
    return report;
}

ToolRun RunWith(std::vector<std::string> environment) {
    ToolRunOptions options;
    options.environment = std::move(environment);
    options.timeout = std::chrono::seconds(20);
    return RunTool(kSystemInfo, {}, options);
}

TEST(SystemInfoTool, PrintsEveryNameOnceAsNameColonValue) {
    const ToolRun run = RunWith({"TZ=UTC", "LC_ALL", "LC_MESSAGES", "LANG=fr_FR.UTF-8",
                                 "XDG_CURRENT_DESKTOP=KDE", "XDG_SESSION_TYPE=wayland"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_FALSE(run.output.empty());
    EXPECT_EQ(run.output.back(), '\n');
    const Report report = Parse(run.output);
    EXPECT_TRUE(report.badLines.empty()) << report.badLines.front();
    for (const std::string& name : kNamedOnce) {
        ASSERT_EQ(report.values.count(name), 1u) << name;
        EXPECT_EQ(report.values.at(name).size(), 1u) << name;
    }

    utsname names{};
    ASSERT_EQ(::uname(&names), 0);
    const auto value = [&](const std::string& name) { return report.values.at(name).front(); };
    EXPECT_EQ(value("Host Name"), names.nodename);
    EXPECT_EQ(value("Kernel"), std::string(names.sysname) + " " + names.release);
    EXPECT_EQ(value("Architecture"), names.machine);
    EXPECT_EQ(value("Processor Count"), std::to_string(::sysconf(_SC_NPROCESSORS_ONLN)));
    EXPECT_EQ(value("Locale"), "fr_FR.UTF-8");
    EXPECT_EQ(value("Time Zone"), "UTC (UTC, UTC+00:00)");
    EXPECT_EQ(value("Desktop Session"), "KDE (wayland)");
    const std::regex size("[0-9]+(\\.[0-9])? (B|KiB|MiB|GiB|TiB)");
    for (const char* name :
         {"Total Physical Memory", "Available Physical Memory", "Swap Total", "Swap Free"}) {
        EXPECT_TRUE(std::regex_match(value(name), size)) << name << ": " << value(name);
    }
    EXPECT_TRUE(std::regex_match(value("Boot Time"),
                                 std::regex("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d")));
    EXPECT_TRUE(
        std::regex_match(value("Uptime"), std::regex("(\\d+ days?, )?\\d\\d:\\d\\d:\\d\\d")));
}

TEST(SystemInfoTool, ListsTheRootVolumeWithItsSizes) {
    const ToolRun run = RunWith({});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Report report = Parse(run.output);
    ASSERT_EQ(report.values.count("Volume"), 1u) << run.output;
    const std::regex volume(
        "(/[^ ]*) \\([^,]+, .*\\): [0-9.]+ [KMGTPE]?i?B, [0-9.]+ [KMGTPE]?i?B free");
    bool root = false;
    for (const std::string& line : report.values.at("Volume")) {
        std::smatch match;
        EXPECT_TRUE(std::regex_match(line, match, volume)) << line;
        root = root || (match.size() > 1 && match[1] == "/");
        EXPECT_FALSE(line.starts_with("/proc") || line.starts_with("/sys ")) << line;
    }
    EXPECT_TRUE(root) << run.output;
}

TEST(SystemInfoTool, NamesWhatIsMissingFromTheEnvironment) {
    const ToolRun run = RunWith({"TZ=Europe/Paris", "LC_ALL", "LC_MESSAGES", "LANG",
                                 "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION",
                                 "XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "DISPLAY=:0"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Report report = Parse(run.output);
    EXPECT_EQ(report.values.at("Locale").front(), "C");
    EXPECT_EQ(report.values.at("Desktop Session").front(), "none (x11)");
    EXPECT_TRUE(report.values.at("Time Zone").front().starts_with("Europe/Paris (CE"))
        << report.values.at("Time Zone").front();
}

}  // namespace
}  // namespace ostrel::test
