#include "skelda/area_plan.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace ostrel::skelda {
namespace {

constexpr std::array<std::string_view, 2> kVideoExtensions = {"PMF", "MPS"};
constexpr std::array<std::string_view, 3> kAudioExtensions = {"AT3", "VAG", "OMG"};
constexpr std::string_view kUpdateFolder = "PSP_GAME/SYSDIR/UPDATE/";
constexpr std::string_view kBootBin = "PSP_GAME/SYSDIR/BOOT.BIN";

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string ExtensionOf(std::string_view upper_path) {
    const std::size_t slash = upper_path.rfind('/');
    const std::string_view name =
        slash == std::string_view::npos ? upper_path : upper_path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot + 1));
}

template <typename List>
bool Contains(const List& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

int Strength(AreaChoice choice) {
    switch (choice) {
        case AreaChoice::kCompress:
            return 0;
        case AreaChoice::kNotCompressed:
            return 1;
        case AreaChoice::kNotWritten:
            return 2;
    }
    return 0;
}

// The strongest choice among the kinds the file belongs to; the first kind
// that gives it names it.
// `upper_folder` is the file's folder path in upper case, with a final "/"
// unless it is the root.
AreaFile Classify(const codec::IsoListing& listing, std::size_t index,
                  const std::string& upper_folder, const SkeldaOptions& options) {
    const std::string path = upper_folder + Upper(listing.files[index].name);
    const std::string extension = ExtensionOf(path);
    AreaFile area{index, {}, AreaChoice::kCompress};
    const auto consider = [&area](bool belongs, std::string_view kind, AreaChoice choice) {
        if (belongs && Strength(choice) > Strength(area.choice)) {
            area.kind = kind;
            area.choice = choice;
        }
    };
    consider(Contains(kVideoExtensions, extension), "video", options.video);
    consider(Contains(kAudioExtensions, extension), "audio", options.audio);
    consider(path.starts_with(kUpdateFolder), "update", options.update);
    consider(path == kBootBin, "boot.bin", options.boot_bin);
    consider(!extension.empty() && Contains(options.extensions, extension), "listed extension",
             options.listed);
    return area;
}

enum SectorFlag : std::uint8_t { kPlain = 1, kLost = 2, kKeep = 4 };

void Mark(std::vector<std::uint8_t>& flags, std::uint32_t first, std::uint32_t count,
          std::uint8_t flag) {
    const std::uint64_t end = std::min<std::uint64_t>(std::uint64_t{first} + count, flags.size());
    for (std::uint64_t s = first; s < end; ++s) flags[s] |= flag;
}

}  // namespace

AreaPlan PlanAreas(const codec::IsoListing& listing, const SkeldaOptions& options,
                   std::uint64_t image_size) {
    AreaPlan plan;
    const std::uint64_t sector_count =
        (image_size + codec::kIsoSectorSize - 1) / codec::kIsoSectorSize;
    std::vector<std::uint8_t> flags(sector_count, 0);
    for (const auto& extent : listing.structure) {
        Mark(flags, extent.first_sector, extent.sector_count, kKeep);
    }
    // Files come folder by folder, so each folder's path is built once.
    std::uint32_t folder = 0;
    std::string upper_folder;
    for (std::size_t i = 0; i < listing.files.size(); ++i) {
        const codec::IsoFileEntry& file = listing.files[i];
        if (i == 0 || file.folder != folder) {
            folder = file.folder;
            upper_folder = Upper(listing.FolderPath(folder));
            if (!upper_folder.empty()) {
                upper_folder += '/';
            }
        }
        AreaFile area = Classify(listing, i, upper_folder, options);
        switch (area.choice) {
            case AreaChoice::kCompress:
                Mark(flags, file.first_sector, file.sector_count, kKeep);
                break;
            case AreaChoice::kNotCompressed:
                Mark(flags, file.first_sector, file.sector_count, kKeep | kPlain);
                break;
            case AreaChoice::kNotWritten:
                Mark(flags, file.first_sector, file.sector_count, kLost);
                break;
        }
        if (area.choice != AreaChoice::kCompress) {
            plan.files.push_back(area);
        }
    }
    plan.sectors.assign(sector_count, AreaChoice::kCompress);
    for (std::size_t s = 0; s < flags.size(); ++s) {
        if ((flags[s] & kLost) != 0 && (flags[s] & kKeep) == 0) {
            plan.sectors[s] = AreaChoice::kNotWritten;
            ++plan.not_written_sectors;
        } else if ((flags[s] & kPlain) != 0) {
            plan.sectors[s] = AreaChoice::kNotCompressed;
            ++plan.not_compressed_sectors;
        }
    }
    return plan;
}

}  // namespace ostrel::skelda
