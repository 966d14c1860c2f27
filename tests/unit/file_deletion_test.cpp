#include "engine/file_deletion.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "support/recording_system_actions.h"
#include "support/temp_dir.h"
#include "ui/dialogs.h"
#include "ui/shown_path.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

struct ScriptedDialogs final : Dialogs {
    std::vector<std::string> texts;
    int answer = kResultYes;
    int Message(const std::string& text, int, unsigned) override {
        texts.push_back(text);
        return answer;
    }
};

class FileDeletionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildCatalogue();
        fs::create_directory(dir_.File("data"));
        setenv("XDG_DATA_HOME", dir_.File("data").c_str(), 1);
        previous_ = SetDialogs(&dialogs_);
    }
    void TearDown() override { SetDialogs(previous_); }

    test::TempDir dir_;
    ScriptedDialogs dialogs_;
    test::RecordingSystemActions system_;
    Dialogs* previous_ = nullptr;
};

TEST_F(FileDeletionTest, ToTheTrashOrForGood) {
    const std::string trashed = dir_.Write("game.iso", "iso");
    EXPECT_TRUE(DeleteFileWithRetry(trashed, false, false));
    EXPECT_FALSE(fs::exists(trashed));
    EXPECT_TRUE(fs::exists(dir_.File("data/Trash/files/game.iso")));

    const std::string gone = dir_.Write("other.iso", "iso");
    EXPECT_TRUE(DeleteFileWithRetry(gone, true, false));
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_FALSE(fs::exists(dir_.File("data/Trash/files/other.iso")));
    EXPECT_TRUE(dialogs_.texts.empty());
    EXPECT_TRUE(DeleteFileWithRetry(dir_.File("never.iso"), true, true));
    EXPECT_TRUE(dialogs_.texts.empty());
}

TEST_F(FileDeletionTest, AskingFirstAndDecliningKeepsTheFile) {
    const std::string path = dir_.Write("game.iso", "iso");
    dialogs_.answer = kResultNo;
    EXPECT_FALSE(DeleteFileWithRetry(path, true, true));
    EXPECT_TRUE(fs::exists(path));
    ASSERT_EQ(dialogs_.texts.size(), 1u);
    EXPECT_NE(dialogs_.texts[0].find(path), std::string::npos);
    EXPECT_TRUE(system_.calls.empty()) << "a refusal is not retried";

    dialogs_.answer = kResultYes;
    EXPECT_TRUE(DeleteFileWithRetry(path, true, true));
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(FileDeletionTest, AFailureIsRetriedThreeTimesThenReported) {
    // A trash that cannot be made: its folder would have to live under a file.
    dir_.Write("blocker", "");
    setenv("XDG_DATA_HOME", dir_.File("blocker/data").c_str(), 1);
    const std::string path = dir_.Write("game.iso", "iso");
    EXPECT_FALSE(DeleteFileWithRetry(path, false, false));
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(system_.calls, (std::vector<std::string>(3, "wait 500")));
    ASSERT_EQ(dialogs_.texts.size(), 1u);
    EXPECT_EQ(
        dialogs_.texts[0].rfind("Error while deleting\n" + ShownPath(path) + "\nError code: ", 0),
        0u);
}

// A tmpfs of the test's own, made read-only once the file is on it.
class ReadOnlyVolume {
  public:
    explicit ReadOnlyVolume(std::string folder) : folder_(std::move(folder)) {
        fs::create_directory(folder_);
        mounted_ = ::mount("none", folder_.c_str(), "tmpfs", 0, "size=1m") == 0;
    }
    ~ReadOnlyVolume() {
        if (mounted_) {
            ::umount2(folder_.c_str(), MNT_DETACH);
        }
    }
    ReadOnlyVolume(const ReadOnlyVolume&) = delete;
    ReadOnlyVolume& operator=(const ReadOnlyVolume&) = delete;

    bool mounted() const { return mounted_; }
    bool MakeReadOnly() const {
        return ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

  private:
    std::string folder_;
    bool mounted_ = false;
};

TEST_F(FileDeletionTest, AFileOnAReadOnlyFileSystemStaysAndTheMessageSaysWhy) {
    const ReadOnlyVolume volume(dir_.File("volume"));
    if (!volume.mounted()) {
        GTEST_SKIP() << "cannot mount a file system here (needs root): " << std::strerror(errno);
    }
    const std::string path = dir_.File("volume/game.iso");
    std::ofstream(path) << "iso";
    ASSERT_TRUE(volume.MakeReadOnly()) << std::strerror(errno);
    for (const bool forGood : {true, false}) {
        dialogs_.texts.clear();
        EXPECT_FALSE(DeleteFileWithRetry(path, forGood, false));
        EXPECT_TRUE(fs::exists(path));
        EXPECT_EQ(dialogs_.texts,
                  std::vector<std::string>{CatalogueText(Msg::kDeleteFailed) + ShownPath(path) +
                                           "\n" + CatalogueText(Msg::kReadOnlyFileSystem)})
            << (forGood ? "for good" : "to the trash");
    }
    EXPECT_TRUE(system_.calls.empty()) << "a read-only file system is not retried";
}

}  // namespace
}  // namespace ostrel
