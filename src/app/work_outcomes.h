// How a single job or a batch ended, as its page tells the desktop before
// any message or window about it shows.
#pragma once

#include <cstdint>
#include <string>

#include "batch/task_end.h"

namespace ostrel {

enum class WorkOutcome { kCompleted, kFailed, kStopped };

struct JobOutcome {
    WorkOutcome outcome = WorkOutcome::kCompleted;
    bool compression = true;  // the page: Compression or Decompression
    std::string outputPath;
    double ratio = 0;  // completed: the compressed size over the uncompressed one, in %
    int64_t elapsedSeconds = 0;
    std::string reason;  // failed: what went wrong, in one line
};

struct BatchOutcome {
    bool stopped = false;  // the user stopped the batch
    BatchTotals totals;
};

}  // namespace ostrel
