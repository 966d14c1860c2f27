// Copying one file into a folder, safely: the data goes to a temporary file
// beside the destination, which replaces the destination only when complete.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ostrel {

// Called after each chunk with the bytes copied so far and the total; return
// false to cancel.
using CopyProgress = std::function<bool(int64_t copied, int64_t total)>;

// Copies `source` to `destination` (a file path). Returns 0 on success, else
// an error number (ECANCELED when the progress callback cancelled). Nothing is
// left behind on failure, and an existing destination stays as it was.
int CopyFileAtomically(const std::string& source, const std::string& destination,
                       const CopyProgress& progress);

}  // namespace ostrel
