// Finding files the way the program and the relay both do: beside the
// running executable, ignoring letter case (a tool may be named "Skelda" in
// one place and "skelda" in another).
#pragma once

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <memory>
#include <string>
#include <string_view>

#include "common/path_parts.h"

namespace ostrel::tools {

// The folder of the running executable, without a trailing slash.
inline std::string ExecutableFolder() {
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) {
        return ".";
    }
    return FolderOf(std::string_view(buffer, static_cast<size_t>(n)));
}

// folder + "/" + the entry called `name`, or one that differs from it only in
// letter case; folder + "/" + name when there is neither.
inline std::string FindIgnoringCase(std::string_view folder, std::string_view name) {
    const std::string dir(folder);
    const std::string wanted(name);
    const std::string exact = dir + "/" + wanted;
    struct stat info {};
    if (lstat(exact.c_str(), &info) == 0) {
        return exact;
    }
    std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(dir.c_str()), closedir);
    if (listing) {
        while (const dirent* entry = readdir(listing.get())) {
            if (strcasecmp(wanted.c_str(), entry->d_name) == 0) {
                return dir + "/" + entry->d_name;
            }
        }
    }
    return exact;
}

}  // namespace ostrel::tools
