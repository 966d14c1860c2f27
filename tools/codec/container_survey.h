// What a CSO, DAX or JSO file holds, read from its header and index alone,
// and which of the PSP firmware's reading rules it breaks:
//
//   const InputFile input("game.cso");
//   const ContainerSurvey survey = SurveyContainer(input);
//   // survey.header, survey.counts, survey.faults, survey.rules, survey.PlaysOnPsp()
//
// Unlike the decoders' index parsers, which stop at the first bad entry, the
// survey reads a damaged index to its end and keeps every fault with its
// block, so that a check can name them all and still decode the blocks the
// index places sanely. It throws CodecError only when the file is no such
// container or its fixed header cannot be read; a truncated index is a
// fault. One block costs 16 bytes of memory (about 15 MB for a 1.8 GB CSO).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "codec/file_io.h"
#include "codec/image_crc.h"

namespace ostrel::codec {

// How a block is kept in the file.
enum class BlockKind : std::uint8_t {
    kCompressed,
    kStored,  // copied as it stands (CSO flag bit, JSO full-size block)
    kNc,      // a DAX frame inside an NC area: stored as it stands
};

enum class IndexFault : std::uint8_t {
    kNone,
    kTruncated,     // the file ends inside the index (the block cannot be placed)
    kBeforeData,    // the block starts inside the header or the index
    kOutOfOrder,    // it ends before it starts, or overlaps the block before it
    kPastTheEnd,    // it reaches past the end of the file
    kTooLarge,      // it claims far more bytes than any writer gives a block
    kNcAreaBeyond,  // an NC area reaches past the image (its first frame is named)
};

// Where a block lies in the file.
struct BlockPlace {
    std::uint64_t offset = 0;
    std::uint32_t size = 0;  // stored size, the block header included
    BlockKind kind = BlockKind::kCompressed;
    IndexFault fault = IndexFault::kNone;
};

// The fields of the header, as far as the format has them.
struct ContainerHeader {
    ContainerKind kind = ContainerKind::kNone;
    std::string format;  // "CSO", "DAX", "JSO"
    std::string magic;   // "CISO", "DAX", "JISO"
    unsigned version = 0;
    std::uint64_t image_size = 0;
    std::uint32_t block_size = 0;
    unsigned index_shift = 0;    // CSO
    std::string method;          // "deflate" (CSO), "zlib" (DAX, JSO), "lzo" (JSO)
    bool block_headers = false;  // JSO
    std::uint32_t nc_areas = 0;  // DAX version 1: the count the header gives
    bool has_md5 = false;        // JSO
    std::uint64_t file_size = 0;
    std::uint64_t index_end = 0;  // where block data may begin
};

struct BlockCounts {
    std::uint64_t blocks = 0;
    std::uint64_t compressed = 0;
    std::uint64_t stored = 0;
    std::uint64_t nc = 0;
    // Stored sizes in the file over the blocks the index places sanely.
    std::uint64_t smallest = 0;
    std::uint64_t largest = 0;
};

// A rule of the PSP's ISO driver the file breaks.
enum class PspRule : std::uint8_t {
    kImageSize,          // the image is no whole number of 2048-byte sectors
    kCsoBlockSize,       // CSO blocks other than 2048 (only older firmware minds)
    kDaxNcAreas,         // the driver inflates NC frames too, 2 bytes off
    kDaxFullFrames,      // compressed frames of exactly 8192 bytes are copied
    kJsoZlibHeader,      // JSO zlib blocks with a zlib header do not read
    kJsoBlockHeaders,    // block headers counted in the size: blocks taken the wrong way
    kJsoShortLastBlock,  // a short last block stored plainly is decoded
    kEmulatorCsoOnly,    // the emulator reads CSO only (not a PSP rule)
};

struct RuleBreak {
    PspRule rule;
    bool fatal = true;        // the PSP reads wrong bytes; false: a caution
    std::uint64_t count = 0;  // areas, frames or blocks concerned (0: the whole file)
};

struct ContainerSurvey {
    ContainerHeader header;
    BlockCounts counts;
    std::vector<BlockPlace> places;  // one per block (empty when the index is truncated)
    // Every faulty block, in block order (or the NC area's first frame).
    std::vector<std::pair<std::uint64_t, IndexFault>> faults;
    std::vector<RuleBreak> rules;

    bool Intact() const { return faults.empty(); }
    // A sound index and no rule the PSP's driver misreads.
    bool PlaysOnPsp() const;
    const RuleBreak* Rule(PspRule rule) const;
    // Adds `count` to the rule's count, or adds the rule.
    void Break(PspRule rule, std::uint64_t count, bool fatal = true);
};

ContainerSurvey SurveyContainer(const InputFile& input);

// The stable name of a rule or fault in machine-readable output ("nc-areas",
// "past-the-end") and the English line the tools print for it.
std::string RuleName(PspRule rule);
std::string RuleText(const RuleBreak& rule, const ContainerHeader& header);
std::string FaultName(IndexFault fault);
std::string FaultText(IndexFault fault);

// True when the two bytes begin a zlib stream (deflate, 32 KB window at most,
// no preset dictionary, the check bits right).
bool LooksLikeZlibHeader(std::uint8_t cmf, std::uint8_t flg);

}  // namespace ostrel::codec
