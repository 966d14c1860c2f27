// Splitting a path into its folder and its last part, the same way in every
// tool ("/" is the only separator on Linux).
#pragma once

#include <string>
#include <string_view>

namespace ostrel::tools {

// The folder holding `path`: "." for a bare name, "/" for a name at the root.
inline std::string FolderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return ".";
    }
    return slash == 0 ? "/" : std::string(path.substr(0, slash));
}

// The last part of `path` (all of it when it holds no "/").
inline std::string NameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace ostrel::tools
