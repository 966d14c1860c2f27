#include "codec/container_check.h"

#include <libdeflate.h>
#include <nettle/md5.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "codec/block_pipeline.h"
#include "codec/byte_order.h"
#include "codec/codec_error.h"
#include "codec/deflate_codec.h"
#include "codec/file_io.h"
#include "codec/lzo_codec.h"
#include "common/arithmetic.h"

namespace ostrel::codec {

namespace {

using tools::CeilDiv;

constexpr std::uint64_t kChunkImageBytes = 256 * 1024;
constexpr std::uint32_t kJsoBlockHeader = 4;

// What the workers learn of a block, kept in Chunk::flags.
enum BlockFlag : std::uint8_t {
    kDecoded = 0,
    kPlacedBadly = 1,
    kShort = 2,
    kZlibWrapped = 4,      // JSO zlib: the stream starts with a zlib header
    kShortStoredLast = 8,  // JSO: a short last block kept as it stands
};

struct BlockJob {
    std::span<const std::uint8_t> data;  // as the index places it
    std::span<std::uint8_t> out;         // block_size bytes of room
    std::size_t expected = 0;            // image bytes the block stands for
    bool last = false;
    BlockKind kind = BlockKind::kCompressed;
};

bool DecodeCso(const BlockJob& job, std::uint32_t block_size, std::uint64_t alignment) {
    if (job.kind == BlockKind::kStored) {
        // Alignment padding may follow, or a last block padded to full size.
        if (job.data.size() < job.expected ||
            job.data.size() >= std::max<std::size_t>(job.expected, block_size) + alignment) {
            return false;
        }
        std::memcpy(job.out.data(), job.data.data(), job.expected);
        return true;
    }
    const auto produced = InflateBlock(DeflateWrap::kRaw, job.data, job.out);
    return produced && (*produced == job.expected || (job.last && *produced == block_size));
}

bool DecodeDax(const BlockJob& job) {
    if (job.kind == BlockKind::kNc) {
        if (job.data.size() != job.expected && job.data.size() != job.out.size()) {
            return false;
        }
        std::memcpy(job.out.data(), job.data.data(), job.expected);
        return true;
    }
    const auto produced = InflateBlock(DeflateWrap::kZlib, job.data, job.out);
    return produced && (*produced == job.expected || (job.last && *produced == job.out.size()));
}

// Unpacks a compressed JSO block; zlib blocks may be raw deflate (what the PSP
// reads) or wrapped in zlib (older files).
std::uint8_t UnpackJso(std::span<const std::uint8_t> data, std::span<std::uint8_t> out, bool lzo,
                       std::size_t expected) {
    const auto fits = [&](const std::optional<std::size_t>& produced) {
        return produced && (*produced == out.size() || *produced == expected);
    };
    if (lzo) {
        return fits(LzoDecompressBlock(data, out)) ? kDecoded : kShort;
    }
    if (data.size() >= 2 && LooksLikeZlibHeader(data[0], data[1]) &&
        fits(InflateBlock(DeflateWrap::kZlib, data, out))) {
        return kZlibWrapped;
    }
    return fits(InflateBlock(DeflateWrap::kRaw, data, out)) ? kDecoded : kShort;
}

std::uint8_t DecodeJso(const BlockJob& job, const ContainerHeader& header) {
    std::span<const std::uint8_t> data = job.data;
    if (header.block_headers) {
        const bool framed =
            data.size() >= kJsoBlockHeader &&
            (Get32(data, 0) == data.size() - kJsoBlockHeader || Get32(data, 0) == data.size());
        if (!framed) {
            return kShort;
        }
        data = data.subspan(kJsoBlockHeader);
    }
    const bool lzo = header.method == "lzo";
    if (data.size() == header.block_size) {
        std::memcpy(job.out.data(), data.data(), job.expected);
        return kDecoded;
    }
    if (job.last && data.size() == job.expected) {
        // Compressed, or the tail kept as it stands, which the PSP decodes.
        const std::uint8_t unpacked = UnpackJso(data, job.out, lzo, job.expected);
        if (unpacked != kShort) {
            return unpacked;
        }
        std::memcpy(job.out.data(), data.data(), job.expected);
        return kShortStoredLast;
    }
    return UnpackJso(data, job.out, lzo, job.expected);
}

}  // namespace

ContainerCheck CheckContainer(const std::string& path, const DecodeOptions& options) {
    const InputFile input(path);
    ContainerCheck check;
    check.survey = SurveyContainer(input);
    const ContainerSurvey& survey = check.survey;
    const ContainerHeader& header = survey.header;
    for (const auto& [block, fault] : survey.faults) {
        check.damage.push_back({block, BlockFault::kIndex, fault});
    }
    const std::uint64_t blocks = survey.places.size();
    const std::uint32_t block_size = header.block_size;
    const std::uint64_t image_size = header.image_size;
    const std::uint64_t alignment = std::uint64_t{1} << header.index_shift;
    const std::uint64_t per_chunk = std::max<std::uint64_t>(1, kChunkImageBytes / block_size);
    // A chunk holds its image and its blocks as the file stores them, none
    // larger than the largest the survey placed.
    const std::uint64_t chunk_bytes = per_chunk * (block_size + survey.counts.largest);
    const PipelineOptions pipeline{options.threads, ChunksInFlight(options.threads, chunk_bytes),
                                   options.cancel};

    auto prepare = [&](Chunk& chunk) {
        const std::uint64_t first = chunk.index * per_chunk;
        const std::uint64_t count = std::min(per_chunk, blocks - first);
        // The blocks lie one after the other in a sound file: one read for
        // each run of them.
        chunk.sizes.assign(count, 0);
        chunk.flags.assign(count, kDecoded);
        std::uint64_t total = 0;
        for (std::uint64_t i = 0; i < count; ++i) {
            const BlockPlace& place = survey.places[first + i];
            chunk.sizes[i] = static_cast<std::uint32_t>(total);
            total += place.fault == IndexFault::kNone ? place.size : 0;
        }
        chunk.input.resize(total);
        std::uint64_t run_start = 0;
        std::uint64_t run_at = 0;
        std::uint64_t run_length = 0;
        const auto flush = [&] {
            if (run_length > 0) {
                input.ReadAt(run_start, std::span(chunk.input.data() + run_at, run_length));
            }
        };
        for (std::uint64_t i = 0; i < count; ++i) {
            const BlockPlace& place = survey.places[first + i];
            if (place.fault != IndexFault::kNone || place.size == 0) {
                continue;
            }
            if (run_length > 0 && run_start + run_length == place.offset) {
                run_length += place.size;
            } else {
                flush();
                run_start = place.offset;
                run_at = chunk.sizes[i];
                run_length = place.size;
            }
        }
        flush();

        const std::uint64_t out_start = first * block_size;
        const std::uint64_t out_length = std::min(count * block_size, image_size - out_start);
        chunk.output.assign(count * block_size, 0);
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t n = first + i;
            const BlockPlace& place = survey.places[n];
            if (place.fault != IndexFault::kNone) {
                chunk.flags[i] = kPlacedBadly;
                continue;
            }
            BlockJob job;
            job.data =
                std::span<const std::uint8_t>(chunk.input.data() + chunk.sizes[i], place.size);
            job.out = std::span(chunk.output.data() + i * block_size, block_size);
            job.expected = std::min<std::uint64_t>(block_size, image_size - n * block_size);
            job.last = n + 1 == blocks;
            job.kind = place.kind;
            std::uint8_t flag = kDecoded;
            switch (header.kind) {
                case ContainerKind::kCso:
                    flag = DecodeCso(job, block_size, alignment) ? kDecoded : kShort;
                    break;
                case ContainerKind::kDax:
                    flag = DecodeDax(job) ? kDecoded : kShort;
                    break;
                case ContainerKind::kJso:
                    flag = DecodeJso(job, header);
                    break;
                case ContainerKind::kNone:
                    break;
            }
            if (flag == kShort) {
                std::fill(job.out.begin(), job.out.end(), 0);
            }
            chunk.flags[i] = flag;
        }
        chunk.output.resize(out_length);
    };

    std::uint32_t crc = 0;
    md5_ctx md5;
    md5_init(&md5);
    check.md5_checked = header.has_md5;
    std::uint64_t zlib_wrapped = 0;
    bool short_last = false;
    auto consume = [&](Chunk& chunk) {
        crc = libdeflate_crc32(crc, chunk.output.data(), chunk.output.size());
        if (check.md5_checked) {
            md5_update(&md5, chunk.output.size(), chunk.output.data());
        }
        const std::uint64_t first = chunk.index * per_chunk;
        for (std::size_t i = 0; i < chunk.flags.size(); ++i) {
            const std::uint8_t flag = chunk.flags[i];
            if (flag == kShort) {
                check.damage.push_back({first + i, BlockFault::kShortDecode, IndexFault::kNone});
            }
            zlib_wrapped += flag == kZlibWrapped;
            short_last = short_last || flag == kShortStoredLast;
        }
        if (options.progress) {
            const BlockPlace& last = survey.places[first + chunk.flags.size() - 1];
            options.progress({std::min(last.offset + last.size, header.file_size), header.file_size,
                              first * block_size + chunk.output.size()});
        }
    };
    RunChunkPipeline(CeilDiv(blocks, per_chunk), pipeline, prepare, consume);

    std::stable_sort(check.damage.begin(), check.damage.end(),
                     [](const BlockDamage& a, const BlockDamage& b) { return a.block < b.block; });
    if (check.md5_checked) {
        std::array<std::uint8_t, MD5_DIGEST_SIZE> digest{};
        md5_digest(&md5, MD5_DIGEST_SIZE, digest.data());
        std::array<std::uint8_t, MD5_DIGEST_SIZE> stated{};
        input.ReadAt(0x10, stated);
        // A damaged block already spoils it; the mismatch then says nothing new.
        check.md5_matches = digest == stated;
        if (!check.damage.empty()) {
            check.md5_checked = false;
        }
    }
    if (check.damage.empty() && blocks == survey.counts.blocks) {
        check.crc = crc;
    }
    // What only decoding tells: every wrapped block is counted, not sampled.
    std::vector<RuleBreak>& rules = check.survey.rules;
    rules.erase(
        std::remove_if(rules.begin(), rules.end(),
                       [](const RuleBreak& r) { return r.rule == PspRule::kJsoZlibHeader; }),
        rules.end());
    if (zlib_wrapped > 0) {
        check.survey.Break(PspRule::kJsoZlibHeader, zlib_wrapped);
    }
    if (short_last) {
        check.survey.Break(PspRule::kJsoShortLastBlock, 1);
    }
    std::stable_sort(rules.begin(), rules.end(),
                     [](const RuleBreak& a, const RuleBreak& b) { return a.fatal > b.fatal; });
    const bool covered = header.kind == ContainerKind::kJso && header.has_md5;
    check.unseen = covered ? 0 : survey.counts.stored + survey.counts.nc;
    return check;
}

}  // namespace ostrel::codec
