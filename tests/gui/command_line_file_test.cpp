// "ostrel FILE": the started program shows the file's page with the path in
// its input field.
#include "app/command_line_file.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "i18n/widgets/U_langue.h"
#include "shell_fixture.h"

namespace ostrel::test {
namespace {

class CommandLineFileTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallTools();
        Start();
    }
    MainFormControls& C() const { return Main().Controls(); }
};

TEST_F(CommandLineFileTest, TheFilesPageShowsWithItsPathFilledIn) {
    OpenCommandLineFile({"ostrel", "/games/Game.cso"}, *shell_);
    EXPECT_EQ(C().pages->currentIndex(), static_cast<int>(MainPage::kDecompression));
    EXPECT_EQ(C().decompression.job.input.edit->text(), "/games/Game.cso");

    // Options are not files; a relative path is made whole.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder_.path()));
    OpenCommandLineFile({"ostrel", "--verbose", "disc.iso"}, *shell_);
    QDir::setCurrent(cwd);
    EXPECT_EQ(C().pages->currentIndex(), static_cast<int>(MainPage::kCompression));
    EXPECT_EQ(C().compression.job.input.edit->text().toStdString(), folder_.File("disc.iso"));
}

TEST_F(CommandLineFileTest, AFirstStartsLanguageChoiceKeepsTheFilesPage) {
    // No settings file: the chooser waits over the main window.
    ASSERT_TRUE(shell_->F_Langue->isVisible());
    OpenCommandLineFile({"ostrel", "/games/Game.cso"}, *shell_);
    shell_->F_Langue->Button1()->click();
    EXPECT_TRUE(Main().isEnabled());
    EXPECT_EQ(C().pages->currentIndex(), static_cast<int>(MainPage::kDecompression));
    EXPECT_EQ(C().decompression.job.input.edit->text(), "/games/Game.cso");
}

TEST_F(CommandLineFileTest, NoFileChangesNothing) {
    C().pages->setCurrentIndex(static_cast<int>(MainPage::kOptions));
    OpenCommandLineFile({"ostrel"}, *shell_);
    OpenCommandLineFile({"ostrel", "-x"}, *shell_);
    EXPECT_EQ(C().pages->currentIndex(), static_cast<int>(MainPage::kOptions));
    EXPECT_TRUE(C().compression.job.input.edit->text().isEmpty());
}

}  // namespace
}  // namespace ostrel::test
