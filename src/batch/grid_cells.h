// What the results grid shows in a live cell (an empty cell of a task's row,
// drawn from the task's record at every paint), and how its columns are
// fitted to their texts. No drawing here: the grid widget paints what these
// return.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ostrel {

class tache;

inline constexpr int kGridColumns = 7;
// Column 0 at most this wide once fitted (its paths are right-aligned, so a
// long one shows its file name); column 1 holds the bar.
inline constexpr int kPathColumnMax = 140;
inline constexpr int kBarColumnWidth = 106;

// The values of a task a live cell reads, each one 32-bit read.
struct LiveTask {
    int state = 0;
    int percent = 0;
    int ratio = 0;
    int direction = 1;
    int64_t startTime = 0;
    int32_t inputSizeMiB = 1;
};
LiveTask ReadLive(const tache& job);

// The bar's percentage: the task's while it runs or is paused (its last one
// in any other state while present), 100 once the task is gone; at most 100.
int BarPercent(const LiveTask* task);

// Column 2: "N/A" until the tool reports a ratio, then the ratio + " % " (a
// compression) or "dec"; only while running or paused.
std::string LiveRatioText(const LiveTask& task);

// Column 3: the remaining time while running with some progress, "Paused"
// while paused; `now` in seconds.
std::string LiveRemainingText(const LiveTask& task, int64_t now);

// Column 5: the estimated output size of a compression once a ratio is known.
std::string LiveEstimateText(const LiveTask& task);

// Column widths fitted to their texts: each column as wide as its widest
// text among the header (row 0) and the rows considered, plus 4; column 0 no
// wider than 140 and column 1 exactly 106, but never narrower than its own
// header, so no header is ever cut. `rows` counts the grid's rows, header
// included; `lastRowsOnly` considers the last three data rows (a task's
// end), else every row (the batch's end).
using TextWidth = std::function<int(int row, int column)>;
std::vector<int> FitColumns(const TextWidth& widthOf, int rows, bool lastRowsOnly);

}  // namespace ostrel
