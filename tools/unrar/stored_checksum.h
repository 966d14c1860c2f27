// The CRC-32 an archive stores for an entry's data, read from the entry's own
// header. libarchive checks it for compressed data but not for stored data, so
// extraction compares it itself: a damaged image must never pass as extracted.
#pragma once

#include <cstdint>
#include <optional>

namespace ostrel::unrar {

enum class RarVersion { Rar4, Rar5 };

// Walks the blocks from `from` (where libarchive began reading the entry's
// header) to the first file header and returns its data CRC. Nothing when the
// archive cannot be read there (a pipe), the header fails its own check, the
// entry is split over volumes, or no CRC is stored.
std::optional<std::uint32_t> StoredDataCrc(int archiveFd, std::int64_t from, RarVersion version);

}  // namespace ostrel::unrar
