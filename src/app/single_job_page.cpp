#include "app/single_job_page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>

#include "app/job_control.h"
#include "devices/widgets/psp_copy.h"
#include "engine/T_lanceconsole.h"
#include "engine/command_line.h"
#include "engine/completion_actions.h"
#include "engine/file_deletion.h"
#include "engine/job_files.h"
#include "engine/job_result.h"
#include "engine/size_format.h"
#include "engine/ui_bridge.h"
#include "engine/widgets/U_resultats.h"
#include "engine/widgets/control_targets.h"
#include "engine/widgets/tool_options_reader.h"
#include "i18n/catalogue.h"
#include "platform/file_info.h"
#include "platform/program_paths.h"
#include "ui/dialogs.h"
#include "ui/widgets/find_control.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/ratio_pie.h"
#include "ui/widgets/skin_window.h"

namespace ostrel {

const PageNames kCompressionPage{true,
                                 "LE_Comp_Input",
                                 "LE_Comp_Output",
                                 "L_Comp_Input",
                                 "L_Comp_Output",
                                 "CB_Comp_Priorite",
                                 "CB_Comp_Apres",
                                 "CB_Comp_Veille",
                                 "CB_Comp_Log",
                                 "CB_Comp_Suppr",
                                 "CB_Comp_EnvoyerPSP",
                                 "BB_Comp_Compress",
                                 "BB_Comp_Pause",
                                 "BB_Comp_Stop",
                                 "CG_Comp",
                                 "L_Comp_Estimation_Temps",
                                 "PNGCompresser",
                                 "PNGCompG"};

const PageNames kDecompressionPage{false,
                                   "LE_Dec_Input",
                                   "LE_Dec_Output",
                                   "L_Dec_Input",
                                   "L_Dec_Output",
                                   "CB_Dec_Priorite",
                                   "CB_Dec_Apres",
                                   "CB_Dec_Veille",
                                   "CB_Dec_Log",
                                   "CB_Dec_Suppr",
                                   "CB_Dec_EnvoyerPSP",
                                   "BB_Dec_Decompress",
                                   "BB_Dec_Pause",
                                   "BB_Dec_Stop",
                                   "CG_Dec",
                                   "L_Dec_Estimation_Temps",
                                   "PNGDecompresser",
                                   "PNGDecompG"};

// The adapters between a job and the page's controls; they live as long as
// the job they are bound to.
struct SingleJobPage::Targets {
    std::unique_ptr<GaugeControlTarget> gauge;
    std::unique_ptr<TextViewTarget> outputView;
    std::unique_ptr<LabelTarget> remaining;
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

QPixmap SkinPicture(const char* holder) {
    if (auto* skin = qobject_cast<TF_Skin*>(FindWindow("F_Skin"))) {
        return skin->Picture(holder);
    }
    return BuiltInPicture(holder);
}

std::string UpperExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    const auto slash = name.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return {};
    }
    std::string extension = name.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return extension;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int64_t Now() {
    return static_cast<int64_t>(std::time(nullptr));
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

}  // namespace

SingleJobPage::SingleJobPage(QWidget& mainForm, const PageNames& names)
    : QObject(&mainForm), form_(mainForm), names_(names) {
    if (PictureButton* go = Button(names_.go)) {
        connect(go, &PictureButton::clicked, this, &SingleJobPage::Go);
    }
    if (PictureButton* pause = Button(names_.pause)) {
        connect(pause, &PictureButton::clicked, this, &SingleJobPage::Pause);
    }
    if (PictureButton* stop = Button(names_.stop)) {
        connect(stop, &PictureButton::clicked, this, &SingleJobPage::Stop);
    }
    if (auto* priority = Control<QComboBox>(names_.priority)) {
        connect(priority, &QComboBox::activated, this, &SingleJobPage::PriorityChanged);
    }
    if (!names_.compression) {
        if (auto* input = Control<QLineEdit>(names_.input)) {
            connect(input, &QLineEdit::returnPressed, this, [this, input] {
                const std::string path = input->text().toStdString();
                if (UpperExtension(path) == ".RAR" && FileExistsW(path)) {
                    ListArchive(path);
                }
            });
        }
    }
}

SingleJobPage::~SingleJobPage() {
    // A job still running when the window goes: its runner ends it (the
    // relay would end the tool with the program anyway) while the display
    // targets it may still be updating are alive; its end handling is not run.
    if (runner_) {
        runner_->SetOnTerminate({});
        runner_.reset();
    }
}

template <class T>
T* SingleJobPage::Control(const char* name) const {
    return FindControl<T>(form_, name);
}

PictureButton* SingleJobPage::Button(const char* baseName) const {
    return form_.findChild<PictureButton*>(QString(baseName) + "_Panel");
}

bool SingleJobPage::Ticked(const char* name) const {
    return IsTicked(form_, name);
}

std::string SingleJobPage::Text(const char* name) const {
    if (auto* edit = Control<QLineEdit>(name)) {
        return edit->text().toStdString();
    }
    return {};
}

void SingleJobPage::SetLabel(const char* name, const std::string& text) const {
    if (auto* label = Control<QLabel>(name)) {
        label->setText(QString::fromStdString(text));
    }
}

bool SingleJobPage::Active() const {
    if (!job_) {
        return false;
    }
    const int state = job_->state.load();
    return state == kStateRunning || state == kStatePaused;
}

void SingleJobPage::Go() {
    PictureButton* go = Button(names_.go);
    if (go != nullptr && !go->isEnabledTo(&form_)) {
        return;  // this page's job is running
    }
    if (job_) {
        return;
    }
    int level = 0;
    if (auto* spin = form_.findChild<QSpinBox*>("CS_Comp_Niveau")) {
        level = spin->value();
    }
    StartJob(Text(names_.input), Text(names_.output), level,
             names_.compression ? -1 : kArchiveExtract, true);
}

void SingleJobPage::ListArchive(const std::string& archive) {
    if (job_) {
        return;
    }
    int level = 0;
    if (auto* spin = form_.findChild<QSpinBox*>("CS_Comp_Niveau")) {
        level = spin->value();
    }
    StartJob(archive, "fakename", level, kArchiveList, false);
}

void SingleJobPage::StartJob(const std::string& typedInput, const std::string& typedOutput,
                             int level, int archiveMode, bool withPauseAndStop) {
    // 1. A clean gauge and status, and the scan window ready below the main window.
    if (auto* gauge = Control<TCGauge>(names_.gauge)) {
        gauge->SetProgress(0);
    }
    if (names_.compression) {
        SetLabel("L_Comp_Etat", "");
    }
    PrepareSkeldaWindow();

    // 2. Both paths are needed.
    if (typedInput.empty() || typedOutput.empty()) {
        ShowNotice(CatalogueText(42));
        return;
    }

    // 3, 4. The job, and the paths it works on, made absolute: the tools do
    // not run in our current folder.
    const std::string input = AbsolutePath(typedInput);
    const std::string output =
        archiveMode == kArchiveList ? typedOutput : AbsolutePath(typedOutput);
    job_ = std::make_unique<tache>(input, output,
                                   names_.compression ? kDirectionCompress : kDirectionDecompress);
    SetLabel(names_.shownInput, input);
    SetLabel(names_.shownOutput, output);

    // 5. The files themselves.
    if (const int check = CheckJobFiles(*job_); check != kJobFilesOk) {
        ShowNotice(input + "\n" + CatalogueText(MessageOfJobFilesResult(check)));
        DropJob();
        return;
    }

    // 6. An output that would be replaced.
    QApplication::processEvents();
    if (Ticked("CB_Options_Collision") && FileExistsW(output) && !AskYesNo(CatalogueText(43))) {
        DropJob();
        return;
    }
    form_.repaint();

    // 7. High priority only when the options allow it.
    int priority = 1;
    if (auto* combo = Control<QComboBox>(names_.priority)) {
        const int gated =
            GatedPriorityPosition(combo->currentIndex(), Ticked("CB_Options_PermettreHP"));
        if (gated != combo->currentIndex()) {
            combo->setCurrentIndex(gated);
        }
        priority = gated;
    }

    // 8. The format.
    if (names_.compression) {
        const auto* format = Control<QComboBox>("CB_Comp_Format");
        const int position = format != nullptr ? format->currentIndex() : 0;
        job_->formatCode = position == 0 ? kFormatCso : position == 1 ? kFormatDax : kFormatJso;
    } else {
        const auto code = FormatCodeOfExtension(input);
        if (!code) {
            ShowNotice(CatalogueText(139));
            DropJob();
            return;
        }
        job_->formatCode = *code;
        if (*code == kFormatRar) {
            job_->archiveMode = archiveMode;
        }
    }

    // 9. Files another program holds.
    for (const std::string& path : {input, output}) {
        if (IsFileLocked(path)) {
            ShowNotice(ReplaceMark(CatalogueText(270), "%s", path));
            DropJob();
            return;
        }
    }

    // 11 (before 10, so that a refused line leaves the buttons alone). The
    // command line; a line the tools cannot take runs nothing.
    JobRequest request;
    request.priorityPosition = priority;
    request.level = level;
    request.inputPath = input;
    request.outputPath = output;
    request.formatCode = job_->formatCode;
    request.direction = job_->direction;
    request.archiveMode = job_->archiveMode;
    request.jobNumber = job_->jobNumber;
    request.options = ReadToolOptions(form_);
    const std::string line = BuildCommandLine(request);
    if (!AcceptCommandLine(request, line)) {
        DropJob();
        return;
    }

    // 10. Go is busy.
    if (PictureButton* go = Button(names_.go)) {
        go->SetPicture(SkinPicture(names_.goDisabledPicture));
        go->repaint();
        QApplication::processEvents();
        go->setEnabled(false);
    }

    job_->commandLine = line;
    job_->inputSizeMiB = static_cast<int32_t>(GetFileSize64(input) / 1048576);
    BindTargets(*job_);

    // 12. The runner, idle until started.
    RunnerSettings settings;
    settings.directMode = request.options.directMode;
    // The tools work in our data folder: Skelda's scan report needs a folder
    // we can write, whatever folder the program was started from.
    settings.scanFolder = DataFolder();
    runner_ = std::make_unique<LanceConsole>(*job_, ApplicationBridge(), settings);
    runner_->SetOnTerminate([this](LanceConsole&) { FinishSingleJob(); });

    // 13. Pause and Stop.
    pauseAndStopBound_ = withPauseAndStop;
    if (withPauseAndStop) {
        SetButtonsForJob(true, true);
        QApplication::processEvents();
    }

    // 14. The screen saver goes with the job.
    if (Ticked(names_.screenSaver)) {
        StartScreenSaver();
    }

    // 15. The ratio display of a compression.
    if (names_.compression) {
        PrepareRatioDisplay(job_->formatCode);
    }

    // 16 to 19.
    job_->startTime = Now();
    FollowJobOnMeter(job_.get());
    job_->keepLog = Ticked(names_.log);
    runner_->Start();
}

void SingleJobPage::Pause() {
    if (!job_) {
        return;
    }
    TogglePause(*job_);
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
}

void SingleJobPage::Stop() {
    if (Ticked("CB_Options_ConfirmeStopOperation") && !AskYesNo(CatalogueText(44))) {
        PendingQuit = false;
        return;
    }
    SetPauseButtonLook(true);
    if (job_ && runner_ && runner_->Suspended()) {
        runner_->Resume();
    }
    if (job_) {
        StopJob(*job_);
    }
}

void SingleJobPage::PriorityChanged(int position) {
    SetJobPriority(job_.get(), position);
}

void SingleJobPage::PressButton(JobButton button) {
    const char* name = button == JobButton::kGo      ? names_.go
                       : button == JobButton::kPause ? names_.pause
                                                     : names_.stop;
    PictureButton* panel = Button(name);
    if (panel == nullptr || !panel->isEnabledTo(&form_)) {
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
    PictureButton* button = Button(names_.pause);
    if (button == nullptr) {
        return;
    }
    button->SetCaption(QString::fromStdString(CatalogueText(pause ? 21 : 23)));
    button->SetPicture(SkinPicture(pause ? "PNGPause" : "PNGPlay"));
    button->repaint();
    QApplication::processEvents();
}

void SingleJobPage::SetButtonsForJob(bool running, bool withPauseAndStop) {
    PictureButton* pause = Button(names_.pause);
    PictureButton* stop = Button(names_.stop);
    if (!withPauseAndStop || pause == nullptr || stop == nullptr) {
        return;
    }
    pause->SetPicture(SkinPicture(running ? "PNGPause" : "PNGPauseG"));
    stop->SetPicture(SkinPicture(running ? "PNGStop" : "PNGStopG"));
    pause->repaint();
    stop->repaint();
    if (!running) {
        QApplication::processEvents();
    }
    pause->setEnabled(running);
    stop->setEnabled(running);
}

void SingleJobPage::PrepareSkeldaWindow() {
    QWidget* skelda = FindWindow("F_Skelda");
    if (skelda == nullptr) {
        return;
    }
    if (auto* view = skelda->findChild<QTextEdit*>("RE_Skelda")) {
        view->setFixedHeight(72);
        view->clear();
    }
    const QWidget* main = form_.window();
    const int left = main->x() + (main->width() - skelda->width()) / 2;
    skelda->move(left, main->y() + main->height());
}

void SingleJobPage::BindTargets(tache& job) {
    targets_ = std::make_unique<Targets>();
    Targets& t = *targets_;
    if (auto* gauge = Control<TCGauge>(names_.gauge)) {
        t.gauge = std::make_unique<GaugeControlTarget>(gauge);
        job.gauge = t.gauge.get();
    }
    if (auto* debug = form_.findChild<QTextEdit*>("RE_Debug")) {
        t.outputView = std::make_unique<TextViewTarget>(debug);
        job.outputView = t.outputView.get();
    }
    if (auto* remaining = Control<QLabel>(names_.remaining)) {
        t.remaining = std::make_unique<LabelTarget>(remaining);
        job.remainingLabel = t.remaining.get();
    }
    if (QWidget* skelda = FindWindow("F_Skelda")) {
        t.skeldaWindow = std::make_unique<WindowControlTarget>(skelda);
        job.skeldaWindow = t.skeldaWindow.get();
        if (auto* view = skelda->findChild<QTextEdit*>("RE_Skelda")) {
            t.skeldaView = std::make_unique<TextViewTarget>(view);
            job.skeldaView = t.skeldaView.get();
        }
    }
    if (!names_.compression) {
        return;
    }
    const auto label = [this](const char* name, std::unique_ptr<LabelTarget>& slot) {
        if (auto* found = Control<QLabel>(name)) {
            slot = std::make_unique<LabelTarget>(found);
        }
        return slot.get();
    };
    if (auto* pie = Control<RatioPie>("Pie_Comp")) {
        t.pie = std::make_unique<PieControlTarget>(pie);
        job.ratioPie = t.pie.get();
    }
    if (auto* pieBack = Control<RatioPie>("PieBack_Comp")) {
        t.pieBack = std::make_unique<PieControlTarget>(pieBack);
        job.ratioPieBack = t.pieBack.get();
    }
    job.ratioLabel = label("L_Comp_Taux", t.ratio);
    job.sizeLabel = label("L_Comp_Taille", t.size);
    job.ratioCaption = label("L_Comp_TauxC", t.ratioCaption);
    job.phaseLabel = label("L_Comp_DAX_Log", t.phase);
    if (job.formatCode == kFormatDax || job.formatCode == kFormatJso) {
        job.statusLabel = label("L_Comp_Etat", t.status);
    }
}

void SingleJobPage::PrepareRatioDisplay(int formatCode) {
    if (!targets_ || !job_) {
        return;
    }
    if (job_->ratioPie != nullptr) {
        job_->ratioPie->SetAngles(360, 359);
    }
    if (job_->ratioLabel != nullptr) {
        job_->ratioLabel->SetText("100%");
    }
    if (formatCode != kFormatCso && formatCode != kFormatDax) {
        return;
    }
    const bool cso = formatCode == kFormatCso;
    for (PieTarget* pie : {job_->ratioPie, job_->ratioPieBack}) {
        if (pie != nullptr) {
            pie->SetVisible(cso);
        }
    }
    for (TextTarget* text : {job_->ratioLabel, job_->ratioCaption, job_->sizeLabel}) {
        if (text != nullptr) {
            text->SetVisible(cso);
        }
    }
    if (job_->phaseLabel != nullptr) {
        job_->phaseLabel->SetVisible(!cso);
    }
}

void SingleJobPage::RestoreRatioDisplay() {
    for (PieTarget* pie : {job_->ratioPie, job_->ratioPieBack}) {
        if (pie != nullptr) {
            pie->SetVisible(true);
        }
    }
    if (job_->ratioLabel != nullptr) {
        job_->ratioLabel->SetVisible(true);
    }
    if (job_->phaseLabel != nullptr) {
        job_->phaseLabel->SetVisible(false);
        job_->phaseLabel->SetText("");
    }
    SetLabel("L_Comp_Etat", "");
    for (TextTarget* text : {job_->ratioCaption, job_->sizeLabel}) {
        if (text != nullptr) {
            text->SetVisible(true);
        }
    }
}

void SingleJobPage::FollowJobOnMeter(const tache* job) {
    QWidget* meter = FindWindow("F_VUMeter");
    if (meter == nullptr) {
        return;
    }
    if (auto* caption = meter->findChild<QLabel*>("L_VUMeter2")) {
        caption->setText(QString::fromStdString(job != nullptr ? FormatNameOfCode(job->formatCode)
                                                               : CatalogueText(163)));
    }
    if (auto* gauge = meter->findChild<QWidget*>("CG_VUMeter2")) {
        gauge->setToolTip(
            QString::fromStdString(job != nullptr ? job->inputPath : CatalogueText(162)));
    }
}

void SingleJobPage::FinishSingleJob() {
    if (!job_) {
        return;
    }
    // 1 to 5.
    const int64_t endTime = Now();
    if (names_.compression && job_->direction == kDirectionCompress &&
        job_->formatCode == kFormatDax) {
        RestoreRatioDisplay();
    }
    FollowJobOnMeter(nullptr);
    if (QWidget* skelda = FindWindow("F_Skelda")) {
        skelda->hide();
    }
    runner_.reset();
    SetButtonsForJob(false, pauseAndStopBound_);

    // 6 to 10: only when the tool was reached.
    if (job_->formatCode == kFormatRar || job_->toolPid.load() != -1) {
        job_->toolPid = -1;
        if (job_->gauge != nullptr) {
            job_->gauge->SetProgress(100);
        }
        if (Ticked(names_.screenSaver)) {
            EndScreenSaver();
        }
        const int status = job_->processInfo.exitStatus.load();
        const int exitCode = status < 0 ? 3 : status;
        const bool listing = job_->formatCode == kFormatRar && job_->archiveMode == kArchiveList;
        // A tool that says it succeeded must have written its output.
        const bool outputMissing =
            exitCode == 0 && !listing && GetFileSize64(job_->outputPath) <= 0;
        if (exitCode != 0 || outputMissing) {
            if (exitCode == kExitStoppedByUser) {
                ShowNotice(CatalogueText(36));
            } else {
                ShowNotice(LastOutputLine(*job_));
            }
            if (Ticked("CB_Options_SupprimerIncomplet") && !outputMissing) {
                DeleteFileWithRetry(job_->outputPath, Ticked("CB_Options_SupprDefinitive"),
                                    Ticked("CB_Options_ConfirmeSuppr"));
            }
        } else if (listing) {
            FinishArchiveListing();
        } else {
            FinishConversion(endTime);
        }
    }

    // 11 to 13.
    if (PictureButton* go = Button(names_.go)) {
        go->SetPicture(SkinPicture(names_.goPicture));
        go->repaint();
        go->setEnabled(true);
    }
    QApplication::processEvents();
    DropJob();
    emit jobEnded();
    if (PendingQuit) {
        CurrentSystemActions().QuitApplication();
    }
}

void SingleJobPage::FinishArchiveListing() {
    const std::vector<std::string>& entries = job_->archiveEntries;
    if (entries.empty()) {
        ShowNotice(CatalogueText(200));
        return;
    }
    std::vector<std::string> images;
    for (const std::string& entry : entries) {
        if (UpperExtension(entry) == ".ISO") {
            images.push_back(entry);
        }
    }
    if (images.empty()) {
        ShowNotice(CatalogueText(201));
        return;
    }
    if (images.size() > 1) {
        ShowNotice(CatalogueText(202));
    }
    if (AskYesNo(CatalogueText(203) + images.front() + CatalogueText(204))) {
        // The extraction drops the entry's folders, so the proposal does too.
        if (auto* output = Control<QLineEdit>(names_.output)) {
            output->setText(
                QString::fromStdString(FolderOf(job_->inputPath) + NameOf(images.front())));
        }
    }
}

void SingleJobPage::FinishConversion(int64_t endTime) {
    const int64_t inputSize = GetFileSize64(job_->inputPath);
    const int64_t outputSize = GetFileSize64(job_->outputPath);
    if (Ticked(names_.sendToPsp)) {
        CopyToPsp(job_->outputPath, Text("LE_Options_RepIsoPsp"), &form_);
    }
    if (Ticked(names_.deleteInput)) {
        DeleteFileWithRetry(job_->inputPath, Ticked("CB_Options_SupprDefinitive"),
                            Ticked("CB_Options_ConfirmeSuppr"));
    }
    if (auto* after = Control<QComboBox>(names_.after)) {
        RunCompletionAction(after->currentIndex(), Ticked("CB_Options_ForcerKillHalt"));
    }
    const int64_t elapsed = endTime - job_->startTime;
    SetLabel(names_.remaining, ElapsedText(elapsed));
    const double ratio = ResultRatio(job_->direction, inputSize, outputSize);
    if (names_.compression) {
        SetLabel("L_Comp_Taux", FormatOneDecimal(ratio) + " %");
        SetLabel("L_Comp_Taille", FormatSize(outputSize));
    }
    if (CurrentSystemActions().QuitRequested()) {
        return;  // the program is ending: the result window would close at once
    }
    if (auto* results = qobject_cast<TF_Results*>(FindWindow("F_Results"))) {
        ShowResultsWindow(*results, CatalogueText(names_.compression ? 37 : 38),
                          ResultValues(inputSize, outputSize, ratio, elapsed), form_.window());
    }
}

void SingleJobPage::DropJob() {
    if (job_) {
        job_->toolPid = -1;
    }
    targets_.reset();
    job_.reset();
}

}  // namespace ostrel
