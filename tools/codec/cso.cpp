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
#include "codec/file_io.h"

namespace ostrel::codec {

namespace {

constexpr std::uint32_t kBlocksPerChunk = 128;
constexpr std::uint32_t kStoredFlag = 0x80000000u;
constexpr std::uint64_t kMaxIndexBlocks = 1u << 23;  // 32 MB of index, 16 GB of image
// Writers align blocks to at most a few bytes; a wider alignment would let one
// block claim gigabytes.
constexpr std::uint8_t kMaxShift = 16;

std::uint64_t CeilDiv(std::uint64_t a, std::uint64_t b) {
    return a / b + (a % b != 0);
}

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
                    packed = DeflateBlock(DeflateWrap::kRaw, options.level, options.strategy, block,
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
    std::array<std::uint8_t, kCsoHeaderSize> head{};
    ReadContainerHead(input, head, "CISO", "CSO");
    const std::uint64_t size = Get64(head, 0x08);
    const std::uint32_t block_size = Get32(head, 0x10);
    const std::uint8_t version = head[0x14];
    const std::uint8_t shift = head[0x15];
    if (version > 1) {
        throw CodecError("unsupported CSO version " + std::to_string(version));
    }
    if (block_size < 512 || block_size > (1u << 20) || (block_size & (block_size - 1)) != 0) {
        throw CodecError("damaged CSO header: bad block size " + std::to_string(block_size));
    }
    if (shift > kMaxShift) {
        throw CodecError("damaged CSO header: bad index shift");
    }
    const std::uint64_t blocks = CeilDiv(size, block_size);
    if (blocks > kMaxIndexBlocks || kCsoHeaderSize + (blocks + 1) * 4 > file_size) {
        throw CodecError("damaged CSO file: the index does not fit in the file");
    }
    const std::uint64_t index_end = kCsoHeaderSize + (blocks + 1) * 4;
    // Four bytes per block held, as in the file: the index of a huge image
    // must not take eight times that.
    std::vector<std::uint32_t> index(blocks + 1);
    input.ReadAt(kCsoHeaderSize, std::span(reinterpret_cast<std::uint8_t*>(index.data()),
                                           index.size() * sizeof(std::uint32_t)));
    const auto offset_of = [&](std::uint64_t i) {
        return std::uint64_t{index[i] & ~kStoredFlag} << shift;
    };
    const auto stored = [&](std::uint64_t i) { return (index[i] & kStoredFlag) != 0; };
    const std::uint64_t align = std::uint64_t{1} << shift;
    const std::uint64_t max_stored = 2ull * block_size + 1024 + align;
    for (std::uint64_t i = 0; i <= blocks; ++i) {
        index[i] = le32toh(index[i]);
        const std::uint64_t offset = offset_of(i);
        if (offset > file_size || (i == 0 && offset < index_end) ||
            (i > 0 && (offset < offset_of(i - 1) || offset - offset_of(i - 1) > max_stored))) {
            throw CodecError("damaged CSO index at block " + std::to_string(i));
        }
    }

    OutputFile output(iso_path, input);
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
        output.WriteWithin(out_start, chunk.output);
    };
    std::uint64_t done = 0;
    auto consume = [&](Chunk& chunk) {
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
