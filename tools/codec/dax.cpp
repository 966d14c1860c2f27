#include "codec/dax.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "codec/block_pipeline.h"
#include "codec/byte_order.h"
#include "codec/codec_error.h"
#include "codec/container_file.h"
#include "codec/dax_index.h"
#include "codec/deflate_codec.h"
#include "codec/file_io.h"
#include "common/arithmetic.h"

namespace ostrel::codec {

namespace {

constexpr std::uint32_t kFramesPerChunk = 32;
// zlib's own bound for one frame: what an incompressible frame grows to.
constexpr std::size_t kMaxPackedFrame = kDaxFrameSize + kDaxFrameSize / 1000 + 64;

using tools::CeilDiv;

std::uint64_t FrameCountOf(std::uint64_t size) {
    if (size > std::numeric_limits<std::uint32_t>::max()) {
        throw CodecError("input too large for DAX (4 GB at most)");
    }
    return CeilDiv(size, kDaxFrameSize);
}

PipelineOptions PipelineFor(unsigned threads, const std::atomic<bool>* cancel,
                            std::uint64_t bytes_per_chunk) {
    return {threads, ChunksInFlight(threads, bytes_per_chunk), cancel};
}

// Reads the frames of chunk `chunk.index` into chunk.input; returns the count.
std::uint64_t ReadFrames(const InputFile& input, std::uint64_t frames, Chunk& chunk) {
    const std::uint64_t first = chunk.index * kFramesPerChunk;
    const std::uint64_t count = std::min<std::uint64_t>(kFramesPerChunk, frames - first);
    const std::uint64_t start = first * kDaxFrameSize;
    chunk.input.resize(std::min<std::uint64_t>(count * kDaxFrameSize, input.size() - start));
    input.ReadAt(start, chunk.input);
    return count;
}

std::span<const std::uint8_t> FrameOf(const Chunk& chunk, std::uint64_t i) {
    const std::size_t at = i * kDaxFrameSize;
    return std::span(chunk.input.data() + at,
                     std::min<std::size_t>(kDaxFrameSize, chunk.input.size() - at));
}

constexpr int kFirstFullEstimateLevel = 8;
constexpr std::size_t kSector = 2048;
constexpr std::size_t kSliceOfSector = 512;

// What deflate would make of the frame, estimated with the fastest setting;
// below the slow levels only from the middle slice of each sector, scaled up.
std::size_t EstimatedPackedSize(std::span<const std::uint8_t> frame, int level) {
    thread_local std::vector<std::uint8_t> sample;
    thread_local std::vector<std::uint8_t> packed(kMaxPackedFrame);
    std::span<const std::uint8_t> probe = frame;
    if (level < kFirstFullEstimateLevel) {
        sample.clear();
        for (std::size_t at = 0; at < frame.size(); at += kSector) {
            const std::size_t sector = std::min(kSector, frame.size() - at);
            const std::size_t from = at + (sector - std::min(sector, kSliceOfSector)) / 2;
            sample.insert(sample.end(), frame.begin() + from,
                          frame.begin() + from + std::min(sector, kSliceOfSector));
        }
        probe = sample;
    }
    const std::size_t size =
        DeflateWithLibdeflateLevel(DeflateWrap::kZlib, 1, DeflateStrategy::kNormal, probe, packed);
    return size * frame.size() / probe.size();
}

bool IsNc(const std::vector<DaxFrame>& frames, std::uint64_t f) {
    return frames[f] == DaxFrame::kNotCompressed;
}

}  // namespace

std::uint32_t DaxPlan::AreaCount() const {
    std::uint32_t areas = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        areas += IsNc(frames, i) && (i == 0 || !IsNc(frames, i - 1));
    }
    return areas;
}

DaxPlan PlanDaxAreas(const std::string& iso_path, const DaxPlanOptions& options) {
    InputFile input(iso_path);
    const std::uint64_t frames = FrameCountOf(input.size());
    DaxPlan plan;
    plan.frames.assign(frames, DaxFrame::kDeflate);
    for (const ByteRange& range : options.keep_ranges) {
        if (range.size == 0 || range.first >= input.size()) {
            continue;
        }
        const std::uint64_t last = std::min(range.first + range.size, input.size()) - 1;
        for (std::uint64_t f = range.first / kDaxFrameSize; f <= last / kDaxFrameSize; ++f) {
            plan.frames[f] = DaxFrame::kNotCompressed;
        }
    }
    const std::optional<std::size_t> limit =
        options.size_limit
            ? std::optional<std::size_t>(std::min<std::size_t>(*options.size_limit, kDaxFrameSize))
            : std::nullopt;
    auto prepare = [&](Chunk& chunk) {
        const std::uint64_t count = ReadFrames(input, frames, chunk);
        chunk.flags.assign(count, static_cast<std::uint8_t>(DaxFrame::kDeflate));
        for (std::uint64_t i = 0; i < count; ++i) {
            if (IsNc(plan.frames, chunk.index * kFramesPerChunk + i)) {
                continue;  // a media frame already
            }
            const auto frame = FrameOf(chunk, i);
            const DaxFrame kind =
                limit && EstimatedPackedSize(frame, options.level) > *limit
                    ? DaxFrame::kNotCompressed
                    : (DeflateCannotShrink(frame) ? DaxFrame::kStoredDeflate : DaxFrame::kDeflate);
            chunk.flags[i] = static_cast<std::uint8_t>(kind);
        }
    };
    std::uint64_t done = 0;
    auto consume = [&](Chunk& chunk) {
        for (std::size_t i = 0; i < chunk.flags.size(); ++i) {
            const auto kind = static_cast<DaxFrame>(chunk.flags[i]);
            if (kind != DaxFrame::kDeflate) {
                plan.frames[chunk.index * kFramesPerChunk + i] = kind;
            }
        }
        done += chunk.input.size();
        if (options.progress) {
            options.progress({done, input.size(), 0});
        }
    };
    // The consumer only flags frames of chunks already prepared, which no
    // worker reads again.
    RunChunkPipeline(
        CeilDiv(frames, kFramesPerChunk),
        PipelineFor(options.threads, options.cancel, 2 * kFramesPerChunk * kDaxFrameSize), prepare,
        consume);
    if (options.progress && frames == 0) {
        options.progress({0, 0, 0});
    }
    return plan;
}

CodecSummary CompressToDax(const std::string& iso_path, const std::string& dax_path,
                           const DaxPlan& plan, const DaxWriteOptions& options) {
    if (options.level < 1 || options.level > 9) {
        throw CodecError("compression level must be 1 to 9");
    }
    InputFile input(iso_path);
    const std::uint64_t size = input.size();
    const std::uint64_t frames = FrameCountOf(size);
    if (plan.frames.size() != frames) {
        throw CodecError("the input changed since it was analysed");
    }
    const std::uint32_t areas = plan.AreaCount();
    const std::uint64_t header_bytes = kDaxHeaderSize + frames * 6 + std::uint64_t{areas} * 8;

    OutputFile output(dax_path, input);
    output.AppendZeros(header_bytes);
    std::vector<std::uint32_t> offsets(frames);
    std::vector<std::uint16_t> lengths(frames);

    auto prepare = [&](Chunk& chunk) {
        const std::uint64_t count = ReadFrames(input, frames, chunk);
        chunk.output.resize(count * kMaxPackedFrame);
        chunk.sizes.resize(count);
        std::size_t at = 0;
        for (std::uint64_t i = 0; i < count; ++i) {
            const auto frame = FrameOf(chunk, i);
            const std::span room(chunk.output.data() + at, kMaxPackedFrame);
            const DaxFrame kind = plan.frames[chunk.index * kFramesPerChunk + i];
            std::size_t packed = 0;
            if (kind == DaxFrame::kNotCompressed) {
                std::memcpy(room.data(), frame.data(), frame.size());
                packed = frame.size();
            } else {
                if (kind == DaxFrame::kDeflate) {
                    packed = DeflateBlock(DeflateWrap::kZlib, options.level,
                                          DeflateStrategy::kNormal, frame, room);
                }
                // The PSP copies a frame of 8192 stored bytes as is.
                if (kind == DaxFrame::kStoredDeflate || packed == kDaxFrameSize) {
                    packed = DeflateStoredBlocks(DeflateWrap::kZlib, frame, room);
                }
                if (packed == 0) {
                    throw CodecError("deflate failed");
                }
            }
            chunk.sizes[i] = static_cast<std::uint32_t>(packed);
            at += packed;
        }
        chunk.output.resize(at);
    };
    std::uint64_t done = 0;
    auto consume = [&](Chunk& chunk) {
        std::uint64_t position = output.size();
        if (position + chunk.output.size() > std::numeric_limits<std::uint32_t>::max()) {
            throw CodecError("output too large for DAX (4 GB at most)");
        }
        for (std::size_t i = 0; i < chunk.sizes.size(); ++i) {
            offsets[chunk.index * kFramesPerChunk + i] = static_cast<std::uint32_t>(position);
            lengths[chunk.index * kFramesPerChunk + i] = static_cast<std::uint16_t>(chunk.sizes[i]);
            position += chunk.sizes[i];
        }
        output.Append(chunk.output);
        done += chunk.input.size();
        if (options.progress) {
            options.progress({done, size, OutputSoFar(output.size(), header_bytes, done, size)});
        }
    };
    RunChunkPipeline(CeilDiv(frames, kFramesPerChunk),
                     PipelineFor(options.threads, options.cancel,
                                 kFramesPerChunk * (kDaxFrameSize + kMaxPackedFrame)),
                     prepare, consume);

    std::vector<std::uint8_t> head(header_bytes, 0);
    std::memcpy(head.data(), "DAX\0", 4);
    Put32(head, 0x04, static_cast<std::uint32_t>(size));
    Put32(head, 0x08, 1);
    Put32(head, 0x0C, areas);
    std::size_t at = kDaxHeaderSize;
    for (std::uint64_t f = 0; f < frames; ++f, at += 4) {
        Put32(head, at, offsets[f]);
    }
    for (std::uint64_t f = 0; f < frames; ++f, at += 2) {
        Put16(head, at, lengths[f]);
    }
    for (std::uint64_t f = 0; f < frames; ++f) {
        if (IsNc(plan.frames, f) && (f == 0 || !IsNc(plan.frames, f - 1))) {
            std::uint64_t end = f;
            while (end < frames && IsNc(plan.frames, end)) {
                ++end;
            }
            Put32(head, at, static_cast<std::uint32_t>(f));
            Put32(head, at + 4, static_cast<std::uint32_t>(end - f));
            at += 8;
        }
    }
    return CommitContainer(output, head, size, frames, options.progress);
}

CodecSummary DecompressDax(const std::string& dax_path, const std::string& iso_path,
                           const DecodeOptions& options) {
    InputFile input(dax_path);
    const std::uint64_t file_size = input.size();
    const DaxIndex index = ReadContainerIndex(input, kDaxHeaderSize, std::string_view("DAX\0", 4),
                                              "DAX", DaxHeadSize, ParseDaxIndex);
    const std::uint64_t size = index.image_size;
    const std::uint64_t frames = index.frames;
    const std::vector<std::uint32_t>& offsets = index.offsets;
    const std::vector<std::uint16_t>& lengths = index.lengths;
    const std::vector<std::uint8_t>& plain = index.plain;

    // The window is sized by the longest run of the file one chunk reads:
    // near 8 KB a frame in real files, far more when frames claim 64 KB each
    // or lie apart.
    std::uint64_t longest_span = 0;
    for (std::uint64_t first = 0; first < frames; first += kFramesPerChunk) {
        const std::uint64_t last = std::min<std::uint64_t>(first + kFramesPerChunk, frames) - 1;
        longest_span =
            std::max(longest_span, std::uint64_t{offsets[last]} + lengths[last] - offsets[first]);
    }

    DecodedImage output(iso_path, input, options);
    output.Reserve(size);
    auto prepare = [&](Chunk& chunk) {
        const std::uint64_t first = chunk.index * kFramesPerChunk;
        const std::uint64_t count = std::min<std::uint64_t>(kFramesPerChunk, frames - first);
        const std::uint64_t from = offsets[first];
        const std::uint64_t to =
            std::uint64_t{offsets[first + count - 1]} + lengths[first + count - 1];
        chunk.input.resize(to - from);
        input.ReadAt(from, chunk.input);
        const std::uint64_t out_len =
            std::min<std::uint64_t>(count * kDaxFrameSize, size - first * kDaxFrameSize);
        chunk.output.resize(count * kDaxFrameSize);
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t f = first + i;
            const std::size_t expected =
                std::min<std::uint64_t>(kDaxFrameSize, size - f * kDaxFrameSize);
            std::span<const std::uint8_t> data(chunk.input.data() + (offsets[f] - from),
                                               lengths[f]);
            std::uint8_t* out = chunk.output.data() + i * kDaxFrameSize;
            bool good = false;
            if (plain[f]) {
                good = data.size() == expected || data.size() == kDaxFrameSize;
                if (good) {
                    std::memcpy(out, data.data(), expected);
                }
            } else {
                const auto produced =
                    InflateBlock(DeflateWrap::kZlib, data, std::span(out, kDaxFrameSize));
                good = produced &&
                       (*produced == expected || (f + 1 == frames && *produced == kDaxFrameSize));
            }
            if (!good) {
                throw CodecError("damaged DAX file: frame " + std::to_string(f) +
                                 " does not decompress to its size");
            }
        }
        chunk.output.resize(out_len);
        output.WriteWithinSkippingZeros(first * kDaxFrameSize, chunk.output, kDaxFrameSize);
        chunk.sizes.assign(1, static_cast<std::uint32_t>(to));
    };
    std::uint64_t done = 0;
    auto consume = [&](Chunk& chunk) {
        output.Consume(chunk.output);
        done += chunk.output.size();
        if (options.progress) {
            options.progress({chunk.sizes[0], file_size, done});
        }
    };
    RunChunkPipeline(CeilDiv(frames, kFramesPerChunk),
                     PipelineFor(options.threads, options.cancel,
                                 kFramesPerChunk * kDaxFrameSize + longest_span),
                     prepare, consume);
    return CommitDecoded(output, file_size, frames, options.progress);
}

}  // namespace ostrel::codec
