// The header and block index of a JSO file, parsed and checked without any
// I/O so that the reader and a fuzzer share it (used like cso_index.h):
//
//   std::vector<std::uint8_t> head(JsoHeadSize(header_bytes, file_size));
//   ... read the file's first head.size() bytes into head ...
//   const JsoIndex index = ParseJsoIndex(head, file_size);
//
// Throws CodecError on a bad magic or version, an unknown block size or
// method, an index that does not fit in the file, and offsets that decrease,
// lie beyond the file or give one block more than MaxStored() bytes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace ostrel::codec {

struct JsoIndex {
    std::uint64_t image_size = 0;
    std::uint32_t block_size = 0;
    bool block_headers = false;
    std::uint8_t method = 0;  // 0 LZO, 1 zlib
    std::array<std::uint8_t, 16> md5{};
    std::uint64_t blocks = 0;
    std::vector<std::uint32_t> offsets;  // blocks + 1 absolute offsets

    // All zeros: the writer left the MD5 out.
    bool HasMd5() const;
    // The most bytes one block may take in the file.
    std::uint64_t MaxStored() const;
};

// The size of the header and index together, from the header's first 0x30
// bytes; throws when the header is damaged or the index cannot fit.
std::uint64_t JsoHeadSize(std::span<const std::uint8_t> header, std::uint64_t file_size);

// Parses the start of a JSO file of `file_size` bytes; `head` holds at least
// its header and index.
JsoIndex ParseJsoIndex(std::span<const std::uint8_t> head, std::uint64_t file_size);

}  // namespace ostrel::codec
