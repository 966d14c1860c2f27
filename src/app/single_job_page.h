// The Compression and Decompression pages at work: Go, Pause, Stop, the
// priority during a job, the end of a job and, on the Decompression page,
// RAR archives. Each page runs at most one job; both pages may run at once.
#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "engine/tache.h"

class QWidget;

namespace ostrel {

class LanceConsole;
class PictureButton;
class TF_Results;

// The names of one page's controls.
struct PageNames {
    bool compression;
    const char* input;
    const char* output;
    const char* shownInput;
    const char* shownOutput;
    const char* priority;
    const char* after;
    const char* screenSaver;
    const char* log;
    const char* deleteInput;
    const char* sendToPsp;
    const char* go;     // base name of the Go picture button
    const char* pause;  // base name of the Pause picture button
    const char* stop;   // base name of the Stop picture button
    const char* gauge;
    const char* remaining;
    const char* goPicture;
    const char* goDisabledPicture;
};

enum class JobButton { kGo, kPause, kStop };

extern const PageNames kCompressionPage;
extern const PageNames kDecompressionPage;

class SingleJobPage : public QObject {
    Q_OBJECT

  public:
    // `mainForm` holds the page's controls; the page connects to them.
    SingleJobPage(QWidget& mainForm, const PageNames& names);
    ~SingleJobPage() override;

    // The page's commands, as their buttons and hot keys run them.
    void Go();
    void Pause();
    void Stop();
    void PriorityChanged(int position);
    // A hot key's press of one of the three buttons: only while it is enabled.
    void PressButton(JobButton button);

    // A ".rar" that exists arrived in the input field: list it.
    void ListArchive(const std::string& archive);

    // Running or paused.
    bool Active() const;
    tache* Job() const { return job_.get(); }
    LanceConsole* Runner() const { return runner_.get(); }

  signals:
    // The page is idle again after a job (whatever its end).
    void jobEnded();

  private:
    struct Targets;

    // Go, the archive listing and the extraction all start here.
    void StartJob(const std::string& input, const std::string& output, int level, int archiveMode,
                  bool withPauseAndStop);
    void FinishSingleJob();
    void FinishArchiveListing();
    void FinishConversion(int64_t endTime);
    void SetPauseButtonLook(bool pause);
    void SetButtonsForJob(bool running, bool withPauseAndStop);
    void BindTargets(tache& job);
    void PrepareSkeldaWindow();
    void PrepareRatioDisplay(int formatCode);
    void RestoreRatioDisplay();
    void FollowJobOnMeter(const tache* job);
    void DropJob();

    template <class T>
    T* Control(const char* name) const;
    PictureButton* Button(const char* baseName) const;
    bool Ticked(const char* name) const;
    std::string Text(const char* name) const;
    void SetLabel(const char* name, const std::string& text) const;

    QWidget& form_;
    const PageNames& names_;
    std::unique_ptr<tache> job_;
    std::unique_ptr<LanceConsole> runner_;
    std::unique_ptr<Targets> targets_;
    bool pauseAndStopBound_ = false;
};

}  // namespace ostrel
