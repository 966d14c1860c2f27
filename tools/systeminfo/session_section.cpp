// Uptime, boot time, time zone, locale and desktop session.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "report.h"
#include "size_text.h"
#include "text_files.h"

namespace ostrel::systeminfo {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string FirstEnvironment(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (std::string value = Environment(name); !value.empty()) {
            return value;
        }
    }
    return {};
}

std::string LocalTimeText(std::time_t when) {
    std::tm local{};
    char text[64];
    if (::localtime_r(&when, &local) == nullptr ||
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0) {
        return "unknown";
    }
    return text;
}

// The zone's name: TZ when set, else the system's configured zone.
std::string ZoneName() {
    std::string zone = Environment("TZ");
    if (!zone.empty()) {
        return zone.front() == ':' ? zone.substr(1) : zone;
    }
    zone = Trim(ReadTextFile("/etc/timezone").value_or(""));
    if (!zone.empty()) {
        return zone;
    }
    std::error_code ignored;
    const std::string target = std::filesystem::read_symlink("/etc/localtime", ignored).string();
    if (const auto at = target.find("zoneinfo/"); at != std::string::npos) {
        return target.substr(at + 9);
    }
    return {};
}

std::string ZoneText() {
    ::tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    const long offset = local.tm_gmtoff;
    char offsetText[32];
    std::snprintf(offsetText, sizeof offsetText, "UTC%c%02ld:%02ld", offset < 0 ? '-' : '+',
                  std::labs(offset) / 3600, std::labs(offset) / 60 % 60);
    const std::string abbreviation = local.tm_zone != nullptr ? local.tm_zone : "";
    const std::string name = ZoneName();
    return (name.empty() ? abbreviation : name) + " (" + abbreviation + ", " + offsetText + ")";
}

}  // namespace

void AddTime(ReportLines& lines) {
    const std::string uptime = ReadTextFile("/proc/uptime").value_or("");
    const double seconds = std::strtod(uptime.c_str(), nullptr);
    lines.emplace_back(
        "Uptime", uptime.empty() ? "unknown" : DurationText(static_cast<std::uint64_t>(seconds)));
    const auto stat = ReadTextFile("/proc/stat").value_or("");
    const auto at = stat.find("\nbtime ");
    lines.emplace_back("Boot Time", at == std::string::npos
                                        ? "unknown"
                                        : LocalTimeText(static_cast<std::time_t>(
                                              std::strtoll(stat.c_str() + at + 7, nullptr, 10))));
    lines.emplace_back("Time Zone", ZoneText());
}

void AddSession(ReportLines& lines) {
    const std::string locale = FirstEnvironment({"LC_ALL", "LC_MESSAGES", "LANG"});
    lines.emplace_back("Locale", locale.empty() ? "C" : locale);

    const std::string desktop =
        FirstEnvironment({"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION"});
    std::string display = Environment("XDG_SESSION_TYPE");
    if (display.empty()) {
        display = !Environment("WAYLAND_DISPLAY").empty() ? "wayland"
                  : !Environment("DISPLAY").empty()       ? "x11"
                                                          : "";
    }
    std::string session = desktop.empty() ? "none" : desktop;
    if (!display.empty()) {
        session += " (" + display + ")";
    }
    lines.emplace_back("Desktop Session", session);
}

}  // namespace ostrel::systeminfo
