// The command line of jiso:
//   jiso -c -l N -a lzo|zlib -b SIZE [-B] -t T -i INPUT -o OUTPUT
//   jiso -d -i INPUT -o OUTPUT
// Values may follow their switch as the next word or be joined to it (-l9).
// Left out, -l, -a, -b and -t take 9, lzo, 2048 and 1.0.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "codec/jso.h"

namespace ostrel::jiso {

struct JisoArguments {
    bool decompress = false;
    int level = 9;
    codec::JsoMethod method = codec::JsoMethod::kLzo;
    std::uint32_t block_size = 2048;
    bool block_headers = false;
    double threshold = 1.0;
    std::string input;
    std::string output;
};

struct ParsedJisoArguments {
    std::optional<JisoArguments> arguments;
    std::string error;  // when arguments is empty
};

ParsedJisoArguments ParseJisoArguments(std::span<const std::string_view> words);

}  // namespace ostrel::jiso
