#include "volumes.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace ostrel::systeminfo {

namespace {

constexpr std::array<std::string_view, 26> kKernelFileSystems = {
    "autofs",      "binfmt_misc", "bpf",      "cgroup",   "cgroup2",    "configfs",
    "debugfs",     "devpts",      "devtmpfs", "efivarfs", "fusectl",    "hugetlbfs",
    "mqueue",      "nsfs",        "proc",     "pstore",   "rpc_pipefs", "securityfs",
    "selinuxfs",   "sysfs",       "tracefs",  "ramfs",    "squashfs",   "fuse.gvfsd-fuse",
    "fuse.portal", "fuse.lxcfs"};

bool UnderRuntimeFolder(std::string_view path) {
    for (std::string_view folder : {"/dev", "/run", "/sys", "/proc"}) {
        if (path == folder || (path.starts_with(folder) && path.size() > folder.size() &&
                               path[folder.size()] == '/')) {
            return true;
        }
    }
    return false;
}

bool Shown(const MountedVolume& volume) {
    if (std::find(kKernelFileSystems.begin(), kKernelFileSystems.end(), volume.fileSystem) !=
        kKernelFileSystems.end()) {
        return false;
    }
    return !(volume.fileSystem == "tmpfs" && UnderRuntimeFolder(volume.mountPoint));
}

// mountinfo writes space, tab, newline and backslash as octal escapes. Control
// characters stay escaped so that every volume keeps to one report line.
std::string Unescape(std::string_view field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && field.size() - i >= 4) {
            const auto octal = field.substr(i + 1, 3);
            if (std::all_of(octal.begin(), octal.end(),
                            [](char c) { return c >= '0' && c <= '7'; })) {
                const int value = (octal[0] - '0') * 64 + (octal[1] - '0') * 8 + (octal[2] - '0');
                if (value >= 0x20 && value < 0x100) {
                    text += static_cast<char>(value);
                    i += 3;
                    continue;
                }
            }
        }
        text += field[i];
    }
    return text;
}

}  // namespace

std::vector<MountedVolume> ParseMountInfo(std::string_view mountinfo) {
    std::vector<MountedVolume> volumes;
    std::istringstream lines{std::string(mountinfo)};
    std::string line;
    while (std::getline(lines, line)) {
        // id parent major:minor root mount-point options [optional...] - type source super-options
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string word; words >> word;) {
            fields.push_back(word);
        }
        const auto dash = std::find(fields.begin(), fields.end(), "-");
        if (fields.size() < 5 || dash == fields.end() || fields.end() - dash < 3) {
            continue;
        }
        MountedVolume volume{Unescape(fields[4]), Unescape(*(dash + 1)), Unescape(*(dash + 2))};
        if (!Shown(volume)) {
            continue;
        }
        const auto same = std::find_if(volumes.begin(), volumes.end(), [&](const MountedVolume& v) {
            return v.mountPoint == volume.mountPoint;
        });
        if (same != volumes.end()) {
            *same = std::move(volume);
        } else {
            volumes.push_back(std::move(volume));
        }
    }
    return volumes;
}

}  // namespace ostrel::systeminfo
