// Format codes, directions, job states and the helpers between them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

// The tool family of a job, compared as the numbers they are.
enum FormatCode : int32_t {
    kFormatNone = -1,
    kFormatCso = 11,
    kFormatDax = 22,
    kFormatJso = 33,
    kFormatRar = 44,
};

enum Direction : int32_t {
    kDirectionCompress = 1,
    kDirectionDecompress = 2,
};

// A job's state: single bits, so that sets of states can be tested at once.
enum JobState : int32_t {
    kStateCreated = 1,
    kStateRunning = 2,
    kStatePaused = 4,
    kStateStopped = 8,
    kStateFinished = 16,
};

// What an archive job (format 44) does.
enum ArchiveMode : int32_t {
    kArchiveNone = -1,
    kArchiveList = 144,
    kArchiveExtract = 244,
};

// The exit code of a tool ended by the user's Stop.
inline constexpr int kExitStoppedByUser = 16;
// The ratio of a progress line that carried none.
inline constexpr int kRatioNone = -32;

// Combo position 0, 1, 2 ("CSO", "DAX", "JSO") to 11, 22, 33; else -1.
int FormatCodeOfIndex(int index);
// Combo position 0, 1, 2 to ".cso", ".dax", ".jso"; else "".
std::string ExtensionOfFormatIndex(int index);
// 11, 22, 33 to "CSO", "DAX", "JSO"; else "" (44 included).
std::string FormatNameOfCode(int code);
// The upper-cased extension of the file-name part compared with ".CSO",
// ".DAX", ".JSO", ".RAR": 11, 22, 33, 44, or no code.
std::optional<int> FormatCodeOfExtension(std::string_view path);

}  // namespace ostrel
