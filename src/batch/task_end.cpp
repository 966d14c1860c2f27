#include "batch/task_end.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/command_line.h"
#include "engine/formats.h"
#include "engine/job_result.h"
#include "engine/size_format.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "ui/dialogs.h"

namespace ostrel {

TaskOutcome OutcomeOf(int exitCode, int64_t outputSize) {
    if (exitCode == kExitStoppedByUser) {
        return TaskOutcome::kStopped;
    }
    if (exitCode == 0 && outputSize > 0) {
        return TaskOutcome::kDone;
    }
    return TaskOutcome::kFailed;
}

TaskEndDecision DecideTaskEnd(int exitCode, int state, int64_t outputSize) {
    TaskEndDecision decision{OutcomeOf(exitCode, outputSize), false, false, false};
    switch (decision.outcome) {
        case TaskOutcome::kDone:
            decision.counted = state != kStateStopped;
            decision.mayDeleteInput = state != kStateStopped;
            break;
        case TaskOutcome::kStopped:
            decision.mayDeleteOutput = true;
            break;
        case TaskOutcome::kFailed:
            // What a failed tool left is incomplete (an empty file too).
            decision.mayDeleteOutput = true;
            break;
    }
    return decision;
}

std::string RefusalReason(int refusal) {
    switch (refusal) {
        case Msg::kMarkerInPath:
            return CatalogueText(Msg::kRowMarkerInPath);
        case Msg::kCommandLineTooLong:
            return CatalogueText(Msg::kRowLineTooLong);
        default:
            break;
    }
    const int fields[] = {Msg::kOutputIsInput, Msg::kInputMissing, Msg::kInputEmpty,
                          Msg::kInputTooLarge, Msg::kInputUnreadable};
    for (int field = 0; field < static_cast<int>(std::size(fields)); ++field) {
        if (fields[field] == refusal) {
            return ListField(CatalogueText(Msg::kRowFileCheck), field);
        }
    }
    return CatalogueText(refusal);
}

std::string FormatTwoDecimals(double value) {
    const double rounded = std::nearbyint(value * 100.0) / 100.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", rounded);
    std::string text(buffer);
    if (const auto dot = text.find('.'); dot != std::string::npos) {
        text.replace(dot, 1, QLocale().decimalPoint().toStdString());
    }
    return text;
}

namespace {

std::string SizeCell(int64_t size) {
    return size < 0 ? std::string() : " " + FormatSize(size);
}

}  // namespace

RowTexts StartedRowTexts(const std::string& inputPath, int64_t inputSize) {
    RowTexts row;
    row[0] = inputPath;
    row[4] = " " + FormatSize(inputSize);
    return row;
}

RowTexts RefusedRowTexts(const std::string& inputPath, int64_t inputSize,
                         const std::string& reason) {
    RowTexts row;
    row[0] = " " + inputPath + " ";
    row[1] = CatalogueText(Msg::kRowRefused);
    row[3] = " " + reason + " ";
    row[4] = SizeCell(inputSize);
    return row;
}

RowTexts SkippedRowTexts(const std::string& inputPath, int64_t inputSize,
                         const std::string& reason) {
    RowTexts row = RefusedRowTexts(inputPath, inputSize, reason);
    row[1] = CatalogueText(Msg::kRowSkipped);
    return row;
}

RowTexts FinishedRowTexts(const TaskEndFacts& facts) {
    RowTexts row;
    row[0] = " " + facts.inputPath + " ";
    const bool failed = facts.outcome == TaskOutcome::kFailed;
    // The compressed size over the whole one, either way, as the summary
    // and the single-file pages give it.
    const int64_t whole =
        facts.direction == kDirectionDecompress ? facts.outputSize : facts.inputSize;
    if (!failed && facts.inputSize > 0 && facts.outputSize >= 0 && whole > 0) {
        row[2] =
            " " +
            FormatTwoDecimals(ResultRatio(facts.direction, facts.inputSize, facts.outputSize)) +
            " % ";
    }
    switch (facts.outcome) {
        case TaskOutcome::kStopped:
            row[3] = CatalogueText(Msg::kStoppedCell);
            row[1] = CatalogueText(Msg::kStoppedAt) + std::to_string(facts.percent) + "%";
            break;
        case TaskOutcome::kFailed:
            row[1] = facts.exitCode == 0
                         ? CatalogueText(Msg::kRowNoOutput)
                         : CatalogueText(Msg::kRowFailedCode) + std::to_string(facts.exitCode);
            row[3] = CatalogueText(Msg::kRowFailed);
            break;
        case TaskOutcome::kDone:
            break;
    }
    row[4] = SizeCell(facts.inputSize);
    row[5] = SizeCell(facts.outputSize);
    row[6] = " " + FormatDuration(facts.elapsedSeconds) + " ";
    return row;
}

void CountTask(BatchTotals& totals, int direction, int64_t inputSize, int64_t outputSize) {
    const int64_t in = std::max<int64_t>(inputSize, 0);
    const int64_t out = std::max<int64_t>(outputSize, 0);
    if (direction == kDirectionCompress) {
        totals.uncompressed += in;
        totals.compressed += out;
    } else {
        totals.uncompressed += out;
        totals.compressed += in;
    }
    ++totals.processed;
}

std::string SummaryNames() {
    return CatalogueText(Msg::kSummaryNames);
}

std::string SummaryValues(const BatchTotals& totals) {
    const auto sizeLine = [](int64_t size) {
        return " : " + std::to_string(size) + CatalogueText(Msg::kBytesOpen) + FormatSize(size) +
               ")\n";
    };
    const double average = totals.uncompressed == 0
                               ? 0.0
                               : static_cast<double>(totals.compressed) * 100.0 /
                                     static_cast<double>(totals.uncompressed);
    return " : " + std::to_string(totals.processed) + " / " + std::to_string(totals.taskCount) +
           "\n" + sizeLine(totals.uncompressed) + sizeLine(totals.compressed) + " : " +
           FormatTwoDecimals(average) +
           " %\n : " + FormatDuration(std::max<int64_t>(totals.endTime - totals.startTime, 0));
}

bool DecideInputDeletion(DeleteAnswer& remembered, bool confirm, const std::function<int()>& ask) {
    switch (remembered) {
        case DeleteAnswer::kYesToAll:
            return true;
        case DeleteAnswer::kNoToAll:
            return false;
        case DeleteAnswer::kNone:
            break;
    }
    if (!confirm) {
        return true;
    }
    switch (ask()) {
        case kResultYes:
            return true;
        case kResultYesToAll:
            remembered = DeleteAnswer::kYesToAll;
            return true;
        case kResultNoToAll:
            remembered = DeleteAnswer::kNoToAll;
            return false;
        default:
            return false;
    }
}

std::string WithPriorityClass(const std::string& commandLine, int priorityClass) {
    const auto first = commandLine.find(' ');
    const auto second = first == std::string::npos ? first : commandLine.find(' ', first + 1);
    const std::string rest =
        second == std::string::npos ? std::string() : commandLine.substr(second + 1);
    return "sluv " + std::to_string(priorityClass) + " " + rest;
}

}  // namespace ostrel
