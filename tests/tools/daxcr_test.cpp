// daxcr and the DAX codec: real runs on small ISO 9660 images with media
// files, a zlib-based reader of the test's own, files of other writers
// (version 0 and 1), the phases as the program logs them, and damaged files.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "codec/dax.h"
#include "codec/deflate_codec.h"
#include "codec_test_support.h"
#include "common/usage_texts.h"
#include "engine/formats.h"
#include "psp_reader.h"
#include "support/iso_image.h"

namespace ostrel::test {
namespace {

constexpr std::uint32_t kFrame = 8192;

std::uint32_t Le32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
std::uint32_t Le16(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}
void SetLe32(std::string& b, std::size_t at, std::uint32_t v) {
    std::memcpy(b.data() + at, &v, 4);
}
void SetLe16(std::string& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<char>(v);
    b[at + 1] = static_cast<char>(v >> 8);
}

struct DaxLayout {
    std::uint32_t size = 0;
    std::uint32_t frames = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> areas;  // first frame, count

    bool InArea(std::uint32_t frame) const {
        for (const auto& [first, count] : areas) {
            if (frame >= first && frame < first + count) {
                return true;
            }
        }
        return false;
    }
};

DaxLayout LayoutOf(const std::string& dax) {
    DaxLayout layout;
    layout.size = Le32(dax, 4);
    layout.frames = (layout.size + kFrame - 1) / kFrame;
    const std::uint32_t areas = Le32(dax, 8) == 1 ? Le32(dax, 12) : 0;
    for (std::uint32_t a = 0; a < areas; ++a) {
        const std::size_t at = 0x20 + layout.frames * 6 + a * 8;
        layout.areas.emplace_back(Le32(dax, at), Le32(dax, at + 4));
    }
    return layout;
}

// Follows the format description only.
std::string ReadDaxWithZlib(const std::string& dax) {
    EXPECT_EQ(dax.substr(0, 4), std::string("DAX\0", 4));
    const DaxLayout layout = LayoutOf(dax);
    std::string image;
    for (std::uint32_t f = 0; f < layout.frames; ++f) {
        const std::uint32_t offset = Le32(dax, 0x20 + f * 4);
        const std::uint32_t length = Le16(dax, 0x20 + layout.frames * 4 + f * 2);
        const std::size_t expected = std::min<std::size_t>(kFrame, layout.size - f * kFrame);
        if (layout.InArea(f)) {
            EXPECT_EQ(length, expected) << "frame " << f;
            image += dax.substr(offset, length);
        } else {
            std::string out(kFrame, '\0');
            uLongf out_len = out.size();
            EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &out_len,
                                 reinterpret_cast<const Bytef*>(dax.data() + offset), length),
                      Z_OK)
                << "frame " << f;
            image += out.substr(0, out_len);
        }
    }
    return image;
}

// A DAX file as other software writes it; `plain` frames go into NC areas
// (version 1), or none exist (version 0).
std::string WriteDaxWithZlib(const std::string& image, int version,
                             const std::function<bool(std::uint32_t)>& plain) {
    const std::uint32_t frames = (image.size() + kFrame - 1) / kFrame;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> areas;
    for (std::uint32_t f = 0; version == 1 && f < frames; ++f) {
        if (plain(f)) {
            if (!areas.empty() && areas.back().first + areas.back().second == f) {
                ++areas.back().second;
            } else {
                areas.emplace_back(f, 1);
            }
        }
    }
    std::string dax(0x20 + frames * 6 + areas.size() * 8, '\0');
    std::memcpy(dax.data(), "DAX\0", 4);
    SetLe32(dax, 4, image.size());
    SetLe32(dax, 8, version);
    SetLe32(dax, 12, version == 1 ? areas.size() : 0);
    for (std::size_t a = 0; a < areas.size(); ++a) {
        SetLe32(dax, 0x20 + frames * 6 + a * 8, areas[a].first);
        SetLe32(dax, 0x20 + frames * 6 + a * 8 + 4, areas[a].second);
    }
    for (std::uint32_t f = 0; f < frames; ++f) {
        const std::string data = image.substr(f * kFrame, kFrame);
        std::string stored = data;
        if (!(version == 1 && plain(f))) {
            uLongf len = compressBound(data.size());
            stored.assign(len, '\0');
            compress2(reinterpret_cast<Bytef*>(stored.data()), &len,
                      reinterpret_cast<const Bytef*>(data.data()), data.size(), 9);
            stored.resize(len);
        }
        SetLe32(dax, 0x20 + f * 4, dax.size());
        SetLe16(dax, 0x20 + frames * 4 + f * 2, stored.size());
        dax += stored;
    }
    return dax;
}

class DaxcrTool : public ::testing::Test {
  protected:
    ToolRun Daxcr(const std::vector<std::string>& args) { return RunTool(ToolPath("daxcr"), args); }

    TempDir dir_;
};

TEST_F(DaxcrTool, UsageScreenIsTheCatalogueText) {
    const ToolRun run = Daxcr({});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, tools::kDaxcrUsage);
    BuildCatalogue();
    EXPECT_EQ(Catalogue.At(135, 0), run.output);
}

TEST_F(DaxcrTool, MediaFilesStayUncompressedAndThePhasesReachTheProgram) {
    const IsoImage iso = WriteIsoImage(dir_.File("game.iso"), PspDiscEntries());
    const std::string image = ReadFile(iso.path);
    const std::string dax = dir_.File("game.dax");
    const ToolRun run = Daxcr({"-l9", "-v", "-s", iso.path, dax});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string packed = ReadFile(dax);
    EXPECT_EQ(ReadDaxWithZlib(packed), image);

    const DaxLayout layout = LayoutOf(packed);
    for (const char* media : {"PSP_GAME/USRDIR/MOVIE/OP.PMF", "PSP_GAME/USRDIR/MOVIE/ED.MPS",
                              "PSP_GAME/USRDIR/SOUND/BGM.AT3", "PSP_GAME/USRDIR/SOUND/SE.VAG",
                              "PSP_GAME/USRDIR/SOUND/VOICE.OMG"}) {
        const IsoPlacedFile& file = iso.File(media);
        for (std::uint64_t f = file.first_sector * 2048ull / kFrame;
             f * kFrame < (file.first_sector + file.sector_count) * 2048ull; ++f) {
            EXPECT_TRUE(layout.InArea(f)) << media << " frame " << f;
        }
    }
    const IsoPlacedFile& eboot = iso.File("PSP_GAME/SYSDIR/EBOOT.BIN");
    EXPECT_FALSE(layout.InArea(eboot.first_sector * 2048ull / kFrame + 2));

    const ParsedRun parsed = ParseAsProgram(kFormatDax, kDirectionCompress, run.output);
    char areas[8];
    std::snprintf(areas, sizeof areas, "%04zu", layout.areas.size());
    EXPECT_EQ(parsed.phaseLog, "Scanning medias...\n5 " + CatalogueText(153) + "\n" +
                                   CatalogueText(154) + "\n" + CatalogueText(156) + areas + "\n" +
                                   CatalogueText(155) + "\n");
    EXPECT_EQ(parsed.percent, 100);
    EXPECT_EQ(parsed.ratio, static_cast<int>(packed.size() * 100 / image.size()));
    for (const ToolLine& line : SplitLines(run.output)) {
        EXPECT_EQ(line.end,
                  line.text.ends_with("%") && !line.text.starts_with("Report") ? '\r' : '\n')
            << line.text;
    }

    const ToolRun unpack = Daxcr({"-d", dax, dir_.File("back.iso")});
    ASSERT_EQ(unpack.exitCode, 0) << unpack.output;
    EXPECT_EQ(ReadFile(dir_.File("back.iso")), image);
    EXPECT_EQ(ParseAsProgram(kFormatDax, kDirectionDecompress, unpack.output).percent, 100);
}

TEST_F(DaxcrTool, VideosAloneLeaveAudioCompressed) {
    // Compressible media, so that only -v can put them in NC areas.
    std::vector<IsoEntry> entries = PspDiscEntries(2);
    for (IsoEntry& entry : entries) {
        if (entry.fill == IsoFill::kRandom) {
            entry.fill = IsoFill::kText;
        }
    }
    const IsoImage iso = WriteIsoImage(dir_.File("game.iso"), entries);
    const ToolRun run = Daxcr({"-l9", "-v", iso.path, dir_.File("game.dax")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\n2 media files forced"), std::string::npos) << run.output;
    const DaxLayout layout = LayoutOf(ReadFile(dir_.File("game.dax")));
    const auto middle_frame = [&](const char* path) {
        const IsoPlacedFile& file = iso.File(path);
        return static_cast<std::uint32_t>((file.first_sector + file.sector_count / 2) * 2048ull /
                                          kFrame);
    };
    EXPECT_TRUE(layout.InArea(middle_frame("PSP_GAME/USRDIR/MOVIE/OP.PMF")));
    EXPECT_FALSE(layout.InArea(middle_frame("PSP_GAME/USRDIR/SOUND/BGM.AT3")));
}

TEST_F(DaxcrTool, EveryOptionRoundTripsIncludingPartialAndSingleFrames) {
    struct Case {
        std::size_t size;
        std::vector<std::string> options;
    };
    const std::vector<Case> cases = {
        {3 * 2048, {"-l9"}},            // one short frame
        {5 * 2048, {"-l", "1"}},        // a partial last frame
        {5 * 2048, {"-l9", "-a8192"}},  // a partial last frame in an NC area
        {400 * 2048 + 2048, {"-l", "6", "-a", "512"}},
        {400 * 2048, {"-l9", "-a4096", "-v", "-s"}},  // not ISO 9660: no media, a warning
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " " + c.options[0]);
        const std::string image = GameLikeBytes(c.size);
        const std::string iso = dir_.Write("in.iso", image);
        std::vector<std::string> args = c.options;
        args.push_back(iso);
        args.push_back(dir_.File("out.dax"));
        const ToolRun run = Daxcr(args);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string packed = ReadFile(dir_.File("out.dax"));
        EXPECT_EQ(ReadDaxWithZlib(packed), image);
        const ToolRun unpack = Daxcr({"-d", dir_.File("out.dax"), dir_.File("back.iso")});
        ASSERT_EQ(unpack.exitCode, 0) << unpack.output;
        EXPECT_EQ(ReadFile(dir_.File("back.iso")), image);
    }
}

// -a 8192 keeps every frame deflate cannot shrink plain, and only those.
TEST_F(DaxcrTool, SizeLimitSendsIncompressibleFramesToNcAreas) {
    const std::string image = GameLikeBytes(90 * kFrame);
    const std::string iso = dir_.Write("in.iso", image);
    const ToolRun run = Daxcr({"-l9", "-a8192", iso, dir_.File("out.dax")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const DaxLayout layout = LayoutOf(ReadFile(dir_.File("out.dax")));
    for (std::uint32_t f = 0; f < layout.frames; ++f) {
        // Regions of 20000 bytes: text, random, zeros. A frame is random only
        // when it lies wholly inside a random region.
        bool any_random = false;
        bool all_random = true;
        for (std::size_t i = f * kFrame; i < (f + 1) * kFrame; i += 512) {
            const bool random = (i / 20000) % 3 == 1;
            any_random |= random;
            all_random &= random;
        }
        if (all_random) {
            EXPECT_TRUE(layout.InArea(f)) << f;
        }
        if (!any_random) {
            EXPECT_FALSE(layout.InArea(f)) << f;
        }
    }
    EXPECT_NE(run.output.find("Numbers of NC areas: "), std::string::npos);
}

// Without -a, -v and -s no NC area is written (the PSP misreads them): a
// frame deflate cannot shrink is deflate's stored block, 11 bytes more than
// the frame; frames that only look random (a random kilobyte repeated) are
// compressed.
TEST_F(DaxcrTool, FramesDeflateCannotShrinkAreStoredDeflateBlocks) {
    std::uint32_t state = 99;
    const auto noise = [&](std::size_t size) {
        std::string bytes(size, '\0');
        for (char& c : bytes) {
            state = state * 1664525u + 1013904223u;
            c = static_cast<char>(state >> 24);
        }
        return bytes;
    };
    const std::string text = GameLikeBytes(kFrame).substr(0, 4096);
    std::string repeated;
    const std::string kilobyte = noise(1024);
    for (int i = 0; i < 8; ++i) {
        repeated += kilobyte;
    }
    const std::vector<std::pair<std::string, bool>> frames = {
        {text + text, false},        {noise(kFrame), true}, {repeated, false},
        {noise(kFrame), true},       {noise(kFrame), true}, {std::string(kFrame, '\0'), false},
        {noise(4096) + text, false}, {noise(3000), true},  // a short last frame
    };
    std::string image;
    for (const auto& frame : frames) {
        image += frame.first;
    }
    const std::string iso = dir_.Write("in.iso", image);
    const ToolRun run = Daxcr({"-l9", iso, dir_.File("out.dax")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Numbers of NC areas: 0000"), std::string::npos) << run.output;
    const std::string packed = ReadFile(dir_.File("out.dax"));
    EXPECT_EQ(Le32(packed, 12), 0u) << "NC areas in the header";
    for (std::uint32_t f = 0; f < frames.size(); ++f) {
        const std::uint32_t length = Le16(packed, 0x20 + frames.size() * 4 + f * 2);
        if (frames[f].second) {
            EXPECT_EQ(length, frames[f].first.size() + 11) << "frame " << f;
        } else {
            EXPECT_LT(length, frames[f].first.size()) << "frame " << f;
        }
    }
    EXPECT_EQ(ReadDaxWithZlib(packed), image);
    const ToolRun unpack = Daxcr({"-d", dir_.File("out.dax"), dir_.File("back.iso")});
    ASSERT_EQ(unpack.exitCode, 0) << unpack.output;
    EXPECT_EQ(ReadFile(dir_.File("back.iso")), image);
}

// The PSP copies a frame of exactly 8192 stored bytes as is: one that deflate
// brings to exactly that size must be written some other way.
TEST_F(DaxcrTool, NoFrameIsWrittenAsLongAsAFrame) {
    std::uint32_t state = 5;
    std::string noise(kFrame, '\0');
    for (char& c : noise) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    std::string frame;
    std::vector<std::uint8_t> room(2 * kFrame);
    for (std::size_t zeros = 1; zeros < 1024 && frame.empty(); ++zeros) {
        const std::string candidate = noise.substr(zeros) + std::string(zeros, '\0');
        const std::span<const std::uint8_t> in(
            reinterpret_cast<const std::uint8_t*>(candidate.data()), candidate.size());
        if (codec::DeflateBlock(codec::DeflateWrap::kZlib, 9, codec::DeflateStrategy::kNormal, in,
                                room) == kFrame) {
            frame = candidate;
        }
    }
    ASSERT_FALSE(frame.empty()) << "no frame deflates to 8192 bytes";
    const std::string image = frame + GameLikeBytes(kFrame);
    const ToolRun run = Daxcr({"-l9", dir_.Write("in.iso", image), dir_.File("out.dax")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string packed = ReadFile(dir_.File("out.dax"));
    EXPECT_NE(Le16(packed, 0x20 + 2 * 4), kFrame);
    EXPECT_TRUE(ReadDaxWithZlib(packed) == image);
    EXPECT_TRUE(PspReader(packed).ReadSectors(0, 8) == image);
}

TEST_F(DaxcrTool, LibraryOutputIsTheSameForAnyThreadCount) {
    const std::string iso = dir_.Write("in.iso", GameLikeBytes(3 * 1024 * 1024 + 2048));
    std::string first;
    for (const unsigned threads : {1u, 4u, 9u}) {
        codec::DaxPlanOptions plan_options;
        plan_options.size_limit = 4096;
        plan_options.keep_ranges = {{100000, 300000}};
        plan_options.threads = threads;
        const codec::DaxPlan plan = codec::PlanDaxAreas(iso, plan_options);
        codec::DaxWriteOptions options;
        options.threads = threads;
        codec::CompressToDax(iso, dir_.File("out.dax"), plan, options);
        const std::string packed = ReadFile(dir_.File("out.dax"));
        if (first.empty()) {
            first = packed;
            EXPECT_EQ(ReadDaxWithZlib(packed), ReadFile(iso));
            EXPECT_GT(plan.AreaCount(), 1u);
        } else {
            EXPECT_EQ(packed, first) << threads << " threads";
        }
        codec::DecodeOptions decode;
        decode.threads = threads;
        codec::DecompressDax(dir_.File("out.dax"), dir_.File("back.iso"), decode);
        EXPECT_EQ(ReadFile(dir_.File("back.iso")), ReadFile(iso)) << threads << " threads";
    }
}

TEST_F(DaxcrTool, ReadsVersionZeroAndOneFilesOfOtherWriters) {
    const std::string image = GameLikeBytes(13 * kFrame + 4096);
    for (const int version : {0, 1}) {
        SCOPED_TRACE(version);
        const std::string dax = dir_.Write(
            "other.dax",
            WriteDaxWithZlib(image, version, [](std::uint32_t f) { return f % 4 == 1; }));
        const ToolRun run = Daxcr({"-d", dax, dir_.File("out.iso")});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(ReadFile(dir_.File("out.iso")), image);
    }
}

TEST_F(DaxcrTool, DamagedFilesEndWithTheErrorLine) {
    const std::string image = GameLikeBytes(8 * kFrame);
    const std::string good = WriteDaxWithZlib(image, 1, [](std::uint32_t f) { return f == 2; });
    const std::uint32_t frames = 8;
    const std::size_t offsets = 0x20;
    const std::size_t lengths = 0x20 + frames * 4;
    const std::vector<std::pair<const char*, std::function<void(std::string&)>>> damages = {
        {"truncated header", [](std::string& d) { d.resize(12); }},
        {"bad magic", [](std::string& d) { d[1] = 'X'; }},
        {"unknown version", [](std::string& d) { SetLe32(d, 8, 7); }},
        {"tables longer than the file", [](std::string& d) { d.resize(0x20 + 20); }},
        {"index beyond the file",
         [&](std::string& d) {
             SetLe32(d, offsets + 7 * 4, static_cast<std::uint32_t>(d.size()));
         }},
        {"decreasing index",
         [&](std::string& d) { SetLe32(d, offsets + 5 * 4, Le32(d, offsets + 4 * 4)); }},
        {"NC area beyond the image", [&](std::string& d) { SetLe32(d, 0x20 + frames * 6 + 4, 9); }},
        {"frame that inflates short",
         [&](std::string& d) {
             std::string small(compressBound(100), '\0');
             uLongf len = small.size();
             compress2(reinterpret_cast<Bytef*>(small.data()), &len,
                       reinterpret_cast<const Bytef*>(image.data()), 100, 9);
             d.replace(Le32(d, offsets), len, small.substr(0, len));
             SetLe16(d, lengths, len);
         }},
        {"garbage frame",
         [&](std::string& d) {
             std::fill_n(d.begin() + Le32(d, offsets + 4), Le16(d, lengths + 2), '\x5A');
         }},
        {"NC frame cut short", [&](std::string& d) { SetLe16(d, lengths + 2 * 2, 8000); }},
        {"file cut in the data", [](std::string& d) { d.resize(d.size() - 100); }},
    };
    for (const auto& [name, apply] : damages) {
        SCOPED_TRACE(name);
        std::string bad = good;
        apply(bad);
        TempDir dir;
        const ToolRun run = Daxcr({"-d", dir.Write("bad.dax", bad), dir.File("out.iso")});
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.exitCode, 16);
        EXPECT_TRUE(LastLine(run.output).starts_with("daxcr: error: ")) << run.output;
        EXPECT_EQ(FileCount(dir.path()), 1) << "no output, no temporary file";
    }
}

TEST_F(DaxcrTool, BadArgumentsAndRefusalsAreReported) {
    const std::string image = GameLikeBytes(4 * kFrame);
    const std::string iso = dir_.Write("game.iso", image);
    const std::vector<std::vector<std::string>> cases = {
        {"-l0", iso, dir_.File("a.dax")},
        {"-l", "x", iso, dir_.File("a.dax")},
        {"-l9", "-a", "0", iso, dir_.File("a.dax")},
        {"-l9", "-a9000", iso, dir_.File("a.dax")},
        {"-l9", "-q", iso, dir_.File("a.dax")},
        {"-l9", iso},
        {iso, dir_.File("a.dax")},
        {"-d", "-v", iso, dir_.File("a.iso")},
        {"-l9", iso, iso},
        {"-l9", iso, dir_.path() + "/./game.iso"},
        {"-d", iso, dir_.File("a.iso")},  // not a DAX
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        const ToolRun run = Daxcr(args);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.exitCode, 16);
        EXPECT_TRUE(LastLine(run.output).starts_with("daxcr: error: ")) << run.output;
    }
    EXPECT_EQ(ReadFile(iso), image);
    EXPECT_EQ(FileCount(dir_.path()), 1);
}

}  // namespace
}  // namespace ostrel::test
