// A hostile but well-formed ISO 9660 tree: `depth` folders nested in one
// another, each named with `name_length` letters, the deepest holding
// `files` small files named F0000001.PMF and so on (longer with
// `file_name_length`) (video, so that skelda's
// -vid lists every one). The files share one data sector. Readers that keep
// every file's full path need depth x name_length bytes per file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ostrel::test {

struct DeepIsoShape {
    int depth = 64;
    int name_length = 221;  // at most 222: a directory record holds 255 bytes
    std::uint32_t files = 20000;
    int file_name_length = 12;  // "F0000001.PMF"; longer names get more digits, up to 219
};

std::vector<std::uint8_t> DeepIsoBytes(const DeepIsoShape& shape);

// The same image written to `path`.
void WriteDeepIso(const std::string& path, const DeepIsoShape& shape);

}  // namespace ostrel::test
