#include "skelda/skelda_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace ostrel::skelda {
namespace {

// A whole decimal number, nothing before or after it.
std::optional<int> ReadNumber(std::string_view text) {
    int value = 0;
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string> SplitExtensions(std::string_view list) {
    std::vector<std::string> extensions;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t dot = std::min(list.find('.', start), list.size());
        std::string extension(list.substr(start, dot - start));
        for (char& c : extension)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!extension.empty())
            extensions.push_back(std::move(extension));
        start = dot + 1;
    }
    return extensions;
}

// The area switches as they were seen; turned into choices once all are read.
struct AreaSwitches {
    bool vid = false, rm_vid = false, aud = false, rm_aud = false;
    bool rm_update = false, rm_bootbin = false, rm_ext = false;
    std::optional<std::string_view> ext;
};

std::string Combine(bool keep_plain, bool drop, std::string_view plain_name,
                    std::string_view drop_name, AreaChoice& choice) {
    if (keep_plain && drop) {
        return std::string(plain_name) + " and " + std::string(drop_name) + " exclude each other";
    }
    choice = drop         ? AreaChoice::kNotWritten
             : keep_plain ? AreaChoice::kNotCompressed
                          : AreaChoice::kCompress;
    return {};
}

}  // namespace

bool SkeldaOptions::NeedsScan() const {
    const auto chosen = [](AreaChoice c) { return c != AreaChoice::kCompress; };
    return report_file.has_value() || chosen(video) || chosen(audio) || chosen(update) ||
           chosen(boot_bin) || chosen(listed);
}

ParsedArguments ParseSkeldaArguments(std::span<const std::string_view> args) {
    const auto fail = [](std::string message) { return ParsedArguments{std::nullopt, message}; };
    if (args.empty() || (args[0] != "-com" && args[0] != "-dec")) {
        return fail("the first argument must be -com or -dec");
    }
    if (args.size() < 3) {
        return fail("an input file and an output file are needed");
    }
    SkeldaOptions options;
    options.direction = args[0] == "-com" ? Direction::kCompress : Direction::kDecompress;
    // Decompression is given the compression switches too; their values do
    // not matter then (a batch passes -l0).
    const bool compressing = options.direction == Direction::kCompress;
    options.input = std::string(args[args.size() - 2]);
    options.output = std::string(args[args.size() - 1]);

    AreaSwitches areas;
    for (const std::string_view arg : args.subspan(1, args.size() - 3)) {
        if (arg.starts_with("-logoutput")) {
            // Only a job number: the name must not lead anywhere but the
            // current folder.
            std::string_view rest = arg.substr(10);
            if (!rest.ends_with(".out") || rest.size() > 4 + 9 ||
                !ReadNumber(rest.substr(0, rest.size() - 4))) {
                return fail("bad report switch " + std::string(arg) +
                            " (expected -logoutput<number>.out)");
            }
            options.report_file = "output" + std::string(rest);
        } else if (arg == "-opt") {
            options.optimized = true;
        } else if (arg == "-MT") {
            options.all_cores = true;
        } else if (arg == "-vid") {
            areas.vid = true;
        } else if (arg == "-rm_vid") {
            areas.rm_vid = true;
        } else if (arg == "-aud") {
            areas.aud = true;
        } else if (arg == "-rm_aud") {
            areas.rm_aud = true;
        } else if (arg == "-rm_update") {
            areas.rm_update = true;
        } else if (arg == "-rm_bootbin") {
            areas.rm_bootbin = true;
        } else if (arg == "-rm_ext") {
            areas.rm_ext = true;
        } else if (arg.starts_with("-ext")) {
            if (areas.ext.has_value() && compressing) {
                return fail("-ext given twice");
            }
            areas.ext = arg.substr(4);
        } else if (arg.starts_with("-l")) {
            const auto level = ReadNumber(arg.substr(2));
            if (compressing && (!level || *level < 1 || *level > 9)) {
                return fail("bad level " + std::string(arg) + " (expected -l1 to -l9)");
            }
            options.level = level.value_or(options.level);
        } else if (arg.starts_with("-t")) {
            const auto threshold = ReadNumber(arg.substr(2));
            if (compressing && (!threshold || *threshold > 99)) {
                return fail("bad threshold " + std::string(arg) + " (expected -t0 to -t99)");
            }
            options.threshold = threshold.value_or(options.threshold);
        } else {
            return fail("unknown option " + std::string(arg));
        }
    }

    if (!compressing) {
        return ParsedArguments{std::move(options), {}};
    }
    for (const std::string& message :
         {Combine(areas.vid, areas.rm_vid, "-vid", "-rm_vid", options.video),
          Combine(areas.aud, areas.rm_aud, "-aud", "-rm_aud", options.audio),
          Combine(false, areas.rm_update, "", "-rm_update", options.update),
          Combine(false, areas.rm_bootbin, "", "-rm_bootbin", options.boot_bin)}) {
        if (!message.empty())
            return fail(message);
    }
    if (areas.ext.has_value()) {
        options.extensions = SplitExtensions(*areas.ext);
        if (options.extensions.empty()) {
            return fail("-ext lists no extension (expected for example -ext.PRX.BIN)");
        }
        options.listed = areas.rm_ext ? AreaChoice::kNotWritten : AreaChoice::kNotCompressed;
    } else if (areas.rm_ext) {
        return fail("-rm_ext needs the extensions in -ext (for example -rm_ext -ext.PRX)");
    }
    return ParsedArguments{std::move(options), {}};
}

}  // namespace ostrel::skelda
