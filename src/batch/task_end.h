// What the end of one batch task decides and writes, and the batch's summary.
// Pure: the caller reads the files' sizes and the tool's exit code, and acts
// on the decisions.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace ostrel {

// How a task ended.
enum class TaskOutcome {
    kDone,     // exit 0 and an output that is not empty
    kFailed,   // any other exit but 16, or exit 0 without an output to show
    kStopped,  // ended by the user's Stop (exit 16)
};

TaskOutcome OutcomeOf(int exitCode, int64_t outputSize);

// What follows from the outcome. A failed or stopped task never costs the
// user the input: it is neither counted nor deleted.
struct TaskEndDecision {
    TaskOutcome outcome;
    bool counted;          // adds to the processed count and the totals
    bool mayDeleteInput;   // when the page's delete box is ticked
    bool mayDeleteOutput;  // when the options delete incomplete outputs
};
// `state` is the job's state: a task the user stopped just as its tool ended
// (state Stopped, exit 0) keeps its output but is not counted and keeps its
// input.
TaskEndDecision DecideTaskEnd(int exitCode, int state, int64_t outputSize);

// The texts of a task's row once it has ended (columns 0 to 6; empty cells
// are drawn live or stay blank).
struct TaskEndFacts {
    std::string inputPath;
    int exitCode = 0;
    TaskOutcome outcome = TaskOutcome::kDone;
    int percent = 0;
    int64_t inputSize = -1;   // -1 when unreadable
    int64_t outputSize = -1;  // -1 when unreadable or missing
    int64_t elapsedSeconds = 0;
    int direction = 1;  // compress (1) or decompress (2)
};
using RowTexts = std::array<std::string, 7>;
RowTexts FinishedRowTexts(const TaskEndFacts& facts);

// The row of a task that started: its input path and size.
RowTexts StartedRowTexts(const std::string& inputPath, int64_t inputSize);

// The row of a task refused before it could start: its path, " Refused " and
// the reason.
RowTexts RefusedRowTexts(const std::string& inputPath, int64_t inputSize,
                         const std::string& reason);

// The row of a task whose existing output the user kept: its path,
// " Skipped " and the reason.
RowTexts SkippedRowTexts(const std::string& inputPath, int64_t inputSize,
                         const std::string& reason);

// The row's reason for a task refused before it could run, from the slot of
// its refusal: the file check's (39, 40, 41, 78, 319) or the command line's
// (300, 301).
std::string RefusalReason(int refusal);

// The ratio printed to two decimals, shortest form, the locale's separator
// ("65.3", "100").
std::string FormatTwoDecimals(double value);

// The batch's totals, zeroed at every Go.
struct BatchTotals {
    int64_t uncompressed = 0;  // the ISO side of every counted task
    int64_t compressed = 0;    // the CSO, DAX or JSO side
    int64_t startTime = 0;
    int64_t endTime = 0;
    int32_t taskCount = 0;
    int32_t processed = 0;
};
// Adds a counted task's sizes (unreadable sizes count as nothing).
void CountTask(BatchTotals& totals, int direction, int64_t inputSize, int64_t outputSize);

// The result window's two texts at the batch's end.
std::string SummaryNames();
std::string SummaryValues(const BatchTotals& totals);

// The remembered answer to "delete the input?" for the rest of the batch.
enum class DeleteAnswer { kNone = 0, kYesToAll = 1, kNoToAll = 2 };

// Whether the input of a task that may be deleted goes (or an existing
// output is replaced): a remembered answer holds; else `ask` is asked when
// `confirm` (it returns the pressed button's modal result: Yes, No, No to
// all, Yes to all) and "to all" answers are remembered; without `confirm`
// the file goes without a question.
bool DecideInputDeletion(DeleteAnswer& remembered, bool confirm, const std::function<int()>& ask);

// The line with the relay's priority class replaced: everything up to its
// second space becomes "sluv " + class + " ".
std::string WithPriorityClass(const std::string& commandLine, int priorityClass);

}  // namespace ostrel
