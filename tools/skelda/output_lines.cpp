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
        // Compressed bytes so far for every 100 bytes read; three columns at most.
        const std::uint64_t ratio =
            progress.input_done == 0 ? 100 : progress.output_done * 100 / progress.input_done;
        std::snprintf(line.data(), line.size(), "compress %3d%% average rate %3d%%", percent,
                      static_cast<int>(std::min<std::uint64_t>(ratio, 999)));
    } else {
        std::snprintf(line.data(), line.size(), "decompress %3d%%", percent);
    }
    out_.Progress(line.data());
}

}  // namespace ostrel::skelda
