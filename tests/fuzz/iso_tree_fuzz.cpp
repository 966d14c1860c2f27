// Any bytes as an ISO 9660 image: the tree reader, skelda's area plan with
// choices drawn from the last byte, and its scan report. Every file must lie
// inside the image, no sector of the tree itself may be blanked, and the
// report stays within its bound.
#include <cstdint>
#include <span>
#include <string>

#include "codec/iso9660.h"
#include "fuzz_files.h"
#include "skelda/area_plan.h"
#include "skelda/scan_report.h"

namespace {

using namespace ostrel;

skelda::AreaChoice ChoiceOf(unsigned bits) {
    switch (bits % 3) {
        case 0:
            return skelda::AreaChoice::kCompress;
        case 1:
            return skelda::AreaChoice::kNotCompressed;
        default:
            return skelda::AreaChoice::kNotWritten;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> image(data, size);
    const codec::IsoListing listing = codec::ListIsoFiles(image);
    if (!listing.ok()) {
        return 0;
    }
    for (const codec::IsoFileEntry& file : listing.files) {
        // An empty file's extent means nothing and may point anywhere.
        const bool outside =
            file.size > 0 &&
            std::uint64_t{file.first_sector} * codec::kIsoSectorSize + file.size > size;
        if (outside || file.folder >= listing.folders.size() || file.name.empty()) {
            fuzz::Broken("a file lies outside the image or outside the tree");
        }
    }
    const unsigned choices = size > 0 ? data[size - 1] | data[size / 2] << 8 : 0;
    skelda::SkeldaOptions options;
    options.video = ChoiceOf(choices);
    options.audio = ChoiceOf(choices >> 2);
    options.update = ChoiceOf(choices >> 4);
    options.boot_bin = ChoiceOf(choices >> 6);
    options.listed = ChoiceOf(choices >> 8);
    options.extensions = {"BIN", "DAT"};
    const skelda::AreaPlan plan = skelda::PlanAreas(listing, options, size);
    if (plan.sectors.size() != (size + codec::kIsoSectorSize - 1) / codec::kIsoSectorSize) {
        fuzz::Broken("the plan does not cover the image");
    }
    for (const codec::IsoExtent& extent : listing.structure) {
        for (std::uint64_t s = extent.first_sector;
             s < std::uint64_t{extent.first_sector} + extent.sector_count &&
             s < plan.sectors.size();
             ++s) {
            if (plan.sectors[s] == skelda::AreaChoice::kNotWritten) {
                fuzz::Broken("a sector of the tree itself would be blanked");
            }
        }
    }
    const std::string report = skelda::FormatScanReport(plan, listing);
    if (report.size() > (skelda::kMaxReportedFiles + 4) * (skelda::kMaxShownPath + 160)) {
        fuzz::Broken("the scan report passed its bound");
    }
    return 0;
}
