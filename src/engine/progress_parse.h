// Recognising the tools' progress lines in a job's captured output.
//
// The runner calls one parser after every read: format 44 uses
// ParseArchiveLine, otherwise direction 1 ParseCompressLine and direction 2
// ParseDecompressLine. Each call looks at the next complete line from
// `position` (skipping line breaks), advances `position` past it and updates
// the values the runner keeps in `ParseState`. A line still being written (the
// data ends before a break) gives kNoLine and leaves `position` where it was.
// `captured` is the bytes held so far; it ends at its end or its first zero
// byte, whichever comes first, so the whole zero-filled buffer may be passed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel {

enum class ParseOutcome : int {
    kNoLine = 0,        // no complete line yet
    kIgnored = -1,      // a line was consumed, nothing to show
    kToolPid = 1,       // the relay's first line: state.toolPid
    kProgress = 2,      // state.percent (and, compressing, state.ratio)
    kScanStart = 4,     // Skelda begins its media scan
    kScanEnd = 5,       // Skelda's scan report file is complete
    kArchiveLine = 44,  // state.text holds one line of an archive listing
};

// DAX compression phases: an odd value is an announcement waiting to be
// logged; logging it moves the phase one up.
inline constexpr int kPhaseScan = -1;
inline constexpr int kPhaseForced = 1;
inline constexpr int kPhaseAnalyzing = 3;
inline constexpr int kPhaseNcCount = 5;
inline constexpr int kPhaseCompressing = 7;

// What the runner keeps between parser calls.
struct ParseState {
    int percent = 0;
    int ratio = 100;  // -32 when the last progress line carried none
    int toolPid = -1;
    int phase = 0;     // DAX compression only
    std::string text;  // DAX phase texts, archive lines
};

// The compression parser cuts lines at 79 characters.
inline constexpr std::size_t kCompressLineLimit = 79;

ParseOutcome ParseCompressLine(int formatCode, std::string_view captured, std::size_t& position,
                               ParseState& state);
ParseOutcome ParseDecompressLine(int formatCode, std::string_view captured, std::size_t& position,
                                 ParseState& state);
ParseOutcome ParseArchiveLine(std::string_view captured, std::size_t& position, ParseState& state);

// The parser a job uses, by format and direction.
ParseOutcome ParseNextLine(int formatCode, int direction, std::string_view captured,
                           std::size_t& position, ParseState& state);

}  // namespace ostrel
