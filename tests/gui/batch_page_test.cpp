// The Batch page running real batches through the relay and our tools, in
// the program's own windows: the order of tasks on two slots, Stop, deleting
// inputs, failed and refused tasks, the list and its search, drops, and every
// format decompressed back byte for byte.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/batch/files.h"
#include "app/batch/page.h"
#include "app/job_pages/drops.h"
#include "app/job_pages/page.h"
#include "app/job_pages/pair.h"
#include "batch/batch_list.h"
#include "batch/widgets/detached_list_window.h"
#include "batch/widgets/results_grid.h"
#include "batch/widgets/wait_window.h"
#include "devices/widgets/cpu_meter_window.h"
#include "engine/completion_actions.h"
#include "engine/widgets/result_window.h"
#include "i18n/messages.h"
#include "i18n/widgets/apply_texts.h"
#include "scripted_file_dialogs.h"
#include "shell_fixture.h"
#include "support/iso_image.h"
#include "support/recording_system_actions.h"
#include "ui/shown_path.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/skin_window.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

class BatchPageTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallRealTools();
        // A language is chosen already: the main window is in use.
        WriteSettings("0 0 0  tovesk3  \n");
        Start();
        ASSERT_FALSE(shell_->terminating);
        Controls().pages->setCurrentIndex(static_cast<int>(MainPage::kBatch));
        fs::create_directories(data_.File("out"));
        Page().outputFolder.edit->setText(QString::fromStdString(data_.File("out")));
        Tick(Controls().options.confirmStop, false);
        Tick(Controls().options.deleteForGood, true);
        // Batches run again on the outputs of the run before.
        Tick(Controls().options.askBeforeOverwrite, false);
        dialogs_.messages.clear();
        previousFiles_ = SetFileDialogs(&files_);
    }

    void TearDown() override {
        SetFileDialogs(previousFiles_);
        ShellTest::TearDown();
    }

    MainFormControls& Controls() const { return Main().Controls(); }
    BatchPageControls& Page() const { return Controls().batch; }
    BatchPage& Batch() const { return *shell_->batch; }
    BatchList& List() const { return Batch().Files().List(); }
    JobPages& Jobs() const { return *shell_->jobs; }
    static void Tick(QCheckBox* box, bool ticked) { box->setChecked(ticked); }

    // A stand-in for a tool: a shell script with the given body.
    void ReplaceTool(const char* tool, const std::string& body) const {
        const std::string path = folder_.File(std::string("third party/") + tool);
        fs::remove(path);
        std::ofstream(path) << "#!/bin/sh\n" << body;
        fs::permissions(path, fs::perms::owner_all);
    }

    // A tool that says once that it is at `percent`, then waits until it is
    // ended (the shell becomes the sleep, so the pid it wrote stays the tool's).
    void ToolStuckAt(int percent, const std::string& before = {}) const {
        ReplaceTool("ciso", before + "printf 'compress %3d%% average rate  50%%\\r' " +
                                std::to_string(percent) + "\nexec sleep 60\n");
    }

    std::string Image(const std::string& name, uint32_t seed = 1) const {
        const std::string path = data_.File(name);
        fs::create_directories(fs::path(path).parent_path());
        const IsoEntry entries[] = {
            IsoEntry::Filled("PSP_GAME/SYSDIR/EBOOT.BIN", 200000, IsoFill::kText, seed),
            IsoEntry::Filled("PSP_GAME/USRDIR/MOVIE/OP.PMF", 100000, IsoFill::kRandom, seed),
            IsoEntry::Filled("PSP_GAME/USRDIR/DATA.BIN", 100000, IsoFill::kZeros),
        };
        return WriteIsoImage(path, entries).path;
    }

    // A small file, its folders made as needed.
    std::string Put(const std::string& name) const {
        fs::create_directories(fs::path(data_.File(name)).parent_path());
        return data_.Write(name, "x");
    }

    std::string Cell(int row, int column) const {
        const QTableWidgetItem* item = Page().results->item(row, column);
        return item != nullptr ? item->text().toStdString() : std::string();
    }

    // Presses Go and runs the event loop until the batch has ended (or Go
    // started nothing); the result window is read and closed. `watch` runs
    // every 10 ms meanwhile.
    void RunBatch(const std::function<void()>& watch = {}) {
        summaryNames.clear();
        summaryValues.clear();
        QEventLoop loop;
        bool ended = false;
        const auto connection = QObject::connect(&Batch(), &BatchPage::batchEnded, [&] {
            ended = true;
            loop.quit();
        });
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            TF_Results& results = *shell_->F_Results;
            if (results.isVisible()) {
                summaryNames = results.Label1()->text().toStdString();
                summaryValues = results.Label2()->text().toStdString();
                results.Button1()->click();
            }
            if (watch) {
                watch();
            }
        });
        poll.start(10);
        QTimer::singleShot(0, [&] {
            Batch().Go();
            if (afterGo) {
                afterGo();
            }
            if (!Batch().Run().Running()) {
                ended = true;
                loop.quit();
            }
        });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(connection);
        ASSERT_TRUE(ended) << "the batch did not end";
    }

    // Runs the event loop until the file search's wait window has closed, or
    // until it shows, once the search is over, lines for the user to read.
    void WaitForSearch() {
        const TF_Wait& wait = *shell_->F_Wait;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return !Batch().Files().Searching() ||
                       (wait.Panel1()->isVisible() && wait.ListBox1()->count() > 0);
            },
            20000))
            << "the search's window did not close";
    }

    std::string SummaryLine(int line) const { return LineField(summaryValues, line); }

    // Runs once Go has returned, before any task's end can be handled.
    std::function<void()> afterGo;

    TempDir data_;
    ScriptedFileDialogs files_;
    FileDialogs* previousFiles_ = nullptr;
    RecordingSystemActions system_;
    std::string summaryNames;
    std::string summaryValues;
};

TEST_F(BatchPageTest, ThreeTasksOnTwoSlotsKeepListOrderAndTheFirstToEndStartsTheThird) {
    // Task 0 runs until the test has seen task 2 start (or ten seconds at
    // most), so task 1's end must have started task 2 while task 0 still ran.
    const std::string seen = data_.File("third seen");
    ReplaceTool("ciso", "case \"$2\" in *slow*) i=0; while [ ! -e '" + seen +
                            "' ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done ;; esac\n"
                            "printf 'compress 100%% average rate  50%%\\r'\ncp \"$2\" \"$3\"\n");
    const std::string slow = Image("in/a slow.iso");
    const std::string quick = Image("in/b quick.iso");
    const std::string third = Image("in/c third.iso");
    List().Append({slow, quick, third});
    Page().tasks->setCurrentIndex(1);
    bool thirdStartedWhileSlowRan = false;
    bool sawTwoRows = false;
    // Go starts both slots' tasks before it returns; the quick one may end
    // before any later look.
    afterGo = [&] { sawTwoRows = Page().results->rowCount() == 3; };
    RunBatch([&] {
        const BatchRun::RowTask first = Batch().Run().TaskOfRow(1);
        if (!thirdStartedWhileSlowRan && Cell(3, 0).find(third) != std::string::npos &&
            first.present) {
            thirdStartedWhileSlowRan = true;
            std::ofstream(seen) << "x";
        }
    });
    EXPECT_TRUE(sawTwoRows) << "two tasks start at Go";
    EXPECT_TRUE(thirdStartedWhileSlowRan);
    EXPECT_EQ(Page().results->rowCount(), 4);
    EXPECT_EQ(Cell(1, 0), " " + slow + " ");
    EXPECT_EQ(Cell(2, 0), " " + quick + " ");
    EXPECT_EQ(Cell(3, 0), " " + third + " ");
    EXPECT_EQ(SummaryLine(0), " : 3 / 3");
    EXPECT_EQ(summaryNames, CatalogueText(Msg::kSummaryNames));
    for (const char* out : {"out/a slow.cso", "out/b quick.cso", "out/c third.cso"}) {
        EXPECT_TRUE(fs::exists(data_.File(out))) << out;
    }
    // At rest again.
    EXPECT_TRUE(Page().go->isEnabledTo(&Main()));
    EXPECT_FALSE(Page().stop->isEnabledTo(&Main()));
    EXPECT_FALSE(Controls().gridTimer->isActive());
}

TEST_F(BatchPageTest, StopWithOneRunningAndThreeWaitingCountsNothing) {
    ToolStuckAt(37, "echo partial > \"$3\"\n");
    Tick(Controls().options.confirmDelete, false);
    std::vector<std::string> inputs;
    for (int i = 0; i < 4; ++i) {
        inputs.push_back(Image("in/game" + std::to_string(i) + ".iso"));
    }
    List().Append(inputs);
    Page().tasks->setCurrentIndex(0);
    bool stopped = false;
    RunBatch([&] {
        const BatchRun::RowTask first = Batch().Run().TaskOfRow(1);
        if (!stopped && first.present && first.live.percent == 37) {
            stopped = true;
            Batch().Stop();
        }
    });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(SummaryLine(0), " : 0 / 4");
    EXPECT_EQ(SummaryLine(3), " : 0 %");
    EXPECT_EQ(Cell(1, 1), "Stopped at 37%");
    EXPECT_EQ(Cell(1, 3), CatalogueText(Msg::kStoppedCell));
    EXPECT_EQ(Page().results->rowCount(), 2) << "the waiting tasks leave no rows";
    // The total shows how far the batch got: a quarter of it at 37 %.
    EXPECT_EQ(Page().total->Progress(), 9);
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{CatalogueText(Msg::kTaskCancelled)});
    for (const std::string& input : inputs) {
        EXPECT_TRUE(fs::exists(input)) << input;
    }
    // The stopped task's incomplete output goes (the option is on by default).
    EXPECT_FALSE(fs::exists(data_.File("out/game0.cso")));
}

TEST_F(BatchPageTest, NoToAllKeepsEveryLaterInputWithoutAskingAgain) {
    std::vector<std::string> inputs;
    for (int i = 0; i < 3; ++i) {
        inputs.push_back(Image("in/keep" + std::to_string(i) + ".iso", static_cast<uint32_t>(i)));
    }
    List().Append(inputs);
    Tick(Page().deleteInputs, true);
    Tick(Controls().options.confirmDelete, true);
    dialogs_.answer = kResultNoToAll;
    RunBatch();
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{ShownPath(inputs[0]) + "\n" +
                                                          CatalogueText(Msg::kDeleteInput)});
    for (const std::string& input : inputs) {
        EXPECT_TRUE(fs::exists(input)) << input;
    }
    EXPECT_EQ(SummaryLine(0), " : 3 / 3");

    // Without the confirmation every input of a finished task goes, unasked.
    dialogs_.messages.clear();
    Tick(Controls().options.confirmDelete, false);
    RunBatch();
    EXPECT_TRUE(dialogs_.messages.empty());
    for (const std::string& input : inputs) {
        EXPECT_FALSE(fs::exists(input)) << input;
    }
}

TEST_F(BatchPageTest, AFailedTaskKeepsItsInputAndSaysSo) {
    ReplaceTool("ciso", "echo 'working'\necho 'ciso: error: the disk is full'\nexit 3\n");
    const std::string input = Image("in/game.iso");
    // An older output of that name is not the task's to delete.
    const std::string older = data_.Write("out/game.cso", "an older output");
    List().Append({input});
    Tick(Page().deleteInputs, true);
    Tick(Controls().options.confirmDelete, false);
    Tick(Controls().options.deleteIncomplete, true);
    RunBatch();
    EXPECT_TRUE(fs::exists(input));
    EXPECT_EQ(ReadFile(older), "an older output");
    EXPECT_EQ(Cell(1, 1), "Failed, code 3");
    EXPECT_EQ(Cell(1, 3), " ciso: error: the disk is full ") << "the tool's reason is the row's";
    EXPECT_EQ(Page().results->item(1, 0)->toolTip().toStdString(), "ciso: error: the disk is full");
    EXPECT_EQ(SummaryLine(0), " : 0 / 1");

    // Exit 0 without an output of its own is no success either: the input
    // stays, and so does the older file.
    ReplaceTool("ciso", "echo 'all done'\nexit 0\n");
    RunBatch();
    EXPECT_TRUE(fs::exists(input));
    EXPECT_EQ(Cell(1, 1), "No output");
    EXPECT_EQ(SummaryLine(0), " : 0 / 1");
    EXPECT_EQ(ReadFile(older), "an older output");
}

TEST_F(BatchPageTest, AnInputGoesOnlyOnceItsOutputHasBeenReadBack) {
    // A compressor that writes a valid CSO, of another image: a failed task.
    const std::string other = Image("other/other.iso", 2);
    ReplaceTool("ciso", "exec '" + std::string(OSTREL_TEST_TOOL_DIR) + "/ciso' \"$1\" '" + other +
                            "' \"$3\"\n");
    const std::string input = Image("in/game.iso");
    List().Append({input});
    Tick(Page().deleteInputs, true);
    Tick(Controls().options.confirmDelete, false);
    RunBatch();
    EXPECT_TRUE(fs::exists(input)) << "a mismatch never deletes the input";
    EXPECT_EQ(Cell(1, 3), CatalogueText(Msg::kNotVerifiedCell));
    EXPECT_NE(Cell(1, 1).find("\u2260"), std::string::npos) << Cell(1, 1);
    EXPECT_EQ(SummaryLine(0), " : 0 / 1");

    // The real compressor: the output reads back as the input, which goes.
    fs::remove(folder_.File("third party/ciso"));
    fs::create_symlink(fs::path(OSTREL_TEST_TOOL_DIR) / "ciso", folder_.File("third party/ciso"));
    fs::remove(data_.File("out/game.cso"));
    RunBatch();
    EXPECT_FALSE(fs::exists(input));
    EXPECT_EQ(SummaryLine(0), " : 1 / 1");
}

TEST_F(BatchPageTest, ALossySkeldaTaskIsCheckedForWhatItPromisesAndItsInputGoes) {
    Controls().options.skelda->setChecked(true);
    Controls().options.skeldaVideo.notWritten->setChecked(true);
    Tick(Controls().options.confirmDelete, false);
    const std::string input = Image("in/game.iso");
    List().Append({input});
    Tick(Page().deleteInputs, true);
    Page().after->setCurrentIndex(kAfterScreenSaver);
    RunBatch();
    EXPECT_FALSE(fs::exists(input));
    EXPECT_NE(Cell(1, 3), CatalogueText(Msg::kNotVerifiedCell)) << Cell(1, 1);
    EXPECT_EQ(SummaryLine(0), " : 1 / 1");
    EXPECT_NE(std::find(system_.calls.begin(), system_.calls.end(), "screensaver on"),
              system_.calls.end());
}

TEST_F(BatchPageTest, ClashingOutputsAndUnusablePathsAreRefusedWithTheirReason) {
    const std::string a = Image("a/x.iso");
    const std::string b = Image("b/x.iso", 2);
    const std::string marked = Image("c/bad?\".iso", 3);
    List().Append({a, b, marked});
    RunBatch();
    EXPECT_EQ(Page().results->rowCount(), 4);
    EXPECT_EQ(Cell(2, 1), " Refused ");
    EXPECT_EQ(Cell(2, 3), " Same output as x.iso ");
    EXPECT_EQ(Cell(3, 1), " Refused ");
    EXPECT_EQ(Cell(3, 3), " Path holds ?\" ");
    EXPECT_EQ(SummaryLine(0), " : 1 / 3");
    EXPECT_TRUE(fs::exists(data_.File("out/x.cso")));
    EXPECT_TRUE(dialogs_.messages.empty());
}

// The CPU meter's two slots are shared by the batch and the single-file
// pages: a job takes the first only when it is free, and its end empties only
// the slot that holds it, whichever started first.
TEST_F(BatchPageTest, TheMeterKeepsEachJobInItsOwnSlot) {
    ToolStuckAt(10);
    const TF_VUMeter& meter = *shell_->F_VUMeter;
    SingleJobPage& single = Jobs().Compression();
    const JobPageControls& singlePage = Controls().compression.job;
    singlePage.input.edit->setText(QString::fromStdString(Image("single/single.iso", 3)));
    singlePage.output.edit->setText(QString::fromStdString(data_.File("single/single.cso")));
    List().Append({Image("in/game.iso")});
    Page().tasks->setCurrentIndex(0);
    const auto singleRuns = [&] { return single.Job() != nullptr && single.Job()->toolPid > 0; };
    const auto stopSingle = [&] {
        single.Stop();
        return QTest::qWaitFor([&] { return single.Job() == nullptr; }, 20000);
    };

    // The single job first: the batch task goes to the second slot.
    single.Go();
    ASSERT_TRUE(QTest::qWaitFor(singleRuns, 20000));
    ASSERT_EQ(meter.SlotJob(MeterSlot::kA), single.Job());
    const tache* inB = nullptr;
    RunBatch([&] {
        if (inB == nullptr && Batch().Run().TaskOfRow(1).live.percent == 10) {
            inB = meter.SlotJob(MeterSlot::kB);
            EXPECT_EQ(meter.SlotJob(MeterSlot::kA), single.Job());
            Batch().Stop();
        }
    });
    EXPECT_NE(inB, nullptr);
    EXPECT_NE(inB, single.Job());
    EXPECT_EQ(meter.SlotJob(MeterSlot::kA), single.Job()) << "the batch's end leaves it alone";
    EXPECT_EQ(meter.SlotJob(MeterSlot::kB), nullptr);
    ASSERT_TRUE(stopSingle());
    EXPECT_EQ(meter.SlotJob(MeterSlot::kA), nullptr);

    // The batch task first: the single job goes to the second slot, and its
    // end leaves the task in the first.
    fs::remove(data_.File("single/single.cso"));
    int step = 0;
    const tache* task = nullptr;
    RunBatch([&] {
        if (step == 0 && Batch().Run().TaskOfRow(1).live.percent == 10) {
            task = meter.SlotJob(MeterSlot::kA);
            single.Go();
            step = 1;
        } else if (step == 1 && singleRuns()) {
            EXPECT_EQ(meter.SlotJob(MeterSlot::kB), single.Job());
            EXPECT_EQ(meter.SlotJob(MeterSlot::kA), task);
            single.Stop();
            step = 2;
        } else if (step == 2 && single.Job() == nullptr) {
            EXPECT_EQ(meter.SlotJob(MeterSlot::kA), task);
            EXPECT_EQ(meter.SlotJob(MeterSlot::kB), nullptr);
            Batch().Stop();
            step = 3;
        }
    });
    EXPECT_EQ(step, 3);
    EXPECT_NE(task, nullptr);
    EXPECT_EQ(meter.SlotJob(MeterSlot::kA), nullptr);
}

TEST_F(BatchPageTest, GoChecksTheListAndTheOutputFolderFirst) {
    RunBatch();
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{CatalogueText(Msg::kNoFileSelected)});

    dialogs_.messages.clear();
    List().Append({Image("in/game.iso")});
    Page().outputFolder.edit->setText(QString::fromStdString(data_.File("missing")));
    RunBatch();
    EXPECT_EQ(dialogs_.messages,
              std::vector<std::string>{CatalogueText(Msg::kOutputFolderMissing)});

    // Nothing checked: nothing runs, and Go says why (before the output folder).
    dialogs_.messages.clear();
    Page().outputFolder.edit->clear();
    List().SetAllChecked(false);
    RunBatch();
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{CatalogueText(Msg::kNoFileSelected)});
    EXPECT_TRUE(Page().go->isEnabledTo(&Main()));

    // An input gone since it was listed is refused in its row, and no box
    // holds up the batch; the output folder gains its slash.
    dialogs_.messages.clear();
    Page().outputFolder.edit->setText(QString::fromStdString(data_.File("out")));
    List().SetAllChecked(true);
    List().Append({data_.File("in/gone.iso")});
    RunBatch();
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_EQ(Cell(2, 1), " Refused ");
    EXPECT_EQ(Cell(2, 3), " Input missing ");
    EXPECT_EQ(Page().outputFolder.edit->text().toStdString(), data_.File("out") + "/");
    EXPECT_EQ(SummaryLine(0), " : 1 / 2");
}

TEST_F(BatchPageTest, AnEmptyInputIsRefusedInItsRowAndTheGaugeWeighsOnlyTasksThatRun) {
    const std::string game = Image("in/game.iso");
    const std::string empty = data_.Write("in/empty.iso", "");
    const std::string other = Image("in/other.iso", 2);
    List().Append({empty, game});
    Page().tasks->setCurrentIndex(0);
    // While the one task that runs is halfway, the batch is halfway: the
    // refused task is no part of the work, neither done nor to do.
    ToolStuckAt(50);
    int halfway = -1;
    RunBatch([&] {
        const BatchRun::RowTask running = Batch().Run().TaskOfRow(2);
        if (halfway < 0 && running.present && running.live.percent == 50) {
            Batch().Run().Tick();
            halfway = Page().total->Progress();
            Batch().Stop();
        }
    });
    EXPECT_EQ(halfway, 50);

    // With the real tool: no box before the start, the row says why, and
    // the summary counts the refused task among the tasks.
    fs::remove(folder_.File("third party/ciso"));
    fs::create_symlink(fs::path(OSTREL_TEST_TOOL_DIR) / "ciso", folder_.File("third party/ciso"));
    List().Append({other});
    dialogs_.messages.clear();
    RunBatch();
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_EQ(Cell(1, 0), " " + empty + " ");
    EXPECT_EQ(Cell(1, 1), " Refused ");
    EXPECT_EQ(Cell(1, 3), " Input empty ");
    EXPECT_EQ(SummaryLine(0), " : 2 / 3");
    EXPECT_EQ(Page().total->Progress(), 100);
    EXPECT_TRUE(fs::exists(data_.File("out/game.cso")));
    EXPECT_TRUE(fs::exists(data_.File("out/other.cso")));
}

TEST_F(BatchPageTest, EveryFormatComesBackByteForByte) {
    const std::string image = Image("in/game.iso");
    const std::string original = ReadFile(image);
    List().Append({image});
    fs::create_directories(data_.File("packed"));
    const std::pair<int, const char*> formats[] = {{0, "cso"}, {1, "dax"}, {2, "jso"}};
    std::vector<std::string> packed;
    for (const auto& [position, extension] : formats) {
        Page().format->setCurrentIndex(position);
        RunBatch();
        ASSERT_EQ(SummaryLine(0), " : 1 / 1") << extension;
        // Different names, so that the three come back side by side.
        const std::string to =
            data_.File(std::string("packed/game_") + extension + "." + extension);
        fs::rename(data_.File(std::string("out/game.") + extension), to);
        packed.push_back(to);
    }
    List().Clear();
    List().Append(packed);
    Page().tasks->setCurrentIndex(1);
    RunBatch();
    EXPECT_EQ(SummaryLine(0), " : 3 / 3");
    for (const char* name : {"game_cso", "game_dax", "game_jso"}) {
        EXPECT_TRUE(ReadFile(data_.File(std::string("out/") + name + ".iso")) == original)
            << name << " comes back byte for byte";
    }
}

TEST_F(BatchPageTest, SortingClearsTheMarksAndCheckAllRestoresThem) {
    const std::string big = data_.Write("big.iso", std::string(5000, 'b'));
    const std::string small = data_.Write("Small.iso", std::string(10, 's'));
    const std::string mid = data_.Write("a mid.iso", std::string(700, 'm'));
    List().Append({big, small, data_.File("gone.iso"), mid});
    List().SetChecked(0, false);
    Page().sortBySize->trigger();
    EXPECT_EQ(List().Paths(), (std::vector<std::string>{big, mid, small, data_.File("gone.iso")}));
    EXPECT_TRUE(List().CheckedPaths().empty());
    Page().sortByName->trigger();
    EXPECT_EQ(List().Paths(), (std::vector<std::string>{mid, big, data_.File("gone.iso"), small}));
    Page().checkAll->trigger();
    EXPECT_EQ(List().CheckedPaths().size(), 4u);
    Page().checkNone->trigger();
    EXPECT_TRUE(List().CheckedPaths().empty());
    Page().saveList->trigger();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    const std::string saved = dialogs_.messages[0].substr(CatalogueText(Msg::kListSaved).size());
    EXPECT_EQ(ReadFile(saved.substr(0, saved.size() - 1)),
              mid + "\n" + big + "\n" + data_.File("gone.iso") + "\n" + small + "\n");
    Page().deleteAll->trigger();
    EXPECT_EQ(List().Count(), 0);
}

TEST_F(BatchPageTest, AFolderSearchFillsTheListWhileTheWindowWaits) {
    const std::string top = Put("tree/top.iso");
    const std::string deep = Put("tree/sub/deep.iso");
    Put("tree/sub/other.txt");
    files_.answer = QString::fromStdString(data_.File("tree"));
    Page().addFolder->click();
    EXPECT_FALSE(Main().isEnabled()) << "the main window waits for the search";
    WaitForSearch();
    EXPECT_TRUE(Main().isEnabled());
    EXPECT_FALSE(shell_->F_Wait->isVisible()) << "an error-free search closes its window";
    std::vector<std::string> found = List().Paths();
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{deep, top}));
    EXPECT_EQ(List().CheckedPaths().size(), 2u);

    // Subfolders off: only the folder's own files.
    List().Clear();
    Page().subfolders->setChecked(false);
    Page().addFolder->click();
    WaitForSearch();
    EXPECT_EQ(List().Paths(), std::vector<std::string>{top});

    // A name the tools cannot take: the window stays with its line until OK.
    List().Clear();
    Put("tree/bad\xff.iso");
    Page().addFolder->click();
    WaitForSearch();
    EXPECT_TRUE(shell_->F_Wait->isVisible());
    EXPECT_FALSE(Main().isEnabled());
    ASSERT_EQ(shell_->F_Wait->ListBox1()->count(), 1);
    EXPECT_EQ(shell_->F_Wait->ListBox1()->item(0)->text().toStdString().rfind("Unicode : ", 0), 0u);
    shell_->F_Wait->Button1()->click();
    EXPECT_FALSE(shell_->F_Wait->isVisible());
    EXPECT_TRUE(Main().isEnabled());
    EXPECT_EQ(List().Paths(), std::vector<std::string>{top});
}

TEST_F(BatchPageTest, DroppedItemsAreSearchedOrGiveTheOutputFolder) {
    const std::string one = Put("one/first.iso");
    const std::string two = Put("two/sub/second.iso");
    const std::string loose = Put("loose.iso");
    QLineEdit* folder = Page().outputFolder.edit;
    const QPoint onList = Page().files->mapToGlobal(QPoint(5, 5));
    Jobs().Drops().Drop({QString::fromStdString(data_.File("two")),
                         QString::fromStdString(data_.File("one")), QString::fromStdString(loose)},
                        onList);
    WaitForSearch();
    EXPECT_EQ(List().Paths(), (std::vector<std::string>{two, one, loose}));

    const QPoint onFolder = folder->mapToGlobal(QPoint(3, 3));
    Jobs().Drops().Drop({QString::fromStdString(loose)}, onFolder);
    EXPECT_EQ(folder->text().toStdString(), data_.path() + "/");
    Jobs().Drops().Drop({QString::fromStdString(data_.File("one"))}, onFolder);
    EXPECT_EQ(folder->text().toStdString(), data_.File("one") + "/");
    EXPECT_EQ(List().Count(), 3) << "a drop on the folder searches nothing";
}

TEST_F(BatchPageTest, TheListDetachesAndComesBackWithItsMarks) {
    List().Append({"/isos/a.iso", "/isos/b.iso"});
    List().SetChecked(1, false);
    Main().show();
    QApplication::processEvents();
    const QRect folder = Page().outputFolder.edit->geometry();
    const QRect place = Page().scroll->geometry();
    Batch().Files().Detach();
    QApplication::processEvents();
    EXPECT_TRUE(shell_->F_Fichiers->isVisible());
    EXPECT_EQ(Page().scroll->window(), shell_->F_Fichiers.get());
    // The page shows an empty place: the controls beside it stay as they were.
    EXPECT_EQ(Page().outputFolder.edit->geometry(), folder);
    shell_->F_Fichiers->close();
    QApplication::processEvents();
    EXPECT_EQ(Page().scroll->window(), &Main());
    EXPECT_EQ(Page().scroll->geometry(), place);
    EXPECT_EQ(Page().outputFolder.edit->geometry(), folder);
    EXPECT_EQ(List().CheckedPaths(), std::vector<std::string>{"/isos/a.iso"});
    EXPECT_EQ(List().Count(), 2);

    // Escape closes the window as its close box does: the list comes back.
    Batch().Files().Detach();
    QApplication::processEvents();
    ASSERT_EQ(Page().scroll->window(), shell_->F_Fichiers.get());
    Page().files->setFocus();
    QTest::keyClick(Page().files, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(shell_->F_Fichiers->isVisible());
    EXPECT_EQ(Page().scroll->window(), &Main());
    EXPECT_EQ(Page().scroll->geometry(), place);
}

TEST_F(BatchPageTest, HeadersFitInEveryLanguageAndThePageKeepsTheWindowSize) {
    Controls().pages->setCurrentIndex(0);
    Main().show();
    QApplication::processEvents();
    const QSize before = Main().size();
    Controls().pages->setCurrentIndex(static_cast<int>(MainPage::kBatch));
    QApplication::processEvents();
    EXPECT_EQ(Main().size(), before);
    QTableWidget* grid = Page().results;
    const auto* painter = qobject_cast<const ResultsGridPainter*>(grid->itemDelegate());
    ASSERT_NE(painter, nullptr);
    for (int language = 0; language < kCatalogueLanguages; ++language) {
        CurrentLanguage = language;
        ApplyTexts();
        QApplication::processEvents();
        int total = 0;
        for (int column = 0; column < 7; ++column) {
            const QString header = grid->item(0, column)->text();
            const int needed = painter->TextWidth(header);
            EXPECT_GE(grid->columnWidth(column), needed)
                << "language " << language << " column " << column;
            total += grid->columnWidth(column);
        }
        // The columns fill the grid's width.
        EXPECT_GE(total, grid->viewport()->width() - 1) << "language " << language;
    }
    CurrentLanguage = 0;
}

TEST_F(BatchPageTest, PauseHoldsEveryRunningTaskAndThePressAfterResumesThem) {
    ToolStuckAt(20);
    List().Append({Image("in/one.iso"), Image("in/two.iso", 2)});
    Page().tasks->setCurrentIndex(1);
    enum { kStarting, kPaused, kResumed, kStopped } step = kStarting;
    const auto state = [this](int row) { return Batch().Run().TaskOfRow(row).live.state; };
    RunBatch([&] {
        const bool bothReported = Batch().Run().TaskOfRow(1).live.percent == 20 &&
                                  Batch().Run().TaskOfRow(2).live.percent == 20;
        if (step == kStarting && bothReported) {
            Batch().Pause();
            EXPECT_EQ(state(1), kStatePaused);
            EXPECT_EQ(state(2), kStatePaused);
            EXPECT_EQ(Page().pause->Caption().toStdString(), CatalogueText(Msg::kPlay));
            step = kPaused;
        } else if (step == kPaused) {
            Batch().Pause();
            EXPECT_EQ(state(1), kStateRunning);
            EXPECT_EQ(state(2), kStateRunning);
            EXPECT_EQ(Page().pause->Caption().toStdString(), CatalogueText(Msg::kPause));
            step = kResumed;
        } else if (step == kResumed) {
            Batch().Pause();  // paused, and stopped so: a held task stops too
            Batch().Stop();
            step = kStopped;
        }
    });
    EXPECT_EQ(step, kStopped);
    // At the batch's end Pause is back at rest: "Pause", greyed, disabled.
    const auto shows = [this](const char* holder) {
        return Page().pause->Image()->pixmap().toImage() ==
               shell_->F_Skin->Picture(holder).toImage();
    };
    EXPECT_TRUE(shows("PNGPauseG"));
    EXPECT_FALSE(shows("PNGPlayG"));
    EXPECT_EQ(Page().pause->Caption().toStdString(), CatalogueText(Msg::kPause));
    EXPECT_FALSE(Page().pause->isEnabledTo(&Main()));
    EXPECT_EQ(SummaryLine(0), " : 0 / 2");
    EXPECT_EQ(Cell(1, 3), CatalogueText(Msg::kStoppedCell));
    EXPECT_EQ(Cell(2, 3), CatalogueText(Msg::kStoppedCell));
}

TEST_F(BatchPageTest, AWaitingTaskStartsAtThePriorityChosenMeanwhile) {
    // Each tool writes down its relay's arguments: the priority class first.
    const std::string log = data_.File("relays.txt");
    const std::string flag = data_.File("go-on");
    ReplaceTool("ciso", "tr '\\0' ' ' < /proc/$PPID/cmdline >> '" + log + "'\necho >> '" + log +
                            "'\nwhile [ ! -f '" + flag +
                            "' ]; do sleep 0.02; done\ncp \"$2\" \"$3\"\n");
    List().Append({Image("in/first.iso"), Image("in/second.iso", 2)});
    Page().tasks->setCurrentIndex(0);
    bool changed = false;
    RunBatch([&] {
        if (!changed && Batch().Run().TaskOfRow(1).present && fs::exists(log) &&
            ReadFile(log).find('\n') != std::string::npos) {
            changed = true;
            Page().priority->setCurrentIndex(0);
            emit Page().priority->activated(0);
            std::ofstream(flag) << "x";
        }
    });
    ASSERT_TRUE(changed);
    const std::string relays = ReadFile(log);
    EXPECT_NE(LineField(relays, 0).find("sluv 32 "), std::string::npos) << relays;
    EXPECT_NE(LineField(relays, 1).find("sluv 64 "), std::string::npos) << relays;
    EXPECT_EQ(SummaryLine(0), " : 2 / 2");
}

TEST_F(BatchPageTest, TheBatchsEndRunsItsScreenSaverAndCompletionAction) {
    List().Append({Image("in/game.iso")});
    Tick(Page().screenSaver, true);
    Page().after->setCurrentIndex(kAfterScreenSaver);
    RunBatch();
    const std::vector<std::string> calls = system_.calls;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "screensaver on"), 2)
        << "one at Go, one as the action after the batch";
    EXPECT_NE(std::find(calls.begin(), calls.end(), "cursor 0,0"), calls.end())
        << "the screen saver ends with the batch";
    EXPECT_EQ(SummaryLine(0), " : 1 / 1");

    // "Quit the application": the program ends and no summary shows.
    system_.calls.clear();
    Tick(Page().screenSaver, false);
    Page().after->setCurrentIndex(kAfterQuit);
    RunBatch();
    EXPECT_NE(std::find(system_.calls.begin(), system_.calls.end(), "quit"), system_.calls.end());
    EXPECT_TRUE(summaryValues.empty());

    // A close that stopped the batch ends the program at its end.
    system_.calls.clear();
    system_.quitRequested = false;
    Page().after->setCurrentIndex(kAfterStay);
    shell_->quit.pending = true;
    RunBatch();
    EXPECT_EQ(system_.calls, std::vector<std::string>{"quit"});
    shell_->quit.pending = false;
}

TEST_F(BatchPageTest, TheBarFillsWithItsProgressInTheSkinsColours) {
    ToolStuckAt(50);
    List().Append({Image("in/game.iso")});
    Main().show();
    QImage shot;
    RunBatch([&] {
        if (shot.isNull() && Batch().Run().TaskOfRow(1).live.percent == 50) {
            Page().results->viewport()->repaint();
            shot = Page().results->viewport()->grab().toImage();
            Batch().Stop();
        }
    });
    ASSERT_FALSE(shot.isNull());
    QTableWidget* grid = Page().results;
    const QRect cell = grid->visualRect(grid->model()->index(1, 1));
    const qreal scale = shot.devicePixelRatio();
    const auto pixel = [&](int x, int y) {
        return shot.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
    };
    const int y = cell.top() + 4;  // above the percentage's letters
    EXPECT_EQ(pixel(cell.left() + 10, y), shell_->F_Skin->Colour(4)) << "the filled part";
    EXPECT_EQ(pixel(cell.left() + 90, y), shell_->F_Skin->Colour(3)) << "the rest of the bar";
    EXPECT_EQ(pixel(cell.left() + 2, y), QColor(Qt::black)) << "the frame";
}

TEST_F(BatchPageTest, ShortcutsActOnTheBatchPageOnly) {
    const auto folders = [this] {
        return std::count_if(
            files_.calls.begin(), files_.calls.end(),
            [](const ScriptedFileDialogs::Call& call) { return call.kind == "folder"; });
    };
    Main().show();
    Main().activateWindow();
    QApplication::setActiveWindow(&Main());
    QTest::keyClick(&Main(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(folders(), 1);
    QTest::keyClick(&Main(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(folders(), 2);
    // Alt+G is the page's Go: with an empty list it says so.
    QTest::keyClick(&Main(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{CatalogueText(Msg::kNoFileSelected)});
    Controls().pages->setCurrentIndex(static_cast<int>(MainPage::kCompression));
    QTest::keyClick(&Main(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(folders(), 2);
}

TEST_F(BatchPageTest, ClosingTheProgramDuringABatchEndsItsToolsCleanly) {
    const std::string pidFile = data_.File("tool.pid");
    ToolStuckAt(10, "echo $$ > '" + pidFile + "'\n");
    List().Append({Image("in/one.iso"), Image("in/two.iso", 2)});
    Page().tasks->setCurrentIndex(1);
    Batch().Go();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Batch().Run().TaskOfRow(1).live.percent == 10; }, 20000));
    const pid_t tool = std::stoi(ReadFile(pidFile));
    shell_.reset();
    // The tool is gone (or a zombie of nobody's) once the page has gone.
    const std::string state = ReadFile("/proc/" + std::to_string(tool) + "/stat");
    EXPECT_TRUE(state.empty() || state.find(") Z ") != std::string::npos) << state;
}

TEST_F(BatchPageTest, ClosingDuringABatchAndAnsweringNoToTheStopKeepsTheProgram) {
    ToolStuckAt(10);
    Tick(Controls().options.confirmStop, true);
    Tick(Controls().options.killBeforeQuit, true);
    List().Append({Image("in/one.iso")});
    bool asked = false;
    RunBatch([&] {
        if (!asked && Batch().Run().TaskOfRow(1).live.percent == 10) {
            asked = true;
            dialogs_.answer = kResultNo;
            EXPECT_FALSE(Main().close());
            EXPECT_FALSE(shell_->quit.pending);
            EXPECT_TRUE(Batch().Run().Running());
            // Stopped later from its page, the batch's end leaves the program be.
            dialogs_.answer = kResultYes;
            Batch().Stop();
        }
    });
    ASSERT_TRUE(asked);
    EXPECT_EQ(dialogs_.messages, (std::vector<std::string>{CatalogueText(Msg::kConfirmStop),
                                                           CatalogueText(Msg::kConfirmStop),
                                                           CatalogueText(Msg::kTaskCancelled)}));
    EXPECT_EQ(std::count(system_.calls.begin(), system_.calls.end(), "quit"), 0);
}

TEST_F(BatchPageTest, AnExistingOutputIsReplacedOnlyWhenTheUserSaysSo) {
    Tick(Controls().options.askBeforeOverwrite, true);
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        inputs.push_back(Image(std::string("in/") + name + ".iso"));
        outputs.push_back(data_.File(std::string("out/") + name + ".cso"));
    }
    // Every output but the last is there already.
    for (std::size_t i = 0; i + 1 < outputs.size(); ++i) {
        data_.Write("out/" + fs::path(outputs[i]).filename().string(), "older");
    }
    List().Append(inputs);
    const auto question = [&](std::size_t i) {
        return ShownPath(outputs[i]) + "\n" + CatalogueText(Msg::kOverwriteOutput);
    };
    const auto older = [](const std::string& path) { return ReadFile(path) == "older"; };
    // Yes replaces a, No keeps b, No to all keeps c and d unasked; e is new.
    dialogs_.answers = {kResultYes, kResultNo, kResultNoToAll};
    RunBatch();
    EXPECT_EQ(dialogs_.messages, (std::vector<std::string>{question(0), question(1), question(2)}));
    EXPECT_FALSE(older(outputs[0]));
    EXPECT_TRUE(fs::exists(outputs[4]));
    for (int row = 2; row <= 4; ++row) {
        EXPECT_TRUE(older(outputs[static_cast<std::size_t>(row - 1)])) << row;
        EXPECT_EQ(Cell(row, 1), CatalogueText(Msg::kRowSkipped)) << row;
        EXPECT_EQ(Cell(row, 3), " Output file already exists. ") << row;
    }
    EXPECT_EQ(Page().results->rowCount(), 6);
    EXPECT_EQ(SummaryLine(0), " : 2 / 5");

    // Yes to all: one question, and every output is replaced.
    dialogs_.messages.clear();
    dialogs_.answers = {kResultYesToAll};
    RunBatch();
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{question(0)});
    for (const std::string& output : outputs) {
        EXPECT_FALSE(older(output)) << output;
    }
    EXPECT_EQ(SummaryLine(0), " : 5 / 5");

    // Unticked: replaced without a question, as on the single-file pages.
    dialogs_.messages.clear();
    Tick(Controls().options.askBeforeOverwrite, false);
    data_.Write("out/b.cso", "older");
    RunBatch();
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_FALSE(older(outputs[1]));
    EXPECT_EQ(SummaryLine(0), " : 5 / 5");
}

TEST_F(BatchPageTest, TheBoxesAndTheActionCountAsTheyStandWhenUsed) {
    // The second task converts only once the test has changed the page.
    const std::string flag = data_.File("go on");
    ReplaceTool("ciso", "case \"$2\" in *late*) while [ ! -f '" + flag +
                            "' ]; do sleep 0.02; done ;; esac\nexec '" + OSTREL_TEST_TOOL_DIR +
                            "/ciso' \"$@\"\n");
    Tick(Controls().options.confirmDelete, false);
    Page().tasks->setCurrentIndex(1);
    struct Case {
        bool deleteAtGo;
        int afterAtGo;
        bool deleteLater;
        int afterLater;
    };
    for (const Case c : {Case{true, kAfterShutdown, false, kAfterStay},
                         Case{false, kAfterStay, true, kAfterShutdown}}) {
        SCOPED_TRACE(c.deleteAtGo ? "unticked during the batch" : "ticked during the batch");
        List().Clear();
        for (const char* name : {"out/early.cso", "out/late.cso"}) {
            fs::remove(data_.File(name));
        }
        const std::string early = Image("in/early.iso");
        const std::string late = Image("in/late.iso", 2);
        List().Append({early, late});
        Tick(Page().deleteInputs, c.deleteAtGo);
        Tick(Page().screenSaver, c.deleteAtGo);
        Page().after->setCurrentIndex(c.afterAtGo);
        fs::remove(flag);
        system_.calls.clear();
        bool changed = false;
        RunBatch([&] {
            if (!changed && Batch().Run().TaskOfRow(2).present &&
                !Batch().Run().TaskOfRow(1).present) {
                changed = true;
                Tick(Page().deleteInputs, c.deleteLater);
                Tick(Page().screenSaver, c.deleteLater);
                Page().after->setCurrentIndex(c.afterLater);
                std::ofstream(flag) << "x";
            }
        });
        ASSERT_TRUE(changed);
        EXPECT_EQ(SummaryLine(0), " : 2 / 2");
        EXPECT_EQ(fs::exists(early), !c.deleteAtGo) << "the first task ended before the change";
        EXPECT_EQ(fs::exists(late), !c.deleteLater) << "the second one after it";
        const auto called = [&](const char* call) {
            return std::find(system_.calls.begin(), system_.calls.end(), call) !=
                   system_.calls.end();
        };
        EXPECT_EQ(called("power off forced") || called("power off"),
                  c.afterLater == kAfterShutdown);
        EXPECT_EQ(called("cursor 0,0"), c.deleteLater) << "the screen saver ends as ticked then";
    }
}

TEST_F(BatchPageTest, QuitAfterTheBatchAsksNothingAndARefusedQuitHidesNothingLater) {
    Tick(Controls().options.confirmStop, true);
    Tick(Controls().options.killBeforeQuit, true);
    bool closed = false;
    system_.onQuit = [&] { closed = Main().close(); };

    // A compression of the single page still runs: the close asks about it
    // alone, and a No keeps the program, whose later windows still show.
    ToolStuckAt(10);
    CompressionPageControls& single = Controls().compression;
    single.job.input.edit->setText(QString::fromStdString(Image("single/game.iso")));
    single.job.output.edit->setText(QString::fromStdString(data_.File("single/game.cso")));
    Jobs().Compression().Go();
    ASSERT_NE(Jobs().Compression().Job(), nullptr);
    Page().format->setCurrentIndex(1);  // DAX: our real tool, not the stuck one
    List().Append({Image("in/game.iso")});
    Page().after->setCurrentIndex(kAfterQuit);
    dialogs_.answer = kResultNo;
    RunBatch();
    EXPECT_FALSE(closed);
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{CatalogueText(Msg::kConfirmStop)});
    EXPECT_FALSE(system_.QuitRequested()) << "the quit did not happen";
    dialogs_.messages.clear();
    dialogs_.answer = kResultYes;
    Jobs().Compression().Stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Jobs().Compression().Job() == nullptr; }, 20000));

    // Nothing else runs: the program quits without a question.
    dialogs_.messages.clear();
    RunBatch();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(dialogs_.messages.empty()) << dialogs_.messages.front();
    EXPECT_TRUE(summaryValues.empty());
}

TEST_F(BatchPageTest, OneDeletionQuestionAtATimeAndItsAnswerForAllHoldsForTheOther) {
    // The second task ends while the first one's question is open.
    const std::string flag = data_.File("go on");
    ReplaceTool("ciso", "case \"$2\" in *late*) while [ ! -f '" + flag +
                            "' ]; do sleep 0.02; done ;; esac\nexec '" + OSTREL_TEST_TOOL_DIR +
                            "/ciso' \"$@\"\n");
    Tick(Page().deleteInputs, true);
    Tick(Controls().options.confirmDelete, true);
    Page().tasks->setCurrentIndex(1);
    int open = 0;
    dialogs_.whileOpen = [&] {
        if (open++ == 0) {
            std::ofstream(flag) << "x";
            // Its end handled (its row written) while the question is open.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !Cell(2, 6).empty(); }, 20000));
        }
        --open;
    };
    for (const int answer : {kResultNoToAll, kResultYesToAll}) {
        SCOPED_TRACE(answer);
        List().Clear();
        for (const char* name : {"out/early.cso", "out/late.cso"}) {
            fs::remove(data_.File(name));
        }
        fs::remove(flag);
        const std::string early = Image("in/early.iso");
        const std::string late = Image("in/late.iso", 2);
        List().Append({early, late});
        dialogs_.messages.clear();
        dialogs_.answer = answer;
        RunBatch();
        EXPECT_EQ(dialogs_.messages, std::vector<std::string>{ShownPath(early) + "\n" +
                                                              CatalogueText(Msg::kDeleteInput)});
        EXPECT_EQ(fs::exists(early), answer == kResultNoToAll);
        EXPECT_EQ(fs::exists(late), answer == kResultNoToAll);
        EXPECT_EQ(SummaryLine(0), " : 2 / 2");
    }
}

TEST_F(BatchPageTest, AddFilesOffersTheTickedTypesAndKeepsOnlyThem) {
    const std::string iso = Put("pick/a.iso");
    const std::string cso = Put("pick/b.cso");
    const std::string other = Put("pick/c.txt");
    files_.files = {QString::fromStdString(iso), QString::fromStdString(cso),
                    QString::fromStdString(other)};
    Page().cso->setChecked(true);
    Page().addFiles->click();
    WaitForSearch();
    ASSERT_EQ(files_.calls.size(), 1u);
    EXPECT_EQ(files_.calls[0].kind.toStdString(), "open several");
    EXPECT_EQ(files_.calls[0].title.toStdString(), "Choose ISO, CSO files");
    EXPECT_EQ(files_.calls[0].filter.toStdString(), "ISO, CSO files (*.iso *.cso);;All files (*)");
    EXPECT_EQ(List().Paths(), (std::vector<std::string>{iso, cso}));

    // With no type ticked the dialog offers all four, and all four are kept.
    for (QCheckBox* box : {Page().iso, Page().cso, Page().dax, Page().jso}) {
        box->setChecked(false);
    }
    List().Clear();
    Page().addFiles->click();
    WaitForSearch();
    EXPECT_EQ(files_.calls.back().title.toStdString(), "Choose ISO, CSO, DAX, JSO files");
    EXPECT_EQ(List().Paths(), (std::vector<std::string>{iso, cso}));
}

TEST_F(BatchPageTest, TheOutputFolderButtonStartsAtTheFolderGivenAndTakesTheChoice) {
    const QString out = Page().outputFolder.edit->text();
    fs::create_directories(data_.File("elsewhere"));
    files_.answer = QString::fromStdString(data_.File("elsewhere")) + "/";
    Page().chooseFolder->click();
    ASSERT_EQ(files_.calls.size(), 1u);
    EXPECT_EQ(files_.calls[0].kind.toStdString(), "folder");
    EXPECT_EQ(files_.calls[0].start, out);
    EXPECT_EQ(Page().outputFolder.edit->text().toStdString(), data_.File("elsewhere"));

    // Cancelled: the folder stays; Add folder cancelled starts no search.
    files_.answer.clear();
    Page().chooseFolder->click();
    EXPECT_EQ(Page().outputFolder.edit->text().toStdString(), data_.File("elsewhere"));
    Page().addFolder->click();
    EXPECT_FALSE(Batch().Files().Searching());
    EXPECT_TRUE(Main().isEnabled());
    EXPECT_TRUE(dialogs_.messages.empty());
}

}  // namespace
}  // namespace ostrel::test
