// Any bytes as a tool's output, read by the program's parsers and applied to
// a job as the runner does (80 bytes a read, then the rest at the end), for
// the format and direction of the first byte. The job's figures stay within
// what its displays can show.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/formats.h"
#include "engine/progress_apply.h"
#include "engine/tache.h"
#include "fuzz_files.h"
#include "i18n/catalogue.h"

namespace {

using namespace ostrel;

constexpr int kFormats[] = {kFormatCso, kFormatDax, kFormatJso, kFormatRar};

void Check(const tache& job, const RunnerProgress& progress, const DisplayChanges& changes) {
    if (job.percent.load() < 0 || job.percent.load() > 100) {
        fuzz::Broken("the job's percent left 0..100");
    }
    const int ratio = job.ratio.load();
    if (ratio != kRatioNone && (ratio < 0 || ratio > 1000)) {
        fuzz::Broken("the job's ratio left 0..1000");
    }
    if (progress.pieEndAngle < -180 || progress.pieEndAngle > 360 ||
        (changes.pieAngles && (changes.pieAngles->end < -180 || changes.pieAngles->end > 360))) {
        fuzz::Broken("the pie's angle left a turn");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    BuildCatalogue();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const int format = kFormats[data[0] % 4];
    const int direction = (data[0] / 4) % 2 == 0 ? kDirectionCompress : kDirectionDecompress;
    tache job("/in/game.iso", "/out/game", direction);
    job.formatCode = format;
    job.inputSizeMiB = data[1] % 2 == 0 ? 700 : 2147483647;
    RunnerProgress progress;
    const std::string_view output(reinterpret_cast<const char*>(data + 2), size - 2);
    std::string captured;
    std::int64_t now = 1000;
    for (std::size_t at = 0; at < output.size(); at += 80) {
        captured.append(output.substr(at, 80));
        const DisplayChanges changes =
            ProcessOutput(job, progress, captured, now++, fuzz::Folder());
        Check(job, progress, changes);
    }
    const DisplayChanges rest = ProcessAllOutput(job, progress, captured, now, fuzz::Folder());
    Check(job, progress, rest);
    return 0;
}
