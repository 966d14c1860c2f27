// The Batch page at work: its file list (BatchFiles), Go, Pause, Stop and the
// priority during a batch, the results grid with its live cells and the
// detached grid, the total gauge, and what the page shows of each task.
#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "app/job_control.h"
#include "app/page_controls.h"
#include "app/work_outcomes.h"
#include "batch/batch_run.h"

class QTableView;

namespace ostrel {

class BatchFiles;
class ResultsGridPainter;
class TF_Detach;
class TF_Fichiers;
class TF_Results;
class TF_Skelda;
class TF_Skin;
class TF_VUMeter;
class TF_Wait;
class TextViewTarget;
class WindowControlTarget;

// The shell's windows the Batch page works with. Skin, Skelda, meter and
// results may be null (that part is then not shown).
struct BatchWindows {
    TF_Skin* skin = nullptr;
    TF_Skelda* skelda = nullptr;
    TF_VUMeter* meter = nullptr;
    TF_Results* results = nullptr;
    TF_Wait* wait = nullptr;
    TF_Detach* detach = nullptr;
    TF_Fichiers* fichiers = nullptr;
};

enum class BatchButton { kGo, kPause, kStop };

class BatchPage : public QObject, private BatchView {
    Q_OBJECT

  public:
    // `quit` is the shell's: a close that stopped the batch ends the program
    // at the batch's end.
    BatchPage(QWidget& mainForm, MainFormControls& controls, BatchWindows windows,
              QuitRequest& quit);
    ~BatchPage() override;

    BatchFiles& Files() { return *files_; }
    BatchRun& Run() { return *run_; }

    // The commands of the three buttons and their hot keys.
    void Go();
    void Pause();
    // False when the user chose to let the batch go on.
    bool Stop();
    // A hot key's press: only while its button is enabled.
    void PressButton(BatchButton button);
    // Items dropped on the page.
    void Drop(const QStringList& paths, QPoint globalPos);

    // Tasks running or paused, for the main window's close.
    int ActiveTaskCount() const;
    // The program closes without stopping the batch: the running tools finish
    // on their own; nothing more starts.
    void LeaveRunning() { run_->LeaveRunning(); }

    // The files other jobs use (the single-file pages'), asked at Go.
    void SetPathsInUse(std::function<std::vector<std::string>()> paths);

  signals:
    // The batch has ended (its summary has been shown).
    void batchEnded();
    // Tasks started, paused, resumed, stopped or ended.
    void workChanged();
    // How the batch ended, told before any message or window about it.
    void batchOutcome(const ostrel::BatchOutcome& outcome);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // BatchView
    void SetOutputFolder(const std::string& text) override;
    void SetPriorityPosition(int position) override;
    void SetRowCount(int rows) override;
    void SetRow(int row, const RowTexts& texts, const std::string& hint) override;
    void FitColumns(bool lastRowsOnly) override;
    void ShowNewestRows() override;
    void SetBatchScrollBars(bool running) override;
    void ShowProgress(int64_t progress, int64_t maximum) override;
    void SetGoEnabled(bool enabled) override;
    void SetPauseStopEnabled(bool enabled) override;
    void SetPauseEnabled(bool enabled) override;
    void SetPauseLook(bool pause) override;
    void SetRefreshTimer(bool on) override;
    void BindDisplays(tache& job) override;
    void PrepareSkeldaWindow() override;
    void HideSkeldaWindow() override;
    void MeterTake(const tache& job) override;
    void MeterFree(const tache& job) override;
    bool DeleteInputsTicked() const override;
    bool ScreenSaverTicked() const override;
    int AfterPosition() const override;
    void ShowSummary(const std::string& names, const std::string& values) override;
    void BatchClosed() override { emit batchEnded(); }
    void WorkChanged() override { emit workChanged(); }
    void BatchEnding(const BatchTotals& totals) override {
        emit batchOutcome({stopRequested_, totals});
    }

    BatchChoices ReadChoices() const;
    QPixmap Picture(const char* holder) const;
    QColor SkinColour(int index) const;
    // Column 0 takes what the page's width leaves once the others fit.
    void StretchPathColumn();
    void WidenRemainingColumn();

    QWidget& form_;
    MainFormControls& controls_;
    BatchPageControls& page_;
    BatchWindows windows_;
    std::unique_ptr<BatchFiles> files_;
    std::unique_ptr<BatchRun> run_;
    ResultsGridPainter* painter_ = nullptr;        // owned by the page's grid
    ResultsGridPainter* detachPainter_ = nullptr;  // owned by the detached grid
    std::unique_ptr<TextViewTarget> outputView_;
    std::unique_ptr<WindowControlTarget> skeldaWindow_;
    std::unique_ptr<TextViewTarget> skeldaView_;
    std::function<std::vector<std::string>()> pathsInUse_;
    std::vector<int> fitted_;     // the widths of the last fitting
    int pathHeader_ = 0;          // the narrowest the path column may get
    bool stopRequested_ = false;  // the running batch was stopped
};

}  // namespace ostrel
