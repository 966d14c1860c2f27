// CSO v1 images: ISO -> CSO compression and CSO -> ISO decompression.
//
// CompressToCso reads the ISO in 2048-byte blocks. For each block the
// optional `choose` callback (called from worker threads, concurrently, so it
// must only read shared data) says what to do:
//   kCompress  raw deflate at `level`, kept only when the deflated size is at
//              most `threshold_percent` % of the block and smaller than it;
//              otherwise the block is stored plainly;
//   kStore     stored plainly (an NC area);
//   kZero      zeros written in its place (a lost area; compressed as usual).
// `strategy` kNormal uses libdeflate at the level; kOptimized tries several
// encoders per block and keeps the smallest. The output is byte-identical
// for every `threads` value; at most a few tens of MB are held at once.
// Both directions refuse to write over their input, write a temporary file
// and rename it at the end, and throw CodecError on any failure (the partial
// output is removed). DecompressCso treats its input as hostile: magic,
// version, sizes, the index (increasing, inside the file) and the exact
// inflated size of every block are checked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "codec/codec_progress.h"
#include "codec/deflate_codec.h"

namespace ostrel::codec {

inline constexpr std::uint32_t kCsoBlockSize = 2048;
inline constexpr std::uint32_t kCsoHeaderSize = 0x18;

enum class CsoBlockChoice { kCompress, kStore, kZero };

struct CsoWriteOptions {
    int level = 9;                // 1..9
    int threshold_percent = 100;  // 0..100; 100: keep whatever deflate makes smaller
    DeflateStrategy strategy = DeflateStrategy::kNormal;
    unsigned threads = 0;                                       // 0: every core
    std::function<CsoBlockChoice(std::uint32_t block)> choose;  // empty: compress all
    ProgressCallback progress;
    const std::atomic<bool>* cancel = nullptr;
};

CodecSummary CompressToCso(const std::string& iso_path, const std::string& cso_path,
                           const CsoWriteOptions& options);

CodecSummary DecompressCso(const std::string& cso_path, const std::string& iso_path,
                           const DecodeOptions& options);

}  // namespace ostrel::codec
