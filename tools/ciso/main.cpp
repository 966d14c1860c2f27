// ciso LEVEL INPUT OUTPUT: level 1 to 9 compresses an ISO image into a CSO v1
// file, level 0 decompresses a CSO file.
#include <cstdio>
#include <string>

#include "codec/cso.h"
#include "codec/tool_output.h"
#include "common/usage_texts.h"

namespace {

using namespace ostrel::codec;

std::string CompressLine(int percent, int ratio) {
    char line[64];
    std::snprintf(line, sizeof line, "compress %3d%% average rate %3d%%", percent, ratio);
    return line;
}

std::string DecompressLine(int percent) {
    char line[32];
    std::snprintf(line, sizeof line, "decompress %3d%%", percent);
    return line;
}

std::string SummaryLine(const CodecSummary& summary, bool with_ratio) {
    std::string line = "ciso: " + std::to_string(summary.input_bytes) + " bytes -> " +
                       std::to_string(summary.output_bytes) + " bytes";
    if (with_ratio) {
        line += " (" + std::to_string(RatioOf(summary.output_bytes, summary.input_bytes)) + "%)";
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    ToolOutput out("ciso");
    if (argc == 1) {
        out.Usage(ostrel::tools::kCisoUsage);
        return kExitOk;
    }
    if (argc != 4) {
        return out.Fail("expected: ciso level infile outfile (ciso alone shows the usage)",
                        kExitBadArguments);
    }
    const std::string level_text = argv[1];
    if (level_text.size() != 1 || level_text[0] < '0' || level_text[0] > '9') {
        return out.Fail(
            "the level must be 0 (decompress) or 1 to 9 (compress), not \"" + level_text + "\"",
            kExitBadArguments);
    }
    const int level = level_text[0] - '0';
    const std::string input = argv[2];
    const std::string output = argv[3];
    const std::atomic<bool>* stop = InstallStopSignals();

    return RunGuarded(out, [&] {
        PercentSteps steps;
        CodecSummary summary;
        if (level == 0) {
            DecodeOptions options;
            options.cancel = stop;
            options.progress = [&](const CodecProgress& p) {
                const int percent = PercentOf(p.input_done, p.input_total);
                if (steps.Changed(percent)) {
                    out.Progress(DecompressLine(percent));
                }
            };
            summary = DecompressCso(input, output, options);
        } else {
            CsoWriteOptions options;
            options.level = level;
            options.cancel = stop;
            options.progress = [&](const CodecProgress& p) {
                const int percent = PercentOf(p.input_done, p.input_total);
                if (steps.Changed(percent)) {
                    out.Progress(CompressLine(percent, RatioOf(p.output_done, p.input_done)));
                }
            };
            summary = CompressToCso(input, output, options);
        }
        out.Line(SummaryLine(summary, level != 0));
        return kExitOk;
    });
}
