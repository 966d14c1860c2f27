#include "engine/tool_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "i18n/catalogue.h"
#include "platform/program_paths.h"
#include "support/temp_dir.h"
#include "ui/dialogs.h"

namespace ostrel {
namespace {

struct RecordingDialogs final : Dialogs {
    std::vector<std::string> texts;
    int Message(const std::string& text, int kind, unsigned buttons) override {
        EXPECT_EQ(kind, kMsgCustom);
        EXPECT_EQ(buttons, kBtnOk);
        texts.push_back(text);
        return kResultOk;
    }
};

class ToolSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildCatalogue();
        SetProgramFolderForTesting(dir_.path());
        std::filesystem::create_directory(dir_.File("third party"));
        previous_ = SetDialogs(&dialogs_);
    }
    void TearDown() override {
        SetDialogs(previous_);
        SetProgramFolderForTesting("");
    }
    void Add(const std::string& relative) { dir_.Write(relative, "#!"); }

    test::TempDir dir_;
    RecordingDialogs dialogs_;
    Dialogs* previous_ = nullptr;
};

TEST_F(ToolSetTest, ReportsTheFirstMissingFileInOrder) {
    const char* order[] = {"sluv", "ciso", "daxcr", "Skelda", "jiso", "crc32"};
    const char* files[] = {"sluv",
                           "third party/ciso",
                           "third party/daxcr",
                           "third party/skelda",
                           "third party/jiso",
                           "third party/crc32"};
    for (int present = 0; present < 6; ++present) {
        dialogs_.texts.clear();
        EXPECT_FALSE(CheckToolSet());
        ASSERT_EQ(dialogs_.texts.size(), 1u);
        EXPECT_EQ(dialogs_.texts[0], std::string("\nFile ") + order[present] + " is missing\n\n");
        Add(files[present]);
    }
    dialogs_.texts.clear();
    EXPECT_TRUE(CheckToolSet());
    EXPECT_TRUE(dialogs_.texts.empty());
}

TEST_F(ToolSetTest, LookupIgnoresLetterCaseAndFoldersDoNotCount) {
    Add("SLUV");
    std::filesystem::create_directory(dir_.File("third party/ciso"));
    const ToolFile* missing = FirstMissingTool();
    ASSERT_NE(missing, nullptr);
    EXPECT_STREQ(missing->fileName, "ciso");
    EXPECT_EQ(ToolPathByName("", "sluv"), dir_.File("SLUV"));
    EXPECT_EQ(ToolPathByName("third party", "skelda"), dir_.File("third party/skelda"));
}

}  // namespace
}  // namespace ostrel
