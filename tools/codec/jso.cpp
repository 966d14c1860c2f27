#include "codec/jso.h"

#include <endian.h>
#include <nettle/md5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "codec/block_pipeline.h"
#include "codec/byte_order.h"
#include "codec/codec_error.h"
#include "codec/container_file.h"
#include "codec/container_survey.h"
#include "codec/deflate_codec.h"
#include "codec/file_io.h"
#include "codec/jso_index.h"
#include "codec/lzo_codec.h"
#include "common/arithmetic.h"

namespace ostrel::codec {

namespace {

constexpr std::uint32_t kChunkBytes = 256 * 1024;
constexpr std::uint32_t kBlockHeaderSize = 4;

// Decoding hands every chunk to the one thread that checks the MD5 in order;
// larger chunks mean fewer hand-overs, each a wake-up a loaded machine makes
// slow.
constexpr std::uint32_t kDecodeChunkBytes = 2048 * 1024;
using tools::CeilDiv;

bool IsBlockSize(std::uint32_t size) {
    return size == 2048 || size == 4096 || size == 8192 || size == 16384;
}

PipelineOptions PipelineFor(unsigned threads, const std::atomic<bool>* cancel,
                            std::uint64_t bytes_per_chunk) {
    return {threads, ChunksInFlight(threads, bytes_per_chunk), cancel};
}

// The room a block may take when it is encoded without compression.
std::size_t MaxEncoded(std::uint32_t block_size) {
    return block_size + block_size / 128 + 16;
}

// A block encoded with `method` but not compressed: what block headers give a
// block that would be stored as is. Its size is always above the block size.
std::size_t StoreEncoded(JsoMethod method, std::span<const std::uint8_t> block,
                         std::span<std::uint8_t> out) {
    const std::size_t size = method == JsoMethod::kLzo
                                 ? LzoStoreBlock(block, out)
                                 : DeflateStoredBlocks(DeflateWrap::kRaw, block, out);
    if (size == 0) {
        throw CodecError("a block could not be encoded");
    }
    return size;
}

// Our earlier files wrapped each zlib block in the zlib header and trailer;
// raw deflate almost never starts with a valid header, and the trailer's
// checksum tells the rest.
std::optional<std::size_t> InflateJsoBlock(std::span<const std::uint8_t> in,
                                           std::span<std::uint8_t> out) {
    if (in.size() >= 2 && LooksLikeZlibHeader(in[0], in[1])) {
        if (const auto produced = InflateBlock(DeflateWrap::kZlib, in, out)) {
            return produced;
        }
    }
    return InflateBlock(DeflateWrap::kRaw, in, out);
}

}  // namespace

CodecSummary CompressToJso(const std::string& iso_path, const std::string& jso_path,
                           const JsoWriteOptions& options) {
    if (options.level < 1 || options.level > 9) {
        throw CodecError("compression level must be 1 to 9");
    }
    if (!IsBlockSize(options.block_size)) {
        throw CodecError("block size must be 2048, 4096, 8192 or 16384");
    }
    if (!(options.threshold >= 0.0 && options.threshold <= 1.0)) {
        throw CodecError("threshold must be 0.0 to 1.0");
    }
    InputFile input(iso_path);
    const std::uint64_t size = input.size();
    if (size > std::numeric_limits<std::uint32_t>::max()) {
        throw CodecError("input too large for JSO (4 GB at most)");
    }
    const std::uint32_t block = options.block_size;
    const std::uint64_t blocks = CeilDiv(size, block);
    const std::uint32_t per_chunk = kChunkBytes / block;
    const std::size_t header = options.block_headers ? kBlockHeaderSize : 0;
    const std::size_t keep_limit = std::min<std::size_t>(
        block - 1, static_cast<std::size_t>(std::floor(options.threshold * block + 1e-9)));

    OutputFile output(jso_path, input);
    const std::uint64_t index_bytes = (blocks + 1) * 4;
    output.AppendZeros(kJsoHeaderSize + index_bytes);
    std::vector<std::uint32_t> index(blocks + 1);

    auto prepare = [&](Chunk& chunk) {
        const std::uint64_t first = chunk.index * per_chunk;
        const std::uint64_t count = std::min<std::uint64_t>(per_chunk, blocks - first);
        const std::uint64_t start = first * block;
        const std::uint64_t length = std::min<std::uint64_t>(count * block, size - start);
        chunk.input.resize(count * block);
        input.ReadAt(start, std::span(chunk.input.data(), length));
        std::fill(chunk.input.begin() + static_cast<std::ptrdiff_t>(length), chunk.input.end(), 0);
        chunk.output.resize(count * (MaxEncoded(block) + header));
        chunk.sizes.resize(count);
        std::size_t at = 0;
        for (std::uint64_t i = 0; i < count; ++i) {
            std::span<const std::uint8_t> data(chunk.input.data() + i * block, block);
            std::uint8_t* const stored = chunk.output.data() + at + header;
            std::size_t packed = 0;
            if (keep_limit > 0) {
                const std::span<std::uint8_t> room(stored, keep_limit);
                packed = options.method == JsoMethod::kLzo
                             ? LzoCompressBlock(options.level, data, room)
                             : DeflateBlock(DeflateWrap::kRaw, options.level,
                                            DeflateStrategy::kNormal, data, room);
            }
            // A reader takes a last block whose stored size equals the image's
            // tail as stored, and the PSP, which counts the block header in
            // the size, one whose header and data come to the block size: a
            // compressed block of either size is not kept.
            const bool last = first + i + 1 == blocks;
            const bool collides = (last && size % block != 0 && packed == size % block) ||
                                  (header && packed == block - kBlockHeaderSize);
            if ((packed == 0 || collides) && header) {
                packed = StoreEncoded(options.method, data, std::span(stored, MaxEncoded(block)));
            } else if (packed == 0 || collides) {
                std::memcpy(stored, data.data(), block);
                packed = block;
            }
            if (header) {
                Put32(chunk.output, at, static_cast<std::uint32_t>(packed));
            }
            chunk.sizes[i] = static_cast<std::uint32_t>(header + packed);
            at += header + packed;
        }
        chunk.output.resize(at);
        chunk.input.resize(length);  // the image bytes only, for the checksum
    };
    md5_ctx md5;
    md5_init(&md5);
    std::uint64_t done = 0;
    auto consume = [&](Chunk& chunk) {
        std::uint64_t position = output.size();
        if (position + chunk.output.size() > std::numeric_limits<std::uint32_t>::max()) {
            throw CodecError("output too large for JSO (4 GB at most)");
        }
        for (std::size_t i = 0; i < chunk.sizes.size(); ++i) {
            index[chunk.index * per_chunk + i] = static_cast<std::uint32_t>(position);
            position += chunk.sizes[i];
        }
        md5_update(&md5, chunk.input.size(), chunk.input.data());
        output.Append(chunk.output);
        done += chunk.input.size();
        if (options.progress) {
            options.progress(
                {done, size, OutputSoFar(output.size(), kJsoHeaderSize + index_bytes, done, size)});
        }
    };
    RunChunkPipeline(CeilDiv(blocks, per_chunk),
                     PipelineFor(options.threads, options.cancel, 3ull * kChunkBytes), prepare,
                     consume);
    index[blocks] = static_cast<std::uint32_t>(output.size());

    std::vector<std::uint8_t> head(kJsoHeaderSize + index_bytes, 0);
    std::memcpy(head.data(), "JISO", 4);
    head[0x04] = 0x03;
    head[0x05] = 0x01;
    Put16(head, 0x06, block);
    head[0x08] = options.block_headers ? 1 : 0;
    head[0x0A] = static_cast<std::uint8_t>(options.method);
    Put32(head, 0x0C, static_cast<std::uint32_t>(size));
    md5_digest(&md5, MD5_DIGEST_SIZE, head.data() + 0x10);
    Put32(head, 0x20, kJsoHeaderSize);
    for (std::uint64_t i = 0; i <= blocks; ++i) {
        Put32(head, kJsoHeaderSize + i * 4, index[i]);
    }
    return CommitContainer(output, head, size, blocks, options.progress);
}

CodecSummary DecompressJso(const std::string& jso_path, const std::string& iso_path,
                           const DecodeOptions& options) {
    InputFile input(jso_path);
    const std::uint64_t file_size = input.size();
    const JsoIndex index =
        ReadContainerIndex(input, kJsoHeaderSize, "JISO", "JSO", JsoHeadSize, ParseJsoIndex);
    const std::uint32_t block = index.block_size;
    const bool headers = index.block_headers;
    const std::uint8_t method = index.method;
    const std::uint64_t size = index.image_size;
    const std::uint64_t blocks = index.blocks;
    const std::vector<std::uint32_t>& offsets = index.offsets;
    // A caller taking the image through a sink compares its own checksum
    // with the original's; the MD5, one core's work, would only slow it.
    const bool check_md5 = index.HasMd5() && !options.sink;

    DecodedImage output(iso_path, input, options);
    output.Reserve(size);
    const std::uint32_t per_chunk = kDecodeChunkBytes / block;
    // The window is sized by the longest run of the file one chunk reads, not
    // by the worst a block could take: real chunks read about half their image
    // size, and a bound twice that would leave most cores without a chunk.
    std::uint64_t longest_span = 0;
    for (std::uint64_t first = 0; first < blocks; first += per_chunk) {
        const std::uint64_t end = std::min<std::uint64_t>(first + per_chunk, blocks);
        longest_span = std::max<std::uint64_t>(longest_span, offsets[end] - offsets[first]);
    }
    auto prepare = [&](Chunk& chunk) {
        const std::uint64_t first = chunk.index * per_chunk;
        const std::uint64_t count = std::min<std::uint64_t>(per_chunk, blocks - first);
        const std::uint64_t from = offsets[first];
        chunk.input.resize(offsets[first + count] - from);
        input.ReadAt(from, chunk.input);
        chunk.output.resize(count * block);
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t n = first + i;
            const std::size_t expected = std::min<std::uint64_t>(block, size - n * block);
            std::span<const std::uint8_t> data(chunk.input.data() + (offsets[n] - from),
                                               offsets[n + 1] - offsets[n]);
            bool good = true;
            if (headers) {
                const std::uint32_t stated = data.size() >= kBlockHeaderSize ? Get32(data, 0) : 0;
                good = data.size() >= kBlockHeaderSize &&
                       (stated == data.size() - kBlockHeaderSize || stated == data.size());
                data = good ? data.subspan(kBlockHeaderSize) : data;
            }
            std::span<std::uint8_t> out(chunk.output.data() + i * block, block);
            const auto unpack = [&] {
                const auto produced =
                    method == 0 ? LzoDecompressBlock(data, out) : InflateJsoBlock(data, out);
                return produced && (*produced == block || *produced == expected);
            };
            if (good && data.size() == block) {
                std::memcpy(out.data(), data.data(), expected);
            } else if (good && n + 1 == blocks && data.size() == expected) {
                // Other writers store a short last block as is, but a compressed
                // one can have the same size (our own earlier files do): a block
                // that decompresses whole is taken as compressed, else as stored.
                if (!unpack()) {
                    std::memcpy(out.data(), data.data(), expected);
                }
            } else if (good) {
                good = unpack();
            }
            if (!good) {
                throw CodecError("damaged JSO file: block " + std::to_string(n) +
                                 " does not decompress to its size");
            }
        }
        chunk.output.resize(std::min<std::uint64_t>(count * block, size - first * block));
        output.WriteWithinSkippingZeros(first * block, chunk.output, block);
    };
    md5_ctx md5;
    md5_init(&md5);
    std::uint64_t done = 0;
    auto consume = [&](Chunk& chunk) {
        // The checksum alone needs the image in order: it runs here, on the
        // caller's thread, while the workers decode and write further on.
        if (check_md5) {
            md5_update(&md5, chunk.output.size(), chunk.output.data());
        }
        output.Consume(chunk.output);
        done += chunk.output.size();
        if (options.progress) {
            options.progress(
                {offsets[std::min(blocks, (chunk.index + 1) * per_chunk)], file_size, done});
        }
    };
    RunChunkPipeline(CeilDiv(blocks, per_chunk),
                     PipelineFor(options.threads, options.cancel,
                                 std::uint64_t{per_chunk} * block + longest_span),
                     prepare, consume);
    if (check_md5) {
        std::array<std::uint8_t, MD5_DIGEST_SIZE> md5_result{};
        md5_digest(&md5, MD5_DIGEST_SIZE, md5_result.data());
        if (md5_result != index.md5) {
            throw CodecError("damaged JSO file: the MD5 of the image does not match");
        }
    }
    return CommitDecoded(output, file_size, blocks, options.progress);
}

}  // namespace ostrel::codec
