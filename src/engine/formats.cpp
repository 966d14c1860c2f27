#include "engine/formats.h"

#include <array>

#include "platform/paths.h"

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
    const std::string extension = UpperExtension(path);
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
