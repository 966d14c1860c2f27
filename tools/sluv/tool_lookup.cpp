#include "tool_lookup.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <memory>

namespace sluv {

namespace {

bool Exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// The entry of `folder` called `name`, or one that differs only in case.
std::string MatchIgnoringCase(const std::string& folder, const std::string& name) {
    const std::string exact = folder + "/" + name;
    if (Exists(exact)) {
        return exact;
    }
    std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (listing) {
        while (const dirent* entry = readdir(listing.get())) {
            if (strcasecmp(name.c_str(), entry->d_name) == 0) {
                return folder + "/" + entry->d_name;
            }
        }
    }
    return exact;
}

}  // namespace

std::string OwnFolder() {
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) {
        return ".";
    }
    std::string path(buffer, static_cast<size_t>(n));
    const auto slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ResolveTool(std::string_view reference, const std::string& base) {
    if (!reference.empty() && reference.front() == '/') {
        return std::string(reference);
    }
    std::string path = base;
    size_t start = 0;
    while (start <= reference.size()) {
        size_t slash = reference.find('/', start);
        if (slash == std::string_view::npos) {
            slash = reference.size();
        }
        const std::string component(reference.substr(start, slash - start));
        if (component.empty() || component == ".") {
            // nothing to add
        } else if (component == "..") {
            path += "/..";
        } else {
            path = MatchIgnoringCase(path, component);
        }
        start = slash + 1;
    }
    return path;
}

}  // namespace sluv
