// The batch list saved as a text file: every entry, checked or not, in list
// order, one per line. Nothing ever reads such a file back.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace ostrel {

// "batch_list_" + local date "yyyymmdd" + "_" + time "hhmmss" + ".txt".
std::string BatchListFileName(std::time_t moment);

// Writes the paths into `folder` under the name of `moment`, replacing a file
// of that name. Returns the file's full path, or nothing when it cannot be
// written (the caller then says nothing).
std::optional<std::string> SaveBatchList(const std::vector<std::string>& paths,
                                         const std::string& folder, std::time_t moment);

}  // namespace ostrel
