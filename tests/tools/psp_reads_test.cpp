// Every option a user can choose in the window, for each format, through the
// real tools on a small PSP-like disc and crafted images, read back the way
// the PSP reads (psp_reader.h) in reads of 2 KB to 512 KB in random order.
// The one case the PSP misreads, DAX with NC areas, must fail there and be
// warned about.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "codec_test_support.h"
#include "common/usage_texts.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "psp_reader.h"
#include "support/iso_image.h"

namespace ostrel::test {
namespace {

constexpr std::size_t kSector = 2048;

struct TestImage {
    std::string name;
    std::string path;
    std::string bytes;
};

std::string Noise(std::size_t size, std::uint32_t state) {
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

// A PSP-like disc and images made to find the edges: nothing to compress,
// nothing but zeros, one sector over and over, and a size that is a whole
// number of sectors but of no larger block.
std::vector<TestImage> MakeImages(const TempDir& dir) {
    std::vector<TestImage> images;
    const IsoImage disc = WriteIsoImage(dir.File("game.iso"), PspDiscEntries());
    images.push_back({"PSP disc", disc.path, ReadFile(disc.path)});
    const std::string sector = GameLikeBytes(kSector / 2) + Noise(kSector / 2, 5);
    std::string equal;
    for (int i = 0; i < 96; ++i) {
        equal += sector;
    }
    const std::vector<std::pair<std::string, std::string>> crafted = {
        {"zeros", std::string(64 * kSector, '\0')},
        {"random", Noise(64 * kSector, 3)},
        {"equal blocks", equal},
        {"37 sectors", GameLikeBytes(37 * kSector, 11)},
    };
    for (const auto& [name, bytes] : crafted) {
        images.push_back({name, dir.Write(name + ".iso", bytes), bytes});
    }
    return images;
}

// The image as the PSP reads it: every sector once, in runs of 1 to 256
// sectors in random order; nothing when the driver refuses the file or
// cannot decode a block.
std::optional<std::string> ReadLikeThePsp(const std::string& file, std::uint32_t seed) {
    const PspReader reader(file);
    if (!reader.refusal().empty()) {
        return std::nullopt;
    }
    const std::uint64_t sectors = reader.image_size() / kSector;
    std::mt19937 random(seed);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> reads;
    for (std::uint64_t lba = 0; lba < sectors;) {
        const std::uint64_t count = std::min<std::uint64_t>(
            sectors - lba, std::uniform_int_distribution<std::uint64_t>(1, 256)(random));
        reads.emplace_back(lba, count);
        lba += count;
    }
    std::shuffle(reads.begin(), reads.end(), random);
    std::string image(reader.image_size(), '\0');
    for (const auto& [lba, count] : reads) {
        const std::optional<std::string> data = reader.ReadSectors(lba, count);
        if (!data || data->size() != std::min(count * kSector, image.size() - lba * kSector)) {
            return std::nullopt;
        }
        image.replace(lba * kSector, data->size(), *data);
    }
    return image;
}

std::uint32_t DaxNcAreas(const std::string& dax) {
    std::uint32_t areas = 0;
    if (dax.size() >= 16 && dax[8] == 1) {
        std::memcpy(&areas, dax.data() + 12, 4);
    }
    return areas;
}

struct Case {
    const char* name;
    const char* tool;  // ciso, skelda, daxcr, jiso
    std::vector<std::string> options;
    // Skelda's "not written" areas: compared with what our own reader makes
    // of the file rather than with the image.
    bool lossy = false;
    // daxcr's NC options: the PSP misreads the file when it has NC areas.
    bool ncAreas = false;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

std::vector<std::string> CompressArgs(const Case& c, const std::string& in,
                                      const std::string& out) {
    std::vector<std::string> args;
    const std::string tool = c.tool;
    if (tool == "skelda") {
        args.push_back("-com");
    } else if (tool == "jiso") {
        args.push_back("-c");
    }
    args.insert(args.end(), c.options.begin(), c.options.end());
    if (tool == "jiso") {
        args.insert(args.end(), {"-i", in, "-o", out});
    } else {
        args.insert(args.end(), {in, out});
    }
    return args;
}

std::vector<std::string> DecompressArgs(const Case& c, const std::string& in,
                                        const std::string& out) {
    const std::string tool = c.tool;
    if (tool == "jiso") {
        return {"-d", "-i", in, "-o", out};
    }
    if (tool == "daxcr") {
        return {"-d", in, out};
    }
    return {"0", in, out};  // ciso reads what skelda writes
}

// What the usage screen says of the options the PSP misreads.
std::string DaxcrWarning() {
    const std::string usage(tools::kDaxcrUsage);
    const auto at = usage.find("Warning:");
    return at == std::string::npos ? std::string() : usage.substr(at);
}

class PspReads : public ::testing::TestWithParam<Case> {
  protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<TempDir>();
        images_ = MakeImages(*dir_);
    }
    static void TearDownTestSuite() {
        images_.clear();
        dir_.reset();
    }

    static std::unique_ptr<TempDir> dir_;
    static std::vector<TestImage> images_;
};

std::unique_ptr<TempDir> PspReads::dir_;
std::vector<TestImage> PspReads::images_;

TEST_P(PspReads, EveryByteReadsBackAsThePspReadsIt) {
    const Case& c = GetParam();
    const std::string tool = c.tool;
    if (c.ncAreas) {
        // The window's tool tips show this text (checked by the window's test).
        BuildCatalogue();
        EXPECT_NE(Catalogue.At(Msg::kPspMisreadsNcAreas, 0), Placeholder(Msg::kPspMisreadsNcAreas));
        const std::string warning = DaxcrWarning();
        EXPECT_NE(warning.find("misreads NC areas"), std::string::npos) << tools::kDaxcrUsage;
        for (const std::string& option : c.options) {
            if (option.starts_with("-a") || option == "-v" || option == "-s") {
                EXPECT_NE(warning.find(option.substr(0, 2)), std::string::npos) << option;
            }
        }
    }
    TempDir work;
    std::uint32_t seed = 1;
    for (const TestImage& image : images_) {
        SCOPED_TRACE(image.name);
        const std::string packed = work.File("packed");
        const ToolRun run = RunTool(ToolPath(tool), CompressArgs(c, image.path, packed));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string file = ReadFile(packed);

        const ToolRun back = RunTool(ToolPath(tool == "skelda" ? "ciso" : tool),
                                     DecompressArgs(c, packed, work.File("back.iso")));
        ASSERT_EQ(back.exitCode, 0) << back.output;
        const std::string ours = ReadFile(work.File("back.iso"));
        const std::string& expected = c.lossy ? ours : image.bytes;
        EXPECT_TRUE(ours == expected) << "our own reader";

        const std::optional<std::string> psp = ReadLikeThePsp(file, seed++);
        const bool misread = tool == "daxcr" && c.ncAreas && DaxNcAreas(file) > 0;
        if (misread) {
            EXPECT_FALSE(psp && *psp == expected) << "NC areas that the PSP reads";
        } else {
            EXPECT_TRUE(psp) << "the PSP cannot decode a block";
            EXPECT_TRUE(psp && *psp == expected) << "the PSP reads other bytes";
        }
        // The file inspection the program offers comes to the same verdict.
        const ToolRun info = RunTool(ToolPath("crc32"), {"--info", packed});
        EXPECT_NE(info.output.find(misread ? "plays on a PSP: no" : "plays on a PSP: yes"),
                  std::string::npos)
            << info.output;
        if (tool == "daxcr" && !c.ncAreas) {
            EXPECT_EQ(DaxNcAreas(file), 0u);
        }
        if (tool == "daxcr" && c.ncAreas && image.name == "PSP disc") {
            EXPECT_GT(DaxNcAreas(file), 0u) << "the case the PSP misreads is not tried";
        }
    }
}

// Each level, algorithm, block size, threshold, header and NC choice at least
// once; the window's defaults first for each tool.
const Case kCases[] = {
    {"ciso_l9", "ciso", {"9"}},
    {"ciso_l1", "ciso", {"1"}},
    {"ciso_l2", "ciso", {"2"}},
    {"ciso_l3", "ciso", {"3"}},
    {"ciso_l4", "ciso", {"4"}},
    {"ciso_l5", "ciso", {"5"}},
    {"ciso_l6", "ciso", {"6"}},
    {"ciso_l7", "ciso", {"7"}},
    {"ciso_l8", "ciso", {"8"}},
    {"skelda_defaults", "skelda", {"-opt", "-l9", "-t99"}},
    {"skelda_l1_t0", "skelda", {"-l1", "-t0"}},
    {"skelda_mt_l5_t50", "skelda", {"-MT", "-l5", "-t50"}},
    {"skelda_opt_mt_media_nc", "skelda", {"-opt", "-MT", "-l9", "-t99", "-vid", "-aud"}},
    {"skelda_media_lost", "skelda", {"-l7", "-t90", "-rm_vid", "-rm_aud"}, true},
    {"skelda_update_boot_lost", "skelda", {"-l3", "-t99", "-rm_update", "-rm_bootbin"}, true},
    {"skelda_ext_nc", "skelda", {"-l8", "-t75", "-ext.PRX.DAT"}},
    {"skelda_ext_lost", "skelda", {"-l2", "-t99", "-rm_ext", "-ext.PRX"}, true},
    {"daxcr_l9", "daxcr", {"-l9"}},
    {"daxcr_l1", "daxcr", {"-l1"}},
    {"daxcr_l2", "daxcr", {"-l2"}},
    {"daxcr_l3", "daxcr", {"-l3"}},
    {"daxcr_l4", "daxcr", {"-l4"}},
    {"daxcr_l5", "daxcr", {"-l5"}},
    {"daxcr_l6", "daxcr", {"-l6"}},
    {"daxcr_l7", "daxcr", {"-l7"}},
    {"daxcr_l8", "daxcr", {"-l8"}},
    {"daxcr_nc512", "daxcr", {"-l9", "-a512"}, false, true},
    {"daxcr_nc1024", "daxcr", {"-l9", "-a1024"}, false, true},
    {"daxcr_nc2048", "daxcr", {"-l5", "-a2048"}, false, true},
    {"daxcr_nc4096", "daxcr", {"-l9", "-a4096"}, false, true},
    {"daxcr_nc8192", "daxcr", {"-l1", "-a8192"}, false, true},
    {"daxcr_videos", "daxcr", {"-l9", "-v"}, false, true},
    {"daxcr_audios", "daxcr", {"-l9", "-s"}, false, true},
    {"daxcr_nc_videos_audios", "daxcr", {"-l9", "-a4096", "-v", "-s"}, false, true},
    {"jiso_defaults", "jiso", {"-l", "9", "-a", "lzo", "-b", "2048", "-t", "1.0"}},
    {"jiso_lzo_4096", "jiso", {"-l", "1", "-a", "lzo", "-b", "4096", "-t", "0.9"}},
    {"jiso_lzo_8192", "jiso", {"-l", "5", "-a", "lzo", "-b", "8192", "-t", "0.8"}},
    {"jiso_lzo_16384", "jiso", {"-l", "6", "-a", "lzo", "-b", "16384", "-t", "0.7"}},
    {"jiso_lzo_2048_B", "jiso", {"-l", "2", "-a", "lzo", "-b", "2048", "-B", "-t", "0.6"}},
    {"jiso_lzo_4096_B", "jiso", {"-l", "9", "-a", "lzo", "-b", "4096", "-B", "-t", "1.0"}},
    {"jiso_lzo_8192_B", "jiso", {"-l", "7", "-a", "lzo", "-b", "8192", "-B", "-t", "0.0"}},
    {"jiso_lzo_16384_B", "jiso", {"-l", "3", "-a", "lzo", "-b", "16384", "-B", "-t", "0.5"}},
    {"jiso_zlib_2048", "jiso", {"-l", "9", "-a", "zlib", "-b", "2048", "-t", "1.0"}},
    {"jiso_zlib_4096", "jiso", {"-l", "4", "-a", "zlib", "-b", "4096", "-t", "0.4"}},
    {"jiso_zlib_8192", "jiso", {"-l", "8", "-a", "zlib", "-b", "8192", "-t", "0.3"}},
    {"jiso_zlib_16384", "jiso", {"-l", "1", "-a", "zlib", "-b", "16384", "-t", "0.0"}},
    {"jiso_zlib_2048_B", "jiso", {"-l", "9", "-a", "zlib", "-b", "2048", "-B", "-t", "1.0"}},
    {"jiso_zlib_4096_B", "jiso", {"-l", "6", "-a", "zlib", "-b", "4096", "-B", "-t", "0.2"}},
    {"jiso_zlib_8192_B", "jiso", {"-l", "5", "-a", "zlib", "-b", "8192", "-B", "-t", "0.1"}},
    {"jiso_zlib_16384_B", "jiso", {"-l", "9", "-a", "zlib", "-b", "16384", "-B", "-t", "0.9"}},
};

INSTANTIATE_TEST_SUITE_P(Options, PspReads, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ostrel::test
