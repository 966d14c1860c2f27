// The two single-file pages as the main window's close sees them.
#pragma once

#include <memory>

#include "app/job_control.h"
#include "app/job_pages/page.h"

namespace ostrel {

class BatchPage;
class PageDrops;
class TF_MainForm;

class JobPages : public JobControl {
  public:
    // The pages of `mainForm`, showing themselves also in `windows`.
    JobPages(TF_MainForm& mainForm, JobWindows windows, QuitRequest& quit);

    SingleJobPage& Compression() { return *compression_; }
    SingleJobPage& Decompression() { return *decompression_; }
    PageDrops& Drops() { return *drops_; }
    // The Batch page, once the shell has made it (not owned).
    void SetBatch(BatchPage* batch) { batch_ = batch; }
    BatchPage* Batch() const { return batch_; }

    bool CompressionActive() const override { return compression_->Active(); }
    bool DecompressionActive() const override { return decompression_->Active(); }
    bool StopCompression() override { return compression_->Stop(); }
    bool StopDecompression() override { return decompression_->Stop(); }
    bool EndsToCome() const override;
    void LeaveJobsRunning() override;
    // The batch counts as one task for the close: stopping it stops all.
    int BatchTaskCount() const override { return batch_ != nullptr ? 1 : 0; }
    bool BatchTaskActive(int index) const override;
    bool StopBatch() override;

  private:
    // Owned by the main window (their QObject parent); kept here for use.
    SingleJobPage* compression_;
    SingleJobPage* decompression_;
    PageDrops* drops_;
    BatchPage* batch_ = nullptr;
};

}  // namespace ostrel
