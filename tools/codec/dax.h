// DAX images (version 1 written; 0 and 1 read): 8192-byte frames, each
// zlib-compressed unless it lies in an NC ("not compressed") area.
//
// The PSP skips the first 2 bytes of every frame, NC frames too, so it
// misreads NC areas: they are written only where the caller asks for them.
// A frame deflate cannot shrink is a stored deflate block instead, and no
// frame is written 8192 bytes long, which the PSP would copy as is.
//
// Compression runs in two passes. PlanDaxAreas decides how each frame is
// written: the frames of the given byte ranges (media files) and, with a size
// limit, every frame whose deflate does not come to that many bytes or less
// go into NC areas; every other frame deflate cannot shrink becomes stored
// deflate blocks without a compression attempt. That pass is a cheap
// estimate, not a full compression: libdeflate's fastest setting on the whole
// frame for the slow levels 8 and 9, on a quarter of it (a slice of each
// sector) below, and only on noise-like frames for the frames that cannot
// shrink, so the two passes together stay near the cost of one.
// CompressToDax then compresses the other frames at the level.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "codec/codec_progress.h"

namespace ostrel::codec {

inline constexpr std::uint32_t kDaxFrameSize = 8192;
inline constexpr std::uint32_t kDaxHeaderSize = 0x20;

struct ByteRange {
    std::uint64_t first = 0;
    std::uint64_t size = 0;
};

enum class DaxFrame : std::uint8_t {
    kDeflate,        // compressed at the level
    kStoredDeflate,  // deflate cannot shrink it: stored deflate blocks
    kNotCompressed,  // in an NC area, as is
};

struct DaxPlan {
    std::vector<DaxFrame> frames;
    std::uint32_t AreaCount() const;  // runs of kNotCompressed frames
};

struct DaxPlanOptions {
    std::vector<ByteRange> keep_ranges;       // frames touching these go into NC areas
    std::optional<std::uint32_t> size_limit;  // -a: frames deflating above this too
    int level = 9;                            // of the compression to follow
    unsigned threads = 0;
    ProgressCallback progress;
    const std::atomic<bool>* cancel = nullptr;
};

DaxPlan PlanDaxAreas(const std::string& iso_path, const DaxPlanOptions& options);

struct DaxWriteOptions {
    int level = 9;  // 1..9
    unsigned threads = 0;
    ProgressCallback progress;
    const std::atomic<bool>* cancel = nullptr;
};

CodecSummary CompressToDax(const std::string& iso_path, const std::string& dax_path,
                           const DaxPlan& plan, const DaxWriteOptions& options);

CodecSummary DecompressDax(const std::string& dax_path, const std::string& iso_path,
                           const DecodeOptions& options);

}  // namespace ostrel::codec
