#include "codec/container_survey.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "codec/byte_order.h"
#include "codec/codec_error.h"
#include "codec/cso.h"
#include "codec/cso_index.h"
#include "codec/dax.h"
#include "codec/dax_index.h"
#include "codec/deflate_codec.h"
#include "codec/jso.h"
#include "codec/jso_index.h"
#include "common/arithmetic.h"

namespace ostrel::codec {

namespace {

using tools::CeilDiv;

constexpr std::uint64_t kSector = 2048;
constexpr std::uint32_t kJsoBlockHeader = 4;
// The header parsers check the fields against the file's size too; given no
// limit they check the header alone, and the survey sees truncation itself.
constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

// Reads what there is of the header and index: at most `head_size` bytes.
std::vector<std::uint8_t> ReadHead(const InputFile& input, std::uint64_t head_size) {
    std::vector<std::uint8_t> head(std::min(head_size, input.size()));
    input.ReadAt(0, head);
    return head;
}

// The fault of a block lying at [start, end): `previous` is where the blocks
// before it reach (their furthest start for CSO and JSO, whose blocks are the
// gaps between offsets; their furthest end for DAX). An entry pointing past
// the file does not move it, so one bad entry names its own blocks only.
IndexFault PlaceFault(std::uint64_t start, std::uint64_t end, std::uint64_t previous,
                      std::uint64_t index_end, std::uint64_t file_size, std::uint64_t max_size) {
    if (start > file_size || end > file_size) {
        return IndexFault::kPastTheEnd;
    }
    if (start < index_end) {
        return IndexFault::kBeforeData;
    }
    if (end < start || start < previous) {
        return IndexFault::kOutOfOrder;
    }
    if (end - start > max_size) {
        return IndexFault::kTooLarge;
    }
    return IndexFault::kNone;
}

// Blocks lying between consecutive offsets (CSO, JSO): `offset(n)` for
// n = 0..blocks.
template <typename Offset>
void PlaceBetweenOffsets(ContainerSurvey& survey, std::uint64_t blocks, std::uint64_t max_size,
                         Offset offset) {
    survey.places.resize(blocks);
    std::uint64_t previous = 0;
    for (std::uint64_t n = 0; n < blocks; ++n) {
        const std::uint64_t start = offset(n);
        const std::uint64_t end = offset(n + 1);
        BlockPlace& place = survey.places[n];
        place.offset = start;
        place.fault = PlaceFault(start, end, previous, survey.header.index_end,
                                 survey.header.file_size, max_size);
        place.size = place.fault == IndexFault::kNone ? static_cast<std::uint32_t>(end - start) : 0;
        if (start <= survey.header.file_size) {
            previous = std::max(previous, start);
        }
    }
}

void SurveyCso(const InputFile& input, ContainerSurvey& survey) {
    std::array<std::uint8_t, kCsoHeaderSize> fixed{};
    input.ReadAt(0, fixed);
    const std::uint64_t head_size = CsoHeadSize(fixed, kNoLimit);
    ContainerHeader& header = survey.header;
    header.magic = "CISO";
    header.format = "CSO";
    header.version = fixed[0x14];
    header.image_size = Get64(fixed, 0x08);
    header.block_size = Get32(fixed, 0x10);
    header.index_shift = fixed[0x15];
    header.method = "deflate";
    header.index_end = head_size;
    survey.counts.blocks = CeilDiv(header.image_size, header.block_size);
    if (head_size > input.size()) {
        return;
    }
    const std::vector<std::uint8_t> head = ReadHead(input, head_size);
    CsoIndex index;
    index.block_size = header.block_size;
    index.shift = fixed[0x15];
    index.entries.resize(survey.counts.blocks + 1);
    for (std::uint64_t i = 0; i <= survey.counts.blocks; ++i) {
        index.entries[i] = Get32(head, kCsoHeaderSize + i * 4);
    }
    PlaceBetweenOffsets(survey, survey.counts.blocks, index.MaxStored(),
                        [&index](std::uint64_t n) { return index.Offset(n); });
    for (std::uint64_t n = 0; n < survey.counts.blocks; ++n) {
        survey.places[n].kind = index.Stored(n) ? BlockKind::kStored : BlockKind::kCompressed;
    }
    if (header.block_size != kCsoBlockSize) {
        survey.Break(PspRule::kCsoBlockSize, 0, false);
    }
}

void SurveyDax(const InputFile& input, ContainerSurvey& survey) {
    std::array<std::uint8_t, kDaxHeaderSize> fixed{};
    input.ReadAt(0, fixed);
    const std::uint64_t head_size = DaxHeadSize(fixed, kNoLimit);
    ContainerHeader& header = survey.header;
    header.magic = "DAX";
    header.format = "DAX";
    header.version = Get32(fixed, 0x08);
    header.image_size = Get32(fixed, 0x04);
    header.block_size = kDaxFrameSize;
    header.method = "zlib";
    header.nc_areas = header.version == 1 ? Get32(fixed, 0x0C) : 0;
    header.index_end = head_size;
    const std::uint64_t frames = CeilDiv(header.image_size, kDaxFrameSize);
    survey.counts.blocks = frames;
    if (head_size > input.size()) {
        return;
    }
    const std::vector<std::uint8_t> head = ReadHead(input, head_size);
    const auto tables = std::span<const std::uint8_t>(head).subspan(kDaxHeaderSize);
    survey.places.resize(frames);
    std::uint64_t previous_end = 0;
    for (std::uint64_t f = 0; f < frames; ++f) {
        const std::uint64_t start = Get32(tables, f * 4);
        const std::uint64_t end = start + Get16(tables, frames * 4 + f * 2);
        BlockPlace& place = survey.places[f];
        place.offset = start;
        place.fault = PlaceFault(start, end, previous_end, head_size, header.file_size, kNoLimit);
        place.size = place.fault == IndexFault::kNone ? static_cast<std::uint32_t>(end - start) : 0;
        if (end <= header.file_size) {
            previous_end = std::max(previous_end, end);
        }
    }
    // Areas may overlap, and a hostile file may hold millions: each opens at
    // its first frame and closes after its last, and a running count marks
    // the frames inside any of them.
    std::vector<std::uint32_t> opens(frames + 1, 0);
    std::vector<std::uint32_t> closes(frames + 1, 0);
    std::uint64_t areas_with_frames = 0;
    for (std::uint64_t a = 0; a < header.nc_areas; ++a) {
        const std::uint64_t first = Get32(tables, frames * 6 + a * 8);
        const std::uint64_t count = Get32(tables, frames * 6 + a * 8 + 4);
        if (first + count > frames) {
            survey.faults.emplace_back(std::min(first, frames), IndexFault::kNcAreaBeyond);
        }
        if (count > 0 && first < frames) {
            ++areas_with_frames;
            ++opens[first];
            ++closes[std::min(first + count, frames)];
        }
    }
    std::uint64_t open = 0;
    for (std::uint64_t f = 0; f < frames; ++f) {
        open += opens[f];
        open -= closes[f];
        if (open > 0) {
            survey.places[f].kind = BlockKind::kNc;
        }
    }
    if (areas_with_frames > 0) {
        survey.Break(PspRule::kDaxNcAreas, areas_with_frames);
    }
    // Version 1 copies a frame of exactly 8192 stored bytes: a compressed
    // one of that size comes out as its zlib bytes.
    std::uint64_t full = 0;
    for (const BlockPlace& place : survey.places) {
        full += header.version == 1 && place.kind == BlockKind::kCompressed &&
                place.fault == IndexFault::kNone && place.size == kDaxFrameSize;
    }
    if (full > 0) {
        survey.Break(PspRule::kDaxFullFrames, full);
    }
}

// Whether the first compressed block the index places sanely is wrapped in
// zlib: writers treat every block alike, and the check counts them all.
bool FirstBlockHasZlibHeader(const InputFile& input, const ContainerSurvey& survey) {
    const std::uint32_t skip = survey.header.block_headers ? kJsoBlockHeader : 0;
    for (const BlockPlace& place : survey.places) {
        if (place.fault != IndexFault::kNone || place.kind != BlockKind::kCompressed ||
            place.size < skip + 2) {
            continue;
        }
        std::vector<std::uint8_t> data(place.size);
        input.ReadAt(place.offset, data);
        const auto stream = std::span<const std::uint8_t>(data).subspan(skip);
        std::vector<std::uint8_t> out(survey.header.block_size);
        return LooksLikeZlibHeader(stream[0], stream[1]) &&
               InflateBlock(DeflateWrap::kZlib, stream, out).has_value();
    }
    return false;
}

void SurveyJso(const InputFile& input, ContainerSurvey& survey) {
    std::array<std::uint8_t, kJsoHeaderSize> fixed{};
    input.ReadAt(0, fixed);
    const std::uint64_t head_size = JsoHeadSize(fixed, kNoLimit);
    ContainerHeader& header = survey.header;
    header.magic = "JISO";
    header.format = "JSO";
    header.version = fixed[0x04];
    header.image_size = Get32(fixed, 0x0C);
    header.block_size = Get16(fixed, 0x06);
    header.block_headers = fixed[0x08] != 0;
    header.method = fixed[0x0A] == 0 ? "lzo" : "zlib";
    header.has_md5 = std::any_of(fixed.begin() + 0x10, fixed.begin() + 0x20,
                                 [](std::uint8_t b) { return b != 0; });
    header.index_end = head_size;
    survey.counts.blocks = CeilDiv(header.image_size, header.block_size);
    survey.Break(PspRule::kEmulatorCsoOnly, 0, false);
    if (head_size > input.size()) {
        return;
    }
    const std::vector<std::uint8_t> head = ReadHead(input, head_size);
    const std::uint64_t index_start = Get32(fixed, 0x20);
    JsoIndex limits;
    limits.block_size = header.block_size;
    PlaceBetweenOffsets(survey, survey.counts.blocks, limits.MaxStored(),
                        [&](std::uint64_t n) { return Get32(head, index_start + n * 4); });
    const std::uint32_t skip = header.block_headers ? kJsoBlockHeader : 0;
    std::uint64_t misread = 0;
    for (BlockPlace& place : survey.places) {
        if (place.fault != IndexFault::kNone) {
            continue;
        }
        place.kind =
            place.size == header.block_size + skip ? BlockKind::kStored : BlockKind::kCompressed;
        // The driver counts the block header in the size: a stored block looks
        // compressed to it, and a compressed one of block size - 4 bytes stored.
        misread += header.block_headers &&
                   (place.size == header.block_size + skip || place.size == header.block_size);
    }
    if (misread > 0) {
        survey.Break(PspRule::kJsoBlockHeaders, misread);
    }
    if (header.method == "zlib" && FirstBlockHasZlibHeader(input, survey)) {
        survey.Break(PspRule::kJsoZlibHeader, 0);
    }
}

void Count(ContainerSurvey& survey) {
    BlockCounts& counts = survey.counts;
    bool first = true;
    for (std::uint64_t n = 0; n < survey.places.size(); ++n) {
        const BlockPlace& place = survey.places[n];
        if (place.fault != IndexFault::kNone) {
            survey.faults.emplace_back(n, place.fault);
            continue;
        }
        counts.compressed += place.kind == BlockKind::kCompressed;
        counts.stored += place.kind == BlockKind::kStored;
        counts.nc += place.kind == BlockKind::kNc;
        counts.smallest = first ? place.size : std::min<std::uint64_t>(counts.smallest, place.size);
        counts.largest = std::max<std::uint64_t>(counts.largest, place.size);
        first = false;
    }
    if (survey.places.size() < counts.blocks) {
        survey.faults.emplace_back(survey.places.size(), IndexFault::kTruncated);
    }
    std::sort(survey.faults.begin(), survey.faults.end());
}

}  // namespace

bool ContainerSurvey::PlaysOnPsp() const {
    return Intact() && std::none_of(rules.begin(), rules.end(),
                                    [](const RuleBreak& rule) { return rule.fatal; });
}

const RuleBreak* ContainerSurvey::Rule(PspRule rule) const {
    const auto found = std::find_if(rules.begin(), rules.end(),
                                    [rule](const RuleBreak& r) { return r.rule == rule; });
    return found == rules.end() ? nullptr : &*found;
}

void ContainerSurvey::Break(PspRule rule, std::uint64_t count, bool fatal) {
    for (RuleBreak& known : rules) {
        if (known.rule == rule) {
            known.count += count;
            return;
        }
    }
    rules.push_back({rule, fatal, count});
}

ContainerSurvey SurveyContainer(const InputFile& input) {
    ContainerSurvey survey;
    survey.header.file_size = input.size();
    std::array<std::uint8_t, 4> magic{};
    if (input.size() >= magic.size()) {
        input.ReadAt(0, magic);
    }
    const std::string_view start(reinterpret_cast<const char*>(magic.data()), magic.size());
    if (start == "CISO") {
        survey.header.kind = ContainerKind::kCso;
        SurveyCso(input, survey);
    } else if (start == std::string_view("DAX\0", 4)) {
        survey.header.kind = ContainerKind::kDax;
        SurveyDax(input, survey);
        survey.Break(PspRule::kEmulatorCsoOnly, 0, false);
    } else if (start == "JISO") {
        survey.header.kind = ContainerKind::kJso;
        SurveyJso(input, survey);
    } else {
        throw CodecError("not a CSO, DAX or JSO file");
    }
    if (survey.header.image_size % kSector != 0) {
        survey.Break(PspRule::kImageSize, 0);
    }
    Count(survey);
    // The fatal rules first, each once, in a stable order.
    std::stable_sort(survey.rules.begin(), survey.rules.end(),
                     [](const RuleBreak& a, const RuleBreak& b) { return a.fatal > b.fatal; });
    return survey;
}

bool LooksLikeZlibHeader(std::uint8_t cmf, std::uint8_t flg) {
    return (cmf & 0x0F) == 8 && (cmf >> 4) <= 7 && (flg & 0x20) == 0 &&
           (std::uint32_t{cmf} * 256 + flg) % 31 == 0;
}

std::string RuleName(PspRule rule) {
    switch (rule) {
        case PspRule::kImageSize:
            return "image-size";
        case PspRule::kCsoBlockSize:
            return "cso-block-size";
        case PspRule::kDaxNcAreas:
            return "nc-areas";
        case PspRule::kDaxFullFrames:
            return "full-size-frames";
        case PspRule::kJsoZlibHeader:
            return "zlib-header";
        case PspRule::kJsoBlockHeaders:
            return "block-headers";
        case PspRule::kJsoShortLastBlock:
            return "short-last-block";
        case PspRule::kEmulatorCsoOnly:
            return "emulator-cso-only";
    }
    return "unknown";
}

std::string RuleText(const RuleBreak& rule, const ContainerHeader& header) {
    const std::string count = std::to_string(rule.count);
    switch (rule.rule) {
        case PspRule::kImageSize:
            return "image size " + std::to_string(header.image_size) +
                   ": the PSP reads whole sectors of 2048 bytes";
        case PspRule::kCsoBlockSize:
            return "block size " + std::to_string(header.block_size) +
                   ": older PSP firmware reads only 2048";
        case PspRule::kDaxNcAreas:
            return "NC areas: the PSP misreads " + count + (rule.count == 1 ? " area" : " areas");
        case PspRule::kDaxFullFrames:
            return "frames of exactly 8192 compressed bytes: the PSP copies " + count +
                   (rule.count == 1 ? " frame" : " frames") + " unpacked";
        case PspRule::kJsoZlibHeader:
            return std::string("JSO zlib blocks with zlib header: the PSP cannot read them") +
                   (rule.count > 0 ? " (" + count + " blocks)" : "");
        case PspRule::kJsoBlockHeaders:
            return "block headers: the PSP takes " + count +
                   (rule.count == 1 ? " block" : " blocks") + " the wrong way";
        case PspRule::kJsoShortLastBlock:
            return "the last block is stored short: the PSP decodes it";
        case PspRule::kEmulatorCsoOnly:
            return "the PSP emulator reads only CSO";
    }
    return {};
}

std::string FaultName(IndexFault fault) {
    switch (fault) {
        case IndexFault::kNone:
            return "none";
        case IndexFault::kTruncated:
            return "index-truncated";
        case IndexFault::kBeforeData:
            return "index-before-data";
        case IndexFault::kOutOfOrder:
            return "index-out-of-order";
        case IndexFault::kPastTheEnd:
            return "index-past-the-end";
        case IndexFault::kTooLarge:
            return "index-too-large";
        case IndexFault::kNcAreaBeyond:
            return "nc-area-beyond-image";
    }
    return "unknown";
}

std::string FaultText(IndexFault fault) {
    switch (fault) {
        case IndexFault::kNone:
            return "intact";
        case IndexFault::kTruncated:
            return "the file ends inside the index";
        case IndexFault::kBeforeData:
            return "the index points into the header";
        case IndexFault::kOutOfOrder:
            return "the index is out of order";
        case IndexFault::kPastTheEnd:
            return "the index points past the end of the file";
        case IndexFault::kTooLarge:
            return "the index gives it more bytes than a block can take";
        case IndexFault::kNcAreaBeyond:
            return "an NC area reaches past the image";
    }
    return {};
}

}  // namespace ostrel::codec
