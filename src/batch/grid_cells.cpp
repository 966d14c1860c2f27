#include "batch/grid_cells.h"

#include <algorithm>
#include <cmath>

#include "engine/formats.h"
#include "engine/size_format.h"
#include "engine/tache.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"

namespace ostrel {

namespace {

bool Active(const LiveTask& task) {
    return task.state == kStateRunning || task.state == kStatePaused;
}

}  // namespace

LiveTask ReadLive(const tache& job) {
    LiveTask task;
    task.state = job.state.load();
    task.percent = job.percent.load();
    task.ratio = job.ratio.load();
    task.direction = job.direction;
    task.startTime = job.startTime;
    task.inputSizeMiB = job.inputSizeMiB;
    return task;
}

int BarPercent(const LiveTask* task) {
    if (task == nullptr) {
        return 100;
    }
    return std::clamp(task->percent, 0, 100);
}

std::string LiveRatioText(const LiveTask& task) {
    if (!Active(task)) {
        return {};
    }
    if (task.ratio == kRatioNone) {
        return CatalogueText(Msg::kNotAvailable);
    }
    if (task.direction == kDirectionCompress) {
        return std::to_string(task.ratio) + " % ";
    }
    return "dec";
}

std::string LiveRemainingText(const LiveTask& task, int64_t now) {
    if (task.state == kStatePaused) {
        return CatalogueText(Msg::kPaused);
    }
    if (task.state != kStateRunning || task.percent <= 0) {
        return {};
    }
    const double elapsed = static_cast<double>(now - task.startTime);
    const double remaining = elapsed * 100.0 / task.percent - elapsed + 0.5;
    return FormatDuration(static_cast<int64_t>(std::max(remaining, 0.0)));
}

std::string LiveEstimateText(const LiveTask& task) {
    if (!Active(task) || task.ratio == kRatioNone || task.direction != kDirectionCompress) {
        return {};
    }
    const auto bytes = static_cast<int64_t>(task.ratio * 10486.0 * task.inputSizeMiB);
    return FormatSize(bytes);
}

std::vector<int> FitColumns(const TextWidth& widthOf, int rows, bool lastRowsOnly) {
    std::vector<int> widths(kGridColumns, 0);
    int first = 1;
    if (lastRowsOnly && rows >= 4) {
        first = rows - 3;
    }
    for (int column = 0; column < kGridColumns; ++column) {
        const int header = widthOf(0, column) + 4;
        int widest = header;
        for (int row = first; row < rows; ++row) {
            widest = std::max(widest, widthOf(row, column) + 4);
        }
        if (column == 0) {
            widest = std::min(widest, std::max(kPathColumnMax, header));
        } else if (column == 1) {
            widest = std::max(kBarColumnWidth, header);
        }
        widths[static_cast<std::size_t>(column)] = widest;
    }
    return widths;
}

}  // namespace ostrel
