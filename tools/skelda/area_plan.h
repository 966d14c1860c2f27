// Turns the files found on the image into per-sector choices: which sectors
// are stored plainly (NC areas) and which are replaced by zeros (lost areas).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "codec/iso9660.h"
#include "skelda/skelda_options.h"

namespace ostrel::skelda {

struct AreaFile {
    std::size_t file = 0;   // in the listing's files
    std::string_view kind;  // "video", "audio", "update", "boot.bin", "listed extension"
    AreaChoice choice = AreaChoice::kCompress;
};

struct AreaPlan {
    std::vector<AreaFile> files;      // the files an area choice concerns, in listing order
    std::vector<AreaChoice> sectors;  // one per 2048-byte sector of the image
    std::uint64_t not_compressed_sectors = 0;
    std::uint64_t not_written_sectors = 0;
};

// A sector is blanked only when every file in it is "not written" and the tree
// itself does not live there, so a shared or overlapping sector never loses
// data that was meant to be kept.
AreaPlan PlanAreas(const codec::IsoListing& listing, const SkeldaOptions& options,
                   std::uint64_t image_size);

}  // namespace ostrel::skelda
