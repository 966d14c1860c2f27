#include "engine/progress_apply.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/formats.h"
#include "engine/size_format.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"

namespace ostrel {

namespace {

// 1048576 / 100: a ratio in percent times MiB gives bytes.
constexpr int64_t kBytesPerMiBPercent = 10486;
// The most a ratio shown may be. A line can carry any number (a damaged
// file's "Report (-51000510000%)"); kept within 0 to this, the angle and
// size arithmetic cannot overflow.
constexpr int kMaxShownRatio = 1000;

int ClampedRatio(int ratio) {
    return ratio == kRatioNone ? ratio : std::clamp(ratio, 0, kMaxShownRatio);
}

const char* const kScanCaption = " Scanning media files...";
const char* const kScanEndCaption = " Scanning media files... end";

void ApplyProgress(RunnerProgress& progress, tache& job, int64_t now, DisplayChanges& changes) {
    const int percent = progress.parse.percent;
    if (percent >= 0 && percent <= 100) {
        job.percent = percent;
    }
    changes.gaugePercent = job.percent.load();
    if (job.direction == kDirectionCompress) {
        const int ratio = ClampedRatio(progress.parse.ratio);
        job.ratio = ratio;
        UpdateRatioDisplay(ratio, job.inputSizeMiB, progress, changes);
    }
    if (percent > 0) {
        const double elapsed = static_cast<double>(now - progress.startTime);
        const auto remaining = static_cast<int64_t>(elapsed * 100.0 / percent - elapsed + 0.5);
        progress.remainingText = CatalogueText(Msg::kRemainingTime) + FormatDuration(remaining);
        changes.remainingText = progress.remainingText;
    }
}

}  // namespace

bool DisplayChanges::Empty() const {
    return !gaugePercent && !pieAngles && !ratioText && !sizeText && !remainingText &&
           !scanViewLine && !scanCaption && !phaseText && !statusText;
}

void UpdateRatioDisplay(int ratio, int32_t inputSizeMiB, RunnerProgress& progress,
                        DisplayChanges& changes) {
    if (ratio == kRatioNone) {
        return;
    }
    ratio = ClampedRatio(ratio);
    if (ratio == 0) {
        progress.pieEndAngle = -179;
    } else if (ratio > 100) {
        progress.pieEndAngle = 359;
    } else {
        progress.pieEndAngle = ratio * 360 / 100 + progress.pieStartAngle;
    }
    progress.ratioText = std::to_string(ratio) + "%";
    const int64_t estimate = static_cast<int64_t>(ratio) * kBytesPerMiBPercent * inputSizeMiB;
    progress.sizeText = FormatSize(estimate);
    changes.pieAngles = PieAngles{progress.pieStartAngle, progress.pieEndAngle};
    changes.ratioText = progress.ratioText;
    changes.sizeText = progress.sizeText;
}

DisplayChanges ApplyOutcome(ParseOutcome outcome, RunnerProgress& progress, tache& job, int64_t now,
                            const std::optional<std::string>& scanReport) {
    DisplayChanges changes;
    switch (outcome) {
        case ParseOutcome::kToolPid:
            job.toolPid = progress.parse.toolPid;
            break;
        case ParseOutcome::kProgress:
            ApplyProgress(progress, job, now, changes);
            break;
        case ParseOutcome::kScanStart:
            progress.scanCaption = kScanCaption;
            changes.scanCaption = progress.scanCaption;
            changes.scanViewLine = job.inputPath;
            break;
        case ParseOutcome::kScanEnd:
            if (scanReport) {
                changes.scanViewLine = *scanReport;
            }
            progress.scanCaption = kScanEndCaption;
            changes.scanCaption = progress.scanCaption;
            break;
        case ParseOutcome::kArchiveLine:
            // The first line is the relay's process id.
            if (++progress.archiveLineCount >= 2) {
                job.archiveEntries.push_back(progress.parse.text);
                changes.archiveEntryAdded = true;
            }
            break;
        case ParseOutcome::kNoLine:
        case ParseOutcome::kIgnored:
            break;
    }
    return changes;
}

void AdvancePhaseLog(RunnerProgress& progress, DisplayChanges& changes) {
    ParseState& parse = progress.parse;
    switch (parse.phase) {
        case kPhaseScan:
            progress.phaseLog = parse.text;
            break;
        case kPhaseForced:
            progress.phaseLog += parse.text + CatalogueText(Msg::kMediaInNc) + "\n";
            break;
        case kPhaseAnalyzing:
            progress.phaseLog += CatalogueText(Msg::kAnalyzingFile) + "\n";
            changes.statusText = "Analyzing...";
            break;
        case kPhaseNcCount:
            progress.phaseLog += CatalogueText(Msg::kNcAreas) + parse.text + "\n";
            break;
        case kPhaseCompressing:
            progress.phaseLog += CatalogueText(Msg::kCompressing) + "\n";
            changes.statusText = "Compressing...";
            break;
        default:
            return;
    }
    changes.phaseText = progress.phaseLog;
    ++parse.phase;
}

std::string ScanReportPath(int32_t jobNumber, const std::string& folder) {
    return folder + "/output" + std::to_string(jobNumber) + ".out";
}

std::optional<std::string> TakeScanReport(int32_t jobNumber, const std::string& folder) {
    const std::string path = ScanReportPath(jobNumber, folder);
    std::string report;
    {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            return std::nullopt;
        }
        report.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return report;
}

DisplayChanges ProcessOutput(tache& job, RunnerProgress& progress, std::string_view captured,
                             int64_t now, const std::string& scanFolder) {
    const ParseOutcome outcome = ParseNextLine(job.formatCode, job.direction, captured,
                                               progress.readPosition, progress.parse);
    std::optional<std::string> report;
    if (outcome == ParseOutcome::kScanEnd) {
        report = TakeScanReport(job.jobNumber, scanFolder);
        if (report) {
            job.scanReport = *report;
        }
    }
    DisplayChanges changes = ApplyOutcome(outcome, progress, job, now, report);
    changes.outcome = outcome;
    if (job.formatCode == kFormatDax && job.direction == kDirectionCompress) {
        AdvancePhaseLog(progress, changes);
    }
    return changes;
}

namespace {

template <typename T>
void Take(std::optional<T>& into, const std::optional<T>& from) {
    if (from) {
        into = from;
    }
}

void Merge(DisplayChanges& into, const DisplayChanges& from) {
    Take(into.gaugePercent, from.gaugePercent);
    Take(into.pieAngles, from.pieAngles);
    Take(into.ratioText, from.ratioText);
    Take(into.sizeText, from.sizeText);
    Take(into.remainingText, from.remainingText);
    if (from.scanViewLine) {
        into.scanViewLine = into.scanViewLine ? AppendLine(*into.scanViewLine, *from.scanViewLine)
                                              : *from.scanViewLine;
    }
    Take(into.scanCaption, from.scanCaption);
    Take(into.phaseText, from.phaseText);
    Take(into.statusText, from.statusText);
    into.archiveEntryAdded = into.archiveEntryAdded || from.archiveEntryAdded;
    if (from.outcome != ParseOutcome::kNoLine) {
        into.outcome = from.outcome;
    }
}

}  // namespace

DisplayChanges ProcessAllOutput(tache& job, RunnerProgress& progress, std::string_view captured,
                                int64_t now, const std::string& scanFolder) {
    DisplayChanges all;
    for (;;) {
        const DisplayChanges one = ProcessOutput(job, progress, captured, now, scanFolder);
        Merge(all, one);
        if (one.outcome == ParseOutcome::kNoLine) {
            return all;
        }
    }
}

std::string AppendLine(std::string_view text, std::string_view line) {
    std::string result(text);
    if (!result.empty() && result.back() != '\n') {
        result += '\n';
    }
    result += line;
    return result;
}

}  // namespace ostrel
