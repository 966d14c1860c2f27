// Writes small but valid ISO 9660 images for the tests: nested folders, files
// with given bytes or generated data that compresses well, not at all, or is
// all zeros. Other software (xorriso, isoinfo) reads them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ostrel::test {

enum class IsoFill {
    kContent,  // the entry's `content`, as is
    kText,     // readable text: deflates to a small fraction
    kRandom,   // pseudo-random bytes: deflate cannot shrink them
    kZeros,    // all zero bytes
};

struct IsoEntry {
    std::string path;  // "PSP_GAME/USRDIR/MOVIE/OP.PMF"; folders are made as needed
    IsoFill fill = IsoFill::kContent;
    std::string content;     // for kContent
    std::uint64_t size = 0;  // for the generated fills
    std::uint32_t seed = 1;  // varies generated data between files

    static IsoEntry Bytes(std::string path, std::string content);
    static IsoEntry Filled(std::string path, std::uint64_t size, IsoFill fill,
                           std::uint32_t seed = 1);
};

// Where a file landed in the image.
struct IsoPlacedFile {
    std::string path;
    std::uint64_t size = 0;
    std::uint32_t first_sector = 0;
    std::uint32_t sector_count = 0;
};

struct IsoImage {
    std::string path;
    std::uint64_t size = 0;            // bytes, a whole number of 2048-byte sectors
    std::vector<IsoPlacedFile> files;  // in the order the entries were given

    // The placement of `path`; throws when the image has no such file.
    const IsoPlacedFile& File(const std::string& path) const;
};

struct IsoOptions {
    std::string volume_id = "OSTREL_TEST";
    std::uint32_t padding_sectors = 0;  // zero sectors appended after the last file
};

// Writes the image to `image_path` (data streamed, so large images are fine).
// Throws std::runtime_error when the file cannot be written or an entry is bad.
IsoImage WriteIsoImage(const std::string& image_path, std::span<const IsoEntry> entries,
                       const IsoOptions& options = {});

// The data a generated entry holds (or its content), for comparing.
std::string IsoEntryData(const IsoEntry& entry);

// A disc laid out like a PSP game: PARAM.SFO, SYSDIR/BOOT.BIN, EBOOT.BIN, an
// update under SYSDIR/UPDATE, video (.PMF, .MPS) and audio (.AT3, .VAG, .OMG)
// under USRDIR, and some data files (.PRX, .BIN, .DAT). Media files are
// incompressible, executables and data compress well. `media_scale` multiplies
// the media sizes (1 gives about 700 KB in all).
std::vector<IsoEntry> PspDiscEntries(std::uint32_t media_scale = 1);

}  // namespace ostrel::test
