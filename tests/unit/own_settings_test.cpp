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
    for (const std::string& path :
         {dir.File("missing.ini"), dir.Write("ostrel.ini", "[Other]\nKey=1\n")}) {
        const OwnSettings settings = LoadOwnSettings(path);
        EXPECT_FALSE(settings.verifyCompression);
        EXPECT_TRUE(settings.notifyInBackground);
    }
}

TEST(OwnSettingsTest, WhatIsSavedComesBackAndReadsAsAnIniFile) {
    const TempDir dir;
    const std::string path = dir.File("ostrel.ini");
    for (const bool on : {true, false}) {
        ASSERT_TRUE(SaveOwnSettings(OwnSettings{on, !on}, path));
        EXPECT_EQ(LoadOwnSettings(path).verifyCompression, on);
        EXPECT_EQ(LoadOwnSettings(path).notifyInBackground, !on);
        const auto word = [](bool value) { return std::string(value ? "true" : "false"); };
        EXPECT_EQ(ReadFile(path), "[Compression]\nVerify=" + word(on) +
                                      "\n\n[Desktop]\nNotifyInBackground=" + word(!on) + "\n");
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
