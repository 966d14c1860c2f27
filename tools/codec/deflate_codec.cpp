#include "codec/deflate_codec.h"

#include <libdeflate.h>
#include <malloc.h>
#include <zopfli/zopfli.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace ostrel::codec {

namespace {

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};
struct DecompressorFree {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};
using CompressorPtr = std::unique_ptr<libdeflate_compressor, CompressorFree>;
using DecompressorPtr = std::unique_ptr<libdeflate_decompressor, DecompressorFree>;

libdeflate_compressor* CompressorFor(int libdeflate_level) {
    thread_local std::array<CompressorPtr, 13> compressors;
    auto& slot = compressors.at(static_cast<std::size_t>(libdeflate_level));
    if (!slot) {
        slot.reset(libdeflate_alloc_compressor(libdeflate_level));
        if (!slot) {
            throw std::bad_alloc();
        }
    }
    return slot.get();
}

libdeflate_decompressor* Decompressor() {
    thread_local DecompressorPtr decompressor;
    if (!decompressor) {
        decompressor.reset(libdeflate_alloc_decompressor());
        if (!decompressor) {
            throw std::bad_alloc();
        }
    }
    return decompressor.get();
}

std::size_t LibdeflateCompress(DeflateWrap wrap, int libdeflate_level,
                               std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
    libdeflate_compressor* c = CompressorFor(libdeflate_level);
    return wrap == DeflateWrap::kRaw
               ? libdeflate_deflate_compress(c, in.data(), in.size(), out.data(), out.size())
               : libdeflate_zlib_compress(c, in.data(), in.size(), out.data(), out.size());
}

// Zopfli without block splitting (a 2 KB block is one deflate block).
// One iteration is the trial that beats libdeflate's best at a bearable
// speed; more iterations refine its cost model.
std::size_t ZopfliCompress(DeflateWrap wrap, int iterations, std::span<const std::uint8_t> in,
                           std::span<std::uint8_t> out) {
    ZopfliOptions options;
    ZopfliInitOptions(&options);
    options.numiterations = iterations;
    options.blocksplitting = 0;
    unsigned char* packed = nullptr;
    std::size_t packed_size = 0;
    ::ZopfliCompress(&options,
                     wrap == DeflateWrap::kRaw ? ZOPFLI_FORMAT_DEFLATE : ZOPFLI_FORMAT_ZLIB,
                     in.data(), in.size(), &packed, &packed_size);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(packed, &std::free);
    if (packed == nullptr || packed_size > out.size()) {
        return 0;
    }
    std::copy_n(packed, packed_size, out.data());
    return packed_size;
}

// Measured on 2 KB blocks of a realistic image: where one iteration of
// Zopfli beats libdeflate by more than this, 15 iterations gain another
// 0.05 % of the image on those blocks (about a quarter of them); below it,
// more iterations find almost nothing.
constexpr std::size_t kZopfliLeadWorthMore = 8;
constexpr int kZopfliMoreIterations = 15;

struct WinTally {
    std::atomic<std::uint64_t> stored{0};
    std::atomic<std::uint64_t> libdeflate{0};
    std::atomic<std::uint64_t> zopfli{0};
    std::atomic<std::uint64_t> zopfli_more{0};
};
WinTally gWins;

void CountWin(std::atomic<std::uint64_t>& counter) {
    counter.fetch_add(1, std::memory_order_relaxed);
}

// libdeflate's strongest level, then Zopfli where libdeflate could shrink the
// block at all (what it cannot shrink, media and packed data, Zopfli cannot
// either) but not to almost nothing; then more Zopfli iterations where the
// first one clearly won. The smallest wins, the cheaper on a tie, so the
// choice is the same on every run.
std::size_t OptimizedCompress(DeflateWrap wrap, std::span<const std::uint8_t> in,
                              std::span<std::uint8_t> out) {
    const std::size_t best = LibdeflateCompress(wrap, 12, in, out);
    if (best == 0) {
        CountWin(gWins.stored);
        return 0;
    }
    // A block that comes out a few dozen bytes long is a run of one byte
    // (padding, cleared tables): Zopfli spends a millisecond to save nothing.
    if (best <= in.size() / 32) {
        CountWin(gWins.libdeflate);
        return best;
    }
    thread_local std::vector<std::uint8_t> trial;
    trial.resize(best - 1);
    const std::size_t zopfli = ZopfliCompress(wrap, 1, in, trial);
    if (zopfli == 0) {
        CountWin(gWins.libdeflate);
        return best;
    }
    std::copy_n(trial.data(), zopfli, out.data());
    if (best - zopfli <= kZopfliLeadWorthMore) {
        CountWin(gWins.zopfli);
        return zopfli;
    }
    trial.resize(zopfli - 1);
    const std::size_t more = ZopfliCompress(wrap, kZopfliMoreIterations, in, trial);
    if (more == 0) {
        CountWin(gWins.zopfli);
        return zopfli;
    }
    CountWin(gWins.zopfli_more);
    std::copy_n(trial.data(), more, out.data());
    return more;
}

// Bits per byte of a code made from the byte counts alone. Past 2 KB, one
// 64-byte line in four is counted: enough to tell noise from anything else.
double ByteEntropy(std::span<const std::uint8_t> in) {
    constexpr std::size_t kLine = 64;
    const std::size_t stride = in.size() > 2048 ? 4 * kLine : kLine;
    // Four tables, so that runs of one byte do not wait on one counter.
    std::array<std::array<std::uint32_t, 256>, 4> counts{};
    std::size_t counted = 0;
    for (std::size_t at = 0; at < in.size(); at += stride) {
        const std::size_t end = std::min(in.size(), at + kLine);
        std::size_t i = at;
        for (; i + 4 <= end; i += 4) {
            ++counts[0][in[i]];
            ++counts[1][in[i + 1]];
            ++counts[2][in[i + 2]];
            ++counts[3][in[i + 3]];
        }
        for (; i < end; ++i) {
            ++counts[0][in[i]];
        }
        counted += end - at;
    }
    double sum = 0;
    for (std::size_t b = 0; b < 256; ++b) {
        const std::uint32_t count = counts[0][b] + counts[1][b] + counts[2][b] + counts[3][b];
        if (count > 0) {
            sum += count * std::log2(static_cast<double>(count));
        }
    }
    const auto n = static_cast<double>(counted);
    return std::log2(n) - sum / n;
}

// Below this, a Huffman code alone saves more than a block header costs.
constexpr double kNoiseEntropy = 7.5;

}  // namespace

void PrepareDeflateStrategy(DeflateStrategy strategy) {
    if (strategy == DeflateStrategy::kOptimized) {
        // Zopfli allocates and frees about a megabyte of tables for every
        // block. Past glibc's mapping threshold each of those would be a fresh
        // mapping, paid in page faults; kept in the heap they are reused.
        ::mallopt(M_MMAP_THRESHOLD, 4 << 20);
        ::mallopt(M_TRIM_THRESHOLD, 64 << 20);
    }
}

OptimizedWins OptimizedWinCounts() {
    return {gWins.stored.load(), gWins.libdeflate.load(), gWins.zopfli.load(),
            gWins.zopfli_more.load()};
}

bool DeflateCannotShrink(std::span<const std::uint8_t> in) {
    if (in.empty() || ByteEntropy(in) < kNoiseEntropy) {
        return false;
    }
    // Noisy byte counts can still hide repeats (a block copied twice): only
    // a real attempt tells.
    thread_local std::vector<std::uint8_t> packed;
    packed.resize(in.size());
    return LibdeflateCompress(DeflateWrap::kRaw, 1, in, std::span(packed.data(), in.size() - 1)) ==
           0;
}

int LibdeflateLevelOf(int level) {
    // Measured on game-like and realistic images in 2 KB blocks: libdeflate 6
    // is 0.7 % above 10 and three and a half times as fast; its greedy levels
    // 1 to 5 lose several percent on executables (1.1 % on 8 KB DAX frames).
    // Between 6 and 10 the steps are small, so two of our levels share each.
    // Our 9 takes the strongest parser, 12: a CSO, DAX or JSO is written once
    // and kept for years. Keeping the smaller of 12 and another level per
    // block was measured and gains less than 0.01 %: no second trial.
    static constexpr std::array<int, 10> kLevels = {6, 6, 6, 7, 7, 8, 8, 9, 9, 12};
    return kLevels.at(static_cast<std::size_t>(std::clamp(level, 0, 9)));
}

std::size_t DeflateWithLibdeflateLevel(DeflateWrap wrap, int libdeflate_level,
                                       DeflateStrategy strategy, std::span<const std::uint8_t> in,
                                       std::span<std::uint8_t> out) {
    if (strategy == DeflateStrategy::kOptimized) {
        return OptimizedCompress(wrap, in, out);
    }
    return LibdeflateCompress(wrap, std::clamp(libdeflate_level, 1, 12), in, out);
}

std::size_t DeflateStoredBlocks(DeflateWrap wrap, std::span<const std::uint8_t> in,
                                std::span<std::uint8_t> out) {
    // libdeflate's level 0 writes stored blocks only.
    return LibdeflateCompress(wrap, 0, in, out);
}

std::size_t DeflateBlock(DeflateWrap wrap, int level, DeflateStrategy strategy,
                         std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
    return DeflateWithLibdeflateLevel(wrap, LibdeflateLevelOf(level), strategy, in, out);
}

std::optional<std::size_t> InflateBlock(DeflateWrap wrap, std::span<const std::uint8_t> in,
                                        std::span<std::uint8_t> out) {
    std::size_t in_used = 0;
    std::size_t produced = 0;
    libdeflate_decompressor* d = Decompressor();
    const libdeflate_result result =
        wrap == DeflateWrap::kRaw
            ? libdeflate_deflate_decompress_ex(d, in.data(), in.size(), out.data(), out.size(),
                                               &in_used, &produced)
            : libdeflate_zlib_decompress_ex(d, in.data(), in.size(), out.data(), out.size(),
                                            &in_used, &produced);
    if (result != LIBDEFLATE_SUCCESS) {
        return std::nullopt;
    }
    return produced;
}

}  // namespace ostrel::codec
