#include "codec/jso_index.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "codec/byte_order.h"
#include "codec/codec_error.h"
#include "codec/jso.h"
#include "common/arithmetic.h"

namespace ostrel::codec {

namespace {

constexpr std::uint32_t kBlockHeaderSize = 4;
// Writers put the index right after the 0x30 bytes of the header; a far
// larger "header" would only make a reader hold what lies between.
constexpr std::uint64_t kMaxHeaderSize = 64 * 1024;

bool IsBlockSize(std::uint32_t size) {
    return size == 2048 || size == 4096 || size == 8192 || size == 16384;
}

}  // namespace

bool JsoIndex::HasMd5() const {
    return std::any_of(md5.begin(), md5.end(), [](std::uint8_t b) { return b != 0; });
}

std::uint64_t JsoIndex::MaxStored() const {
    return 2ull * block_size + 1024 + kBlockHeaderSize;
}

std::uint64_t JsoHeadSize(std::span<const std::uint8_t> header, std::uint64_t file_size) {
    if (header.size() < kJsoHeaderSize) {
        throw CodecError("not a JSO file: the header is truncated");
    }
    if (std::memcmp(header.data(), "JISO", 4) != 0) {
        throw CodecError("not a JSO file: bad magic");
    }
    if (header[0x04] != 0x03 || header[0x05] != 0x01) {
        throw CodecError("unsupported JSO version");
    }
    const std::uint32_t block = Get16(header, 0x06);
    const std::uint8_t method = header[0x0A];
    const std::uint64_t header_size = Get32(header, 0x20);
    if (!IsBlockSize(block) || method > 1 || header_size < kJsoHeaderSize ||
        header_size > kMaxHeaderSize) {
        throw CodecError("damaged JSO header");
    }
    const std::uint64_t blocks = tools::CeilDiv(Get32(header, 0x0C), block);
    const std::uint64_t head_size = header_size + (blocks + 1) * 4;
    if (head_size > file_size) {
        throw CodecError("damaged JSO file: the index does not fit in the file");
    }
    return head_size;
}

JsoIndex ParseJsoIndex(std::span<const std::uint8_t> head, std::uint64_t file_size) {
    const std::uint64_t head_size = JsoHeadSize(head, file_size);
    if (head.size() < head_size) {
        throw CodecError("damaged JSO file: the index does not fit in the file");
    }
    JsoIndex index;
    index.block_size = Get16(head, 0x06);
    index.block_headers = head[0x08] != 0;
    index.method = head[0x0A];
    index.image_size = Get32(head, 0x0C);
    std::memcpy(index.md5.data(), head.data() + 0x10, index.md5.size());
    const std::uint64_t index_start = Get32(head, 0x20);
    index.blocks = tools::CeilDiv(index.image_size, index.block_size);
    index.offsets.resize(index.blocks + 1);
    const std::uint64_t max_stored = index.MaxStored();
    for (std::uint64_t i = 0; i <= index.blocks; ++i) {
        const std::uint32_t offset = Get32(head, index_start + i * 4);
        index.offsets[i] = offset;
        if (offset > file_size || (i == 0 && offset < head_size) ||
            (i > 0 &&
             (offset < index.offsets[i - 1] || offset - index.offsets[i - 1] > max_stored))) {
            // Entry i ends block i - 1: that block is the damaged one.
            throw CodecError("damaged JSO index at block " + std::to_string(i == 0 ? 0 : i - 1));
        }
    }
    return index;
}

}  // namespace ostrel::codec
