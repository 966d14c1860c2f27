// Little-endian fields of the image headers and indexes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace ostrel::codec {

inline std::uint32_t Get16(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8;
}

inline std::uint32_t Get32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}

inline std::uint64_t Get64(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint64_t{Get32(b, at)} | std::uint64_t{Get32(b, at + 4)} << 32;
}

inline void Put16(std::span<std::uint8_t> b, std::size_t at, std::uint32_t v) {
    const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
    std::memcpy(b.subspan(at, 2).data(), bytes, 2);
}

inline void Put32(std::span<std::uint8_t> b, std::size_t at, std::uint32_t v) {
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                   static_cast<std::uint8_t>(v >> 16),
                                   static_cast<std::uint8_t>(v >> 24)};
    std::memcpy(b.subspan(at, 4).data(), bytes, 4);
}

inline void Put64(std::span<std::uint8_t> b, std::size_t at, std::uint64_t v) {
    Put32(b, at, static_cast<std::uint32_t>(v));
    Put32(b, at + 4, static_cast<std::uint32_t>(v >> 32));
}

}  // namespace ostrel::codec
