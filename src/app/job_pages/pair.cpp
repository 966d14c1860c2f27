#include "app/job_pages/pair.h"

#include "app/batch/page.h"
#include "app/job_pages/drops.h"
#include "app/main_window.h"
#include "batch/batch_run.h"

namespace ostrel {

JobPages::JobPages(TF_MainForm& mainForm, JobWindows windows, QuitRequest& quit)
    : compression_(new SingleJobPage(mainForm, mainForm.Controls(), true, windows, quit)),
      decompression_(new SingleJobPage(mainForm, mainForm.Controls(), false, windows, quit)),
      drops_(new PageDrops(mainForm, mainForm.Controls(), *this)) {}

void JobPages::LeaveJobsRunning() {
    compression_->LeaveRunning();
    decompression_->LeaveRunning();
    if (batch_ != nullptr) {
        batch_->LeaveRunning();
    }
}

bool JobPages::BatchTaskActive(int index) const {
    return batch_ != nullptr && index == 0 && batch_->Run().Running();
}

bool JobPages::StopBatch() {
    return batch_ == nullptr || batch_->Stop();
}

bool JobPages::EndsToCome() const {
    return compression_->Job() != nullptr || decompression_->Job() != nullptr ||
           (batch_ != nullptr && batch_->Run().Running());
}

}  // namespace ostrel
