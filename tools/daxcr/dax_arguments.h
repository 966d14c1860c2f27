// The command line of daxcr:
//   daxcr -l N [-a SIZE] [-v] [-s] INPUT OUTPUT     (also -lN, -aSIZE)
//   daxcr -d INPUT OUTPUT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ostrel::daxcr {

struct DaxArguments {
    bool decompress = false;
    int level = 0;                            // 1..9 when compressing
    std::optional<std::uint32_t> size_limit;  // -a
    bool videos = false;                      // -v
    bool audios = false;                      // -s
    std::string input;
    std::string output;
};

struct ParsedDaxArguments {
    std::optional<DaxArguments> arguments;
    std::string error;  // when arguments is empty
};

ParsedDaxArguments ParseDaxArguments(std::span<const std::string_view> words);

}  // namespace ostrel::daxcr
