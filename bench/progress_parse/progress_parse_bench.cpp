// The runner's loop over a large capture: 80-byte reads, one parser call per
// read, then the backlog. Prints the cost per call; it must not grow with the
// size of what was captured before.
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/formats.h"
#include "engine/progress_apply.h"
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

// The gauge after a burst of ciso's lines arrives in 80-byte reads, with one
// parser call per read or with every complete line per read.
void BurstOfShortLines() {
    std::string output = "xx1234\n";
    for (int percent = 3; percent <= 100; percent += 3) {
        char line[64];
        std::snprintf(line, sizeof line, "compress %3d%% average rate  10%%\r", percent);
        output += line;
    }
    output += "compress 100% average rate  10%\r\nciso: done\n";
    for (const bool all : {false, true}) {
        ostrel::tache job("in.iso", "out.cso", ostrel::kDirectionCompress);
        job.formatCode = ostrel::kFormatCso;
        ostrel::RunnerProgress progress;
        std::string captured;
        for (std::size_t offset = 0; offset < output.size(); offset += 80) {
            captured.append(output, offset, 80);
            if (all) {
                ostrel::ProcessAllOutput(job, progress, captured, 0);
            } else {
                ostrel::ProcessOutput(job, progress, captured, 0);
            }
        }
        std::printf("%zu bytes of ciso output in 80-byte reads, %s: gauge ends at %d%%\n",
                    output.size(), all ? "every line per read" : "one line per read",
                    job.percent.load());
    }
}

int main() {
    BurstOfShortLines();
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
