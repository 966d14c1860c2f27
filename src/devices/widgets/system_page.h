// The System information page at work: each time the page is shown, the
// machine report and the drive table are rebuilt on two worker threads (the
// report box says " Please wait " meanwhile), and choosing a volume in the
// table shows its free share in the pie, read from the volume at that moment
// (on a worker, as a dead share may take a while; its row's cells follow). A
// volume without sizes (not ready, or the header row) lets the table cover
// the pie.
//
// Workers never touch the page: they hand their result to the UI thread,
// where only the latest request's result is shown. The page's owner ends
// running workers when it goes (a report tool still running is killed).
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "devices/drive_table.h"

class QGroupBox;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QWidget;

namespace ostrel {

class TCGauge;
class TF_Skin;

// The page's controls, as its builder made them (the main window holds them
// as its InfoSysPageControls).
struct SystemPageControls {
    QWidget* page = nullptr;              // TS_InfoSys
    QTextEdit* report = nullptr;          // Memo1
    QTableWidget* drives = nullptr;       // SG_InfoSys
    TCGauge* freeSpace = nullptr;         // CGauge1 in GB_FreeSpace
    QGroupBox* freeSpaceGroup = nullptr;  // GB_FreeSpace
};

// Where the page's facts come from; tests give their own.
struct SystemPageSources {
    std::vector<std::string> reportTools;  // empty: SystemReportTools() at each showing
    DriveSources drives;
    // What a chosen volume tells now; empty: ReadVolumeDetails. Called on a
    // worker thread.
    std::function<VolumeDetails(const Volume&, const DriveSources&)> readVolume;
};

class SystemPage : public QObject {
    Q_OBJECT

  public:
    // Starts its workers whenever `pages` shows `controls.page`. The skin
    // (may be null) colours the table's header row (5) and cells (6).
    SystemPage(SystemPageControls controls, QTabWidget& pages, const TF_Skin* skin,
               SystemPageSources sources = {});
    ~SystemPage() override;

    // The page's show event: " Please wait " and the two workers.
    void TS_InfoSysShow();
    // A drive table arrived: the header row and one row per volume, columns
    // as wide as their widest text plus 8 pixels.
    void ShowDriveTable(const DriveTable& table);
    // A row of the table was chosen (0 is the header): its volume is read
    // afresh and the pie shows the answer (or hides when there is none).
    void SG_InfoSysSelectCell(int row);

    // Workers started and not yet ended.
    int RunningWorkers() const;

  private:
    struct Worker;
    void Start(std::function<void(Worker&)> body);
    void ReapFinished();
    void ShowFreeSpace(std::optional<int> percent);
    void ShowVolumeRead(std::size_t index, const VolumeDetails& details);

    SystemPageControls controls_;
    const TF_Skin* skin_;
    SystemPageSources sources_;
    std::vector<DriveRow> rows_;
    uint64_t reportRequest_ = 0;
    uint64_t tableRequest_ = 0;
    uint64_t volumeRequest_ = 0;
    std::list<std::unique_ptr<Worker>> workers_;
};

}  // namespace ostrel
