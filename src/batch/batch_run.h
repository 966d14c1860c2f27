// The batch scheduler: Go turns the checked entries of the list into tasks,
// one or two run at a time, each through its own console runner; pause,
// resume and stop act on all of them; each task's end writes its row and
// starts the next waiting task; the last one's end closes the batch with its
// summary.
//
//   BatchRun run(view, environment);       // the page implements BatchView
//   run.Go(choices);                       // Go, with what it reads off the page
//   run.Tick();                            // every 500 ms while a batch runs
//   run.PauseAll(); run.StopAll(); run.ChangePriority(position);
//
// Every task is prepared, refused and started by the engine's PrepareJob,
// as the single-file pages' jobs are. Nothing of the user's is lost: a task
// that failed or was stopped keeps its input; an input goes only once its
// output has been read back and found equal (VerifyConversion, off the UI
// thread), else the task failed and its row says so; two tasks never write the same
// file, and no task writes over another task's input (refused at Go, with
// its row saying why, as is a task whose command line cannot run).
//
// Everything runs on the UI thread; messages go through the program's
// message box seam, system requests through SystemActions.
#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_tasks.h"
#include "batch/grid_cells.h"
#include "batch/task_end.h"
#include "engine/background_verification.h"
#include "engine/job_options.h"

namespace ostrel {

class LanceConsole;
class tache;

// What Go reads off the page.
struct BatchChoices {
    int listCount = 0;                // entries in the list, checked or not
    std::vector<std::string> inputs;  // the checked entries, in list order
    std::string outputFolder;         // LE_Lots_DirSave as typed
    int formatPosition = 0;           // CB_Lots_Format
    int level = 9;                    // CS_Lots_Niveau
    int tasksPosition = 0;            // CB_Lots_NBProc: one or two at a time
    int priorityPosition = 1;         // CB_Lots_Priorite
};

// What the scheduler drives on the page. Rows count the header: task i is
// shown in row i + 1 of both grids.
class BatchView {
  public:
    virtual ~BatchView() = default;
    virtual void SetOutputFolder(const std::string& text) = 0;
    virtual void SetPriorityPosition(int position) = 0;
    virtual void SetRowCount(int rows) = 0;
    virtual void SetRow(int row, const RowTexts& texts, const std::string& hint) = 0;
    // Fits the columns over the last rows (a task's end) or every row.
    virtual void FitColumns(bool lastRowsOnly) = 0;
    // The newest rows in view (both grids).
    virtual void ShowNewestRows() = 0;
    // During a batch the page's grid scrolls vertically only; after it, both ways.
    virtual void SetBatchScrollBars(bool running) = 0;
    // The total gauge, and a repaint of both grids' live cells.
    virtual void ShowProgress(int64_t progress, int64_t maximum) = 0;
    // Go, and Pause with Stop, enabled or not (with their pictures).
    virtual void SetGoEnabled(bool enabled) = 0;
    virtual void SetPauseStopEnabled(bool enabled) = 0;
    virtual void SetPauseEnabled(bool enabled) = 0;
    // The Pause button shows "Pause" (true) or "Play".
    virtual void SetPauseLook(bool pause) = 0;
    virtual void SetRefreshTimer(bool on) = 0;
    // The job's display targets (the hidden output view and the Skelda
    // window), which live as long as the page.
    virtual void BindDisplays(tache& job) = 0;
    virtual void PrepareSkeldaWindow() = 0;
    virtual void HideSkeldaWindow() = 0;
    // The CPU meter: a task takes its free slot at its start (the first when
    // empty, else the second) and empties the slot that holds it at its end.
    virtual void MeterTake(const tache& job) = 0;
    virtual void MeterFree(const tache& job) = 0;
    // The page's boxes that count when they are used (a change during the
    // batch holds): delete the inputs (each task's end), the screen saver
    // (Go and the batch's end) and the action after the batch (its end).
    virtual bool DeleteInputsTicked() const = 0;
    virtual bool ScreenSaverTicked() const = 0;
    virtual int AfterPosition() const = 0;
    // The result window with the summary, centred on the main window.
    virtual void ShowSummary(const std::string& names, const std::string& values) = 0;
    // The batch is over and the page at rest again.
    virtual void BatchClosed() {}
    // Tasks started, paused, resumed or stopped, or one ended and the next
    // started (or none is left to start).
    virtual void WorkChanged() {}
    // The batch closes: told before any message, action or window of its end.
    virtual void BatchEnding(const BatchTotals& /*totals*/) {}
};

// What the scheduler needs besides the page.
struct BatchEnvironment {
    // The options as they are now (read at Go and again at each task's end).
    std::function<JobOptions()> options;
    // A runner for a prepared task (the relay, the tools' folder, ...).
    std::function<std::unique_ptr<LanceConsole>(tache&)> makeRunner;
    // The files the program's other jobs use now (the single-file pages').
    std::function<std::vector<std::string>()> pathsInUse;
    // The shell's quit request: read at the batch's end (true: the program
    // ends now), cleared when a Stop is not confirmed.
    std::function<bool()> pendingQuit;
    std::function<void()> clearPendingQuit;
    // Seconds of the calendar clock.
    std::function<int64_t()> now;
};

class BatchRun {
  public:
    BatchRun(BatchView& view, BatchEnvironment environment);
    ~BatchRun();
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

    // Go. Does nothing while a batch runs.
    void Go(const BatchChoices& choices);
    // Pause or resume every running task.
    void PauseAll();
    // Stop every task (asking first when the options say so). False when
    // the user chose to let the batch go on.
    bool StopAll();
    // The priority choice changed: the running tools take it now, the
    // waiting ones when they start.
    void ChangePriority(int position);
    // The 500 ms refresh: the total gauge and the grids' live cells.
    void Tick();
    // The program closes without stopping the batch: the running tools
    // finish behind their relays, and no waiting task starts.
    void LeaveRunning();

    bool Running() const { return running_; }
    // Tasks whose tool runs or is paused.
    int ActiveTasks() const;
    // Tasks started and not paused, stopped or ended: the batch is at work.
    int WorkingTasks() const;
    // What the grid's live cells read: the task of a data row, while the
    // table holds it (`present` false once its end has been handled).
    struct RowTask {
        bool inTable = false;
        bool present = false;
        LiveTask live;
    };
    RowTask TaskOfRow(int row) const;
    const BatchTotals& Totals() const { return totals_; }

  private:
    struct Candidate;

    void StartTask(std::size_t index);
    void TaskEnded(LanceConsole& runner);
    void HandleEnd(std::size_t index);
    // The rest of a task's end, once its output has been read back when its
    // input is to be deleted (`check`), or at once.
    void FinishEnd(std::size_t index, TaskEndFacts facts, TaskEndDecision decision, bool written,
                   const VerificationResult* check);
    // The input of an ended task goes or stays (asking when the options say
    // so), then the task is collected and the next one starts. One question
    // at a time: an end that comes while it is open waits its turn.
    void SettleInput(std::size_t index, int exitCode);
    void StartNextOrClose(int lastExitCode);
    void CloseBatch(int lastExitCode);
    void GrowRows(int rows);
    bool BuildTasks(const BatchChoices& choices, const JobOptions& options);

    BatchView& view_;
    BatchEnvironment env_;
    BatchTable table_;
    BatchTotals totals_;
    DeleteAnswer deleteAnswer_ = DeleteAnswer::kNone;
    // Ended tasks whose input waits for the open deletion question: index
    // and exit code.
    std::vector<std::pair<std::size_t, int>> waitingInputs_;
    bool askingDelete_ = false;
    BatchChoices choices_;
    int rows_ = 1;
    bool running_ = false;
    // Where the checks' answers arrive; the checks go first, so none answers late.
    QObject checkContext_;
    std::map<std::size_t, std::unique_ptr<BackgroundVerification>> checks_;
};

}  // namespace ostrel
