// The CRC-32 an archive stores for an entry's data, read from the entry's own
// header. libarchive checks it for compressed data but not for stored data, so
// extraction compares it itself: a damaged image must never pass as extracted.
#pragma once

#include <cstdint>
#include <optional>

namespace ostrel::unrar {

enum class RarVersion { Rar4, Rar5 };

struct StoredCrc {
    std::optional<std::uint32_t> crc;  // nothing: no CRC to compare with
    // A block claims a size no file can have (its end would pass the largest
    // file offset): the archive is damaged.
    bool damaged = false;
};

// Walks the blocks from `from` (where libarchive began reading the entry's
// header) to the first file header and returns its data CRC. No CRC when the
// archive cannot be read there (a pipe), the header fails its own check, the
// entry is split over volumes, or no CRC is stored.
StoredCrc StoredDataCrc(int archiveFd, std::int64_t from, RarVersion version);

}  // namespace ostrel::unrar
