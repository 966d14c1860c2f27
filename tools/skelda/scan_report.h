// The scan report the program shows in its scan window: the files an area
// choice concerns, where they lie and what was done with them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "skelda/area_plan.h"

namespace ostrel::skelda {

// At most kMaxReportedFiles files are listed (a line says how many more
// there are) and a path longer than kMaxShownPath is shortened in its middle,
// so that a hostile tree cannot make the report huge: a few MB at most.
inline constexpr std::size_t kMaxReportedFiles = 10000;
inline constexpr std::size_t kMaxShownPath = 255;
// The sectors written as zeros are listed exactly, as ranges of first and
// last sector ("Lost sectors: 120-149,300-301"), for the program to check
// the output against; past this many ranges the line says they are not
// listed (the program then cannot check it and keeps the input).
inline constexpr std::size_t kMaxLostRanges = 4096;

std::string FormatScanReport(const AreaPlan& plan, const codec::IsoListing& listing);

// Writes `text` to the file `name` and closes it. Refuses, before touching
// it, a file that is one of `keep` (the input or the output under another
// name) and a symbolic link. On failure returns false with `error` set and
// leaves no partial report behind.
bool WriteScanReport(const std::string& name, std::string_view text,
                     std::span<const std::string> keep, std::string& error);

}  // namespace ostrel::skelda
