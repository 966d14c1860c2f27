#include "jiso_arguments.h"

#include <charconv>

namespace ostrel::jiso {

namespace {

ParsedJisoArguments Error(std::string text) {
    return {std::nullopt, std::move(text)};
}

template <typename T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

ParsedJisoArguments ParseJisoArguments(std::span<const std::string_view> words) {
    JisoArguments result;
    bool compress = false;
    bool has_input = false;
    bool has_output = false;
    bool has_settings = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "-c") {
            compress = true;
            continue;
        }
        if (word == "-d") {
            result.decompress = true;
            continue;
        }
        if (word == "-B") {
            result.block_headers = true;
            has_settings = true;
            continue;
        }
        if (word.size() < 2 || word[0] != '-' ||
            std::string_view("labtio").find(word[1]) == std::string_view::npos) {
            return Error("unexpected argument \"" + std::string(word) + "\"");
        }
        const char option = word[1];
        std::string_view value = word.substr(2);
        if (value.empty()) {
            if (i + 1 >= words.size()) {
                return Error(std::string(1, '-') + option + " needs a value");
            }
            value = words[++i];
        }
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict)
        // on a literal + std::string.
        std::string shown(1, '"');
        shown.append(value).push_back('"');
        switch (option) {
            case 'l': {
                const auto level = Number<int>(value);
                if (!level || *level < 1 || *level > 9) {
                    return Error("the level must be 1 to 9, not " + shown);
                }
                result.level = *level;
                has_settings = true;
                break;
            }
            case 'a':
                if (value == "lzo") {
                    result.method = codec::JsoMethod::kLzo;
                } else if (value == "zlib") {
                    result.method = codec::JsoMethod::kZlib;
                } else {
                    return Error("the algorithm must be lzo or zlib, not " + shown);
                }
                has_settings = true;
                break;
            case 'b': {
                const auto size = Number<std::uint32_t>(value);
                if (!size || (*size != 2048 && *size != 4096 && *size != 8192 && *size != 16384)) {
                    return Error("the block size must be 2048, 4096, 8192 or 16384, not " + shown);
                }
                result.block_size = *size;
                has_settings = true;
                break;
            }
            case 't': {
                const auto threshold = Number<double>(value);
                if (!threshold || !(*threshold >= 0.0 && *threshold <= 1.0)) {
                    return Error("the threshold must be 0.0 to 1.0, not " + shown);
                }
                result.threshold = *threshold;
                has_settings = true;
                break;
            }
            case 'i':
                result.input = value;
                has_input = true;
                break;
            default:
                result.output = value;
                has_output = true;
                break;
        }
    }
    if (compress == result.decompress) {
        return Error("give either -c (compress) or -d (decompress) (jiso alone shows the usage)");
    }
    if (result.decompress && has_settings) {
        return Error("-d takes only -i and -o");
    }
    if (!has_input || !has_output) {
        return Error("-i infile and -o outfile are needed");
    }
    return {std::move(result), {}};
}

}  // namespace ostrel::jiso
