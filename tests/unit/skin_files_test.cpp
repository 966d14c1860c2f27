#include "ui/skin_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/program_paths.h"
#include "support/temp_dir.h"
#include "ui/readable_colour.h"
#include "ui/skin_folders.h"

namespace ostrel {
namespace {

using test::TempDir;

constexpr const char* kTwelveLines =
    "300 left of the version\n"
    "10\n"
    "-4\n"
    "72 top of the mail\n"
    "0000FF window\n"
    "e6eaf0\n"
    "0x00FFFF\n"
    "F0CAA6\n"
    "8000000F\n"
    "FFFFFF\n"
    "1D2733\n"
    "C6631A\n";

TEST(SkinColourFile, TwelveLinesGiveFourPositionsAndEightColours) {
    const SkinColourFile file = ParseColourFile(kTwelveLines);
    EXPECT_EQ(file.positions[0], 300);
    EXPECT_EQ(file.positions[1], 10);
    EXPECT_EQ(file.positions[2], -4);
    EXPECT_EQ(file.positions[3], 72);
    const std::uint32_t expected[8] = {0x0000FF,   0xE6EAF0, 0x00FFFF, 0xF0CAA6,
                                       0x8000000F, 0xFFFFFF, 0x1D2733, 0xC6631A};
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(file.colours[i].has_value()) << "colour " << i + 1;
        EXPECT_EQ(*file.colours[i], expected[i]) << "colour " << i + 1;
    }
}

TEST(SkinColourFile, FifthLine0000FFIsPureRedInFrameworkOrder) {
    const SkinColourFile file = ParseColourFile("0\n0\n0\n0\n0000FF\n");
    ASSERT_TRUE(file.colours[0].has_value());
    const Rgb red = RgbOf(*file.colours[0]);
    EXPECT_EQ(red.red, 255);
    EXPECT_EQ(red.green, 0);
    EXPECT_EQ(red.blue, 0);
    EXPECT_FALSE(IsSystemColour(*file.colours[0]));
    EXPECT_TRUE(IsSystemColour(kSystemButtonFace));
}

TEST(SkinColourFile, FourLinesMoveTheLabelsAndLeaveEveryColourUnset) {
    const SkinColourFile file = ParseColourFile("12\n34\n56\n78\n");
    EXPECT_EQ(file.positions[0], 12);
    EXPECT_EQ(file.positions[3], 78);
    for (const auto& colour : file.colours) {
        EXPECT_FALSE(colour.has_value());
    }
}

TEST(SkinColourFile, LinesWithoutANumberLeaveTheirValueUnset) {
    // Windows line ends, a byte order mark, a blank line and words.
    const SkinColourFile file = ParseColourFile(
        "\xEF\xBB\xBF"
        "5\r\n\r\nleft\r\n  +7 spaces first\r\nzz\r\nABCDEF\r\n");
    EXPECT_EQ(file.positions[0], 5);
    // A blank line is read as a line of its own: the next number is not pulled up.
    EXPECT_FALSE(file.positions[1].has_value());
    EXPECT_FALSE(file.positions[2].has_value());
    EXPECT_EQ(file.positions[3], 7);
    EXPECT_FALSE(file.colours[0].has_value());
    EXPECT_EQ(file.colours[1], 0xABCDEFu);
}

TEST(SkinColourFile, ALineLongerThan127CharactersCountsAsSeveral) {
    // 127 characters, then the rest of the same line is read as line 2.
    const std::string longLine = "100" + std::string(124, ' ') + "200\n";
    const SkinColourFile file = ParseColourFile(longLine + "300\n");
    EXPECT_EQ(file.positions[0], 100);
    EXPECT_EQ(file.positions[1], 200);
    EXPECT_EQ(file.positions[2], 300);
}

TEST(SkinColourFile, AColourWiderThan32BitsIsNoColour) {
    const SkinColourFile file = ParseColourFile("0\n0\n0\n0\n1FFFFFFFF\nFFFFFFFF\n");
    EXPECT_FALSE(file.colours[0].has_value());
    EXPECT_EQ(file.colours[1], 0xFFFFFFFFu);
}

TEST(SkinColourFile, AMissingFileIsNoFileAndTheFixedColoursApply) {
    TempDir folder;
    EXPECT_FALSE(ReadColourFile(folder.File("colors.txt")).has_value());
    const auto& fixed = ColoursWithoutColourFile();
    EXPECT_EQ(fixed[2], 0x00FFFFu);  // yellow
    EXPECT_EQ(fixed[3], 0xF0CAA6u);  // sky blue
    EXPECT_EQ(fixed[5], 0xFFFFFFu);
    EXPECT_EQ(fixed[6], 0x000000u);
    EXPECT_EQ(fixed[7], 0xFFFFFFu);
    EXPECT_TRUE(IsSystemColour(fixed[0]) && IsSystemColour(fixed[1]) && IsSystemColour(fixed[4]));

    folder.Write("colors.txt", kTwelveLines);
    const std::optional<SkinColourFile> read = ReadColourFile(folder.File("colors.txt"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->colours[7], 0xC6631Au);
}

TEST(SkinDescription, IsTheWholeFileOrNoInformation) {
    TempDir folder;
    EXPECT_EQ(ReadDescription(folder.File("info.txt")), "No information");
    folder.Write("info.txt", "");
    EXPECT_EQ(ReadDescription(folder.File("info.txt")), "No information");
    folder.Write("info.txt", "Light skin\r\nby us\n\nthird line");
    EXPECT_EQ(ReadDescription(folder.File("info.txt")), "Light skin\nby us\n\nthird line");
}

TEST(SkinPictures, TheTableNamesTwentyDistinctFiles) {
    std::set<std::string> files;
    std::set<std::string> holders;
    for (const SkinPictureFile& picture : kSkinPictures) {
        files.insert(picture.fileName);
        holders.insert(picture.holder);
        EXPECT_EQ(std::string(picture.fileName).rfind("vorn_", 0), 0u) << picture.fileName;
    }
    EXPECT_EQ(files.size(), 20u);
    EXPECT_EQ(holders.size(), 20u);
    ASSERT_NE(FindSkinPicture("PNGStopG"), nullptr);
    EXPECT_STREQ(FindSkinPicture("PNGStopG")->fileName, "vorn_stop_gris.png");
    EXPECT_STREQ(FindSkinPicture("vorn_fond.png")->holder, "Image19");
    EXPECT_EQ(FindSkinPicture("vorn_nothing.png"), nullptr);
}

class SkinFoldersTest : public ::testing::Test {
  protected:
    void MakeSkin(const std::string& root, const std::string& name) const {
        std::filesystem::create_directories(std::filesystem::path(root) / name);
    }
    TempDir first_;
    TempDir second_;
};

TEST_F(SkinFoldersTest, ListsEveryFolderOnceWithALeadingSpace) {
    MakeSkin(first_.path(), "Red");
    MakeSkin(first_.path(), "Blue");
    MakeSkin(first_.path(), ".hidden");
    first_.Write("notes.txt", "a file is no skin");
    MakeSkin(second_.path(), "Blue");
    MakeSkin(second_.path(), "tovesk3");
    const std::vector<std::string> entries =
        ListSkinEntries({first_.path(), second_.path(), first_.File("missing")});
    EXPECT_EQ(entries, (std::vector<std::string>{" Blue", " Red", " tovesk3"}));
    EXPECT_TRUE(ListSkinEntries({first_.File("missing")}).empty());
}

TEST_F(SkinFoldersTest, TheFirstRootHoldingASkinWins) {
    MakeSkin(first_.path(), "Blue");
    MakeSkin(second_.path(), "Blue");
    MakeSkin(second_.path(), "Red");
    const std::vector<std::string> roots = {first_.path(), second_.path()};
    EXPECT_EQ(FindSkinFolder("Blue", roots), first_.File("Blue"));
    EXPECT_EQ(FindSkinFolder(SkinNameOfEntry(" Red"), roots), second_.File("Red"));
    // Unknown or empty names point into the first root, where nothing is found.
    EXPECT_EQ(FindSkinFolder("Green", roots), first_.File("Green"));
    EXPECT_FALSE(std::filesystem::exists(FindSkinFolder("", roots) + "/vorn_logo_g.png"));
    EXPECT_EQ(SkinNameOfEntry(""), "");
}

TEST_F(SkinFoldersTest, RootsAreTheProgramFolderThenTheInstalledShareFolder) {
    const std::string bin = first_.path() + "/bin";
    std::filesystem::create_directories(bin);
    SetProgramFolderForTesting(bin);
    const std::vector<std::string> roots = SkinRoots();
    SetProgramFolderForTesting({});
    ASSERT_GE(roots.size(), 2u);
    EXPECT_EQ(roots.front(), bin + "/skins");
    EXPECT_EQ(std::filesystem::path(roots.back()).lexically_normal(),
              std::filesystem::path(first_.path() + "/share/ostrel/skins"));
}

TEST(ReadableColour, KeepsAReadableColourAndReplacesOneThatIsNot) {
    EXPECT_NEAR(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio({90, 90, 90}, {90, 90, 90}), 1.0, 1e-9);
    struct Case {
        Rgb background;
        Rgb preferred;
        Rgb expected;
    };
    const Case cases[] = {
        {{255, 255, 255}, {0x1D, 0x27, 0x33}, {0x1D, 0x27, 0x33}},     // dark text on white
        {{0x1E, 0x22, 0x28}, {0xE3, 0xE8, 0xEF}, {0xE3, 0xE8, 0xEF}},  // light on dark
        {{0x1E, 0x22, 0x28}, {0, 0, 0}, {255, 255, 255}},              // black on dark
        {{255, 255, 0}, {255, 255, 255}, {0, 0, 0}},                   // white on yellow
        {{0, 0, 0xFF}, {0, 0, 0x80}, {255, 255, 255}},                 // navy on blue
    };
    for (const Case& c : cases) {
        const Rgb got = ReadableOn(c.background, c.preferred);
        EXPECT_EQ(got.red, c.expected.red);
        EXPECT_EQ(got.green, c.expected.green);
        EXPECT_EQ(got.blue, c.expected.blue);
    }
}

}  // namespace
}  // namespace ostrel
