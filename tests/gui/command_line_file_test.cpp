// "ostrel FILE": the started program shows the file's page with the path in
// its input field.
#include "app/command_line_file.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "i18n/widgets/language_chooser.h"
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
    const QString game = QString::fromStdString(folder_.Write("Game.cso", "x"));
    OpenCommandLineFile({"ostrel", game}, *shell_);
    EXPECT_EQ(C().pages->currentIndex(), static_cast<int>(MainPage::kDecompression));
    EXPECT_EQ(C().decompression.job.input.edit->text(), game);

    // Options are not files; a relative path is made whole.
    folder_.Write("disc.iso", "x");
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
    const QString game = QString::fromStdString(folder_.Write("Game.cso", "x"));
    OpenCommandLineFile({"ostrel", game}, *shell_);
    shell_->F_Langue->Button1()->click();
    EXPECT_TRUE(Main().isEnabled());
    EXPECT_EQ(C().pages->currentIndex(), static_cast<int>(MainPage::kDecompression));
    EXPECT_EQ(C().decompression.job.input.edit->text(), game);
}

// A missing file or a folder must not replace the page's input, which would
// then be paired with the previous file's output name.
TEST_F(CommandLineFileTest, AMissingFileOrAFolderIsRefusedAndThePageKept) {
    const QString first = QString::fromStdString(folder_.Write("first.iso", "x"));
    OpenCommandLineFile({"ostrel", first}, *shell_);
    const QString input = C().compression.job.input.edit->text();
    const QString output = C().compression.job.output.edit->text();
    ASSERT_EQ(input, first);
    ASSERT_TRUE(output.contains("first")) << output.toStdString();
    C().pages->setCurrentIndex(static_cast<int>(MainPage::kOptions));

    std::filesystem::create_directory(folder_.File("games"));
    for (const std::string& refused : {folder_.File("missing.iso"), folder_.File("games")}) {
        dialogs_.messages.clear();
        OpenCommandLineFile({"ostrel", QString::fromStdString(refused)}, *shell_);
        EXPECT_EQ(dialogs_.messages,
                  std::vector<std::string>{CatalogueText(Msg::kDroppedFileMissing)})
            << refused;
        EXPECT_EQ(C().pages->currentIndex(), static_cast<int>(MainPage::kOptions)) << refused;
        EXPECT_EQ(C().compression.job.input.edit->text(), input) << refused;
        EXPECT_EQ(C().compression.job.output.edit->text(), output) << refused;
    }

    // A file that exists gets an output of its own name.
    const QString second = QString::fromStdString(folder_.Write("second.iso", "x"));
    OpenCommandLineFile({"ostrel", second}, *shell_);
    EXPECT_EQ(C().compression.job.input.edit->text(), second);
    EXPECT_TRUE(C().compression.job.output.edit->text().contains("second"))
        << C().compression.job.output.edit->text().toStdString();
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
