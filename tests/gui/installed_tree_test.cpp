// The program as `cmake --install` lays it out, run from that tree: the
// check script (scripts/check-install) stages an installation, makes it
// read-only and names its program folder in OSTREL_INSTALLED_PROGRAM; without
// that variable there is no tree to run and the test is skipped.
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "app/job_pages/pair.h"
#include "engine/tool_set.h"
#include "engine/widgets/result_window.h"
#include "i18n/messages.h"
#include "platform/program_paths.h"
#include "shell_fixture.h"
#include "support/iso_image.h"
#include "ui/help_page.h"
#include "ui/skin_folders.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

class InstalledTreeTest : public ShellTest {
  protected:
    void SetUp() override {
        const char* tree = std::getenv("OSTREL_INSTALLED_PROGRAM");
        if (tree == nullptr || *tree == '\0') {
            GTEST_SKIP() << "no installed tree (scripts/check-install stages one)";
        }
        ShellTest::SetUp();
        program_ = tree;
        // The user's configuration folder, as the desktop would give it.
        setenv("XDG_CONFIG_HOME", config_.path().c_str(), 1);
        SetProgramFolderForTesting(program_);
    }

    void TearDown() override {
        unsetenv("XDG_CONFIG_HOME");
        ShellTest::TearDown();
    }

    std::string program_;
    TempDir config_;
    TempDir data_;
};

TEST_F(InstalledTreeTest, FindsItsFilesKeepsSettingsInTheConfigFolderAndRunsAJob) {
    ASSERT_TRUE(IsInstalledProgram());
    EXPECT_EQ(DataFolder(), config_.path() + "/ostrel");
    const ToolFile* missing = FirstMissingTool();
    EXPECT_EQ(missing, nullptr) << (missing != nullptr ? missing->fileName : "");
    EXPECT_FALSE(HelpPagePath().empty());
    EXPECT_FALSE(ListSkinEntries().empty());

    Start();
    ASSERT_FALSE(shell_->terminating) << "a tool of the installed tree is missing";
    MainFormControls& c = Main().Controls();
    const IsoEntry entries[] = {
        IsoEntry::Filled("PSP_GAME/SYSDIR/EBOOT.BIN", 300000, IsoFill::kText),
        IsoEntry::Filled("PSP_GAME/USRDIR/MOVIE/OP.PMF", 200000, IsoFill::kRandom),
    };
    const IsoImage image = WriteIsoImage(data_.File("game.iso"), entries);
    const std::string packed = data_.File("game.cso");
    c.compression.job.input.edit->setText(QString::fromStdString(image.path));
    c.compression.job.output.edit->setText(QString::fromStdString(packed));
    c.compression.verify->setChecked(true);

    // The installed relay and tools do the work, and the installed crc32 reads it back.
    SingleJobPage& page = shell_->jobs->Compression();
    QEventLoop loop;
    std::string values;
    QObject::connect(&page, &SingleJobPage::jobEnded, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        TF_Results& results = *shell_->F_Results;
        if (results.isVisible()) {
            values = results.Label2()->text().toStdString();
            results.Button1()->click();
        }
    });
    poll.start(20);
    QTimer::singleShot(0, [&] { page.Go(); });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(dialogs_.messages.empty()) << dialogs_.messages.front();
    EXPECT_GT(fs::file_size(packed), 0u);
    const std::string verified = CatalogueText(Msg::kVerified);
    EXPECT_NE(values.find(verified.substr(0, verified.find('%'))), std::string::npos) << values;

    // Closing saves both settings files in the user's folder.
    EXPECT_TRUE(Main().close());
    shell_.reset();
    EXPECT_TRUE(fs::exists(config_.path() + "/ostrel/vorn.ini"));
    EXPECT_TRUE(fs::exists(config_.path() + "/ostrel/ostrel.ini"));
    EXPECT_FALSE(fs::exists(program_ + "/vorn.ini"));
}

}  // namespace
}  // namespace ostrel::test
