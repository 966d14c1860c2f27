// crc32 run as the program runs it: crc32 "FILE" KEY.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "codec_test_support.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace ostrel::test {
namespace {

const std::string kCrc32 = OSTREL_TEST_TOOL_DIR "/crc32";

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Hex(unsigned long crc) {
    char text[16];
    std::snprintf(text, sizeof text, "%08lX\n", crc);
    return text;
}

TEST(Crc32Tool, PrintsEightUpperCaseDigitsAndALineFeed) {
    const TempDir temp;
    // Larger than two of the tool's reads, and not a multiple of anything.
    std::string large(9 * 1024 * 1024 + 7, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) {
        large[i] = static_cast<char>((i * 7919) >> 3);
    }
    const struct {
        std::string content;
        std::string key;
        std::string expected;
    } cases[] = {
        {"123456789", "42", "CBF43926\n"},
        {"", "0", "00000000\n"},
        {"The quick brown fox jumps over the lazy dog", "-17", "414FA339\n"},
        {large, "226",
         Hex(crc32(0, reinterpret_cast<const Bytef*>(large.data()),
                   static_cast<uInt>(large.size())))},
    };
    for (const auto& c : cases) {
        const std::string file = temp.Write("file with spaces.bin", c.content);
        const ToolRun run = RunTool(kCrc32, {file, c.key});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output, c.expected) << c.content.size() << " bytes";
    }
    // The key is optional.
    EXPECT_EQ(RunTool(kCrc32, {temp.Write("digits", "123456789")}).output, "CBF43926\n");
}

TEST(Crc32Tool, AFileThatCannotBeReadGivesAClearLine) {
    const TempDir temp;
    const std::string fifo = temp.File("pipe.iso");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {temp.File("missing.iso"), "No such file or directory"},
        {temp.path(), "Is a directory"},
        {"", "No such file or directory"},
        // Endless or blocking: refused at once rather than read for ever.
        {"/dev/zero", "Not a regular file"},
        {fifo, "Not a regular file"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(kCrc32, {c.path, "7"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.output, std::string(c.reason) + ": " + c.path + "\n");
    }
    const ToolRun usage = RunTool(kCrc32, {});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_EQ(usage.output,
              "Usage: crc32 FILE [KEY]\n       crc32 --decoded FILE\n"
              "       crc32 --info [--json] FILE\n       crc32 --check [--json] FILE\n"
              "       crc32 --zeroed RANGES FILE\n");
}

// What a conversion that did not write some sectors must decode to: the
// file with those sectors as zeros.
TEST(Crc32Tool, ZeroedSectorsCountAsZerosWhereverTheyLie) {
    const TempDir temp;
    // Over two of the tool's 4 MiB reads, ending inside a sector.
    std::string image(9 * 1024 * 1024 + 700, '\0');
    for (std::size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<char>((i * 7919) >> 3 | 1);
    }
    const std::string file = temp.Write("game.iso", image);
    const std::uint64_t read = 4 * 1024 * 1024 / 2048;  // sectors per read
    const std::uint64_t lastSector = image.size() / 2048;
    const struct {
        std::string ranges;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> zeroed;
    } cases[] = {
        {"0-0", {{0, 0}}},
        {"3-5,9-9", {{3, 5}, {9, 9}}},
        // Across a read's end, and one range over two reads' ends.
        {std::to_string(read - 2) + "-" + std::to_string(read + 1), {{read - 2, read + 1}}},
        {"10-" + std::to_string(2 * read + 3), {{10, 2 * read + 3}}},
        // The short last sector, and sectors past the end (ignored).
        {std::to_string(lastSector) + "-" + std::to_string(lastSector + 50),
         {{lastSector, lastSector}}},
    };
    for (const auto& c : cases) {
        std::string expected = image;
        for (const auto& [first, last] : c.zeroed) {
            const std::size_t from = first * 2048;
            const std::size_t to = std::min<std::size_t>((last + 1) * 2048, expected.size());
            std::fill(expected.begin() + static_cast<std::ptrdiff_t>(from),
                      expected.begin() + static_cast<std::ptrdiff_t>(to), '\0');
        }
        const ToolRun run = RunTool(kCrc32, {"--zeroed", c.ranges, file});
        EXPECT_EQ(run.exitCode, 0) << c.ranges << ": " << run.output;
        EXPECT_EQ(run.output, Hex(crc32(0, reinterpret_cast<const Bytef*>(expected.data()),
                                        static_cast<uInt>(expected.size()))))
            << c.ranges;
    }
    // Ranges that are not ascending, apart and whole are refused.
    for (const char* bad : {"", "5", "5-3", "3-5,5-7", "3-5,6-7", "7-9,1-2", "1-2,", "-1-2", "1-2x",
                            "99999999999999999999-1"}) {
        const ToolRun run = RunTool(kCrc32, {"--zeroed", bad, file});
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_EQ(run.output, std::string("Bad sector ranges: ") + bad + "\n");
    }
}

// The image a container holds, read back through our decoders: the check the
// program runs before it deletes an input.
class Crc32DecodedTool : public ::testing::Test {
  protected:
    Crc32DecodedTool() {
        // Several chunks of every decoder, and a short last block.
        image_ = GameLikeBytes(3 * 1024 * 1024 + 2048 * 5 + 100);
        iso_ = temp_.Write("game.iso", image_);
    }

    std::string Pack(const std::string& tool, const std::vector<std::string>& args,
                     const std::string& output) {
        const ToolRun run = RunTool(ToolPath(tool), args);
        EXPECT_EQ(run.exitCode, 0) << tool << ": " << run.output;
        return output;
    }

    const TempDir temp_;
    std::string image_;
    std::string iso_;
};

TEST_F(Crc32DecodedTool, GivesTheCrcOfTheImageEveryFormatHolds) {
    const std::string expected = Hex(
        crc32(0, reinterpret_cast<const Bytef*>(image_.data()), static_cast<uInt>(image_.size())));
    const std::string cso = temp_.File("game.cso");
    const std::string dax = temp_.File("game.dax");
    const std::string jso = temp_.File("game.jso");
    const std::string jsoZlib = temp_.File("zlib.jso");
    const std::vector<std::string> containers = {
        Pack("ciso", {"9", iso_, cso}, cso),
        Pack("daxcr", {"-l9", iso_, dax}, dax),
        Pack("jiso",
             {"-c", "-l9", "-a", "lzo", "-b", "4096", "-B", "-t", "1.0", "-i", iso_, "-o", jso},
             jso),
        Pack("jiso",
             {"-c", "-l9", "-a", "zlib", "-b", "2048", "-t", "0.9", "-i", iso_, "-o", jsoZlib},
             jsoZlib),
    };
    const int files = FileCount(temp_.path());
    for (const std::string& container : containers) {
        const ToolRun run = RunTool(kCrc32, {"--decoded", container});
        EXPECT_EQ(run.exitCode, 0) << container << ": " << run.output;
        EXPECT_EQ(run.output, expected) << container;
    }
    // Nothing is written beside the containers, not even for a moment's use.
    EXPECT_EQ(FileCount(temp_.path()), files);
}

TEST_F(Crc32DecodedTool, ADamagedFileNeverGivesTheImagesCrc) {
    const std::string expected = Hex(
        crc32(0, reinterpret_cast<const Bytef*>(image_.data()), static_cast<uInt>(image_.size())));
    const std::string cso =
        Pack("ciso", {"9", iso_, temp_.File("game.cso")}, temp_.File("game.cso"));
    const std::string bytes = ReadBytes(cso);
    // A stored block carries no check of its own, so the decoder may pass it:
    // only the checksum tells. A flip inside deflated data may fail outright.
    for (const std::size_t at : {bytes.size() / 2, bytes.size() / 3, bytes.size() - 10}) {
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
        const std::string path = temp_.Write("damaged.cso", damaged);
        const ToolRun run = RunTool(kCrc32, {"--decoded", path});
        if (run.exitCode == 0) {
            EXPECT_NE(run.output, expected) << "a flip at " << at;
        } else {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.output.rfind("Cannot decode " + path + ": damaged CSO file", 0), 0u)
                << run.output;
        }
    }
}

// A file cut short: the tool that decompresses it, the decoded check and the
// inspection all name the first block whose data the cut reaches.
TEST_F(Crc32DecodedTool, ACutFileIsNamedByItsFirstMissingBlockEverywhere) {
    const std::string cso = temp_.File("game.cso");
    const std::string dax = temp_.File("game.dax");
    const std::string jso = temp_.File("game.jso");
    const std::string out = temp_.File("back.iso");
    const struct {
        std::string container;
        std::string tool;
        std::vector<std::string> decompress;  // with CUT for the cut file
        std::string unit;                     // "block" or "frame"
    } cases[] = {
        {Pack("ciso", {"9", iso_, cso}, cso), "ciso", {"0", "CUT", out}, "block"},
        {Pack("jiso", {"-c", "-l9", "-a", "lzo", "-b", "2048", "-t", "1.0", "-i", iso_, "-o", jso},
              jso),
         "jiso",
         {"-d", "-i", "CUT", "-o", out},
         "block"},
        {Pack("daxcr", {"-l9", iso_, dax}, dax), "daxcr", {"-d", "CUT", out}, "frame"},
    };
    const auto numberAfter = [](const std::string& text, const std::string& mark) {
        const std::size_t at = text.find(mark);
        return at == std::string::npos ? std::string("(no \"" + mark + "\")")
                                       : std::to_string(std::stoul(text.substr(at + mark.size())));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        const std::string bytes = ReadBytes(c.container);
        const std::string cut = temp_.Write("cut", bytes.substr(0, bytes.size() / 2));
        const ToolRun info = RunTool(kCrc32, {"--info", cut});
        EXPECT_EQ(info.exitCode, 1) << info.output;
        const std::string first = numberAfter(info.output, "index: blocks ");
        std::vector<std::string> args = c.decompress;
        std::replace(args.begin(), args.end(), std::string("CUT"), cut);
        for (const ToolRun& run :
             {RunTool(kCrc32, {"--decoded", cut}), RunTool(ToolPath(c.tool), args)}) {
            EXPECT_EQ(run.exitCode, 1) << run.output;
            EXPECT_EQ(numberAfter(run.output, "index at " + c.unit + " "), first)
                << run.output << info.output;
        }
        EXPECT_FALSE(Exists(out));
    }
}

TEST_F(Crc32DecodedTool, AFileThatIsNoContainerIsRefusedWithItsReason) {
    const std::string cso =
        Pack("ciso", {"9", iso_, temp_.File("game.cso")}, temp_.File("game.cso"));
    const std::string truncated = temp_.Write("truncated.cso", ReadBytes(cso).substr(0, 4096));
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {truncated, "truncated"},
        {iso_, "not a CSO, DAX or JSO file"},
        {temp_.Write("short.dax", "DA"), "not a CSO, DAX or JSO file"},
        {temp_.File("missing.cso"), "No such file or directory"},
        {temp_.path(), "not a regular file"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(kCrc32, {"--decoded", c.path});
        EXPECT_EQ(run.exitCode, 1) << c.path;
        EXPECT_EQ(run.output.rfind("Cannot decode " + c.path + ": ", 0), 0u) << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace ostrel::test
