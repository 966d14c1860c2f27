#include "codec/cso.h"

#include <endian.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "codec/block_pipeline.h"
#include "codec/byte_order.h"
#include "codec/codec_error.h"
#include "codec/container_file.h"
#include "codec/cso_index.h"
#include "codec/file_io.h"
#include "common/arithmetic.h"

namespace ostrel::codec {

namespace {

constexpr std::uint32_t kBlocksPerChunk = 128;
constexpr std::uint32_t kStoredFlag = 0x80000000u;
using tools::CeilDiv;

// The smallest index shift that keeps every offset below the flag bit, even
// if every block ended up stored plainly.
std::uint8_t ShiftFor(std::uint64_t image_size, std::uint64_t blocks) {
    for (std::uint8_t shift = 0;; ++shift) {
        const std::uint64_t pad = (std::uint64_t{1} << shift) - 1;
        const std::uint64_t worst =
            kCsoHeaderSize + (blocks + 1) * 4 + image_size + blocks * pad + pad;
        if ((worst >> shift) < kStoredFlag) {
            return shift;
        }
    }
}

}  // namespace

CodecSummary CompressToCso(const std::string& iso_path, const std::string& cso_path,
                           const CsoWriteOptions& options) {
    if (options.level < 1 || options.level > 9) {
        throw CodecError("compression level must be 1 to 9");
    }
    if (options.threshold_percent < 0 || options.threshold_percent > 100) {
        throw CodecError("threshold must be 0 to 100");
    }
    InputFile input(iso_path);
    const std::uint64_t size = input.size();
    const std::uint64_t blocks = CeilDiv(size, kCsoBlockSize);
    if (blocks >= kStoredFlag) {
        throw CodecError("input too large for CSO");
    }
    const std::uint8_t shift = ShiftFor(size, blocks);
    const std::uint64_t align = std::uint64_t{1} << shift;

    OutputFile output(cso_path, input);
    const std::uint64_t index_bytes = (blocks + 1) * 4;
    output.AppendZeros(kCsoHeaderSize + index_bytes);
    std::vector<std::uint32_t> index(blocks + 1, 0);

    const std::uint64_t chunks = CeilDiv(blocks, kBlocksPerChunk);
    const std::uint64_t chunk_bytes = std::uint64_t{kBlocksPerChunk} * kCsoBlockSize * 2;
    const PipelineOptions pipeline{options.threads, ChunksInFlight(options.threads, chunk_bytes),
                                   options.cancel};
    static const std::array<std::uint8_t, kCsoBlockSize> kZeros{};
    PrepareDeflateStrategy(options.strategy);
    const int libdeflate_level = LibdeflateLevelOf(options.level);

    auto prepare = [&](Chunk& chunk) {
        const std::uint64_t first = chunk.index * kBlocksPerChunk;
        const std::uint64_t count = std::min<std::uint64_t>(kBlocksPerChunk, blocks - first);
        const std::uint64_t start = first * kCsoBlockSize;
        const std::uint64_t length = std::min<std::uint64_t>(count * kCsoBlockSize, size - start);
        chunk.input.resize(length);
        input.ReadAt(start, chunk.input);
        chunk.output.resize(length);
        chunk.sizes.resize(count);
        chunk.flags.resize(count);
        std::size_t at = 0;
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::size_t in_at = i * kCsoBlockSize;
            const std::size_t block_len = std::min<std::size_t>(kCsoBlockSize, length - in_at);
            std::span<const std::uint8_t> block(chunk.input.data() + in_at, block_len);
            const auto choice = options.choose
                                    ? options.choose(static_cast<std::uint32_t>(first + i))
                                    : CsoBlockChoice::kCompress;
            if (choice == CsoBlockChoice::kZero) {
                block = std::span(kZeros.data(), block_len);
            }
            std::size_t packed = 0;
            bool plain = false;
            if (choice != CsoBlockChoice::kStore) {
                const std::size_t keep_limit = std::min<std::size_t>(
                    block_len - 1,
                    block_len * static_cast<std::size_t>(options.threshold_percent) / 100);
                if (keep_limit > 0) {
                    packed = DeflateWithLibdeflateLevel(
                        DeflateWrap::kRaw, libdeflate_level, options.strategy, block,
                        std::span(chunk.output.data() + at, keep_limit));
                }
            }
            if (packed == 0) {
                std::memcpy(chunk.output.data() + at, block.data(), block_len);
                packed = block_len;
                plain = true;
            }
            chunk.sizes[i] = static_cast<std::uint32_t>(packed);
            chunk.flags[i] = plain ? 1 : 0;
            at += packed;
        }
        chunk.output.resize(at);
    };

    std::vector<std::uint8_t> padded;
    std::uint64_t input_done = 0;
    auto consume = [&](Chunk& chunk) {
        const std::uint64_t first = chunk.index * kBlocksPerChunk;
        std::uint64_t position = output.size();
        if (shift == 0) {
            std::size_t at = 0;
            for (std::size_t i = 0; i < chunk.sizes.size(); ++i) {
                index[first + i] =
                    static_cast<std::uint32_t>(position + at) | (chunk.flags[i] ? kStoredFlag : 0);
                at += chunk.sizes[i];
            }
            output.Append(chunk.output);
        } else {
            padded.clear();
            std::size_t at = 0;
            for (std::size_t i = 0; i < chunk.sizes.size(); ++i) {
                const std::uint64_t aligned = CeilDiv(position, align) * align;
                padded.resize(padded.size() + (aligned - position), 0);
                index[first + i] = static_cast<std::uint32_t>(aligned >> shift) |
                                   (chunk.flags[i] ? kStoredFlag : 0);
                padded.insert(padded.end(), chunk.output.begin() + at,
                              chunk.output.begin() + at + chunk.sizes[i]);
                at += chunk.sizes[i];
                position = aligned + chunk.sizes[i];
            }
            output.Append(padded);
        }
        input_done += chunk.input.size();
        if (options.progress) {
            options.progress(
                {input_done, size,
                 OutputSoFar(output.size(), kCsoHeaderSize + index_bytes, input_done, size)});
        }
    };
    RunChunkPipeline(chunks, pipeline, prepare, consume);

    const std::uint64_t end = CeilDiv(output.size(), align) * align;
    output.AppendZeros(end - output.size());
    index[blocks] = static_cast<std::uint32_t>(end >> shift);

    std::vector<std::uint8_t> head(kCsoHeaderSize + index_bytes, 0);
    std::memcpy(head.data(), "CISO", 4);
    Put32(head, 0x04, kCsoHeaderSize);
    Put64(head, 0x08, size);
    Put32(head, 0x10, kCsoBlockSize);
    head[0x14] = 1;
    head[0x15] = shift;
    for (std::uint64_t i = 0; i <= blocks; ++i) {
        Put32(head, kCsoHeaderSize + i * 4, index[i]);
    }
    return CommitContainer(output, head, size, blocks, options.progress);
}

CodecSummary DecompressCso(const std::string& cso_path, const std::string& iso_path,
                           const DecodeOptions& options) {
    InputFile input(cso_path);
    const std::uint64_t file_size = input.size();
    const CsoIndex index =
        ReadContainerIndex(input, kCsoHeaderSize, "CISO", "CSO", CsoHeadSize, ParseCsoIndex);
    const std::uint64_t size = index.image_size;
    const std::uint32_t block_size = index.block_size;
    const std::uint64_t blocks = index.blocks;
    const auto offset_of = [&](std::uint64_t i) { return index.Offset(i); };
    const auto stored = [&](std::uint64_t i) { return index.Stored(i); };
    const std::uint64_t align = index.Alignment();
    const std::uint64_t max_stored = index.MaxStored();

    DecodedImage output(iso_path, input, options);
    output.Reserve(size);
    // Chunks of about 256 KB of image whatever the block size, so that large
    // blocks do not multiply the memory held.
    const std::uint64_t per_chunk =
        std::max<std::uint64_t>(1, kBlocksPerChunk * kCsoBlockSize / block_size);
    const std::uint64_t chunks = CeilDiv(blocks, per_chunk);
    const std::uint64_t chunk_bytes = per_chunk * (block_size + max_stored);
    const PipelineOptions pipeline{options.threads, ChunksInFlight(options.threads, chunk_bytes),
                                   options.cancel};

    auto prepare = [&](Chunk& chunk) {
        const std::uint64_t first = chunk.index * per_chunk;
        const std::uint64_t count = std::min<std::uint64_t>(per_chunk, blocks - first);
        const std::uint64_t from = offset_of(first);
        chunk.input.resize(offset_of(first + count) - from);
        input.ReadAt(from, chunk.input);
        const std::uint64_t out_start = first * block_size;
        const std::uint64_t out_len = std::min<std::uint64_t>(count * block_size, size - out_start);
        chunk.output.resize(out_len + block_size);  // room for a padded last block
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t n = first + i;
            const std::size_t expected = static_cast<std::size_t>(
                std::min<std::uint64_t>(block_size, size - n * block_size));
            std::span<const std::uint8_t> data(chunk.input.data() + (offset_of(n) - from),
                                               offset_of(n + 1) - offset_of(n));
            std::uint8_t* out = chunk.output.data() + i * block_size;
            bool good = false;
            if (stored(n)) {
                // Stored blocks may carry alignment padding, or a last block
                // padded to the full block size.
                good = data.size() >= expected &&
                       data.size() < std::max<std::size_t>(expected, block_size) + align;
                if (good) {
                    std::memcpy(out, data.data(), expected);
                }
            } else {
                const auto produced =
                    InflateBlock(DeflateWrap::kRaw, data, std::span(out, block_size));
                good = produced &&
                       (*produced == expected || (n + 1 == blocks && *produced == block_size));
            }
            if (!good) {
                throw CodecError("damaged CSO file: block " + std::to_string(n) +
                                 " does not decompress to its size");
            }
        }
        chunk.output.resize(out_len);
        output.WriteWithinSkippingZeros(out_start, chunk.output, block_size);
    };
    std::uint64_t done = 0;
    auto consume = [&](Chunk& chunk) {
        output.Consume(chunk.output);
        done += chunk.output.size();
        if (options.progress) {
            options.progress(
                {offset_of(std::min(blocks, (chunk.index + 1) * per_chunk)), file_size, done});
        }
    };
    RunChunkPipeline(chunks, pipeline, prepare, consume);
    return CommitDecoded(output, file_size, blocks, options.progress);
}

}  // namespace ostrel::codec
