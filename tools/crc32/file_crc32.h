// The CRC-32 of a whole file, read in large pieces.
#pragma once

#include <cstdint>

namespace ostrel::tools {

struct Crc32Result {
    bool ok = false;
    std::uint32_t crc = 0;
    int error = 0;  // errno when !ok
};

Crc32Result FileCrc32(const char* path);

}  // namespace ostrel::tools
