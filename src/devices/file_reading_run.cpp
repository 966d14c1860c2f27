#include "devices/file_reading_run.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "devices/crc32_check.h"
#include "platform/file_info.h"

namespace ostrel {

FileReadingRun::FileReadingRun(std::vector<std::string> argv, std::string path,
                               std::size_t capacity, Progress progress, Done done)
    : argv_(std::move(argv)),
      path_(std::move(path)),
      capacity_(capacity),
      progress_(std::move(progress)),
      done_(std::move(done)),
      wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    thread_ = std::thread([this] { Execute(); });
}

FileReadingRun::~FileReadingRun() {
    Stop();
}

void FileReadingRun::Stop() {
    cancel_ = true;
    if (wake_.valid()) {
        const uint64_t one = 1;
        (void)!::write(wake_.get(), &one, sizeof one);
    }
    if (thread_.joinable()) {
        thread_.join();
    }
}

void FileReadingRun::Execute() {
    progress_(-1);
    const int64_t size = GetFileSize64(path_);
    CaptureWatch watch;
    watch.cancel = &cancel_;
    watch.wakeFd = wake_.get();
    int shown = -1;
    watch.tick = [this, size, &shown](pid_t pid) {
        const std::optional<int64_t> read = BytesReadBy(pid);
        if (!read || size <= 0) {
            return;
        }
        // The file is read once; what else the tool reads is small.
        const int percent = static_cast<int>(std::min<int64_t>(99, *read * 100 / size));
        if (percent != shown) {
            shown = percent;
            progress_(percent);
        }
    };
    const CaptureResult result = RunAndCapture(argv_, capacity_, watch);
    if (!cancel_) {
        done_(result);
    }
    finished_ = true;
}

}  // namespace ostrel
