#include "entry_names.h"

namespace ostrel::unrar {

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

std::string_view LastComponent(std::string_view path) {
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

bool SamePath(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && !(IsSeparator(a[i]) && IsSeparator(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool EntryMatches(std::string_view entryPath, std::string_view requested) {
    if (requested.empty()) {
        return false;
    }
    if (requested.find_first_of("/\\") != std::string_view::npos) {
        return SamePath(entryPath, requested);
    }
    return LastComponent(entryPath) == requested;
}

std::string OutputFileName(std::string_view entryPath) {
    const std::string_view name = LastComponent(entryPath);
    if (name.empty() || name == "." || name == "..") {
        return {};
    }
    return std::string(name);
}

bool FitsOnOneLine(std::string_view entryPath) {
    return entryPath.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace ostrel::unrar
