// The registry of files our running jobs hold.
#include "engine/files_in_use.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace ostrel {
namespace {

using test::TempDir;

TEST(FilesInUseTest, EverySpellingOfAHeldFileIsSeen) {
    TempDir dir;
    const std::string input = dir.Write("game.iso", "data");
    const std::string output = dir.File("game.cso");  // not written yet
    std::filesystem::create_directory(dir.File("sub"));
    std::filesystem::create_symlink(input, dir.File("link.iso"));
    ASSERT_EQ(link(input.c_str(), dir.File("hard.iso").c_str()), 0);
    const std::string other = dir.Write("other.iso", "data");

    FilesInUse registry;
    const FilesInUse::Registration held = registry.Register({input, output});
    struct Case {
        std::string path;
        bool held;
    };
    const Case cases[] = {
        {input, true},
        {dir.File("GAME.ISO"), true},
        {dir.File("sub/../game.iso"), true},
        {dir.File("link.iso"), true},
        {dir.File("hard.iso"), true},
        {output, true},
        {dir.File("./game.cso"), true},
        {dir.File("GAME.CSO"), true},
        {other, false},
        {dir.File("game.dax"), false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(registry.Holder(c.path).has_value(), c.held) << c.path;
    }
    EXPECT_EQ(registry.Holder(dir.File("link.iso")), input);

    // The output appears while the job runs: still the same file by inode.
    test::TempDir elsewhere;
    dir.Write("game.cso", "out");
    std::filesystem::create_symlink(output, elsewhere.File("alias.cso"));
    EXPECT_EQ(registry.Holder(elsewhere.File("alias.cso")), output);
}

TEST(FilesInUseTest, AJobsEndFreesOnlyItsOwnPaths) {
    FilesInUse registry;
    FilesInUse::Registration first = registry.Register({"/a/one.iso", "/a/one.cso"});
    FilesInUse::Registration second = registry.Register({"/b/two.cso", "", "/b/two.iso"});
    EXPECT_EQ(registry.Paths(),
              (std::vector<std::string>{"/a/one.iso", "/a/one.cso", "/b/two.cso", "/b/two.iso"}));

    // A moved registration still holds its paths, once.
    FilesInUse::Registration moved = std::move(first);
    EXPECT_FALSE(first.Active());
    first.Release();
    EXPECT_TRUE(registry.Holder("/a/one.iso").has_value());

    moved = {};
    EXPECT_FALSE(registry.Holder("/a/one.iso").has_value());
    EXPECT_TRUE(registry.Holder("/b/two.iso").has_value());
    { const FilesInUse::Registration gone = std::move(second); }
    EXPECT_TRUE(registry.Paths().empty());
}

}  // namespace
}  // namespace ostrel
