// The scan report the program shows in its scan window: every file an area
// choice concerns, where it lies and what was done with it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "skelda/area_plan.h"

namespace ostrel::skelda {

std::string FormatScanReport(const AreaPlan& plan, std::size_t files_found);

// Writes `text` to the file `name` and closes it. Refuses, before touching
// it, a file that is one of `keep` (the input or the output under another
// name) and a symbolic link. On failure returns false with `error` set and
// leaves no partial report behind.
bool WriteScanReport(const std::string& name, std::string_view text,
                     std::span<const std::string> keep, std::string& error);

}  // namespace ostrel::skelda
