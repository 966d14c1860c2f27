#include "devices/widgets/psp_copy.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "i18n/catalogue.h"
#include "support/temp_dir.h"
#include "ui/dialogs.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

struct ScriptedDialogs final : Dialogs {
    std::vector<std::string> texts;
    int answer = kResultYes;
    int Message(const std::string& text, int kind, unsigned buttons) override {
        texts.push_back(text);
        return kind == kMsgConfirmation && buttons == (kBtnYes | kBtnNo) ? answer : kResultOk;
    }
};

class PspCopyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildCatalogue();
        previous_ = SetDialogs(&dialogs_);
        fs::create_directory(dir_.File("ISO"));
        output_ = dir_.Write("game.cso", std::string(40 << 20, 'x'));  // shows the progress
    }
    void TearDown() override { SetDialogs(previous_); }

    test::TempDir dir_;
    ScriptedDialogs dialogs_;
    Dialogs* previous_ = nullptr;
    std::string output_;
};

TEST_F(PspCopyTest, CopiesIntoTheFolderAndSaysSo) {
    CopyToPsp(output_, dir_.File("ISO"), nullptr);
    EXPECT_EQ(dialogs_.texts, std::vector<std::string>{"Copy done"});
    EXPECT_EQ(fs::file_size(dir_.File("ISO/game.cso")), 40u << 20);
    EXPECT_TRUE(fs::exists(output_)) << "the output stays where the job wrote it";
}

TEST_F(PspCopyTest, AMissingFolderCancelsTheCopy) {
    CopyToPsp(output_, dir_.File("nowhere"), nullptr);
    ASSERT_EQ(dialogs_.texts.size(), 1u);
    EXPECT_EQ(dialogs_.texts[0], CatalogueText(177));
}

TEST_F(PspCopyTest, AFileOfThatNameIsReplacedOnlyWhenTheUserAgrees) {
    const std::string there = dir_.Write("ISO/game.cso", "old");
    dialogs_.answer = kResultNo;
    CopyToPsp(output_, dir_.File("ISO") + "/", nullptr);
    ASSERT_EQ(dialogs_.texts.size(), 2u);
    EXPECT_NE(dialogs_.texts[0].find(there), std::string::npos);
    EXPECT_EQ(dialogs_.texts[1], "Error while copying");
    EXPECT_EQ(fs::file_size(there), 3u);

    dialogs_.texts.clear();
    dialogs_.answer = kResultYes;
    CopyToPsp(output_, dir_.File("ISO"), nullptr);
    EXPECT_EQ(dialogs_.texts.back(), "Copy done");
    EXPECT_EQ(fs::file_size(there), 40u << 20);
}

}  // namespace
}  // namespace ostrel
