// The program's texts for byte counts and durations.
#pragma once

#include <cstdint>
#include <string>

namespace ostrel {

// "1249 B", "1.2 kB", "350 MB", "1.16 GB": one decimal for kB and MB, two for
// GB, no trailing zeros, the current locale's decimal separator; the unit
// words come from the catalogue (103 to 106).
std::string FormatSize(int64_t bytes);

// "59 sec", "1 min ", "1 min 1 s".
std::string FormatDuration(int64_t seconds);

}  // namespace ostrel
