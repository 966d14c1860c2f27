#include "ui/shown_path.h"

namespace ostrel {

namespace {

constexpr std::string_view kLeftToRightIsolate = "\u2066";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";

}  // namespace

std::string ShownPath(std::string_view path) {
    if (path.empty()) {
        return {};
    }
    std::string shown;
    shown.reserve(path.size() + kLeftToRightIsolate.size() + kPopDirectionalIsolate.size());
    shown.append(kLeftToRightIsolate).append(path).append(kPopDirectionalIsolate);
    return shown;
}

QString ShownPath(const QString& path) {
    return path.isEmpty() ? QString() : QChar(0x2066) + path + QChar(0x2069);
}

}  // namespace ostrel
