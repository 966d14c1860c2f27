#include "codec/image_crc.h"

#include <libdeflate.h>

#include <array>
#include <cstring>

#include "codec/codec_error.h"
#include "codec/cso.h"
#include "codec/dax.h"
#include "codec/file_io.h"
#include "codec/jso.h"

namespace ostrel::codec {

ContainerKind ContainerKindOf(const std::string& path) {
    try {
        const InputFile input(path);
        std::array<std::uint8_t, 4> magic{};
        if (input.size() < magic.size()) {
            return ContainerKind::kNone;
        }
        input.ReadAt(0, magic);
        if (std::memcmp(magic.data(), "CISO", 4) == 0) {
            return ContainerKind::kCso;
        }
        if (std::memcmp(magic.data(), "DAX\0", 4) == 0) {
            return ContainerKind::kDax;
        }
        if (std::memcmp(magic.data(), "JISO", 4) == 0) {
            return ContainerKind::kJso;
        }
    } catch (const CodecError&) {
    }
    return ContainerKind::kNone;
}

std::uint32_t DecodedImageCrc32(const std::string& path, const DecodeOptions& options) {
    std::uint32_t crc = 0;
    DecodeOptions decode = options;
    decode.sink = [&crc](std::span<const std::uint8_t> data) {
        crc = libdeflate_crc32(crc, data.data(), data.size());
    };
    switch (ContainerKindOf(path)) {
        case ContainerKind::kCso:
            DecompressCso(path, {}, decode);
            break;
        case ContainerKind::kDax:
            DecompressDax(path, {}, decode);
            break;
        case ContainerKind::kJso:
            DecompressJso(path, {}, decode);
            break;
        case ContainerKind::kNone: {
            // Opening it again gives the reason when it cannot be read.
            const InputFile readable(path);
        }
            throw CodecError("not a CSO, DAX or JSO file: " + path);
    }
    return crc;
}

}  // namespace ostrel::codec
