// A whole check of a CSO, DAX or JSO file: every block the index places is
// decoded on every core, in memory, and every fault is kept with its block,
// with the CRC-32 (zlib's) of the image when every block decoded:
//
//   const ContainerCheck check = CheckContainer("game.jso", {});
//   if (check.Intact()) { use(*check.crc); }
//   for (const BlockDamage& d : check.damage) { report(d.block, d.fault); }
//
// The survey's facts come along, its rules refined by what only decoding
// tells (every JSO block with a zlib header, a short stored last block).
// A block stored as it stands carries no check of its own: in a CSO, a DAX
// or a JSO without MD5 its damage cannot be seen (`unseen` counts them).
// Throws CodecError when the file is no such container, cannot be read, or
// `options.cancel` is set while it runs; a damaged file is a result, not an
// error. Memory: the decoders' chunk budget plus the survey's index.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "codec/codec_progress.h"
#include "codec/container_survey.h"

namespace ostrel::codec {

enum class BlockFault : std::uint8_t {
    kIndex,        // the index places it badly (`index` says how)
    kShortDecode,  // it does not decode to its size
};

struct BlockDamage {
    std::uint64_t block = 0;
    BlockFault fault = BlockFault::kIndex;
    IndexFault index = IndexFault::kNone;
};

struct ContainerCheck {
    ContainerSurvey survey;
    std::vector<BlockDamage> damage;  // in block order
    bool md5_checked = false;         // a JSO that carries an MD5
    bool md5_matches = false;
    std::optional<std::uint32_t> crc;  // only when every block decoded
    std::uint64_t unseen = 0;          // stored blocks no check covers

    bool Intact() const { return damage.empty() && (!md5_checked || md5_matches); }
};

// `options.sink` is not used; progress reports the bytes of the file read.
ContainerCheck CheckContainer(const std::string& path, const DecodeOptions& options);

}  // namespace ostrel::codec
