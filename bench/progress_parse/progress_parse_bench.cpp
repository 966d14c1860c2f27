// The runner's loop over a large capture: 80-byte reads, one parser call per
// read, then the backlog. Prints the cost per call; it must not grow with the
// size of what was captured before.
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/formats.h"
#include "engine/progress_parse.h"

namespace {

double NanosecondsPerCall(const std::string& output, int format, int direction, long& calls) {
    std::string captured;
    captured.reserve(output.size() + 4096);
    ostrel::ParseState state;
    std::size_t position = 0;
    calls = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (std::size_t offset = 0; offset < output.size(); offset += 80) {
        captured.append(output, offset, 80);
        ostrel::ParseNextLine(format, direction, captured, position, state);
        ++calls;
    }
    while (ostrel::ParseNextLine(format, direction, captured, position, state) !=
           ostrel::ParseOutcome::kNoLine) {
        ++calls;
    }
    const auto elapsed = std::chrono::steady_clock::now() - begin;
    return std::chrono::duration<double, std::nano>(elapsed).count() / static_cast<double>(calls);
}

}  // namespace

int main() {
    std::string listing = "xx1234\n";
    for (int i = 0; i < 200000; ++i) {
        listing += "PSP_GAME/USRDIR/data/file" + std::to_string(i) + ".bin\n";
    }
    std::string progress = "xx1234\n";
    for (int i = 0; i < 200000; ++i) {
        progress += "compress  " + std::to_string(10 + i % 90) + "% done, ratio   50%\r";
    }
    long calls = 0;
    double ns =
        NanosecondsPerCall(listing, ostrel::kFormatRar, ostrel::kDirectionDecompress, calls);
    std::printf("archive listing, %zu bytes: %ld calls, %.0f ns per call\n", listing.size(), calls,
                ns);
    ns = NanosecondsPerCall(progress, ostrel::kFormatCso, ostrel::kDirectionCompress, calls);
    std::printf("ciso progress, %zu bytes: %ld calls, %.0f ns per call\n", progress.size(), calls,
                ns);
    return 0;
}
