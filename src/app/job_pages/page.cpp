#include "app/job_pages/page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <ctime>

#include "app/job_control.h"
#include "app/options/values.h"
#include "app/skelda_output_window.h"
#include "devices/crc32_check.h"
#include "devices/file_inspection.h"
#include "devices/widgets/cpu_meter_window.h"
#include "devices/widgets/psp_copy.h"
#include "engine/background_verification.h"
#include "engine/completion_actions.h"
#include "engine/console_runner.h"
#include "engine/file_deletion.h"
#include "engine/held_text.h"
#include "engine/job_preparation.h"
#include "engine/job_result.h"
#include "engine/size_format.h"
#include "engine/ui_bridge.h"
#include "engine/verification_text.h"
#include "engine/widgets/control_targets.h"
#include "engine/widgets/result_window.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "platform/file_info.h"
#include "platform/paths.h"
#include "platform/program_paths.h"
#include "ui/dialogs.h"
#include "ui/shown_path.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/ratio_pie.h"
#include "ui/widgets/skin_window.h"

namespace ostrel {

// The adapters between a job and the page's controls and windows.
struct SingleJobPage::Displays {
    std::unique_ptr<GaugeControlTarget> gauge;
    std::unique_ptr<TextViewTarget> outputView;
    std::unique_ptr<LabelTarget> remaining;
    // What the job writes to the remaining-time label, held on "Paused" during a pause.
    std::unique_ptr<HeldText> remainingHeld;
    std::unique_ptr<PieControlTarget> pie;
    std::unique_ptr<PieControlTarget> pieBack;
    std::unique_ptr<LabelTarget> ratio;
    std::unique_ptr<LabelTarget> size;
    std::unique_ptr<LabelTarget> phase;
    std::unique_ptr<LabelTarget> ratioCaption;
    std::unique_ptr<LabelTarget> status;
    std::unique_ptr<WindowControlTarget> skeldaWindow;
    std::unique_ptr<TextViewTarget> skeldaView;
};

namespace {

// The Skelda window's text view while a job starts; the mouse grows it later.
constexpr int kSkeldaViewHeight = 72;

int64_t Now() {
    return static_cast<int64_t>(std::time(nullptr));
}

void SetLabel(QLabel* label, const std::string& text) {
    label->setText(QString::fromStdString(text));
}

}  // namespace

SingleJobPage::SingleJobPage(QWidget& mainForm, MainFormControls& controls, bool compression,
                             JobWindows windows, QuitRequest& quit)
    : QObject(&mainForm),
      form_(mainForm),
      page_(compression ? controls.compression.job : controls.decompression.job),
      compression_(compression ? &controls.compression : nullptr),
      controls_(controls),
      windows_(windows),
      quit_(quit) {
    connect(page_.go, &PictureButton::clicked, this, &SingleJobPage::Go);
    connect(page_.pause, &PictureButton::clicked, this, &SingleJobPage::Pause);
    connect(page_.stop, &PictureButton::clicked, this, &SingleJobPage::Stop);
    connect(page_.priority, &QComboBox::activated, this, &SingleJobPage::PriorityChanged);
    if (!compression) {
        QLineEdit* input = page_.input.edit;
        connect(input, &QLineEdit::returnPressed, this, [this, input] {
            const std::string path = input->text().toStdString();
            if (UpperExtension(path) == ".RAR" && FileExistsW(path)) {
                ListArchive(path);
            }
        });
    }
}

SingleJobPage::~SingleJobPage() {
    // A check still reading the output back ends unanswered: nothing is deleted.
    check_.reset();
    // A job still running when the window goes: its runner ends it (unless
    // told to leave it running) while the displays it may still be updating
    // are alive; its end handling is not run.
    if (runner_) {
        runner_->SetOnTerminate({});
        runner_.reset();
    }
}

void SingleJobPage::LeaveRunning() {
    if (runner_) {
        runner_->LeaveRunning();
    }
}

QPixmap SingleJobPage::Picture(const char* holder) const {
    return windows_.skin != nullptr ? windows_.skin->Picture(holder) : BuiltInPicture(holder);
}

PictureButton* SingleJobPage::Button(JobButton button) const {
    switch (button) {
        case JobButton::kGo:
            return page_.go;
        case JobButton::kPause:
            return page_.pause;
        case JobButton::kStop:
            break;
    }
    return page_.stop;
}

bool SingleJobPage::Active() const {
    if (!job_) {
        return false;
    }
    const int state = job_->state.load();
    return state == kStateRunning || state == kStatePaused;
}

void SingleJobPage::Go() {
    if (!page_.go->isEnabledTo(&form_) || job_) {
        return;  // this page's job is running
    }
    StartJob(page_.input.edit->text().toStdString(), page_.output.edit->text().toStdString(),
             kArchiveExtract, true);
}

void SingleJobPage::ListArchive(const std::string& archive) {
    if (job_) {
        return;
    }
    StartJob(archive, "fakename", kArchiveList, false);
}

void SingleJobPage::StartJob(const std::string& input, const std::string& output,
                             ArchiveMode archiveMode, bool withPauseAndStop) {
    ClearProgress();
    JobOrder order;
    order.input = input;
    order.output = output;
    order.direction = compression_ != nullptr ? kDirectionCompress : kDirectionDecompress;
    order.formatPosition = compression_ != nullptr ? compression_->format->currentIndex() : 0;
    order.archiveMode = archiveMode;
    order.priorityPosition = page_.priority->currentIndex();
    // Both pages pass the Compression page's level on (Skelda takes it both ways).
    order.level = controls_.compression.level->value();
    const JobOptions options = ReadJobOptions(controls_.options);
    JobPreparation prepared = PrepareJob(order, options);

    if (!prepared.inputPath.empty()) {
        SetLabel(page_.shownInput, ShownPath(prepared.inputPath));
        // A listing writes nothing: its placeholder output is no name to show.
        SetLabel(page_.shownOutput,
                 archiveMode == kArchiveList ? std::string() : ShownPath(prepared.outputPath));
    }
    if (prepared.priorityPosition >= 0) {
        page_.priority->setCurrentIndex(prepared.priorityPosition);
    }
    if (prepared.refusal) {
        ShowNotice(RefusalText(*prepared.refusal));
        return;
    }
    if (prepared.askOverwrite) {
        QApplication::processEvents();
        if (!AskYesNo(CatalogueText(Msg::kOverwriteOutput))) {
            return;
        }
        form_.repaint();
    }
    job_ = std::move(prepared.job);
    ShowGoBusy(true);
    BindDisplays(*job_);
    pauseAndStopBound_ = withPauseAndStop;
    StartRunner(options.tool.directMode);
}

void SingleJobPage::ClearProgress() {
    page_.gauge->SetProgress(0);
    if (compression_ != nullptr) {
        compression_->status->clear();
    }
    PrepareSkeldaWindow();
}

void SingleJobPage::ShowGoBusy(bool busy) {
    const bool compression = compression_ != nullptr;
    page_.go->SetPicture(Picture(busy ? (compression ? "PNGCompG" : "PNGDecompG")
                                      : (compression ? "PNGCompresser" : "PNGDecompresser")));
    page_.go->repaint();
    if (busy) {
        QApplication::processEvents();
    }
    page_.go->setEnabled(!busy);
}

void SingleJobPage::StartRunner(bool directMode) {
    RunnerSettings settings;
    settings.directMode = directMode;
    // The tools work in our data folder: Skelda's scan report needs a folder
    // we can write, whatever folder the program was started from.
    settings.scanFolder = DataFolder();
    runner_ = std::make_unique<LanceConsole>(*job_, ApplicationBridge(), settings);
    runner_->SetOnTerminate([this](LanceConsole&) { FinishSingleJob(); });
    if (pauseAndStopBound_) {
        SetButtonsForJob(true, true);
        QApplication::processEvents();
    }
    if (page_.screenSaver->isChecked()) {
        StartScreenSaver();
    }
    if (compression_ != nullptr) {
        PrepareRatioDisplay(job_->formatCode);
    }
    job_->startTime = Now();
    FollowJobOnMeter(job_.get());
    job_->keepLog = page_.log->isChecked();
    runner_->Start();
    emit workChanged();
}

void SingleJobPage::Pause() {
    if (!job_) {
        return;
    }
    TogglePause(*job_);
    if (displays_) {
        if (job_->state.load() == kStatePaused) {
            displays_->remainingHeld->Hold(CatalogueText(Msg::kPaused));
        } else {
            displays_->remainingHeld->Release();
        }
    }
    if (!runner_) {
        return;
    }
    if (runner_->Suspended()) {
        SetPauseButtonLook(true);
        runner_->Resume();
    } else {
        SetPauseButtonLook(false);
        runner_->Suspend();
    }
    emit workChanged();
}

bool SingleJobPage::Stop() {
    if (ReadJobOptions(controls_.options).confirmStop &&
        !AskYesNo(CatalogueText(Msg::kConfirmStop))) {
        quit_.pending = false;
        return false;
    }
    SetPauseButtonLook(true);
    if (job_ && runner_ && runner_->Suspended()) {
        runner_->Resume();
    }
    if (job_) {
        StopJob(*job_);
        emit workChanged();
    }
    return true;
}

void SingleJobPage::PriorityChanged(int position) {
    SetJobPriority(job_.get(), position);
}

void SingleJobPage::PressButton(JobButton button) {
    if (!Button(button)->isEnabledTo(&form_)) {
        return;
    }
    switch (button) {
        case JobButton::kGo:
            Go();
            break;
        case JobButton::kPause:
            Pause();
            break;
        case JobButton::kStop:
            Stop();
            break;
    }
}

void SingleJobPage::SetPauseButtonLook(bool pause) {
    page_.pause->SetCaption(
        QString::fromStdString(CatalogueText(pause ? Msg::kPause : Msg::kPlay)));
    page_.pause->SetPicture(Picture(pause ? "PNGPause" : "PNGPlay"));
    page_.pause->repaint();
    QApplication::processEvents();
}

void SingleJobPage::SetButtonsForJob(bool running, bool withPauseAndStop) {
    if (!withPauseAndStop) {
        return;
    }
    page_.pause->SetPicture(Picture(running ? "PNGPause" : "PNGPauseG"));
    page_.stop->SetPicture(Picture(running ? "PNGStop" : "PNGStopG"));
    page_.pause->repaint();
    page_.stop->repaint();
    if (!running) {
        QApplication::processEvents();
    }
    page_.pause->setEnabled(running);
    page_.stop->setEnabled(running);
}

void SingleJobPage::PrepareSkeldaWindow() {
    TF_Skelda* skelda = windows_.skelda;
    if (skelda == nullptr) {
        return;
    }
    skelda->RE_Skelda()->setFixedHeight(kSkeldaViewHeight);
    skelda->RE_Skelda()->clear();
    skelda->PlaceBeside(*form_.window(), controls_.banner.Area());
}

void SingleJobPage::BindDisplays(tache& job) {
    displays_ = std::make_unique<Displays>();
    Displays& d = *displays_;
    const auto bind = [](auto& slot, auto* control) {
        slot = std::make_unique<typename std::decay_t<decltype(slot)>::element_type>(control);
        return slot.get();
    };
    job.gauge = bind(d.gauge, page_.gauge);
    job.outputView = bind(d.outputView, controls_.debugView);
    d.remainingHeld = std::make_unique<HeldText>(*bind(d.remaining, page_.remaining));
    job.remainingLabel = d.remainingHeld.get();
    if (TF_Skelda* skelda = windows_.skelda) {
        job.skeldaWindow = bind(d.skeldaWindow, static_cast<QWidget*>(skelda));
        job.skeldaView = bind(d.skeldaView, skelda->RE_Skelda());
    }
    if (compression_ == nullptr) {
        return;
    }
    const CompressionPageControls& c = *compression_;
    job.ratioPie = bind(d.pie, c.pie);
    job.ratioPieBack = bind(d.pieBack, c.pieBack);
    job.ratioLabel = bind(d.ratio, c.ratio);
    job.sizeLabel = bind(d.size, c.size);
    job.ratioCaption = bind(d.ratioCaption, c.ratioCaption);
    job.phaseLabel = bind(d.phase, c.phase);
    if (job.formatCode == kFormatDax || job.formatCode == kFormatJso) {
        job.statusLabel = bind(d.status, c.status);
    }
}

void SingleJobPage::PrepareRatioDisplay(int formatCode) {
    if (!displays_ || !job_) {
        return;
    }
    job_->ratioPie->SetAngles(360, 359);
    job_->ratioLabel->SetText("100%");
    if (formatCode != kFormatCso && formatCode != kFormatDax) {
        return;
    }
    // A CSO shows its ratio as it goes; a DAX shows its phase instead.
    const bool cso = formatCode == kFormatCso;
    for (PieTarget* pie : {job_->ratioPie, job_->ratioPieBack}) {
        pie->SetVisible(cso);
    }
    for (TextTarget* text : {job_->ratioLabel, job_->ratioCaption, job_->sizeLabel}) {
        text->SetVisible(cso);
    }
    job_->phaseLabel->SetVisible(!cso);
}

void SingleJobPage::RestoreRatioDisplay() {
    for (PieTarget* pie : {job_->ratioPie, job_->ratioPieBack}) {
        pie->SetVisible(true);
    }
    job_->ratioLabel->SetVisible(true);
    job_->phaseLabel->SetVisible(false);
    job_->phaseLabel->SetText("");
    compression_->status->clear();
    for (TextTarget* text : {job_->ratioCaption, job_->sizeLabel}) {
        text->SetVisible(true);
    }
}

void SingleJobPage::FollowJobOnMeter(const tache* job) {
    TF_VUMeter* meter = windows_.meter;
    if (meter == nullptr) {
        return;
    }
    // A job takes the meter's first slot when it is free, else the second
    // (a batch task or the other page's job may hold the first); at its end
    // only the slot that still follows this job empties.
    if (job != nullptr) {
        meter->FollowInFreeSlot(*job);
    } else if (job_) {
        meter->Release(*job_);
    }
}

void SingleJobPage::FinishSingleJob() {
    if (!job_) {
        return;
    }
    const int64_t endTime = Now();
    if (compression_ != nullptr && job_->direction == kDirectionCompress &&
        job_->formatCode == kFormatDax) {
        RestoreRatioDisplay();
    }
    FollowJobOnMeter(nullptr);
    if (windows_.skelda != nullptr) {
        windows_.skelda->hide();
    }
    runner_.reset();
    SetButtonsForJob(false, pauseAndStopBound_);
    emit workChanged();

    // A job whose tool was never reached ends silently.
    if (job_->formatCode == kFormatRar || job_->toolPid.load() != -1) {
        job_->toolPid = -1;
        if (page_.screenSaver->isChecked()) {
            EndScreenSaver();
        }
        const int status = job_->processInfo.exitStatus.load();
        const int exitCode = status < 0 ? 3 : status;
        const bool listing = job_->formatCode == kFormatRar && job_->archiveMode == kArchiveList;
        // A tool that says it succeeded must have written its output (an
        // older file of that name is not its work).
        const bool outputMissing = exitCode == 0 && !listing &&
                                   (GetFileSize64(job_->outputPath) <= 0 ||
                                    !WrittenSince(job_->outputBefore, job_->outputPath));
        const bool failed = exitCode != 0 || outputMissing;
        // Only finished work fills the gauge; a stopped or failed job leaves
        // it where the tool got to.
        job_->gauge->SetProgress(failed ? job_->percent.load() : 100);
        if (failed) {
            // A stopped or failed job has no time left to show, nor a ratio
            // or size of an output it did not finish.
            displays_->remainingHeld->Clear();
            if (job_->ratioPie != nullptr) {
                job_->ratioPie->SetAngles(360, 359);
                job_->ratioLabel->SetText("");
                job_->sizeLabel->SetText("");
            }
            if (!listing) {
                JobOutcome outcome;
                outcome.outcome =
                    status == kExitStoppedByUser ? WorkOutcome::kStopped : WorkOutcome::kFailed;
                outcome.compression = compression_ != nullptr;
                outcome.outputPath = job_->outputPath;
                outcome.elapsedSeconds = endTime - job_->startTime;
                // What the message box says of it.
                outcome.reason = ToolFailureText(*job_, status);
                emit jobOutcome(outcome);
            }
            ReportFailure(listing);
        } else if (listing) {
            FinishArchiveListing();
        } else if (!FinishConversion(endTime)) {
            return;  // the check answers later
        }
    }
    EndJobHandling();
}

void SingleJobPage::EndJobHandling() {
    ShowGoBusy(false);
    QApplication::processEvents();
    DropJob();
    emit jobEnded();
    if (quit_.Due()) {
        CurrentSystemActions().QuitApplication();
    }
}

void SingleJobPage::ReportFailure(bool listing) {
    const int status = job_->processInfo.exitStatus.load();
    if (status == kExitStoppedByUser) {
        ShowNotice(CatalogueText(Msg::kTaskCancelled));
    } else {
        ShowNotice(ToolFailureText(*job_, status));
    }
    // A listing writes nothing: its output is only a placeholder name. An
    // empty output left by a tool that claimed success is incomplete too; a
    // file the job did not write (an older output) is not.
    const JobOptions options = ReadJobOptions(controls_.options);
    if (options.deleteIncomplete && !listing &&
        WrittenSince(job_->outputBefore, job_->outputPath)) {
        DeleteFileWithRetry(job_->outputPath, options.deleteForGood, options.confirmDelete);
    }
}

void SingleJobPage::FinishArchiveListing() {
    const std::vector<std::string>& entries = job_->archiveEntries;
    if (entries.empty()) {
        ShowNotice(CatalogueText(Msg::kArchiveEmpty));
        return;
    }
    std::vector<std::string> images;
    for (const std::string& entry : entries) {
        if (UpperExtension(entry) == ".ISO") {
            images.push_back(entry);
        }
    }
    if (images.empty()) {
        ShowNotice(CatalogueText(Msg::kArchiveHasNoIso));
        return;
    }
    if (images.size() > 1) {
        ShowNotice(CatalogueText(Msg::kArchiveHasSeveralIsos));
    }
    if (AskYesNo(CatalogueText(Msg::kArchiveIsoFoundBefore) + ShownPath(images.front()) +
                 CatalogueText(Msg::kArchiveIsoFoundAfter))) {
        // The extraction drops the entry's folders, so the proposal does too.
        page_.output.edit->setText(
            QString::fromStdString(FolderOf(job_->inputPath) + FileNameOf(images.front())));
    }
}

bool SingleJobPage::FinishConversion(int64_t endTime) {
    // The input goes only once its output has been read back and found
    // equal; the Compression page's box asks for the same check alone.
    const bool wanted = page_.deleteInput->isChecked() ||
                        (compression_ != nullptr && compression_->verify->isChecked());
    if (!wanted || !CanVerify(job_->formatCode)) {
        CompleteConversion(endTime, nullptr);
        return true;
    }
    SetLabel(page_.remaining, CatalogueText(Msg::kVerifying));
    check_ = std::make_unique<BackgroundVerification>(
        *this,
        VerificationOrder{job_->inputPath, job_->outputPath, job_->formatCode, job_->direction,
                          job_->scanReport},
        [this, endTime](const VerificationResult& result) {
            check_.reset();
            CompleteConversion(endTime, &result);
            EndJobHandling();
        });
    return false;
}

void SingleJobPage::CompleteConversion(int64_t endTime, const VerificationResult* check) {
    const int64_t inputSize = GetFileSize64(job_->inputPath);
    const int64_t outputSize = GetFileSize64(job_->outputPath);
    const JobOptions options = ReadJobOptions(controls_.options);
    // An output that is not the input's image is a failed conversion: it goes
    // nowhere, the input stays and no completion action follows.
    const bool failed = check != nullptr && check->verdict != Verdict::kVerified;
    const bool deleting = page_.deleteInput->isChecked();
    const int64_t elapsed = endTime - job_->startTime;
    const double ratio = ResultRatio(job_->direction, inputSize, outputSize);
    JobOutcome outcome;
    outcome.outcome = failed ? WorkOutcome::kFailed : WorkOutcome::kCompleted;
    outcome.compression = compression_ != nullptr;
    outcome.outputPath = job_->outputPath;
    outcome.ratio = ratio;
    outcome.elapsedSeconds = elapsed;
    outcome.reason = failed ? VerificationSummary(*check) : std::string();
    emit jobOutcome(outcome);
    // The page shows the finished job before any question or copy: it no
    // longer says that the output is being verified.
    SetLabel(page_.remaining, ElapsedText(elapsed));
    if (compression_ != nullptr) {
        SetLabel(compression_->ratio, FormatOneDecimal(ratio) + " %");
        SetLabel(compression_->size, FormatSize(outputSize));
    }
    if (!failed && page_.sendToPsp->isChecked()) {
        CopyToPsp(job_->outputPath, options.pspIsoFolder, &form_);
    }
    // An archive goes only when the image was all it held.
    const bool holdsMore = check != nullptr && check->archiveHoldsMore;
    if (!failed && deleting && !holdsMore) {
        DeleteFileWithRetry(job_->inputPath, options.deleteForGood, options.confirmDelete);
    }
    if (!failed) {
        RunCompletionAction(page_.after->currentIndex(), options.forceShutdown);
    }
    if (CurrentSystemActions().QuitRequested()) {
        return;  // the program is ending: the result window would close at once
    }
    if (windows_.results != nullptr) {
        std::string names = CatalogueText(compression_ != nullptr ? Msg::kCompressionResults
                                                                  : Msg::kDecompressionResults);
        std::string values = ResultValues(inputSize, outputSize, ratio, elapsed);
        if (check != nullptr) {
            const VerificationLines lines = VerificationResultLines(*check, deleting);
            names += lines.names;
            values += lines.values;
        }
        // Whether a PSP reads the file just written (its header and index
        // tell: a moment's read).
        if (compression_ != nullptr && !failed && CanVerify(job_->formatCode)) {
            const FactTexts verdict =
                VerdictResultLines(ReadFileFacts(Crc32ToolPath(), job_->outputPath));
            names += verdict.names;
            values += verdict.values;
        }
        ShowResultsWindow(*windows_.results, names, values, form_.window());
    }
}

void SingleJobPage::DropJob() {
    if (job_) {
        job_->toolPid = -1;
    }
    displays_.reset();
    job_.reset();
}

}  // namespace ostrel
