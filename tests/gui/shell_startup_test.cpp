// Start-up and shutdown of the whole program: the windows, the first line of
// the settings file, the tool check and the close.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <csignal>

#include "app/job_control.h"
#include "i18n/widgets/language_chooser.h"
#include "shell_fixture.h"
#include "ui/widgets/message_box.h"

namespace ostrel::test {
namespace {

constexpr int kGerman = 5;

bool IsInside(const QWidget* widget, const QWidget* ancestor) {
    for (const QWidget* up = widget; up != nullptr; up = up->parentWidget()) {
        if (up == ancestor) {
            return true;
        }
    }
    return false;
}

using StartupTest = ShellTest;

TEST_F(StartupTest, WithoutSettingsFileTheChooserIsShownOverADisabledMainWindow) {
    InstallTools();
    Shell& shell = Start();
    EXPECT_FALSE(shell.terminating);
    EXPECT_TRUE(shell.F_Langue->isVisible());
    EXPECT_FALSE(Main().isEnabled());
    EXPECT_EQ(CurrentLanguage, 0);
    EXPECT_EQ(Main().windowTitle(), " Ostrel ");
    EXPECT_EQ(Main().PC_Principal()->tabText(0), " Compress ");
    EXPECT_TRUE(dialogs_.messages.empty());

    // OK hands over: the main window is usable and the language group moves
    // into the visual-aspect tab.
    shell.F_Langue->Button1()->click();
    EXPECT_TRUE(Main().isEnabled());
    EXPECT_FALSE(shell.F_Langue->isVisible());
    EXPECT_TRUE(IsInside(shell.F_Langue->GB_Langue(), Control<QWidget>("TS_Options_Langue")));
}

TEST_F(StartupTest, AFirstLineWithoutAskFlagStartsInItsLanguageWithItsSkin) {
    InstallTools();
    AddSkins({"Blue", "tovesk3", "Zebra"});
    WriteSettings("0 5 0  tovesk3  \n0.4.0.3\n");
    Shell& shell = Start();
    EXPECT_TRUE(Main().isEnabled());
    EXPECT_FALSE(shell.F_Langue->isVisible());
    EXPECT_EQ(CurrentLanguage, kGerman);
    EXPECT_EQ(shell.F_Langue->CB_Langue()->currentIndex(), kGerman);
    EXPECT_EQ(Main().PC_Principal()->tabText(0), " Komprimieren ");
    EXPECT_EQ(Main().PC_Principal()->tabText(2), " Stapelverarbeitung ");
    EXPECT_EQ(Main().PC_Principal()->currentIndex(), 0);
    EXPECT_TRUE(IsInside(shell.F_Langue->GB_Langue(), Control<QWidget>("TS_Options_Langue")));
    auto* skins = Control<QComboBox>("CB_SKINS");
    ASSERT_NE(skins, nullptr);
    EXPECT_EQ(skins->count(), 3);
    EXPECT_EQ(skins->currentText(), " tovesk3");
}

TEST_F(StartupTest, TheAskFlagShowsTheChooserOnTheSavedLanguage) {
    InstallTools();
    WriteSettings("1 5 0  tovesk3  \n");
    Shell& shell = Start();
    EXPECT_TRUE(shell.F_Langue->isVisible());
    EXPECT_FALSE(Main().isEnabled());
    EXPECT_EQ(shell.F_Langue->CB_Langue()->currentIndex(), kGerman);
    EXPECT_EQ(Main().PC_Principal()->tabText(1), " Entpacken ");
    EXPECT_EQ(shell.F_Langue->GB_Langue()->title(), " Sprache ");
    EXPECT_FALSE(IsInside(shell.F_Langue->GB_Langue(), &Main()));
}

TEST_F(StartupTest, TheSkinOfTheFirstLineIsSelectedOnlyWhenItExists) {
    InstallTools();
    AddSkins({"Blue", "tovesk3"});
    struct Case {
        const char* line;
        const char* selected;
    };
    const Case cases[] = {{"0 0 0  Blue  \n", " Blue"}, {"0 0 0  Nowhere  \n", " tovesk3"}};
    for (const Case& c : cases) {
        WriteSettings(c.line);
        Start();
        EXPECT_EQ(Control<QComboBox>("CB_SKINS")->currentText(), c.selected) << c.line;
        shell_.reset();
    }
}

TEST_F(StartupTest, TheRightToLeftFlagTicksTheChooserBox) {
    InstallTools();
    WriteSettings("0 10 1  tovesk3  \n");
    Shell& shell = Start();
    EXPECT_TRUE(shell.F_Langue->CB_RightLeft()->isChecked());
    EXPECT_EQ(Control<QComboBox>("CB_Comp_Priorite")->layoutDirection(), Qt::RightToLeft);
}

TEST_F(StartupTest, AMissingToolIsReportedAndTheProgramEndsWithoutSaving) {
    // No tool files at all: the relay is the first one looked for.
    Shell& shell = Start();
    EXPECT_TRUE(shell.terminating);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_NE(dialogs_.messages[0].find("sluv"), std::string::npos);
    EXPECT_EQ(dialogs_.messages[0], "\nFile sluv is missing\n\n");
    EXPECT_FALSE(Main().isVisible());
    EXPECT_EQ(RunShell(shell), 1);
    Main().close();
    shell_.reset();
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

class FakeJobs final : public JobControl {
  public:
    bool CompressionActive() const override { return compressing; }
    int BatchTaskCount() const override { return 2; }
    bool BatchTaskActive(int index) const override { return index == 1 && batching; }
    bool StopCompression() override {
        ++compressionStops;
        compressing = compressing && !stopEnds;
        return compressionAnswer;
    }
    bool StopBatch() override {
        ++batchStops;
        batching = batching && !stopEnds;
        return batchAnswer;
    }
    void ForgetBatch() override { ++forgets; }
    void LeaveJobsRunning() override { ++leftRunning; }
    bool compressing = false;
    bool batching = false;
    bool compressionAnswer = true;  // the Stop went ahead
    bool batchAnswer = true;
    bool stopEnds = false;  // the work has ended by the time Stop returns
    int compressionStops = 0;
    int batchStops = 0;
    int forgets = 0;
    int leftRunning = 0;
};

TEST_F(StartupTest, ClosingWithKillBeforeQuitStopsTheBatchAndStaysOpen) {
    InstallTools();
    WriteSettings("0 0 0  tovesk3  \n");
    Start();
    FakeJobs jobs;
    jobs.batching = true;
    Main().SetJobControl(&jobs, &shell_->quit);
    ASSERT_TRUE(Control<QCheckBox>("CB_Options_KillBeforeQuit")->isChecked());
    EXPECT_FALSE(Main().close());
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(jobs.batchStops, 1);
    EXPECT_EQ(jobs.compressionStops, 0);
    EXPECT_EQ(jobs.leftRunning, 0);
    EXPECT_TRUE(shell_->quit.pending);
    // The settings are written at once: the end of the batch ends the program.
    EXPECT_NE(ReadFile(SettingsFile()).find("0.4.0.3\n"), std::string::npos);
}

TEST_F(StartupTest, ClosingWithKillBeforeQuitAndAStopAnsweredNoLeavesNothingPending) {
    InstallTools();
    Start();
    struct Case {
        bool compressionAnswer;
        bool batchAnswer;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(std::to_string(c.compressionAnswer) + std::to_string(c.batchAnswer));
        FakeJobs jobs;
        jobs.compressing = true;
        jobs.batching = true;
        jobs.compressionAnswer = c.compressionAnswer;
        jobs.batchAnswer = c.batchAnswer;
        Main().SetJobControl(&jobs, &shell_->quit);
        shell_->quit.pending = false;
        EXPECT_FALSE(Main().close());
        EXPECT_TRUE(Main().isVisible());
        EXPECT_EQ(jobs.compressionStops, 1);
        EXPECT_EQ(jobs.batchStops, 1);
        EXPECT_FALSE(shell_->quit.pending) << "the program would end with the stopped work";
    }
}

TEST_F(StartupTest, ClosingWithKillBeforeQuitClosesWhenTheStoppedWorkHasAlreadyEnded) {
    InstallTools();
    Start();
    FakeJobs jobs;
    jobs.compressing = true;
    jobs.stopEnds = true;  // it ended while the user was being asked
    Main().SetJobControl(&jobs, &shell_->quit);
    EXPECT_TRUE(Main().close());
    EXPECT_EQ(jobs.compressionStops, 1);
    EXPECT_FALSE(shell_->quit.pending);
}

TEST_F(StartupTest, ClosingWithoutKillBeforeQuitLeavesRunningJobsAndCloses) {
    InstallTools();
    Start();
    FakeJobs jobs;
    jobs.compressing = true;
    jobs.batching = true;
    Main().SetJobControl(&jobs, &shell_->quit);
    Control<QCheckBox>("CB_Options_KillBeforeQuit")->setChecked(false);
    EXPECT_TRUE(Main().close());
    EXPECT_EQ(jobs.compressionStops + jobs.batchStops, 0);
    EXPECT_EQ(jobs.forgets, 1);
    EXPECT_EQ(jobs.leftRunning, 1) << "the tools are told to finish on their own";
    EXPECT_FALSE(shell_->quit.pending);
    // First start: the chooser will be asked again (its box untouched is
    // "don't ask", so the flag reads 0) and the version line guards the rest.
    const std::string saved = ReadFile(SettingsFile());
    EXPECT_EQ(saved.substr(0, 6), "0 0 0 ");
    EXPECT_NE(saved.find("\n0.4.0.3\n"), std::string::npos);
}

TEST_F(StartupTest, ClosingWithNothingRunningClosesAtOnce) {
    InstallTools();
    Start();
    FakeJobs jobs;
    Main().SetJobControl(&jobs, &shell_->quit);
    EXPECT_TRUE(Main().close());
    EXPECT_FALSE(shell_->quit.pending);
}

TEST_F(StartupTest, SavedSettingsComeBackAtTheNextStartExceptTheFixedSelections) {
    InstallTools();
    WriteSettings("0 0 0  tovesk3  \n");
    Start();
    Control<QLineEdit>("LE_Comp_Input")->setText("/games/one.iso");
    Control<QComboBox>("CB_Comp_Priorite")->setCurrentIndex(2);
    Control<QComboBox>("CB_Options_Temps")->setCurrentIndex(3);
    Control<QCheckBox>("CB_Options_Collision")->setChecked(false);
    ASSERT_TRUE(Main().close());
    shell_.reset();

    Start();
    EXPECT_EQ(Control<QLineEdit>("LE_Comp_Input")->text(), "/games/one.iso");
    EXPECT_EQ(Control<QComboBox>("CB_Comp_Priorite")->currentIndex(), 1);
    EXPECT_EQ(Control<QComboBox>("CB_Options_Temps")->currentIndex(), 3);
    EXPECT_FALSE(Control<QCheckBox>("CB_Options_Collision")->isChecked());
}

TEST_F(StartupTest, TermAndHangUpSignalsCloseTheWindowAndSaveTheSettings) {
    InstallTools();
    for (const int number : {SIGTERM, SIGHUP}) {
        WriteSettings("0 0 0  tovesk3  \n");
        Start();
        Control<QLineEdit>("LE_Comp_Input")->setText("/games/signalled.iso");
        ASSERT_TRUE(Main().isVisible());
        ASSERT_EQ(::raise(number), 0);
        for (int round = 0; round < 50 && Main().isVisible(); ++round) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        EXPECT_FALSE(Main().isVisible()) << number;
        shell_.reset();

        Start();
        EXPECT_EQ(Control<QLineEdit>("LE_Comp_Input")->text(), "/games/signalled.iso") << number;
        shell_.reset();
        std::filesystem::remove(SettingsFile());
    }
}

TEST_F(StartupTest, ATermSignalDuringAStartUpMessageEndsTheProgram) {
    InstallTools();
    AddSkins({"tovesk3"});  // no pictures: applying it at start shows an error box
    WriteSettings("0 0 0  tovesk3  \n");
    QtDialogs boxes;
    SetDialogs(&boxes);
    bool boxWasUp = false;
    QTimer signal;
    signal.setSingleShot(true);
    QObject::connect(&signal, &QTimer::timeout, [&boxWasUp] {
        boxWasUp = QApplication::activeModalWidget() != nullptr;
        ::raise(SIGTERM);
    });
    signal.start(0);
    // Should the box outlive the signal, it is closed here and the main loop
    // ended, so that the test fails instead of hanging.
    bool rescued = false;
    QTimer rescue;
    QObject::connect(&rescue, &QTimer::timeout, [&rescued] {
        rescued = true;
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
        QCoreApplication::exit(2);
    });
    rescue.start(20000);
    Shell& shell = Start();
    EXPECT_TRUE(boxWasUp);
    EXPECT_FALSE(rescued);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(Main().isVisible());
    EXPECT_EQ(RunShell(shell), 0);
    EXPECT_FALSE(rescued);
    SetDialogs(&dialogs_);
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
}

}  // namespace
}  // namespace ostrel::test
