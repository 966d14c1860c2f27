#include "engine/job_preparation.h"

#include <filesystem>

#include "engine/command_line.h"
#include "engine/job_files.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "platform/file_info.h"
#include "ui/shown_path.h"

namespace ostrel {

namespace {

constexpr int64_t kMiB = 1048576;

// Taken by reference: `path` is often one of `prepared`'s own strings, and
// a by-value parameter could be moved from before `path` is copied (the
// order of evaluation of arguments is unspecified; clang does it first).
JobPreparation Refused(JobPreparation&& prepared, int slot, std::string path = {}) {
    prepared.refusal = JobRefusal{slot, std::move(path)};
    prepared.job.reset();
    return std::move(prepared);
}

// The compression page's format choice: 0 CSO, 1 DAX, anything else JSO.
FormatCode FormatOfPosition(int position) {
    return position == 0 ? kFormatCso : position == 1 ? kFormatDax : kFormatJso;
}

bool InUse(const std::string& path, const JobEnvironment& environment) {
    const bool locked = environment.isLocked ? environment.isLocked(path) : IsFileLocked(path);
    if (locked) {
        return true;
    }
    for (const std::string& used : environment.pathsInUse) {
        if (SameJobFile(path, used)) {
            return true;
        }
    }
    return environment.filesInUse != nullptr && environment.filesInUse->Holder(path).has_value();
}

}  // namespace

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

std::string RefusalText(const JobRefusal& refusal) {
    const std::string text = CatalogueText(refusal.slot);
    if (refusal.slot == Msg::kFileLocked) {
        return ReplaceMark(text, "%s", ShownPath(refusal.path));
    }
    return refusal.path.empty() ? text : ShownPath(refusal.path) + "\n" + text;
}

JobPreparation PrepareJob(const JobOrder& order, const JobOptions& options,
                          const JobEnvironment& environment) {
    JobPreparation prepared;
    if (order.input.empty() || order.output.empty()) {
        return Refused(std::move(prepared), Msg::kBothPathsNeeded);
    }

    // Absolute, because the tools do not run in our current folder. An
    // archive listing writes nothing: its output is only a placeholder.
    const bool listing =
        order.direction == kDirectionDecompress && order.archiveMode == kArchiveList;
    prepared.inputPath = AbsolutePath(order.input);
    prepared.outputPath = listing ? order.output : AbsolutePath(order.output);
    const std::string& input = prepared.inputPath;
    const std::string& output = prepared.outputPath;

    if (const int check = CheckJobFiles(input, output); check != kJobFilesOk) {
        return Refused(std::move(prepared), MessageOfJobFilesResult(check), input);
    }

    prepared.priorityPosition =
        GatedPriorityPosition(order.priorityPosition, options.allowHighPriority);

    FormatCode format = kFormatNone;
    ArchiveMode archiveMode = kArchiveNone;
    if (order.direction == kDirectionCompress) {
        format = FormatOfPosition(order.formatPosition);
    } else {
        const std::optional<int> code = FormatCodeOfExtension(input);
        if (!code || (*code == kFormatRar && !order.archivesAllowed)) {
            return Refused(std::move(prepared), Msg::kUnknownFormat);
        }
        format = static_cast<FormatCode>(*code);
        if (format == kFormatRar) {
            archiveMode = order.archiveMode;
        }
    }
    const bool archiveListing = format == kFormatRar && archiveMode == kArchiveList;

    if (order.checksLocks) {
        for (const std::string* path : {&input, &output}) {
            if (path == &output && archiveListing) {
                continue;
            }
            if (InUse(*path, environment)) {
                return Refused(std::move(prepared), Msg::kFileLocked, *path);
            }
        }
    }

    auto job = std::make_unique<tache>(input, output, order.direction);
    job->formatCode = format;
    job->archiveMode = archiveMode;

    JobRequest request;
    request.priorityPosition = prepared.priorityPosition;
    request.level = order.level;
    request.inputPath = input;
    request.outputPath = output;
    request.formatCode = format;
    request.direction = order.direction;
    request.archiveMode = archiveMode;
    request.jobNumber = job->jobNumber;
    request.options = options.tool;
    std::string line = BuildCommandLine(request);
    if (const int refusal = CommandLineRefusal(request, line); refusal != 0) {
        return Refused(std::move(prepared), refusal,
                       refusal == Msg::kMarkerInPath ? MarkedPathOf(request) : std::string());
    }
    job->commandLine = std::move(line);
    job->inputSizeMiB = static_cast<int32_t>(GetFileSize64(input) / kMiB);

    prepared.askOverwrite = order.mayAskOverwrite && options.askBeforeOverwrite &&
                            !archiveListing && FileExistsW(output);
    prepared.job = std::move(job);
    return prepared;
}

}  // namespace ostrel
