#include "skelda/skelda_run.h"

#include <filesystem>
#include <string>
#include <vector>

#include "codec/codec_error.h"
#include "codec/cso.h"
#include "codec/deflate_codec.h"
#include "codec/file_io.h"
#include "codec/iso9660.h"
#include "skelda/area_plan.h"
#include "skelda/output_lines.h"
#include "skelda/scan_report.h"

namespace ostrel::skelda {
namespace {

// The image's tree, read through the codec's hostile-input-safe file reader.
codec::IsoListing ScanImage(const std::string& path, std::uint64_t& image_size) {
    const codec::InputFile image(path);
    image_size = image.size();
    return codec::ListIsoFiles(
        image.size(), [&image](std::uint32_t lba, std::span<std::uint8_t> out) {
            try {
                image.ReadAt(std::uint64_t{lba} * codec::kIsoSectorSize, out);
                return true;
            } catch (const codec::CodecError&) {
                return false;
            }
        });
}

std::filesystem::path FullPath(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::weakly_canonical(std::filesystem::absolute(path, ignored), ignored);
}

// Reads the tree, plans the areas and writes the report; the end line comes
// only after the report is closed. A tree that cannot be read leaves every
// block compressed: the image is converted whole rather than not at all.
AreaPlan RunScan(const SkeldaOptions& options, codec::ToolOutput& out) {
    out.Line("  Scanning media files...");
    std::uint64_t image_size = 0;
    const codec::IsoListing listing = ScanImage(options.input, image_size);
    AreaPlan plan;
    std::string report;
    if (listing.ok()) {
        plan = PlanAreas(listing, options, image_size);
        report = FormatScanReport(plan, listing);
    } else {
        const std::string note =
            "no ISO 9660 file tree (" + listing.error + "): every block is compressed as usual";
        out.Line("  Scan failed: " + note);
        report = "Scan: " + note + "\n";
    }
    if (options.report_file) {
        // The program deletes the report once read; an output of that name
        // would go with it.
        if (FullPath(*options.report_file) == FullPath(options.output)) {
            throw codec::CodecError("the output must not take the scan report's name " +
                                    *options.report_file);
        }
        const std::vector<std::string> keep = {options.input, options.output};
        std::string error;
        if (!WriteScanReport(*options.report_file, report, keep, error)) {
            throw codec::CodecError(error);
        }
    }
    // "file" must stand in columns 8 to 11.
    out.Line("  Scan files: " + std::to_string(plan.files.size()) + " in the chosen areas, " +
             std::to_string(plan.not_compressed_sectors) + " sectors not compressed, " +
             std::to_string(plan.not_written_sectors) + " not written");
    return plan;
}

std::string SummaryLine(const codec::CodecSummary& summary, bool with_ratio) {
    std::string line = "skelda: " + std::to_string(summary.input_bytes) + " bytes -> " +
                       std::to_string(summary.output_bytes) + " bytes";
    if (with_ratio) {
        line +=
            " (" + std::to_string(codec::RatioOf(summary.output_bytes, summary.input_bytes)) + "%)";
    }
    return line;
}

codec::CsoBlockChoice BlockChoiceOf(AreaChoice choice) {
    switch (choice) {
        case AreaChoice::kCompress:
            return codec::CsoBlockChoice::kCompress;
        case AreaChoice::kNotCompressed:
            return codec::CsoBlockChoice::kStore;
        case AreaChoice::kNotWritten:
            return codec::CsoBlockChoice::kZero;
    }
    return codec::CsoBlockChoice::kCompress;
}

int Compress(const SkeldaOptions& options, codec::ToolOutput& out,
             const std::atomic<bool>* cancel) {
    AreaPlan plan;
    if (options.NeedsScan()) {
        plan = RunScan(options, out);
    }
    ProgressLines progress(out, true);
    codec::CsoWriteOptions write;
    write.level = options.level;
    write.threshold_percent = options.threshold;
    write.strategy =
        options.optimized ? codec::DeflateStrategy::kOptimized : codec::DeflateStrategy::kNormal;
    write.threads = options.all_cores ? 0 : 1;
    write.cancel = cancel;
    write.progress = [&progress](const codec::CodecProgress& p) { progress.Update(p); };
    if (plan.not_compressed_sectors > 0 || plan.not_written_sectors > 0) {
        // Read by the worker threads; never changed while they run.
        const std::vector<AreaChoice>& sectors = plan.sectors;
        write.choose = [&sectors](std::uint32_t block) {
            return block < sectors.size() ? BlockChoiceOf(sectors[block])
                                          : codec::CsoBlockChoice::kCompress;
        };
    }
    const codec::CodecSummary summary = codec::CompressToCso(options.input, options.output, write);
    if (options.optimized) {
        const codec::OptimizedWins wins = codec::OptimizedWinCounts();
        out.Line("Blocks won: libdeflate " + std::to_string(wins.libdeflate) + ", Zopfli " +
                 std::to_string(wins.zopfli) + ", Zopfli 15 iterations " +
                 std::to_string(wins.zopfli_more) + ", stored " + std::to_string(wins.stored));
    }
    out.Line(SummaryLine(summary, true));
    return codec::kExitOk;
}

int Decompress(const SkeldaOptions& options, codec::ToolOutput& out,
               const std::atomic<bool>* cancel) {
    ProgressLines progress(out, false);
    codec::DecodeOptions decode;
    decode.threads = options.all_cores ? 0 : 1;
    decode.cancel = cancel;
    decode.progress = [&progress](const codec::CodecProgress& p) { progress.Update(p); };
    out.Line(SummaryLine(codec::DecompressCso(options.input, options.output, decode), false));
    return codec::kExitOk;
}

}  // namespace

int RunSkelda(const SkeldaOptions& options) {
    codec::ToolOutput out("skelda");
    const std::atomic<bool>* cancel = codec::InstallStopSignals();
    return codec::RunGuarded(out, [&]() {
        return options.direction == Direction::kCompress ? Compress(options, out, cancel)
                                                         : Decompress(options, out, cancel);
    });
}

}  // namespace ostrel::skelda
