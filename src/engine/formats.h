// Format codes, directions, job states and the helpers between them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

inline constexpr int kFormatCso = 11;
inline constexpr int kFormatDax = 22;
inline constexpr int kFormatJso = 33;
inline constexpr int kFormatRar = 44;

inline constexpr int kDirectionCompress = 1;
inline constexpr int kDirectionDecompress = 2;

inline constexpr int kStateCreated = 1;
inline constexpr int kStateRunning = 2;
inline constexpr int kStatePaused = 4;
inline constexpr int kStateStopped = 8;
inline constexpr int kStateFinished = 16;

inline constexpr int kArchiveList = 144;
inline constexpr int kArchiveExtract = 244;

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
