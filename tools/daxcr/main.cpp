// daxcr: compresses an ISO image into a DAX file (-l), or decompresses one (-d).
#include <cstdio>
#include <string>
#include <vector>

#include "codec/dax.h"
#include "codec/iso9660.h"
#include "codec/tool_output.h"
#include "common/usage_texts.h"
#include "dax_arguments.h"

namespace {

using namespace ostrel::codec;
using ostrel::daxcr::DaxArguments;

std::string PercentLine(int percent) {
    char line[16];
    std::snprintf(line, sizeof line, "%3d%%", percent);
    return line;
}

bool EndsWithIgnoringCase(const std::string& text, std::string_view suffix) {
    if (text.size() < suffix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const char c = text[text.size() - suffix.size() + i];
        if ((c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c) != suffix[i]) {
            return false;
        }
    }
    return true;
}

bool IsVideo(const std::string& path) {
    return EndsWithIgnoringCase(path, ".PMF") || EndsWithIgnoringCase(path, ".MPS");
}

bool IsAudio(const std::string& path) {
    return EndsWithIgnoringCase(path, ".AT3") || EndsWithIgnoringCase(path, ".VAG") ||
           EndsWithIgnoringCase(path, ".OMG");
}

// The byte ranges of the media files the options keep uncompressed.
std::vector<ByteRange> ScanMedia(ToolOutput& out, const DaxArguments& args) {
    out.Line("Scanning medias...");
    const IsoListing listing = ListIsoFiles(args.input);
    if (!listing.ok()) {
        out.Line("daxcr: warning: no media files taken, " + listing.error);
    }
    std::vector<ByteRange> ranges;
    for (const IsoFileEntry& file : listing.files) {
        if ((args.videos && IsVideo(file.name)) || (args.audios && IsAudio(file.name))) {
            ranges.push_back({std::uint64_t{file.first_sector} * kIsoSectorSize,
                              std::uint64_t{file.sector_count} * kIsoSectorSize});
        }
    }
    out.Line(std::to_string(ranges.size()) + " media files forced into NC areas");
    return ranges;
}

ProgressCallback PassProgress(ToolOutput& out, PercentSteps& steps) {
    return [&out, &steps](const CodecProgress& p) {
        const int percent = PercentOf(p.input_done, p.input_total);
        if (steps.Changed(percent)) {
            out.Progress(PercentLine(percent));
        }
    };
}

int Compress(ToolOutput& out, const DaxArguments& args, const std::atomic<bool>* stop) {
    DaxPlanOptions plan_options;
    if (args.videos || args.audios) {
        plan_options.keep_ranges = ScanMedia(out, args);
    }
    plan_options.size_limit = args.size_limit;
    plan_options.level = args.level;
    plan_options.cancel = stop;
    out.Line("Analyzing file...");
    PercentSteps analysis_steps;
    plan_options.progress = PassProgress(out, analysis_steps);
    const DaxPlan plan = PlanDaxAreas(args.input, plan_options);

    char count[48];
    std::snprintf(count, sizeof count, "Numbers of NC areas: %04u", plan.AreaCount());
    out.Line(count);

    out.Line("Compressing file...");
    DaxWriteOptions write_options;
    write_options.level = args.level;
    write_options.cancel = stop;
    PercentSteps compression_steps;
    write_options.progress = PassProgress(out, compression_steps);
    const CodecSummary summary = CompressToDax(args.input, args.output, plan, write_options);
    out.Line("Report: " + std::to_string(summary.input_bytes) + " bytes -> " +
             std::to_string(summary.output_bytes) + " bytes (" +
             std::to_string(RatioOf(summary.output_bytes, summary.input_bytes)) + "%)");
    return kExitOk;
}

int Decompress(ToolOutput& out, const DaxArguments& args, const std::atomic<bool>* stop) {
    DecodeOptions options;
    options.cancel = stop;
    PercentSteps steps;
    options.progress = PassProgress(out, steps);
    const CodecSummary summary = DecompressDax(args.input, args.output, options);
    out.Line("daxcr: " + std::to_string(summary.input_bytes) + " bytes -> " +
             std::to_string(summary.output_bytes) + " bytes");
    return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    ToolOutput out("daxcr");
    if (argc == 1) {
        out.Usage(ostrel::tools::kDaxcrUsage);
        return kExitOk;
    }
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    const auto parsed = ostrel::daxcr::ParseDaxArguments(words);
    if (!parsed.arguments) {
        return out.Fail(parsed.error, kExitBadArguments);
    }
    const DaxArguments& args = *parsed.arguments;
    const std::atomic<bool>* stop = InstallStopSignals();
    return RunGuarded(out, [&] {
        return args.decompress ? Decompress(out, args, stop) : Compress(out, args, stop);
    });
}
