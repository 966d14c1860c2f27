#include "codec/dax_index.h"

#include <cstring>
#include <string>

#include "codec/byte_order.h"
#include "codec/codec_error.h"
#include "codec/dax.h"
#include "common/arithmetic.h"

namespace ostrel::codec {

std::uint64_t DaxHeadSize(std::span<const std::uint8_t> header, std::uint64_t file_size) {
    if (header.size() < kDaxHeaderSize) {
        throw CodecError("not a DAX file: the header is truncated");
    }
    if (std::memcmp(header.data(), "DAX\0", 4) != 0) {
        throw CodecError("not a DAX file: bad magic");
    }
    const std::uint32_t version = Get32(header, 0x08);
    if (version > 1) {
        throw CodecError("unsupported DAX version " + std::to_string(version));
    }
    const std::uint64_t areas = version == 1 ? Get32(header, 0x0C) : 0;
    const std::uint64_t frames = tools::CeilDiv(Get32(header, 0x04), kDaxFrameSize);
    const std::uint64_t tables_end = kDaxHeaderSize + frames * 6 + areas * 8;
    if (tables_end > file_size) {
        throw CodecError("damaged DAX file: the index does not fit in the file");
    }
    return tables_end;
}

DaxIndex ParseDaxIndex(std::span<const std::uint8_t> head, std::uint64_t file_size) {
    const std::uint64_t tables_end = DaxHeadSize(head, file_size);
    if (head.size() < tables_end) {
        throw CodecError("damaged DAX file: the index does not fit in the file");
    }
    DaxIndex index;
    index.image_size = Get32(head, 0x04);
    index.frames = tools::CeilDiv(index.image_size, kDaxFrameSize);
    index.tables_end = tables_end;
    const std::uint64_t frames = index.frames;
    const std::uint64_t areas = Get32(head, 0x08) == 1 ? Get32(head, 0x0C) : 0;
    index.offsets.resize(frames);
    index.lengths.resize(frames);
    const auto tables = head.subspan(kDaxHeaderSize);
    for (std::uint64_t f = 0; f < frames; ++f) {
        const std::uint64_t offset = Get32(tables, f * 4);
        const std::uint64_t length = Get16(tables, frames * 4 + f * 2);
        if (offset < tables_end || offset + length > file_size ||
            (f > 0 && offset < std::uint64_t{index.offsets[f - 1]} + index.lengths[f - 1])) {
            throw CodecError("damaged DAX index at frame " + std::to_string(f));
        }
        index.offsets[f] = static_cast<std::uint32_t>(offset);
        index.lengths[f] = static_cast<std::uint16_t>(length);
    }
    // Areas may overlap: each adds one at its first frame and takes one away
    // after its last, and a running sum marks the frames inside any of them.
    std::vector<std::uint32_t> starts(frames + 1, 0);
    std::vector<std::uint32_t> ends(frames + 1, 0);
    for (std::uint64_t a = 0; a < areas; ++a) {
        const std::uint64_t first = Get32(tables, frames * 6 + a * 8);
        const std::uint64_t count = Get32(tables, frames * 6 + a * 8 + 4);
        if (first + count > frames) {
            throw CodecError("damaged DAX file: NC area " + std::to_string(a) +
                             " beyond the image");
        }
        ++starts[first];
        ++ends[first + count];
    }
    index.plain.assign(frames, 0);
    std::uint64_t open = 0;
    for (std::uint64_t f = 0; f < frames; ++f) {
        open += starts[f];
        open -= ends[f];
        index.plain[f] = open > 0 ? 1 : 0;
    }
    return index;
}

}  // namespace ostrel::codec
