// crc32 run as the program runs it: crc32 "FILE" KEY.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>

#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace ostrel::test {
namespace {

const std::string kCrc32 = OSTREL_TEST_TOOL_DIR "/crc32";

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
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {temp.File("missing.iso"), "No such file or directory"},
        {temp.path(), "Is a directory"},
        {"", "No such file or directory"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(kCrc32, {c.path, "7"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.output, std::string(c.reason) + ": " + c.path + "\n");
    }
    const ToolRun usage = RunTool(kCrc32, {});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_EQ(usage.output, "Usage: crc32 FILE [KEY]\n");
}

}  // namespace
}  // namespace ostrel::test
