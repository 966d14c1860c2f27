// The batch's task table: one task per accepted entry of the list, in list
// order, each shown in the results grid's row index + 1.
//
//   BatchTable table;
//   table.Add(std::move(job), inputBytes);          // at Go, for each entry
//   for (size_t n = table.FirstStartCount(slots); n-- > 0;) start(*table.NextWaiting());
//   ... a task ends: table.Collect(i); if (auto next = table.NextWaiting()) start(*next);
//   table.Over()                                     // every task collected
//
// A task is waiting until the scheduler releases it; a released task is
// never handed out again, even before its runner has marked it running. A
// refused task (it would write where it must not, or its command line
// cannot run) holds a row but never runs. The table lives on the UI thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/console_runner.h"
#include "engine/tache.h"

namespace ostrel {

// One task of the batch.
struct BatchTask {
    std::string inputPath;
    std::string outputPath;
    int direction = 1;
    // The job record, from Go until the task's end has been handled; never
    // set for a refused task.
    std::unique_ptr<tache> job;
    // Its runner, from the task's start until its end has been handled.
    std::unique_ptr<LanceConsole> runner;
    // The input's size in MiB, at least 1: the task's weight in the gauge.
    int32_t sizeMiB = 1;
    bool released = false;
    // Stopped before its tool ran: its row shows no results.
    bool neverRan = false;
    // Why the task never runs (empty for a task that may run).
    std::string refusal;
    // It never runs because the user kept the file its output would replace.
    bool skipped = false;
    // What the task counts for in the gauge once collected: 100, or for a
    // task the user stopped the percentage it had reached.
    int32_t donePercent = 100;
};

// The input's size in MiB as the gauge and the size estimate take it:
// integer division, at least 1.
int32_t SizeInMiB(int64_t bytes);

class BatchTable {
  public:
    void Clear();

    // Appends a task that may run (`job` present) and returns its index.
    std::size_t Add(std::unique_ptr<tache> job, int64_t inputBytes);
    // Appends a task that holds a row but never runs.
    std::size_t AddRefused(std::string input, std::string output, int direction, int64_t inputBytes,
                           std::string refusal);

    std::size_t Count() const { return tasks_.size(); }
    BatchTask& At(std::size_t index) { return tasks_.at(index); }
    const BatchTask& At(std::size_t index) const { return tasks_.at(index); }

    // How many tasks start at Go: one or two (the slots combo's position 0
    // or 1), never more than the tasks that may run.
    std::size_t FirstStartCount(int slotsPosition) const;

    // The waiting task with the lowest index, if any.
    std::optional<std::size_t> NextWaiting();
    // The task is handed to its runner: no longer waiting.
    void MarkReleased(std::size_t index);
    bool IsWaiting(std::size_t index) const;

    // The task's end has been handled: its runner and record go.
    void Collect(std::size_t index);
    // A task is present while its record is.
    bool Present(std::size_t index) const;
    // Every task collected (or refused): the batch is over.
    bool Over() const { return present_ == 0; }

    // The index whose runner is `runner`, if any.
    std::optional<std::size_t> IndexOfRunner(const LanceConsole* runner) const;

    // The gauge: 100 per MiB of every task that may run (a refused one is no
    // part of the work); progress counts a task's percentage while it is
    // present and 100 once it is collected, except that a stopped task keeps
    // what it reached (a stopped batch does not show as complete).
    int64_t GaugeMaximum() const;
    int64_t GaugeProgress() const;

  private:
    std::vector<BatchTask> tasks_;
    std::vector<std::size_t> released_;  // released and not yet collected: one or two
    std::size_t present_ = 0;
    std::size_t nextCandidate_ = 0;  // every task below it has been released or collected
    int64_t totalWeight_ = 0;
};

// Where an entry's output goes and which way it converts: ".iso" (in any
// letter case) compresses to the chosen format's extension, anything else
// decompresses to ".iso". `outputFolder` ends with "/"; empty puts the
// output beside its input.
struct TaskPlan {
    std::string input;
    std::string output;
    int direction = 1;
};
TaskPlan PlanTask(const std::string& input, const std::string& outputFolder, int formatIndex);

// Keeps two tasks of one batch from writing the same file, and a task from
// writing over the input of any other task of the batch. Every input is
// registered first, so a task listed early cannot replace a file that a task
// listed later is to read. Paths are compared once resolved (absolute, links
// followed, without regard to letter case), and existing files also by
// device and inode, so no spelling of a path slips through.
class OutputClaims {
  public:
    enum class Conflict {
        kSameOutput,       // an earlier task writes this output
        kOverwritesInput,  // this output is another task's input
    };
    struct Clash {
        Conflict conflict;
        std::size_t other;  // the task whose path it is
    };

    void Clear();
    // Registers a task's input; all of them before the first Claim.
    void AddInput(const std::string& input, std::size_t task);
    // Checks the task's output against the inputs and the outputs claimed so
    // far; when nothing clashes, the output is claimed for it.
    std::optional<Clash> Claim(const std::string& output, std::size_t task);

  private:
    struct Keys {
        std::string name;   // resolved, case-folded path
        std::string inode;  // "device:inode" of an existing file, else empty
    };
    using Owners = std::unordered_multimap<std::string, std::size_t>;
    static Keys KeysOf(const std::string& path);
    // A task other than `task` owning one of the keys.
    static std::optional<std::size_t> OtherOwner(const Owners& owners, const Keys& keys,
                                                 std::size_t task);
    static void Insert(Owners& owners, const Keys& keys, std::size_t task);

    Owners outputs_;
    Owners inputs_;
};

// The row's reason for a clash, naming the other task's input file.
std::string ClashReason(OutputClaims::Conflict conflict, const std::string& otherInput);

}  // namespace ostrel
