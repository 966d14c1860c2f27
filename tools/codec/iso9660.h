// Lists the files of an ISO 9660 image: name, folder, size and the sectors
// they occupy. The media scans of skelda and daxcr use it to find video, audio and
// update files. Images come from users, so every record is checked against the
// image before it is trusted; a damaged tree gives an error, never a crash.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace ostrel::codec {

inline constexpr std::uint32_t kIsoSectorSize = 2048;

// A folder of the image: its own name and the folder holding it. Folder 0 is
// the root (no name, its own parent).
struct IsoFolder {
    std::string name;
    std::uint32_t parent = 0;
};

struct IsoFileEntry {
    std::string name;          // "OP.PMF": the file's own name, no ";1"
    std::uint32_t folder = 0;  // index into IsoListing::folders
    std::uint64_t size = 0;
    std::uint32_t first_sector = 0;
    std::uint32_t sector_count = 0;  // ceil(size / 2048)
};

// A run of sectors.
struct IsoExtent {
    std::uint32_t first_sector = 0;
    std::uint32_t sector_count = 0;
};

// Names are held once, each file with its folder's index, so the memory
// grows with the number of names, not with their depth: whatever the image,
// a listing stays within a few tens of MB.
struct IsoListing {
    std::vector<IsoFolder> folders;   // the root first, then depth first
    std::vector<IsoFileEntry> files;  // depth first, in directory order
    // Where the tree itself lives: system area and volume descriptors, path
    // tables, folders. Whoever blanks file data must leave these alone.
    std::vector<IsoExtent> structure;
    std::string error;  // empty when the tree was read completely

    bool ok() const { return error.empty(); }
    // "PSP_GAME/USRDIR/MOVIE": no leading slash; empty for the root.
    std::string FolderPath(std::uint32_t folder) const;
    // "PSP_GAME/USRDIR/MOVIE/OP.PMF", built when asked.
    std::string PathOf(const IsoFileEntry& file) const;
};

// Fills `out` (2048 bytes) with the sector `lba`; false when it cannot be read.
using IsoSectorReader = std::function<bool(std::uint32_t lba, std::span<std::uint8_t> out)>;

// Reads the tree of an image of `image_size` bytes through `read_sector`.
IsoListing ListIsoFiles(std::uint64_t image_size, const IsoSectorReader& read_sector);

// Reads the tree of the image file at `image_path`.
IsoListing ListIsoFiles(const std::string& image_path);

// Same for an image held in memory.
IsoListing ListIsoFiles(std::span<const std::uint8_t> image);

}  // namespace ostrel::codec
