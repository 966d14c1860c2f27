#include "platform/program_paths.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

#include "common/file_lookup.h"
#include "platform/install_layout.h"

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

}  // namespace

std::string ProgramFolder() {
    std::lock_guard lock(FolderMutex());
    if (!OverriddenFolder().empty()) {
        return OverriddenFolder();
    }
    return tools::ExecutableFolder();
}

void SetProgramFolderForTesting(std::string folder) {
    std::lock_guard lock(FolderMutex());
    OverriddenFolder() = std::move(folder);
}

std::string ShareFolder() {
    const std::filesystem::path program(ProgramFolder());
    const std::filesystem::path installed = (program / kShareFromProgram).lexically_normal();
    std::error_code error;
    if (std::filesystem::is_directory(installed, error)) {
        return installed.string();
    }
    return (program.parent_path() / "share" / "ostrel").lexically_normal().string();
}

bool IsInstalledProgram() {
    return access((ShareFolder() + "/" + kInstalledMarker).c_str(), F_OK) == 0;
}

std::string DataFolder() {
    const std::string program = ProgramFolder();
    if (access(program.c_str(), W_OK) == 0 && !IsInstalledProgram()) {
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
    return tools::FindIgnoringCase(folder, name);
}

std::string ToolFolder() {
    return ProgramFolder() + "/third party";
}

}  // namespace ostrel
