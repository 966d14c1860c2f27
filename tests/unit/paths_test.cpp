#include "platform/paths.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(PathsTest, NamesFoldersAndExtensions) {
    struct Case {
        const char* path;
        const char* name;
        const char* folder;
        const char* extension;
    };
    const Case cases[] = {
        {"/games/Game.iso", "Game.iso", "/games/", ".ISO"},
        {"game.tar.cSo", "game.tar.cSo", "./", ".CSO"},
        {"/a.b/noext", "noext", "/a.b/", ""},
        {"/games/", "", "/games/", ""},
        {"", "", "./", ""},
        {"/x/.hidden", ".hidden", "/x/", ".HIDDEN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNameOf(c.path), c.name) << c.path;
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(UpperExtension(c.path), c.extension) << c.path;
    }
}

TEST(PathsTest, ReplaceAllDoesNotSearchWhatItWrote) {
    EXPECT_EQ(ReplaceAll("a&&b&&&&c", "&&", "&"), "a&b&&c");
    EXPECT_EQ(ReplaceAll("xx", "x", "xx"), "xxxx");
    EXPECT_EQ(ReplaceAll("abc", "", "-"), "abc");
    EXPECT_EQ(ReplaceAll("\"?/p?\"", "\"?", " \""), " \"/p?\"");
}

}  // namespace
}  // namespace ostrel
