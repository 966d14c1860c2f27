#pragma once

#include <cstdint>
#include <string>

namespace ostrel::systeminfo {

// "931.5 GiB", "512.0 MiB", "980 B": binary units, one decimal above bytes.
std::string SizeText(std::uint64_t bytes);

// "3 days, 04:05:06", "00:00:42".
std::string DurationText(std::uint64_t seconds);

}  // namespace ostrel::systeminfo
