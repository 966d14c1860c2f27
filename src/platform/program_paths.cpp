#include "platform/program_paths.h"

#include <dirent.h>
#include <strings.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

namespace ostrel {

namespace {

std::mutex& FolderMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& OverriddenFolder() {
    static std::string folder;
    return folder;
}

std::string ExecutableFolder() {
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) {
        return ".";
    }
    std::string path(buffer, static_cast<size_t>(n));
    const auto slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string ProgramFolder() {
    std::lock_guard lock(FolderMutex());
    if (!OverriddenFolder().empty()) {
        return OverriddenFolder();
    }
    return ExecutableFolder();
}

void SetProgramFolderForTesting(std::string folder) {
    std::lock_guard lock(FolderMutex());
    OverriddenFolder() = std::move(folder);
}

std::string DataFolder() {
    const std::string program = ProgramFolder();
    if (access(program.c_str(), W_OK) == 0) {
        return program;
    }
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        base = std::string(home) + "/.config";
    } else {
        base = "/tmp";
    }
    std::string folder = base + "/ostrel";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::string FindIgnoringCase(std::string_view folder, std::string_view name) {
    const std::string dir(folder);
    const std::string wanted(name);
    std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(dir.c_str()), closedir);
    if (listing) {
        // An exact match wins over one that differs in case.
        std::string found;
        while (dirent* entry = readdir(listing.get())) {
            if (wanted == entry->d_name) {
                return dir + "/" + wanted;
            }
            if (found.empty() && strcasecmp(wanted.c_str(), entry->d_name) == 0) {
                found = entry->d_name;
            }
        }
        if (!found.empty()) {
            return dir + "/" + found;
        }
    }
    return dir + "/" + wanted;
}

std::string ToolFolder() { return ProgramFolder() + "/third party"; }

}  // namespace ostrel
