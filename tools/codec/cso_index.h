// The header and block index of a CSO file, parsed and checked without any
// I/O so that the reader and a fuzzer share it:
//
//   std::vector<std::uint8_t> head(CsoHeadSize(header_bytes, file_size));
//   ... read the file's first head.size() bytes into head ...
//   const CsoIndex index = ParseCsoIndex(head, file_size);
//   // block n: bytes [index.Offset(n), index.Offset(n + 1)), index.Stored(n)
//
// Every check a hostile file could fail throws CodecError: magic, version,
// block size, index shift, an index that does not fit in the file, offsets
// that decrease, lie beyond the file or give one block more than
// MaxStored() bytes. The index is held at four bytes a block, as in the file.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ostrel::codec {

struct CsoIndex {
    std::uint64_t image_size = 0;
    std::uint32_t block_size = 0;
    std::uint8_t shift = 0;
    std::uint64_t blocks = 0;
    std::vector<std::uint32_t> entries;  // blocks + 1, in host order

    std::uint64_t Offset(std::uint64_t n) const {
        return std::uint64_t{entries[n] & 0x7FFFFFFFu} << shift;
    }
    bool Stored(std::uint64_t n) const { return (entries[n] & 0x80000000u) != 0; }
    std::uint64_t Alignment() const { return std::uint64_t{1} << shift; }
    // The most bytes one block may take in the file.
    std::uint64_t MaxStored() const { return 2ull * block_size + 1024 + Alignment(); }
};

// The size of the header and index together, from the header's first 0x18
// bytes; throws when the header is damaged or the index cannot fit in
// `file_size` bytes.
std::uint64_t CsoHeadSize(std::span<const std::uint8_t> header, std::uint64_t file_size);

// Parses the start of a CSO file of `file_size` bytes; `head` holds at least
// its header and index.
CsoIndex ParseCsoIndex(std::span<const std::uint8_t> head, std::uint64_t file_size);

}  // namespace ostrel::codec
