// The header, frame tables and NC areas of a DAX file, parsed and checked
// without any I/O so that the reader and a fuzzer share it (used like
// cso_index.h):
//
//   std::vector<std::uint8_t> head(DaxHeadSize(header_bytes, file_size));
//   ... read the file's first head.size() bytes into head ...
//   const DaxIndex index = ParseDaxIndex(head, file_size);
//   // frame f: index.lengths[f] bytes at index.offsets[f], index.plain[f]
//
// Throws CodecError on a bad magic or version, tables that do not fit in the
// file, frames that overlap or lie beyond the file, and NC areas beyond the
// image. Any number of areas costs time in proportion to the frames and areas.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ostrel::codec {

struct DaxIndex {
    std::uint64_t image_size = 0;
    std::uint64_t frames = 0;
    std::uint64_t tables_end = 0;        // where frame data may begin
    std::vector<std::uint32_t> offsets;  // per frame, absolute
    std::vector<std::uint16_t> lengths;  // per frame, stored size
    std::vector<std::uint8_t> plain;     // per frame: 1 inside an NC area
};

// The size of the header and tables together, from the header's first 0x20
// bytes; throws when the header is damaged or the tables cannot fit.
std::uint64_t DaxHeadSize(std::span<const std::uint8_t> header, std::uint64_t file_size);

// Parses the start of a DAX file of `file_size` bytes; `head` holds at least
// its header and tables.
DaxIndex ParseDaxIndex(std::span<const std::uint8_t> head, std::uint64_t file_size);

}  // namespace ostrel::codec
