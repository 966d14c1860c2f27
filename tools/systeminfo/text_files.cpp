#include "text_files.h"

#include <fstream>
#include <sstream>

namespace ostrel::systeminfo {

std::optional<std::string> ReadTextFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

namespace {

template <typename OnLine>
void ForEachLine(std::string_view text, OnLine onLine) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        onLine(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
}

std::string Unquote(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

std::map<std::string, std::string> ParseAssignments(std::string_view text) {
    std::map<std::string, std::string> values;
    ForEachLine(text, [&](std::string_view line) {
        const auto equals = line.find('=');
        if (equals == std::string_view::npos || line.starts_with('#')) {
            return;
        }
        values.emplace(Trim(line.substr(0, equals)), Unquote(Trim(line.substr(equals + 1))));
    });
    return values;
}

std::map<std::string, std::string> ParseColonFields(std::string_view text) {
    std::map<std::string, std::string> values;
    ForEachLine(text, [&](std::string_view line) {
        const auto colon = line.find(':');
        if (colon != std::string_view::npos) {
            values.emplace(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        }
    });
    return values;
}

}  // namespace ostrel::systeminfo
