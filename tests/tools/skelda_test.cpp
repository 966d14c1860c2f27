// skelda run for real on small generated PSP discs: round trips with every
// option, NC and lost areas checked in the CSO index and in the decompressed
// bytes, the scan report and its timing, the lines, and the failures.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "i18n/catalogue.h"
#include "support/deep_iso.h"
#include "support/iso_image.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using test::IsoEntry;
using test::IsoFill;

constexpr std::uint32_t kSector = 2048;

std::string SkeldaPath() {
    return std::string(OSTREL_TEST_TOOL_DIR) + "/skelda";
}

test::ToolRun RunSkelda(const std::vector<std::string>& args, const std::string& folder) {
    test::ToolRunOptions options;
    // The report goes to the current folder.
    options.beforeExec = [folder] { return ::chdir(folder.c_str()) == 0; };
    options.timeout = std::chrono::seconds(60);
    return test::RunTool(SkeldaPath(), args, options);
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct CsoIndex {
    std::uint64_t size = 0;
    std::vector<std::uint32_t> entries;
    bool Plain(std::size_t block) const { return (entries[block] & 0x80000000u) != 0; }
};

CsoIndex ReadCsoIndex(const std::string& path) {
    const std::string bytes = test::ReadFile(path);
    CsoIndex index;
    if (bytes.size() < 0x18 || bytes.compare(0, 4, "CISO") != 0) {
        ADD_FAILURE() << path << " is not a CSO file";
        return index;
    }
    std::memcpy(&index.size, bytes.data() + 8, 8);
    const std::size_t blocks = (index.size + kSector - 1) / kSector;
    index.entries.resize(blocks + 1);
    std::memcpy(index.entries.data(), bytes.data() + 0x18, (blocks + 1) * 4);
    return index;
}

// Media and data files that all compress well, so storing a file plainly
// shows in the index; one noise file that deflate cannot shrink.
std::vector<IsoEntry> AreaDiscEntries() {
    return {
        IsoEntry::Bytes("PSP_GAME/PARAM.SFO", std::string("\0PSF", 4) + "OSTREL"),
        IsoEntry::Filled("PSP_GAME/SYSDIR/BOOT.BIN", 9000, IsoFill::kText, 1),
        IsoEntry::Filled("PSP_GAME/SYSDIR/EBOOT.BIN", 10000, IsoFill::kText, 2),
        IsoEntry::Filled("PSP_GAME/SYSDIR/UPDATE/DATA.BIN", 7000, IsoFill::kText, 3),
        IsoEntry::Filled("PSP_GAME/SYSDIR/UPDATE/SUB/PART.DAT", 3000, IsoFill::kText, 4),
        IsoEntry::Filled("PSP_GAME/USRDIR/MOVIE/OP.PMF", 12000, IsoFill::kText, 5),
        IsoEntry::Filled("PSP_GAME/USRDIR/MOVIE/ED.MPS", 5000, IsoFill::kText, 6),
        IsoEntry::Filled("PSP_GAME/USRDIR/SOUND/BGM.AT3", 8000, IsoFill::kText, 7),
        IsoEntry::Filled("PSP_GAME/USRDIR/SOUND/SE.VAG", 3000, IsoFill::kText, 8),
        IsoEntry::Filled("PSP_GAME/USRDIR/SOUND/VOICE.OMG", 3000, IsoFill::kText, 9),
        IsoEntry::Filled("PSP_GAME/USRDIR/MODULE/GAME.PRX", 6000, IsoFill::kText, 10),
        IsoEntry::Filled("PSP_GAME/USRDIR/DATA/PACK.BIN", 6000, IsoFill::kText, 11),
        IsoEntry::Filled("PSP_GAME/USRDIR/DATA/PACK.DAT", 6000, IsoFill::kText, 12),
        IsoEntry::Filled("PSP_GAME/USRDIR/DATA/NOISE.RND", 10000, IsoFill::kRandom, 13),
    };
}

const std::vector<std::string> kVideo = {"PSP_GAME/USRDIR/MOVIE/OP.PMF",
                                         "PSP_GAME/USRDIR/MOVIE/ED.MPS"};
const std::vector<std::string> kAudio = {"PSP_GAME/USRDIR/SOUND/BGM.AT3",
                                         "PSP_GAME/USRDIR/SOUND/SE.VAG",
                                         "PSP_GAME/USRDIR/SOUND/VOICE.OMG"};
const std::vector<std::string> kUpdate = {"PSP_GAME/SYSDIR/UPDATE/DATA.BIN",
                                          "PSP_GAME/SYSDIR/UPDATE/SUB/PART.DAT"};
const std::vector<std::string> kBootBin = {"PSP_GAME/SYSDIR/BOOT.BIN"};

class SkeldaTest : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) const { return dir_.File(name); }

    // Compresses with `options`, checks success, returns the CSO path.
    std::string Compress(const std::string& iso, const std::vector<std::string>& options,
                         const std::string& name) {
        const std::string cso = Path(name);
        const auto run = RunSkelda(Join(Join({"-com"}, options), {iso, cso}), dir_.path());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return cso;
    }

    // Decompresses as the program does, with the compression options passed along.
    std::string Decompress(const std::string& cso, const std::vector<std::string>& options,
                           const std::string& name) {
        const std::string iso = Path(name);
        const auto run = RunSkelda(Join(Join({"-dec"}, options), {cso, iso}), dir_.path());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return iso;
    }

    test::TempDir dir_;
};

// ---- round trips ------------------------------------------------------------

TEST_F(SkeldaTest, RoundTripsWithEveryCompressionOption) {
    const auto image =
        test::WriteIsoImage(Path("disc.iso"), test::PspDiscEntries(), {.padding_sectors = 3});
    const std::string original = test::ReadFile(image.path);
    const std::vector<std::vector<std::string>> cases = {
        {"-l1", "-t99"},
        {"-l9", "-t99"},
        {"-opt", "-l9", "-t99"},
        {"-MT", "-l5", "-t99"},
        {"-opt", "-MT", "-l9", "-t99"},
        {"-l9", "-t50"},
        {"-l9", "-t0"},
        {"-logoutput7.out", "-l9", "-t99"},
    };
    std::map<std::string, std::uintmax_t> sizes;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& options = cases[i];
        std::string label;
        for (const auto& o : options) label += o + " ";
        SCOPED_TRACE(label);
        const std::string cso = Compress(image.path, options, "c" + std::to_string(i) + ".cso");
        const std::string iso = Decompress(cso, options, "d" + std::to_string(i) + ".iso");
        EXPECT_EQ(test::ReadFile(iso), original);
        sizes[label] = fs::file_size(cso);
    }
    // The stronger search never does worse than level 9 alone, a threshold
    // of 0 keeps nothing compressed, and a scan without areas changes nothing.
    EXPECT_LE(sizes["-opt -l9 -t99 "], sizes["-l9 -t99 "]);
    EXPECT_GT(sizes["-l9 -t0 "], original.size());
    const CsoIndex all_plain = ReadCsoIndex(Path("c6.cso"));
    for (std::size_t b = 0; b + 1 < all_plain.entries.size(); ++b) {
        ASSERT_TRUE(all_plain.Plain(b)) << "block " << b;
    }
    EXPECT_EQ(test::ReadFile(Path("c7.cso")), test::ReadFile(Path("c1.cso")));
}

TEST_F(SkeldaTest, OptimizedRunSaysWhichCandidateWonEachBlockAndIgnoresTheThreadCount) {
    const auto image =
        test::WriteIsoImage(Path("disc.iso"), test::PspDiscEntries(), {.padding_sectors = 3});
    std::map<std::string, std::string> files;
    for (const std::string threads : {"", "-MT"}) {
        SCOPED_TRACE(threads);
        std::vector<std::string> args = {"-com", "-opt", "-l9", "-t99"};
        if (!threads.empty()) {
            args.push_back(threads);
        }
        const std::string cso = Path("opt" + threads + ".cso");
        const auto run = RunSkelda(Join(args, {image.path, cso}), dir_.path());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        unsigned long long libdeflate = 0, zopfli = 0, more = 0, stored = 0;
        const auto at = run.output.find("Blocks won:");
        ASSERT_NE(at, std::string::npos) << run.output;
        ASSERT_EQ(std::sscanf(run.output.c_str() + at,
                              "Blocks won: libdeflate %llu, Zopfli %llu, Zopfli 15 iterations "
                              "%llu, stored %llu",
                              &libdeflate, &zopfli, &more, &stored),
                  4)
            << run.output;
        const CsoIndex index = ReadCsoIndex(cso);
        const std::size_t blocks = index.entries.size() - 1;
        std::size_t plain = 0;
        for (std::size_t b = 0; b < blocks; ++b) {
            plain += index.Plain(b) ? 1 : 0;
        }
        // Every block had one winner; the ones nothing shrank are the stored ones.
        EXPECT_EQ(libdeflate + zopfli + more + stored, blocks);
        EXPECT_EQ(stored, plain);
        EXPECT_GT(zopfli + more, 0u) << run.output;
        files[threads] = test::ReadFile(cso);
    }
    EXPECT_EQ(files[""], files["-MT"]);
}

TEST_F(SkeldaTest, ThresholdKeepsOnlyBlocksDeflatedToItsShare) {
    // Half text, half noise in every block: deflate brings each to roughly
    // half its size, so -t20 stores them plainly and -t90 keeps them packed.
    std::string mixed;
    const std::string text = test::IsoEntryData(IsoEntry::Filled("A", 1024, IsoFill::kText));
    const std::string noise = test::IsoEntryData(IsoEntry::Filled("B", 1024 * 8, IsoFill::kRandom));
    for (int i = 0; i < 8; ++i) mixed += text + noise.substr(i * 1024, 1024);
    const std::vector<IsoEntry> entries = {IsoEntry::Bytes("MIXED.BIN", mixed)};
    const auto image = test::WriteIsoImage(Path("mixed.iso"), entries);
    const auto& file = image.File("MIXED.BIN");
    const CsoIndex low = ReadCsoIndex(Compress(image.path, {"-l9", "-t20"}, "low.cso"));
    const CsoIndex high = ReadCsoIndex(Compress(image.path, {"-l9", "-t90"}, "high.cso"));
    for (std::uint32_t s = file.first_sector; s < file.first_sector + file.sector_count; ++s) {
        EXPECT_TRUE(low.Plain(s)) << s;
        EXPECT_FALSE(high.Plain(s)) << s;
    }
}

// ---- NC and lost areas --------------------------------------------------------

struct AreaCase {
    std::string name;
    std::vector<std::string> options;
    std::vector<std::string> stored;   // files whose sectors must be stored plainly
    std::vector<std::string> blanked;  // files whose sectors must come back as zeros
};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(SkeldaTest, AreasStoreOrBlankExactlyTheChosenFiles) {
    const auto entries = AreaDiscEntries();
    const auto image = test::WriteIsoImage(Path("area.iso"), entries, {.padding_sectors = 2});
    const std::string original = test::ReadFile(image.path);
    const CsoIndex plain_run = ReadCsoIndex(Compress(image.path, {"-l9", "-t99"}, "base.cso"));

    const std::vector<std::string> all_bin = {
        "PSP_GAME/SYSDIR/BOOT.BIN", "PSP_GAME/SYSDIR/EBOOT.BIN", "PSP_GAME/SYSDIR/UPDATE/DATA.BIN",
        "PSP_GAME/USRDIR/DATA/PACK.BIN"};
    const std::vector<AreaCase> cases = {
        {"video NC", {"-vid"}, kVideo, {}},
        {"audio NC", {"-aud"}, kAudio, {}},
        {"video lost", {"-rm_vid"}, {}, kVideo},
        {"audio lost", {"-rm_aud"}, {}, kAudio},
        {"update lost", {"-rm_update"}, {}, kUpdate},
        {"boot.bin lost", {"-rm_bootbin"}, {}, kBootBin},
        {"two extensions NC",
         {"-ext.PRX.BIN"},
         all_bin + std::vector<std::string>{"PSP_GAME/USRDIR/MODULE/GAME.PRX"},
         {}},
        {"two extensions lost",
         {"-rm_ext", "-ext.PRX.DAT"},
         {},
         {"PSP_GAME/SYSDIR/UPDATE/SUB/PART.DAT", "PSP_GAME/USRDIR/MODULE/GAME.PRX",
          "PSP_GAME/USRDIR/DATA/PACK.DAT"}},
        {"everything at once",
         {"-logoutput9.out", "-opt", "-MT", "-vid", "-rm_aud", "-rm_update", "-rm_bootbin",
          "-ext.PRX"},
         kVideo + std::vector<std::string>{"PSP_GAME/USRDIR/MODULE/GAME.PRX"},
         kAudio + kUpdate + kBootBin},
        // A file in two kinds gets the stronger choice.
        {"lost beats NC", {"-rm_vid", "-ext.PMF"}, {}, kVideo},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const AreaCase& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::vector<std::string> options = Join(c.options, {"-l9", "-t99"});
        const std::string cso = Compress(image.path, options, "a" + std::to_string(i) + ".cso");
        const CsoIndex index = ReadCsoIndex(cso);
        ASSERT_EQ(index.entries.size(), plain_run.entries.size());

        std::set<std::uint32_t> stored;
        for (const auto& path : c.stored) {
            const auto& f = image.File(path);
            for (std::uint32_t s = 0; s < f.sector_count; ++s) stored.insert(f.first_sector + s);
        }
        for (std::size_t b = 0; b + 1 < index.entries.size(); ++b) {
            // Stored plainly: the chosen sectors, and what deflate could not shrink anyway.
            const bool expected =
                stored.count(static_cast<std::uint32_t>(b)) != 0 || plain_run.Plain(b);
            EXPECT_EQ(index.Plain(b), expected) << "block " << b;
        }

        std::string expected = original;
        for (const auto& path : c.blanked) {
            const auto& f = image.File(path);
            std::fill_n(expected.begin() + std::uint64_t{f.first_sector} * kSector,
                        std::uint64_t{f.sector_count} * kSector, '\0');
        }
        const std::string restored =
            test::ReadFile(Decompress(cso, options, "r" + std::to_string(i) + ".iso"));
        ASSERT_EQ(restored.size(), original.size());
        EXPECT_TRUE(restored == expected) << "zeros must cover exactly the files not written";
    }
}

// Points the directory record of `identifier` at `extent` (both byte orders).
void MoveRecord(std::string& image, const std::string& identifier, std::uint32_t extent) {
    // The directories follow the 16 system sectors, the descriptors and the path tables.
    const std::size_t at = image.find(identifier, 20 * kSector);
    ASSERT_NE(at, std::string::npos) << identifier;
    char* record = image.data() + at - 33;
    for (int i = 0; i < 4; ++i) {
        record[2 + i] = static_cast<char>(extent >> (8 * i));
        record[9 - i] = static_cast<char>(extent >> (8 * i));
    }
}

// A file not to be written that shares its sectors with a kept file or with
// the tree itself leaves them alone: blanking would lose data that was kept.
TEST_F(SkeldaTest, LostAreasNeverBlankSectorsOthersUse) {
    const auto image = test::WriteIsoImage(Path("area.iso"), AreaDiscEntries());
    std::string bytes = test::ReadFile(image.path);
    const std::uint32_t root = static_cast<std::uint8_t>(bytes[16 * kSector + 158]) |
                               static_cast<std::uint8_t>(bytes[16 * kSector + 159]) << 8;
    MoveRecord(bytes, "OP.PMF;1", root);
    MoveRecord(bytes, "ED.MPS;1", image.File("PSP_GAME/USRDIR/MODULE/GAME.PRX").first_sector);
    const std::string shared = dir_.Write("shared.iso", bytes);
    const std::string cso = Compress(shared, {"-rm_vid", "-l9", "-t99"}, "shared.cso");
    const std::string restored = test::ReadFile(Decompress(cso, {}, "back.iso"));
    EXPECT_TRUE(restored == bytes);
}

TEST_F(SkeldaTest, OneThreadAndAllCoresGiveTheSameFile) {
    const auto image = test::WriteIsoImage(Path("big.iso"), test::PspDiscEntries(6));
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"-l9", "-t99", "-vid", "-rm_aud"},
          std::vector<std::string>{"-opt", "-l9", "-t90", "-aud"}}) {
        const std::string one = Compress(image.path, options, "one.cso");
        const std::string all = Compress(image.path, Join({"-MT"}, options), "all.cso");
        EXPECT_TRUE(test::ReadFile(one) == test::ReadFile(all));
    }
}

// A disc without an ISO 9660 tree is still converted, whole, and says so.
TEST_F(SkeldaTest, ImageWithoutTreeIsCompressedWhole) {
    const std::string data = test::IsoEntryData(IsoEntry::Filled("X", 100000, IsoFill::kText));
    const std::string raw = dir_.Write("raw.iso", data);
    const auto run = RunSkelda(
        {"-com", "-logoutput3.out", "-rm_vid", "-l9", "-t99", raw, Path("raw.cso")}, dir_.path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Scan failed"), std::string::npos);
    EXPECT_NE(test::ReadFile(Path("output3.out")).find("every block is compressed"),
              std::string::npos);
    EXPECT_EQ(test::ReadFile(Decompress(Path("raw.cso"), {"-rm_vid"}, "raw2.iso")), data);
}

// ---- the report and the lines -----------------------------------------------------

std::vector<std::string> Lines(const std::string& output) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : output) {
        if (c == '\n' || c == '\r') {
            if (!line.empty())
                lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

bool IsScanStart(const std::string& l) {
    return l.size() >= 10 && l.substr(2, 8) == "Scanning";
}
bool IsScanEnd(const std::string& l) {
    return l.size() >= 11 && l.substr(7, 4) == "file";
}
bool IsCompressProgress(const std::string& l) {
    return l.size() >= 30 && l.substr(1, 3) == "omp" && l[12] == '%';
}

TEST_F(SkeldaTest, ReportListsTheConcernedFiles) {
    const auto image = test::WriteIsoImage(Path("area.iso"), AreaDiscEntries());
    const auto run = RunSkelda({"-com", "-logoutput123.out", "-l9", "-t99", "-vid", "-rm_aud",
                                image.path, Path("out.cso")},
                               dir_.path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::string expected = "Scan: 14 files on the image, 5 in the chosen areas\n";
    std::uint64_t nc = 0, lost = 0;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> zeroed;  // first and last sector
    // In the order of the tree: here, the order of the paths.
    auto files = image.files;
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.path < b.path; });
    for (const auto& f : files) {
        const bool video = std::count(kVideo.begin(), kVideo.end(), f.path) != 0;
        const bool audio = std::count(kAudio.begin(), kAudio.end(), f.path) != 0;
        if (!video && !audio)
            continue;
        (video ? nc : lost) += f.sector_count;
        if (audio) {
            zeroed.emplace_back(f.first_sector, f.first_sector + f.sector_count - 1);
        }
        expected += f.path + ": " + (video ? "video" : "audio") + ", " + std::to_string(f.size) +
                    " bytes, first sector " + std::to_string(f.first_sector) + ", " +
                    std::to_string(f.sector_count) + " sectors, " +
                    (video ? "not compressed" : "not written") + "\n";
    }
    expected += "NC areas: " + std::to_string(nc) +
                " sectors not compressed; lost areas: " + std::to_string(lost) +
                " sectors not written\n";
    // The sectors written as zeros, exactly, in runs: what the program checks
    // the output against.
    std::sort(zeroed.begin(), zeroed.end());
    std::string runs;
    for (std::size_t i = 0; i < zeroed.size(); ++i) {
        auto [first, last] = zeroed[i];
        while (i + 1 < zeroed.size() && zeroed[i + 1].first == last + 1) {
            last = zeroed[++i].second;
        }
        runs += (runs.empty() ? "" : ",") + std::to_string(first) + "-" + std::to_string(last);
    }
    expected += "Lost sectors: " + runs + "\n";
    EXPECT_EQ(test::ReadFile(Path("output123.out")), expected);
}

TEST_F(SkeldaTest, AHostileTreeKeepsTheScanSmallAndItsReportSane) {
    // 64 nested folders of 221-letter names over 20,000 videos: 14 KB of
    // path per file, 285 MB of report and 1 GB of memory if paths are kept.
    test::WriteDeepIso(Path("deep.iso"), {64, 221, 20000});
    test::ToolRunOptions options;
    const std::string folder = dir_.path();
    options.beforeExec = [folder] {
#if !defined(OSTREL_SANITIZED)
        // Address space, with room for the program itself; the sanitizers
        // reserve far more, so there the report alone is checked.
        const rlimit limit{256u << 20, 256u << 20};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) {
            return false;
        }
#endif
        return ::chdir(folder.c_str()) == 0;
    };
    const auto run = test::RunTool(
        SkeldaPath(), {"-com", "-logoutput9.out", "-l1", "-vid", Path("deep.iso"), Path("d.cso")},
        options);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string report = test::ReadFile(Path("output9.out"));
    EXPECT_LT(report.size(), 4u << 20);
    std::istringstream lines(report);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "Scan: 20000 files on the image, 20000 in the chosen areas");
    int listed = 0;
    while (std::getline(lines, line) && line.find(": video, ") != std::string::npos) {
        ++listed;
        const std::string path = line.substr(0, line.find(": video, "));
        EXPECT_LE(path.size(), 255u);
        EXPECT_TRUE(path.starts_with(std::string(100, 'D'))) << path.substr(0, 120);
    }
    EXPECT_EQ(listed, 10000);
    EXPECT_EQ(line, "... and 10000 more files in the chosen areas, not listed");
    // Every video still became an NC area: they share one sector.
    std::getline(lines, line);
    EXPECT_EQ(line, "NC areas: 1 sectors not compressed; lost areas: 0 sectors not written");
}

TEST_F(SkeldaTest, ScanLinesComeBeforeProgressOnlyWhenThereIsAScan) {
    const auto image = test::WriteIsoImage(Path("disc.iso"), test::PspDiscEntries());
    const auto scanned =
        RunSkelda({"-com", "-l9", "-t99", "-aud", image.path, Path("a.cso")}, dir_.path());
    ASSERT_EQ(scanned.exitCode, 0) << scanned.output;
    const auto lines = Lines(scanned.output);
    const auto start = std::find_if(lines.begin(), lines.end(), IsScanStart);
    const auto end = std::find_if(lines.begin(), lines.end(), IsScanEnd);
    const auto progress = std::find_if(lines.begin(), lines.end(), IsCompressProgress);
    ASSERT_NE(start, lines.end());
    ASSERT_NE(end, lines.end());
    ASSERT_NE(progress, lines.end());
    EXPECT_LT(start, end);
    EXPECT_LT(end, progress);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), IsScanEnd), 1);
    // Progress lines overwrite each other in a terminal: they end with \r.
    EXPECT_NE(scanned.output.find(*progress + "\r"), std::string::npos);
    EXPECT_NE(scanned.output.find("compress 100% average rate"), std::string::npos);

    const auto plain = RunSkelda({"-com", "-l9", "-t99", image.path, Path("b.cso")}, dir_.path());
    ASSERT_EQ(plain.exitCode, 0);
    const auto plain_lines = Lines(plain.output);
    EXPECT_EQ(std::count_if(plain_lines.begin(), plain_lines.end(), IsScanStart), 0);
    EXPECT_EQ(plain.output.find("file"), std::string::npos);

    const auto back =
        RunSkelda({"-dec", "-l0", "-t99", "-aud", "-logoutput4.out", Path("a.cso"), Path("a.iso")},
                  dir_.path());
    ASSERT_EQ(back.exitCode, 0) << back.output;
    EXPECT_NE(back.output.find("decompress 100%\r"), std::string::npos);
    EXPECT_EQ(back.output.find("Scanning"), std::string::npos);
    EXPECT_FALSE(fs::exists(Path("output4.out"))) << "decompression writes no report";
}

// Runs skelda in `folder` and hands `watch` the tool's pid and all output so
// far after every read, so a test can act while the tool runs. The tool is
// killed after a minute: a test must never hang.
struct Streamed {
    int status = 0;
    std::string output;
};

Streamed StreamSkelda(const std::vector<std::string>& args, const std::string& folder,
                      const std::function<void(pid_t, const std::string&)>& watch) {
    Streamed result;
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) {
        ADD_FAILURE() << "pipe";
        return result;
    }
    const std::string program = SkeldaPath();
    std::vector<std::string> words = Join({"skelda"}, args);
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipe_fds[1], 1);
        ::dup2(pipe_fds[1], 2);
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        if (::chdir(folder.c_str()) != 0)
            ::_exit(125);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipe_fds[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    char buffer[256];
    for (;;) {
        pollfd p{pipe_fds[0], POLLIN, 0};
        if (::poll(&p, 1, 1000) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "skelda did not end";
                ::kill(pid, SIGKILL);
                break;
            }
            continue;
        }
        const ssize_t n = ::read(pipe_fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        result.output.append(buffer, static_cast<std::size_t>(n));
        watch(pid, result.output);
    }
    ::close(pipe_fds[0]);
    ::waitpid(pid, &result.status, 0);
    return result;
}

bool HasLine(const std::string& output, bool (*kind)(const std::string&)) {
    const auto lines = Lines(output);
    return std::any_of(lines.begin(), lines.end(), kind);
}

// At the end-of-scan line the tool is stopped; the report must then be
// complete and no longer open.
TEST_F(SkeldaTest, ReportIsCompleteAndClosedBeforeTheEndLine) {
    const auto image = test::WriteIsoImage(Path("big.iso"), test::PspDiscEntries(20));
    const std::string report = Path("output55.out");
    bool checked = false;
    bool report_open = false;
    std::string report_at_end_line;
    const Streamed run = StreamSkelda(
        {"-com", "-logoutput55.out", "-opt", "-l9", "-t99", "-vid", image.path, Path("big.cso")},
        dir_.path(), [&](pid_t pid, const std::string& output) {
            if (checked || !HasLine(output, IsScanEnd))
                return;
            ::kill(pid, SIGSTOP);
            report_at_end_line = test::ReadFile(report);
            std::error_code ec;
            for (const auto& fd :
                 fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
                if (fs::read_symlink(fd.path(), ec) == fs::path(report))
                    report_open = true;
            }
            ::kill(pid, SIGCONT);
            checked = true;
        });
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output;
    ASSERT_TRUE(checked) << run.output;
    EXPECT_FALSE(report_open);
    EXPECT_FALSE(report_at_end_line.empty());
    EXPECT_EQ(report_at_end_line, test::ReadFile(report));
    // The end line comes before any compression progress.
    EXPECT_LT(run.output.find("Scan files"), run.output.find("compress "));
}

// The relay ends a stopped tool with a signal: the partial output goes, and
// the exit code is a failure, never the 16 of the user's Stop.
TEST_F(SkeldaTest, TerminatedRunRemovesItsPartialOutput) {
    const auto image = test::WriteIsoImage(Path("big.iso"), test::PspDiscEntries(20));
    bool sent = false;
    const Streamed run = StreamSkelda({"-com", "-opt", "-l9", "-t99", image.path, Path("big.cso")},
                                      dir_.path(), [&](pid_t pid, const std::string& output) {
                                          if (!sent && HasLine(output, IsCompressProgress)) {
                                              ::kill(pid, SIGTERM);
                                              sent = true;
                                          }
                                      });
    ASSERT_TRUE(sent) << run.output;
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_NE(WEXITSTATUS(run.status), 0);
    EXPECT_NE(WEXITSTATUS(run.status), 16);
    EXPECT_EQ(test::LastLine(run.output), "skelda: error: interrupted");
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(dir_.path())) left.insert(e.path().filename());
    EXPECT_EQ(left, std::set<std::string>{"big.iso"});
}

TEST_F(SkeldaTest, UsageScreenIsCatalogueSlot137) {
    BuildCatalogue();
    const auto run = RunSkelda({}, dir_.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, Catalogue.At(137, 1));
    EXPECT_NE(run.output.find("-rm_bootbin"), std::string::npos);
}

// ---- failures ----------------------------------------------------------------------

TEST_F(SkeldaTest, FailuresEndWithTheErrorLineAndLeaveNoOutput) {
    const auto image = test::WriteIsoImage(Path("disc.iso"), AreaDiscEntries());
    const std::string original = test::ReadFile(image.path);
    const std::string in = image.path;
    const std::string out = Path("out.cso");
    const std::string cso = Compress(in, {"-l9", "-t99"}, "good.cso");
    const std::string good_cso = test::ReadFile(cso);
    dir_.Write("short.cso", good_cso.substr(0, good_cso.size() / 2));
    dir_.Write("garbage.cso", good_cso.substr(0, 0x18) + std::string(good_cso.size(), 'x'));
    fs::create_directory(Path("sub"));
    // A report name that is the input itself must not destroy it.
    fs::create_symlink(in, Path("output6.out"));

    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"no direction", {"-zip", in, out}},
        {"no paths", {"-com", "-l9"}},
        {"level 0", {"-com", "-l0", "-t99", in, out}},
        {"level 10", {"-com", "-l10", in, out}},
        {"level not a number", {"-com", "-lx", in, out}},
        {"threshold 100", {"-com", "-t100", in, out}},
        {"empty threshold", {"-com", "-t", in, out}},
        {"report outside the folder", {"-com", "-logoutput../../evil.out", in, out}},
        {"report not .out", {"-com", "-logoutput5.txt", in, out}},
        {"both video choices", {"-com", "-vid", "-rm_vid", in, out}},
        {"both audio choices", {"-com", "-aud", "-rm_aud", in, out}},
        {"-rm_ext alone", {"-com", "-rm_ext", in, out}},
        {"-ext without extension", {"-com", "-ext.", in, out}},
        {"unknown option", {"-com", "-fast", in, out}},
        {"missing input", {"-com", "-l9", Path("missing.iso"), out}},
        {"input is a folder", {"-com", "-l9", Path("sub"), out}},
        {"output is the input", {"-com", "-l9", "-vid", in, in}},
        {"output is the input by another name", {"-com", "-l9", in, Path("sub/../disc.iso")}},
        {"report is the input", {"-com", "-logoutput6.out", "-l9", in, out}},
        {"output takes the report's name", {"-com", "-logoutput8.out", in, Path("output8.out")}},
        {"output folder missing", {"-com", "-l9", in, Path("none/out.cso")}},
        {"truncated CSO", {"-dec", Path("short.cso"), out}},
        {"garbage CSO", {"-dec", Path("garbage.cso"), out}},
        {"ISO given to -dec", {"-dec", "-l9", in, out}},
    };
    for (const auto& [name, args] : cases) {
        SCOPED_TRACE(name);
        const auto run = RunSkelda(args, dir_.path());
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.exitCode, 16);
        EXPECT_EQ(run.signal, 0);
        EXPECT_TRUE(test::LastLine(run.output).starts_with("skelda: error: ")) << run.output;
        EXPECT_FALSE(fs::exists(out));
        EXPECT_TRUE(test::ReadFile(in) == original);
    }
    EXPECT_FALSE(fs::exists(dir_.path() + "/../evil.out"));
    EXPECT_FALSE(fs::exists(fs::path(dir_.path()).parent_path().parent_path() / "evil.out"));
    // Nothing but what the test made is left behind (no temporary files).
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(dir_.path())) left.insert(e.path().filename());
    EXPECT_EQ(left, (std::set<std::string>{"disc.iso", "good.cso", "short.cso", "garbage.cso",
                                           "sub", "output6.out"}));
}

}  // namespace
}  // namespace ostrel
