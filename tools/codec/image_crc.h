// The CRC-32 (zlib's) of the image a CSO, DAX or JSO file holds. The file is
// decoded on every core and checked as its decoder checks it (but for a
// JSO's MD5: the CRC is what the caller compares), and the image only passes
// through memory: nothing is written.
//
//   const std::uint32_t crc = DecodedImageCrc32("game.cso", {});
//
// Throws CodecError when the file is no such container, is damaged, or
// `options.cancel` is set while it runs.
#pragma once

#include <cstdint>
#include <string>

#include "codec/codec_progress.h"

namespace ostrel::codec {

enum class ContainerKind { kNone, kCso, kDax, kJso };

// The kind of container `path` starts with, from its magic; kNone for any
// other file or one that cannot be read.
ContainerKind ContainerKindOf(const std::string& path);

// `options.sink` is not used: the checksum takes the image.
std::uint32_t DecodedImageCrc32(const std::string& path, const DecodeOptions& options);

}  // namespace ostrel::codec
