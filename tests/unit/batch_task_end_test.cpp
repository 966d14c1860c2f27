// What a batch task's end decides and writes, the summary, and the grid's
// live cells and column fitting.
#include <gtest/gtest.h>

#include "batch/grid_cells.h"
#include "batch/task_end.h"
#include "engine/command_line.h"
#include "engine/formats.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "ui/dialogs.h"

namespace ostrel {
namespace {

class BatchTaskEnd : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { BuildCatalogue(); }
};

TEST_F(BatchTaskEnd, OnlyAToolThatSucceededWithAnOutputCountsOrFreesItsInput) {
    struct Case {
        int exitCode;
        int state;
        int64_t outputSize;
        TaskOutcome outcome;
        bool counted;
        bool deleteInput;
        bool deleteOutput;
    };
    const Case cases[] = {
        {0, kStateFinished, 1000, TaskOutcome::kDone, true, true, false},
        {0, kStateFinished, 0, TaskOutcome::kFailed, false, false, true},
        {0, kStateFinished, -1, TaskOutcome::kFailed, false, false, true},
        {1, kStateFinished, 1000, TaskOutcome::kFailed, false, false, true},
        {137, kStateFinished, 500, TaskOutcome::kFailed, false, false, true},
        {16, kStateStopped, 500, TaskOutcome::kStopped, false, false, true},
        {16, kStateFinished, 500, TaskOutcome::kStopped, false, false, true},
        // Stopped just as the tool ended on its own: the output stays, the
        // input too, and the task is not counted.
        {0, kStateStopped, 1000, TaskOutcome::kDone, false, false, false},
    };
    for (const Case& c : cases) {
        const TaskEndDecision d = DecideTaskEnd(c.exitCode, c.state, c.outputSize);
        const std::string label = "exit " + std::to_string(c.exitCode) + " state " +
                                  std::to_string(c.state) + " size " + std::to_string(c.outputSize);
        EXPECT_EQ(d.outcome, c.outcome) << label;
        EXPECT_EQ(d.counted, c.counted) << label;
        EXPECT_EQ(d.mayDeleteInput, c.deleteInput) << label;
        EXPECT_EQ(d.mayDeleteOutput, c.deleteOutput) << label;
    }
}

TEST_F(BatchTaskEnd, TheRowSaysHowTheTaskEnded) {
    TaskEndFacts done{"/in/game.iso", 0, TaskOutcome::kDone, 100, 1000, 653, 75};
    EXPECT_EQ(FinishedRowTexts(done), (RowTexts{" /in/game.iso ", "", " 65.3 % ", "", " 1000 B",
                                                " 653 B", " 1 min 15 s "}));

    // A decompression's rate is the compressed size over the whole one too.
    TaskEndFacts back{"/in/game.cso", 0,  TaskOutcome::kDone,  100, 653,
                      1000,           75, kDirectionDecompress};
    EXPECT_EQ(FinishedRowTexts(back)[2], " 65.3 % ");
    back.outputSize = 0;
    EXPECT_EQ(FinishedRowTexts(back)[2], "");

    TaskEndFacts stopped{"/in/game.iso", 16, TaskOutcome::kStopped, 42, 2000, 1000, 3};
    const RowTexts stoppedRow = FinishedRowTexts(stopped);
    EXPECT_EQ(stoppedRow[1], "Stopped at 42%");
    EXPECT_EQ(stoppedRow[3], " Stopped ");

    TaskEndFacts failed{"/in/game.iso", 3, TaskOutcome::kFailed, 10, 2000, -1, 1};
    const RowTexts failedRow = FinishedRowTexts(failed);
    EXPECT_EQ(failedRow[1], "Failed, code 3");
    EXPECT_EQ(failedRow[3], " Failed ");
    EXPECT_EQ(failedRow[2], "");  // no ratio of a broken output
    EXPECT_EQ(failedRow[5], "");  // and no size of a missing one

    failed.exitCode = 0;
    failed.outputSize = 0;
    EXPECT_EQ(FinishedRowTexts(failed)[1], "No output");
}

TEST_F(BatchTaskEnd, RefusedAndStartedRows) {
    const RowTexts refused = RefusedRowTexts("/b/x.iso", 4096, "Same output as x.iso");
    EXPECT_EQ(refused[0], " /b/x.iso ");
    EXPECT_EQ(refused[1], " Refused ");
    EXPECT_EQ(refused[3], " Same output as x.iso ");
    const std::pair<int, const char*> reasons[] = {
        {Msg::kMarkerInPath, "Path holds ?\""},
        {Msg::kCommandLineTooLong, "Command line too long"},
        {Msg::kOutputIsInput, "Output is the input"},
        {Msg::kInputMissing, "Input missing"},
        {Msg::kInputEmpty, "Input empty"},
        {Msg::kInputTooLarge, "Input of 2 GB or more"},
        {Msg::kInputUnreadable, "Input not readable"},
    };
    for (const auto& [slot, reason] : reasons) {
        EXPECT_EQ(RefusalReason(slot), reason) << slot;
    }
    const RowTexts started = StartedRowTexts("/a/y.iso", 2048);
    EXPECT_EQ(started[0], "/a/y.iso");
    EXPECT_EQ(started[4], " 2 kB");
}

TEST_F(BatchTaskEnd, TheSummaryOfABatchWhoseTasksWereAllStopped) {
    BatchTotals totals;
    totals.taskCount = 4;
    totals.startTime = 1000;
    totals.endTime = 1007;
    EXPECT_EQ(SummaryValues(totals),
              " : 0 / 4\n : 0 bytes (0 B)\n : 0 bytes (0 B)\n : 0 %\n : 7 sec");
    EXPECT_EQ(SummaryNames(), CatalogueText(89));
}

TEST_F(BatchTaskEnd, TheTotalsTakeTheIsoSideAndThePackedSide) {
    BatchTotals totals;
    totals.taskCount = 2;
    CountTask(totals, kDirectionCompress, 3000, 1000);
    CountTask(totals, kDirectionDecompress, 500, 2000);
    EXPECT_EQ(totals.uncompressed, 5000);
    EXPECT_EQ(totals.compressed, 1500);
    EXPECT_EQ(totals.processed, 2);
    EXPECT_NE(SummaryValues(totals).find(" : 30 %\n"), std::string::npos);
}

TEST_F(BatchTaskEnd, NoToAllKeepsEveryLaterInputWithoutAskingAgain) {
    DeleteAnswer remembered = DeleteAnswer::kNone;
    int asked = 0;
    std::vector<int> answers = {kResultNo, kResultYes, kResultNoToAll};
    const auto ask = [&] { return answers.at(static_cast<std::size_t>(asked++)); };
    EXPECT_FALSE(DecideInputDeletion(remembered, true, ask));
    EXPECT_TRUE(DecideInputDeletion(remembered, true, ask));
    EXPECT_FALSE(DecideInputDeletion(remembered, true, ask));
    EXPECT_FALSE(DecideInputDeletion(remembered, true, ask));
    EXPECT_FALSE(DecideInputDeletion(remembered, true, ask));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(remembered, DeleteAnswer::kNoToAll);

    DeleteAnswer yesToAll = DeleteAnswer::kNone;
    EXPECT_TRUE(DecideInputDeletion(yesToAll, true, [] { return kResultYesToAll; }));
    EXPECT_TRUE(DecideInputDeletion(yesToAll, true, [] {
        ADD_FAILURE() << "asked again";
        return kResultNo;
    }));
    DeleteAnswer none = DeleteAnswer::kNone;
    EXPECT_TRUE(DecideInputDeletion(none, false, [] {
        ADD_FAILURE() << "asked without confirmation";
        return kResultNo;
    }));
}

TEST_F(BatchTaskEnd, TheWaitingTasksPriorityIsRewrittenInItsLine) {
    EXPECT_EQ(WithPriorityClass("sluv 32 \"third party/ciso\" 9 \"?/a b.iso?\" \"?/a b.cso?\"", 64),
              "sluv 64 \"third party/ciso\" 9 \"?/a b.iso?\" \"?/a b.cso?\"");
    EXPECT_EQ(SplitRelayLine(WithPriorityClass("sluv 128 x", 32)).priorityClass, 32);
}

TEST_F(BatchTaskEnd, RatiosTakeTwoDecimalsAtMost) {
    EXPECT_EQ(FormatTwoDecimals(65.3), "65.3");
    EXPECT_EQ(FormatTwoDecimals(100.0), "100");
    EXPECT_EQ(FormatTwoDecimals(33.33333), "33.33");
    EXPECT_EQ(FormatTwoDecimals(0.0), "0");
}

TEST_F(BatchTaskEnd, LiveCellsFollowTheTasksState) {
    LiveTask task;
    task.state = kStateRunning;
    task.percent = 0;
    task.ratio = kRatioNone;
    task.direction = kDirectionCompress;
    task.startTime = 1000;
    task.inputSizeMiB = 100;
    EXPECT_EQ(BarPercent(&task), 0);
    EXPECT_EQ(LiveRatioText(task), "N/A");
    EXPECT_EQ(LiveRemainingText(task, 1010), "");
    EXPECT_EQ(LiveEstimateText(task), "");

    task.percent = 25;
    task.ratio = 50;
    EXPECT_EQ(LiveRatioText(task), "50 % ");
    EXPECT_EQ(LiveRemainingText(task, 1060), "3 min ");  // 60 s for a quarter
    EXPECT_EQ(LiveEstimateText(task), "50 MB");

    task.state = kStatePaused;
    EXPECT_EQ(LiveRemainingText(task, 1060), "Paused");
    EXPECT_EQ(LiveEstimateText(task), "50 MB");
    EXPECT_EQ(BarPercent(&task), 25);

    task.direction = kDirectionDecompress;
    EXPECT_EQ(LiveRatioText(task), "dec");
    EXPECT_EQ(LiveEstimateText(task), "");

    task.state = kStateCreated;
    EXPECT_EQ(LiveRatioText(task), "");
    EXPECT_EQ(LiveRemainingText(task, 1060), "");
    EXPECT_EQ(BarPercent(nullptr), 100);  // a task gone: a full bar
}

TEST_F(BatchTaskEnd, ColumnsFitTheirTextsButNeverCutAHeader) {
    // Row r, column c is (c + 1) * 10 + r wide; the header of column 1 is wide.
    const auto width = [](int row, int column) {
        if (row == 0 && column == 1) {
            return 130;
        }
        if (column == 0) {
            return row == 0 ? 30 : 400;
        }
        return (column + 1) * 10 + row;
    };
    const std::vector<int> all = FitColumns(width, 6, false);
    EXPECT_EQ(all[0], kPathColumnMax);
    EXPECT_EQ(all[1], 134);  // its header, not 106
    EXPECT_EQ(all[2], 30 + 5 + 4);
    EXPECT_EQ(all[6], 70 + 5 + 4);
    const std::vector<int> last = FitColumns(
        [](int row, int column) { return column == 3 ? (row == 1 ? 500 : 20) : 10; }, 6, true);
    EXPECT_EQ(last[3], 24);  // row 1 is not among the last three
    EXPECT_EQ(last[1], kBarColumnWidth);
    EXPECT_EQ(FitColumns([](int row, int) { return row == 1 ? 90 : 10; }, 3, true)[4], 94);
}

}  // namespace
}  // namespace ostrel
