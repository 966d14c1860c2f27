// The checks a job's two paths pass before anything runs.
#pragma once

#include <cstdint>
#include <string>

#include "engine/tache.h"

namespace ostrel {

inline constexpr int kJobFilesOk = 0;
inline constexpr int kJobFilesSameFile = 1;
inline constexpr int kJobFilesInputMissing = 2;
inline constexpr int kJobFilesInputEmpty = 3;
inline constexpr int kJobFilesInputTooLarge = 4;
inline constexpr int kJobFilesInputUnreadable = 5;

// Inputs of this size or more are refused (2^31 - 1).
inline constexpr int64_t kInputSizeLimit = 2147483647;

// 0 when the job may go on; else 1 (the output is the input, whatever the
// spelling: letter case, a relative path, a symlink or a hard link), 2 (input
// missing or a folder), 3 (input empty), 4 (input too large), 5 (input we
// may not read).
int CheckJobFiles(const tache& job);
int CheckJobFiles(const std::string& inputPath, const std::string& outputPath);

// The identity test of CheckJobFiles: the same name ignoring letter case, or
// one file whatever the spelling.
bool SameJobFile(const std::string& a, const std::string& b);

// The catalogue message that reports a CheckJobFiles result (39, 40, 41, 78,
// 319), or -1 for 0.
int MessageOfJobFilesResult(int result);

}  // namespace ostrel
