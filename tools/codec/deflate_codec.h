// Deflate of single blocks with libdeflate (and Zopfli for the "optimized"
// strategy). Every thread keeps its own compressors, so these may be called
// from any number of threads at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace ostrel::codec {

enum class DeflateWrap {
    kRaw,   // CSO
    kZlib,  // DAX, JSO zlib method
};

enum class DeflateStrategy {
    kNormal,     // libdeflate at the level
    kOptimized,  // libdeflate's strongest level and Zopfli, the smallest kept
};

// Readies the process for `strategy`; call it before the threads that
// compress start (it changes the allocator's settings).
void PrepareDeflateStrategy(DeflateStrategy strategy);

// How many blocks each candidate of kOptimized won since the process
// started: none fitting (the caller stores the block), libdeflate, Zopfli's
// one-iteration trial, Zopfli given more iterations after a clear lead.
struct OptimizedWins {
    std::uint64_t stored = 0;
    std::uint64_t libdeflate = 0;
    std::uint64_t zopfli = 0;
    std::uint64_t zopfli_more = 0;
};
OptimizedWins OptimizedWinCounts();

// The libdeflate level that our level 1..9 stands for in CSO, DAX and JSO:
// the low levels on libdeflate's lazy parsers, 9 on its strongest.
int LibdeflateLevelOf(int level);

// Compresses `in` into `out` with libdeflate at `libdeflate_level` (1..12);
// returns the compressed size, or 0 when the result does not fit in
// out.size() bytes (give out the largest size worth keeping). kOptimized
// ignores the level. Deterministic: the same input always gives the same
// bytes.
std::size_t DeflateWithLibdeflateLevel(DeflateWrap wrap, int libdeflate_level,
                                       DeflateStrategy strategy, std::span<const std::uint8_t> in,
                                       std::span<std::uint8_t> out);

// The same at our level 1..9, as LibdeflateLevelOf maps it.
std::size_t DeflateBlock(DeflateWrap wrap, int level, DeflateStrategy strategy,
                         std::span<const std::uint8_t> in, std::span<std::uint8_t> out);

// `in` as deflate's stored blocks (5 bytes a block of up to 64 KB, plus the
// zlib header and trailer for kZlib): for data deflate cannot shrink, and
// where a reader would take a compressed size as "stored as is". The size
// written, or 0 when it does not fit in out.size() bytes.
std::size_t DeflateStoredBlocks(DeflateWrap wrap, std::span<const std::uint8_t> in,
                                std::span<std::uint8_t> out);

// True when deflate cannot make `in` smaller: its bytes are spread like noise
// (media, packed data) and libdeflate's fastest setting finds nothing to
// gain. Cheap on compressible data, which a glance at the byte counts clears.
bool DeflateCannotShrink(std::span<const std::uint8_t> in);

// Inflates one complete stream into `out`; the size produced, or nothing when
// the data is damaged or would produce more than out.size() bytes. Bytes left
// after the end of the stream are allowed (alignment padding).
std::optional<std::size_t> InflateBlock(DeflateWrap wrap, std::span<const std::uint8_t> in,
                                        std::span<std::uint8_t> out);

}  // namespace ostrel::codec
