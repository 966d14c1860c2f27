#include "skelda/output_lines.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace ostrel::skelda {

void ProgressLines::Update(const codec::CodecProgress& progress) {
    const int percent = codec::PercentOf(progress.input_done, progress.input_total);
    if (!steps_.Changed(percent)) {
        return;
    }
    std::array<char, 64> line{};
    if (compressing_) {
        // Three columns at most, whatever a tiny image's header makes of the ratio.
        const int ratio = std::min(codec::RatioOf(progress.output_done, progress.input_done), 999);
        std::snprintf(line.data(), line.size(), "compress %3d%% average rate %3d%%", percent,
                      ratio);
    } else {
        std::snprintf(line.data(), line.size(), "decompress %3d%%", percent);
    }
    out_.Progress(line.data());
}

}  // namespace ostrel::skelda
