#include "codec/cso_index.h"

#include <cstring>
#include <string>

#include "codec/byte_order.h"
#include "codec/codec_error.h"
#include "codec/cso.h"
#include "common/arithmetic.h"

namespace ostrel::codec {

namespace {

constexpr std::uint64_t kMaxIndexBlocks = 1u << 23;  // 32 MB of index, 16 GB of image
// Writers align blocks to at most a few bytes; a wider alignment would let one
// block claim gigabytes.
constexpr std::uint8_t kMaxShift = 16;

}  // namespace

std::uint64_t CsoHeadSize(std::span<const std::uint8_t> header, std::uint64_t file_size) {
    if (header.size() < kCsoHeaderSize) {
        throw CodecError("not a CSO file: the header is truncated");
    }
    if (std::memcmp(header.data(), "CISO", 4) != 0) {
        throw CodecError("not a CSO file: bad magic");
    }
    const std::uint64_t size = Get64(header, 0x08);
    const std::uint32_t block_size = Get32(header, 0x10);
    const std::uint8_t version = header[0x14];
    const std::uint8_t shift = header[0x15];
    if (version > 1) {
        throw CodecError("unsupported CSO version " + std::to_string(version));
    }
    if (block_size < 512 || block_size > (1u << 20) || (block_size & (block_size - 1)) != 0) {
        throw CodecError("damaged CSO header: bad block size " + std::to_string(block_size));
    }
    if (shift > kMaxShift) {
        throw CodecError("damaged CSO header: bad index shift");
    }
    const std::uint64_t blocks = tools::CeilDiv(size, block_size);
    if (blocks > kMaxIndexBlocks || kCsoHeaderSize + (blocks + 1) * 4 > file_size) {
        throw CodecError("damaged CSO file: the index does not fit in the file");
    }
    return kCsoHeaderSize + (blocks + 1) * 4;
}

CsoIndex ParseCsoIndex(std::span<const std::uint8_t> head, std::uint64_t file_size) {
    const std::uint64_t head_size = CsoHeadSize(head, file_size);
    if (head.size() < head_size) {
        throw CodecError("damaged CSO file: the index does not fit in the file");
    }
    CsoIndex index;
    index.image_size = Get64(head, 0x08);
    index.block_size = Get32(head, 0x10);
    index.shift = head[0x15];
    index.blocks = tools::CeilDiv(index.image_size, index.block_size);
    index.entries.resize(index.blocks + 1);
    const std::uint64_t max_stored = index.MaxStored();
    for (std::uint64_t i = 0; i <= index.blocks; ++i) {
        index.entries[i] = Get32(head, kCsoHeaderSize + i * 4);
        const std::uint64_t offset = index.Offset(i);
        if (offset > file_size || (i == 0 && offset < head_size) ||
            (i > 0 &&
             (offset < index.Offset(i - 1) || offset - index.Offset(i - 1) > max_stored))) {
            // Entry i ends block i - 1: that block is the damaged one.
            throw CodecError("damaged CSO index at block " + std::to_string(i == 0 ? 0 : i - 1));
        }
    }
    return index;
}

}  // namespace ostrel::codec
