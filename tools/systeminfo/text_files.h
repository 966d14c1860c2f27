// Small readers for the text files the report comes from.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel::systeminfo {

std::optional<std::string> ReadTextFile(const std::string& path);

// "KEY=value" lines as in os-release, quotes removed.
std::map<std::string, std::string> ParseAssignments(std::string_view text);

// "Key:   value" lines as in /proc/meminfo and /proc/cpuinfo; the first
// occurrence of each key wins.
std::map<std::string, std::string> ParseColonFields(std::string_view text);

std::string Trim(std::string_view text);

}  // namespace ostrel::systeminfo
