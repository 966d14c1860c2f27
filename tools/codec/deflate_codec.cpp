#include "codec/deflate_codec.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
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

// A zlib stream kept per thread and reset for each block.
class ZlibEncoder {
  public:
    ZlibEncoder(DeflateWrap wrap, int strategy) {
        const int window_bits = wrap == DeflateWrap::kRaw ? -15 : 15;
        if (deflateInit2(&stream_, 9, Z_DEFLATED, window_bits, 9, strategy) != Z_OK) {
            throw std::bad_alloc();
        }
    }
    ~ZlibEncoder() { deflateEnd(&stream_); }
    ZlibEncoder(const ZlibEncoder&) = delete;
    ZlibEncoder& operator=(const ZlibEncoder&) = delete;

    std::size_t Compress(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
        deflateReset(&stream_);
        stream_.next_in = const_cast<Bytef*>(in.data());
        stream_.avail_in = static_cast<uInt>(in.size());
        stream_.next_out = out.data();
        stream_.avail_out = static_cast<uInt>(out.size());
        if (deflate(&stream_, Z_FINISH) != Z_STREAM_END) {
            return 0;  // did not fit
        }
        return out.size() - stream_.avail_out;
    }

  private:
    z_stream stream_{};
};

ZlibEncoder& ZlibEncoderFor(DeflateWrap wrap, int strategy) {
    thread_local std::unique_ptr<ZlibEncoder> encoders[2][2];
    auto& slot = encoders[wrap == DeflateWrap::kRaw ? 0 : 1][strategy == Z_FILTERED ? 1 : 0];
    if (!slot) {
        slot = std::make_unique<ZlibEncoder>(wrap, strategy);
    }
    return *slot;
}

// Tries libdeflate's strongest levels and zlib's two useful strategies; the
// first smallest result wins, so the choice is the same on every run.
std::size_t OptimizedCompress(DeflateWrap wrap, std::span<const std::uint8_t> in,
                              std::span<std::uint8_t> out) {
    thread_local std::vector<std::uint8_t> trial;
    trial.resize(out.size());
    std::size_t best = 0;
    auto keep = [&](std::size_t size, bool in_trial) {
        if (size != 0 && (best == 0 || size < best)) {
            if (in_trial) {
                std::copy_n(trial.data(), size, out.data());
            }
            best = size;
        }
    };
    keep(LibdeflateCompress(wrap, 12, in, out), false);
    keep(LibdeflateCompress(wrap, 10, in, trial), true);
    if (best == 0) {
        // What neither libdeflate setting can shrink (media, already packed
        // data) zlib cannot either: spare it the attempts.
        return 0;
    }
    keep(ZlibEncoderFor(wrap, Z_DEFAULT_STRATEGY).Compress(in, trial), true);
    keep(ZlibEncoderFor(wrap, Z_FILTERED).Compress(in, trial), true);
    return best;
}

}  // namespace

int LibdeflateLevelOf(int level) {
    // Our 9 goes one step past libdeflate's 9: on game images it beats zlib's
    // best per-block output while staying fast.
    static constexpr std::array<int, 10> kLevels = {1, 1, 2, 3, 4, 5, 6, 7, 8, 10};
    return kLevels.at(static_cast<std::size_t>(std::clamp(level, 0, 9)));
}

std::size_t DeflateBlock(DeflateWrap wrap, int level, DeflateStrategy strategy,
                         std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
    if (strategy == DeflateStrategy::kOptimized) {
        return OptimizedCompress(wrap, in, out);
    }
    return LibdeflateCompress(wrap, LibdeflateLevelOf(level), in, out);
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
