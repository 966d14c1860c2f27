// The translators' hot keys write their files into the program's folder, in
// the current language, each key with the files it names and no others.
#include <QTest>
#include <filesystem>

#include "shell_fixture.h"

namespace ostrel::test {
namespace {

class TranslationKeysTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallTools();
        WriteSettings("0 1 0  tovesk3  \n");  // French
        Start();
        ASSERT_FALSE(shell_->terminating);
        ASSERT_EQ(CurrentLanguage, 1);
    }

    // The export files present, each removed after it is read.
    std::map<std::string, std::string> TakeExports() const {
        std::map<std::string, std::string> found;
        for (const char* name : {"langue.txt", "langue_english.txt", "diff.txt"}) {
            const std::string path = folder_.File(name);
            if (std::filesystem::exists(path)) {
                found[name] = ReadFile(path);
                std::filesystem::remove(path);
            }
        }
        return found;
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(&Main(), key, modifiers);
    }
};

TEST_F(TranslationKeysTest, CtrlAltShiftLWritesAllThreeFilesOfTheCurrentLanguage) {
    Press(Qt::Key_L, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    std::map<std::string, std::string> files = TakeExports();
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files["langue.txt"].rfind(" Compression \n-\n", 0), 0u);
    EXPECT_EQ(files["langue_english.txt"].rfind(" Compress  [[String #0, ratio 130]]\n", 0), 0u);
    // English against French: " Options " is the same word.
    EXPECT_EQ(files["diff.txt"].rfind(" Options  [[String #4]]\n-\n Options \n-\n-\n", 0), 0u);
}

TEST_F(TranslationKeysTest, EachKeyWritesOnlyItsOwnFile) {
    Press(Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    std::map<std::string, std::string> files = TakeExports();
    EXPECT_EQ(files.size(), 1u);
    EXPECT_TRUE(files.contains("langue.txt"));

    Press(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    files = TakeExports();
    EXPECT_EQ(files.size(), 1u);
    EXPECT_TRUE(files.contains("langue_english.txt"));

    // Portuguese against Brazilian, whatever the current language.
    Press(Qt::Key_B, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    files = TakeExports();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files["diff.txt"].find(" kB [[String #104]]\n-\n KB\n-\n-\n"), std::string::npos);

    Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(TakeExports().empty());
}

}  // namespace
}  // namespace ostrel::test
