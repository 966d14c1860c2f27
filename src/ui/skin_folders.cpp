#include "ui/skin_folders.h"

#include <algorithm>
#include <filesystem>

#include "platform/program_paths.h"

namespace ostrel {

namespace {

namespace fs = std::filesystem;

// A name the listing could have produced: one path component, not a link
// to the root or its parent.
bool IsFolderName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

}  // namespace

std::vector<std::string> SkinRoots() {
    const fs::path program(ProgramFolder());
    std::vector<std::string> roots = {(program / "skins").string()};
    const std::string data = (fs::path(DataFolder()) / "skins").string();
    if (data != roots.front()) {
        roots.push_back(data);
    }
    roots.push_back((fs::path(ShareFolder()) / "skins").string());
    return roots;
}

std::vector<std::string> ListSkinEntries(const std::vector<std::string>& roots) {
    std::vector<std::string> entries;
    for (const std::string& root : roots) {
        std::error_code error;
        for (fs::directory_iterator it(root, error), end; !error && it != end;
             it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (!name.empty() && name.front() != '.' && IsFolder(it->path())) {
                entries.push_back(" " + name);
            }
        }
    }
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    return entries;
}

std::vector<std::string> ListSkinEntries() {
    return ListSkinEntries(SkinRoots());
}

std::string FindSkinFolder(std::string_view name, const std::vector<std::string>& roots) {
    if (roots.empty()) {
        return std::string(name);
    }
    if (IsFolderName(name)) {
        for (const std::string& root : roots) {
            const fs::path folder = fs::path(root) / name;
            if (IsFolder(folder)) {
                return folder.string();
            }
        }
    }
    return (fs::path(roots.front()) / name).string();
}

std::string FindSkinFolder(std::string_view name) {
    return FindSkinFolder(name, SkinRoots());
}

std::string SkinNameOfEntry(std::string_view entry) {
    return entry.empty() ? std::string() : std::string(entry.substr(1));
}

}  // namespace ostrel
