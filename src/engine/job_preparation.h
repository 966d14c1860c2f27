// The decisions taken before a job runs: the paths, the file checks, the
// format, files in use, the priority gate and the command line. No window
// is touched and nothing is shown; the caller shows what comes back.
//
//   JobOrder order;                      // what the page (or batch) asks for
//   order.input = typedInput;  order.output = typedOutput;
//   order.direction = kDirectionCompress;  order.formatPosition = 1;  ...
//   JobPreparation prepared = PrepareJob(order, ReadJobOptions(options), environment);
//   if (prepared.refusal) { ShowNotice(RefusalText(*prepared.refusal)); return; }
//   if (prepared.askOverwrite && !AskYesNo(CatalogueText(Msg::kOverwriteOutput))) return;
//   std::unique_ptr<tache> job = std::move(prepared.job);   // ready to run
//
// The single-file pages and the batch both call it for each job; the order's
// flags say which checks a caller makes (the batch takes no archives, asks no
// overwrite question and, for now, checks no locks).
// Our own running jobs' files count as locked: see JobEnvironment.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/files_in_use.h"
#include "engine/formats.h"
#include "engine/job_options.h"
#include "engine/tache.h"

namespace ostrel {

// One file to convert, as a page or the batch asks for it.
struct JobOrder {
    std::string input;   // as typed; made absolute here (the tools run elsewhere)
    std::string output;  // as typed; an archive listing keeps its placeholder
    int direction = kDirectionCompress;
    // Compression: the format choice's position (0 CSO, 1 DAX, anything else
    // JSO). Decompression: ignored, the input's extension decides.
    int formatPosition = 0;
    // For a RAR input: kArchiveList or kArchiveExtract.
    ArchiveMode archiveMode = kArchiveExtract;
    int priorityPosition = 1;  // the priority choice's position, before the gate
    int level = 9;             // the level passed to the tool (see JobRequest)

    bool archivesAllowed = true;  // a ".rar" input is a job (else: unknown format)
    bool checksLocks = true;      // refuse files another program holds
    bool mayAskOverwrite = true;  // an existing output may be asked about
};

// Why a job may not run: the catalogue slot, and the path the message names
// (empty when it names none).
struct JobRefusal {
    int slot = 0;
    std::string path;
};

// The text to show for a refusal: the path, a line feed and the slot's text;
// for a locked file the path stands in the text; the slot alone when no path.
std::string RefusalText(const JobRefusal& refusal);

// What PrepareJob needs from outside besides the files themselves.
struct JobEnvironment {
    // Whether another program holds `path`; empty: IsFileLocked.
    std::function<bool(const std::string& path)> isLocked;
    // Files our own running jobs read or write: a new job may use none of
    // them (compared as CheckJobFiles compares, whatever the spelling). The
    // registry holds every job a runner has started; `pathsInUse` adds more.
    const FilesInUse* filesInUse = &RunningJobFiles();
    std::vector<std::string> pathsInUse;
};

struct JobPreparation {
    // Set when the job may not run; `job` is then empty.
    std::optional<JobRefusal> refusal;
    // The record, ready for a runner: paths, direction, format, archive mode,
    // command line and input size are set, its displays are not bound.
    std::unique_ptr<tache> job;
    // The paths as the job uses them; set once both were given, even when a
    // later check refuses (the page shows them).
    std::string inputPath;
    std::string outputPath;
    // The priority position after the gate: the caller shows it in its choice.
    // -1 when the checks stopped before the gate.
    int priorityPosition = -1;
    // The output exists and the options ask first: Yes must be had before running.
    bool askOverwrite = false;
};

// Every check in order: both paths (slot 42), CheckJobFiles (39, 40, 41, 78),
// the priority gate, the format (139), files in use (270), the command line
// (301, 300). The first that fails is the refusal.
JobPreparation PrepareJob(const JobOrder& order, const JobOptions& options,
                          const JobEnvironment& environment = {});

// `path` made absolute against the current folder (as typed when that fails).
std::string AbsolutePath(const std::string& path);

}  // namespace ostrel
