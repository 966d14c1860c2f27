#include "devices/file_copy.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "support/temp_dir.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;

TEST(FileCopyTest, CopiesReplacesAndLeavesNothingOnFailure) {
    TempDir dir;
    const std::string content(9 << 20, 'c');  // more than one chunk
    const std::string source = dir.Write("game.cso", content);
    fs::create_directory(dir.File("psp"));
    const std::string destination = dir.File("psp/game.cso");
    int64_t last = 0;
    EXPECT_EQ(CopyFileAtomically(source, destination,
                                 [&last](int64_t copied, int64_t total) {
                                     EXPECT_EQ(total, 9 << 20);
                                     EXPECT_GT(copied, last);
                                     last = copied;
                                     return true;
                                 }),
              0);
    EXPECT_EQ(last, 9 << 20);
    EXPECT_EQ(ReadFile(destination), content);

    dir.Write("psp/old.cso", "old");
    EXPECT_EQ(CopyFileAtomically(source, dir.File("psp/old.cso"), nullptr), 0);
    EXPECT_EQ(ReadFile(dir.File("psp/old.cso")), content);

    dir.Write("psp/kept.cso", "kept");
    EXPECT_EQ(CopyFileAtomically(source, dir.File("psp/kept.cso"),
                                 [](int64_t, int64_t) { return false; }),
              ECANCELED);
    EXPECT_EQ(ReadFile(dir.File("psp/kept.cso")), "kept");
    EXPECT_EQ(CopyFileAtomically(dir.File("missing.cso"), dir.File("psp/x.cso"), nullptr), ENOENT);
    EXPECT_EQ(CopyFileAtomically(source, dir.File("nofolder/x.cso"), nullptr), ENOENT);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.File("psp")), fs::directory_iterator{}), 3)
        << "no temporary file is left behind";
}

}  // namespace
}  // namespace ostrel
