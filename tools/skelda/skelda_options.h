// The command line of skelda:
//   skelda -com|-dec [-logoutputN.out] [-opt] [-MT] [-lN] [-tN] [-vid|-rm_vid]
//          [-aud|-rm_aud] [-rm_update] [-rm_bootbin] [[-rm_ext] -ext.A.B] INPUT OUTPUT
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::skelda {

enum class Direction { kCompress, kDecompress };

// What happens to the blocks of the files of one kind.
enum class AreaChoice {
    kCompress,       // as any other block
    kNotCompressed,  // NC area: stored plainly
    kNotWritten,     // lost area: zeros in their place
};

struct SkeldaOptions {
    Direction direction = Direction::kCompress;
    int level = 9;       // 1..9
    int threshold = 99;  // 0..99 (percent of the block)
    bool optimized = false;
    bool all_cores = false;
    AreaChoice video = AreaChoice::kCompress;
    AreaChoice audio = AreaChoice::kCompress;
    AreaChoice update = AreaChoice::kCompress;
    AreaChoice boot_bin = AreaChoice::kCompress;
    AreaChoice listed = AreaChoice::kCompress;
    std::vector<std::string> extensions;     // upper case, without dots
    std::optional<std::string> report_file;  // "output<N>.out", in the current folder
    std::string input;
    std::string output;

    // Compression reads the image's tree when an area choice or a report asks for it.
    bool NeedsScan() const;
};

struct ParsedArguments {
    std::optional<SkeldaOptions> options;  // absent on error
    std::string error;
};

// `args` are the words after the program name; at least one.
ParsedArguments ParseSkeldaArguments(std::span<const std::string_view> args);

}  // namespace ostrel::skelda
