// Where the program finds its shared files and keeps its settings: a build
// tree (or a portable copy) keeps them beside the program, an installed tree
// in the user's configuration folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/install_layout.h"
#include "platform/program_paths.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

class ProgramLayoutTest : public ::testing::Test {
  protected:
    ProgramLayoutTest() { setenv("XDG_CONFIG_HOME", config_.path().c_str(), 1); }
    ~ProgramLayoutTest() override {
        SetProgramFolderForTesting({});
        unsetenv("XDG_CONFIG_HOME");
    }

    test::TempDir tree_;
    test::TempDir config_;
};

TEST_F(ProgramLayoutTest, ABuildTreeKeepsEverythingBesideTheProgram) {
    const std::string bin = tree_.File("bin");
    fs::create_directories(tree_.File("share/ostrel/skins"));
    fs::create_directories(bin);
    SetProgramFolderForTesting(bin);
    EXPECT_EQ(ShareFolder(), tree_.File("share/ostrel"));
    EXPECT_FALSE(IsInstalledProgram());
    EXPECT_EQ(DataFolder(), bin);
}

TEST_F(ProgramLayoutTest, AnInstalledTreeKeepsItsSettingsInTheUsersFolder) {
    // The layout `cmake --install` makes: <prefix>/<program dir>, <prefix>/share/ostrel.
    const fs::path program = fs::path(tree_.File("usr")) / "lib" / "ostrel";
    const fs::path share = (program / kShareFromProgram).lexically_normal();
    fs::create_directories(program);
    fs::create_directories(share);
    SetProgramFolderForTesting(program.string());
    EXPECT_EQ(ShareFolder(), share.string());
    EXPECT_FALSE(IsInstalledProgram()) << "no marker yet: a portable copy";
    EXPECT_EQ(DataFolder(), program.string());

    tree_.Write((share.lexically_relative(tree_.path()) / kInstalledMarker).string(), "");
    EXPECT_TRUE(IsInstalledProgram());
    // Even where the program's folder could be written (root may write anywhere).
    EXPECT_EQ(DataFolder(), config_.path() + "/ostrel");
    EXPECT_TRUE(fs::is_directory(config_.path() + "/ostrel"));
}

}  // namespace
}  // namespace ostrel
