// jiso: compresses an ISO image into a JSO file (-c), or decompresses one (-d).
#include <cstdio>
#include <string>
#include <vector>

#include "codec/jso.h"
#include "codec/tool_output.h"
#include "common/usage_texts.h"
#include "jiso_arguments.h"

namespace {

using namespace ostrel::codec;
using ostrel::jiso::JisoArguments;

// The percentage from column 11, the ratio from column 42.
std::string CompressLine(int percent, int ratio) {
    char head[64];
    std::snprintf(head, sizeof head, "Compress  %3d%% done, average rate", percent);
    std::string line = head;
    line.resize(41, ' ');
    char tail[16];
    std::snprintf(tail, sizeof tail, "%3d%%", ratio);
    return line + tail;
}

std::string DecompressLine(int percent) {
    char line[32];
    std::snprintf(line, sizeof line, "Decompress %3d%%", percent);
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    ToolOutput out("jiso");
    if (argc == 1) {
        out.Usage(ostrel::tools::kJisoUsage);
        return kExitOk;
    }
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    const auto parsed = ostrel::jiso::ParseJisoArguments(words);
    if (!parsed.arguments) {
        return out.Fail(parsed.error, kExitBadArguments);
    }
    const JisoArguments& args = *parsed.arguments;
    const std::atomic<bool>* stop = InstallStopSignals();
    return RunGuarded(out, [&] {
        PercentSteps steps;
        std::string summary_line;
        if (args.decompress) {
            DecodeOptions options;
            options.cancel = stop;
            options.progress = [&](const CodecProgress& p) {
                const int percent = PercentOf(p.input_done, p.input_total);
                if (steps.Changed(percent)) {
                    out.Progress(DecompressLine(percent));
                }
            };
            const CodecSummary summary = DecompressJso(args.input, args.output, options);
            summary_line = "jiso: " + std::to_string(summary.input_bytes) + " bytes -> " +
                           std::to_string(summary.output_bytes) + " bytes";
        } else {
            JsoWriteOptions options;
            options.level = args.level;
            options.method = args.method;
            options.block_size = args.block_size;
            options.block_headers = args.block_headers;
            options.threshold = args.threshold;
            options.cancel = stop;
            options.progress = [&](const CodecProgress& p) {
                const int percent = PercentOf(p.input_done, p.input_total);
                if (steps.Changed(percent)) {
                    out.Progress(CompressLine(percent, RatioOf(p.output_done, p.input_done)));
                }
            };
            const CodecSummary summary = CompressToJso(args.input, args.output, options);
            summary_line = "jiso: " + std::to_string(summary.input_bytes) + " bytes -> " +
                           std::to_string(summary.output_bytes) + " bytes (" +
                           std::to_string(RatioOf(summary.output_bytes, summary.input_bytes)) +
                           "%)";
        }
        out.Line(summary_line);
        return kExitOk;
    });
}
