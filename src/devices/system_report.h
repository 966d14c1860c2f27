// What the system page shows: the machine report of the systeminfo tool and
// the free share of a volume.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ostrel {

// The programs that may write the report, first to last: our own tool in
// "third party" (found ignoring letter case), then a "systeminfo" on PATH.
std::vector<std::string> SystemReportTools();

struct SystemReport {
    bool ran = false;
    std::string text;         // everything the tool printed
    std::string missingTool;  // when none ran: the tool the program ships
};

// Runs the first of `tools` that starts and keeps its whole report (up to
// 1 MiB). `cancel` (with `wakeFd`, an eventfd or -1) ends it early.
SystemReport RunSystemReport(const std::vector<std::string>& tools,
                             const std::atomic<bool>* cancel = nullptr, int wakeFd = -1);

// The free share as the page's pie shows it: free and total in whole
// mebibytes (each division truncating), then free x 100 / total rounded to
// the nearest whole number, halves to even. Nothing for a volume whose sizes
// are unknown (negative) or empty.
std::optional<int> FreeSpacePercent(int64_t freeBytes, int64_t totalBytes);

}  // namespace ostrel
