// The CRC-32 of a whole file, read in large pieces; optionally with some of
// its 2048-byte sectors read as zeros (what a lossy conversion promises to
// give back).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ostrel::tools {

struct Crc32Result {
    bool ok = false;
    std::uint32_t crc = 0;
    int error = 0;            // errno when !ok
    bool notRegular = false;  // !ok: a FIFO, a device or a socket
};

// Sectors `first` to `last`, both included.
struct SectorRange {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
};

// "120-149,300-301": ascending, apart from each other, at least one range.
// Nothing for any other text.
std::optional<std::vector<SectorRange>> ParseSectorRanges(std::string_view text);

// `zeroed`, as ParseSectorRanges gives them, count as zeros; sectors past
// the file's end are ignored. Only a regular file is read: a device or a
// FIFO could feed it for ever.
Crc32Result FileCrc32(const char* path, std::span<const SectorRange> zeroed = {});

}  // namespace ostrel::tools
