// The Compression and Decompression pages at work: Go, Pause, Stop, the
// priority during a job, the end of a job and, on the Decompression page,
// RAR archives. Each page runs at most one job; both pages may run at once.
#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "app/page_controls.h"
#include "app/work_outcomes.h"
#include "engine/conversion_check.h"
#include "engine/tache.h"

class QWidget;

namespace ostrel {

class BackgroundVerification;
class LanceConsole;
struct QuitRequest;
class TF_Results;
class TF_Skelda;
class TF_Skin;
class TF_VUMeter;

// The shell's windows a single job shows itself in besides its page. Any may
// be null (then that part is not shown).
struct JobWindows {
    TF_Skin* skin = nullptr;        // the pictures of the buttons
    TF_Skelda* skelda = nullptr;    // Skelda's scan
    TF_VUMeter* meter = nullptr;    // follows the running job
    TF_Results* results = nullptr;  // the result of a finished job
};

enum class JobButton { kGo, kPause, kStop };

class SingleJobPage : public QObject {
    Q_OBJECT

  public:
    // `compression` chooses the page. The page connects to its controls in
    // `controls`, which (like `mainForm`) must outlive it.
    SingleJobPage(QWidget& mainForm, MainFormControls& controls, bool compression,
                  JobWindows windows, QuitRequest& quit);
    ~SingleJobPage() override;

    // The page's commands, as their buttons and hot keys run them.
    void Go();
    void Pause();
    // False when the user chose to let the job go on.
    bool Stop();
    void PriorityChanged(int position);
    // The program closes without stopping the job: its tool finishes alone.
    void LeaveRunning();
    // A hot key's press of one of the three buttons: only while it is enabled.
    void PressButton(JobButton button);

    // A ".rar" that exists arrived in the input field: list it.
    void ListArchive(const std::string& archive);

    // Running or paused.
    bool Active() const;
    // The job's tool has ended and its output is being read back.
    bool Verifying() const { return check_ != nullptr; }
    tache* Job() const { return job_.get(); }
    LanceConsole* Runner() const { return runner_.get(); }

  signals:
    // The page is idle again after a job (whatever its end).
    void jobEnded();
    // The job started, was paused, resumed or stopped, or its tool ended.
    void workChanged();
    // How a conversion ended, told before any message or window about it.
    void jobOutcome(const ostrel::JobOutcome& outcome);

  private:
    struct Displays;

    // Go, the archive listing and the extraction all start here.
    void StartJob(const std::string& input, const std::string& output, ArchiveMode archiveMode,
                  bool withPauseAndStop);
    void ClearProgress();
    void ShowGoBusy(bool busy);
    void StartRunner(bool directMode);
    void FinishSingleJob();
    void ReportFailure(bool listing);
    void FinishArchiveListing();
    // False when the output is being read back first: the handling goes on
    // in CompleteConversion once the check has answered.
    bool FinishConversion(int64_t endTime);
    void CompleteConversion(int64_t endTime, const VerificationResult* check);
    void EndJobHandling();
    void SetPauseButtonLook(bool pause);
    void SetButtonsForJob(bool running, bool withPauseAndStop);
    void BindDisplays(tache& job);
    void PrepareSkeldaWindow();
    void PrepareRatioDisplay(int formatCode);
    void RestoreRatioDisplay();
    void FollowJobOnMeter(const tache* job);
    void DropJob();
    QPixmap Picture(const char* holder) const;
    PictureButton* Button(JobButton button) const;

    QWidget& form_;
    JobPageControls& page_;
    // The Compression page's own controls; null on the Decompression page.
    CompressionPageControls* compression_;
    MainFormControls& controls_;
    JobWindows windows_;
    QuitRequest& quit_;
    std::unique_ptr<tache> job_;
    std::unique_ptr<LanceConsole> runner_;
    // What the job shows its progress on, owned here and lent to the job (and
    // through it to the runner) for the job's life.
    std::unique_ptr<Displays> displays_;
    // The check of a finished conversion, while it runs.
    std::unique_ptr<BackgroundVerification> check_;
    bool pauseAndStopBound_ = false;
};

}  // namespace ostrel
