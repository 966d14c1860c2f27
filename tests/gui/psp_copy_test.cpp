#include "devices/widgets/psp_copy.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/size_format.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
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

// A 1 MiB tmpfs in a private mount namespace stands for a full memory stick.
// The copy runs in a child process, which alone sees that mount.
TEST_F(PspCopyTest, AFullPspSaysSoAndHowMuchMoreRoomTheFileNeeds) {
    const std::string file = dir_.Write("big.cso", std::string(2 << 20, 'x'));
    const std::string stick = dir_.File("stick");
    fs::create_directory(stick);
    const std::string report = dir_.File("report");
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            _exit(125);
        }
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        if (mount("none", stick.c_str(), "tmpfs", 0, "size=1m") != 0) {
            _exit(125);
        }
        CopyToPsp(file, stick, nullptr);
        std::ofstream out(report);
        for (const std::string& text : dialogs_.texts) {
            out << text << '\0';
        }
        out << std::distance(fs::directory_iterator(stick), fs::directory_iterator());
        out.close();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 125) {
        GTEST_SKIP() << "no private mount namespace here";
    }
    ASSERT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(report);
    std::string message;
    std::getline(in, message, '\0');
    std::string leftInFolder;
    std::getline(in, leftInFolder);
    std::string expected = ReplaceMark(CatalogueText(Msg::kPspFull), "%s", FormatSize(1 << 20));
    EXPECT_EQ(message, ReplaceMark(expected, "%s", FormatSize(2 << 20)));
    EXPECT_EQ(leftInFolder, "0") << "nothing is left on the stick";
    EXPECT_TRUE(fs::exists(file));
}

}  // namespace
}  // namespace ostrel
