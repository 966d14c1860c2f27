#include "devices/system_report.h"

#include <cmath>

#include "platform/captured_run.h"
#include "platform/process.h"
#include "platform/program_paths.h"

namespace ostrel {

namespace {

constexpr std::size_t kReportCapacity = 1 << 20;

}  // namespace

std::vector<std::string> SystemReportTools() {
    std::vector<std::string> tools = {FindIgnoringCase(ToolFolder(), "systeminfo")};
    if (std::string onPath = FindProgramInPath("systeminfo"); !onPath.empty()) {
        tools.push_back(std::move(onPath));
    }
    return tools;
}

SystemReport RunSystemReport(const std::vector<std::string>& tools, const std::atomic<bool>* cancel,
                             int wakeFd) {
    SystemReport report;
    CaptureWatch watch;
    watch.cancel = cancel;
    watch.wakeFd = wakeFd;
    for (const std::string& tool : tools) {
        const std::string argv[] = {tool};
        CaptureResult run = RunAndCapture(argv, kReportCapacity, watch);
        if (run.started) {
            report.ran = true;
            report.text = std::move(run.output);
            return report;
        }
    }
    report.missingTool =
        tools.empty() ? FindIgnoringCase(ToolFolder(), "systeminfo") : tools.front();
    return report;
}

std::optional<int> FreeSpacePercent(int64_t freeBytes, int64_t totalBytes) {
    const int64_t freeMiB = freeBytes / 1024 / 1024;
    const int64_t totalMiB = totalBytes / 1024 / 1024;
    if (freeMiB < 0 || totalMiB <= 0) {
        return std::nullopt;
    }
    return static_cast<int>(
        std::nearbyint(static_cast<double>(freeMiB) * 100.0 / static_cast<double>(totalMiB)));
}

}  // namespace ostrel
