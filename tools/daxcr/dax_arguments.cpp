#include "dax_arguments.h"

#include <charconv>
#include <vector>

namespace ostrel::daxcr {

namespace {

std::optional<std::uint32_t> Number(std::string_view text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

ParsedDaxArguments Error(std::string text) {
    return {std::nullopt, std::move(text)};
}

}  // namespace

ParsedDaxArguments ParseDaxArguments(std::span<const std::string_view> words) {
    DaxArguments result;
    bool have_level = false;
    std::vector<std::string_view> paths;
    bool options_done = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (options_done || word.empty() || word[0] != '-' || word == "-") {
            paths.push_back(word);
            continue;
        }
        if (word == "--") {
            options_done = true;
            continue;
        }
        const char option = word.size() > 1 ? word[1] : '\0';
        if (option == 'l' || option == 'a') {
            std::string_view value = word.substr(2);
            if (value.empty()) {
                if (i + 1 >= words.size()) {
                    return Error(std::string("-") + option + " needs a value");
                }
                value = words[++i];
            }
            const auto number = Number(value);
            if (option == 'l') {
                if (!number || *number < 1 || *number > 9) {
                    return Error("the level must be 1 to 9, not \"" + std::string(value) + "\"");
                }
                result.level = static_cast<int>(*number);
                have_level = true;
            } else {
                if (!number || *number < 1 || *number > 8192) {
                    return Error("the NC area size must be 1 to 8192 bytes, not \"" +
                                 std::string(value) + "\"");
                }
                result.size_limit = *number;
            }
        } else if (word == "-v") {
            result.videos = true;
        } else if (word == "-s") {
            result.audios = true;
        } else if (word == "-d") {
            result.decompress = true;
        } else {
            return Error("unknown option " + std::string(word));
        }
    }
    if (paths.size() != 2) {
        return Error("expected an input and an output file (daxcr alone shows the usage)");
    }
    if (result.decompress && (have_level || result.size_limit || result.videos || result.audios)) {
        return Error("-d takes no other option");
    }
    if (!result.decompress && !have_level) {
        return Error("-l level or -d is needed");
    }
    result.input = paths[0];
    result.output = paths[1];
    return {std::move(result), {}};
}

}  // namespace ostrel::daxcr
