// ostrel.ini: our own settings beside vorn.ini.
#include "settings/own_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace ostrel {
namespace {

using test::ReadFile;
using test::TempDir;

TEST(OwnSettingsTest, AMissingFileOrKeyGivesTheDefaults) {
    const TempDir dir;
    EXPECT_FALSE(LoadOwnSettings(dir.File("ostrel.ini")).verifyCompression);
    EXPECT_FALSE(LoadOwnSettings(dir.Write("ostrel.ini", "[Other]\nKey=1\n")).verifyCompression);
}

TEST(OwnSettingsTest, WhatIsSavedComesBackAndReadsAsAnIniFile) {
    const TempDir dir;
    const std::string path = dir.File("ostrel.ini");
    for (const bool verify : {true, false}) {
        ASSERT_TRUE(SaveOwnSettings(OwnSettings{verify}, path));
        EXPECT_EQ(LoadOwnSettings(path).verifyCompression, verify);
        EXPECT_EQ(ReadFile(path),
                  std::string("[Compression]\nVerify=") + (verify ? "true" : "false") + "\n");
    }
    // Keys it does not know survive a save.
    dir.Write("ostrel.ini", "[Later]\nSomething=7\n");
    ASSERT_TRUE(SaveOwnSettings(OwnSettings{true}, path));
    EXPECT_NE(ReadFile(path).find("Something=7"), std::string::npos);
    // A damaged file is written over, and the save says so.
    dir.Write("ostrel.ini", std::string("\0\xff[bad\n=\n", 9));
    EXPECT_TRUE(SaveOwnSettings(OwnSettings{true}, path));
    EXPECT_TRUE(LoadOwnSettings(path).verifyCompression);
}

TEST(OwnSettingsTest, AFifoInItsPlaceIsNeitherReadNorReplaced) {
    const TempDir dir;
    const std::string path = dir.File("ostrel.ini");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_FALSE(LoadOwnSettings(path).verifyCompression);
    EXPECT_FALSE(SaveOwnSettings(OwnSettings{true}, path));
    EXPECT_TRUE(std::filesystem::is_fifo(path));
}

TEST(OwnSettingsTest, AFolderThatCannotBeWrittenFailsQuietly) {
    const TempDir dir;
    // Its "folder" is a plain file: nobody, root included, can write there.
    const std::string blocker = dir.Write("blocker", "x");
    EXPECT_FALSE(SaveOwnSettings(OwnSettings{true}, blocker + "/ostrel.ini"));
    EXPECT_EQ(ReadFile(blocker), "x");
}

}  // namespace
}  // namespace ostrel
