// What the runner does with each parser outcome: it updates the job and its
// own progress values and says which displays to change. Nothing here touches
// a display; the runner hands the changes to the UI thread.
//
// Per read of the tool's output the runner calls
//   DisplayChanges changes = ProcessAllOutput(job, progress, captured, now);
// and, when !changes.Empty(), pushes them to the job's display targets on the
// UI thread in this order: gauge, pie, ratio, size, remaining, scan view
// (AppendLine), scan caption + show, phase label, status label.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/progress_parse.h"
#include "engine/tache.h"

namespace ostrel {

// The runner's own values for one job.
struct RunnerProgress {
    ParseState parse;
    std::size_t readPosition = 0;  // next unexamined byte of the capture
    int64_t startTime = 0;         // seconds, taken just before the launch
    int archiveLineCount = 0;      // the first line is the relay's, skipped
    std::string phaseLog;          // DAX phase log shown in phaseLabel
    int pieStartAngle = 0;         // always 0
    int pieEndAngle = 0;
    std::string ratioText;
    std::string sizeText;
    std::string remainingText;
    std::string scanCaption;
};

struct PieAngles {
    int start = 0;
    int end = 0;
    bool operator==(const PieAngles&) const = default;
};

// Each field set is one display to change.
struct DisplayChanges {
    std::optional<int> gaugePercent;               // gauge
    std::optional<PieAngles> pieAngles;            // ratioPie
    std::optional<std::string> ratioText;          // ratioLabel
    std::optional<std::string> sizeText;           // sizeLabel
    std::optional<std::string> remainingText;      // remainingLabel
    std::optional<std::string> scanViewLine;       // appended to skeldaView as a new line
    std::optional<std::string> scanCaption;        // skeldaWindow: caption, then shown
    std::optional<std::string> phaseText;          // phaseLabel
    std::optional<std::string> statusText;         // statusLabel
    bool archiveEntryAdded = false;                // job.archiveEntries grew (no display)
    ParseOutcome outcome = ParseOutcome::kNoLine;  // of the (last) line handled

    bool Empty() const;
};

// The pie, ratio text and estimated size for a ratio; -32 changes nothing.
void UpdateRatioDisplay(int ratio, int32_t inputSizeMiB, RunnerProgress& progress,
                        DisplayChanges& changes);

// The outcome of one parser call applied to the job (percent, ratio, toolPid,
// archiveEntries) and to `progress`. `now` is the clock in seconds. For
// kScanEnd, `scanReport` is what the report file held (nothing when it could
// not be opened).
DisplayChanges ApplyOutcome(ParseOutcome outcome, RunnerProgress& progress, tache& job, int64_t now,
                            const std::optional<std::string>& scanReport = {});

// The DAX compression's phase log, advanced after every read: an announced
// phase is logged once and the phase moves one up.
void AdvancePhaseLog(RunnerProgress& progress, DisplayChanges& changes);

// Skelda's scan report: "output<N>.out" in `folder`, read whole and deleted.
std::string ScanReportPath(int32_t jobNumber, const std::string& folder = ".");
std::optional<std::string> TakeScanReport(int32_t jobNumber, const std::string& folder = ".");

// One line handled: the job's parser, its outcome applied (the scan report
// taken from `scanFolder` on kScanEnd), then the DAX phase log advanced.
DisplayChanges ProcessOutput(tache& job, RunnerProgress& progress, std::string_view captured,
                             int64_t now, const std::string& scanFolder = ".");

// Every complete line held, each handled as ProcessOutput does, the changes
// merged (later values win, scan view lines add up). With one line per read a
// burst of short lines falls behind, and what is still unparsed when the
// output ends is lost (archive entries, the final ratio); calling this after
// each read keeps up.
DisplayChanges ProcessAllOutput(tache& job, RunnerProgress& progress, std::string_view captured,
                                int64_t now, const std::string& scanFolder = ".");

// `text` with `line` added as its last line, as a text view adds one.
std::string AppendLine(std::string_view text, std::string_view line);

}  // namespace ostrel
