#include "batch/batch_run.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "engine/command_line.h"
#include "engine/completion_actions.h"
#include "engine/console_runner.h"
#include "engine/file_deletion.h"
#include "engine/job_preparation.h"
#include "engine/job_result.h"
#include "engine/tache.h"
#include "engine/verification_text.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "platform/file_info.h"
#include "ui/dialogs.h"
#include "ui/shown_path.h"

namespace ostrel {

namespace {

constexpr int kPriorityHigh = 2;
constexpr int kPriorityNormal = 1;

}  // namespace

// One checked entry on its way into the table.
struct BatchRun::Candidate {
    std::string input;
    std::string output;
    int direction = kDirectionCompress;
    std::unique_ptr<tache> job;
    std::string refusal;        // the row's reason when the task may not run
    bool askOverwrite = false;  // its output exists and the options ask first
    bool skipped = false;       // the user kept the existing output
};

BatchRun::BatchRun(BatchView& view, BatchEnvironment environment)
    : view_(view), env_(std::move(environment)) {
    if (!env_.now) {
        env_.now = [] { return static_cast<int64_t>(std::time(nullptr)); };
    }
    if (!env_.options) {
        env_.options = [] { return JobOptions{}; };
    }
}

// Runners still at work stop their tools and are waited for; their end
// handling does not run.
BatchRun::~BatchRun() = default;

bool BatchRun::BuildTasks(const BatchChoices& choices, const JobOptions& options) {
    JobEnvironment environment;
    if (env_.pathsInUse) {
        environment.pathsInUse = env_.pathsInUse();
    }
    std::vector<Candidate> candidates;
    for (const std::string& input : choices.inputs) {
        const TaskPlan plan = PlanTask(input, choices_.outputFolder, choices.formatPosition);
        JobOrder order;
        order.input = plan.input;
        order.output = plan.output;
        order.direction = plan.direction;
        order.formatPosition = choices.formatPosition;
        order.priorityPosition = choices_.priorityPosition;
        order.level = plan.direction == kDirectionCompress ? choices.level : 0;
        order.archivesAllowed = false;
        order.checksLocks = false;
        JobPreparation prepared = PrepareJob(order, options, environment);
        Candidate candidate;
        candidate.input = prepared.inputPath.empty() ? plan.input : prepared.inputPath;
        candidate.output = prepared.outputPath.empty() ? plan.output : prepared.outputPath;
        candidate.direction = plan.direction;
        if (prepared.refusal) {
            if (prepared.refusal->slot == Msg::kUnknownFormat) {
                ShowNotice(CatalogueText(Msg::kUnknownFormat));
                return false;
            }
            // Missing, empty, unreadable, too large, its own output or a
            // command line the tools cannot take: the task's row says why,
            // without a box holding up the tasks that may run, and the
            // summary counts it among the tasks.
            candidate.refusal = RefusalReason(prepared.refusal->slot);
        } else {
            candidate.job = std::move(prepared.job);
            candidate.askOverwrite = prepared.askOverwrite;
        }
        candidates.push_back(std::move(candidate));
    }

    OutputClaims claims;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        claims.AddInput(candidates[i].input, i);
    }
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        Candidate& candidate = candidates[i];
        if (!candidate.refusal.empty()) {
            continue;
        }
        if (const auto clash = claims.Claim(candidate.output, i)) {
            candidate.refusal = ClashReason(clash->conflict, candidates[clash->other].input);
            candidate.job.reset();
        }
    }

    // An existing output is replaced only when the user agrees, one question
    // per file as the single-file pages ask; a file kept skips its task.
    DeleteAnswer overwrite = DeleteAnswer::kNone;
    for (Candidate& candidate : candidates) {
        if (!candidate.job || !candidate.askOverwrite) {
            continue;
        }
        const bool replace = DecideInputDeletion(overwrite, true, [&candidate] {
            return ShowMessageBox(
                ShownPath(candidate.output) + "\n" + CatalogueText(Msg::kOverwriteOutput),
                kMsgConfirmation, kBtnYes | kBtnNo | kBtnNoToAll | kBtnYesToAll);
        });
        if (!replace) {
            candidate.job.reset();
            candidate.skipped = true;
            candidate.refusal = LineField(CatalogueText(Msg::kOverwriteOutput), 0);
        }
    }

    for (Candidate& candidate : candidates) {
        const int64_t bytes = GetFileSize64(candidate.input);
        if (candidate.job) {
            table_.Add(std::move(candidate.job), bytes);
        } else {
            const std::size_t index = table_.AddRefused(
                candidate.input, candidate.output, candidate.direction, bytes, candidate.refusal);
            table_.At(index).skipped = candidate.skipped;
        }
    }
    return true;
}

void BatchRun::Go(const BatchChoices& choices) {
    if (running_) {
        return;
    }
    table_.Clear();
    view_.ShowProgress(0, 1);
    // An empty list, or one with no entry ticked: Go would do nothing, so it
    // says why.
    if (choices.listCount == 0 || choices.inputs.empty()) {
        ShowNotice(CatalogueText(Msg::kNoFileSelected));
        return;
    }
    choices_ = choices;
    if (choices_.outputFolder.empty()) {
        ShowNotice(CatalogueText(Msg::kNoOutputFolder));
    } else if (!DirectoryExistsW(choices_.outputFolder)) {
        ShowNotice(CatalogueText(Msg::kOutputFolderMissing));
        return;
    } else if (choices_.outputFolder.back() != '/') {
        choices_.outputFolder += '/';
        view_.SetOutputFolder(choices_.outputFolder);
    }
    const JobOptions options = env_.options();
    if (!options.allowHighPriority && choices_.priorityPosition == kPriorityHigh) {
        choices_.priorityPosition = kPriorityNormal;
        view_.SetPriorityPosition(kPriorityNormal);
    }
    if (!BuildTasks(choices_, options)) {
        table_.Clear();
        return;
    }
    // Rows of an earlier batch go.
    rows_ = 1;
    view_.SetRowCount(1);
    const std::size_t first = table_.FirstStartCount(choices_.tasksPosition);
    if (first == 0) {
        // Nothing may run; the refused tasks' rows say why.
        GrowRows(static_cast<int>(table_.Count()) + 1);
        view_.FitColumns(false);
        table_.Clear();
        return;
    }
    running_ = true;
    view_.PrepareSkeldaWindow();
    view_.SetGoEnabled(false);
    view_.ShowProgress(0, table_.GaugeMaximum());
    if (view_.ScreenSaverTicked()) {
        StartScreenSaver();
    }
    view_.SetBatchScrollBars(true);
    deleteAnswer_ = DeleteAnswer::kNone;
    totals_ = BatchTotals{};
    totals_.taskCount = static_cast<int32_t>(table_.Count());
    totals_.startTime = env_.now();
    for (std::size_t n = 0; n < first; ++n) {
        if (const auto next = table_.NextWaiting()) {
            StartTask(*next);
        }
    }
    view_.SetPauseLook(true);
    view_.SetPauseStopEnabled(true);
    view_.SetRefreshTimer(true);
    view_.WorkChanged();
}

void BatchRun::GrowRows(int rows) {
    if (rows <= rows_) {
        return;
    }
    const int from = rows_;
    rows_ = rows;
    view_.SetRowCount(rows_);
    // A refused task's row shows once the grid reaches it.
    for (int row = from; row < rows_; ++row) {
        const auto index = static_cast<std::size_t>(row - 1);
        if (index < table_.Count() && !table_.At(index).refusal.empty()) {
            const BatchTask& task = table_.At(index);
            const int64_t size = GetFileSize64(task.inputPath);
            if (task.skipped) {
                view_.SetRow(row, SkippedRowTexts(task.inputPath, size, task.refusal),
                             task.outputPath);
            } else {
                view_.SetRow(row, RefusedRowTexts(task.inputPath, size, task.refusal),
                             task.refusal);
            }
        }
    }
}

void BatchRun::StartTask(std::size_t index) {
    BatchTask& task = table_.At(index);
    view_.MeterTake(*task.job);
    task.job->keepLog = false;
    // No ratio until the tool reports one: its cell says so.
    task.job->ratio = kRatioNone;
    view_.BindDisplays(*task.job);
    task.runner = env_.makeRunner(*task.job);
    task.runner->SetOnTerminate([this](LanceConsole& runner) { TaskEnded(runner); });
    table_.MarkReleased(index);
    task.job->startTime = env_.now();
    GrowRows(static_cast<int>(index) + 2);
    view_.SetRow(static_cast<int>(index) + 1,
                 StartedRowTexts(task.inputPath, GetFileSize64(task.inputPath)), {});
    task.runner->Start();
}

void BatchRun::TaskEnded(LanceConsole& runner) {
    if (const auto index = table_.IndexOfRunner(&runner)) {
        HandleEnd(*index);
    }
}

void BatchRun::HandleEnd(std::size_t index) {
    BatchTask& task = table_.At(index);
    tache& job = *task.job;
    view_.MeterFree(job);
    if (job.toolPid.load() == -1) {
        // Stopped before its tool ran: no results.
        task.neverRan = true;
        table_.Collect(index);
        StartNextOrClose(0);
        return;
    }
    job.toolPid = -1;
    const int exitCode = job.processInfo.exitStatus.load();
    if (exitCode < 0) {
        table_.Collect(index);
        StartNextOrClose(0);
        return;
    }
    const int64_t inputSize = GetFileSize64(task.inputPath);
    // An older file of the output's name is not the task's work.
    const bool written = WrittenSince(job.outputBefore, task.outputPath);
    const int64_t outputSize = written ? GetFileSize64(task.outputPath) : -1;
    const TaskEndDecision decision = DecideTaskEnd(exitCode, job.state.load(), outputSize);
    TaskEndFacts facts;
    facts.inputPath = task.inputPath;
    facts.exitCode = exitCode;
    facts.outcome = decision.outcome;
    facts.percent = job.percent.load();
    facts.inputSize = inputSize;
    facts.outputSize = outputSize;
    facts.elapsedSeconds = std::max<int64_t>(env_.now() - job.startTime, 0);
    facts.direction = task.direction;
    if (decision.mayDeleteInput && view_.DeleteInputsTicked() && CanVerify(job.formatCode)) {
        // The row, the count and the deletion wait for the check's answer;
        // the batch's end waits for the task.
        checks_[index] = std::make_unique<BackgroundVerification>(
            checkContext_,
            VerificationOrder{task.inputPath, task.outputPath, job.formatCode, task.direction,
                              job.scanReport},
            [this, index, facts, decision, written](const VerificationResult& result) {
                const auto done = checks_.extract(index);
                FinishEnd(index, facts, decision, written, &result);
            });
        return;
    }
    FinishEnd(index, std::move(facts), decision, written, nullptr);
}

void BatchRun::FinishEnd(std::size_t index, TaskEndFacts facts, TaskEndDecision decision,
                         bool written, const VerificationResult* check) {
    BatchTask& task = table_.At(index);
    tache& job = *task.job;
    std::string hint = decision.outcome == TaskOutcome::kFailed
                           ? ToolFailureText(job, facts.exitCode)
                           : std::string();
    RowTexts row = FinishedRowTexts(facts);
    // A tool that failed says why in the row itself, not only in its tip.
    if (facts.exitCode != 0 && !hint.empty() && hint != kNoToolLine) {
        row[3] = " " + hint + " ";
    }
    if (check != nullptr && check->verdict != Verdict::kVerified) {
        // Not the input's image, or unreadable: a failed task, whose input stays.
        decision.counted = false;
        decision.mayDeleteInput = false;
        row[1] = VerificationSummary(*check);
        row[3] = CatalogueText(Msg::kNotVerifiedCell);
        hint = check->reason.empty() ? row[1] : check->reason;
    }
    view_.SetRow(static_cast<int>(index) + 1, row, hint);
    if (decision.counted) {
        CountTask(totals_, task.direction, facts.inputSize, facts.outputSize);
    }
    view_.FitColumns(true);

    const JobOptions options = env_.options();
    if (decision.mayDeleteOutput && options.deleteIncomplete && written) {
        DeleteFileWithRetry(task.outputPath, options.deleteForGood, options.confirmDelete);
    }
    // Only an output read back and found equal lets its input go (a box
    // ticked after the task's end finds no check: the input stays).
    if (decision.mayDeleteInput && (check != nullptr || !CanVerify(job.formatCode))) {
        SettleInput(index, facts.exitCode);
        return;
    }
    table_.Collect(index);
    StartNextOrClose(facts.exitCode);
}

void BatchRun::SettleInput(std::size_t index, int exitCode) {
    waitingInputs_.emplace_back(index, exitCode);
    if (askingDelete_) {
        return;  // the question open now settles this one after its own
    }
    askingDelete_ = true;
    while (!waitingInputs_.empty()) {
        const auto [task, code] = waitingInputs_.front();
        waitingInputs_.erase(waitingInputs_.begin());
        const std::string& input = table_.At(task).inputPath;
        // Read now: unticking the box during the batch keeps the inputs.
        if (view_.DeleteInputsTicked()) {
            const JobOptions options = env_.options();
            const bool remove = DecideInputDeletion(deleteAnswer_, options.confirmDelete, [&] {
                return ShowMessageBox(ShownPath(input) + "\n" + CatalogueText(Msg::kDeleteInput),
                                      kMsgConfirmation,
                                      kBtnYes | kBtnNo | kBtnNoToAll | kBtnYesToAll);
            });
            if (remove) {
                DeleteFileWithRetry(input, options.deleteForGood, false);
            }
        }
        table_.Collect(task);
        StartNextOrClose(code);
    }
    askingDelete_ = false;
}

void BatchRun::StartNextOrClose(int lastExitCode) {
    if (const auto next = table_.NextWaiting()) {
        tache& job = *table_.At(*next).job;
        job.commandLine =
            WithPriorityClass(job.commandLine, PriorityClassOf(choices_.priorityPosition));
        StartTask(*next);
        view_.ShowNewestRows();
        view_.WorkChanged();
        return;
    }
    if (!table_.Over()) {
        view_.WorkChanged();
        return;  // other tasks still run
    }
    CloseBatch(lastExitCode);
}

void BatchRun::CloseBatch(int lastExitCode) {
    totals_.endTime = env_.now();
    view_.BatchEnding(totals_);
    // Refused tasks listed after the last one that ran still get their rows.
    for (std::size_t i = table_.Count(); i-- > 0;) {
        if (!table_.At(i).refusal.empty() || table_.At(i).released) {
            GrowRows(static_cast<int>(i) + 2);
            break;
        }
    }
    view_.ShowProgress(table_.GaugeProgress(), table_.GaugeMaximum());
    view_.SetBatchScrollBars(false);
    view_.FitColumns(false);
    view_.SetPauseLook(true);
    view_.SetPauseStopEnabled(false);
    if (lastExitCode == kExitStoppedByUser) {
        ShowNotice(CatalogueText(Msg::kTaskCancelled));
    }
    const std::string names = SummaryNames();
    const std::string values = SummaryValues(totals_);
    if (view_.ScreenSaverTicked()) {
        EndScreenSaver();
    }
    // Over before the action: a quit after the batch finds nothing running
    // to ask about.
    running_ = false;
    RunCompletionAction(view_.AfterPosition(), env_.options().forceShutdown);
    if (!CurrentSystemActions().QuitRequested()) {
        view_.ShowSummary(names, values);
    }
    view_.SetGoEnabled(true);
    view_.SetRefreshTimer(false);
    view_.HideSkeldaWindow();
    view_.BatchClosed();
    if (env_.pendingQuit && env_.pendingQuit()) {
        CurrentSystemActions().QuitApplication();
    }
}

void BatchRun::PauseAll() {
    if (!running_) {
        return;
    }
    std::optional<bool> look;
    for (std::size_t i = 0; i < table_.Count(); ++i) {
        BatchTask& task = table_.At(i);
        if (!task.job || !task.runner || !TogglePause(*task.job)) {
            continue;
        }
        if (task.runner->Suspended()) {
            task.runner->Resume();
            look = true;
        } else {
            task.runner->Suspend();
            look = false;
        }
    }
    if (look) {
        view_.SetPauseLook(*look);
    }
    view_.WorkChanged();
}

bool BatchRun::StopAll() {
    if (!running_) {
        return true;
    }
    if (env_.options().confirmStop && !AskYesNo(CatalogueText(Msg::kConfirmStop))) {
        if (env_.clearPendingQuit) {
            env_.clearPendingQuit();
        }
        return false;
    }
    view_.SetPauseEnabled(false);
    view_.SetPauseLook(true);
    for (std::size_t i = table_.Count(); i-- > 0;) {
        BatchTask& task = table_.At(i);
        if (!task.job) {
            continue;
        }
        if (!task.released) {
            // A waiting task leaves no row and is not counted.
            task.job->state = kStateStopped;
            task.neverRan = true;
            table_.Collect(i);
            continue;
        }
        if (task.runner && task.runner->Suspended()) {
            task.runner->Resume();
        }
        StopJob(*task.job);
    }
    view_.SetPauseEnabled(true);
    view_.SetPauseLook(true);
    view_.WorkChanged();
    if (table_.Over()) {
        CloseBatch(0);
    }
    return true;
}

void BatchRun::ChangePriority(int position) {
    choices_.priorityPosition = position;
    for (std::size_t i = 0; i < table_.Count(); ++i) {
        BatchTask& task = table_.At(i);
        if (task.job && task.released) {
            SetJobPriority(task.job.get(), position);
        }
    }
}

void BatchRun::LeaveRunning() {
    for (std::size_t i = 0; i < table_.Count(); ++i) {
        BatchTask& task = table_.At(i);
        if (task.runner) {
            task.runner->SetOnTerminate({});
            task.runner->LeaveRunning();
        }
    }
}

void BatchRun::Tick() {
    const int64_t progress = table_.GaugeProgress();
    const int64_t maximum = table_.GaugeMaximum();
    view_.ShowProgress(progress, maximum);
    if (progress >= maximum) {
        view_.SetRefreshTimer(false);
    }
}

int BatchRun::ActiveTasks() const {
    int active = 0;
    for (std::size_t i = 0; i < table_.Count(); ++i) {
        const BatchTask& task = table_.At(i);
        if (task.job && task.released) {
            const int state = task.job->state.load();
            active += state == kStateRunning || state == kStatePaused ? 1 : 0;
        }
    }
    return active;
}

int BatchRun::WorkingTasks() const {
    int working = 0;
    for (std::size_t i = 0; i < table_.Count(); ++i) {
        const BatchTask& task = table_.At(i);
        if (task.job && task.released) {
            // Released tasks are Created until their runner begins.
            const int state = task.job->state.load();
            working += state == kStateCreated || state == kStateRunning ? 1 : 0;
        }
    }
    return working;
}

BatchRun::RowTask BatchRun::TaskOfRow(int row) const {
    RowTask result;
    if (row < 1 || static_cast<std::size_t>(row - 1) >= table_.Count()) {
        return result;
    }
    const auto index = static_cast<std::size_t>(row - 1);
    if (table_.At(index).neverRan) {
        return result;
    }
    result.inTable = true;
    result.present = table_.Present(index);
    if (result.present) {
        result.live = ReadLive(*table_.At(index).job);
    }
    return result;
}

}  // namespace ostrel
