// The two single-file pages as the main window's close sees them.
#pragma once

#include <memory>

#include "app/job_control.h"
#include "app/single_job_page.h"

namespace ostrel {

class PageDrops;
class TF_MainForm;

class JobPages : public JobControl {
  public:
    // The pages of `mainForm`, showing themselves also in `windows`.
    JobPages(TF_MainForm& mainForm, JobWindows windows, QuitRequest& quit);

    SingleJobPage& Compression() { return *compression_; }
    SingleJobPage& Decompression() { return *decompression_; }
    PageDrops& Drops() { return *drops_; }

    bool CompressionActive() const override { return compression_->Active(); }
    bool DecompressionActive() const override { return decompression_->Active(); }
    void StopCompression() override { compression_->Stop(); }
    void StopDecompression() override { decompression_->Stop(); }
    void LeaveJobsRunning() override {
        compression_->LeaveRunning();
        decompression_->LeaveRunning();
    }

  private:
    // The page shown when it runs single jobs, or nullptr.
    SingleJobPage* PageShown() const;

    TF_MainForm& mainForm_;
    // Owned by the main window (their QObject parent); kept here for use.
    SingleJobPage* compression_;
    SingleJobPage* decompression_;
    PageDrops* drops_;
};

}  // namespace ostrel
