// A disc image that looks like a PSP game to a compressor: incompressible
// media files, executables, text, data tables and zero padding, laid out in
// an ISO 9660 tree by xorriso.
#pragma once

#include <cstdint>
#include <string>

namespace ostrel::bench {

// Writes the files under `folder` and the image at `image`; about
// `total_bytes` in all. False (with a message on stderr) when xorriso fails.
bool MakeGameImage(const std::string& folder, const std::string& image, std::uint64_t total_bytes);

}  // namespace ostrel::bench
