// Shared by the tests of ciso, daxcr and jiso: running a tool as the program
// does, reading its output back through the program's own parsers, and small
// file helpers.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/progress_apply.h"
#include "engine/tache.h"
#include "i18n/catalogue.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace ostrel::test {

inline std::string ToolPath(const std::string& name) {
    return std::string(OSTREL_TEST_TOOL_DIR) + "/" + name;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// Files in `folder`, hidden ones included (a left-over temporary file counts).
inline int FileCount(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++count;
    }
    return count;
}

// Mixed content like a game image: text, incompressible bytes, zeros.
inline std::string GameLikeBytes(std::size_t size, std::uint32_t seed = 7) {
    std::string bytes(size, '\0');
    std::uint32_t state = seed;
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t region = (i / 20000) % 3;
        if (region == 0) {
            bytes[i] = "PSP_GAME/USRDIR/DATA.BIN the quick brown fox "[i % 45];
        } else if (region == 1) {
            state = state * 1664525u + 1013904223u;
            bytes[i] = static_cast<char>(state >> 24);
        }
    }
    return bytes;
}

// What the program makes of a tool's output: the relay's first line, then
// every line through the job's parser, as the runner applies it.
struct ParsedRun {
    int percent = 0;
    int ratio = 0;
    std::string phaseLog;
    int progressLines = 0;
};

inline ParsedRun ParseAsProgram(int formatCode, int direction, const std::string& output) {
    static const bool built = [] {
        BuildCatalogue();
        CurrentLanguage = 0;
        return true;
    }();
    (void)built;
    tache job("in", "out", direction);
    job.formatCode = formatCode;
    job.inputSizeMiB = 1;
    RunnerProgress progress;
    const std::string captured = "P:4242\n" + output;
    ParsedRun parsed;
    std::size_t position = 0;
    for (;;) {
        const ParseOutcome outcome =
            ParseNextLine(formatCode, direction, captured, position, progress.parse);
        if (outcome == ParseOutcome::kNoLine) {
            break;
        }
        DisplayChanges changes = ApplyOutcome(outcome, progress, job, 0);
        AdvancePhaseLog(progress, changes);
        parsed.progressLines += outcome == ParseOutcome::kProgress;
    }
    EXPECT_EQ(job.toolPid.load(), 4242);
    parsed.percent = job.percent.load();
    parsed.ratio = job.ratio.load();
    parsed.phaseLog = progress.phaseLog;
    return parsed;
}

// Every line of `output`, cut at LF and CR, with the break that ended it.
struct ToolLine {
    std::string text;
    char end = '\0';
};

inline std::vector<ToolLine> SplitLines(const std::string& output) {
    std::vector<ToolLine> lines;
    std::string current;
    for (char c : output) {
        if (c == '\n' || c == '\r') {
            if (!current.empty()) {
                lines.push_back({current, c});
            }
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        lines.push_back({current, '\0'});
    }
    return lines;
}

}  // namespace ostrel::test
