// The page a file named on the command line opens.
#include "engine/file_argument.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(FileArgumentTest, ContainersAndArchivesGoToDecompressionTheRestToCompression) {
    const struct {
        const char* path;
        ArgumentPage page;
    } cases[] = {
        {"/games/Game.iso", ArgumentPage::kCompression},
        {"/games/game.CSO", ArgumentPage::kDecompression},
        {"/games/game.dax", ArgumentPage::kDecompression},
        {"game.Jso", ArgumentPage::kDecompression},
        {"/games/pack.rar", ArgumentPage::kDecompression},
        {"/games/disc.img", ArgumentPage::kCompression},
        {"/games.cso/disc", ArgumentPage::kCompression},  // the folder's name does not count
        {"", ArgumentPage::kCompression},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PageForFileArgument(c.path), c.page) << c.path;
    }
}

}  // namespace
}  // namespace ostrel
