#include "engine/formats.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(FormatHelpersTest, ComboPositions) {
    struct Case {
        int index;
        int code;
        const char* extension;
    };
    const Case cases[] = {
        {0, 11, ".cso"}, {1, 22, ".dax"}, {2, 33, ".jso"}, {3, -1, ""}, {-1, -1, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(FormatCodeOfIndex(c.index), c.code) << c.index;
        EXPECT_EQ(ExtensionOfFormatIndex(c.index), c.extension) << c.index;
    }
}

TEST(FormatHelpersTest, NamesOfCodes) {
    EXPECT_EQ(FormatNameOfCode(11), "CSO");
    EXPECT_EQ(FormatNameOfCode(22), "DAX");
    EXPECT_EQ(FormatNameOfCode(33), "JSO");
    EXPECT_EQ(FormatNameOfCode(44), "");
    EXPECT_EQ(FormatNameOfCode(0), "");
}

TEST(FormatHelpersTest, ExtensionsOfDecompressionInputs) {
    struct Case {
        const char* path;
        std::optional<int> code;
    };
    const Case cases[] = {
        {"/games/game.Cso", 11},
        {"game.DAX", 22},
        {"a/b/c.jso", 33},
        {"/x/archive.rar", 44},
        {"/games/game.iso", std::nullopt},
        {"/games.cso/game", std::nullopt},
        {"noextension", std::nullopt},
        {"/x/.cso", 11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatCodeOfExtension(c.path), c.code) << c.path;
    }
}

}  // namespace
}  // namespace ostrel
