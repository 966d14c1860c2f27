// The ISO 9660 reader against images from our test builder and from xorriso,
// each checked with xorriso's own listing, and against damaged trees.
#include "codec/iso9660.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "support/deep_iso.h"
#include "support/iso_image.h"
#include "support/temp_dir.h"

namespace ostrel::codec {
namespace {

using test::IsoEntry;
using test::IsoFill;

struct Placement {
    std::uint64_t size;
    std::uint32_t first_sector;
    std::uint32_t sector_count;
    bool operator==(const Placement&) const = default;
};
using Placements = std::map<std::string, Placement>;

// xorriso's report of every file's data: path -> (size, first sector, count).
Placements XorrisoPlacements(const std::string& image) {
    const std::string command =
        "xorriso -indev '" + image + "' -find / -type f -exec report_lba -- 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        ADD_FAILURE() << "cannot run xorriso";
        return {};
    }
    std::string output;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) {
        output.append(buffer, n);
    }
    // "File data lba:  0 ,       58 ,        3 ,     5000 , '/PSP_GAME/A.PMF'"
    const std::regex line(
        R"(File data lba:\s*\d+\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*'/([^']*)')");
    Placements placements;
    for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it) {
        placements[(*it)[4]] = {std::stoull((*it)[3]),
                                static_cast<std::uint32_t>(std::stoul((*it)[1])),
                                static_cast<std::uint32_t>(std::stoul((*it)[2]))};
    }
    return placements;
}

Placements OurPlacements(const IsoListing& listing) {
    Placements placements;
    for (const auto& file : listing.files) {
        placements[listing.PathOf(file)] = {file.size, file.first_sector, file.sector_count};
    }
    return placements;
}

std::string ReadRange(const std::string& path, std::uint64_t at, std::uint64_t size) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(at));
    std::string data(size, '\0');
    in.read(data.data(), static_cast<std::streamsize>(size));
    return data;
}

TEST(Iso9660Test, ListsPspDiscFromTestBuilderAsXorrisoDoes) {
    test::TempDir dir;
    const auto entries = test::PspDiscEntries();
    const auto image = test::WriteIsoImage(dir.File("disc.iso"), entries, {.padding_sectors = 5});
    EXPECT_EQ(std::filesystem::file_size(image.path), image.size);

    const IsoListing listing = ListIsoFiles(image.path);
    ASSERT_TRUE(listing.ok()) << listing.error;
    ASSERT_EQ(listing.files.size(), entries.size());

    const Placements ours = OurPlacements(listing);
    EXPECT_EQ(ours, XorrisoPlacements(image.path));
    for (const auto& placed : image.files) {
        EXPECT_EQ(ours.at(placed.path),
                  (Placement{placed.size, placed.first_sector, placed.sector_count}))
            << placed.path;
    }
    EXPECT_TRUE(ours.count("PSP_GAME/SYSDIR/UPDATE/DATA.BIN"));
    EXPECT_TRUE(ours.count("PSP_GAME/USRDIR/MOVIE/OP.PMF"));

    // The sectors hold the entry's data.
    for (const auto& entry : entries) {
        const auto& placed = ours.at(entry.path);
        EXPECT_EQ(
            ReadRange(image.path, std::uint64_t{placed.first_sector} * kIsoSectorSize, placed.size),
            test::IsoEntryData(entry))
            << entry.path;
    }
}

// Our builder puts descriptors, path tables and folders before all file data,
// so the tree's own sectors are exactly the ones before the first file.
TEST(Iso9660Test, StructureCoversDescriptorsPathTablesAndFolders) {
    test::TempDir dir;
    const auto image = test::WriteIsoImage(dir.File("disc.iso"), test::PspDiscEntries());
    const IsoListing listing = ListIsoFiles(image.path);
    ASSERT_TRUE(listing.ok()) << listing.error;

    std::uint32_t first_file = UINT32_MAX;
    for (const auto& file : listing.files) first_file = std::min(first_file, file.first_sector);
    std::vector<int> covered(first_file, 0);
    for (const auto& extent : listing.structure) {
        ASSERT_LE(extent.first_sector + extent.sector_count, first_file);
        for (std::uint32_t s = 0; s < extent.sector_count; ++s)
            covered[extent.first_sector + s] = 1;
    }
    EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), first_file);
    // 0-15 system area, 16 primary descriptor, 17 terminator, 18 and 19 path tables,
    // then the root and its eight folders.
    EXPECT_EQ(first_file, 20u + 9u);
}

TEST(Iso9660Test, ListsImageWrittenByXorriso) {
    test::TempDir dir;
    const std::string root = dir.File("tree");
    const std::map<std::string, std::string> files = {
        {"PSP_GAME/PARAM.SFO", std::string("\0PSF", 4) + "title"},
        {"PSP_GAME/SYSDIR/BOOT.BIN", std::string(7000, 'b')},
        {"PSP_GAME/SYSDIR/UPDATE/DATA.BIN", std::string(4096, 'u')},
        {"PSP_GAME/USRDIR/MOVIE/OP.PMF", std::string(2049, 'm')},
        {"PSP_GAME/USRDIR/A/B/C/D/DEEP.AT3", "deep"},
    };
    for (const auto& [path, content] : files) {
        std::filesystem::create_directories(std::filesystem::path(root + "/" + path).parent_path());
        std::ofstream(root + "/" + path, std::ios::binary) << content;
    }
    const std::string image = dir.File("x.iso");
    ASSERT_EQ(std::system(
                  ("xorriso -outdev '" + image + "' -map '" + root + "' / -commit >/dev/null 2>&1")
                      .c_str()),
              0);

    const IsoListing listing = ListIsoFiles(image);
    ASSERT_TRUE(listing.ok()) << listing.error;
    const Placements ours = OurPlacements(listing);
    EXPECT_EQ(ours, XorrisoPlacements(image));
    ASSERT_EQ(ours.size(), files.size());
    for (const auto& [path, content] : files) {
        const auto& placed = ours.at(path);
        EXPECT_EQ(
            ReadRange(image, std::uint64_t{placed.first_sector} * kIsoSectorSize, placed.size),
            content)
            << path;
    }
}

// ---- damaged trees ---------------------------------------------------------

class DamagedTreeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::vector<IsoEntry> entries = {
            IsoEntry::Filled("PSP_GAME/SYSDIR/BOOT.BIN", 5000, IsoFill::kText),
            IsoEntry::Filled("PSP_GAME/USRDIR/OP.PMF", 3000, IsoFill::kRandom),
            IsoEntry::Bytes("README.TXT", "hello"),
        };
        const auto built = test::WriteIsoImage(dir_.File("small.iso"), entries);
        const std::string bytes = test::ReadFile(built.path);
        image_.assign(bytes.begin(), bytes.end());
        ASSERT_TRUE(ListIsoFiles(image_).ok());
    }

    // Offset of the directory record named `identifier` (past the path tables).
    std::size_t RecordOf(const std::string& identifier) const {
        const std::size_t root = ReadLe32(16 * kIsoSectorSize + 156 + 2) * kIsoSectorSize;
        const std::string haystack(image_.begin(), image_.end());
        for (std::size_t at = haystack.find(identifier, root); at != std::string::npos;
             at = haystack.find(identifier, at + 1)) {
            if (image_[at - 1] == identifier.size()) {
                return at - 33;
            }
        }
        ADD_FAILURE() << "no record " << identifier;
        return 0;
    }
    std::uint32_t ReadLe32(std::size_t at) const {
        return image_[at] | image_[at + 1] << 8 | image_[at + 2] << 16 |
               static_cast<std::uint32_t>(image_[at + 3]) << 24;
    }
    void PutLe32(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) image_[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }

    test::TempDir dir_;
    std::vector<std::uint8_t> image_;
};

TEST_F(DamagedTreeTest, EachDamageGivesAnError) {
    const std::size_t pvd = 16 * kIsoSectorSize;
    const std::uint32_t root_extent = ReadLe32(pvd + 158);
    using Damage = std::function<void()>;
    const std::vector<std::pair<std::string, Damage>> damages = {
        {"truncated before the descriptor", [&] { image_.resize(16 * kIsoSectorSize + 100); }},
        {"no CD001", [&] { image_[pvd + 1] = 'X'; }},
        {"block size 512",
         [&] {
             image_[pvd + 128] = 0;
             image_[pvd + 129] = 2;
         }},
        {"root beyond the image", [&] { PutLe32(pvd + 158, 0x00FFFFFF); }},
        {"root of length 0", [&] { PutLe32(pvd + 166, 0); }},
        {"folder pointing at the root", [&] { PutLe32(RecordOf("SYSDIR") + 2, root_extent); }},
        {"folder pointing at its parent",
         [&] { PutLe32(RecordOf("SYSDIR") + 2, ReadLe32(RecordOf("PSP_GAME") + 2)); }},
        {"folder of 4 GB", [&] { PutLe32(RecordOf("USRDIR") + 10, 0xFFFFFFFF); }},
        {"file beyond the image", [&] { PutLe32(RecordOf("OP.PMF;1") + 2, 0x7FFFFFFF); }},
        {"file longer than the image", [&] { PutLe32(RecordOf("OP.PMF;1") + 10, 0xFFFFF000); }},
        {"record length below the minimum", [&] { image_[RecordOf("README.TXT;1")] = 20; }},
        {"record past the end of its folder", [&] { PutLe32(pvd + 166, 100); }},
        {"name longer than the record", [&] { image_[RecordOf("README.TXT;1") + 32] = 200; }},
        {"name with a slash", [&] { image_[RecordOf("README.TXT;1") + 34] = '/'; }},
        {"name with a line feed", [&] { image_[RecordOf("README.TXT;1") + 34] = '\n'; }},
        {"image cut inside the file data", [&] { image_.resize(image_.size() - kIsoSectorSize); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        std::vector<std::uint8_t> saved = image_;
        damage();
        const IsoListing listing = ListIsoFiles(image_);
        EXPECT_FALSE(listing.ok());
        image_ = std::move(saved);
    }
}

// Lengths near 4 GB are legal on a large image and must not wrap around:
// a folder of 0xFFFFFFFF bytes, moved far out (zeros after its first sector),
// is still read.
TEST_F(DamagedTreeTest, FolderNearFourGigabytesIsStillRead) {
    constexpr std::uint32_t kFar = 1'000'000;
    const std::size_t usrdir = RecordOf("USRDIR");
    const std::size_t usrdir_data = std::size_t{ReadLe32(usrdir + 2)} * kIsoSectorSize;
    const std::vector<std::uint8_t> folder(image_.begin() + usrdir_data,
                                           image_.begin() + usrdir_data + kIsoSectorSize);
    PutLe32(usrdir + 2, kFar);
    PutLe32(usrdir + 10, 0xFFFFFFFF);
    const IsoListing listing = ListIsoFiles(7ull << 30, [&](std::uint32_t lba,
                                                            std::span<std::uint8_t> out) {
        const std::uint64_t at = std::uint64_t{lba} * kIsoSectorSize;
        if (lba == kFar) {
            std::copy(folder.begin(), folder.end(), out.begin());
        } else if (lba < kFar && at + out.size() <= image_.size()) {
            std::copy_n(image_.begin() + static_cast<std::ptrdiff_t>(at), out.size(), out.begin());
        } else {
            std::fill(out.begin(), out.end(), 0);
        }
        return true;
    });
    ASSERT_TRUE(listing.ok()) << listing.error;
    const auto op = std::find_if(listing.files.begin(), listing.files.end(), [&](const auto& f) {
        return listing.PathOf(f) == "PSP_GAME/USRDIR/OP.PMF";
    });
    EXPECT_NE(op, listing.files.end());
}

TEST_F(DamagedTreeTest, UnreadableSectorIsAnError) {
    const IsoListing listing =
        ListIsoFiles(image_.size(), [](std::uint32_t, std::span<std::uint8_t>) { return false; });
    EXPECT_FALSE(listing.ok());
    EXPECT_FALSE(ListIsoFiles(dir_.File("missing.iso")).ok());
}

// Forty folders, each spread over nearly the whole image: every one is read
// once, but together they would read the image forty times over.
TEST(Iso9660Test, NamesAreHeldOncePerFolder) {
    const std::vector<std::uint8_t> image = test::DeepIsoBytes({64, 221, 300});
    const IsoListing listing = ListIsoFiles(image);
    ASSERT_TRUE(listing.ok()) << listing.error;
    ASSERT_EQ(listing.files.size(), 300u);
    EXPECT_EQ(listing.folders.size(), 65u) << "the root and 64 nested folders";
    const IsoFileEntry& last = listing.files.back();
    EXPECT_EQ(last.name, "F0000300.PMF");
    EXPECT_EQ(listing.folders[last.folder].name, std::string(221, 'D'));
    std::string expected;
    for (int level = 0; level < 64; ++level) {
        expected += std::string(221, 'D') + "/";
    }
    EXPECT_EQ(listing.PathOf(last), expected + "F0000300.PMF");
}

TEST(Iso9660Test, NamesPastSixteenMegabytesInAllAreRefused) {
    // 80,000 names of 219 letters: 17.5 MB.
    const IsoListing listing = ListIsoFiles(test::DeepIsoBytes({2, 8, 80000, 219}));
    EXPECT_FALSE(listing.ok());
    EXPECT_EQ(listing.error, "file names too long in total");
}

TEST(Iso9660Test, OverlappingFoldersAreAnError) {
    constexpr std::uint32_t kSectors = 200;
    constexpr std::uint32_t kRoot = 20;
    std::vector<std::uint8_t> image(std::size_t{kSectors} * kIsoSectorSize, 0);
    const auto put_both32 = [&image](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            image[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
            image[at + 7 - i] = static_cast<std::uint8_t>(v >> (8 * i));
        }
    };
    const auto put_record = [&](std::size_t at, std::uint32_t extent, std::uint32_t sectors,
                                const std::string& name) {
        image[at] = static_cast<std::uint8_t>(33 + name.size() + (name.size() % 2 == 0));
        put_both32(at + 2, extent);
        put_both32(at + 10, sectors * kIsoSectorSize);
        image[at + 25] = 0x02;
        image[at + 32] = static_cast<std::uint8_t>(name.size());
        std::copy(name.begin(), name.end(), image.begin() + static_cast<std::ptrdiff_t>(at + 33));
        return at + image[at];
    };
    const std::size_t pvd = 16 * kIsoSectorSize;
    image[pvd] = 1;
    std::memcpy(&image[pvd + 1], "CD001", 5);
    image[pvd + 6] = 1;
    image[pvd + 128] = 0x00;
    image[pvd + 129] = 0x08;
    put_record(pvd + 156, kRoot, kSectors - kRoot, std::string(1, '\0'));
    std::size_t at = std::size_t{kRoot} * kIsoSectorSize;
    at = put_record(at, kRoot, kSectors - kRoot, std::string(1, '\0'));
    at = put_record(at, kRoot, kSectors - kRoot, std::string(1, '\1'));
    for (std::uint32_t i = 0; i < 40; ++i) {
        const std::uint32_t extent = kRoot + 1 + i;
        at = put_record(at, extent, kSectors - extent, "D" + std::to_string(10 + i));
    }
    const IsoListing listing = ListIsoFiles(image);
    EXPECT_FALSE(listing.ok());
    EXPECT_NE(listing.error.find("overlap"), std::string::npos) << listing.error;
}

// Random damage to the root record and the folders ends in a listing or an
// error, never in a crash, a hang or a file outside the image.
TEST_F(DamagedTreeTest, RandomDamageNeverEscapesTheImage) {
    const std::size_t first = ReadLe32(16 * kIsoSectorSize + 158) * kIsoSectorSize;
    const std::size_t last = (ReadLe32(RecordOf("README.TXT;1") + 2)) * kIsoSectorSize;
    std::mt19937 random(12345);
    const std::vector<std::uint8_t> original = image_;
    for (int round = 0; round < 3000; ++round) {
        image_ = original;
        const int flips = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < flips; ++i) {
            // Mostly the folders, now and then the root record of the descriptor.
            const std::size_t at = random() % 10 == 0 ? 16 * kIsoSectorSize + 156 + random() % 34
                                                      : first + random() % (last - first);
            image_[at] = static_cast<std::uint8_t>(random());
        }
        const IsoListing listing = ListIsoFiles(image_);
        for (const auto& file : listing.files) {
            ASSERT_LE(std::uint64_t{file.first_sector} * kIsoSectorSize + file.size, image_.size())
                << listing.PathOf(file);
        }
    }
}

}  // namespace
}  // namespace ostrel::codec
