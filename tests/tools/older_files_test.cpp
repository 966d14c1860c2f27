// Files our tools wrote before their layouts changed for the PSP's reader
// (fixtures/older/, see fixtures/README.md): DAX with NC areas for frames
// deflate cannot shrink, JSO zlib blocks with the zlib header and trailer.
// Our readers must still turn every one back into the image it came from.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "codec_test_support.h"

namespace ostrel::test {
namespace {

// The image the fixtures were written from. Do not change it: the fixtures
// would no longer match.
std::string OlderFixtureImage() {
    constexpr std::size_t kSector = 2048;
    const std::string text = "PSP_GAME/USRDIR/DATA.BIN the quick brown fox ";
    std::uint32_t state = 7;
    const auto noise = [&](std::size_t size) {
        std::string bytes(size, '\0');
        for (char& c : bytes) {
            state = state * 1664525u + 1013904223u;
            c = static_cast<char>(state >> 24);
        }
        return bytes;
    };
    std::string image;
    for (std::size_t i = 0; i < 8 * kSector; ++i) {
        image += text[i % text.size()];
    }
    image += noise(8 * kSector);
    image += std::string(4 * kSector, '\0');
    const std::string kilobyte = noise(1024);
    for (int i = 0; i < 16; ++i) {
        image += kilobyte;
    }
    for (std::size_t i = 0; i < 7 * kSector; ++i) {
        image += text[i % 37];
    }
    return image;
}

std::uint32_t Le32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

bool HasNcAreas(const std::string& dax) {
    return Le32(dax, 8) == 1 && Le32(dax, 12) > 0;
}

// The first block of a JSO file begins with a zlib header (after its own
// 4-byte header, when there is one).
bool FirstBlockIsZlibWrapped(const std::string& jso) {
    const std::size_t at = Le32(jso, 0x30) + (jso[8] == 1 ? 4 : 0);
    return static_cast<unsigned char>(jso[at]) == 0x78;
}

TEST(OlderFiles, OurReadersStillReadThem) {
    const std::string image = OlderFixtureImage();
    ASSERT_EQ(image.size(), 35u * 2048);
    struct Fixture {
        const char* file;
        const char* tool;
        std::vector<std::string> before;  // the words before the input
        std::vector<std::string> middle;  // between input and output
        std::function<bool(const std::string&)> olderLayout;
    };
    const std::vector<Fixture> fixtures = {
        {"dax-nc-areas.dax", "daxcr", {"-d"}, {}, HasNcAreas},
        {"dax-default.dax", "daxcr", {"-d"}, {}, HasNcAreas},
        {"jso-zlib-2048.jso", "jiso", {"-d", "-i"}, {"-o"}, FirstBlockIsZlibWrapped},
        {"jso-zlib-4096-headers.jso", "jiso", {"-d", "-i"}, {"-o"}, FirstBlockIsZlibWrapped},
        {"jso-lzo-8192.jso",
         "jiso",
         {"-d", "-i"},
         {"-o"},
         [](const std::string& jso) { return jso[0x0A] == 0 && Le32(jso, 0x0C) % 8192 != 0; }},
    };
    TempDir dir;
    for (const Fixture& fixture : fixtures) {
        SCOPED_TRACE(fixture.file);
        const std::string path = std::string(OSTREL_TEST_FIXTURES_DIR) + "/older/" + fixture.file;
        EXPECT_TRUE(fixture.olderLayout(ReadFile(path)));
        std::vector<std::string> args = fixture.before;
        args.push_back(path);
        args.insert(args.end(), fixture.middle.begin(), fixture.middle.end());
        args.push_back(dir.File("back.iso"));
        const ToolRun run = RunTool(ToolPath(fixture.tool), args);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(ReadFile(dir.File("back.iso")) == image);
    }
}

}  // namespace
}  // namespace ostrel::test
