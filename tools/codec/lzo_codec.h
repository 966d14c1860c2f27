// LZO1X blocks with liblzo2: lzo1x_1 for the low levels, lzo1x_999 for the
// high ones; decompression with the bounds-checked decoder. Thread safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace ostrel::codec {

// Compresses `in` (at most 64 KB); the compressed size, or 0 when it does not
// fit in out.size() bytes.
std::size_t LzoCompressBlock(int level, std::span<const std::uint8_t> in,
                             std::span<std::uint8_t> out);

// `in` (4 bytes or more) as one run of literals, which a decoder copies: for
// where a block must be LZO1X-encoded but not compressed. The size written
// (in.size() plus 69 bytes at most for 16 KB), or 0 when it does not fit in
// out.size().
std::size_t LzoStoreBlock(std::span<const std::uint8_t> in, std::span<std::uint8_t> out);

// The size produced, or nothing when the data is damaged or too large for `out`.
std::optional<std::size_t> LzoDecompressBlock(std::span<const std::uint8_t> in,
                                              std::span<std::uint8_t> out);

}  // namespace ostrel::codec
