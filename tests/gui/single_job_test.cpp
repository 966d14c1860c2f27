// The Compression and Decompression pages running real jobs through the
// relay and our tools, in the program's own windows.
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>

#include "app/job_pages/drops.h"
#include "app/job_pages/pair.h"
#include "app/skelda_output_window.h"
#include "devices/crc32_check.h"
#include "devices/file_inspection.h"
#include "engine/console_runner.h"
#include "engine/files_in_use.h"
#include "engine/widgets/result_window.h"
#include "i18n/messages.h"
#include "shell_fixture.h"
#include "support/iso_image.h"
#include "support/rar_writer.h"
#include "support/recording_system_actions.h"
#include "ui/shown_path.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/ratio_pie.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

class SingleJobTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallRealTools();
        Start();
        ASSERT_FALSE(shell_->terminating);
        dialogs_.messages.clear();
    }

    // A stand-in for a tool: a shell script with the given body.
    void ReplaceTool(const char* tool, const std::string& body) const {
        const std::string path = folder_.File(std::string("third party/") + tool);
        fs::remove(path);
        std::ofstream(path) << "#!/bin/sh\n" << body;
        fs::permissions(path, fs::perms::owner_all);
    }

    IsoImage SmallImage(const std::string& name) const {
        const IsoEntry entries[] = {
            IsoEntry::Filled("PSP_GAME/SYSDIR/EBOOT.BIN", 300000, IsoFill::kText),
            IsoEntry::Filled("PSP_GAME/USRDIR/MOVIE/OP.PMF", 200000, IsoFill::kRandom),
            IsoEntry::Filled("PSP_GAME/USRDIR/DATA.BIN", 150000, IsoFill::kZeros),
        };
        return WriteIsoImage(data_.File(name), entries);
    }

    JobPages& Jobs() const { return *shell_->jobs; }

    template <typename T>
    T* Find(const char* name) const {
        T* control = Control<T>(name);
        if (control == nullptr) {
            for (QWidget* holder : Main().findChildren<QWidget*>(name)) {
                if ((control = holder->findChild<T*>()) != nullptr) {
                    break;
                }
            }
        }
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    void SetText(const char* edit, const std::string& text) const {
        Find<QLineEdit>(edit)->setText(QString::fromStdString(text));
    }

    void Tick(const char* box, bool ticked) const { Find<QCheckBox>(box)->setChecked(ticked); }

    // Runs `start`, then the event loop until the page's job has ended. The
    // result window is read and closed when it shows; `whileRunning` runs once
    // the tool has reported its process id.
    void RunJob(SingleJobPage& page, const std::function<void()>& start,
                const std::function<void()>& whileRunning = {}) {
        QEventLoop loop;
        bool ended = false;
        const auto connection = QObject::connect(&page, &SingleJobPage::jobEnded, [&] {
            ended = true;
            loop.quit();
        });
        bool poked = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            TF_Results& results = *shell_->F_Results;
            if (results.isVisible()) {
                resultNames = results.Label1()->text().toStdString();
                resultValues = results.Label2()->text().toStdString();
                results.Button1()->click();
            }
            if (whileRunning && !poked && page.Job() != nullptr && page.Job()->toolPid.load() > 0) {
                poked = true;
                whileRunning();
            }
        });
        poll.start(20);
        QTimer::singleShot(0, [&] {
            start();
            if (page.Job() == nullptr) {
                ended = true;
                loop.quit();
            }
        });
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(connection);
        ASSERT_TRUE(ended) << "the job did not end";
    }

    TempDir data_;
    RecordingSystemActions system_;
    std::string resultNames;
    std::string resultValues;
};

TEST_F(SingleJobTest, EveryFormatCompressesAndComesBack) {
    const IsoImage image = SmallImage("game.iso");
    const std::string original = ReadFile(image.path);
    struct Case {
        int format;
        bool skelda;
        const char* extension;
    };
    const Case cases[] = {
        {0, false, ".cso"}, {0, true, ".cso"}, {1, false, ".dax"}, {2, false, ".jso"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension + std::string(c.skelda ? " skelda" : ""));
        Find<QRadioButton>(c.skelda ? "RB_Options_Skelda" : "RB_Options_Ciso")->setChecked(true);
        Find<QComboBox>("CB_Comp_Format")->setCurrentIndex(c.format);
        const std::string packed = data_.File(std::string("game") + c.extension);
        fs::remove(packed);
        SetText("LE_Comp_Input", image.path);
        SetText("LE_Comp_Output", packed);
        RunJob(Jobs().Compression(), [&] { Jobs().Compression().Go(); });
        EXPECT_TRUE(dialogs_.messages.empty()) << dialogs_.messages.front();
        ASSERT_GT(fs::file_size(packed), 0u);
        EXPECT_LT(fs::file_size(packed), image.size);
        // The four results, then whether a PSP reads the file just written,
        // as the crc32 tool judges it.
        EXPECT_EQ(resultNames.rfind(CatalogueText(37) + "\n" + CatalogueText(Msg::kPlaysOnPsp), 0),
                  0u)
            << resultNames;
        const FileFacts facts = ReadFileFacts(Crc32ToolPath(), packed);
        ASSERT_TRUE(facts.read) << facts.error;
        EXPECT_EQ(LineField(resultValues, 4),
                  " : " + ListField(CatalogueText(Msg::kButtonCaptions), facts.playsOnPsp ? 0 : 1));
        EXPECT_EQ(
            LineField(resultValues, 0).rfind(" : " + std::to_string(image.size) + " bytes (", 0),
            0u)
            << resultValues;
        EXPECT_EQ(
            LineField(resultValues, 1).rfind(" : " + std::to_string(fs::file_size(packed)), 0), 0u);
        EXPECT_NE(Find<QLabel>("L_Comp_Taux")->text().toStdString().find(" %"), std::string::npos);
        EXPECT_EQ(Find<TCGauge>("CG_Comp")->Progress(), 100);

        const std::string back = data_.File("back.iso");
        fs::remove(back);
        SetText("LE_Dec_Input", packed);
        SetText("LE_Dec_Output", back);
        resultNames.clear();
        RunJob(Jobs().Decompression(), [&] { Jobs().Decompression().Go(); });
        EXPECT_TRUE(dialogs_.messages.empty()) << dialogs_.messages.front();
        EXPECT_TRUE(ReadFile(back) == original) << "the image comes back byte for byte";
        EXPECT_EQ(resultNames, CatalogueText(38));
        EXPECT_EQ(
            LineField(resultValues, 1).rfind(" : " + std::to_string(image.size) + " bytes (", 0),
            0u);
    }
    // The pages are idle again.
    EXPECT_TRUE(Main().findChild<QWidget*>("BB_Comp_Compress_Panel")->isEnabledTo(&Main()));
    EXPECT_FALSE(Main().findChild<QWidget*>("BB_Comp_Stop_Panel")->isEnabledTo(&Main()));
    EXPECT_FALSE(Main().findChild<QWidget*>("BB_Comp_Pause_Panel")->isEnabledTo(&Main()));
}

TEST_F(SingleJobTest, ToolsWorkInTheDataFolderWhateverTheCurrentFolder) {
    SmallImage("game.iso");
    const auto cwd = fs::current_path();
    fs::current_path(data_.path());
    Find<QRadioButton>("RB_Options_Skelda")->setChecked(true);
    SetText("LE_Comp_Input", "game.iso");  // relative to the program's current folder
    SetText("LE_Comp_Output", "game.cso");
    RunJob(Jobs().Compression(), [&] { Jobs().Compression().Go(); });
    fs::current_path(cwd);
    EXPECT_TRUE(dialogs_.messages.empty()) << dialogs_.messages.front();
    EXPECT_GT(fs::file_size(data_.File("game.cso")), 0u);
    // Skelda's scan report was written and taken back in the data folder.
    for (const std::string& folder : {data_.path(), folder_.path()}) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            EXPECT_NE(entry.path().extension(), ".out") << entry.path();
        }
    }
    EXPECT_FALSE(shell_->F_Skelda->RE_Skelda()->toPlainText().isEmpty())
        << "the report reached the scan window";
}

TEST_F(SingleJobTest, ChecksBeforeAnythingRuns) {
    const IsoImage image = SmallImage("game.iso");
    // Empty fields.
    SetText("LE_Comp_Input", image.path);
    SetText("LE_Comp_Output", "");
    Jobs().Compression().Go();
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{CatalogueText(42)});
    EXPECT_EQ(Jobs().Compression().Job(), nullptr);

    // An existing output is asked about; No leaves it alone.
    dialogs_.messages.clear();
    const std::string output = data_.Write("game.cso", "keep me");
    SetText("LE_Comp_Output", output);
    Tick("CB_Options_Collision", true);
    dialogs_.answer = kResultNo;
    Jobs().Compression().Go();
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{CatalogueText(43)});
    EXPECT_EQ(Jobs().Compression().Job(), nullptr);
    EXPECT_EQ(ReadFile(output), "keep me");

    // The output is the input.
    dialogs_.messages.clear();
    SetText("LE_Comp_Output", image.path);
    Jobs().Compression().Go();
    EXPECT_EQ(dialogs_.messages,
              std::vector<std::string>{ShownPath(image.path) + "\n" + CatalogueText(39)});

    // An unknown extension to decompress.
    dialogs_.messages.clear();
    SetText("LE_Dec_Input", image.path);
    SetText("LE_Dec_Output", data_.File("x.iso"));
    Jobs().Decompression().Go();
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{CatalogueText(139)});
    EXPECT_TRUE(Main().findChild<QWidget*>("BB_Dec_Decompress_Panel")->isEnabledTo(&Main()));
}

TEST_F(SingleJobTest, StopAnsweredNoGoesOnAndStopOfAPausedJobCancels) {
    ReplaceTool(
        "ciso",
        "printf 'compress  10%% average rate  50%%\\r'\necho partial > \"$3\"\nexec sleep 30\n");
    const IsoImage image = SmallImage("game.iso");
    const std::string output = data_.File("game.cso");
    SetText("LE_Comp_Input", image.path);
    SetText("LE_Comp_Output", output);
    Tick("CB_Options_ConfirmeStopOperation", true);
    Tick("CB_Options_SupprimerIncomplet", true);
    Tick("CB_Options_SupprDefinitive", true);
    Tick("CB_Options_ConfirmeSuppr", false);
    SingleJobPage& page = Jobs().Compression();
    RunJob(
        page, [&] { page.Go(); },
        [&] {
            shell_->quit.pending = true;
            dialogs_.answer = kResultNo;
            page.Stop();
            EXPECT_FALSE(shell_->quit.pending);
            EXPECT_EQ(page.Job()->state.load(), kStateRunning);
            page.Pause();
            EXPECT_EQ(page.Job()->state.load(), kStatePaused);
            EXPECT_TRUE(page.Runner()->Suspended());
            dialogs_.answer = kResultYes;
            page.Stop();
        });
    ASSERT_GE(dialogs_.messages.size(), 3u);
    EXPECT_EQ(dialogs_.messages[0], CatalogueText(44));
    EXPECT_EQ(dialogs_.messages[1], CatalogueText(44));
    EXPECT_EQ(dialogs_.messages[2], CatalogueText(36));
    EXPECT_FALSE(fs::exists(output)) << "the incomplete output is removed";
    EXPECT_TRUE(fs::exists(image.path));
    EXPECT_TRUE(resultNames.empty());
}

TEST_F(SingleJobTest, ClosingTheWindowDuringAJob) {
    const std::string pidFile = data_.File("tool.pid");
    ReplaceTool("ciso", "echo $$ > '" + pidFile +
                            "'\nprintf 'compress   5%% average rate  50%%\\r'\nexec sleep 30\n");
    const IsoImage image = SmallImage("game.iso");
    SetText("LE_Comp_Input", image.path);
    SetText("LE_Comp_Output", data_.File("game.cso"));
    Tick("CB_Options_ConfirmeStopOperation", false);

    // Stopping first: the window stays until the stopped job has ended, then
    // the program ends.
    Tick("CB_Options_KillBeforeQuit", true);
    SingleJobPage& page = Jobs().Compression();
    RunJob(
        page, [&] { page.Go(); },
        [&] {
            EXPECT_FALSE(Main().close());
            EXPECT_TRUE(shell_->quit.pending);
        });
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{CatalogueText(36)});
    EXPECT_EQ(system_.calls, std::vector<std::string>{"quit"});

    // Closing at once: nothing waits for the tool, which finishes its work
    // behind its relay after the program's windows are gone. It goes on only
    // once the program has closed (or after ten seconds, when a close that
    // waited for it would be seen).
    shell_->quit.pending = false;
    Tick("CB_Options_KillBeforeQuit", false);
    const std::string donePath = data_.File("tool.done");
    const std::string goOn = data_.File("go on");
    ReplaceTool("ciso", "echo $$ > '" + pidFile +
                            "'\nprintf 'compress   5%% average rate  50%%\\r'\ni=0\n"
                            "while [ ! -e '" +
                            goOn +
                            "' ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done\n"
                            "printf 'compress 100%% average rate  50%%\\r'\necho done > '" +
                            donePath + "'\n");
    fs::remove(pidFile);
    page.Go();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ReadFile(pidFile).empty(); }, 10000));
    EXPECT_TRUE(Main().close());
    shell_.reset();
    EXPECT_FALSE(fs::exists(donePath)) << "the close waited for the tool";
    std::ofstream(goOn) << "x";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ReadFile(donePath).empty(); }, 10000))
        << "the tool did not finish once the program had closed";
}

TEST_F(SingleJobTest, ClosingDuringAJobAndAnsweringNoToTheStopKeepsTheProgram) {
    ReplaceTool("ciso", "printf 'compress  10%% average rate  50%%\\r'\nexec sleep 30\n");
    const IsoImage image = SmallImage("game.iso");
    SetText("LE_Comp_Input", image.path);
    SetText("LE_Comp_Output", data_.File("game.cso"));
    Tick("CB_Options_ConfirmeStopOperation", true);
    Tick("CB_Options_KillBeforeQuit", true);
    SingleJobPage& page = Jobs().Compression();
    RunJob(
        page, [&] { page.Go(); },
        [&] {
            dialogs_.answer = kResultNo;
            EXPECT_FALSE(Main().close());
            EXPECT_FALSE(shell_->quit.pending);
            EXPECT_EQ(page.Job()->state.load(), kStateRunning);
            // Stopped later from its page, the job's end leaves the program be.
            dialogs_.answer = kResultYes;
            page.Stop();
        });
    EXPECT_EQ(dialogs_.messages,
              (std::vector<std::string>{CatalogueText(44), CatalogueText(44), CatalogueText(36)}));
    EXPECT_TRUE(system_.calls.empty()) << system_.calls.front();
}

TEST_F(SingleJobTest, AfterAClosingStopTheLastJobToEndEndsTheProgram) {
    ReplaceTool("ciso",
                "echo partial > \"$3\"\nprintf 'compress  10%% average rate  50%%\\r'\n"
                "exec sleep 30\n");
    const IsoImage image = SmallImage("game.iso");
    const std::string packed = data_.File("game.cso");
    const std::string unpacked = data_.File("other.iso");
    SetText("LE_Comp_Input", image.path);
    SetText("LE_Comp_Output", packed);
    SetText("LE_Dec_Input", data_.Write("other.cso", "x"));
    SetText("LE_Dec_Output", unpacked);
    Tick("CB_Options_ConfirmeStopOperation", false);
    Tick("CB_Options_KillBeforeQuit", true);
    Tick("CB_Options_SupprimerIncomplet", true);
    Tick("CB_Options_SupprDefinitive", true);
    Tick("CB_Options_ConfirmeSuppr", false);
    SingleJobPage& decompression = Jobs().Decompression();
    decompression.Go();
    ASSERT_NE(decompression.Job(), nullptr);
    SingleJobPage& compression = Jobs().Compression();
    RunJob(
        compression, [&] { compression.Go(); },
        [&] {
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return decompression.Job()->toolPid.load() > 0; }, 10000));
            EXPECT_FALSE(Main().close());
            EXPECT_TRUE(shell_->quit.pending);
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return decompression.Job() == nullptr; }, 10000));
    // Whichever ended first, the program ended once, after both ends.
    EXPECT_EQ(system_.calls, std::vector<std::string>{"quit"});
    EXPECT_EQ(dialogs_.messages, (std::vector<std::string>{CatalogueText(36), CatalogueText(36)}));
    EXPECT_FALSE(fs::exists(packed)) << "each incomplete output is removed";
    EXPECT_FALSE(fs::exists(unpacked));
}

TEST_F(SingleJobTest, HotKeysPressTheButtonsOfThePageShown) {
    ReplaceTool("ciso", "printf 'compress  10%% average rate  50%%\\r'\nexec sleep 30\n");
    const IsoImage image = SmallImage("game.iso");
    SetText("LE_Comp_Input", image.path);
    SetText("LE_Comp_Output", data_.File("game.cso"));
    Tick("CB_Options_ConfirmeStopOperation", false);
    Main().setEnabled(true);
    Main().show();
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    Main().PC_Principal()->setCurrentIndex(1);
    QTest::keyClick(&Main(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(Jobs().Compression().Job(), nullptr) << "Go of the page shown, not of page 0";
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{CatalogueText(42)});

    dialogs_.messages.clear();
    Main().PC_Principal()->setCurrentIndex(0);
    SingleJobPage& page = Jobs().Compression();
    RunJob(
        page, [&] { QTest::keyClick(&Main(), Qt::Key_G, Qt::AltModifier); },
        [&] {
            tache* job = page.Job();
            QTest::keyClick(&Main(), Qt::Key_G, Qt::AltModifier);  // Go is disabled: nothing
            EXPECT_EQ(page.Job(), job);
            QTest::keyClick(&Main(), Qt::Key_P, Qt::AltModifier);
            EXPECT_EQ(job->state.load(), kStatePaused);
            QTest::keyClick(&Main(), Qt::Key_S, Qt::AltModifier);
        });
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{CatalogueText(36)});
}

TEST_F(SingleJobTest, AFailingToolShowsItsLastLineAndAnEmptyOutputIsAFailure) {
    const IsoImage image = SmallImage("game.iso");
    SetText("LE_Comp_Input", image.path);
    SetText("LE_Comp_Output", data_.File("game.cso"));
    Tick("CB_Comp_Suppr", true);
    ReplaceTool("ciso",
                "echo 'working'\necho 'ciso: error: the disk is full'\necho\necho\nexit 1\n");
    RunJob(Jobs().Compression(), [&] { Jobs().Compression().Go(); });
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"ciso: error: the disk is full"});

    // A tool killed by a signal left only a progress line: the signal is the news.
    dialogs_.messages.clear();
    ReplaceTool("ciso", "printf 'compress  40%% average rate  50%%\\r'\nkill -KILL $$\n");
    RunJob(Jobs().Compression(), [&] { Jobs().Compression().Go(); });
    EXPECT_EQ(dialogs_.messages,
              std::vector<std::string>{ReplaceMark(CatalogueText(Msg::kToolKilled), "%s", "9")});

    // Exit code 0 without an output is no success either: the input stays.
    dialogs_.messages.clear();
    ReplaceTool("ciso", "echo 'all done'\nexit 0\n");
    RunJob(Jobs().Compression(), [&] { Jobs().Compression().Go(); });
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"all done"});
    EXPECT_TRUE(fs::exists(image.path));
    EXPECT_TRUE(resultNames.empty());
}

TEST_F(SingleJobTest, TheFilesOfOurOwnRunningJobCountAsLocked) {
    ReplaceTool("ciso", "printf 'compress  10%% average rate  50%%\\r'\nexec sleep 30\n");
    const IsoImage image = SmallImage("game.iso");
    const std::string output = data_.File("game.cso");
    data_.Write("game.cso", "an older output");
    fs::create_symlink(image.path, data_.File("alias.iso"));
    SetText("LE_Comp_Input", image.path);
    SetText("LE_Comp_Output", output);
    Tick("CB_Options_Collision", false);
    Tick("CB_Options_ConfirmeStopOperation", false);
    SingleJobPage& compression = Jobs().Compression();
    SingleJobPage& decompression = Jobs().Decompression();
    std::vector<std::string> refusals;
    RunJob(
        compression, [&] { compression.Go(); },
        [&] {
            // Reading what the other page writes, and writing what it reads
            // (under another name).
            const std::pair<std::string, std::string> tries[] = {
                {output, data_.File("back.iso")},
                {data_.Write("other.cso", "x"), data_.File("alias.iso")},
            };
            for (const auto& [input, target] : tries) {
                SetText("LE_Dec_Input", input);
                SetText("LE_Dec_Output", target);
                dialogs_.messages.clear();
                decompression.Go();
                EXPECT_EQ(decompression.Job(), nullptr) << input;
                refusals.insert(refusals.end(), dialogs_.messages.begin(), dialogs_.messages.end());
            }
            dialogs_.messages.clear();
            compression.Stop();
        });
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0], ReplaceMark(CatalogueText(270), "%s", ShownPath(output)));
    EXPECT_EQ(refusals[1],
              ReplaceMark(CatalogueText(270), "%s", ShownPath(data_.File("alias.iso"))));

    // Once the job has ended its files are free again.
    EXPECT_FALSE(RunningJobFiles().Holder(output));
    EXPECT_FALSE(RunningJobFiles().Holder(image.path));
}

TEST_F(SingleJobTest, AnEmptyOutputIsIncompleteAndRemovedWhenAsked) {
    const IsoImage image = SmallImage("game.iso");
    const std::string output = data_.File("game.cso");
    SetText("LE_Comp_Input", image.path);
    SetText("LE_Comp_Output", output);
    Tick("CB_Options_SupprDefinitive", true);
    Tick("CB_Options_ConfirmeSuppr", false);
    struct Case {
        const char* tool;
        bool deleteIncomplete;
        bool outputStays;
    };
    const Case cases[] = {
        {"echo 'all done'\n: > \"$3\"\nexit 0\n", true, false},
        {"echo 'all done'\n: > \"$3\"\nexit 0\n", false, true},
        {"echo 'no room'\n: > \"$3\"\nexit 1\n", true, false},
        {"echo 'no room'\necho partial > \"$3\"\nexit 1\n", true, false},
    };
    for (const Case& c : cases) {
        dialogs_.messages.clear();
        ReplaceTool("ciso", c.tool);
        Tick("CB_Options_SupprimerIncomplet", c.deleteIncomplete);
        RunJob(Jobs().Compression(), [&] { Jobs().Compression().Go(); });
        EXPECT_EQ(dialogs_.messages.size(), 1u) << c.tool;
        EXPECT_EQ(fs::exists(output), c.outputStays) << c.tool;
        EXPECT_TRUE(fs::exists(image.path)) << c.tool;
        fs::remove(output);
    }
}

TEST_F(SingleJobTest, AnOlderOutputTheJobDidNotWriteStaysAfterAFailureOrAStop) {
    const IsoImage image = SmallImage("game.iso");
    const std::string output = data_.Write("game.cso", "an older output");
    SetText("LE_Comp_Input", image.path);
    SetText("LE_Comp_Output", output);
    Tick("CB_Options_Collision", false);
    Tick("CB_Options_ConfirmeStopOperation", false);
    Tick("CB_Options_SupprimerIncomplet", true);
    Tick("CB_Options_SupprDefinitive", true);
    Tick("CB_Options_ConfirmeSuppr", false);
    SingleJobPage& page = Jobs().Compression();
    ReplaceTool("ciso", "echo 'ciso: error: the disk is full'\nexit 1\n");
    RunJob(page, [&] { page.Go(); });
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"ciso: error: the disk is full"});
    EXPECT_EQ(ReadFile(output), "an older output");

    dialogs_.messages.clear();
    ReplaceTool("ciso", "printf 'compress  10%% average rate  50%%\\r'\nexec sleep 30\n");
    RunJob(
        page, [&] { page.Go(); }, [&] { page.Stop(); });
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{CatalogueText(36)});
    EXPECT_EQ(ReadFile(output), "an older output");

    // A tool that says it succeeded but wrote nothing: no success, so the
    // input is not deleted.
    dialogs_.messages.clear();
    Tick("CB_Comp_Suppr", true);
    ReplaceTool("ciso", "echo 'all done'\nexit 0\n");
    RunJob(page, [&] { page.Go(); });
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"all done"});
    EXPECT_EQ(ReadFile(output), "an older output");
    EXPECT_TRUE(fs::exists(image.path));
    EXPECT_TRUE(resultNames.empty());
}

TEST_F(SingleJobTest, AStoppedJobLeavesTheGaugeWhereTheToolGotTo) {
    Tick("CB_Options_Collision", false);
    Tick("CB_Options_ConfirmeStopOperation", false);
    struct Case {
        SingleJobPage& page;
        const char* input;
        const char* output;
        std::string source;
        const char* gauge;
        const char* line;
    };
    const Case cases[] = {
        {Jobs().Compression(), "LE_Comp_Input", "LE_Comp_Output", SmallImage("game.iso").path,
         "CG_Comp", "compress  25%% average rate  50%%"},
        {Jobs().Decompression(), "LE_Dec_Input", "LE_Dec_Output", data_.Write("other.cso", "x"),
         "CG_Dec", "decompress  25%%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gauge);
        const bool compression = &c.page == &Jobs().Compression();
        ReplaceTool("ciso", std::string("printf '") + c.line + "\\r'\nexec sleep 30\n");
        SetText(c.input, c.source);
        SetText(c.output, data_.File("out.bin"));
        dialogs_.messages.clear();
        // Stopped once the tool's line has reached the gauge (the job's record
        // takes it first; the gauge follows on the UI thread).
        RunJob(
            c.page, [&] { c.page.Go(); },
            [&] {
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] {
                        return Find<TCGauge>(c.gauge)->Progress() == 25 &&
                               (!compression || !Find<QLabel>("L_Comp_Taux")->text().isEmpty());
                    },
                    10000));
                c.page.Stop();
            });
        EXPECT_EQ(dialogs_.messages, std::vector<std::string>{CatalogueText(36)});
        EXPECT_EQ(Find<TCGauge>(c.gauge)->Progress(), 25) << "a stop does not fill the gauge";
        if (compression) {
            // The ratio and size were of an output that is gone: the pie shows
            // whole again and its texts are cleared, as the remaining time is.
            EXPECT_EQ(Find<QLabel>("L_Comp_Taux")->text(), "");
            EXPECT_EQ(Find<QLabel>("L_Comp_Taille")->text(), "");
            EXPECT_EQ(Find<RatioPie>("Pie_Comp")->StartAngle(), 360);
            EXPECT_EQ(Find<RatioPie>("Pie_Comp")->EndAngle(), 359);
        }
    }
}

TEST_F(SingleJobTest, AfterTheJobTheInputGoesToTheTrashAndTheActionRuns) {
    setenv("XDG_DATA_HOME", data_.File("share").c_str(), 1);
    fs::create_directory(data_.File("share"));
    const IsoImage image = SmallImage("game.iso");
    SetText("LE_Comp_Input", image.path);
    SetText("LE_Comp_Output", data_.File("game.cso"));
    Tick("CB_Comp_Suppr", true);
    Tick("CB_Options_SupprDefinitive", false);
    Tick("CB_Options_ConfirmeSuppr", false);
    Find<QComboBox>("CB_Comp_Apres")->setCurrentIndex(5);
    Tick("CB_Options_ForcerKillHalt", false);
    RunJob(Jobs().Compression(), [&] { Jobs().Compression().Go(); });
    EXPECT_FALSE(fs::exists(image.path));
    EXPECT_TRUE(fs::exists(data_.File("share/Trash/files/game.iso")));
    EXPECT_EQ(system_.calls, (std::vector<std::string>{"wait 1500", "power off"}));
    // The input went only after its output was read back: the window says so.
    EXPECT_EQ(resultNames.rfind(CatalogueText(37) + "\n" + CatalogueText(380) + "\n" +
                                    CatalogueText(Msg::kPlaysOnPsp),
                                0),
              0u)
        << "the result window follows the action";
}

TEST_F(SingleJobTest, QuitAfterTheJobEndsTheProgramWithoutTheResultWindow) {
    const IsoImage image = SmallImage("game.iso");
    SetText("LE_Dec_Input", image.path);
    SetText("LE_Comp_Input", image.path);
    SetText("LE_Comp_Output", data_.File("game.cso"));
    Find<QComboBox>("CB_Comp_Apres")->setCurrentIndex(2);
    RunJob(Jobs().Compression(), [&] { Jobs().Compression().Go(); });
    EXPECT_EQ(system_.calls, (std::vector<std::string>{"wait 500", "quit"}));
    EXPECT_TRUE(resultNames.empty());
    EXPECT_GT(fs::file_size(data_.File("game.cso")), 0u);

    // A close that stopped the job ends the program when the job has ended.
    system_.calls.clear();
    Find<QComboBox>("CB_Comp_Apres")->setCurrentIndex(0);
    shell_->quit.pending = true;
    fs::remove(data_.File("game.cso"));
    RunJob(Jobs().Compression(), [&] { Jobs().Compression().Go(); });
    EXPECT_EQ(system_.calls, (std::vector<std::string>{"quit"}));
}

// Drops `paths` at the centre of `target`, or at the window's corner.
void DropOn(PageDrops& drops, QWidget& window, const QStringList& paths, const QWidget* target) {
    const QPoint at = target != nullptr ? target->mapToGlobal(target->rect().center())
                                        : window.mapToGlobal(QPoint(1, 1));
    drops.Drop(paths, at);
}

TEST_F(SingleJobTest, DroppedFilesGoToTheFieldUnderTheCursor) {
    Main().setEnabled(true);  // the language chooser of a first start is not in the way
    Main().show();
    QApplication::processEvents();
    const std::string first = data_.Write("first.iso", "x");
    const std::string last = data_.Write("last.iso", "x");
    Main().PC_Principal()->setCurrentIndex(0);
    DropOn(Jobs().Drops(), Main(), {QString::fromStdString(first), QString::fromStdString(last)},
           nullptr);
    EXPECT_EQ(Find<QLineEdit>("LE_Comp_Input")->text().toStdString(), last)
        << "only the last item counts";

    DropOn(Jobs().Drops(), Main(), {QString::fromStdString(first)},
           Find<QLineEdit>("LE_Comp_Output"));
    EXPECT_EQ(Find<QLineEdit>("LE_Comp_Output")->text().toStdString(), first);

    DropOn(Jobs().Drops(), Main(), {QString::fromStdString(data_.path())}, nullptr);
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{CatalogueText(63)});
    EXPECT_EQ(Find<QLineEdit>("LE_Comp_Input")->text().toStdString(), last);

    // A RAR archive dropped on the Decompression page is listed at once.
    dialogs_.messages.clear();
    const RarEntry entries[] = {{"notes.txt", "hello"}};
    const std::string archive = WriteRar4(data_.File("notes.rar"), entries);
    Main().PC_Principal()->setCurrentIndex(1);
    RunJob(Jobs().Decompression(),
           [&] { DropOn(Jobs().Drops(), Main(), {QString::fromStdString(archive)}, nullptr); });
    EXPECT_EQ(Find<QLineEdit>("LE_Dec_Input")->text().toStdString(), archive);
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{CatalogueText(201)});
}

// Qt hands a drop to the nearest widget under the cursor that accepts drops:
// a path field that did would insert the item's address as text.
TEST_F(SingleJobTest, PathFieldsLeaveDropsToTheWindowAndOptionsFieldsTakeAFolder) {
    Main().setEnabled(true);
    Main().show();
    QApplication::processEvents();
    MainFormControls& c = Main().Controls();
    for (QLineEdit* edit : {c.compression.job.input.edit, c.compression.job.output.edit,
                            c.decompression.job.input.edit, c.decompression.job.output.edit,
                            c.batch.outputFolder.edit, c.options.isoFolder.edit,
                            c.options.csoFolder.edit, c.options.pspIsoFolder.edit}) {
        const QWidget* taker = edit;
        while (taker != nullptr && !taker->acceptDrops()) {
            taker = taker->parentWidget();
        }
        EXPECT_EQ(taker, &Main()) << edit->objectName().toStdString();
    }

    fs::create_directory(data_.File("isos"));
    const std::string game = data_.Write("isos/game.iso", "x");
    Main().PC_Principal()->setCurrentIndex(static_cast<int>(MainPage::kOptions));
    QApplication::processEvents();
    // A file gives the folder it lies in, a folder itself; each with a "/".
    DropOn(Jobs().Drops(), Main(), {QString::fromStdString(game)}, c.options.isoFolder.edit);
    EXPECT_EQ(c.options.isoFolder.edit->text().toStdString(), data_.File("isos") + "/");
    DropOn(Jobs().Drops(), Main(), {QString::fromStdString(data_.File("isos"))},
           c.options.pspIsoFolder.edit);
    EXPECT_EQ(c.options.pspIsoFolder.edit->text().toStdString(), data_.File("isos") + "/");
    // Elsewhere on the page the drop is ignored.
    const QString cso = c.options.csoFolder.edit->text();
    EXPECT_FALSE(
        Jobs().Drops().Drop({QString::fromStdString(game)}, Main().mapToGlobal(QPoint(1, 1))));
    EXPECT_EQ(c.options.csoFolder.edit->text(), cso);
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(SingleJobTest, ARarArchiveIsListedAndItsFirstImageExtracted) {
    const IsoImage first = SmallImage("first.iso");
    const std::string firstData = ReadFile(first.path);
    const std::string archive = data_.File("games.rar");
    const RarEntry entries[] = {
        {"readme.txt", "hello"}, {"discs/first.iso", firstData}, {"second.iso", "other"}};
    WriteRar4(archive, entries);
    dialogs_.answer = kResultYes;
    SetText("LE_Dec_Input", archive);
    RunJob(Jobs().Decompression(), [&] { Jobs().Decompression().ListArchive(archive); });
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_EQ(dialogs_.messages[0], CatalogueText(202));
    EXPECT_EQ(
        dialogs_.messages[1],
        CatalogueText(203) + ShownPath(std::string_view("discs/first.iso")) + CatalogueText(204));
    const std::string proposed = Find<QLineEdit>("LE_Dec_Output")->text().toStdString();
    EXPECT_EQ(proposed, data_.File("first.iso"));
    // The listing's placeholder output is never shown as a file name.
    EXPECT_EQ(Find<QLabel>("L_Dec_Output")->text().toStdString(), "");

    dialogs_.messages.clear();
    fs::remove(data_.File("first.iso"));
    RunJob(Jobs().Decompression(), [&] { Jobs().Decompression().Go(); });
    EXPECT_TRUE(dialogs_.messages.empty()) << dialogs_.messages.front();
    EXPECT_TRUE(ReadFile(proposed) == firstData) << "the extracted image is the one archived";
    EXPECT_EQ(resultNames, CatalogueText(38));
}

// "Delete" after an extraction loses nothing else the archive held: it goes
// only when the image, read back and found as archived, was all it held.
TEST_F(SingleJobTest, TheArchiveGoesOnlyWhenTheImageWasAllItHeld) {
    const IsoImage image = SmallImage("game.iso");
    const std::string imageData = ReadFile(image.path);
    fs::remove(image.path);
    const struct {
        const char* name;
        std::vector<RarEntry> entries;
        bool deleted;
    } cases[] = {
        {"the image alone", {{"game.iso", imageData}}, true},
        {"a second disc and a readme",
         {{"game.iso", imageData}, {"disc2.iso", "other"}, {"readme.txt", "hello"}},
         false},
    };
    Tick("CB_Dec_Suppr", true);
    Tick("CB_Options_ConfirmeSuppr", false);
    Tick("CB_Options_SupprDefinitive", true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string archive = WriteRar4(data_.File("games.rar"), c.entries);
        fs::remove(image.path);
        SetText("LE_Dec_Input", archive);
        SetText("LE_Dec_Output", image.path);
        resultValues.clear();
        RunJob(Jobs().Decompression(), [&] { Jobs().Decompression().Go(); });
        EXPECT_TRUE(dialogs_.messages.empty()) << dialogs_.messages.front();
        EXPECT_TRUE(ReadFile(image.path) == imageData) << "the extracted image is the one archived";
        EXPECT_EQ(fs::exists(archive), !c.deleted);
        EXPECT_EQ(resultNames,
                  CatalogueText(38) + "\n" + CatalogueText(380) + (c.deleted ? "" : "\n"));
        EXPECT_EQ(resultValues.find(CatalogueText(338)) != std::string::npos, !c.deleted)
            << resultValues;
    }
}

TEST_F(SingleJobTest, AFailedListingNeitherAsksAboutNorDeletesItsPlaceholder) {
    const std::string archive = data_.Write("broken.rar", "this is no archive");
    const std::string someone = data_.Write("fakename", "a file of the user's");
    Tick("CB_Options_Collision", true);
    Tick("CB_Options_SupprimerIncomplet", true);
    Tick("CB_Options_SupprDefinitive", true);
    Tick("CB_Options_ConfirmeSuppr", false);
    const auto cwd = fs::current_path();
    fs::current_path(data_.path());
    RunJob(Jobs().Decompression(), [&] { Jobs().Decompression().ListArchive(archive); });
    fs::current_path(cwd);
    ASSERT_EQ(dialogs_.messages.size(), 1u) << "only the failure is reported";
    EXPECT_NE(dialogs_.messages[0], CatalogueText(43));
    EXPECT_EQ(ReadFile(someone), "a file of the user's");
}

}  // namespace
}  // namespace ostrel::test
