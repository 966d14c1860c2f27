#include "engine/formats.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ostrel {

int FormatCodeOfIndex(int index) {
    static constexpr std::array<int, 3> codes = {kFormatCso, kFormatDax, kFormatJso};
    return index >= 0 && index < 3 ? codes[index] : -1;
}

std::string ExtensionOfFormatIndex(int index) {
    static constexpr std::array<const char*, 3> extensions = {".cso", ".dax", ".jso"};
    return index >= 0 && index < 3 ? extensions[index] : "";
}

std::string FormatNameOfCode(int code) {
    switch (code) {
        case kFormatCso:
            return "CSO";
        case kFormatDax:
            return "DAX";
        case kFormatJso:
            return "JSO";
        default:
            return "";
    }
}

std::optional<int> FormatCodeOfExtension(std::string_view path) {
    const auto slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    std::string extension(name.substr(dot));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    static constexpr std::array<std::pair<const char*, int>, 4> known = {
        {{".CSO", kFormatCso}, {".DAX", kFormatDax}, {".JSO", kFormatJso}, {".RAR", kFormatRar}}};
    for (const auto& [ext, code] : known) {
        if (extension == ext) {
            return code;
        }
    }
    return std::nullopt;
}

}  // namespace ostrel
