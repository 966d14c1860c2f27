// ciso and the CSO codec: real runs of the tool on small images, files read by
// a zlib-based reader of our own test (so our decoder is not the only judge),
// files written the way other software writes them, and damaged files.
#include <gtest/gtest.h>
#include <libdeflate.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "codec/codec_error.h"
#include "codec/cso.h"
#include "codec_test_support.h"
#include "common/usage_texts.h"
#include "engine/formats.h"
#include "support/iso_image.h"

namespace ostrel::test {
namespace {

using codec::CsoBlockChoice;
using codec::CsoWriteOptions;

std::uint32_t Le32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

void SetLe32(std::string& b, std::size_t at, std::uint32_t v) {
    std::memcpy(b.data() + at, &v, 4);
}

std::string RawDeflate(const std::string& data) {
    z_stream s{};
    deflateInit2(&s, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::string out(compressBound(data.size()) + 64, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    s.avail_in = data.size();
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = out.size();
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

std::string RawInflate(const std::string& data, std::size_t expected) {
    z_stream s{};
    inflateInit2(&s, -15);
    std::string out(expected + 16, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    s.avail_in = data.size();
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = out.size();
    const int rc = inflate(&s, Z_FINISH);
    out.resize(rc == Z_STREAM_END ? s.total_out : 0);
    inflateEnd(&s);
    return out;
}

// A reader that follows the format description and nothing of our code.
std::string ReadCsoWithZlib(const std::string& cso) {
    EXPECT_EQ(cso.substr(0, 4), "CISO");
    std::uint64_t size = 0;
    std::memcpy(&size, cso.data() + 8, 8);
    const std::uint32_t block = Le32(cso, 0x10);
    const int shift = static_cast<unsigned char>(cso[0x15]);
    const std::uint64_t blocks = (size + block - 1) / block;
    std::string image;
    for (std::uint64_t n = 0; n < blocks; ++n) {
        const std::uint32_t entry = Le32(cso, 0x18 + n * 4);
        const std::uint64_t from = std::uint64_t{entry & 0x7FFFFFFFu} << shift;
        const std::uint64_t to = std::uint64_t{Le32(cso, 0x18 + (n + 1) * 4) & 0x7FFFFFFFu}
                                 << shift;
        const std::size_t expected = std::min<std::uint64_t>(block, size - n * block);
        const std::string data = cso.substr(from, to - from);
        image += (entry & 0x80000000u) ? data.substr(0, expected) : RawInflate(data, expected);
    }
    return image;
}

// Writes a CSO the way other tools may: version 0, a header size field of 0,
// index shift 1 with padding, zlib's own deflate, and plain blocks wherever
// `store` says so.
std::string WriteCsoWithZlib(const std::string& image, const std::function<bool(int)>& store,
                             std::uint32_t block = 2048) {
    const std::uint64_t blocks = (image.size() + block - 1) / block;
    std::string cso(0x18 + (blocks + 1) * 4, '\0');
    std::memcpy(cso.data(), "CISO", 4);
    const std::uint64_t size = image.size();
    std::memcpy(cso.data() + 8, &size, 8);
    SetLe32(cso, 0x10, block);
    cso[0x15] = 1;
    for (std::uint64_t n = 0; n <= blocks; ++n) {
        if (cso.size() % 2) {
            cso += '\0';
        }
        const bool plain = n < blocks && store(static_cast<int>(n));
        SetLe32(cso, 0x18 + n * 4,
                static_cast<std::uint32_t>(cso.size() >> 1) | (plain ? 0x80000000u : 0));
        if (n < blocks) {
            const std::string data = image.substr(n * block, block);
            cso += plain ? data : RawDeflate(data);
        }
    }
    return cso;
}

class CisoTool : public ::testing::Test {
  protected:
    ToolRun Ciso(const std::vector<std::string>& args) { return RunTool(ToolPath("ciso"), args); }

    TempDir dir_;
};

TEST_F(CisoTool, UsageScreenIsTheCatalogueText) {
    const ToolRun run = Ciso({});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, tools::kCisoUsage);
    BuildCatalogue();
    EXPECT_EQ(Catalogue.At(134, 0), run.output);
}

TEST_F(CisoTool, RoundTripsAPspDiscAtBothLevelExtremes) {
    const IsoImage iso = WriteIsoImage(dir_.File("game.iso"), PspDiscEntries());
    const std::string image = ReadFile(iso.path);
    for (const int level : {1, 9}) {
        SCOPED_TRACE(level);
        const std::string cso = dir_.File("game" + std::to_string(level) + ".cso");
        const ToolRun run = Ciso({std::to_string(level), iso.path, cso});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string packed = ReadFile(cso);
        EXPECT_EQ(ReadCsoWithZlib(packed), image);
        EXPECT_LT(packed.size(), image.size() * 3 / 4);

        // The program reads the percentage and the ratio the tool printed.
        const ParsedRun parsed = ParseAsProgram(kFormatCso, kDirectionCompress, run.output);
        EXPECT_EQ(parsed.percent, 100);
        EXPECT_EQ(parsed.ratio, static_cast<int>(packed.size() * 100 / image.size()));
        EXPECT_GT(parsed.progressLines, 1);
        int last = -1;
        for (const ToolLine& line : SplitLines(run.output)) {
            if (line.text.starts_with("compress ")) {
                EXPECT_EQ(line.end, '\r') << line.text;
                const int percent = std::stoi(line.text.substr(9, 3));
                EXPECT_GT(percent, last) << "one line per change of percentage";
                last = percent;
            } else {
                EXPECT_EQ(line.end, '\n') << line.text;
            }
        }

        const std::string back = dir_.File("back" + std::to_string(level) + ".iso");
        const ToolRun unpack = Ciso({"0", cso, back});
        ASSERT_EQ(unpack.exitCode, 0) << unpack.output;
        EXPECT_EQ(ReadFile(back), image);
        EXPECT_EQ(ParseAsProgram(kFormatCso, kDirectionDecompress, unpack.output).percent, 100);
    }
}

TEST_F(CisoTool, ReadsFilesWrittenByOtherSoftware) {
    const std::string image = GameLikeBytes(41 * 2048 + 100);
    for (const std::uint32_t block : {2048u, 512u, 16384u}) {
        SCOPED_TRACE(block);
        const std::string cso =
            dir_.Write("other.cso", WriteCsoWithZlib(
                                        image, [](int n) { return n % 5 == 0; }, block));
        const ToolRun run = Ciso({"0", cso, dir_.File("out.iso")});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(ReadFile(dir_.File("out.iso")), image);
    }
}

// An image near 2 GB could pass 2 GB if it were stored plainly, so the index
// needs a shift; the image is a sparse file, and only its ends are checked.
TEST_F(CisoTool, ImagesNearTwoGigabytesGetAnIndexShift) {
    const std::uint64_t size = 2147483646ull / 2048 * 2048;
    const std::string iso = dir_.File("big.iso");
    {
        std::ofstream(iso, std::ios::binary).put('\0');
        ASSERT_EQ(::truncate(iso.c_str(), static_cast<off_t>(size)), 0);
        std::fstream file(iso, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(static_cast<std::streamoff>(size - 5000));
        file << GameLikeBytes(5000, 3);
    }
    ToolRunOptions slow;
    slow.timeout = std::chrono::seconds(120);
    const ToolRun run = RunTool(ToolPath("ciso"), {"1", iso, dir_.File("big.cso")}, slow);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string cso = ReadFile(dir_.File("big.cso"));
    ASSERT_EQ(cso[0x15], 1);
    const std::uint64_t blocks = size / 2048;
    const auto block = [&](std::uint64_t n) {
        const std::uint32_t entry = Le32(cso, 0x18 + n * 4);
        const std::uint64_t from = std::uint64_t{entry & 0x7FFFFFFFu} << 1;
        const std::uint64_t to = std::uint64_t{Le32(cso, 0x18 + (n + 1) * 4) & 0x7FFFFFFFu} << 1;
        const std::string data = cso.substr(from, to - from);
        return (entry & 0x80000000u) ? data.substr(0, 2048) : RawInflate(data, 2048);
    };
    EXPECT_EQ(block(0), std::string(2048, '\0'));
    const std::string tail = GameLikeBytes(5000, 3);
    EXPECT_EQ(block(blocks - 2) + block(blocks - 1), tail.substr(5000 - 4096));
    EXPECT_EQ((std::uint64_t{Le32(cso, 0x18 + blocks * 4)} << 1), cso.size());
}

// Odd sizes, a single block, and the same bytes whatever the thread count.
TEST_F(CisoTool, LibraryOutputIsTheSameForAnyThreadCount) {
    for (const std::size_t size : {std::size_t{1}, std::size_t{2048}, std::size_t{2049},
                                   std::size_t{3 * 1024 * 1024 + 512}}) {
        SCOPED_TRACE(size);
        const std::string iso = dir_.Write("in.iso", GameLikeBytes(size));
        std::string first;
        for (const unsigned threads : {1u, 3u, 8u}) {
            CsoWriteOptions options;
            options.threads = threads;
            codec::CompressToCso(iso, dir_.File("out.cso"), options);
            const std::string packed = ReadFile(dir_.File("out.cso"));
            if (first.empty()) {
                first = packed;
                EXPECT_EQ(ReadCsoWithZlib(packed), ReadFile(iso));
            } else {
                EXPECT_EQ(packed, first) << threads << " threads";
            }
        }
        // The decoder's workers write their chunks in place, in any order.
        for (const unsigned threads : {1u, 3u, 8u}) {
            codec::DecodeOptions decode;
            decode.threads = threads;
            codec::DecompressCso(dir_.File("out.cso"), dir_.File("back.iso"), decode);
            EXPECT_EQ(ReadFile(dir_.File("back.iso")), ReadFile(iso)) << threads << " threads";
        }
    }
}

TEST_F(CisoTool, LibraryHonoursBlockChoicesThresholdAndStrategy) {
    const std::string image = GameLikeBytes(60 * 2048);
    const std::string iso = dir_.Write("in.iso", image);
    CsoWriteOptions options;
    options.choose = [](std::uint32_t block) {
        return block < 10   ? CsoBlockChoice::kStore
               : block < 20 ? CsoBlockChoice::kZero
                            : CsoBlockChoice::kCompress;
    };
    codec::CompressToCso(iso, dir_.File("choices.cso"), options);
    const std::string packed = ReadFile(dir_.File("choices.cso"));
    std::string expected = image;
    std::fill(expected.begin() + 10 * 2048, expected.begin() + 20 * 2048, '\0');
    EXPECT_EQ(ReadCsoWithZlib(packed), expected);
    for (int n = 0; n < 20; ++n) {
        EXPECT_EQ((Le32(packed, 0x18 + n * 4) & 0x80000000u) != 0, n < 10) << "block " << n;
    }

    CsoWriteOptions never;
    never.threshold_percent = 0;
    codec::CompressToCso(iso, dir_.File("plain.cso"), never);
    const std::string plain = ReadFile(dir_.File("plain.cso"));
    for (int n = 0; n < 60; ++n) {
        EXPECT_NE(Le32(plain, 0x18 + n * 4) & 0x80000000u, 0u) << "block " << n;
    }
    EXPECT_EQ(ReadCsoWithZlib(plain), image);

    CsoWriteOptions normal;
    CsoWriteOptions optimized;
    optimized.strategy = codec::DeflateStrategy::kOptimized;
    codec::CompressToCso(iso, dir_.File("normal.cso"), normal);
    codec::CompressToCso(iso, dir_.File("optimized.cso"), optimized);
    EXPECT_EQ(ReadCsoWithZlib(ReadFile(dir_.File("optimized.cso"))), image);
    EXPECT_LE(ReadFile(dir_.File("optimized.cso")).size(),
              ReadFile(dir_.File("normal.cso")).size());
}

// Script-like text: words drawn at random, so blocks differ and the encoders
// differ on them.
std::string WordSoup(std::size_t size, std::uint32_t seed) {
    static const char* const kWords[] = {"the ",   "hero ", "castle ", "sword ", "you ",
                                         "found ", "a ",    "potion ", "<red>",  "</red>",
                                         "\r\n",   "gold ", "quest ",  "is ",    "ready "};
    std::string text;
    std::uint32_t state = seed;
    while (text.size() < size) {
        state = state * 1664525u + 1013904223u;
        text += kWords[(state >> 16) % std::size(kWords)];
    }
    text.resize(size);
    return text;
}

// -opt keeps, block by block, the smaller of libdeflate's strongest level and
// Zopfli: never larger than level 12, smaller somewhere, stored where nothing
// shrinks the block.
TEST_F(CisoTool, OptimizedBlocksAreNeverLargerThanLibdeflatesBest) {
    const std::string image = WordSoup(40 * 2048, 5) + GameLikeBytes(30 * 2048, 9) +
                              std::string(4 * 2048, '\0') + WordSoup(2048 + 700, 6);
    const std::string iso = dir_.Write("in.iso", image);
    CsoWriteOptions optimized;
    optimized.strategy = codec::DeflateStrategy::kOptimized;
    codec::CompressToCso(iso, dir_.File("optimized.cso"), optimized);
    const std::string packed = ReadFile(dir_.File("optimized.cso"));
    ASSERT_EQ(ReadCsoWithZlib(packed), image);

    libdeflate_compressor* strongest = libdeflate_alloc_compressor(12);
    ASSERT_NE(strongest, nullptr);
    const std::uint64_t blocks = (image.size() + 2047) / 2048;
    std::vector<char> room(2048);
    int smaller = 0;
    for (std::uint64_t n = 0; n < blocks; ++n) {
        const std::string block = image.substr(n * 2048, 2048);
        std::size_t level12 = libdeflate_deflate_compress(strongest, block.data(), block.size(),
                                                          room.data(), block.size() - 1);
        const std::uint32_t entry = Le32(packed, 0x18 + n * 4);
        const std::uint32_t stored =
            (Le32(packed, 0x18 + (n + 1) * 4) & 0x7FFFFFFFu) - (entry & 0x7FFFFFFFu);
        EXPECT_EQ((entry & 0x80000000u) != 0, level12 == 0) << "block " << n;
        if (level12 == 0) {
            level12 = block.size();
        }
        EXPECT_LE(stored, level12) << "block " << n;
        smaller += stored < level12;
    }
    libdeflate_free_compressor(strongest);
    EXPECT_GT(smaller, 0) << "Zopfli never won";
}

TEST_F(CisoTool, CancelledLibraryRunLeavesNoFile) {
    const std::string iso = dir_.Write("in.iso", GameLikeBytes(2 * 1024 * 1024));
    std::atomic<bool> cancel{false};
    CsoWriteOptions options;
    options.cancel = &cancel;
    options.progress = [&](const codec::CodecProgress&) { cancel = true; };
    EXPECT_THROW(codec::CompressToCso(iso, dir_.File("out.cso"), options), codec::CodecError);
    EXPECT_EQ(FileCount(dir_.path()), 1);
}

// The relay ends a stopped tool with SIGTERM: the tool removes what it had
// written and fails, never with 0 or 16. Nothing is named before the output
// is whole, so even SIGKILL (a crash, the out-of-memory killer) leaves
// nothing behind.
TEST_F(CisoTool, TerminationLeavesNoFile) {
    const std::string iso = dir_.Write("big.iso", GameLikeBytes(40 * 1024 * 1024));
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        ToolRunOptions options;
        options.beforeExec = [] {
            // One core makes the run last about a second, time enough to stop it.
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(0, &one);
            return ::sched_setaffinity(0, sizeof one, &one) == 0;
        };
        bool stopped = false;
        options.started = [&](pid_t pid) {
            // Once it holds its output open in the folder, the tool is writing.
            stopped = WaitUntilWritingInto(pid, dir_.path()) && ::kill(pid, signal) == 0;
        };
        const ToolRun run = RunTool(ToolPath("ciso"), {"9", iso, dir_.File("big.cso")}, options);
        ASSERT_TRUE(stopped) << "the tool never wrote: " << run.output;
        if (signal == SIGTERM) {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(LastLine(run.output), "ciso: error: interrupted");
        } else {
            EXPECT_EQ(run.signal, SIGKILL);
        }
        EXPECT_EQ(FileCount(dir_.path()), 1) << run.output;
    }
}

struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
};

TEST_F(CisoTool, DamagedFilesEndWithTheErrorLine) {
    const std::string image = GameLikeBytes(20 * 2048);
    const std::string good = WriteCsoWithZlib(image, [](int n) { return n == 3; });
    const std::size_t index = 0x18;
    const auto block_start = [&](const std::string& cso, int n) {
        return std::size_t{Le32(cso, index + n * 4) & 0x7FFFFFFFu} << 1;
    };
    const std::vector<Damage> damages = {
        {"truncated header", [](std::string& c) { c.resize(10); }},
        {"bad magic", [](std::string& c) { c[0] = 'X'; }},
        {"unknown version", [](std::string& c) { c[0x14] = 2; }},
        {"bad block size", [](std::string& c) { SetLe32(c, 0x10, 3000); }},
        {"index longer than the file", [](std::string& c) { c.resize(0x18 + 8); }},
        {"index beyond the file",
         [&](std::string& c) { SetLe32(c, index + 20 * 4, static_cast<std::uint32_t>(c.size())); }},
        {"decreasing index",
         [&](std::string& c) { SetLe32(c, index + 6 * 4, Le32(c, index + 5 * 4) - 4); }},
        {"block that inflates short",
         [&](std::string& c) {
             // Block 1 replaced by the deflate of 1000 bytes, padded to its room.
             const std::size_t from = block_start(c, 1);
             const std::size_t room = block_start(c, 2) - from;
             std::string small = RawDeflate(image.substr(2048, 1000));
             ASSERT_LE(small.size(), room);
             small.resize(room, '\0');
             c.replace(from, room, small);
         }},
        {"garbage block",
         [&](std::string& c) {
             const std::size_t from = block_start(c, 2);
             std::fill(c.begin() + from, c.begin() + block_start(c, 3), '\xFF');
         }},
        {"stored block cut short",
         [&](std::string& c) {
             // Block 3 is stored: give it only half its room.
             SetLe32(c, index + 4 * 4, Le32(c, index + 4 * 4) - 512);
         }},
        {"file cut in the data", [](std::string& c) { c.resize(c.size() / 2); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::string bad = good;
        damage.apply(bad);
        TempDir dir;
        const std::string cso = dir.Write("bad.cso", bad);
        const ToolRun run = Ciso({"0", cso, dir.File("out.iso")});
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.exitCode, 16);
        EXPECT_TRUE(LastLine(run.output).starts_with("ciso: error: ")) << run.output;
        EXPECT_EQ(FileCount(dir.path()), 1) << "no output, no temporary file";
    }
}

// The decoder sizes its output first: a header claiming more than the disk
// holds is refused before anything is written, not after filling the disk.
TEST_F(CisoTool, ImageLargerThanTheFreeSpaceIsRefusedAtOnce) {
    struct statvfs volume {};
    ASSERT_EQ(::statvfs(dir_.path().c_str(), &volume), 0);
    const std::uint64_t block = 1 << 20;
    const std::uint64_t blocks = std::uint64_t{volume.f_bavail} * volume.f_frsize / block + 4096;
    if (blocks > (1u << 23)) {
        GTEST_SKIP() << "more free space than a CSO index can claim";
    }
    std::string cso(0x18 + (blocks + 1) * 4, '\0');
    std::memcpy(cso.data(), "CISO", 4);
    const std::uint64_t size = blocks * block;
    std::memcpy(cso.data() + 8, &size, 8);
    SetLe32(cso, 0x10, static_cast<std::uint32_t>(block));
    cso[0x14] = 1;
    for (std::uint64_t n = 0; n <= blocks; ++n) {
        SetLe32(cso, 0x18 + n * 4, static_cast<std::uint32_t>(cso.size()));
    }
    const ToolRun run = Ciso({"0", dir_.Write("huge.cso", cso), dir_.File("huge.iso")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(LastLine(run.output).starts_with("ciso: error: not enough room for the output "))
        << run.output;
    EXPECT_EQ(FileCount(dir_.path()), 1);
}

TEST_F(CisoTool, NeverWritesOverItsInput) {
    const std::string image = GameLikeBytes(30 * 2048);
    const std::string iso = dir_.Write("game.iso", image);
    ASSERT_EQ(::symlink(iso.c_str(), dir_.File("link.cso").c_str()), 0);
    ASSERT_EQ(::link(iso.c_str(), dir_.File("hard.cso").c_str()), 0);
    for (const std::string& output :
         {iso, dir_.path() + "/./game.iso", dir_.File("link.cso"), dir_.File("hard.cso")}) {
        SCOPED_TRACE(output);
        const ToolRun run = Ciso({"9", iso, output});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(LastLine(run.output).starts_with("ciso: error: ")) << run.output;
        EXPECT_EQ(ReadFile(iso), image);
    }
}

// A character device as the output (/dev/null, to time a decoder) is written
// into; any other special file is refused. Neither is ever replaced by a file
// of its name.
TEST_F(CisoTool, SpecialFilesAsOutputAreWrittenIntoOrRefusedButNeverReplaced) {
    const std::string iso = dir_.Write("game.iso", GameLikeBytes(40 * 2048));
    const std::string cso = dir_.File("game.cso");
    ASSERT_EQ(Ciso({"9", iso, cso}).exitCode, 0);
    const std::string fifo = dir_.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string null = dir_.File("null");
    const bool haveDevice = ::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    struct Case {
        const char* tool;
        std::vector<std::string> args;
    };
    const std::vector<Case> cases = {{"ciso", {"9", iso}},
                                     {"ciso", {"0", cso}},
                                     {"daxcr", {"-l9", iso}},
                                     {"jiso", {"-c", "-i", iso, "-o"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " " + c.args[0]);
        for (const std::string& output : {fifo, null}) {
            if (output == null && !haveDevice) {
                continue;
            }
            std::vector<std::string> args = c.args;
            args.push_back(output);
            const ToolRun run = RunTool(ToolPath(c.tool), args);
            struct stat info {};
            ASSERT_EQ(::lstat(output.c_str(), &info), 0);
            if (output == fifo) {
                EXPECT_EQ(run.exitCode, 1) << run.output;
                EXPECT_NE(LastLine(run.output).find("not a regular file"), std::string::npos)
                    << run.output;
                EXPECT_TRUE(S_ISFIFO(info.st_mode));
            } else {
                EXPECT_EQ(run.exitCode, 0) << run.output;
                EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device was replaced";
            }
        }
    }
    EXPECT_EQ(FileCount(dir_.path()), haveDevice ? 4 : 3) << "no file was left beside them";
    if (!haveDevice) {
        GTEST_SKIP() << "a device node needs root here: only the FIFO was tried";
    }
}

TEST_F(CisoTool, BadArgumentsAndUnwritableOutputAreReported) {
    const std::string iso = dir_.Write("game.iso", GameLikeBytes(4096));
    const std::vector<std::vector<std::string>> cases = {
        {"x", iso, dir_.File("a.cso")},
        {"10", iso, dir_.File("a.cso")},
        {"9", iso},
        {"9", dir_.File("missing.iso"), dir_.File("a.cso")},
        {"9", iso, dir_.File("no/such/folder/a.cso")},
        {"0", iso, dir_.File("a.iso")},  // not a CSO
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        const ToolRun run = Ciso(args);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.exitCode, 16);
        EXPECT_TRUE(LastLine(run.output).starts_with("ciso: error: ")) << run.output;
    }
    EXPECT_EQ(FileCount(dir_.path()), 1);
}

}  // namespace
}  // namespace ostrel::test
